#include "LabelFixture.h"
#include "common/database/RecordList.h"
#include "common/platform/Clock.h"
#include "common/ui/Numbers.h"
#include "labels/layout/LabelCode.h"
#include "store/stock/StockItemForm.h"

#include <QFile>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using F = LabelForm::Field;
using B = LabelForm::Box;
using Focus = LabelForm::Focus;

namespace {

QStringList fields(const LabelForm& form)
{
    return {form.field(F::Barcode), form.field(F::StockCode), form.field(F::Name), form.field(F::Price),
            form.field(F::Message)};
}

Focus lastFocus(const QSignalSpy& spy)
{
    return spy.isEmpty() ? Focus::Transfer : spy.last().first().value<Focus>();
}

} // namespace

class TestLabelForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<RecordList*>(); }
    void init() { f = std::make_unique<LabelFixture>(); }
    void cleanup()
    {
        QCOMPARE(f->dialogs.unexpected(), 0);
        QCOMPARE(f->dialogs.answersLeft(), 0);
        f.reset();
    }

    void pieceItem();
    void modesListTheirItems_data();
    void modesListTheirItems();
    void weighedLabel_data();
    void weighedLabel();
    void weighedCodeOfOtherLength_data();
    void weighedCodeOfOtherLength();
    void countedLabel();
    void countedRefusals_data();
    void countedRefusals();
    void priceSuffixOncePerItem();
    void searchByBarcode_data();
    void searchByBarcode();
    void searchByNameIgnoresTurkishCase_data();
    void searchByNameIgnoresTurkishCase();
    void manualEntryAndEmptyBarcode();
    void settingsAreReadAtEveryPreview();
    void partsOutsideTheLabelAreNamed();
    void changedListFollowsPricesAndPrints_data();
    void changedListFollowsPricesAndPrints();

private:
    std::unique_ptr<LabelFixture> f;
};

void TestLabelForm::pieceItem()
{
    QSignalSpy focus(f->form.get(), &LabelForm::focusRequested);
    f->form->setBox(B::Weight, u"500"_s);
    f->pick(u"8690000000111"_s);
    QCOMPARE(fields(*f->form), (QStringList{u"8690000000111"_s, u"11"_s, u"SU 0,5 LT"_s, u"2,5"_s, u""_s}));
    QCOMPARE(f->form->box(B::Weight), QString());
    QCOMPARE(lastFocus(focus), Focus::Preview);
}

void TestLabelForm::modesListTheirItems_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("Veritabanı") << LabelForm::databaseMode() << QStringList{u"SU 0,5 LT"_s, u"İNCE ÇAY"_s};
    QTest::newRow("Tartılı İşlem") << LabelForm::weighedMode()
                                   << QStringList{u"KAŞAR PEYNİRİ"_s, u"PASTIRMA"_s, u"SUCUK"_s};
    QTest::newRow("Sayım") << LabelForm::countMode() << QStringList{u"YUMURTA KOLİ"_s};
}

void TestLabelForm::modesListTheirItems()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, names);
    QCOMPARE(f->form->stock().count(), 6); // every item, by name, until a mode is chosen
    QSignalSpy replaced(f->form.get(), &LabelForm::stockListReplaced);
    // "Adetli" is no item of the box: the list stays.
    f->form->setMode(LabelForm::countedMode());
    QCOMPARE(replaced.size(), 0);
    QCOMPARE(f->form->stock().count(), 6);
    f->form->setMode(mode);
    QCOMPARE(replaced.size(), 1);
    QStringList listed;
    for (int i = 0; i < f->form->stock().count(); ++i)
        listed << f->form->stock().row(i).text(u"STK_ADI"_s);
    listed.sort();
    QCOMPARE(listed, names);
}

void TestLabelForm::weighedLabel_data()
{
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<QString>("message");
    QTest::newRow("750 g") << u"750"_s << u"2712345007504"_s << u"Tutar 9,375 Tl  Çeker  750 Gr"_s;
    QTest::newRow("empty") << u""_s << u"2712345000000"_s << u"Tutar 0 Tl  Çeker   Gr"_s;
    QTest::newRow("0") << u"0"_s << u"2712345000000"_s << u"Tutar 0 Tl  Çeker  0 Gr"_s;
    QTest::newRow("blanks around") << u" 1500 "_s << u"2712345015004"_s
                                   << u"Tutar 18,75 Tl  Çeker   1500  Gr"_s;
    QTest::newRow("heaviest") << u"99999"_s << u"2712345999991"_s << u"Tutar 1249,9875 Tl  Çeker  99999 Gr"_s;
}

