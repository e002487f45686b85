#pragma once

#include "common/database/NamePages.h"
#include "common/database/Row.h"
#include "store/cash/CashBook.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class Clock;
class Database;

// One CARILER row as the account rules use it.
struct Customer {
    int musno = 0;
    QString name;             // MUS_ADI
    QString phone;            // MUS_TEL
    QString address;          // MUS_ADRES
    QString mobile;           // MUS_CEP
    double balance = 0;       // BAKIYE: positive, the customer owes the store
    double purchases = 0;     // TUTAR
    double carried = 0;       // KALAN
    double lastPayment = 0;   // ODENEN
    QDateTime lastPaymentAt;  // TARIH
    double dealerBalance = 0; // CARIBAK

    static Customer fromRow(const Row& row);
};

// One sold or returned line as the account's movement records it.
struct AccountLine {
    QString name;    // ADI
    QString barcode; // BARKOD
    double quantity = 0;
    double price = 0;
    double amount = 0;
    QVariant vat;
};

// The customer accounts: the balance rule (BAKIYE = KALAN + TUTAR after every
// change of either), the movements each operation writes and what it does to
// the cash book. Every operation lands whole or not at all; a DatabaseError
// leaves nothing of it behind.
class CustomerAccounts {
public:
    CustomerAccounts(Database& db, const Clock& clock);

    // "ALACAGIMIZ VAR" above 0, "BORCUMUZ VAR" below, "HESAP NÖTR" at 0.
    static QString status(double balance);

    QList<Row> customers(); // every CARILER row by MUS_ADI
    // The same list a page at a time (MUS_ADI in the Turkish alphabet's order, then
    // MUSNO), through the index of that order.
    NamePages& pages() { return m_pages; }
    // Where in that list the first customer stands whose name starts with the
    // text, whose phone equals it (both in any letter case), or who has the number.
    std::optional<NamePages::Key> firstWithNamePrefix(const QString& prefix);
    std::optional<NamePages::Key> keyByPhone(const QString& phone);
    std::optional<NamePages::Key> keyOf(int musno);
    std::optional<Customer> customer(int musno);
    // The first customer whose name equals the text, ignoring case.
    std::optional<Customer> byName(const QString& name);
    // The customer's movements in CARIID order; with `after`, only those later than it.
    QList<Row> movements(int musno, const std::optional<QDateTime>& after = std::nullopt);
    static QString movementsSql();
    // The sum of every balance, an empty one counting 0.
    double totalBalance();

    // A collection of cash and card parts; the CARIDETAY key of its movement.
    int collect(int musno, double cash, double card, const QString& cashier);
    // The whole balance closed in cash.
    int closeAccount(int musno, const QString& cashier);
    // Cash given to a dealer: raises the balance.
    int giveToDealer(int musno, double amount);
    // From the dealer balance; neither touches the cash book or BAKIYE.
    int collectFromDealer(int musno, double amount);
    int recordExpense(int musno, double amount, const QString& reason);
    void setDealerBalance(int musno, double value);

    // A receipt charged to (sign +1) or returned from (sign -1) the account:
    // TUTAR moves by the total, BAKIYE follows, and one movement per line is
    // written, the last carrying the new balance. The new balance.
    struct Receipt {
        int receiptNo = 0;
        QString cashier;
        bool isReturn = false;
        bool cashierOnReturn = true; // a return's movements name the cashier
    };
    double bookReceipt(int musno, const Receipt& receipt, double total, const QList<AccountLine>& lines);

    CashBook& cashBook() { return m_cash; }

private:
    Customer lockedCustomer(int musno);
    int addMovement(const QString& columns, const QVariantList& values, int key = 0);

    Database& m_db;
    const Clock& m_clock;
    CashBook m_cash;
    NamePages m_pages;
};
