#include "common/ui/windows/QtDialogs.h"
#include "store/sales/windows/ScanSafeDialogs.h"
#include "store/sales/windows/UntAnapas.h"
#include "tests/store/sales/SalesFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// Mended: a scan made while the not-found box was open was lost, its Enter
// closing the box and its digits gone. The real boxes here, on a real store.
class TestScanSafeDialogs : public QObject {
    Q_OBJECT

    std::unique_ptr<SalesFixture> f;
    std::unique_ptr<QtDialogs> boxes;
    std::unique_ptr<ScanSafeDialogs> dialogs;
    std::unique_ptr<SaleScreen> screen;
    std::unique_ptr<TAnaform> w;

    QLineEdit* barcode() { return w->Edt_Barkod; }

private slots:
    void init()
    {
        f = std::make_unique<SalesFixture>();
        f->open();
        boxes = std::make_unique<QtDialogs>();
        dialogs = std::make_unique<ScanSafeDialogs>(*boxes);
        screen = std::make_unique<SaleScreen>(
            SaleScreen::Services{f->db, *dialogs, f->devices, f->sounds, f->receipts, f->clock},
            SalesFixture::cashier());
        screen->show();
        w = std::make_unique<TAnaform>(*screen);
        dialogs->setTarget(w->Edt_Barkod);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    void cleanup()
    {
        w.reset();
        screen.reset();
        dialogs.reset();
        boxes.reset();
        f.reset();
    }

    // A wrong code, then keys typed while its box is open.
    void scanWhileTheBoxIsOpen_data()
    {
        QTest::addColumn<QString>("typed");  // into the open box; "\n" is Enter
        QTest::addColumn<int>("closingKey"); // the key that closes it
        QTest::addColumn<QString>("box");    // the barcode box afterwards
        QTest::addColumn<int>("lines");
        QTest::newRow("a whole scan, then Space") << u"55555\n"_qs << int(Qt::Key_Space) << u""_qs << 1;
        QTest::newRow("a whole scan, then Escape") << u"55555\n"_qs << int(Qt::Key_Escape) << u""_qs << 1;
        QTest::newRow("two scans") << u"55555\n8690000000011\n"_qs << int(Qt::Key_Space) << u""_qs << 2;
        QTest::newRow("half a code") << u"555"_qs << int(Qt::Key_Space) << u"555"_qs << 0;
        QTest::newRow("nothing") << u""_qs << int(Qt::Key_Escape) << u""_qs << 0;
    }

    void scanWhileTheBoxIsOpen()
    {
        QFETCH(QString, typed);
        QFETCH(int, closingKey);
        QFETCH(QString, box);
        QFETCH(int, lines);
        bool stayedOpen = false;
        QTimer cashier;
        connect(&cashier, &QTimer::timeout, this, [&] {
            auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Keys go where the keyboard sends them: the box's focused button,
            // once the box is up and has it.
            if (!open || !open->isActiveWindow() || !open->focusWidget())
                return;
            cashier.stop();
            QWidget* keys = open->focusWidget();
            for (const QChar c : typed) {
                if (c == u'\n')
                    QTest::keyClick(keys, Qt::Key_Return);
                else
                    QTest::keyClicks(keys, QString(c));
            }
            stayedOpen = open->isVisible();
            QTest::keyClick(keys, Qt::Key(closingKey));
        });
        cashier.start(10);
        // A box nobody expected is noted and closed, so that the test ends.
        QStringList stray;
        QTimer sweeper;
        connect(&sweeper, &QTimer::timeout, this, [&] {
            if (cashier.isActive())
                return;
            if (auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                stray << open->text();
                open->done(0);
            }
        });
        sweeper.start(200);
        QTest::keyClicks(barcode(), u"404"_qs);
        QTest::keyClick(barcode(), Qt::Key_Return);
        QVERIFY(stayedOpen);
        QTRY_COMPARE(f->count(u"GECICI"_qs), lines);
        QTRY_COMPARE(barcode()->text(), box);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(stray.join(u"|"_qs), QString());
    }
};

QTEST_MAIN(TestScanSafeDialogs)
#include "tst_scansafedialogs.moc"