void TestLabelForm::weighedLabel()
{
    QFETCH(QString, weight);
    QFETCH(QString, barcode);
    QFETCH(QString, message);
    f->form->setMode(LabelForm::weighedMode());
    f->form->setBox(B::Weight, weight);
    f->pick(u"12345"_s);
    QCOMPARE(fields(*f->form),
             (QStringList{barcode, u"77"_s, u"KAŞAR PEYNİRİ"_s, u"Fiyatı 12,5"_s, message}));
    QCOMPARE(barcode.right(1).toInt(), LabelCode::checkDigit(barcode));
    QCOMPARE(f->dialogs.messages(), QStringList{});
    // The prefix, weight and amount boxes are emptied once the label is filled.
    QCOMPARE(f->form->box(B::Prefix), QString());
    QCOMPARE(f->form->box(B::Weight), QString());
    QCOMPARE(f->form->box(B::Amount), QString());
}

void TestLabelForm::weighedCodeOfOtherLength_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("message");
    QTest::newRow("4 characters") << u"1234"_s << u"750"_s
                                  << u"Tartılı Ürün Modundaki Ürünlerin Barkodu 5 Haneden KISA Olamaz"_s;
    QTest::newRow("6 characters") << u"123456"_s << u"750"_s
                                  << u"Tartılı Ürün Modundaki Ürünlerin Barkodu 5 Haneden Uzun Olamaz"_s;
    QTest::newRow("a weight no scale weighs")
        << u"12345"_s << u"100000"_s << typedNumberRule(TypedNumber::Grams);
    QTest::newRow("a weight with decimals") << u"12345"_s << u"7,5"_s << typedNumberRule(TypedNumber::Grams);
    QTest::newRow("a weight that is no number")
        << u"12345"_s << u"yedi"_s << typedNumberRule(TypedNumber::Grams);
}

void TestLabelForm::weighedCodeOfOtherLength()
{
    QFETCH(QString, code);
    QFETCH(QString, weight);
    QFETCH(QString, message);
    f->form->setMode(LabelForm::weighedMode());
    f->form->setField(F::Barcode, u"eski"_s);
    f->form->setBox(B::Weight, weight);
    QSignalSpy focus(f->form.get(), &LabelForm::focusRequested);
    f->pick(code);
    QCOMPARE(f->dialogs.messages(), QStringList{message});
    QCOMPARE(fields(*f->form), (QStringList{u""_s, u""_s, u""_s, u""_s, u""_s}));
    if (message.startsWith(u"Tartılı"))
        QCOMPARE(lastFocus(focus), Focus::SearchByBarcode);
}

void TestLabelForm::countedLabel()
{
    f->form->setMode(LabelForm::countMode());
    f->form->setMode(LabelForm::countedMode());
    f->dialogs.answerText(u"12"_s);
    f->pick(u"54321"_s);
    QCOMPARE(f->dialogs.shown().first().caption, u"Adet Giriniz"_s);
    QCOMPARE(f->dialogs.shown().first().text, u"Adet"_s);
    QCOMPARE(f->dialogs.messages(), QStringList{u"295432100012"_s});
    QCOMPARE(fields(*f->form), (QStringList{u"2954321000127"_s, u"5"_s, u"YUMURTA KOLİ"_s, u"Fiyatı 1,5"_s,
                                            u"Tutar 18 Tl  Adet  12"_s}));
    QCOMPARE(f->form->box(B::Quantity), u"12"_s);
}

void TestLabelForm::countedRefusals_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("message");
    QTest::newRow("4 characters") << u"1234"_s << u"3"_s
                                  << u"Sayılı Ürün Modundaki Ürünlerin Barkodu 5 Haneden KISA Olamaz"_s;
    QTest::newRow("6 characters") << u"123456"_s << u"3"_s
                                  << u"Sayılı Ürün Modundaki Ürünlerin Barkodu 5 Haneden Uzun Olamaz"_s;
    QTest::newRow("no pieces") << u"12345"_s << u"0"_s << typedNumberRule(TypedNumber::WholePieces);
    QTest::newRow("empty") << u"12345"_s << u""_s << typedNumberRule(TypedNumber::WholePieces);
    QTest::newRow("part of a piece") << u"12345"_s << u"1,5"_s << typedNumberRule(TypedNumber::WholePieces);
}

void TestLabelForm::countedRefusals()
{
    QFETCH(QString, code);
    QFETCH(QString, quantity);
    QFETCH(QString, message);
    f->form->setMode(LabelForm::weighedMode()); // the list of the codes of other lengths
    f->form->setMode(LabelForm::countedMode());
    f->dialogs.answerText(quantity);
    f->pick(code);
    QCOMPARE(f->dialogs.messages(), QStringList{message});
    QVERIFY(f->form->field(F::Barcode).isEmpty());
}

