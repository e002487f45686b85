#pragma once

#include "SaleMode.h"
#include "SaleProfile.h"
#include "SaleTotals.h"

#include "common/database/Database.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QVariant>
#include <functional>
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

// GCC_BARKOD of an undefined item's line ("T"); its journal row names no barcode.
inline const QString undefinedItemBarcode = QStringLiteral("Tanımlanmamıs");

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
    int journalId = 0;           // KAY_IDN
    std::optional<double> stock; // the item's stock after the change
};

struct StockChange {
    int itemId = 0;
    double delta = 0;
};

// One open line: what the engine and the line grid work with.
struct OpenLine {
    int id = 0; // GSC_IDN
    QString barcode;
    QString name;
    double price = 0;
    double quantity = 0;
    double amount = 0;

    bool operator==(const OpenLine&) const = default;
};

// What an edit of a line may change, as stored: the figures of the line and
// of its journal row. Null QVariants stay empty.
struct LineFigures {
    QString barcode;
    double price = 0;
    double quantity = 0;
    double amount = 0;
    QVariant vat;        // GCC_KDVS
    QVariant net;        // GCC_NETF
    QVariant carriedVat; // GECICI_TKDV, empty on scale labels
    QVariant profit;     // KAR and TKAR
};

// The open receipt's lines in the profile's table, each paired with the
// journal row written with it.
//
// GECICI has no column that names its journal row, so the pairing is kept
// here by line key; lines left over from an earlier run are paired again on
// open() with the newest unpaired journal row of this till that matches them.
//
// Each change is announced once its rows have landed: inside atomically(),
// when the whole operation stands.
//
// The lines may live in the till's own file (`lines`) while stock and journal
// are on the shared data path (`db`); the two then share one transaction.
class LineStore : public QObject {
    Q_OBJECT
public:
    LineStore(Database& db, SaleProfile profile) : LineStore(db, db, std::move(profile)) {}
    LineStore(Database& db, Database& lines, SaleProfile profile);

    Database& database() { return m_db; }
    const SaleProfile& profile() const { return m_profile; }

    // Pairs the lines already in the table (an unfinished receipt of an earlier run).
    void open();
    // The journal rows that may have been written with an open line, newest first.
    static QString journalPairingSql();
    // The number of this till, which its journal rows carry (GUNLUKSATIS.KASANO).
    int tillNumber();
    // The mode the lines found by open() were entered in, as the newest line's
    // journal row tells it; nullopt when none of them has one.
    std::optional<SaleMode> openedMode() const { return m_openedMode; }

    // Writes the line, moves the item's stock (and `also`'s), writes its
    // journal row, in place of the line `replacing` (0: none) and its journal
    // row: one statement, so that all of it lands or none.
    AddedLine addLine(const SaleLine& line, const JournalLine& journal, std::optional<StockChange> stock,
                      int replacing = 0, std::optional<StockChange> also = std::nullopt);
    // A journal row of its own (returned goods); its key.
    int addJournal(const JournalLine& journal, const QVariant& stockOnHand);
    // Removes the line and its journal row; stock is the caller's business.
    void removeLine(int lineId);
    // The line's figures as stored; nullopt when it is gone.
    std::optional<LineFigures> figures(int lineId);
    // Writes the line's new figures and its journal row's; stock is the caller's business.
    void changeLine(int lineId, const LineFigures& figures);
    void clear(); // every line; their journal rows stay

    SaleTotals totals();
    QList<OpenLine> lines(); // in key order
    std::optional<OpenLine> line(int lineId);
    std::optional<OpenLine> lastLine(); // the newest

    // Runs f so that its rows land together or not at all.
    template <class F> void atomically(F&& f)
    {
        const QHash<int, int> pairing = m_journal;
        const bool unpaired = m_unpaired;
        const qsizetype announced = m_pending.size();
        ++m_depth;
        try {
            Savepoint sp(m_db);
            std::optional<Savepoint> lines;
            if (&m_lines != &m_db)
                lines.emplace(m_lines);
            f();
            if (lines)
                lines->release();
            sp.release();
        } catch (...) {
            --m_depth;
            m_journal = pairing;
            m_unpaired = unpaired;
            m_pending.resize(announced);
            m_written.reset();
            throw;
        }
        if (--m_depth == 0)
            announce();
    }

signals:
    void lineAdded(const OpenLine& line); // at the end
    void lineChanged(const OpenLine& line);
    void lineRemoved(int lineId);
    void linesCleared();
    void linesReset(); // read them all again

private:
    QString sql(const char* text) const;
    int untagged();
    void notify(std::function<void()> signal);
    void announce();

    AddedLine addSplitLine(const QVariantList& lineParams, const QVariantList& bookParams,
                           SaleTotals& totals);

    Database& m_db;
    Database& m_lines;
    SaleProfile m_profile;
    QString m_addLineSql;
    QString m_lineOnlySql;     // the line's half where lines and journal live apart
    QString m_bookSql;         // and the journal's
    QString m_journalSql;      // a journal row of its own
    QHash<int, int> m_journal; // line key -> KAY_IDN
    bool m_unpaired = false;   // the last reading of the pairing failed
    void pairIfUnpaired();
    int m_till = 0;
    std::optional<SaleMode> m_openedMode;
    int m_depth = 0;
    QList<std::function<void()>> m_pending;
    std::optional<SaleTotals> m_written; // the sums the last line's statement returned
};
