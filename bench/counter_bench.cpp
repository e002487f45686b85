// What a cashier waits for at the counter, through the windows on an embedded
// store with forced writes: a one-line sale by a picture key against the same
// sale scanned (the line, its grid row and totals, then F8), and F2 then F1
// between the sales and the quick-sale screen with 30 lines open on each,
// against one plain scan.
//
//   counter_bench [--rounds N] [--folder DIR]
//
// The ratios are medians over medians of the same run: "picture/scan=R" the
// picture-key sale over the scanned sale, "switch/scan=R" F2 and F1 over one
// plain scan.
#include "BenchSupport.h"
#include "common/platform/Clock.h"
#include "common/platform/Installation.h"
#include "store/devices/NoDevices.h"
#include "store/sales/PictureKeys.h"
#include "store/sales/ReceiptPort.h"
#include "store/sales/SaleScreen.h"
#include "store/sales/ScreenSwitch.h"
#include "store/sales/windows/SaleKeyFilter.h"
#include "store/sales/windows/Unit21.h"
#include "store/sales/windows/UntAnapas.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>

namespace {
using namespace bench;

// Gives back an empty job, so both kinds of sale end without composing a receipt.
class NoPrinter : public ReceiptPort {
public:
    PrintJob readReceipt(OpenReceipt&, int, int) override { return {}; }
};

// Work that a step leaves in the event queue counts only if f calls processEvents itself, as the
// steps below do.
double timed(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return msSince(t);
}

} // namespace