void TestLabelForm::priceSuffixOncePerItem()
{
    f->form->setMode(LabelForm::databaseMode());
    f->form->shown();
    const QString first = f->form->field(F::Price);
    QVERIFY(f->form->prepare());
    QCOMPARE(f->form->field(F::Price), first + u"  TL"_s);
    QVERIFY(f->form->prepare());
    QCOMPARE(f->form->field(F::Price), first + u"  TL"_s);

    f->form->stock().next();
    f->form->transfer();
    const QString second = f->form->field(F::Price);
    QVERIFY(f->form->prepare());
    QCOMPARE(f->form->field(F::Price), second + u" TL"_s);
    QVERIFY(f->form->prepare());
    QCOMPARE(f->form->field(F::Price), second + u" TL"_s);

    // Showing the window again starts with the suffix of an opening.
    f->form->shown();
    QVERIFY(f->form->prepare());
    QCOMPARE(f->form->field(F::Price), second + u"  TL"_s);
}

void TestLabelForm::searchByBarcode_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("name"); // empty: not found
    QTest::newRow("found") << u"8690000000128"_s << u"İNCE ÇAY"_s;
    QTest::newRow("only the whole code") << u"869000000012"_s << u""_s;
    QTest::newRow("empty") << u""_s << u""_s;
}

void TestLabelForm::searchByBarcode()
{
    QFETCH(QString, answer);
    QFETCH(QString, name);
    QSignalSpy focus(f->form.get(), &LabelForm::focusRequested);
    f->dialogs.answerText(answer);
    f->form->searchByBarcode();
    QCOMPARE(f->dialogs.shown().first().caption, u"Arananan ürünün barkodu"_s);
    QCOMPARE(f->dialogs.shown().first().text, u"barkod"_s);
    QCOMPARE(f->dialogs.messages(), name.isEmpty() ? QStringList{u"bulunamadı"_s} : QStringList{});
    if (!name.isEmpty())
        QCOMPARE(f->form->field(F::Name), name);
    QCOMPARE(lastFocus(focus), Focus::SearchByName);
}

void TestLabelForm::searchByNameIgnoresTurkishCase_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("name"); // empty: not found
    QTest::newRow("as stored") << u"KAŞAR PEYNİRİ"_s << u"KAŞAR PEYNİRİ"_s;
    QTest::newRow("lower case: i is İ") << u"kaşar peyniri"_s << u"KAŞAR PEYNİRİ"_s;
    QTest::newRow("mixed, blanks around") << u"  İnce çay "_s << u"İNCE ÇAY"_s;
    // Older stores hold names upper-cased for a-z only: I and İ are one letter to a search.
    QTest::newRow("dotless ı") << u"kaşar peynırı"_s << u"KAŞAR PEYNİRİ"_s;
    QTest::newRow("I for İ") << u"KAŞAR PEYNIRI"_s << u"KAŞAR PEYNİRİ"_s;
    QTest::newRow("only the whole name") << u"KAŞAR"_s << u""_s;
}

void TestLabelForm::searchByNameIgnoresTurkishCase()
{
    QFETCH(QString, answer);
    QFETCH(QString, name);
    f->dialogs.answerText(answer);
    f->form->searchByName();
    QCOMPARE(f->dialogs.messages(), name.isEmpty() ? QStringList{u"bulunamadı"_s} : QStringList{});
    QCOMPARE(f->form->field(F::Name), name);
}

void TestLabelForm::manualEntryAndEmptyBarcode()
{
    f->pick(u"8690000000111"_s);
    f->form->setField(F::Message, u"İNDİRİM"_s);
    QSignalSpy focus(f->form.get(), &LabelForm::focusRequested);
    f->form->manualEntry();
    QCOMPARE(fields(*f->form), (QStringList{u""_s, u""_s, u""_s, u""_s, u"İNDİRİM"_s}));
    QCOMPARE(lastFocus(focus), Focus::BarcodeField);

    f->form->setField(F::Barcode, u"   "_s);
    QVERIFY(!f->form->prepare());
    QCOMPARE(f->dialogs.messages(), QStringList{u"Barkod Değerini Giriniz..."_s});
    QCOMPARE(lastFocus(focus), Focus::BarcodeField);
    f->form->print();
    QVERIFY(QDir(f->output.pdfFolder()).entryList(QDir::Files).isEmpty());

    f->form->setField(F::Barcode, u"12345670"_s); // typed by hand: an EAN-8
    f->form->print();
    QCOMPARE(QDir(f->output.pdfFolder()).entryList(QDir::Files).size(), 1);
}

