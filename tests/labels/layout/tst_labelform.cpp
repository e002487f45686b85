/*
 * Drives a LabelForm the way a user would, by choosing a mode, filling boxes, answering dialogs
 * and picking an item, and checks the texts, messages, focus requests and PDFs that follow. Each
 * test function and data row works on a LabelFixture of its own, built by init and dropped by
 * cleanup. Modes, boxes and scripted answers have to be in place before the item is picked,
 * because the transfer uses them. The tests of changed prices and price dates also run a
 * StockItemForm on the same database, with separate dialogs, so that prices are saved as the stock
 * window saves them.
 */
#include "LabelFixture.h"
#include "PdfText.h"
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

// The five texts of a plain label in a fixed order, barcode, stock code, name, price and message,
// so that a test can compare them in one go.
QStringList fields(const LabelForm& form)
{
    return {form.field(F::Barcode), form.field(F::StockCode), form.field(F::Name), form.field(F::Price),
            form.field(F::Message)};
}

// With no signal caught it gives Transfer, which no test here expects, so a focus request that was
// never sent fails the comparison.
Focus lastFocus(const QSignalSpy& spy)
{
    return spy.isEmpty() ? Focus::Transfer : spy.last().first().value<Focus>();
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a function once for each
// row of the slot that has its name with _data added.
class TestLabelForm : public QObject {
    Q_OBJECT
private slots:
    // QSignalSpy keeps signal arguments as QVariants, which needs their types known to the
    // meta-type system before a spy is made.
    void initTestCase() { qRegisterMetaType<RecordList*>(); }
    void init() { f = std::make_unique<LabelFixture>(); }
    // Runs after each row. An answer that a test queued and the form never asked for fails the
    // test here, so a queued answer also proves that its question was put.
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
    void priceRuleTexts_data();
    void priceRuleTexts();
    void priceDateFollowsThePriceHistory_data();
    void priceDateFollowsThePriceHistory();
    void anOlderSettingsFileLeavesTheNewPartsOff();

private:
    std::unique_ptr<LabelFixture> f;
};

void TestLabelForm::pieceItem()
{
    // The weight is filled in beforehand to show that an item sold by the piece ignores it: the
    // barcode stays as stored, the message stays empty, and the box is emptied all the same.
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
    // The names stand in the order of QString's sort, which goes by character code: S (U+0053)
    // comes before İ (U+0130), so SU is ahead of İNCE.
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
    // Counted labels therefore work on whatever list was chosen before them; the tests of counted
    // labels first set another mode to get the items they need.
    QCOMPARE(replaced.size(), 0);
    QCOMPARE(f->form->stock().count(), 6);
    f->form->setMode(mode);
    QCOMPARE(replaced.size(), 1);
    QStringList listed;
    for (int i = 0; i < f->form->stock().count(); ++i)
        listed << f->form->stock().row(i).text(u"STK_ADI"_s);
    // Sorted so that the comparison is about which items are listed, not about their order.
    listed.sort();
    QCOMPARE(listed, names);
}

void TestLabelForm::weighedLabel_data()
{
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<QString>("message");
    // The barcode is 27, the code 12345, the weight in five digits 00750 and a check digit. For
    // the check digit, the 1st, 3rd, 5th digits and so on add up to 16, the others to 20, and 16 +
    // 3 * 20 = 76 needs 4 to reach 80. The amount is 12,5 * 0,750 = 9,375 and is not rounded.
    QTest::newRow("750 g") << u"750"_s << u"2712345007504"_s << u"Tutar 9,375 Tl  Çeker  750 Gr"_s;
    // No weight is allowed: it counts as 00000 in the barcode and as 0 in the amount, while the
    // message repeats the empty box as it is.
    QTest::newRow("empty") << u""_s << u"2712345000000"_s << u"Tutar 0 Tl  Çeker   Gr"_s;
    QTest::newRow("0") << u"0"_s << u"2712345000000"_s << u"Tutar 0 Tl  Çeker  0 Gr"_s;
    // The blanks are ignored for the barcode and the amount, 12,5 * 1,5 = 18,75, but the message
    // shows the box as typed, blanks included.
    QTest::newRow("blanks around") << u" 1500 "_s << u"2712345015004"_s
                                   << u"Tutar 18,75 Tl  Çeker   1500  Gr"_s;
    // 99999 is the largest weight that the five digits of the barcode can hold; one gram more is
    // among the refusals below.
    QTest::newRow("heaviest") << u"99999"_s << u"2712345999991"_s << u"Tutar 1249,9875 Tl  Çeker  99999 Gr"_s;
}

void TestLabelForm::weighedLabel()
{
    QFETCH(QString, weight);
    QFETCH(QString, barcode);
    QFETCH(QString, message);
    f->form->setMode(LabelForm::weighedMode());
    // Set before the item is picked, because the transfer reads the weight and then empties the
    // box.
    f->form->setBox(B::Weight, weight);
    f->pick(u"12345"_s);
    QCOMPARE(fields(*f->form),
             (QStringList{barcode, u"77"_s, u"KAŞAR PEYNİRİ"_s, u"Fiyatı 12,5"_s, message}));
    // Checks the expected barcode itself against LabelCode, so that a mistyped row cannot pass for
    // a rule.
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
    // One gram above the heaviest row of weighedLabel: six digits do not fit the five of the
    // barcode.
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
    // An old value in the field shows that a refusal empties the label, rather than merely leaving
    // it unfilled.
    f->form->setField(F::Barcode, u"eski"_s);
    f->form->setBox(B::Weight, weight);
    QSignalSpy focus(f->form.get(), &LabelForm::focusRequested);
    f->pick(code);
    QCOMPARE(f->dialogs.messages(), QStringList{message});
    QCOMPARE(fields(*f->form), (QStringList{u""_s, u""_s, u""_s, u""_s, u""_s}));
    // The two messages about the length of the code begin with this word. After those the user has
    // to find another item, so the focus goes to the search; for a refused weight the focus is not
    // checked.
    if (message.startsWith(u"Tartılı"))
        QCOMPARE(lastFocus(focus), Focus::SearchByBarcode);
}

void TestLabelForm::countedLabel()
{
    // The first mode lists the SAYIM items, the second turns on counted labels and keeps that
    // list. The other way round, the form would end up in the first mode.
    f->form->setMode(LabelForm::countMode());
    f->form->setMode(LabelForm::countedMode());
    f->dialogs.answerText(u"12"_s);
    f->pick(u"54321"_s);
    QCOMPARE(f->dialogs.shown().first().caption, u"Adet Giriniz"_s);
    QCOMPARE(f->dialogs.shown().first().text, u"Adet"_s);
    // The message shows the 12 digits without the check digit: 29, the code 54321 and the quantity
    // 00012. The field below has the whole barcode: 12 + 3 * 17 = 63 needs 7 to reach 70.
    QCOMPARE(f->dialogs.messages(), QStringList{u"295432100012"_s});
    // The price is that of one piece, and the amount is 12 * 1,5 = 18.
    QCOMPARE(fields(*f->form), (QStringList{u"2954321000127"_s, u"5"_s, u"YUMURTA KOLİ"_s, u"Fiyatı 1,5"_s,
                                            u"Tutar 18 Tl  Adet  12"_s}));
    // Unlike the weight of a weighed label, the quantity stays in its box after the transfer.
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
    // A quantity has to be a whole number of at least one piece. An empty answer is refused too,
    // whereas an empty weight is taken as 0.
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
    // Queued for the rows with a code of the wrong length as well: cleanup accepts no answer left
    // over, so the form has to ask for the quantity there too.
    f->dialogs.answerText(quantity);
    f->pick(code);
    QCOMPARE(f->dialogs.messages(), QStringList{message});
    QVERIFY(f->form->field(F::Barcode).isEmpty());
}

void TestLabelForm::priceSuffixOncePerItem()
{
    f->form->setMode(LabelForm::databaseMode());
    // Fills the label from the item the list stands on and sets the suffix of an opening, which
    // has two blanks before TL; after a transfer it has one.
    f->form->shown();
    const QString first = f->form->field(F::Price);
    // prepare writes the suffix into the price field itself, so a second call must not add it
    // again. Otherwise a preview followed by a print would show TL twice.
    QVERIFY(f->form->prepare());
    QCOMPARE(f->form->field(F::Price), first + u"  TL"_s);
    QVERIFY(f->form->prepare());
    QCOMPARE(f->form->field(F::Price), first + u"  TL"_s);

    // Moving the list does not fill the label; the transfer does, and it also makes the next
    // suffix due.
    f->form->stock().next();
    f->form->transfer();
    const QString second = f->form->field(F::Price);
    QVERIFY(f->form->prepare());
    QCOMPARE(f->form->field(F::Price), second + u" TL"_s);
    QVERIFY(f->form->prepare());
    QCOMPARE(f->form->field(F::Price), second + u" TL"_s);

    // Showing the window again starts with the suffix of an opening.
    f->form->shown();
    // The list still stands on the second item. Showing the window filled the price afresh, so the
    // old suffix is gone and the new one is added once.
    QVERIFY(f->form->prepare());
    QCOMPARE(f->form->field(F::Price), second + u"  TL"_s);
}

void TestLabelForm::searchByBarcode_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("name"); // empty: not found
    QTest::newRow("found") << u"8690000000128"_s << u"İNCE ÇAY"_s;
    // The answer is the stored code 8690000000128 without its last digit: the start of a code
    // finds nothing.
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
    // The focus goes on to the search by name whether the item was found or not.
    QCOMPARE(lastFocus(focus), Focus::SearchByName);
}

