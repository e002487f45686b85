// A cash sale of 20 lines (F8) with receipt printing off and on, the receipt
// going to a PDF folder, on an embedded store with forced writes.
//
//   receipt_bench [--receipts N] [--items N] [--folder DIR]
//
// Prints the F8 medians with printing off and on, the read and print steps
// alone (the print runs after the sale has been committed), and last
// "ratio=R": F8 with printing over F8 without.
#include "BenchSupport.h"
#include "common/database/Schema.h"
#include "common/platform/Clock.h"
#include "common/platform/Settings.h"
#include "common/report/ReportOutput.h"
#include "store/devices/NoDevices.h"
#include "store/sales/SaleScreen.h"
#include "store/sales/receipt/ReceiptPrinter.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace bench;

namespace {

constexpr int linesPerReceipt = 20;

// The real receipt printer, with each of its two steps timed.
class TimedReceipts : public ReceiptPort {
public:
    explicit TimedReceipts(ReceiptPort& inner) : m_inner(inner) {}

    PrintJob readReceipt(OpenReceipt& receipt, int satisId, int userId) override
    {
        QElapsedTimer t;
        t.start();
        PrintJob job = m_inner.readReceipt(receipt, satisId, userId);
        read.append(msSince(t));
        return [this, job] {
            QElapsedTimer p;
            p.start();
            job();
            print.append(msSince(p));
        };
    }

    QList<double> read, print;

private:
    ReceiptPort& m_inner;
};

void report(const char* what, const QList<double>& ms)
{
    const Figures f = figures(ms);
    std::printf("%-22s median=%.3f ms p95=%.3f ms (%lld runs)\n", what, f.median, f.p95,
                static_cast<long long>(ms.size()));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addHelpOption();
    cli.addOption({QStringLiteral("receipts"), QStringLiteral("measured receipts of each kind"),
                   QStringLiteral("n"), QStringLiteral("100")});
    cli.addOption({QStringLiteral("items"), QStringLiteral("items in the store"), QStringLiteral("n"),
                   QStringLiteral("10000")});
    cli.addOption({QStringLiteral("folder"), QStringLiteral("where the store is built (a real disk)"),
                   QStringLiteral("dir"), QDir::currentPath()});
    cli.process(app);
    const int receipts = cli.value(QStringLiteral("receipts")).toInt();
    const int items = cli.value(QStringLiteral("items")).toInt();

    QTemporaryDir folder(
        QDir(cli.value(QStringLiteral("folder"))).filePath(QStringLiteral("receipt_bench-XXXXXX")));
    if (!folder.isValid())
        qFatal("cannot make a folder for the store");
    try {
        const QString path = folder.filePath(QStringLiteral("store.fdb"));
        Database db;
        db.create(path, Settings::defaultDatabasePassword());
        createSchema(db, storeSchema());
        db.commit();
        populate(db, items, 0);

        NoQuestions dialogs;
        NoDevices devices;
        Quiet sounds;
        SystemClock clock;
        ReportOutput output(dialogs);
        output.setPdfFolderSetting(folder.filePath(QStringLiteral("pdf")));
        QDir().mkpath(output.pdfFolder());
        std::printf("# receipts go to %s\n", qPrintable(output.pdfFolder()));
        ReceiptPrinter printer(output, dialogs, clock);
        TimedReceipts timed(printer);
        SignedInUser user;
        user.userName = QStringLiteral("KASIYER");
        SaleScreen screen(SaleScreen::Services{db, dialogs, devices, sounds, timed, clock}, user);
        screen.show();

        // Printing off and on take turns, receipt by receipt; the first pair warms up.
        QRandomGenerator random(20261221);
        QList<double> off, on;
        for (int r = 0; r < 2 * (receipts + 1); ++r) {
            const bool printing = r % 2 == 1;
            screen.setPrintsReceipts(printing);
            for (int i = 0; i < linesPerReceipt; ++i) {
                screen.setBarcodeText(barcodeOf(int(random.bounded(items))));
                screen.enter();
            }
            QElapsedTimer t;
            t.start();
            screen.functionKey(Qt::Key_F8);
            const double ms = msSince(t);
            if (r >= 2)
                (printing ? on : off).append(ms);
        }
        if (timed.read.size() != receipts + 1 || timed.print.size() != receipts + 1)
            qFatal("not every switched-on receipt was printed");
        timed.read.removeFirst();
        timed.print.removeFirst();

        report("F8, printing off", off);
        report("F8, printing on", on);
        report("reading the receipt", timed.read);
        report("printing it (PDF)", timed.print);
        std::printf("ratio=%.2f\n", figures(on).median / figures(off).median);
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "database error: %s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
