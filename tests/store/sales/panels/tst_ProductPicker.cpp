/*
 * Drives the product picker against a sales screen and a store database, without a window. A data
 * row gives the mode, the typed name and the quantity; the test sets the screen up, searches the
 * picker onto a product, confirms by the typed path and compares the dialogs, the stock and the
 * open lines with the row. A second test reads the sale type shown for the current product.
 */
#include "store/sales/panels/ProductPicker.h"
#include "tests/store/accounts/customers/CustomerFixture.h"

// The product picker: the line it adds in each mode, and what it refuses.
class tst_ProductPicker : public SalesTest {
    Q_OBJECT

private slots:
    void pick_data()
    {
        QTest::addColumn<bool>("goodsIn");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("item");
        QTest::addColumn<double>("lineQuantity"); // 0: no line
        QTest::addColumn<double>("stockMove");
        QTest::addColumn<QString>("message");
        QTest::newRow("sale, empty box: one")
            << false << u"YUMURTA"_qs << QString() << u"YUMURTA"_qs << 1.0 << -1.0 << QString();
        QTest::newRow("goods in, empty box: one")
            << true << u"YUMURTA"_qs << QString() << u"YUMURTA"_qs << 1.0 << 1.0 << QString();
        // The lower-case name still finds EKMEK, and the typed 3 gives a line of 3 and takes 3
        // from the stock.
        QTest::newRow("blank type sold by the piece")
            << false << u"ekmek"_qs << u"3"_qs << u"EKMEK"_qs << 3.0 << -3.0 << QString();
        QTest::newRow("weighed refused") << false << u"DANA KIYMA"_qs << QString() << u"DANA KIYMA"_qs << 0.0
                                         << 0.0 << u"bu fonksiyonu  tartılan ürünlerde kullanamazsınız"_qs;
        // The item column is where the search stands, YUMURTA; the typed YUMX decides the outcome,
        // so a current row does not stand in for a wrong name.
        QTest::newRow("typed name unknown")
            << false << u"YUMX"_qs << QString() << u"YUMURTA"_qs << 0.0 << 0.0 << u"stok bulunamadı"_qs;
    }
    void pick()
    {
        QFETCH(bool, goodsIn);
        QFETCH(QString, typed);
        QFETCH(QString, quantity);
        QFETCH(QString, item);
        QFETCH(double, lineQuantity);
        QFETCH(double, stockMove);
        QFETCH(QString, message);
        if (goodsIn)
            f->goodsIn();
        f->quantity(quantity);
        // Taken after the mode is set and before the confirm, so the difference later is the
        // picker's own.
        const double before = f->stock(item);
        const int journal = f->count(u"GUNLUKSATIS"_qs);
        ProductPicker picker(*f->screen, f->db, f->dialogs);
        picker.open();
        picker.search(item.left(7));
        QCOMPARE(picker.items().at(picker.current()).name, item);
        picker.confirm(ProductPicker::Path::Typed, typed);
        QCOMPARE(f->dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        // An unknown name keeps the picker open for another try; the weighed refusal closes it.
        QCOMPARE(picker.isOpen(), message == u"stok bulunamadı"_qs);
        QCOMPARE(f->stock(item), before + stockMove);
        const QList<Row> lines = f->lines();
        QCOMPARE(lines.isEmpty(), lineQuantity == 0);
        if (lineQuantity == 0)
            return;
        QCOMPARE(f->count(u"GUNLUKSATIS"_qs), journal + 1);
        expectColumns(lines.at(0), {{u"GCC_STOKADI"_qs, item}, {u"GCC_ADEDI"_qs, lineQuantity}});
        QCOMPARE(f->screen->quantityText().isEmpty(), true);
    }

    void saleTypeShown()
    {
        ProductPicker picker(*f->screen, f->db, f->dialogs);
        picker.open();
        picker.search(u"EKM"_qs);
        QCOMPARE(picker.saleTypeText(), u"ADET"_qs);
        picker.search(u"DANA K"_qs);
        QCOMPARE(picker.saleTypeText(), u"KİLO"_qs);
    }
};

QTEST_GUILESS_MAIN(tst_ProductPicker)
#include "tst_ProductPicker.moc"