void TestLabelForm::searchByNameIgnoresTurkishCase_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("name"); // empty: not found
    QTest::newRow("as stored") << u"KAŞAR PEYNİRİ"_s << u"KAŞAR PEYNİRİ"_s;
    // Turkish has two letters here: i is the small form of İ, and ı that of I. Upper-casing by the
    // usual rules would turn peyniri into PEYNIRI, not PEYNİRİ.
    QTest::newRow("lower case: i is İ") << u"kaşar peyniri"_s << u"KAŞAR PEYNİRİ"_s;
    QTest::newRow("mixed, blanks around") << u"  İnce çay "_s << u"İNCE ÇAY"_s;
    // Older stores hold names upper-cased for a-z only: I and İ are one letter to a search.
    QTest::newRow("dotless ı") << u"kaşar peynırı"_s << u"KAŞAR PEYNİRİ"_s;
    QTest::newRow("I for İ") << u"KAŞAR PEYNIRI"_s << u"KAŞAR PEYNİRİ"_s;
    // As with barcodes, the start of a name finds nothing.
    QTest::newRow("only the whole name") << u"KAŞAR"_s << u""_s;
}

void TestLabelForm::searchByNameIgnoresTurkishCase()
{
    QFETCH(QString, answer);
    QFETCH(QString, name);
    f->dialogs.answerText(answer);
    f->form->searchByName();
    QCOMPARE(f->dialogs.messages(), name.isEmpty() ? QStringList{u"bulunamadı"_s} : QStringList{});
    // After a search without a hit the name field is empty, since no item was transferred.
    QCOMPARE(f->form->field(F::Name), name);
}

