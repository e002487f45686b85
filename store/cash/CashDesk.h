#pragma once

#include "CashBook.h"
#include "store/users/SignedInUser.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <optional>

class Database;
class Clock;
class Dialogs;
class Row;

// The listing modes of the cash detail and the day-by-day list.
enum class ListMode { ByDate, Between };
QString listModeText(ListMode mode); // "Tarihe Göre", "İki Tarih Arası"

// Asks for an amount of money. Cancel, empty, text and 0 end silently
// (nullopt); a negative amount or one with more than two decimals is refused
// with a message and also gives nullopt.
std::optional<double> askAmount(Dialogs& dialogs, const QString& caption, const QString& prompt);

// The state and rules of the cash window: the newest balances, the cash
// detail listed by date or between two dates, and the manual entries.
class CashDesk : public QObject {
    Q_OBJECT
public:
    CashDesk(Database& db, const Clock& clock, Dialogs& dialogs, SignedInUser user, QString managerPassword);

    // Opening from the sales screen: an "anamenu" row, committed, then read.
    void open(int receiptNo);
    // Reads the newest balances and lists the detail again in the current mode.
    void reread();

    const CashBalances& balances() const { return m_balances; }
    // The date of the row the balances come from; today on an empty book.
    QDate balancesDate();
    const QList<Row>& detail() const { return m_detail; }
    ListMode mode() const { return m_mode; }
    QDate from() const { return m_from; }
    QDate to() const { return m_to; }
    void setDates(const QDate& from, const QDate& to);
    bool canPay() const { return m_user.can(Right::Odeme); }

    void listByDate();
    void listBetween();

    // The manual entries; true when something was written.
    bool collect();
    bool pay();
    bool putIn();
    bool deleteDetail();

signals:
    void changed();
    // "Kasaya Nakit Gir" ended without an amount.
    void putInDeclined();

private:
    bool book(InPlaceOperation operation, double amount, const QString& reason, const QString& name);

    Database& m_db;
    const Clock& m_clock;
    Dialogs& m_dialogs;
    SignedInUser m_user;
    QString m_managerPassword;
    CashBalances m_balances;
    QList<Row> m_detail;
    ListMode m_mode = ListMode::ByDate;
    QDate m_from;
    QDate m_to;
};
