/*
 * Measures what a sale costs on one prepared store, beside a bare minimum of SQL for the same
 * work. TillStore attaches to the database, prints its write mode and the plans of three lookups,
 * then puts a screen and a window over it. receipt, windowReceipt and reopen drive that screen
 * with random barcodes and end in F8, so each starts with no line open. Their timed steps land in
 * one table of milliseconds keyed by operation name, which samples reads and forget empties.
 * floorLine supplies the comparison: one line written by hand and committed.
 */
#pragma once
// A till under measurement on one store: its attachment, sales screen and window, with the
// scans, completions and restarts a cashier makes, each one timed.
#include "BenchSupport.h"
#include "common/platform/Clock.h"
#include "common/platform/Settings.h"
#include "store/cash/CashBook.h"
#include "store/devices/NoDevices.h"
#include "store/sales/LineStore.h"
#include "store/sales/ReceiptPort.h"
#include "store/sales/SaleScreen.h"
#include "store/sales/windows/UntAnapas.h"
#include "store/stock/StockStore.h"
#include "store/users/SignedInUser.h"

#include <QCoreApplication>
#include <QHash>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <memory>

namespace bench {

constexpr int receiptLines = 5;
constexpr int openLines = 20;

// The row counts double as the label: 1000 items, 500 journal rows and 10 cash rows give
// "1000-500-10". items must be at least 1 and no more than the store holds, because barcodes are
// drawn below it.
struct Size {
    int items, journal, cash;
    QString name() const { return QStringLiteral("%1-%2-%3").arg(items).arg(journal).arg(cash); }
};

// Answers with an empty job, so the F8 figures hold no work of composing a receipt.
class NoPrinter : public ReceiptPort {
public:
    PrintJob readReceipt(OpenReceipt&, int, int) override { return {}; }
};

// The least SQL one line needs, each statement prepared once.
void floorLine(Database& db, const QString& barcode, const QDateTime& day)
{
    // The barcode must belong to an item of the store; the whole line is computed from this row.
    const auto item = db.queryOne(
        QStringLiteral(
            "SELECT FIRST 1 STK_IDN, STK_ADI, STK_SATIS, STK_ALIS, KDV FROM STOK WHERE STOK_BARKOD = ?"),
        {barcode});
    const double price = item->number(QStringLiteral("STK_SATIS"));
    // KDV is a percentage: a price of 2.5 at 8 gives a tax of 0.2 and a net of 2.3. With a
    // purchase price of 1.25 the profit below is 1.25.
    const double vat = price * item->number(QStringLiteral("KDV")) / 100;
    // GCC_STOKNO is left out of the columns, and receipt later picks out the floor's rows by its
    // null.
    db.execute(
        QStringLiteral("INSERT INTO GECICI (GSC_IDN, GCC_TAR, GCC_FIS, GCC_BARKOD, GCC_STOKADI, GCC_FIYATI, "
                       "GCC_ADEDI, GCC_TUTARI, GCC_KDVS, GCC_NETF, KAR) "
                       "VALUES (GEN_ID(GECICI_GSC_IDN_GEN, 1), ?, 1, ?, ?, ?, 1, ?, ?, ?, ?)"),
        {day, barcode, item->text(QStringLiteral("STK_ADI")), price, price, vat, price - vat,
         price - item->number(QStringLiteral("STK_ALIS"))});
    // RETURNING hands back the lowered stock in the same statement, which saves the journal row
    // below a second read.
    const auto stock = db.executeReturning(
        QStringLiteral("UPDATE STOK SET STOK_MEVCUTU = STOK_MEVCUTU - 1 WHERE STK_IDN = ? "
                       "RETURNING STOK_MEVCUTU"),
        {item->integer(QStringLiteral("STK_IDN"))});
    db.execute(
        QStringLiteral("INSERT INTO GUNLUKSATIS (KAY_IDN, TARIH, SATISNO, BARKODNO, ADI, SATIS_FIYATI, "
                       "SATIS_ADEDI, SATISTUTARI, KDV, NETF, STOKMEVCUTU, KASIYER) "
                       "VALUES (GEN_ID(GUNLUKSATIS_KAY_IDN_GEN, 1), ?, 1, ?, ?, ?, 1, ?, ?, ?, ?, 'cikis')"),
        {day, barcode, item->text(QStringLiteral("STK_ADI")), price, price, vat, price - vat,
         stock->number(QStringLiteral("STOK_MEVCUTU"))});
    // The sums are dropped; the read is here for its cost, as a till shows new totals after a
    // line.
    db.queryOne(
        QStringLiteral("Select Sum(Gcc_Tutari) Tutar,Sum(Gcc_Adedi) Adedi,Sum(Gcc_KDVS) TKDV,Sum(kar) kar "
                       "From Gecici"));
    db.commit();
}

// One store under measurement, with its own attachment, sales screen and window.
class TillStore {
public:
    TillStore(const QString& path, Size size) : size(size)
    {
        db.open(path, Settings::defaultDatabasePassword());
        // Commits wait for the disk only under forced writes, so runs compare only under the same
        // setting. Any value but 1, or no row, prints OFF.
        const auto fw = db.queryOne(QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE"));
        std::printf("# %s: forced writes %s\n", qPrintable(size.name()),
                    fw && fw->at(0).toInt() == 1 ? "on" : "OFF");
        for (const auto& [name, sql] :
             {std::pair{"item by barcode", StockStore::barcodeLookupSql()},
              std::pair{"newest cash-book row", CashBook::newestSql()},
              std::pair{"journal row of a reopened line", LineStore::journalPairingSql()}})
            std::printf("#   %s: %s\n", name, qPrintable(db.plan(sql).simplified()));
        // Set before reopenScreen, which hands the user to the screen; the window comes last
        // because it is built on that screen.
        user.userName = QStringLiteral("KASIYER");
        reopenScreen();
        openWindow();
    }

    // A receipt of 5 lines scanned through the logic, each line next to one of
    // the floor, then F8.
    void receipt(QRandomGenerator& random)
    {
        // Scan and floor alternate, so both meet tables of nearly the same size.
        for (int i = 0; i < receiptLines; ++i) {
            time(QStringLiteral("scan"), [&] {
                m_screen->setBarcodeText(code(random));
                m_screen->enter();
            });
            const QString other = code(random);
            time(QStringLiteral("floor"), [&] { floorLine(db, other, clock.workingDate()); });
        }
        // The floor's lines share the table: put them away before the sale.
        db.execute(QStringLiteral("Delete From Gecici WHERE GCC_STOKNO IS NULL"));
        time(QStringLiteral("F8"), [&] { m_screen->functionKey(Qt::Key_F8); });
    }

    // A receipt of 5 lines typed into the window, then F8.
    void windowReceipt(QRandomGenerator& random)
    {
        QLineEdit* box = m_window->Edt_Barkod;
        for (int i = 0; i < receiptLines; ++i) {
            const QString c = code(random);
            // A barcode is 13 digits, so one sample covers 13 key presses, Return and the pending
            // events they cause. The code is drawn beforehand, outside the timing.
            time(QStringLiteral("window scan"), [&] {
                QTest::keyClicks(box, c);
                QTest::keyClick(box, Qt::Key_Return);
                QCoreApplication::processEvents();
            });
        }
        time(QStringLiteral("F8"), [&] { m_screen->functionKey(Qt::Key_F8); });
    }

    // 20 lines left open, the screen reopened over them, then F8.
    void reopen(QRandomGenerator& random)
    {
        for (int i = 0; i < openLines; ++i) {
            m_screen->setBarcodeText(code(random));
            m_screen->enter();
        }
        // A code drawn twice makes one line of two pieces.
        const int open = m_screen->totals().lines;
        // The window refers to the screen that reopenScreen replaces, so it has to go first. Its
        // removal stays out of the "restart" figure.
        m_window.reset();
        time(QStringLiteral("restart"), [&] { reopenScreen(); });
        openWindow();
        // The new screen receives nothing from the old one but the same services and user, so
        // equal counts show that the open lines came back from the database.
        if (m_screen->totals().lines != open)
            qFatal("%d lines were open, the reopened screen shows %d", open, m_screen->totals().lines);
        // Not timed: it only clears the lines for the next round and adds nothing to the "F8"
        // samples.
        m_screen->functionKey(Qt::Key_F8);
    }

    // An unknown name gives an empty list. receipt and windowReceipt both file under "F8", so call
    // forget between them to keep their completions apart.
    QList<double> samples(const QString& op) const { return m_ms.value(op); }
    void forget() { m_ms.clear(); }

    Database db;
    Size size;

private:
    // bounded excludes its upper end: 1000 items give 0 to 999, the same numbers from which fill
    // makes its barcodes.
    QString code(QRandomGenerator& random) const { return barcodeOf(int(random.bounded(size.items))); }

    // Appends one sample in milliseconds, so 1,500,000 ns is kept as 1.5. If f throws, nothing is
    // recorded.
    template <class F> void time(const QString& op, F&& f)
    {
        QElapsedTimer t;
        t.start();
        f();
        m_ms[op].append(t.nsecsElapsed() / 1e6);
    }

    void reopenScreen()
    {
        // The new screen is built while the old one still exists, and the assignment then destroys
        // the old one; "restart" includes both.
        m_screen = std::make_unique<SaleScreen>(
            SaleScreen::Services{db, dialogs, devices, sounds, printer, clock}, user);
        m_screen->show();
    }
    void openWindow()
    {
        m_window = std::make_unique<TAnaform>(*m_screen);
        m_window->show();
        // Handles the events of the first showing here, so that they do not fall into the next
        // timed step.
        QCoreApplication::processEvents();
    }

    // Members are destroyed in reverse order: the window, then the screen, then these services,
    // and the database after them. Keep the screen and window below what they are built on.
    NoQuestions dialogs;
    NoDevices devices;
    Quiet sounds;
    NoPrinter printer;
    SystemClock clock;
    SignedInUser user;
    std::unique_ptr<SaleScreen> m_screen;
    std::unique_ptr<TAnaform> m_window;
    QHash<QString, QList<double>> m_ms;
};

} // namespace bench