void TestLabelForm::manualEntryAndEmptyBarcode()
{
    f->pick(u"8690000000111"_s);
    f->form->setField(F::Message, u"İNDİRİM"_s);
    QSignalSpy focus(f->form.get(), &LabelForm::focusRequested);
    // Empties the four fields that came from the item but keeps the message, which the user typed.
    f->form->manualEntry();
    QCOMPARE(fields(*f->form), (QStringList{u""_s, u""_s, u""_s, u""_s, u"İNDİRİM"_s}));
    QCOMPARE(lastFocus(focus), Focus::BarcodeField);

    // Blanks alone count as no barcode: the form asks for one and returns to the field instead of
    // making a label.
    f->form->setField(F::Barcode, u"   "_s);
    QVERIFY(!f->form->prepare());
    QCOMPARE(f->dialogs.messages(), QStringList{u"Barkod Değerini Giriniz..."_s});
    QCOMPARE(lastFocus(focus), Focus::BarcodeField);
    f->form->print();
    // QDir gives an empty list for a folder that does not exist, so this holds whether or not the
    // PDF folder has been made yet.
    QVERIFY(QDir(f->output.pdfFolder()).entryList(QDir::Files).isEmpty());

    // The check digit is right: 3 * (1 + 3 + 5 + 7) + 2 + 4 + 6 = 60 needs 0. A barcode is enough
    // to print, as the other item fields are still empty.
    f->form->setField(F::Barcode, u"12345670"_s); // typed by hand: an EAN-8
    f->form->print();
    QCOMPARE(QDir(f->output.pdfFolder()).entryList(QDir::Files).size(), 1);
}