void TestLabelForm::settingsAreReadAtEveryPreview()
{
    f->pick(u"8690000000111"_s);
    const auto barcodeBox = [this] {
        const auto doc = f->form->prepare();
        for (const PlacedElement& e : doc->pages.first().elements)
            if (e.kind == ReportElement::Kind::Barcode)
                return e.box;
        return QRectF();
    };
    QCOMPARE(barcodeBox(), QRectF(4, 18, 50, 16));
    LabelSettings s = usualLabel();
    s[LabelSettings::BarkodX] = 10;
    s[LabelSettings::BarkodGenislik] = 40;
    QVERIFY(LabelSettingsFile(f->settingsPath).write(s));
    QCOMPARE(barcodeBox(), QRectF(12, 18, 40, 16));

    QFile::remove(f->settingsPath);
    QCOMPARE(barcodeBox(), QRectF(2, 2, 0, 0));

    QFile file(f->settingsPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Options]\nBarkodX=on\n");
    file.close();
    QVERIFY(!f->form->prepare());
    QCOMPARE(f->dialogs.errors().size(), 1);
    QVERIFY2(f->dialogs.errors().first().contains(u"BarkodX"_s), qPrintable(f->dialogs.errors().first()));
    f->form->print();
    QVERIFY(QDir(f->output.pdfFolder()).entryList(QDir::Files).isEmpty());
}

void TestLabelForm::partsOutsideTheLabelAreNamed()
{
    LabelSettings s = usualLabel();
    s[LabelSettings::FiyatY] = 40;
    s[LabelSettings::BarkodGenislik] = 60;
    QVERIFY(LabelSettingsFile(f->settingsPath).write(s));
    f->pick(u"8690000000111"_s);
    f->form->print();
    QCOMPARE(f->dialogs.messages(), QStringList{u"Etikete sığmayan alanlar: Fiyat, Barkod"_s});
    // What fits still prints.
    QCOMPARE(QDir(f->output.pdfFolder()).entryList(QDir::Files).size(), 1);
}

void TestLabelForm::changedListFollowsPricesAndPrints_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("item");
    // "1=3,5" / "2=4": the stock window saves that first / second price;
    // "batch": the changed items are printed; "one": the item's own label is printed.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("told"); // the start of the last message; empty: none
    const QString water = u"8690000000111"_s;
    const QString db = LabelForm::databaseMode();
    QTest::newRow("price changed") << db << water << QStringList{u"1=3,5"_s} << true << QString();
    QTest::newRow("printed in the batch")
        << db << water << QStringList{u"1=3,5"_s, u"batch"_s} << false << QString();
    QTest::newRow("printed on its own")
        << db << water << QStringList{u"1=3,5"_s, u"one"_s} << false << QString();
    QTest::newRow("changed again after printing")
        << db << water << QStringList{u"1=3,5"_s, u"batch"_s, u"1=4"_s} << true << QString();
    QTest::newRow("changed back to the printed price")
        << db << water << QStringList{u"1=3,5"_s, u"batch"_s, u"1=4"_s, u"1=3,5"_s} << false << QString();
    QTest::newRow("only the second price") << db << water << QStringList{u"2=2"_s} << false << QString();
    QTest::newRow("nothing to print")
        << db << water << QStringList{u"batch"_s} << false << u"Fiyatı değişen ürün yok"_s;
    QTest::newRow("weighed item") << LabelForm::weighedMode() << u"12345"_s
                                  << QStringList{u"1=13"_s, u"batch"_s} << false << QString();
    QTest::newRow("weighed item whose code has 4 characters")
        << LabelForm::weighedMode() << u"1234"_s << QStringList{u"1=41"_s, u"batch"_s} << true
        << u"Bu modda barkodu 5 haneli olmayan ürünlerin etiketi basılmadı"_s;
}

void TestLabelForm::changedListFollowsPricesAndPrints()
{
    QFETCH(QString, mode);
    QFETCH(QString, item);
    QFETCH(QStringList, steps);
    ScriptedDialogs stockDialogs;
    FixedClock clock;
    StockItemForm stock(f->db, stockDialogs, clock, {});
    f->form->setMode(mode);
    for (const QString& step : steps) {
        if (step == u"batch"_s) {
            f->form->printChanged();
        } else if (step == u"one"_s) {
            f->pick(item);
            f->form->print();
        } else {
            stockDialogs.answerText(item);
            stock.startNewOrEdit();
            stock.setField(step.startsWith(u'1') ? StockItemForm::Sale1 : StockItemForm::Sale2, step.mid(2));
            stockDialogs.answerNo();
            stock.save();
            f->form->readChanged();
        }
    }
    QCOMPARE(stockDialogs.errors(), QStringList{});
    QStringList shown;
    for (const ChangedItem& i : f->form->changedItems())
        shown << i.barcode;
    QFETCH(bool, listed);
    QCOMPARE(shown, listed ? QStringList{item} : QStringList{});
    QFETCH(QString, told);
    if (told.isEmpty())
        QCOMPARE(f->dialogs.messages(), QStringList{});
    else
        QVERIFY2(f->dialogs.lastMessage().startsWith(told), qPrintable(f->dialogs.lastMessage()));
}

QTEST_MAIN(TestLabelForm)
#include "tst_labelform.moc"
