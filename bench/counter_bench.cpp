// What a cashier waits for at the counter: a one-line sale by a picture key
// against the same sale scanned, both through the sales window (the line, its
// grid row and totals, then F8), on an embedded store with forced writes.
//
//   counter_bench [--rounds N] [--folder DIR]
//
// The last line reads "picture/scan=R": the picture-key sale's median over the
// scanned sale's median on the same run.
#include "BenchSupport.h"
#include "common/database/Schema.h"
#include "common/platform/Clock.h"
#include "common/platform/Installation.h"
#include "store/devices/NoDevices.h"
#include "store/sales/PictureKeys.h"
#include "store/sales/ReceiptPort.h"
#include "store/sales/SaleScreen.h"
#include "store/sales/windows/UntAnapas.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {
using namespace bench;

class NoPrinter : public ReceiptPort {
public:
    PrintJob readReceipt(Database&, const QString&, int, int) override { return {}; }
};

double timed(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    bench::offscreenWindows();
    QApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addHelpOption();
    cli.addOption({QStringLiteral("rounds"), QStringLiteral("sales of each kind"), QStringLiteral("n"),
                   QStringLiteral("200")});
    cli.addOption({QStringLiteral("folder"), QStringLiteral("where the store goes (a real disk)"),
                   QStringLiteral("dir"), QDir::currentPath()});
    cli.process(app);
    const int rounds = std::max(1, cli.value(QStringLiteral("rounds")).toInt());
    QTemporaryDir work(
        QDir(cli.value(QStringLiteral("folder"))).filePath(QStringLiteral("counter_bench-XXXXXX")));
    if (!work.isValid())
        qFatal("cannot make a folder for the store");

    try {
        Database db;
        db.create(QDir(work.path()).filePath(QStringLiteral("store.fdb")), QStringLiteral("masterkey"));
        createSchema(db, storeSchema());
        fill(db, 20000, 20000, 2000);
        const QString code = barcodeOf(1234);
        for (int key = 1; key <= PictureKeys::lastKey; ++key)
            db.execute(
                QStringLiteral("INSERT INTO HTUS (TUSNO, TUSISMI, TBARKOD, VERIYOLU) VALUES (?, ?, ?, '')"),
                {key, QStringLiteral("URUN %1").arg(key), key == 7 ? code : QString()});
        db.commit();

        NoQuestions dialogs;
        NoDevices devices;
        Quiet sounds;
        NoPrinter printer;
        SystemClock clock;
        Installation installation(work.path());
        PictureKeys pictures(db, dialogs, installation);
        SaleScreen screen(SaleScreen::Services{db, dialogs, devices, sounds, printer, clock}, SignedInUser{});
        screen.show();
        TAnaform window(screen, &pictures);
        window.show();
        QCoreApplication::processEvents();
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Btn_Urunler1")), Qt::LeftButton);
        QPushButton* key7 = window.findChild<QPushButton*>(QStringLiteral("Btn_Resim7"));
        QLineEdit* box = window.Edt_Barkod;

        QList<double> scanned, picture;
        // The first sale of each kind warms the caches and is not counted.
        for (int round = 0; round <= rounds; ++round) {
            const double s = timed([&] {
                QTest::keyClicks(box, code);
                QTest::keyClick(box, Qt::Key_Return);
                QCoreApplication::processEvents();
                screen.functionKey(Qt::Key_F8);
                QCoreApplication::processEvents();
            });
            const double p = timed([&] {
                QTest::mouseClick(key7, Qt::LeftButton);
                QCoreApplication::processEvents();
                screen.functionKey(Qt::Key_F8);
                QCoreApplication::processEvents();
            });
            if (round > 0) {
                scanned << s;
                picture << p;
            }
        }
        if (db.queryOne(QStringLiteral("SELECT COUNT(*) FROM SATIS"))->at(0).toInt() != 2 * (rounds + 1))
            qFatal("not every sale was completed");

        const Figures fs = figures(scanned), fp = figures(picture);
        std::printf("scanned sale      median=%8.3f ms  p95=%8.3f ms  n=%d\n", fs.median, fs.p95, rounds);
        std::printf("picture-key sale  median=%8.3f ms  p95=%8.3f ms  n=%d\n", fp.median, fp.p95, rounds);
        std::printf("picture/scan=%.2f\n", fp.median / fs.median);
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "database error: %s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