void TestLabelForm::settingsAreReadAtEveryPreview()
{
    f->pick(u"8690000000111"_s);
    // Prepares the label anew and returns the box of its barcode in mm. A label without a barcode
    // gives 0, 0, 0, 0, which differs from the 2, 2, 0, 0 expected below for a missing file.
    const auto barcodeBox = [this] {
        const auto doc = f->form->prepare();
        for (const PlacedElement& e : doc->pages.first().elements)
            if (e.kind == ReportElement::Kind::Barcode)
                return e.box;
        return QRectF();
    };
    // The label's own margin of 2 mm is added to the settings: BarkodX 2 gives 4 and BarkodY 16
    // gives 18. Width and height are taken as they are.
    QCOMPARE(barcodeBox(), QRectF(4, 18, 50, 16));
    LabelSettings s = usualLabel();
    s[LabelSettings::BarkodX] = 10;
    s[LabelSettings::BarkodGenislik] = 40;
    QVERIFY(LabelSettingsFile(f->settingsPath).write(s));
    // Neither the item nor the form was touched in between, so the new position, 10 + 2 = 12, can
    // come only from reading the file again.
    QCOMPARE(barcodeBox(), QRectF(12, 18, 40, 16));

    QFile::remove(f->settingsPath);
    // Without a file each setting counts as 0, which leaves the margin and a barcode of no size.
    // This is no error.
    QCOMPARE(barcodeBox(), QRectF(2, 2, 0, 0));

    QFile file(f->settingsPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Options]\nBarkodX=on\n");
    // Closed before prepare reads it; until then the text may still be in the buffer of this
    // QFile.
    file.close();
    // A value that is not a number is an error, not a 0: the message names the key, and nothing is
    // previewed or printed until the file is right.
    QVERIFY(!f->form->prepare());
    QCOMPARE(f->dialogs.errors().size(), 1);
    QVERIFY2(f->dialogs.errors().first().contains(u"BarkodX"_s), qPrintable(f->dialogs.errors().first()));
    f->form->print();
    QVERIFY(QDir(f->output.pdfFolder()).entryList(QDir::Files).isEmpty());
}

void TestLabelForm::partsOutsideTheLabelAreNamed()
{
    LabelSettings s = usualLabel();
    // Too low: 2 + 40 = 42 is beyond the 37 mm of the label's height. The barcode set on the next
    // line is too wide: 2 + 2 + 60 = 64 is beyond the 58 mm.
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
    // An item is listed while its price differs from the one last printed, here 3,5. At 4 it comes
    // back, and at 3,5 it leaves again without a further print, because the label on the shelf is
    // right.
    QTest::newRow("changed back to the printed price")
        << db << water << QStringList{u"1=3,5"_s, u"batch"_s, u"1=4"_s, u"1=3,5"_s} << false << QString();
    // The label shows the first sale price, so a change of the second one asks for no new label.
    QTest::newRow("only the second price") << db << water << QStringList{u"2=2"_s} << false << QString();
    QTest::newRow("nothing to print")
        << db << water << QStringList{u"batch"_s} << false << u"Fiyatı değişen ürün yok"_s;
    QTest::newRow("weighed item") << LabelForm::weighedMode() << u"12345"_s
                                  << QStringList{u"1=13"_s, u"batch"_s} << false << QString();
    // No weighed label can be made from a code of 4 characters. The batch leaves the item out,
    // says so, and keeps it on the list, since its label is still to be printed.
    QTest::newRow("weighed item whose code has 4 characters")
        << LabelForm::weighedMode() << u"1234"_s << QStringList{u"1=41"_s, u"batch"_s} << true
        << u"Bu modda barkodu 5 haneli olmayan ürünlerin etiketi basılmadı"_s;
}

