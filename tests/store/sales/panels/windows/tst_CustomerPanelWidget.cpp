/*
 * Puts the customer panels and the product picker into a plain window beside a barcode box and
 * works them with real key and mouse events. attachSalePanels() ties them to the sales screen, so
 * a function key or a scan on the screen shows the matching panel, and a callback returns the
 * focus to the barcode box. The tests queue dialog answers first, act on the widgets, then read
 * the receipts or the total. Visibility and focus are mostly polled, since they settle in the
 * event loop.
 */
#include "WidgetChecks.h"
#include "store/sales/panels/windows/CustomerPanelWidget.h"
#include "tests/store/accounts/customers/CustomerFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The F6 and F3 panels on a stand-in sales window: opened by their keys,
// searched, confirmed from the grid, and the barcode box focused after.
class tst_CustomerPanelWidget : public SalesTest {
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    // The raw pointers below refer to widgets inside the window, so they are good until build()
    // replaces it.
    QLineEdit* barcode = nullptr;
    // Filled in the order the panels are attached: index 0 answers F6 and index 1 answers F3,
    // which the data rows rely on.
    QList<CustomerPanelWidget*> panels;
    ProductPickerWidget* picker = nullptr;

    void build()
    {
        // The old entries are dropped first, because replacing the window destroys the widgets
        // they point to.
        panels.clear();
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        barcode = new QLineEdit(window.get());
        barcode->setObjectName(u"Edt_Barkod"_qs);
        barcode->setAccessibleName(u"Barkod"_qs);
        layout->addWidget(barcode);
        // The first callback places each panel as it is made; it holds the local layout by
        // reference, so it must run before build() returns. The second runs later and reaches the
        // barcode box through the member.
        attachSalePanels(
            *f->screen, f->db, f->dialogs, f->clock,
            [&](QWidget* p) {
                layout->addWidget(p);
                if (auto* panel = qobject_cast<CustomerPanelWidget*>(p))
                    panels << panel;
                else
                    picker = qobject_cast<ProductPickerWidget*>(p);
            },
            [this] { barcode->setFocus(); });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

private slots:
    void confirmFromGrid_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("saleKind");
        QTest::newRow("F6 sale on account") << int(Qt::Key_F6) << 0 << u"Borc Onaylama"_qs << u"cari"_qs;
        QTest::newRow("F3 return") << int(Qt::Key_F3) << 1 << u"İade Onaylama"_qs << u"musteriden iade"_qs;
    }
    void confirmFromGrid()
    {
        QFETCH(int, key);
        QFETCH(int, panel);
        QFETCH(QString, caption);
        QFETCH(QString, saleKind);
        f->seedCashBook();
        addCustomer(f->db, u"AHMET"_qs, 0, 0);
        addCustomer(f->db, u"BURAK"_qs, 0, 0);
        f->scan(u"8690000000028"_qs);
        build();
        CustomerPanelWidget* p = panels.at(panel);
        QVERIFY(!p->isVisible());
        if (key == Qt::Key_F3)
            f->dialogs.answerYes(); // the screen's own question before the panel
        f->screen->functionKey(key);
        QTRY_VERIFY(p->isVisible());
        const QStringList faults = widgetcheck::unnamedControls(p) + widgetcheck::cutCaptions(p);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(widgetcheck::accessibleName(p->Edt_Ara), p->Lbl_Ara->text());
        QTRY_VERIFY(p->Edt_Ara->hasFocus());
        // AHMET is row 0 and BURAK row 1, so "BU" has to move the selection off the first row.
        QTest::keyClicks(p->Edt_Ara, u"BU"_qs);
        QCOMPARE(p->Grd_Musteri->currentRow(), 1);
        f->dialogs.answerYes();
        // Return must reach the grid and not the search box, so that the confirm takes the list
        // path.
        p->Grd_Musteri->setFocus();
        QTest::keyClick(p->Grd_Musteri, Qt::Key_Return);
        QCOMPARE(f->dialogs.shown().last().caption, caption);
        QTRY_VERIFY(!p->isVisible());
        QTRY_VERIFY(barcode->hasFocus());
        expectColumns(f->newest(u"SATIS"_qs, u"SATIS_ID"_qs),
                      {{u"SAT_SEKLI"_qs, saleKind}, {u"KIME"_qs, u"BURAK"_qs}});
    }

    void pickerAddsALine()
    {
        build();
        QVERIFY(picker && !picker->isVisible());
        // Scanning the single letter L opens the picker in place of adding a product.
        f->scan(u"L"_qs);
        QTRY_VERIFY(picker->isVisible());
        const QStringList faults = widgetcheck::unnamedControls(picker) + widgetcheck::cutCaptions(picker);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QTRY_VERIFY(picker->Edt_Ara->hasFocus());
        QTest::keyClicks(picker->Edt_Ara, u"EKM"_qs);
        QCOMPARE(picker->Lbl_SatisTuru->text(), u"ADET"_qs);
        QCOMPARE(picker->Lbl_Barkod->text(), u"8690000000028"_qs);
        picker->Grd_Urun->setFocus();
        QTest::keyClick(picker->Grd_Urun, Qt::Key_Return);
        QTRY_VERIFY(!picker->isVisible());
        QTRY_VERIFY(barcode->hasFocus());
        // No quantity was entered, so one EKMEK at 5,00 is the whole receipt.
        QCOMPARE(f->screen->totals().amount, 5.0);
    }

    void closeButton()
    {
        f->scan(u"8690000000028"_qs);
        build();
        f->screen->functionKey(Qt::Key_F6);
        QTRY_VERIFY(panels.at(0)->isVisible());
        QTest::mouseClick(panels.at(0)->Btn_Kapat, Qt::LeftButton);
        // Hiding is immediate on the click, while the focus may follow later and is polled.
        QVERIFY(!panels.at(0)->isVisible());
        QTRY_VERIFY(barcode->hasFocus());
        QCOMPARE(f->count(u"SATIS"_qs), 0);
    }
};

QTEST_MAIN(tst_CustomerPanelWidget)
#include "tst_CustomerPanelWidget.moc"
