/*
 * Sends real key and mouse events to the sales window and compares what its labels, grid and boxes
 * show with the state of the screen object and the database behind it. Before each test, init()
 * opens a fixture, installs a key filter on the whole application and builds the window on the
 * fixture's screen; cleanup() takes them down in reverse. Since the filter sits on the
 * application, an F-key works from any widget of the window. Results that may arrive after the
 * event are awaited with the QTRY macros, the others are compared at once.
 */
#include "SalesFixture.h"
#include "store/sales/SaleKeyFilter.h"
#include "store/sales/UntAnapas.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

// The sales screen's window driven as a cashier drives it: keys into the
// barcode box, F-keys from wherever the focus is.
class TestAnaform : public QObject {
    Q_OBJECT

    std::unique_ptr<SalesFixture> f;
    std::unique_ptr<SaleKeyFilter> filter;
    std::unique_ptr<TAnaform> w;

    // Looks a control up by its object name, so renaming one in the window breaks the tests that
    // use it. A missing control ends the run, which lets callers use the pointer without a check.
    template <class T> T* control(const char* name)
    {
        auto* c = w->findChild<T*>(QString::fromLatin1(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    QLineEdit* barcode() { return control<QLineEdit>("Edt_Barkod"); }
    QTableView* grid() { return control<QTableView>("Grd_Satis"); }
    QString total() { return control<QLabel>("Pnl_Toplam")->text(); }

    void typeAndEnter(const QString& text)
    {
        QTest::keyClicks(barcode(), text);
        QTest::keyClick(barcode(), Qt::Key_Return);
    }

private slots:
    void init()
    {
        f = std::make_unique<SalesFixture>();
        f->open();
        filter = std::make_unique<SaleKeyFilter>();
        filter->addScreen(f->screen.get());
        qApp->installEventFilter(filter.get());
        w = std::make_unique<TAnaform>(*f->screen);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    void cleanup()
    {
        QCOMPARE(f->dialogs.unexpected(), 0);
        // The window and the filter both work on the fixture's screen, so they go before the
        // fixture does.
        w.reset();
        filter.reset();
        f.reset();
    }

    void opensAtScreenSize() { QCOMPARE(w->size(), QSize(1024, 768)); }

    void scanThenF8FromTheGrid()
    {
        typeAndEnter(u"8690000000011"_qs);
        QTRY_COMPARE(grid()->model()->rowCount(), 1);
        QCOMPARE(total(), u"2,50 TL."_qs);
        QCOMPARE(barcode()->text(), QString());
        QCOMPARE(control<QLabel>("Lbl_UrunAdi")->text(), u"SU 0,5 LT"_qs);
        QCOMPARE(control<QLabel>("Lbl_Malzeme")->text(), u"1 Kalem Malzeme, Toplam 1 Parça/gram"_qs);

        grid()->setFocus();
        QTest::keyClick(grid(), Qt::Key_F8);
        QTRY_COMPARE(f->count(u"SATIS"_qs), 1);
        QCOMPARE(grid()->model()->rowCount(), 0);
        QCOMPARE(total(), u"0,00 TL."_qs);
        QCOMPARE(control<QLineEdit>("Edt_FisNum")->text(), u"2"_qs);
    }

    void quantityAndRepeatScan()
    {
        QTest::keyClicks(barcode(), u"3*"_qs);
        QCOMPARE(control<QLineEdit>("Edt_Adedi")->text(), u"3"_qs);
        QCOMPARE(barcode()->text(), QString());
        typeAndEnter(u"55555"_qs);
        // The second scan merges into the line of the first: 3 from the quantity box plus 1 makes
        // 4, at 2.00 each 8.00. The merge keeps the grid at one row.
        typeAndEnter(u"55555"_qs);
        QTRY_COMPARE(grid()->model()->rowCount(), 1);
        QCOMPARE(grid()->model()->index(0, 3).data().toString(), u"4"_qs);
        QCOMPARE(total(), u"8,00 TL."_qs);
        QCOMPARE(control<QLineEdit>("Edt_Adedi")->text(), QString());
    }

    void upperCasesAndLetterCommandsActAtOnce()
    {
        // The upper-casing follows Turkish rules, so i becomes İ and not I. The 9 in front keeps
        // the box from holding a single letter, which is the form a command such as S has.
        QTest::keyClicks(barcode(), u"9i"_qs);
        QCOMPARE(barcode()->text(), u"9İ"_qs);
        barcode()->clear();
        QTest::keyClicks(barcode(), u"s"_qs);
        QCOMPARE(f->dialogs.messages(), QStringList{u"Silinecek Kayıt YOK "_qs});
        QCOMPARE(barcode()->text(), QString());
    }

    void notFoundFlashesRed()
    {
        typeAndEnter(u"404"_qs);
        QCOMPARE(f->dialogs.messages(), QStringList{u"Stok Bulunamadı"_qs});
        QVERIFY(w->styleSheet().contains(u"#d01010"_qs));
        // The red style is temporary. The window takes it off again by itself, which the test
        // waits for.
        QTRY_VERIFY(w->styleSheet().isEmpty());
    }

    void clickingALineSetsTheRepeatCounter()
    {
        QTest::keyClicks(barcode(), u"2*"_qs);
        typeAndEnter(u"55555"_qs);
        typeAndEnter(u"8690000000011"_qs);
        QTRY_COMPARE(grid()->model()->rowCount(), 2);
        const QRect first = grid()->visualRect(grid()->model()->index(0, 1));
        // Item views receive their mouse events in the viewport, and visualRect gives viewport
        // coordinates, so the click goes there and not to the grid itself.
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(f->screen->repeatCounter(), std::optional<double>(2));
        typeAndEnter(u"55555"_qs);
        // The merged line is written anew at the end of the receipt. It is therefore found in row
        // 1, with 2 plus 1 pieces.
        QTRY_COMPARE(grid()->model()->index(1, 3).data().toString(), u"3"_qs);
    }

    void fKeysWaitForTheActiveMarker()
    {
        typeAndEnter(u"55555"_qs);
        f->screen->setActive(false);
        QTest::keyClick(barcode(), Qt::Key_F8);
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        f->screen->setActive(true);
        // This time the key goes to the window itself instead of the barcode box, and the sale
        // still completes.
        QTest::keyClick(w.get(), Qt::Key_F8);
        QCOMPARE(f->count(u"SATIS"_qs), 1);
    }

    void modeIsShownAndRefusedWithLines()
    {
        QCOMPARE(control<QLabel>("Pnl_Islem")->text(), u"SATIŞ"_qs);
        f->screen->setMode(SaleScreen::Mode::GoodsIn);
        QCOMPARE(control<QLabel>("Pnl_Islem")->text(), u"MAL GİRİŞİ"_qs);
        typeAndEnter(u"55555"_qs);
        QTest::keyClick(barcode(), Qt::Key_F8);
        QCOMPARE(f->dialogs.lastMessage(), u"bu tusu yanlızca satista kullanabilirsiniz"_qs);
    }

    // The settings panel's control and the button bar's toggle one switch; the
    // button names the state its next press leaves behind, also after the
    // other control was used; the focus goes back to the barcode box.
    void bothPrintingControlsToggleOneSwitch()
    {
        auto* pos = control<QPushButton>("Btn_Yazici");
        auto* bar = control<QPushButton>("Btn_FisBas");
        QCOMPARE(pos->text(), u"&Pos yazıcıdan fiş almak için tıklayın"_qs);
        QCOMPARE(bar->text(), u"Fiş Basılsın"_qs);
        QVERIFY(!f->screen->printsReceipts());
        const struct {
            QPushButton* pressed;
            bool on;
            QString caption;
        } steps[] = {{bar, true, u"Fiş Basılmasın"_qs},
                     {pos, false, u"Fiş Basılsın"_qs},
                     {pos, true, u"Fiş Basılmasın"_qs},
                     {bar, false, u"Fiş Basılsın"_qs},
                     {bar, true, u"Fiş Basılmasın"_qs}};
        for (const auto& step : steps) {
            // Each step starts with the focus in the grid, so that its return to the barcode box
            // can be observed.
            grid()->setFocus();
            QTest::mouseClick(step.pressed, Qt::LeftButton);
            QCOMPARE(f->screen->printsReceipts(), step.on);
            QCOMPARE(pos->isChecked(), step.on);
            QCOMPARE(bar->text(), step.caption);
            QTRY_VERIFY(barcode()->hasFocus());
        }
        // Alt+P is the settings control's accelerator.
        QTest::keyClick(barcode(), Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(!f->screen->printsReceipts());
        QCOMPARE(bar->text(), u"Fiş Basılsın"_qs);
        QCOMPARE(barcode()->text(), QString());
        // Alt+P has just switched printing off, so this press turns it on for the first sale. The
        // press after that sale turns it off again: two sales are stored and one receipt is
        // printed.
        QTest::mouseClick(bar, Qt::LeftButton);

        typeAndEnter(u"8690000000011"_qs);
        QTest::keyClick(barcode(), Qt::Key_F8);
        QCOMPARE(f->receipts.printed(), 1);
        QTest::mouseClick(bar, Qt::LeftButton);
        typeAndEnter(u"8690000000011"_qs);
        QTest::keyClick(barcode(), Qt::Key_F8);
        QCOMPARE(f->count(u"SATIS"_qs), 2);
        QCOMPARE(f->receipts.calls.size(), 1);
    }

    void closeEndsTheProgram()
    {
        QSignalSpy exit(w.get(), &TAnaform::programExitRequested);
        // The question comes up inside the click, so its answer has to be queued beforehand.
        // Closing leaves a marker row as the newest one in the cash book.
        f->dialogs.answerYes();
        QTest::mouseClick(control<QPushButton>("Btn_Kapat"), Qt::LeftButton);
        QCOMPARE(exit.count(), 1);
        QCOMPARE(f->newest(u"KASA"_qs, u"KASID"_qs).text(u"ISLEMTUR"_qs), u"anamenu"_qs);
    }
};

QTEST_MAIN(TestAnaform)
#include "tst_anaform.moc"