void TestLabelForm::changedListFollowsPricesAndPrints()
{
    QFETCH(QString, mode);
    QFETCH(QString, item);
    QFETCH(QStringList, steps);
    // The stock window gets dialogs of its own, so that its questions do not mix with the label
    // form's messages checked at the end.
    ScriptedDialogs stockDialogs;
    FixedClock clock;
    StockItemForm stock(f->db, stockDialogs, clock, {});
    f->form->setMode(mode);
    for (const QString& step : steps) {
        if (step == u"batch"_s) {
            // No readChanged follows the print steps: printing itself has to take the item off the
            // list.
            f->form->printChanged();
        } else if (step == u"one"_s) {
            f->pick(item);
            f->form->print();
        } else {
            stockDialogs.answerText(item);
            stock.startNewOrEdit();
            // A step is the number of the price, an equals sign and the new price: "2=4" sets the
            // second sale price to 4.
            stock.setField(step.startsWith(u'1') ? StockItemForm::Sale1 : StockItemForm::Sale2, step.mid(2));
            stockDialogs.answerNo();
            stock.save();
            // The stock window writes to the database and has no link to the label form here, so
            // the form has to read the list again.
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

void TestLabelForm::priceRuleTexts_data()
{
    QTest::addColumn<QString>("saleType");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("netAmount"); // 0: none stored
    QTest::addColumn<QString>("netUnit");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("mode");     // empty: the list of every item, as the window opens
    QTest::addColumn<QString>("quantity"); // grams of a weighed label, pieces of a counted one
    QTest::addColumn<QString>("gross");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("originText");
    const QString db = LabelForm::databaseMode(), weighed = LabelForm::weighedMode();
    // The sale price already includes VAT: at a price of 30 and a rate of 20, the text still says
    // 30,00.
    QTest::newRow("by the piece, nothing said of its contents")
        << u"ADET"_s << 30.0 << 0.0 << QString() << u"TÜRKİYE"_s << db << QString() << u"KDV Dahil 30,00 TL"_s
        << QString() << u"Menşei TÜRKİYE"_s;
    // The unit price is for a whole kilogram, litre or piece: 30 / 0,5 kg = 60,00.
    QTest::newRow("pack of 500 g") << u"ADET"_s << 30.0 << 500.0 << u"G"_s << u"Rize"_s << db << QString()
                                   << u"KDV Dahil 30,00 TL"_s << u"Birim Fiyat 60,00 TL/kg"_s
                                   << u"Menşei Rize"_s;
    // 3,25 / 1,5 = 2,1666..., which is rounded to 2,17.
    QTest::newRow("1,5 litres") << u"ADET"_s << 3.25 << 1.5 << u"LT"_s << QString() << db << QString()
                                << u"KDV Dahil 3,25 TL"_s << u"Birim Fiyat 2,17 TL/lt"_s << QString();
    QTest::newRow("750 ml") << u"ADET"_s << 6.0 << 750.0 << u"ML"_s << QString() << db << QString()
                            << u"KDV Dahil 6,00 TL"_s << u"Birim Fiyat 8,00 TL/lt"_s << QString();
    QTest::newRow("pack of 10 pieces")
        << u"ADET"_s << 45.0 << 10.0 << u"ADET"_s << QString() << db << QString() << u"KDV Dahil 45,00 TL"_s
        << u"Birim Fiyat 4,50 TL/adet"_s << QString();
    // With a unit that cannot be turned into kilograms, litres or pieces, the unit price is left
    // out; the price with VAT still stands.
    QTest::newRow("contents in a unit of no price base")
        << u"ADET"_s << 45.0 << 2.0 << u"KOLI"_s << QString() << db << QString() << u"KDV Dahil 45,00 TL"_s
        << QString() << QString();
    // 12,5 * 0,750 = 9,375 is shown as 9,38 here, while the message of a weighed label keeps all
    // three decimals.
    QTest::newRow("weighed, 750 g") << u"KİLO"_s << 12.5 << 0.0 << QString() << u"Erzincan"_s << weighed
                                    << u"750"_s << u"KDV Dahil 9,38 TL"_s << u"Birim Fiyat 12,50 TL/kg"_s
                                    << u"Menşei Erzincan"_s;
    // Without a weight there is no amount to pay, so the price is given per kilogram.
    QTest::newRow("weighed, the shelf's label without a weight")
        << u"KİLO"_s << 12.5 << 0.0 << QString() << QString() << weighed << QString()
        << u"KDV Dahil 12,50 TL/kg"_s << u"Birim Fiyat 12,50 TL/kg"_s << QString();
    QTest::newRow("weighed item in the list of every item")
        << u"KİLO"_s << 90.0 << 0.0 << QString() << QString() << QString() << QString()
        << u"KDV Dahil 90,00 TL/kg"_s << u"Birim Fiyat 90,00 TL/kg"_s << QString();
    QTest::newRow("counted, 12 pieces")
        << u"SAYIM"_s << 1.5 << 0.0 << QString() << QString() << LabelForm::countedMode() << u"12"_s
        << u"KDV Dahil 18,00 TL"_s << u"Birim Fiyat 1,50 TL/adet"_s << QString();
}

// The texts the price-label rules ask for, worked out from the item as stored.
void TestLabelForm::priceRuleTexts()
{
    QFETCH(QString, saleType);
    QFETCH(double, price);
    QFETCH(double, netAmount);
    QFETCH(QString, netUnit);
    QFETCH(QString, origin);
    QFETCH(QString, mode);
    QFETCH(QString, quantity);
    // The code has five characters, so the same item can serve the weighed and the counted rows.
    NewStockItem item = stockItem(u"55501"_s, u"DENEME"_s).type(saleType).prices(1, price).vat(20);
    if (netAmount > 0)
        item.column(u"NETMIKTAR"_s, netAmount).column(u"NETBIRIM"_s, netUnit);
    if (!origin.isEmpty())
        item.column(u"MENSEI"_s, origin);
    item.add(f->db);
    f->db.commit();
    // The counted mode keeps the list it finds, so the SAYIM items have to be listed first. The
    // quantity is asked for during the transfer, hence an answer instead of a box.
    if (mode == LabelForm::countedMode()) {
        f->form->setMode(LabelForm::countMode());
        f->dialogs.answerText(quantity);
    } else {
        f->form->setBox(B::Weight, quantity);
    }
    // With no mode in the row the form is given the mode it already has, which leaves the list of
    // every item in place; a KİLO item can be picked from it.
    f->form->setMode(mode.isEmpty() ? f->form->mode() : mode);
    // The list may have been read before the item was stored; pick finds it only after a refresh.
    f->form->stock().refresh();
    f->pick(u"55501"_s);
    QFETCH(QString, gross);
    QFETCH(QString, unit);
    QFETCH(QString, originText);
    QCOMPARE(f->form->field(F::GrossPrice), gross);
    QCOMPARE(f->form->field(F::UnitPrice), unit);
    QCOMPARE(f->form->field(F::Origin), originText);
    QCOMPARE(f->form->field(F::PriceDate), QString()); // written without the stock window: no history
    // Ticked, they are what the label prints.
    QVERIFY(LabelSettingsFile(f->settingsPath).write(everyPartLabel()));
    const auto doc = f->form->prepare();
    QVERIFY(doc);
    QCOMPARE(f->dialogs.messages().filter(u"sığmayan"_s), QStringList{});
    QStringList printed = doc->pages.first().allTexts();
    // Once the empty strings are gone, contains is false for an empty text, so one condition
    // serves both kinds of row: a text that is not empty has to be printed in full.
    printed.removeAll(QString());
    for (const QString& t : {gross, unit, originText})
        QVERIFY2(printed.contains(t) == !t.isEmpty(), qPrintable(printed.join(u"|"_s)));

    // A price typed by hand is no longer the item's: none of its figures stay.
    f->form->setField(F::Price, u"99"_s);
    QCOMPARE(f->form->field(F::GrossPrice), QString());
    QCOMPARE(f->form->field(F::UnitPrice), QString());
    QCOMPARE(f->form->field(F::Origin), QString());
}

void TestLabelForm::priceDateFollowsThePriceHistory_data()
{
    QTest::addColumn<QStringList>("steps");  // "dd.MM.yyyy=price": saved in the stock window that day
    QTest::addColumn<bool>("behindItsBack"); // then changed where no history is kept
    QTest::addColumn<QString>("date");
    QTest::newRow("a new item") << QStringList{u"21.12.2026=3,5"_s} << false << u"Fiyat Tarihi 21.12.2026"_s;
    QTest::newRow("changed later") << QStringList{u"21.12.2026=3,5"_s, u"05.01.2027=4"_s} << false
                                   << u"Fiyat Tarihi 05.01.2027"_s;
    // Saving alone does not move the date: the price has been in force since the first save.
    QTest::newRow("saved again at the same price")
        << QStringList{u"21.12.2026=3,5"_s, u"05.01.2027=3,5"_s} << false << u"Fiyat Tarihi 21.12.2026"_s;
    // The last price in the history is 3,5 but the item now costs 9. When that price began is not
    // known, so no date is shown rather than a wrong one.
    QTest::newRow("changed where no history was kept")
        << QStringList{u"21.12.2026=3,5"_s} << true << QString();
}

// The date the price took effect, on the item's own label and in the changed-price batch.
void TestLabelForm::priceDateFollowsThePriceHistory()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, behindItsBack);
    QFETCH(QString, date);
    LabelSettings s = usualLabel();
    s[LabelSettings::FiyatTarihi] = 1;
    s[LabelSettings::FiyatTarihiX] = 1;
    // The same place as the message, which is empty for an item sold by the piece, so the two
    // texts do not meet.
    s[LabelSettings::FiyatTarihiY] = 11;
    QVERIFY(LabelSettingsFile(f->settingsPath).write(s));
    ScriptedDialogs stockDialogs;
    FixedClock clock;
    StockItemForm stock(f->db, stockDialogs, clock, {});
    for (const QString& step : steps) {
        // The clock is set before the save, because the price history takes its day from it.
        clock.set(QDateTime(QDate::fromString(step.section(u'=', 0, 0), u"dd.MM.yyyy"_s), QTime(9, 30)));
        // The first step creates the item and a later step opens the same one again, so each step
        // can fill in all the fields.
        stockDialogs.answerText(u"55502"_s);
        stock.startNewOrEdit();
        for (const auto& [field, text] : {std::pair{StockItemForm::Name, u"BAL"_s},
                                          {StockItemForm::Purchase, u"1"_s},
                                          {StockItemForm::Sale1, step.section(u'=', 1)},
                                          {StockItemForm::SaleType, u"ADET"_s}})
            stock.setField(field, text);
        stockDialogs.answerNo();
        stock.save();
    }
    if (behindItsBack) {
        // Goes past the stock window, which is what writes the history. The item still counts as
        // changed and is printed in the batch below.
        f->db.execute(u"UPDATE STOK SET STK_SATIS = 9 WHERE STOK_BARKOD = '55502'"_s);
        f->db.commit();
    }
    QCOMPARE(stockDialogs.errors(), QStringList{});
    f->form->stock().refresh();
    f->pick(u"55502"_s);
    QCOMPARE(f->form->field(F::PriceDate), date);

    f->form->printChanged();
    const QString pdf = f->output.lastPdf();
    QVERIFY2(QFileInfo(pdf).isFile(), qPrintable(f->dialogs.messages().join(u'\n')));
    const QString printed = testpdf::text(pdf);
    QVERIFY2(printed.contains(u"BAL"_s), qPrintable(printed));
    // The batch works out the date for itself, without the label filled by pick, so it is checked
    // apart: the words are left out together with the date.
    QCOMPARE(printed.contains(u"Fiyat Tarihi"_s), !date.isEmpty());
    if (!date.isEmpty())
        QVERIFY2(printed.contains(date), qPrintable(printed));
}

// A Settings.ini written before the parts of the price-label rules: they are off
// until ticked, and the rest of the label stands as it did.
void TestLabelForm::anOlderSettingsFileLeavesTheNewPartsOff()
{
    // The 14 keys hold the values of usualLabel. The keys of the newer parts are absent and have
    // to read as 0, or the comparison below fails.
    const QByteArray older = "[Options]\r\nBarkod_Genislik=50\r\nBarkod_Yukseklik=16\r\nEtiketX=56\r\n"
                             "EtiketY=124\r\nStokKoduX=40\r\nStokKoduY=6\r\nStokAdiX=1\r\nStokAdiY=1\r\n"
                             "FiyatX=1\r\nFiyatY=6\r\nBarkodX=2\r\nBarkodY=16\r\nMesajX=1\r\nMesajY=11\r\n";
    // Replaces the whole file. The QFile is closed when the lambda ends, so the text is on disk
    // before the form reads it.
    const auto writeFile = [this](const QByteArray& text) {
        QFile file(f->settingsPath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    writeFile(older);
    QCOMPARE(*LabelSettingsFile(f->settingsPath).read().settings, usualLabel());
    stockItem(u"55503"_s, u"ÇAY 500 G"_s)
        .type(u"ADET"_s)
        .prices(20, 30)
        .column(u"NETMIKTAR"_s, 500)
        .column(u"NETBIRIM"_s, u"G"_s)
        .column(u"MENSEI"_s, u"Rize"_s)
        .add(f->db);
    f->db.commit();
    f->form->stock().refresh();
    f->pick(u"55503"_s);
    QCOMPARE(f->form->field(F::UnitPrice), u"Birim Fiyat 60,00 TL/kg"_s); // shown in the window all the same
    auto doc = f->form->prepare();
    QVERIFY(doc);
    // The unit price and the origin are known for this item, yet neither is printed. The price has
    // the suffix with one blank, as the label was filled by a transfer.
    QCOMPARE(doc->pages.first().allTexts(), (QStringList{u"ÇAY 500 G"_s, u"30 TL"_s}));

    // A place alone does not turn a part on: the origin has an X but stays off at 0, while the
    // unit price is ticked and appears.
    writeFile(older + "BirimFiyat=1\r\nBirimFiyatX=1\r\nBirimFiyatY=11\r\nMensei=0\r\nMenseiX=30\r\n");
    doc = f->form->prepare();
    QVERIFY(doc);
    QCOMPARE(doc->pages.first().allTexts(),
             (QStringList{u"ÇAY 500 G"_s, u"30 TL"_s, u"Birim Fiyat 60,00 TL/kg"_s}));
    // The margin of 2 mm plus BirimFiyatX and BirimFiyatY.
    QCOMPARE(doc->pages.first().findText(u"Birim Fiyat 60,00 TL/kg"_s)->box.topLeft(),
             QPointF(2 + 1, 2 + 11));
    QCOMPARE(f->dialogs.messages(), QStringList{});
}

// The class is declared in this .cpp, so its moc output has to be included below; without it the
// Q_OBJECT members would be missing at link time.
QTEST_MAIN(TestLabelForm)
#include "tst_labelform.moc"
