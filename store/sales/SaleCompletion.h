#pragma once

#include "LineStore.h"
#include "ReceiptPort.h"
#include "SaleTotals.h"

#include <functional>

class SaleScreen;

// The open receipt of the other sales screen, which keeps the receipt numbers
// of the two screens apart.
struct OtherScreenReceipt {
    bool hasLines = false;
    int receiptNo = 0;
};

// Turns the open receipt into permanent rows: the SATIS row, the cash-book row,
// for a return the journal, cash-detail and stock rows, and the next receipt
// number, all in one unit; then the receipt read for printing and the
// completion tail. Also the rows that closing the screen writes.
class SaleCompletion {
public:
    enum class Kind { Cash, Card, Mixed, OwnUse, Return, GoodsIn };

    explicit SaleCompletion(SaleScreen& screen) : m_screen(screen) {}

    // After the key's mode check: its question, its amounts, its rows.
    void complete(Kind kind);
    // Closing: the receipt number into FIS and the marker row into the cash book.
    void writeClosing();

    // A receipt finished on an account by one of the screen's panels: the
    // SATIS row as named here, the panel's own rows, the lines dropped and the
    // next receipt number stored, all in one unit; then the receipt printed
    // and the tail. Without `rows` nothing is posted, the receipt still ends.
    struct AccountFinish {
        QString saleKind; // SAT_SEKLI
        QString to;       // KIME
        bool withVat = true;
        std::function<void(const SaleTotals& totals, const QList<OpenLine>& lines)> rows;
    };
    void completeOnAccount(const AccountFinish& finish);

private:
    ReceiptPort::PrintJob write(Kind kind, const SaleTotals& amounts, double cashPart, double cardPart);
    int writeSatis(Kind kind, const SaleTotals& amounts);
    int insertSatis(const SaleTotals& amounts, const QString& saleKind, const QString& to,
                    const QVariant& vat);
    void bookReturnedLines();
    int nextReceiptNo(bool strictlyAboveOther) const;
    void storeReceiptNo(int receiptNo);
    void showChange(double received, double total);
    void tail(int nextReceipt);

    SaleScreen& m_screen;
};
