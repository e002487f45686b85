/*
 * Runs the supplier panel inside the real sales window, with keys and clicks sent to its widgets
 * and the dialogs answered from a queue. init() builds the fixture, the application-wide key
 * filter, the window and the panel in that order, and cleanup() takes them down in reverse. A test
 * enters two goods-in lines, opens the panel with F10 and leaves it by a typed name, a double
 * click or the close button, then checks the booking and where the keyboard went.
 */
#include "WidgetChecks.h"
#include "store/sales/panels/windows/SupplierPanel.h"
#include "store/sales/windows/SaleKeyFilter.h"
#include "store/sales/windows/UntAnapas.h"
#include "tests/store/accounts/suppliers/SupplierFixture.h"
#include "tests/store/sales/SalesFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

// The supplier panel inside the sales window, opened with F10 and left the
// ways a cashier leaves it.
class TestSupplierPanel : public QObject {
    Q_OBJECT

    std::unique_ptr<SalesFixture> f;
    // Sits on the application object, so it sees key events before the widgets do. It is given the
    // fixture's screen and must not outlive it.
    std::unique_ptr<SaleKeyFilter> filter;
    std::unique_ptr<TAnaform> w;
    SupplierPanel* panel = nullptr;
    int supplier = 0;

    // Works like a scanner: the characters go into the barcode box, then Enter.
    void typeAndEnter(const QString& text)
    {
        QTest::keyClicks(w->Edt_Barkod, text);
        QTest::keyClick(w->Edt_Barkod, Qt::Key_Return);
    }
    // Two goods-in lines, then F10 answered Yes.
    void openPanel()
    {
        f->goodsIn();
        typeAndEnter(u"8690000000011"_qs);
        typeAndEnter(u"55555"_qs);
        QCOMPARE(f->lines().size(), 2);
        f->dialogs.answerYes();
        QTest::keyClick(w->Edt_Barkod, Qt::Key_F10);
        QTRY_VERIFY(panel->isVisible());
        QTRY_VERIFY(panel->Edt_FirmaAdi->hasFocus());
        // Forgets the F10 question, so that a test's message list starts with what the confirm
        // says.
        f->dialogs.clear();
    }

private slots:
    void init()
    {
        f = std::make_unique<SalesFixture>();
        f->open();
        // Added first, so it takes row 0 and leaves ANADOLU GIDA in row 1; a test that books must
        // move the selection.
        addSupplier(f->db, u"OZ KASAP"_qs);
        supplier = addSupplier(f->db, u"ANADOLU GIDA"_qs, 100, 0, 100);
        filter = std::make_unique<SaleKeyFilter>();
        filter->addScreen(f->screen.get());
        qApp->installEventFilter(filter.get());
        w = std::make_unique<TAnaform>(*f->screen);
        panel = new SupplierPanel(f->db, f->dialogs, f->clock, *f->screen);
        w->addSidePanel(panel);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(!panel->isVisible());
    }
    void cleanup()
    {
        // An unplanned box or an answer nobody asked for fails the test, so each test queues
        // exactly the answers its steps use up.
        QCOMPARE(f->dialogs.unexpected(), 0);
        QCOMPARE(f->dialogs.answersLeft(), 0);
        // The window and the filter both work on the fixture's screen, so the fixture goes last.
        w.reset();
        filter.reset();
        f.reset();
    }

    void typedNameBooksAndHandsBackTheKeyboard()
    {
        openPanel();
        const QStringList faults = widgetcheck::unnamedControls(w.get()) + widgetcheck::cutCaptions(w.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QTest::keyClicks(panel->Edt_FirmaAdi, u"ANADOLU GIDA"_qs);
        // Column 1 holds the name. The grid follows the typing, before Enter is pressed.
        QCOMPARE(panel->Grd_Firma->currentIndex().siblingAtColumn(1).data().toString(), u"ANADOLU GIDA"_qs);
        f->dialogs.answerYes();
        f->dialogs.answerText(u"FT-1"_qs);
        QTest::keyClick(panel->Edt_FirmaAdi, Qt::Key_Return);
        QTRY_VERIFY(!panel->isVisible());
        QTRY_VERIFY(w->Edt_Barkod->hasFocus());
        QVERIFY(f->lines().isEmpty());
        QCOMPARE(f->db.queryOne(u"SELECT BAKIYE FROM FIRMA WHERE FIRMAID = ?"_qs, {supplier})
                     ->number(u"BAKIYE"_qs),
                 102.5); // water at 1,50 and an egg at 1,00
        QCOMPARE(f->rows(u"SATIS"_qs, u"SATIS_ID"_qs).at(0).text(u"SAT_SEKLI"_qs),
                 u"Barkod okutarak mal alımı"_qs);
    }

    void doubleClickBooks()
    {
        openPanel();
        const QModelIndex anadolu = panel->Grd_Firma->model()->index(1, 1);
        QCOMPARE(anadolu.data().toString(), u"ANADOLU GIDA"_qs);
        // visualRect() gives viewport coordinates, which is why the clicks go to the viewport and
        // not to the table.
        const QPoint at = panel->Grd_Firma->visualRect(anadolu).center();
        f->dialogs.answerYes();
        // The invoice number is still asked for; an empty one does not stop the booking.
        f->dialogs.answerText(QString());
        QTest::mouseClick(panel->Grd_Firma->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(panel->Grd_Firma->viewport(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(!panel->isVisible());
        // The receipt kind ends in "alış" for a double click, where the typed name gives "alımı".
        QCOMPARE(f->rows(u"SATIS"_qs, u"SATIS_ID"_qs).at(0).text(u"SAT_SEKLI"_qs),
                 u"Barkod okutarak mal alış"_qs);
        QCOMPARE(f->dialogs.messages(), QStringList{u"ANADOLU GIDA adlı firma seçildi"_qs});
    }

    // "Kapat" leaves the receipt open; the next scan lands in the barcode box.
    void closingLeavesTheReceipt()
    {
        openPanel();
        QTest::mouseClick(panel->Btn_Kapat, Qt::LeftButton);
        QTRY_VERIFY(!panel->isVisible());
        QTRY_VERIFY(w->Edt_Barkod->hasFocus());
        QCOMPARE(f->lines().size(), 2);
        QVERIFY(f->rows(u"SATIS"_qs, u"SATIS_ID"_qs).isEmpty());
        // Scanned without clicking the box first: the receipt is still in goods-in and takes
        // further lines.
        typeAndEnter(u"55555"_qs);
        QCOMPARE(f->lines().size(), 2); // the repeat scan merged into the egg line
        QCOMPARE(f->lines().last().number(u"GCC_ADEDI"_qs), 2.0);
    }
};

QTEST_MAIN(TestSupplierPanel)
#include "tst_SupplierPanel.moc"
