#include "common/platform/Installation.h"
#include "common/ui/windows/QtDialogs.h"
#include "store/app/SalesHandOver.h"
#include "store/sales/windows/ScanSafeDialogs.h"
#include "store/sales/windows/Unit21.h"
#include "store/sales/windows/UntAnapas.h"
#include "tests/store/accounts/customers/CustomerFixture.h"
#include "tests/store/sales/SalesFixture.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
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

    // Mended: a scanner's Enter said Yes to a question that deletes, and the
    // scan after it was lost: "Y", Enter and a scan cancelled the receipt. Now
    // what a scanner sends waits for the box, and reaches the barcode box once
    // the cashier has answered with a key a scanner never sends or the mouse.
    void scanDoesNotAnswerAQuestion_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("typed");  // into the open box; "\n" is Enter
        QTest::addColumn<QString>("answer"); // "Escape", "Evet"
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Y, Enter and a scan, then Escape")
            << u"Y"_qs << u"\n8690000000011\n"_qs << u"Escape"_qs
            << QStringList{u"55555"_qs, u"8690000000011"_qs};
        QTest::newRow("S and a scan, then Escape") << u"S"_qs << u"8690000000011\n"_qs << u"Escape"_qs
                                                   << QStringList{u"55555"_qs, u"8690000000011"_qs};
        QTest::newRow("Y and a scan, then Evet with the mouse")
            << u"Y"_qs << u"8690000000011\n"_qs << u"Evet"_qs << QStringList{u"8690000000011"_qs};
        QTest::newRow("S, Enter and a scan, then Evet with the mouse")
            << u"S"_qs << u"\n8690000000011\n"_qs << u"Evet"_qs << QStringList{u"8690000000011"_qs};
    }

    void scanDoesNotAnswerAQuestion()
    {
        QFETCH(QString, command);
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QStringList, lines);
        QTest::keyClicks(barcode(), u"55555"_qs);
        QTest::keyClick(barcode(), Qt::Key_Return);
        QCOMPARE(f->count(u"GECICI"_qs), 1);
        QString asked;
        bool stayedOpen = false;
        QTimer cashier;
        connect(&cashier, &QTimer::timeout, this, [&] {
            auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!open || !open->isActiveWindow() || !open->focusWidget())
                return;
            cashier.stop();
            asked = open->text();
            QWidget* keys = open->focusWidget();
            for (const QChar c : typed) {
                if (c == u'\n')
                    QTest::keyClick(keys, Qt::Key_Return);
                else
                    QTest::keyClicks(keys, QString(c));
            }
            stayedOpen = open->isVisible();
            if (answer == u"Escape")
                QTest::keyClick(keys, Qt::Key_Escape);
            else
                QTest::mouseClick(open->button(QMessageBox::Yes), Qt::LeftButton);
        });
        cashier.start(10);
        // A command letter acts on Enter, as the whole entry.
        QTest::keyClicks(barcode(), command);
        QTest::keyClick(barcode(), Qt::Key_Return);
        QVERIFY2(stayedOpen, qPrintable(asked));
        QTRY_COMPARE(f->count(u"GECICI"_qs), int(lines.size()));
        QStringList barcodes;
        for (const Row& line : f->lines())
            barcodes << line.text(u"GCC_BARKOD"_qs);
        QCOMPARE(barcodes, lines);
        QTRY_COMPARE(barcode()->text(), QString());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Mended: "KAPAT  " with a receipt parked on the quick-sale screen sends the
    // cashier there, but a scan made while its box was open went to the sales
    // screen's box, which no longer takes scans, and was lost.
    void scanDuringTheHandOverLandsOnTheScreenTakingOver()
    {
        w.reset();
        screen.reset();
        Installation installation(testdb::tempFolder());
        SalesHandOver sales(*boxes, installation, testdb::password(), [] {});
        SignedInUser user;
        user.id = 1;
        user.userName = u"AYSE"_qs;
        QVERIFY(sales.open(testdb::freshCopyTo(installation.localDatabase()), user));
        Database& db = sales.database();
        stockItem(u"55555"_qs, u"YUMURTA"_qs).type(u"ADET"_qs).prices(1, 2).stock(300).add(db);
        stockItem(u"8690000000028"_qs, u"EKMEK"_qs).type(u"ADET"_qs).prices(3, 5).stock(50).add(db);
        db.commit();
        const auto count = [&db](const char* table) {
            return db.queryOne(u"SELECT COUNT(*) FROM %1"_qs.arg(QString::fromLatin1(table)))->at(0).toInt();
        };
        TAnaform* salesWindow = sales.window();
        TAnaform1* quickWindow = sales.quickWindow();
        QTRY_VERIFY(salesWindow->Edt_Barkod->hasFocus());
        QTest::keyClick(salesWindow->Edt_Barkod, Qt::Key_F2);
        QTRY_VERIFY(quickWindow->Edt_Barkod->hasFocus());
        QTest::keyClicks(quickWindow->Edt_Barkod, u"55555"_qs);
        QTest::keyClick(quickWindow->Edt_Barkod, Qt::Key_Return);
        QCOMPARE(count("GCR"), 1);
        QTest::keyClick(quickWindow->Edt_Barkod, Qt::Key_F1);
        QTRY_VERIFY(salesWindow->Edt_Barkod->hasFocus());

        QString shown;
        QTimer cashier;
        connect(&cashier, &QTimer::timeout, this, [&] {
            auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!open || !open->isActiveWindow() || !open->focusWidget())
                return;
            cashier.stop();
            shown = open->text();
            QTest::keyClicks(open->focusWidget(), u"8690000000028"_qs);
            QTest::keyClick(open->focusWidget(), Qt::Key_Return);
            QTest::keyClick(open->focusWidget(), Qt::Key_Space);
        });
        cashier.start(10);
        QTest::mouseClick(salesWindow->Btn_Kapat, Qt::LeftButton);
        QVERIFY2(shown.contains(u"yönlendiriliyorsunuz"_qs), qPrintable(shown));
        QTRY_COMPARE(count("GCR"), 2);
        QCOMPARE(count("GECICI"), 0);
        QTRY_VERIFY(quickWindow->isActiveWindow());
        QCOMPARE(quickWindow->Edt_Barkod->text(), QString());
        QVERIFY(!QApplication::activeModalWidget());
    }
    // Mended: the customer panel's and the supplier panel's boxes took the plain boxes, so a scan
    // made while "Borc Olarak Kayit Et" was open answered it with its Enter and its digits were
    // lost: the next customer's first item never reached the receipt.
    void scanDoesNotAnswerAPanelsQuestion()
    {
        w.reset();
        screen.reset();
        Installation installation(testdb::tempFolder());
        SalesHandOver sales(*boxes, installation, testdb::password(), [] {});
        SignedInUser user;
        user.id = 1;
        user.userName = u"AYSE"_qs;
        QVERIFY(sales.open(testdb::freshCopyTo(installation.localDatabase()), user));
        Database& db = sales.database();
        stockItem(u"55555"_qs, u"YUMURTA"_qs).type(u"ADET"_qs).prices(1, 2).stock(300).add(db);
        stockItem(u"8690000000028"_qs, u"EKMEK"_qs).type(u"ADET"_qs).prices(3, 5).stock(50).add(db);
        addCustomer(db, u"AHMET"_qs, 0, 0);
        db.commit();
        const auto count = [&db](const QString& sql) { return db.queryOne(sql)->at(0).toInt(); };
        TAnaform* salesWindow = sales.window();
        QTRY_VERIFY(salesWindow->Edt_Barkod->hasFocus());
        QTest::keyClicks(salesWindow->Edt_Barkod, u"55555"_qs);
        QTest::keyClick(salesWindow->Edt_Barkod, Qt::Key_Return);
        QTest::keyClick(salesWindow->Edt_Barkod, Qt::Key_F6);
        auto* panel = salesWindow->findChild<QFrame*>(u"Pnl_MusteriListesi"_qs);
        QVERIFY(panel);
        auto* search = panel->findChild<QLineEdit*>(u"Edt_Ara"_qs);
        QTRY_VERIFY(search->hasFocus());

        QStringList shown;
        QTimer cashier;
        connect(&cashier, &QTimer::timeout, this, [&] {
            QPointer<QMessageBox> open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!open || !open->isActiveWindow() || !open->focusWidget() ||
                (!shown.isEmpty() && shown.constLast() == open->text()))
                return;
            shown << open->text();
            if (open->text().startsWith(u"Borc"_qs)) {
                cashier.stop();
                // The next customer's first item, scanned without looking up.
                QTest::keyClicks(open->focusWidget(), u"8690000000028"_qs);
                QTest::keyClick(open->focusWidget(), Qt::Key_Return);
                QVERIFY2(open && open->isVisible(), "the scan answered the question");
            }
            QTest::keyClick(open->focusWidget(), Qt::Key_Space);
        });
        cashier.start(10);
        QTest::keyClicks(search, u"AHMET"_qs);
        QTest::keyClick(search, Qt::Key_Return);
        QTRY_VERIFY(!cashier.isActive());
        QVERIFY2(shown.size() == 2 && shown.at(1).startsWith(u"Borc"_qs), qPrintable(shown.join(u" | "_qs)));
        QTRY_COMPARE(count(u"SELECT COUNT(*) FROM SATIS"_qs), 1);
        QTRY_COMPARE(count(u"SELECT COUNT(*) FROM GECICI WHERE GCC_BARKOD = '8690000000028'"_qs), 1);
        QCOMPARE(salesWindow->Edt_Barkod->text(), QString());
    }
};

QTEST_MAIN(TestScanSafeDialogs)
#include "tst_scansafedialogs.moc"
