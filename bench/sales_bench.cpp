// Scan-to-line on the sales logic against the least SQL a line needs, on big
// embedded stores with forced writes.
//
//   sales_bench [--items N] [--small-items N] [--journal N] [--scans N] [--folder DIR]
//
// The last line reads "ratio=R growth=G": R is the scan-to-line median over
// the floor median at the big store, G the scan-to-line median at the big
// store over the one at the small store.
#include "BenchSupport.h"
#include "common/database/Database.h"
#include "common/database/Schema.h"
#include "common/platform/Clock.h"
#include "common/platform/Sounds.h"
#include "common/ui/Dialogs.h"
#include "store/devices/NoDevices.h"
#include "store/sales/ReceiptPort.h"
#include "store/sales/SaleScreen.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
using namespace bench;

constexpr int linesPerReceipt = 20;

class NoPrinter : public ReceiptPort {
public:
    PrintJob readReceipt(Database&, const QString&, int, int) override { return {}; }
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

// One store under measurement, with its own attachment and sales screen.
struct Store {
    Store(const QString& path, int items) : items(items)
    {
        db.open(path, QStringLiteral("masterkey"));
        const auto fw = db.queryOne(QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE"));
        std::printf("# %d items: forced writes %s, lookup %s\n", items,
                    fw && fw->at(0).toInt() == 1 ? "on" : "OFF",
                    qPrintable(db.plan(StockStore::barcodeLookupSql()).simplified()));
        user.userName = QStringLiteral("KASIYER");
        screen = std::make_unique<SaleScreen>(
            SaleScreen::Services{db, dialogs, devices, sounds, printer, clock}, user);
        screen->show();
    }

    // One scan through the logic and one line of the floor, each timed.
    void scan(QRandomGenerator& random, bool keep)
    {
        QElapsedTimer t;
        const QString code = barcodeOf(int(random.bounded(items)));
        t.start();
        screen->setBarcodeText(code);
        screen->enter();
        const double logicMs = t.nsecsElapsed() / 1e6;

        const QString other = barcodeOf(int(random.bounded(items)));
        t.start();
        floorLine(db, other, clock.workingDate());
        const double floorMs = t.nsecsElapsed() / 1e6;
        if (keep) {
            logic.append(logicMs);
            floor.append(floorMs);
        }
        if (++lines % linesPerReceipt == 0) {
            // The floor's lines share the table: put them away before the sale.
            db.execute(QStringLiteral("Delete From Gecici WHERE GCC_STOKNO IS NULL"));
            screen->functionKey(Qt::Key_F8);
        }
    }

    Database db;
    int items;
    NoQuestions dialogs;
    NoDevices devices;
    Quiet sounds;
    NoPrinter printer;
    SystemClock clock;
    SignedInUser user;
    std::unique_ptr<SaleScreen> screen;
    QList<double> logic, floor;
    int lines = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addHelpOption();
    cli.addOption({QStringLiteral("items"), QStringLiteral("items in the big store"), QStringLiteral("n"),
                   QStringLiteral("100000")});
    cli.addOption({QStringLiteral("small-items"), QStringLiteral("items in the small store"),
                   QStringLiteral("n"), QStringLiteral("1000")});
    cli.addOption({QStringLiteral("journal"), QStringLiteral("GUNLUKSATIS rows of each store"),
                   QStringLiteral("n"), QStringLiteral("1000000")});
    cli.addOption({QStringLiteral("scans"), QStringLiteral("measured scans per store"), QStringLiteral("n"),
                   QStringLiteral("1000")});
    cli.addOption({QStringLiteral("folder"), QStringLiteral("where the stores are built (a real disk)"),
                   QStringLiteral("dir"), QDir::currentPath()});
    cli.process(app);
    const int items = cli.value(QStringLiteral("items")).toInt();
    const int smallItems = cli.value(QStringLiteral("small-items")).toInt();
    const int journal = cli.value(QStringLiteral("journal")).toInt();
    const int scans = cli.value(QStringLiteral("scans")).toInt();

    QTemporaryDir folder(
        QDir(cli.value(QStringLiteral("folder"))).filePath(QStringLiteral("sales_bench-XXXXXX")));
    if (!folder.isValid())
        qFatal("cannot make a folder for the stores");
    try {
        std::vector<std::unique_ptr<Store>> stores;
        for (const int n : {smallItems, items}) {
            const QString path = folder.filePath(QStringLiteral("store%1.fdb").arg(n));
            {
                Database db;
                db.create(path, QStringLiteral("masterkey"));
                createSchema(db, storeSchema());
                db.commit();
                populate(db, n, journal);
            }
            stores.push_back(std::make_unique<Store>(path, n));
        }
        // The stores take turns scan by scan, so that both meet the same disk
        // and the same neighbours on the machine.
        QRandomGenerator random(20261220);
        for (int i = 0; i < scans + linesPerReceipt; ++i)
            for (auto& store : stores)
                store->scan(random, i >= linesPerReceipt);

        for (auto& store : stores) {
            const Figures logic = figures(store->logic);
            const Figures floor = figures(store->floor);
            std::printf(
                "items=%d scan-to-line median=%.3f ms p95=%.3f ms | floor median=%.3f ms p95=%.3f ms\n",
                store->items, logic.median, logic.p95, floor.median, floor.p95);
        }
        const double small = figures(stores.front()->logic).median;
        const double big = figures(stores.back()->logic).median;
        std::printf("median at %d items: %.3f ms\n", smallItems, small);
        std::printf("ratio=%.2f growth=%.2f\n", big / figures(stores.back()->floor).median, big / small);
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "database error: %s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
