// What a cashier waits for, on a small store and on a large one (embedded,
// forced writes): a scan through the sales logic, the same scan typed into the
// sales window (grid and totals updated), F8 on a receipt of 5 lines, and
// reopening the sales screen over an open receipt of 20 lines. Each store's
// items, journal and cash book grow together, as a real store's do.
//
//   sales_bench [--quick] [--rounds N] [--folder DIR] [--cache DIR]
//
// The filled stores are kept in the cache folder (by size and index layout)
// and copied for each run. The last line reads "ratio=R growth=G": R is the
// scan-to-line median over the floor median at the large store, G the worst
// large-over-small median among the scan, the window scan, F8 and the restart.
#include "BenchSupport.h"
#include "common/database/Database.h"
#include "common/database/Schema.h"
#include "common/platform/Clock.h"
#include "common/platform/Settings.h"
#include "store/cash/CashBook.h"
#include "store/devices/NoDevices.h"
#include "store/sales/ReceiptPort.h"
#include "store/sales/SaleScreen.h"
#include "store/sales/windows/UntAnapas.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <map>

namespace {
using namespace bench;

constexpr int receiptLines = 5;
constexpr int openLines = 20;

struct Size {
    int items, journal, cash;
    QString name() const { return QStringLiteral("%1-%2-%3").arg(items).arg(journal).arg(cash); }
};

class NoPrinter : public ReceiptPort {
public:
    PrintJob readReceipt(const ReceiptSource&, int, int) override { return {}; }
};

// The least SQL one line needs, each statement prepared once.
void floorLine(Database& db, const QString& barcode, const QDateTime& day)
{
    const auto item = db.queryOne(
        QStringLiteral(
            "SELECT FIRST 1 STK_IDN, STK_ADI, STK_SATIS, STK_ALIS, KDV FROM STOK WHERE STOK_BARKOD = ?"),
        {barcode});
    const double price = item->number(QStringLiteral("STK_SATIS"));
    const double vat = price * item->number(QStringLiteral("KDV")) / 100;
    db.execute(
        QStringLiteral("INSERT INTO GECICI (GSC_IDN, GCC_TAR, GCC_FIS, GCC_BARKOD, GCC_STOKADI, GCC_FIYATI, "
                       "GCC_ADEDI, GCC_TUTARI, GCC_KDVS, GCC_NETF, KAR) "
                       "VALUES (GEN_ID(GECICI_GSC_IDN_GEN, 1), ?, 1, ?, ?, ?, 1, ?, ?, ?, ?)"),
        {day, barcode, item->text(QStringLiteral("STK_ADI")), price, price, vat, price - vat,
         price - item->number(QStringLiteral("STK_ALIS"))});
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
    db.queryOne(
        QStringLiteral("Select Sum(Gcc_Tutari) Tutar,Sum(Gcc_Adedi) Adedi,Sum(Gcc_KDVS) TKDV,Sum(kar) kar "
                       "From Gecici"));
    db.commit();
}

// The index layout a new store gets, so that a cached store is never one
// built under another schema.
QString layoutKey(const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("layout.fdb"));
    Database db;
    db.create(path, Settings::defaultDatabasePassword());
    createSchema(db, storeSchema());
    QByteArray layout;
    for (const Row& r : db.query(QStringLiteral(
             "SELECT i.RDB$INDEX_NAME, i.RDB$RELATION_NAME, COALESCE(i.RDB$INDEX_TYPE, 0), s.RDB$FIELD_NAME "
             "FROM RDB$INDICES i JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
             "WHERE COALESCE(i.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1, s.RDB$FIELD_POSITION")))
        for (int c = 0; c < 4; ++c)
            layout += r.at(c).toString().trimmed().toUtf8() + ' ';
    db.close();
    QFile::remove(path);
    return QString::fromLatin1(QCryptographicHash::hash(layout, QCryptographicHash::Sha1).toHex().left(12));
}