// Works in three stages on one store: completed sales of both kinds, then lines left open on both
// screens, then switching between them. The order matters: the sales end with an empty receipt, on
// which the 30 open lines are counted.
int main(int argc, char** argv)
{
    bench::offscreenWindows();
    QApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addHelpOption();
    cli.addOption(countOption("rounds", "sales of each kind", 200));
    cli.addOption(folderOption());
    cli.process(app);
    // Text that is not a number reads as 0 and becomes 1, so each median has at least one counted
    // round.
    const int rounds = std::max(1, cli.value(QStringLiteral("rounds")).toInt());

    try {
        // Declared first in the block, so the screens and windows built on it are gone before the
        // database and its folder.
        BenchStore store(cli.value(QStringLiteral("folder")), "counter_bench");
        Database& db = store.db;
        // With 20,000 items the codes used below, 1234, 100 to 129 and 200 to 229, all exist.
        fill(db, 20000, 20000, 2000);
        const QString code = barcodeOf(1234);
        // Each key gets a row, but key 7 alone carries a barcode, 8690000001234. It is the code
        // the scanned sale types, so both ways sell the same item.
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
        Installation installation(store.folder());
        PictureKeys pictures(db, dialogs, installation);
        // Both screens share one attachment, clock and set of devices, and differ in their
        // profile.
        const SaleScreen::Services services{db, dialogs, devices, sounds, printer, clock};
        SaleScreen screen(services, SignedInUser{});
        SaleScreen quick(services, SignedInUser{}, SaleProfile::quickSale());
        ScreenSwitch screens(screen, quick, dialogs);
        screens.show();
        TAnaform window(screen, &pictures);
        TAnaform1 quickWindow(quick, &pictures);
        // As the sales hand-over wires them.
        SaleKeyFilter keys;
        keys.addScreen(&screen);
        keys.addScreen(&quick);
        // Installed on the application, the filter sees a key before the focused widget does,
        // whichever window is in front.
        app.installEventFilter(&keys);
        // The quick window takes the place of the sales window and then the focus. The focus
        // matters here: press sends its key to the focused widget, and the check after F2 expects
        // the barcode box.
        QObject::connect(&screens, &ScreenSwitch::quickShown, &quickWindow, [&] {
            quickWindow.setGeometry(window.geometry());
            quickWindow.show();
            quickWindow.raise();
            quickWindow.activateWindow();
            quickWindow.Edt_Barkod->setFocus();
        });
        // The quick window stays up unless the signal asks for it to be hidden; in both cases the
        // sales window comes to the front with its barcode box focused.
        QObject::connect(&screens, &ScreenSwitch::salesShown, &window, [&](bool hideQuick) {
            if (hideQuick)
                quickWindow.hide();
            window.show();
            window.raise();
            window.activateWindow();
            window.Edt_Barkod->setFocus();
        });
        window.show();
        QCoreApplication::processEvents();
        // Clicked once, before the timing begins. The button and key 7 are found by object name,
        // so renaming them in the window breaks these lookups.
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Btn_Urunler1")), Qt::LeftButton);
        QPushButton* key7 = window.findChild<QPushButton*>(QStringLiteral("Btn_Resim7"));
        QLineEdit* box = window.Edt_Barkod;

        QList<double> scanned, picture;
        // The first sale of each kind warms the caches and is not counted.
        for (int round = 0; round <= rounds; ++round) {
            // A scanned sale and a picture-key sale follow each other in each round, so the store
            // grows alike under both and a slow spell of the disk tends to hit both.
            const double s = timed([&] {
                QTest::keyClicks(box, code);
                QTest::keyClick(box, Qt::Key_Return);
                QCoreApplication::processEvents();
                // F8 is called on the screen directly in both kinds, so they differ only in how
                // the line is entered.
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
        // fill leaves SATIS empty, and each round, the uncounted one included, completes two
        // sales: 200 rounds must leave 402 rows.
        if (db.queryOne(QStringLiteral("SELECT COUNT(*) FROM SATIS"))->at(0).toInt() != 2 * (rounds + 1))
            qFatal("not every sale was completed");

        // 30 lines open on each screen, each a plain scan of its own item.
        const auto press = [&](int key) {
            // Needs a focused widget. The events are handled before it returns, so a switch is
            // finished when the next key is sent.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            QCoreApplication::processEvents();
        };
        QList<double> plain;
        // From here on this name hides the fill that loads the store. Thirty consecutive barcodes
        // are different items and so make thirty lines; each scan is one sample in plain.
        const auto fill = [&](QLineEdit* into, int first) {
            for (int i = 0; i < 30; ++i)
                plain << timed([&] {
                    QTest::keyClicks(into, barcodeOf(first + i));
                    QTest::keyClick(into, Qt::Key_Return);
                    QCoreApplication::processEvents();
                });
        };
        fill(box, 100);
        press(Qt::Key_F2);
        // Without this check the next scans could land on the sales screen and the figures would
        // describe something else.
        if (!quick.isActive() || QApplication::focusWidget() != quickWindow.Edt_Barkod)
            qFatal("F2 did not reach the quick-sale screen");
        fill(quickWindow.Edt_Barkod, 200);
        // Returns to the sales screen, where each round below begins and ends.
        press(Qt::Key_F1);
        QList<double> switched;
        for (int round = 0; round <= rounds; ++round) {
            const double t = timed([&] {
                press(Qt::Key_F2);
                press(Qt::Key_F1);
            });
            if (round > 0)
                switched << t;
        }
        // Switching must keep both receipts: 30 lines on each, with the sales screen in front
        // after the last F1.
        if (!screen.isActive() || screen.totals().lines != 30 || quick.totals().lines != 30)
            qFatal("the receipts did not stay open on both screens");

        const Figures fs = figures(scanned), fp = figures(picture), fl = figures(plain),
                      fw = figures(switched);
        std::printf("scanned sale      median=%8.3f ms  p95=%8.3f ms  n=%d\n", fs.median, fs.p95, rounds);
        std::printf("picture-key sale  median=%8.3f ms  p95=%8.3f ms  n=%d\n", fp.median, fp.p95, rounds);
        // This count is 60, thirty scans on each screen, and does not depend on rounds; no warm-up
        // scan is dropped.
        std::printf("plain scan        median=%8.3f ms  p95=%8.3f ms  n=%d\n", fl.median, fl.p95,
                    int(plain.size()));
        std::printf("F2 then F1        median=%8.3f ms  p95=%8.3f ms  n=%d\n", fw.median, fw.p95, rounds);
        // 1.00 means that a picture key costs the same as a scan; the second ratio sets a full
        // trip there and back against one scan.
        std::printf("picture/scan=%.2f\n", fp.median / fs.median);
        std::printf("switch/scan=%.2f\n", fw.median / fl.median);
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "database error: %s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
