#include "WidgetChecks.h"
#include "store/sales/windows/SaleKeyFilter.h"
#include "store/sales/windows/UntAnapas.h"
#include "tests/store/sales/SalesFixture.h"

#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QHeaderView>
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
        w.reset();
        filter.reset();
        f.reset();
    }

    void opensAtScreenSize() { QCOMPARE(w->size(), QSize(1024, 768)); }

    // At 1024 x 768 every caption is whole and every control is named for a
    // screen reader by the caption the user reads.
    void captionsWholeAndControlsNamed()
    {
        const QStringList faults = widgetcheck::cutCaptions(w.get()) + widgetcheck::unnamedControls(w.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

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

    // Mended: each scan reset the grid and read every line again.
    void scanInsertsOneRowIntoTheGrid()
    {
        typeAndEnter(u"8690000000011"_qs);
        typeAndEnter(u"55555"_qs);
        QSignalSpy reset(grid()->model(), &QAbstractItemModel::modelReset);
        QSignalSpy inserted(grid()->model(), &QAbstractItemModel::rowsInserted);
        typeAndEnter(u"8690000000028"_qs);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(grid()->model()->rowCount(), 3);
        QVERIFY(grid()->selectionModel()->isRowSelected(2, {}));
    }

    void quantityAndRepeatScan()
    {
        QTest::keyClicks(barcode(), u"3*"_qs);
        QCOMPARE(control<QLineEdit>("Edt_Adedi")->text(), u"3"_qs);
        QCOMPARE(barcode()->text(), QString());
        typeAndEnter(u"55555"_qs);
        typeAndEnter(u"55555"_qs);
        QTRY_COMPARE(grid()->model()->rowCount(), 1);
        QCOMPARE(grid()->model()->index(0, 3).data().toString(), u"4"_qs);
        QCOMPARE(total(), u"8,00 TL."_qs);
        QCOMPARE(control<QLineEdit>("Edt_Adedi")->text(), QString());
    }

    void upperCasesAndLetterCommandsActAtOnce()
    {
        QTest::keyClicks(barcode(), u"9i"_qs);
        QCOMPARE(barcode()->text(), u"9İ"_qs);
        barcode()->clear();
        QTest::keyClicks(barcode(), u"s"_qs);
        QCOMPARE(f->dialogs.messages(), QStringList{u"Silinecek Kayıt YOK "_qs});
        QCOMPARE(barcode()->text(), QString());
    }

    // The flash turns the window red for a moment and then gives back exactly
    // the colours and fonts it found, the grid's header among them.
    void notFoundFlashesRed()
    {
        QHeaderView* header = grid()->horizontalHeader();
        const QFont headerFont = header->font();
        const QFont gridFont = grid()->font();
        const QPalette palette = w->palette();
        typeAndEnter(u"404"_qs);
        QCOMPARE(f->dialogs.messages(), QStringList{u"Stok Bulunamadı"_qs});
        QCOMPARE(w->palette().color(w->backgroundRole()), QColor(0xd0, 0x10, 0x10));
        QTRY_VERIFY(w->palette() == palette);
        QCoreApplication::processEvents();
        QCOMPARE(header->font(), headerFont);
        QCOMPARE(grid()->font(), gridFont);
        QCOMPARE(QFontInfo(header->font()).pointSizeF(), QFontInfo(headerFont).pointSizeF());
    }

    void clickingALineSetsTheRepeatCounter()
    {
        QTest::keyClicks(barcode(), u"2*"_qs);
        typeAndEnter(u"55555"_qs);
        typeAndEnter(u"8690000000011"_qs);
        QTRY_COMPARE(grid()->model()->rowCount(), 2);
        const QRect first = grid()->visualRect(grid()->model()->index(0, 1));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(f->screen->repeatCounter(), std::optional<double>(2));
        typeAndEnter(u"55555"_qs);
        QTRY_COMPARE(grid()->model()->index(1, 3).data().toString(), u"3"_qs);
    }

    // Mended: the edit panel read the grid's rounded cells, so storing it
    // unchanged cut the price to cents.
    void editPanelShowsTheLinesOwnNumbers()
    {
        stockItem(u"777"_qs, u"LIMON"_qs).type(u"ADET"_qs).prices(1, 2.125).stock(10).add(f->db);
        typeAndEnter(u"8690000000011"_qs);
        QTest::keyClicks(barcode(), u"3*"_qs);
        typeAndEnter(u"777"_qs);
        QTRY_COMPARE(grid()->model()->rowCount(), 2);
        QCOMPARE(grid()->model()->index(1, 2).data().toString(), u"2,13"_qs);

        QTest::mouseClick(control<QPushButton>("Btn_KayitDuzenle"), Qt::LeftButton);
        QVERIFY(control<QFrame>("Pnl_Duzenle")->isVisible());
        QCOMPARE(control<QLabel>("Lbl_DuzAdi")->text(), u"LIMON"_qs);
        QCOMPARE(control<QLineEdit>("Edt_DuzAdet")->text(), u"3"_qs);
        QCOMPARE(control<QLineEdit>("Edt_DuzFiyat")->text(), u"2,125"_qs);
        QTest::mouseClick(control<QPushButton>("Btn_Duzenle"), Qt::LeftButton);
        QCOMPARE(f->lines().last().number(u"GCC_FIYATI"_qs), 2.125);
        QCOMPARE(f->lines().last().number(u"GCC_TUTARI"_qs), 3 * 2.125);
        QCOMPARE(grid()->model()->index(1, 4).data().toString(), u"6,38"_qs);
    }

    void fKeysWaitForTheActiveMarker()
    {
        typeAndEnter(u"55555"_qs);
        f->screen->setActive(false);
        QTest::keyClick(barcode(), Qt::Key_F8);
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        f->screen->setActive(true);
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
        f->dialogs.answerYes();
        QTest::mouseClick(control<QPushButton>("Btn_Kapat"), Qt::LeftButton);
        QCOMPARE(exit.count(), 1);
        QCOMPARE(f->newest(u"KASA"_qs, u"KASID"_qs).text(u"ISLEMTUR"_qs), u"anamenu"_qs);
    }
};

QTEST_MAIN(TestAnaform)
#include "tst_anaform.moc"
