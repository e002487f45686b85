/*
 * Runs the sales-record and sold-lines windows through their buttons, date fields and navigator,
 * and reads the result from grids and labels. Each test writes its rows and commits them before it
 * builds a window, because the window already lists the current day when it opens. The helpers
 * read the texts a user would see, so number formats and headings are checked as well. Both
 * windows also signal that the barcode entry wants the focus when another window becomes active.
 * The last test prints either window through their common base, RecordWindow.
 */
#include "../RecordsFixture.h"
#include "WidgetChecks.h"
#include "WindowPrintCases.h"
#include "common/report/ReportOutput.h"
#include "common/ui/windows/RecordNavigator.h"
#include "store/cash/records/windows/Tfrmkayit.h"
#include "store/cash/records/windows/Tfrmsatis.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace Qt::StringLiterals;

// Both record windows driven through their controls.
class TestRecordWindows : public RecordsTest {
    Q_OBJECT

    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Takes the display text, so an expected value has the grid's format, such as "5,50" for a
    // stored 5.5.
    static QString cell(QTableView* grid, int row, int column)
    {
        return grid->model()->index(row, column).data().toString();
    }
    static QStringList headers(QTableView* grid)
    {
        QStringList h;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            h << grid->model()->headerData(c, Qt::Horizontal).toString();
        return h;
    }
    // A QVERIFY that fails in a helper returns from the helper only; the calling test is marked as
    // failed but runs on. The same goes for activateOther().
    static void checkControls(QWidget* w)
    {
        const QStringList faults = widgetcheck::cutCaptions(w) + widgetcheck::unnamedControls(w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
    // Another window of the program becomes active.
    static void activateOther(QWidget& other)
    {
        // The caller owns the other window and must keep it alive until the effects of losing
        // activation have been checked.
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
    }

private slots:
    void salesRecordWindow()
    {
        f->sale(4, -1, 7, u"Kredikarti"_s);
        f->sale(12, 0, 10, u"Pesin"_s);
        f->sale(11, 0, 20, u"Kredikarti"_s);
        f->sale(13, 0, 5.5, u"Pesin"_s);
        f->db.commit();
        ReportOutput output(f->dialogs);
        Tfrmsatis window(f->db, f->clock, f->dialogs, testdb::managerPassword, output);
        QSignalSpy focus(&window, &Tfrmsatis::barcodeFocusWanted);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window must really be active first, or it could not lose activation at the end of
        // the test.
        window.activateWindow();
        QTRY_VERIFY(window.isActiveWindow());
        QCOMPARE(window.windowTitle(), u"İşlem Kayıtları"_s);
        checkControls(&window);
        QCOMPARE(window.Dt_Bitis->date(), QDate(2026, 12, 20));
        QCOMPARE(window.Dt_Baslangic->date(), QDate(2026, 12, 13));
        // Receipt 4 is of the day before, so only three of the four rows show.
        QCOMPARE(window.Grd_Satis->model()->rowCount(), 3);
        // "Tutar" and "TUTAR" are two separate columns whose headings differ only in case.
        QCOMPARE(headers(window.Grd_Satis),
                 (QStringList{u"Fiş No"_s, u"Tarih"_s, u"Tutar"_s, u"Kime Satıldı"_s, u"Satış Şekli"_s,
                              u"Kdv"_s, u"Kasiyer"_s, u"TUTAR"_s}));
        // Row 2 is receipt 13. The grid pads to two decimals, while the total label shows "35,5"
        // without padding.
        QCOMPARE(cell(window.Grd_Satis, 2, 2), u"5,50"_s);
        QCOMPARE(window.Lbl_ToplamSatis->text(), u"35,5"_s);
        QCOMPARE(window.Lbl_IslemSekli->text(), u"Tarihe Göre"_s);
        QCOMPARE(window.Lbl_Tarihler->text(), u"20.12.2026"_s);

        window.Nav_Satis->press(RecordNavigator::Last);
        QCOMPARE(window.Grd_Satis->currentIndex().row(), 2);
        // A sale another till completed shows, with the sum, on the navigator's refresh.
        {
            Database till;
            // No commit() follows the insert, so the test counts on the row being stored by the
            // time this scope closes the connection.
            till.open(f->db.path(), testdb::password());
            till.execute(
                u"INSERT INTO SATIS (SATIS_ID, FIS_NO, TARIH, TUTAR, KIME) VALUES (99, 14, ?, 4.5, 'X')"_s,
                {QDateTime(QDate(2026, 12, 20), QTime(0, 0))});
        }
        window.Nav_Satis->press(RecordNavigator::Refresh);
        QCOMPARE(window.Grd_Satis->model()->rowCount(), 4);
        // The refresh must renew the sum along with the rows: 35,5 + 4,5 = 40.
        QCOMPARE(window.Lbl_ToplamSatis->text(), u"40"_s);

        // Card sales between two dates.
        window.Dt_Baslangic->setDate(QDate(2026, 12, 19));
        click(window.Btn_IkiTarihArasi);
        // Receipt 4 of the 19th joins the four now present on the 20th.
        QCOMPARE(window.Grd_Satis->model()->rowCount(), 5);
        // The row is looked up by its place in kinds(), so the list box must keep the same order.
        window.Lst_SatisSekli->setCurrentRow(int(SalesRecords::kinds().indexOf(u"Kredikarti"_s)));
        click(window.Btn_SatisSekli);
        // The kind narrows the span just listed to receipts 4 and 11, 7 + 20 = 27. The sale from
        // the other till has no kind and drops out.
        QCOMPARE(window.Grd_Satis->model()->rowCount(), 2);
        QCOMPARE(cell(window.Grd_Satis, 0, 0), u"4"_s);
        QCOMPARE(cell(window.Grd_Satis, 1, 0), u"11"_s);
        QCOMPARE(window.Lbl_ToplamSatis->text(), u"27"_s);
        QCOMPARE(window.Lbl_Tarihler->text(), u"19.12.2026 - 20.12.2026"_s);

        // Both answers must be waiting before the click, since the questions come up while it is
        // handled.
        f->dialogs.answerYes();
        f->dialogs.answerText(testdb::managerPassword);
        click(window.Btn_TumunuSil);
        QCOMPARE(window.Grd_Satis->model()->rowCount(), 0);
        QCOMPARE(window.Lbl_ToplamSatis->text(), u"0"_s);
        QCOMPARE(f->count(u"SATIS"_s), 0);

        // Drops signals from the steps above, so the count of 1 belongs to this change of window
        // alone.
        focus.clear();
        QWidget other;
        activateOther(other);
        QCOMPARE(focus.count(), 1);
    }

    void soldLinesWindow()
    {
        f->line(0, u"SÜT"_s, 2, 50, 0.5);
        f->line(0, u"EKMEK"_s, 1, 5, 0.1);
        f->line(0, u"SÜT"_s, 3, 75, 0.75);
        f->db.commit();
        ReportOutput output(f->dialogs);
        Tfrmkayit window(f->db, f->clock, f->dialogs, testdb::managerPassword, output);
        QSignalSpy focus(&window, &Tfrmkayit::barcodeFocusWanted);
        QSignalSpy closed(&window, &Tfrmkayit::closed);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QTRY_VERIFY(window.isActiveWindow());
        QCOMPARE(window.windowTitle(), u"KAYIT"_s);
        checkControls(&window);
        // text() returns the caption with its shortcut mark, which stands before the space here.
        QCOMPARE(window.Btn_ToplamMiktar->text(), u"Toplam& Miktar"_s);
        QCOMPARE(window.shownGrid(), window.Grd_Kayitlar);
        QCOMPARE(window.Grd_Kayitlar->model()->rowCount(), 3);
        QCOMPARE(headers(window.Grd_Kayitlar),
                 (QStringList{u"TARIH"_s, u"Barkod"_s, u"Adı"_s, u"Adedi"_s, u"Fiyatı"_s, u"Tutarı"_s,
                              u"giris/cikis"_s, u"Stok Grubu"_s, u"Stok Mev"_s, u"Kdv"_s, u"Kasiyer"_s}));
        // The fixture stores amount / quantity as the price: 50 / 2 = 25,00.
        QCOMPARE(cell(window.Grd_Kayitlar, 0, 4), u"25,00"_s);

        // The three grids take turns, so every switch is checked both for the grid that appears
        // and for the one that goes.
        click(window.Btn_ToplamMiktar);
        QVERIFY(window.Grd_Toplam->isVisible());
        QVERIFY(!window.Grd_Kayitlar->isVisible());
        QCOMPARE(headers(window.Grd_Toplam),
                 (QStringList{u"ADI"_s, u"TARIH"_s, u"ISLEM"_s, u"TOPLAMMIKTAR"_s}));
        QCOMPARE(window.Grd_Toplam->model()->rowCount(), 2);
        QCOMPARE(cell(window.Grd_Toplam, 1, 0), u"SÜT"_s);
        // SÜT is the second row, since the items come sorted by name, and its two lines add up to
        // 2 + 3 = 5.
        QCOMPARE(cell(window.Grd_Toplam, 1, 3), u"5"_s);

        click(window.Btn_ToplamKdv);
        QVERIFY(window.Grd_Kdv->isVisible());
        QVERIFY(!window.Grd_Toplam->isVisible());
        // 0.5 + 0.1 + 0.75 = 1.35, shown with a decimal comma.
        QCOMPARE(cell(window.Grd_Kdv, 0, 0), u"1,35"_s);

        click(window.Btn_TariheGore);
        // Listing by date again leaves the sums and brings the lines grid back.
        QCOMPARE(window.shownGrid(), window.Grd_Kayitlar);
        QCOMPARE(window.Grd_Kayitlar->model()->rowCount(), 3);

        // Another window active: the query closes and the barcode entry is wanted.
        focus.clear();
        {
            QWidget other;
            activateOther(other);
        }
        QCOMPARE(focus.count(), 1);
        // The window is still open but its listing is gone, so the grid must cope with having no
        // rows.
        QCOMPARE(window.Grd_Kayitlar->model()->rowCount(), 0);

        click(window.Btn_Kapat);
        QVERIFY(!window.isVisible());
        QCOMPARE(closed.count(), 1);
        // A lower bound: the count still holds the signal from above, and closing may raise more
        // than one.
        QVERIFY(focus.count() >= 2);
    }

    // "Sayfayı Yazdir" of both windows.
    void printTheWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        // The shared columns are declared after the three above because each data row is filled in
        // the order of the columns.
        windowprint::addColumns();
        for (const QString& w : {u"Tfrmsatis"_s, u"Tfrmkayit"_s}) {
            const bool sales = w == u"Tfrmsatis"_s;
            // Every shared print case runs once for each window, and the window's name goes into
            // the row name to tell them apart.
            for (const windowprint::Row& r : windowprint::rows)
                QTest::newRow(qPrintable(w + u", "_s + QLatin1String(r.name)))
                    << w << (sales ? u"Btn_SayfayiYazdir"_s : u"Btn_Yazdir"_s)
                    << (sales ? u"Satış Kayıtları"_s : u"Kayıtlar"_s) << r;
        }
    }
    void printTheWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        windowprint::Case c = windowprint::Case::fetch();
        ReportOutput output(f->dialogs);
        output.setPdfFolderSetting(c.folderSetting());
        // Held by the base class so that the steps below serve both windows, and declared after c
        // and output so that it is destroyed before them.
        std::unique_ptr<RecordWindow> w;
        if (window == u"Tfrmsatis"_s)
            w = std::make_unique<Tfrmsatis>(f->db, f->clock, f->dialogs, testdb::managerPassword, output);
        else
            w = std::make_unique<Tfrmkayit>(f->db, f->clock, f->dialogs, testdb::managerPassword, output);
        // The window is handed a pointer into c, so c has to outlive it.
        w->setPrinterSetup(&c.setup);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Leaves only what the printing itself shows for verify() to judge.
        f->dialogs.clear();
        // The button is found by its object name, so renaming it in the window means changing the
        // table above.
        click(w->findChild<QPushButton*>(button));
        c.verify(f->dialogs, caption);
    }
};

QTEST_MAIN(TestRecordWindows)
#include "tst_recordwindows.moc"