// A filled store of the size, from the cache or filled now; its working copy.
QString store(const Size& size, const QString& cache, const QString& layout, const QString& work)
{
    const QString cached = QDir(cache).filePath(QStringLiteral("store-%1-%2.fdb").arg(size.name(), layout));
    if (!QFile::exists(cached)) {
        const QString filling = cached + QStringLiteral(".part");
        QFile::remove(filling);
        {
            Database db;
            db.create(filling, Settings::defaultDatabasePassword());
            createSchema(db, storeSchema());
            fill(db, size.items, size.journal, size.cash);
        }
        if (!QFile::rename(filling, cached))
            qFatal("cannot keep %s", qPrintable(cached));
    } else {
        std::printf("# store %s from %s\n", qPrintable(size.name()), qPrintable(cached));
    }
    const QString copy = QDir(work).filePath(QStringLiteral("store-%1.fdb").arg(size.name()));
    if (!QFile::copy(cached, copy))
        qFatal("cannot copy %s", qPrintable(cached));
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

// One store under measurement, with its own attachment, sales screen and window.
class Store {
public:
    Store(const QString& path, Size size) : size(size)
    {
        db.open(path, Settings::defaultDatabasePassword());
        const auto fw = db.queryOne(QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE"));
        std::printf("# %s: forced writes %s\n", qPrintable(size.name()),
                    fw && fw->at(0).toInt() == 1 ? "on" : "OFF");
        for (const auto& [name, sql] :
             {std::pair{"item by barcode", StockStore::barcodeLookupSql()},
              std::pair{"newest cash-book row", CashBook::newestSql()},
              std::pair{"journal row of a reopened line", LineStore::journalPairingSql()}})
            std::printf("#   %s: %s\n", name, qPrintable(db.plan(sql).simplified()));
        user.userName = QStringLiteral("KASIYER");
        reopenScreen();
        openWindow();
    }

    // A receipt of 5 lines scanned through the logic, each line next to one of
    // the floor, then F8.
    void receipt(QRandomGenerator& random)
    {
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
        m_window.reset();
        time(QStringLiteral("restart"), [&] { reopenScreen(); });
        openWindow();
        if (m_screen->totals().lines != open)
            qFatal("%d lines were open, the reopened screen shows %d", open, m_screen->totals().lines);
        m_screen->functionKey(Qt::Key_F8);
    }

    QList<double> samples(const QString& op) const { return m_ms.value(op); }
    void forget() { m_ms.clear(); }

    Database db;
    Size size;

private:
    QString code(QRandomGenerator& random) const { return barcodeOf(int(random.bounded(size.items))); }

    template <class F> void time(const QString& op, F&& f)
    {
        QElapsedTimer t;
        t.start();
        f();
        m_ms[op].append(t.nsecsElapsed() / 1e6);
    }

    void reopenScreen()
    {
        m_screen = std::make_unique<SaleScreen>(
            SaleScreen::Services{db, dialogs, devices, sounds, printer, clock}, user);
        m_screen->show();
    }
    void openWindow()
    {
        m_window = std::make_unique<TAnaform>(*m_screen);
        m_window->show();
        QCoreApplication::processEvents();
    }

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

} // namespace

int main(int argc, char** argv)
{
    bench::offscreenWindows();
    QApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addHelpOption();
    cli.addOption({QStringLiteral("quick"), QStringLiteral("a large store a tenth of the full size")});
    cli.addOption({QStringLiteral("rounds"),
                   QStringLiteral("rounds of measurement (each: two receipts "
                                  "and a restart per store)"),
                   QStringLiteral("n"), QStringLiteral("40")});
    cli.addOption({QStringLiteral("folder"), QStringLiteral("where the working copies go (a real disk)"),
                   QStringLiteral("dir"), QDir::currentPath()});
    cli.addOption({QStringLiteral("cache"), QStringLiteral("where filled stores are kept between runs"),
                   QStringLiteral("dir"),
                   QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bench-cache"))});
    cli.process(app);
    const int rounds = std::max(1, cli.value(QStringLiteral("rounds")).toInt());
    const Size small{1000, 10000, 10000};
    const Size large =
        cli.isSet(QStringLiteral("quick")) ? Size{10000, 100000, 100000} : Size{100000, 1000000, 1000000};
    const QString cache = QDir::cleanPath(cli.value(QStringLiteral("cache")));
    if (!QDir().mkpath(cache))
        qFatal("cannot make %s", qPrintable(cache));

    QTemporaryDir work(
        QDir(cli.value(QStringLiteral("folder"))).filePath(QStringLiteral("sales_bench-XXXXXX")));
    if (!work.isValid())
        qFatal("cannot make a folder for the stores");
    try {
        const QString layout = layoutKey(work.path());
        std::vector<std::unique_ptr<Store>> stores;
        for (const Size& size : {small, large})
            stores.push_back(std::make_unique<Store>(store(size, cache, layout, work.path()), size));

        // One unmeasured round warms both stores' caches; then the stores take
        // turns, so that both meet the same disk and the same neighbours.
        QRandomGenerator random(20261220);
        for (int round = 0; round <= rounds; ++round) {
            for (auto& s : stores) {
                s->receipt(random);
                s->windowReceipt(random);
                s->reopen(random);
            }
            if (round == 0)
                for (auto& s : stores)
                    s->forget();
        }

        const QStringList ops = {QStringLiteral("scan"), QStringLiteral("window scan"), QStringLiteral("F8"),
                                 QStringLiteral("restart"), QStringLiteral("floor")};
        for (const auto& s : stores) {
            std::printf("%s (items, journal rows, cash-book rows)\n", qPrintable(s->size.name()));
            for (const QString& op : ops) {
                const Figures f = figures(s->samples(op));
                std::printf("  %-12s median=%9.3f ms  p90=%9.3f ms  n=%lld\n", qPrintable(op), f.median,
                            f.p90, qlonglong(s->samples(op).size()));
            }
        }
        double growth = 0;
        for (const QString& op : ops.first(4)) {
            const double g =
                figures(stores.back()->samples(op)).median / figures(stores.front()->samples(op)).median;
            std::printf("growth %-12s %.2f\n", qPrintable(op), g);
            growth = std::max(growth, g);
        }
        const double ratio = figures(stores.back()->samples(QStringLiteral("scan"))).median /
                             figures(stores.back()->samples(QStringLiteral("floor"))).median;
        std::printf("ratio=%.2f growth=%.2f\n", ratio, growth);
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "database error: %s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
