#pragma once

#include "LineStore.h"
#include "OpenReceipt.h"
#include "ReceiptPort.h"
#include "SaleContext.h"
#include "SaleProfile.h"
#include "SaleTotals.h"
#include "ScreenEvents.h"
#include "ScreenState.h"

#include <functional>

// Turns the open receipt into permanent rows: the SATIS row, the cash-book row,
// for a return the journal, cash-detail and stock rows, and the next receipt
// number, all in one unit; then the receipt read for printing and the
// completion tail. Also the rows that closing the screen writes.
class SaleCompletion {
public:
    using Kind = CompletionKind;

    SaleCompletion(const SaleContext& context, ScreenState& state, ScreenEvents& screen)
        : m_ctx(context), m_state(state), m_screen(screen)
    {
    }

    // After the key's mode check: its question, its amounts, its rows.
    void complete(Kind kind);
    // Closing: the receipt number into FIS and the marker row into the cash book.
    void writeClosing();
    // The receipt number kept for the next start: never below what is stored,
    // which the other screen may have written.
    void storeClosingNo();

    // The account panels' completion. `rows` writes the panel's rows for the
    // open lines and their sums, and returns the key of the SATIS row it wrote
    // (0: none, nothing prints). They land in one unit with the emptied lines
    // and the next receipt number; then the receipt prints and the tail runs.
    // False where the database refused: shown, nothing landed, the lines stay.
    using PanelRows = std::function<int(const SaleTotals& sums)>;
    bool completeWith(const PanelRows& rows);

    // completeWith for a receipt finished on an account: the SATIS row as
    // named here, then the panel's own rows for the lines. Without `rows`
    // nothing is posted, the receipt still ends.
    struct AccountFinish {
        QString saleKind; // SAT_SEKLI
        QString to;       // KIME
        bool withVat = true;
        std::function<void(const SaleTotals& totals, const QList<ReceiptLine>& lines)> rows;
    };
    void completeOnAccount(const AccountFinish& finish);

private:
    // Disconnects the scale while a receipt prints; true when it did.
    bool prologue();
    // Every completion ends here: `rows` writes the receipt's rows in one unit
    // with the emptied lines and the next number, the receipt is read from
    // where the lines are and printed once the unit has landed, then the tail.
    // False where there were no lines or the database refused (shown).
    bool finish(int next, bool scaleDropped, const QString& failureText, const PanelRows& rows);
    // The rows of a completion key; the key of its SATIS row.
    int write(Kind kind, const SaleTotals& amounts, double cashPart, double cardPart);
    int writeSatis(Kind kind, const SaleTotals& amounts);
    int insertSatis(const SaleTotals& amounts, const QString& saleKind, const QString& to,
                    const QVariant& vat, const QVariant& cashier);
    void bookReturnedLines();
    int nextReceiptNo(bool strictlyAboveOther) const;
    void storeReceiptNo(int receiptNo);
    void showChange(double received, double total);
    void tail(int nextReceipt);

    const SaleContext& m_ctx;
    ScreenState& m_state;
    ScreenEvents& m_screen;
};
