#include "StockItems.h"
#include "TestDatabase.h"
#include "common/platform/Installation.h"
#include "common/ui/windows/QtDialogs.h"
#include "store/app/SalesHandOver.h"
#include "store/sales/panels/windows/SupplierPanel.h"
#include "store/sales/windows/UntAnapas.h"
#include "tests/store/accounts/suppliers/SupplierFixture.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// The supplier panel as the program wires it into the sales window, with the
// real boxes: a cashier answers each box with its default button, by Enter
// where the box takes it.
class TestSupplierBoxes : public QObject {
    Q_OBJECT

    std::unique_ptr<QtDialogs> boxes;
    std::unique_ptr<Installation> installation;
    std::unique_ptr<SalesHandOver> sales;
    SupplierPanel* panel = nullptr;
    int supplier = 0;

    TAnaform* w() { return sales->window(); }
    Database& db() { return sales->database(); }

    // Enter on every box that comes up; a box Enter did not close is noted
    // and closed, so that the test goes on.
    QStringList answered;
    QStringList stayedOpen;
    QTimer cashier;
    bool boxWasOpen = false;
    void answerBoxes()
    {
        connect(&cashier, &QTimer::timeout, this, [this] {
            QWidget* open = QApplication::activeModalWidget();
            if (!open && boxWasOpen) {
                // The window manager's part: the window under a closed box is active again.
                boxWasOpen = false;
                w()->activateWindow();
                return;
            }
            if (!open || !open->isActiveWindow() || !open->focusWidget())
                return;
            boxWasOpen = true;
            // A box lives on the stack: the next one may have the same address, never the mark.
            const int ticks = open->property("ticks").toInt();
            open->setProperty("ticks", ticks + 1);
            if (ticks == 0) {
                if (auto* box = qobject_cast<QMessageBox*>(open))
                    answered << box->text();
                else if (auto* input = qobject_cast<QInputDialog*>(open))
                    answered << input->labelText();
                // The sales screen's questions, the panel's among them, hold what a scanner
                // sends, Enter with it: there the cashier answers with Space.
                const auto* question = qobject_cast<QMessageBox*>(open);
                const bool salesQuestion =
                    question && (question->text() == u"Yeni FiS Acılacak, Eminmisiniz"_qs ||
                                 question->text() == u"Borc Olarak Kayit Et"_qs);
                QTest::keyClick(open->focusWidget(), salesQuestion ? Qt::Key_Space : Qt::Key_Return);
            } else if (ticks == 20) {
                if (auto* box = qobject_cast<QMessageBox*>(open))
                    stayedOpen << box->text();
                QTest::keyClick(open->focusWidget(), Qt::Key_Escape);
            }
        });
        cashier.start(10);
    }

private slots:
    void init()
    {
        boxes = std::make_unique<QtDialogs>();
        installation = std::make_unique<Installation>(testdb::tempFolder());
        sales = std::make_unique<SalesHandOver>(*boxes, *installation, testdb::password(), [] {});
        SignedInUser user;
        user.id = 1;
        user.userName = u"AYSE"_qs;
        user.rights.setFlag(Right::Alis, true);
        // A till on its own: the data path is the till's own file.
        QVERIFY(sales->open(testdb::freshCopyTo(installation->localDatabase()), user));
        stockItem(u"55555"_qs, u"YUMURTA"_qs).type(u"ADET"_qs).prices(1, 2).stock(300).add(db());
        supplier = addSupplier(db(), u"ANADOLU GIDA"_qs);
        QVERIFY(QTest::qWaitForWindowActive(w()));
        panel = w()->findChild<SupplierPanel*>();
        QVERIFY(panel);
        answered.clear();
        stayedOpen.clear();
        answerBoxes();
    }
    void cleanup()
    {
        cashier.stop();
        cashier.disconnect();
        sales.reset();
        installation.reset();
        boxes.reset();
    }

    // A name that is no supplier's: its box closes with Enter, and the
    // keyboard is back in the name box for the right name.
    void unknownNameLeavesTheKeyboardInTheNameBox()
    {
        sales->screen()->setMode(SaleScreen::Mode::GoodsIn);
        QTest::keyClicks(w()->Edt_Barkod, u"55555"_qs);
        QTest::keyClick(w()->Edt_Barkod, Qt::Key_Return);
        QTest::keyClick(w()->Edt_Barkod, Qt::Key_F10);
        QTRY_VERIFY(panel->isVisible());
        QTRY_VERIFY(panel->Edt_FirmaAdi->hasFocus());
        QTest::keyClicks(panel->Edt_FirmaAdi, u"YOK BOYLE"_qs);
        QTest::keyClick(panel->Edt_FirmaAdi, Qt::Key_Return);
        QTRY_COMPARE(answered.size(), 2);
        QCOMPARE(answered.last(), u"firma bulunamadı"_qs);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTest::qWait(100); // keys held back by a box would be given back by now
        QCOMPARE(stayedOpen, QStringList());
        QVERIFY(panel->isVisible());
        QVERIFY(panel->Edt_FirmaAdi->hasFocus());
        QCOMPARE(w()->Edt_Barkod->text(), QString());
        QCOMPARE(answered.size(), 2); // no other box, such as a barcode not found

        // The right name books the purchase.
        panel->Edt_FirmaAdi->clear();
        QTest::keyClicks(panel->Edt_FirmaAdi, u"ANADOLU GIDA"_qs);
        QTest::keyClick(panel->Edt_FirmaAdi, Qt::Key_Return);
        QTRY_VERIFY(!panel->isVisible());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(stayedOpen.join(u'|'), QString());
        QCOMPARE(answered, (QStringList{u"Yeni FiS Acılacak, Eminmisiniz"_qs, u"firma bulunamadı"_qs,
                                        u"ANADOLU GIDA adlı firma seçildi"_qs, u"Borc Olarak Kayit Et"_qs,
                                        u"Faturano giriniz"_qs}));
        QTRY_VERIFY(w()->Edt_Barkod->hasFocus());
        QCOMPARE(
            db().queryOne(u"SELECT BAKIYE FROM FIRMA WHERE FIRMAID = ?"_qs, {supplier})->number(u"BAKIYE"_qs),
            1.0);
    }
};

QTEST_MAIN(TestSupplierBoxes)
#include "tst_SupplierBoxes.moc"
