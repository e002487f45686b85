#pragma once

#include "CashBook.h"
#include "CashDesk.h"
#include "TillReceipts.h"
#include "VatByRate.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <functional>
#include <optional>

class Database;
class Clock;
class Dialogs;
class Row;

// Closing the business day: the day's totals become a GUNGUNSATIS row, the
// receipt counter restarts, the newest cash-book row is set to zero and the
// next day's float is taken. The counter, the day row and the zeroing land
// together or not at all.
class DayEnd {
public:
    enum class Outcome { Declined, Refused, Closed };

    // `receipts` restarts the receipt counter in the same unit as the day row,
    // wherever the till keeps it (its own file shares db's transaction).
    DayEnd(Database& db, const Clock& clock, Dialogs& dialogs, CashDesk& desk, TillReceipts& receipts,
           QString cashier);

    // Shows the Z report of the balances before they are zeroed, and the
    // day's VAT by rate, when asked for.
    std::function<void(const CashBalances& balances, const QList<RateVat>& vat, const QDateTime& at)>
        printZReport;

    // The sales screen's refusals: false, with the message, while a receipt is open.
    static bool mayStart(Dialogs& dialogs, bool saleOpen, bool quickSaleOpen);
    // The same, asking whether either sales screen has lines open.
    static bool mayStart(TillReceipts& receipts, Dialogs& dialogs);

    Outcome run();

    // The day was closed but the new day's opening cash never asked (the
    // program ended in between): no money has moved since the day end.
    static bool openingCashPending(Database& db, const Clock& clock);
    // The opening cash of the new day ("Kasaya Nakit Gir").
    void openDay();

    // The machine's date lies before the newest receipt or day end of the
    // store: the warning, with what to do; nullopt while the date is sound.
    static std::optional<QString> clockBehind(Database& db, const Clock& clock);
    // The day of the newest sale, asked before every day end: it must not read every sale.
    static QString newestSaleSql();

private:
    Database& m_db;
    TillReceipts& m_receipts;
    const Clock& m_clock;
    Dialogs& m_dialogs;
    CashDesk& m_desk;
    QString m_cashier;
};

// The day-by-day list of closed days.
class DailySales : public QObject {
    Q_OBJECT
public:
    DailySales(Database& db, const Clock& clock, Dialogs& dialogs, QString managerPassword);

    const QList<Row>& rows() const { return m_rows; }
    // The VAT by rate of a listed day, read with the listing.
    QList<RateVat> vatOf(const QDate& day) const { return VatByRate::ofDay(m_vat, day); }
    ListMode mode() const { return m_mode; }
    QDate from() const { return m_from; }
    QDate to() const { return m_to; }
    void setDates(const QDate& from, const QDate& to);

    void listByDate();
    void listBetween();
    bool deleteAll();

signals:
    void changed();

private:
    void reread();

    Database& m_db;
    Dialogs& m_dialogs;
    QString m_managerPassword;
    QList<Row> m_rows;
    QList<RateVat> m_vat;
    ListMode m_mode = ListMode::ByDate;
    QDate m_from;
    QDate m_to;
};
