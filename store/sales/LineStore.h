#pragma once

#include "SaleProfile.h"
#include "SaleTotals.h"

#include "common/database/Database.h"

#include <QDateTime>
#include <QHash>
#include <QVariant>
#include <optional>

// The columns of one new provisional line. Null QVariants stay empty.
struct SaleLine {
    QDateTime date;
    int receiptNo = 0;
    QString barcode;
    QVariant stockNo;
    QString name;
    double price = 0;
    double quantity = 0;
    double amount = 0;
    QVariant vat;        // GCC_KDVS
    QVariant net;        // GCC_NETF
    QVariant carriedVat; // GECICI_TKDV
    QVariant profit;     // KAR and TKAR
};

// The journal (GUNLUKSATIS) row written with a line.
struct JournalLine {
    QDateTime date;
    int receiptNo = 0;
    QVariant barcode;
    QString name;
    double price = 0;
    double quantity = 0;
    double amount = 0;
    QVariant vat;
    QVariant net;
    QString direction; // KASIYER: "cikis", "giris", ...
    QVariant group;    // STK_GRUBU
    QVariant user;     // GRUBU
    QVariant mode;     // KAYSE
    enum class Stock { After, Before, None } stock = Stock::After;
};

struct AddedLine {
    int id = 0;                  // GSC_IDN
    std::optional<double> stock; // the item's stock after the change
};

struct StockChange {
    int itemId = 0;
    double delta = 0;
};

// One open line as the engine needs it.
struct OpenLine {
    int id = 0;
    QString barcode;
    QString name;
    double price = 0;
    double quantity = 0;
    double amount = 0;
};

// The open receipt's lines in the profile's table, each paired with the
// journal row written with it, and the stock they moved.
//
// GECICI has no column that names its journal row, so the pairing is kept
// here by line key; lines left over from an earlier run are paired again on
// open() with the newest unpaired journal row that matches them.
class LineStore {
public:
    LineStore(Database& db, SaleProfile profile);

    Database& database() { return m_db; }
    const SaleProfile& profile() const { return m_profile; }

    // Pairs the lines already in the table (an unfinished receipt of an earlier run).
    void open();

    // Writes the line, changes the item's stock and writes its journal row.
    // Call inside atomically().
    AddedLine addLine(const SaleLine& line, const JournalLine& journal, std::optional<StockChange> stock);
    // A journal row of its own (returned goods); its key.
    int addJournal(const JournalLine& journal, const QVariant& stockOnHand);
    // Removes the line and its journal row; stock is the caller's business.
    void removeLine(int lineId);
    // Changes quantity and price of a line; stock and journal stay as entered.
    void editLine(int lineId, double quantity, double price);
    void clear(); // every line; their journal rows stay
    int journalOf(int lineId) const { return m_journal.value(lineId); }

    SaleTotals totals();
    QList<Row> rows(); // the grid: every column, in key order
    QList<OpenLine> lines();
    std::optional<OpenLine> line(int lineId);

    // Runs f so that its rows land together or not at all.
    template <class F> void atomically(F&& f)
    {
        const QHash<int, int> pairing = m_journal;
        Savepoint sp(m_db);
        try {
            f();
            sp.release();
        } catch (...) {
            m_journal = pairing;
            throw;
        }
    }

private:
    QString sql(const char* text) const;
    Database& m_db;
    SaleProfile m_profile;
    QHash<int, int> m_journal; // line key -> KAY_IDN
};
