#include "../CustomerFixture.h"
#include "WidgetChecks.h"
#include "common/report/ReportOutput.h"
#include "common/ui/windows/RecordNavigator.h"
#include "store/accounts/customers/CustomerBook.h"
#include "store/accounts/customers/windows/TForm16.h"
#include "store/accounts/customers/windows/Tmusteri.h"

#include <QDateTimeEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

// The customers window and the customer list window, driven as a cashier would.
class tst_CustomerWindows : public SalesTest {
    Q_OBJECT

    static QStringList faults(QWidget* w)
    {
        return widgetcheck::unnamedControls(w) + widgetcheck::cutCaptions(w);
    }

private slots:
    void totalOfTheList()
    {
        addCustomer(f->db, u"A"_qs, 10, 0);
        addCustomer(f->db, u"B"_qs, 0, 0, QVariant());
        addCustomer(f->db, u"C"_qs, -4, 0);
        TForm16 w(f->db, f->dialogs);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), u"Müşteri Listesi"_qs);
        QVERIFY2(faults(&w).isEmpty(), qPrintable(faults(&w).join(u'\n')));
        QCOMPARE(w.Grd_Musteri->model()->rowCount(), 3);
        QTest::mouseClick(w.Btn_ToplamCari, Qt::LeftButton);
        QCOMPARE(w.Lbl_Toplam->text(), u"6"_qs);
        QTest::mouseClick(w.Btn_Kapat, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    void collectionOnTheAccountPanel()
    {
        f->seedCashBook();
        addCustomer(f->db, u"AHMET"_qs, 100, 50);
        addCustomer(f->db, u"BURAK"_qs, 0, 0);
        ReportOutput output(f->dialogs);
        output.setPdfFolderSetting(testdb::tempFolder());
        Tmusteri w(f->db, f->dialogs, f->clock, output, u"AYSE"_qs);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY2(faults(&w).isEmpty(), qPrintable(faults(&w).join(u'\n')));
        QTest::keyClicks(w.Edt_AdaGoreAra, u"AH"_qs);
        QCOMPARE(w.edits.value(u"MUS_ADI"_qs)->text(), u"AHMET"_qs);
        QCOMPARE(w.Lbl_Durum->text(), u"ALACAGIMIZ VAR"_qs);
        QTest::mouseClick(w.Btn_CariIslemler, Qt::LeftButton);
        QVERIFY(w.Pnl_Cari->isVisible());
        QVERIFY2(faults(&w).isEmpty(), qPrintable(faults(&w).join(u'\n')));
        f->dialogs.answerText(u"150"_qs);
        f->dialogs.answerText(QString());
        f->dialogs.answerNo();
        QTest::mouseClick(w.Btn_Tahsilat, Qt::LeftButton);
        QCOMPARE(w.Lbl_CariDurum->text(), u"HESAP NÖTR"_qs);
        QCOMPARE(w.Grd_Alisveris->rowCount(), 1);
        QCOMPARE(w.Grd_Alisveris->currentRow(), 0);
        QTest::mouseClick(w.Btn_OdemeDetayi, Qt::LeftButton);
        QVERIFY(w.Grd_Odeme->isVisible() && !w.Grd_Alisveris->isVisible());
        QCOMPARE(w.Grd_Odeme->item(0, 6)->text(), u"150,00"_qs);
        QTest::mouseClick(w.Btn_CariKapat, Qt::LeftButton);
        QVERIFY(!w.Pnl_Cari->isVisible());
    }

    void newCustomerByEnter()
    {
        addCustomer(f->db, u"AHMET"_qs, 0, 0);
        ReportOutput output(f->dialogs);
        Tmusteri w(f->db, f->dialogs, f->clock, output, u"AYSE"_qs);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        f->dialogs.answerText(u"veli"_qs);
        QTest::mouseClick(w.Btn_MusteriGir, Qt::LeftButton);
        QVERIFY(w.Btn_Kaydet->isVisible());
        QTRY_VERIFY(w.edits.value(u"MUS_TEL"_qs)->hasFocus());
        QTest::keyClicks(w.edits.value(u"MUS_TEL"_qs), u"0232"_qs);
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!w.Btn_Kaydet->isVisible());
        QTRY_VERIFY(w.Btn_MusteriGir->hasFocus());
        expectColumns(*f->db.queryOne(u"SELECT * FROM CARILER WHERE MUS_ADI = 'VELI'"_qs),
                      {{u"MUS_TEL"_qs, u"0232"_qs}});
    }
};

QTEST_MAIN(tst_CustomerWindows)
#include "tst_CustomerWindows.moc"
