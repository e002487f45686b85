/*
 * Follows labels from the label window to paper and back. The form prints to a PDF, pdftotext and
 * pdftoppm turn that into words and pictures, and a barcode decoder reads the codes from the
 * pictures. One test checks that a full label keeps its parts inside and apart, one prints a batch
 * of changed prices, and one enters the decoded code at a sale screen. Where the store program or
 * the till takes part in the last two, it works through its own Database on the same store, so the
 * programs meet only in the stored data and the printed code.
 */
#include "BarcodeOracles.h"
#include "LabelFixture.h"
#include "PdfText.h"
#include "common/platform/Clock.h"
#include "common/platform/Sounds.h"
#include "store/devices/NoDevices.h"
#include "store/sales/ReceiptPort.h"
#include "store/sales/SaleScreen.h"
#include "store/stock/StockItemForm.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using B = LabelForm::Box;

namespace {

// SaleScreen has to be given a receipt port, but no test here reads a receipt back, so an empty
// job is enough.
class NoReceipts : public ReceiptPort {
public:
    PrintJob readReceipt(OpenReceipt&, int, int) override { return {}; }
};

// A page of the PDF as a scanner sees paper: 300 dpi, grey.
QImage scanned(const QString& pdf, int page = 1)
{
    const QString stem = QDir(testdb::tempFolder()).filePath(u"etiket"_s);
    QProcess p;
    // The page number is given as both first and last page, so exactly one page is rendered.
    // -singlefile keeps the number out of the file name.
    p.start(u"pdftoppm"_s, {u"-r"_s, u"300"_s, u"-gray"_s, u"-png"_s, u"-singlefile"_s, u"-f"_s,
                            QString::number(page), u"-l"_s, QString::number(page), pdf, stem});
    // A program that cannot start, runs for over 30 seconds or reports an error gives a null
    // image.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QImage(stem + u".png"_s);
}

// Sizes and boxes are in points, 72 to the inch, measured from the top left corner of the page.
// When pdftotext fails, the list is empty and the size invalid.
struct PdfWords {
    QSizeF page; // points
    QList<std::pair<QString, QRectF>> words;
};

// The first page's size and every word on it with its box, as pdftotext finds them.
PdfWords wordsOf(const QString& pdf)
{
    QProcess p;
    // The final "-" sends the result to standard output, so there is no file to read back.
    p.start(u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, u"-"_s});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    PdfWords out;
    static const QRegularExpression page(uR"re(<page width="([0-9.]+)" height="([0-9.]+)")re"_s);
    if (const auto m = page.match(html); m.hasMatch())
        out.page = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    // Groups 1 to 4 are the left, top, right and bottom edges and group 5 is the word. The word is
    // taken as it stands in the HTML, so escaped characters stay escaped.
    static const QRegularExpression word(
        uR"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"_s);
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.words.append(
            {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return out;
}

} // namespace

class TestLabelRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void printedLabelSellsAtTheTill_data();
    void printedLabelSellsAtTheTill();
    void changedPricesPrintAsOneBatch();
    void everyFieldStaysInsideTheLabel();
};

// Every part of the label ticked, each where the settings window can put it:
// the laid-out page and the printed one keep them all inside the 58 x 37 mm
// label, none over another, and the barcode still scans.
void TestLabelRoundTrip::everyFieldStaysInsideTheLabel()
{
    // The item is changed through a stock form working on the fixture's own database, then the
    // label form prepares, checks and prints it.
    LabelFixture labels;
    {
        ScriptedDialogs dialogs;
        // This date must be the one on the label: "Fiyat Tarihi 28.12.2026" is expected below.
        FixedClock clock(QDateTime(QDate(2026, 12, 28), QTime(8, 45)));
        StockItemForm stock(labels.db, dialogs, clock, {});
        // Scripted answers are queued before the call that asks for them. The barcode has to be
        // waiting when startNewOrEdit() runs, and the No when save() does.
        dialogs.answerText(u"8690000000111"_s);
        stock.startNewOrEdit();
        stock.setField(StockItemForm::Sale1, u"3,75"_s);
        // The net amount yields the unit price: 3,75 TL for 0,5 lt is 7,50 TL/lt.
        stock.setField(StockItemForm::NetAmount, u"0,5 lt"_s);
        stock.setField(StockItemForm::Origin, u"Bolu"_s);
        dialogs.answerNo();
        stock.save();
        QCOMPARE(dialogs.errors(), QStringList{});
    }
    // The form already exists here, so the test counts on it reading the settings file later than
    // its own construction.
    QVERIFY(LabelSettingsFile(labels.settingsPath).write(everyPartLabel()));
    // The price was changed through another form, so the label form reloads its stock before the
    // item is picked.
    labels.form->stock().refresh();
    labels.pick(u"8690000000111"_s);
    // Only these two need ticking on the form. The name and the price print by default, and the
    // price-label parts are switched on in the settings file.
    for (const LabelForm::Field f : {LabelForm::Field::StockCode, LabelForm::Field::Message})
        labels.form->setPrinted(f, true);
    labels.form->setField(LabelForm::Field::Message, u"İNDİRİM"_s);
    const QStringList texts{u"SU 0,5 LT"_s,
                            u"11"_s,
                            u"3,75 TL"_s,
                            u"KDV Dahil 3,75 TL"_s,
                            u"Birim Fiyat 7,50 TL/lt"_s,
                            u"Fiyat Tarihi 28.12.2026"_s,
                            u"Menşei Bolu"_s,
                            u"İNDİRİM"_s};

    const auto document = labels.form->prepare();
    QVERIFY2(document, qPrintable(labels.dialogs.messages().join(u'\n')));
    QCOMPARE(labels.dialogs.messages().join(u'\n'), QString()); // nothing said to lie outside
    QCOMPARE(document->pages.size(), 1);
    const LaidOutPage& page = document->pages.first();
    QStringList laidOut = page.allTexts();
    QStringList expected = texts;
    // Both lists are sorted because only the set of texts matters here, not the order in which
    // they were laid out.
    laidOut.sort();
    expected.sort();
    QCOMPARE(laidOut, expected);
    const QRectF label(QPointF(0, 0), QSizeF(58, 37));
    QList<QRectF> inked;
    for (const PlacedElement& e : page.elements) {
        const QRectF ink = e.isText() ? e.textRect : e.box;
        // A cut text would pass the test for lying inside, since it was shortened to fit, so the
        // cut flag is checked as well.
        QVERIFY2(label.contains(ink) && !e.cut, qPrintable(e.text));
        // Each part is compared with those before it, which covers every pair once. Rectangles
        // that merely share an edge do not intersect.
        for (const QRectF& other : std::as_const(inked))
            QVERIFY2(!other.intersects(ink), qPrintable(e.text));
        inked << ink;
    }

    QVERIFY(labels.form->print());
    const QString pdf = labels.output.lastPdf();
    QVERIFY2(QFileInfo(pdf).isFile(), qPrintable(labels.dialogs.messages().join(u'\n')));
    const QString text = testpdf::text(pdf);
    for (const QString& t : texts)
        QVERIFY2(text.contains(t), qPrintable(text));
    const PdfWords words = wordsOf(pdf);
    const double pointsPerMm = 72 / 25.4;
    // Rounding to whole millimetres allows for a page size that the PDF states in rounded points:
    // 58 mm is about 164.4 points.
    QCOMPARE(qRound(words.page.width() / pointsPerMm), 58);
    QCOMPARE(qRound(words.page.height() / pointsPerMm), 37);
    // The texts hold 20 words between them. The lower bound leaves room for another way of
    // splitting them, yet keeps the loop below from passing on an empty list.
    QVERIFY(words.words.size() >= 15);
    for (const auto& [word, box] : words.words)
        QVERIFY2(QRectF(QPointF(0, 0), words.page).contains(box), qPrintable(word));
    const oracle::Decoded read = oracle::decode(scanned(pdf));
    QVERIFY(read.valid);
    QCOMPARE(read.format, ZXing::BarcodeFormat::EAN13);
    QCOMPARE(read.text, u"8690000000111"_s);
}

// Prices changed at the stock window, the batch printed four labels a page
// (two across, two down), read back from the paper, and the list left empty.
void TestLabelRoundTrip::changedPricesPrintAsOneBatch()
{
    // The steps depend on their order: read an empty list, change prices as the store program
    // would, read the list again, print it, and find it empty.
    LabelFixture labels;
    using K = LabelSettings;
    LabelSettings small;
    small[K::BarkodGenislik] = 25;
    small[K::BarkodYukseklik] = 7;
    // Two columns of 27 mm after the 2 mm margin end at 56 mm, just at the right margin of the 58
    // mm page.
    small[K::EtiketX] = 27;
    small[K::EtiketY] = 60; // 15.9 mm: two rows on the 33 mm of a page
    small[K::StokAdiX] = 1;
    small[K::StokAdiY] = 0;
    small[K::FiyatX] = 1;
    small[K::FiyatY] = 4;
    small[K::BarkodX] = 1;
    small[K::BarkodY] = 8;
    QVERIFY(LabelSettingsFile(labels.settingsPath).write(small));
    stockItem(u"8690000000012"_s, u"SU 1,5 LT"_s).type(u"ADET"_s).prices(1, 3).add(labels.db);
    stockItem(u"8690000000029"_s, u"DEMLİK ÇAY"_s).type(u"ADET"_s).prices(20, 30).add(labels.db);
    // The items must be committed before the second connection below can see and change them.
    labels.db.commit();
    labels.form->readChanged();
    QCOMPARE(labels.form->changedItems().size(), 0);

    {
        // The store program, on its own connection.
        Database store;
        store.open(labels.db.path(), testdb::password());
        ScriptedDialogs dialogs;
        FixedClock clock;
        StockItemForm stock(store, dialogs, clock, {});
        stock.setUser(u"AYSE"_s);
        // The first two are counted items and 12345 is the weighed cheese. Its price changes too,
        // so that the list can be seen to leave it out.
        for (const auto& [code, price] : {std::pair{u"8690000000012"_s, u"3,25"_s},
                                          {u"8690000000029"_s, u"32,5"_s},
                                          {u"12345"_s, u"13"_s}}) {
            dialogs.answerText(code);
            stock.startNewOrEdit();
            stock.setField(StockItemForm::Sale1, price);
            dialogs.answerNo();
            stock.save();
        }
        // A barcode not yet in stock starts a new item, so the name and the sale type have to be
        // filled in besides the prices.
        dialogs.answerText(u"8690000000036"_s);
        stock.startNewOrEdit();
        for (const auto& [f, text] : {std::pair{StockItemForm::Name, u"ARI BALI"_s},
                                      {StockItemForm::Purchase, u"100"_s},
                                      {StockItemForm::Sale1, u"150"_s},
                                      {StockItemForm::SaleType, u"ADET"_s}})
            stock.setField(f, text);
        dialogs.answerNo();
        stock.save();
        QCOMPARE(dialogs.errors(), QStringList{});
    }

    // The first reading was made before the changes, so the list has to be read again.
    labels.form->readChanged();
    QStringList listed;
    for (const ChangedItem& i : labels.form->changedItems())
        listed << i.name;
    // The weighed item waits for its own mode; the items whose price stayed are not there.
    const QStringList expected{u"ARI BALI"_s, u"DEMLİK ÇAY"_s, u"SU 1,5 LT"_s};
    // The expected order is by name and not by time: ARI BALI was saved last and comes first.
    QCOMPARE(listed, expected);

    // Three labels in two columns make two rows, which the row height of 60 pixels fits on one
    // page.
    labels.form->setColumns(2);
    labels.form->printChanged();
    const QString pdf = labels.output.lastPdf();
    QVERIFY2(QFileInfo(pdf).isFile(), qPrintable(labels.dialogs.messages().join(u'\n')));
    QCOMPARE(labels.dialogs.messages(), QStringList{});
    const QString text = testpdf::text(pdf, 1);
    for (const QString& t : expected + QStringList{u"150 TL"_s, u"32,5 TL"_s, u"3,25 TL"_s})
        QVERIFY2(text.contains(t), qPrintable(text));
    QCOMPARE(testpdf::text(pdf, 2), QString()); // all three on the first page

    // Each label's barcode where its cell stands: 2 mm margin, 27 mm across, 15.9 mm down.
    const QImage page = scanned(pdf);
    QVERIFY(!page.isNull());
    const double dots = 300 / 25.4;
    // The codes follow the order of the list, left to right and then down. The empty one stands
    // for the fourth cell, where nothing may be decoded.
    const QStringList codes{u"8690000000036"_s, u"8690000000029"_s, u"8690000000012"_s, QString()};
    for (int k = 0; k < codes.size(); ++k) {
        // k % 2 is the column and k / 2 the row, so k = 2 starts at x = 2 and y = 2 + 15.875 + 8.2
        // = 26.075 mm. The strip starts just below the top of the bars and ends at 15.6 mm of its
        // cell, so the barcode of another row cannot answer for this one.
        const QRectF cellMm(2 + 27 * (k % 2), 2 + 15.875 * (k / 2) + 8.2, 27, 7.4);
        const QImage cell = page.copy(QRect(int(cellMm.x() * dots), int(cellMm.y() * dots),
                                            int(cellMm.width() * dots), int(cellMm.height() * dots)));
        const oracle::Decoded read = oracle::decode(cell);
        QCOMPARE(read.valid, !codes.at(k).isEmpty());
        if (read.valid) {
            QCOMPARE(read.format, ZXing::BarcodeFormat::EAN13);
            QCOMPARE(read.text, codes.at(k));
        }
    }

    // Printing has cleared the list of this mode only. The weighed item is still waiting when the
    // mode changes.
    QCOMPARE(labels.form->changedItems().size(), 0);
    labels.form->setMode(LabelForm::weighedMode());
    QCOMPARE(labels.form->changedItems().size(), 1);
    QCOMPARE(labels.form->changedItems().first().name, u"KAŞAR PEYNİRİ"_s);
}

// The printed code carries the item and the quantity. 2712345007504 holds item 12345, then 00750
// for 750 g, then check digit 4; 2954321000127 holds 54321, 00012 for 12 pieces and check digit 7.
// The item's name must come first in texts, because the test compares the sale line with
// texts.first().
void TestLabelRoundTrip::printedLabelSellsAtTheTill_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("weight"); // grams typed before the label is made
    QTest::addColumn<QString>("pieces"); // the answer to "Adet"
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<double>("quantity");
    QTest::newRow("weighed, 750 g") << LabelForm::weighedMode() << u"12345"_s << u"750"_s << u""_s
                                    << u"2712345007504"_s
                                    << QStringList{u"KAŞAR PEYNİRİ"_s, u"Fiyatı 12,5 TL"_s} << 750.0;
    QTest::newRow("counted, 12 pieces")
        << LabelForm::countedMode() << u"54321"_s << u""_s << u"12"_s << u"2954321000127"_s
        << QStringList{u"YUMURTA KOLİ"_s, u"Fiyatı 1,5 TL"_s} << 12.0;
}

void TestLabelRoundTrip::printedLabelSellsAtTheTill()
{
    QFETCH(QString, mode);
    QFETCH(QString, item);
    QFETCH(QString, weight);
    QFETCH(QString, pieces);
    QFETCH(QString, code);
    QFETCH(QStringList, texts);
    QFETCH(double, quantity);

    // One copy of the database serves both the label program and the till, so the till knows the
    // items that were labelled.
    const QString store = testdb::freshCopy();
    QString pdf;
    {
        LabelFixture labels(store);
        if (mode == LabelForm::countedMode()) {
            // Counted labels are reached by way of the count mode, and the number of pieces is
            // queued before the form can ask for it.
            labels.form->setMode(LabelForm::countMode());
            labels.dialogs.answerText(pieces);
        }
        labels.form->setMode(mode);
        // Empty for the counted row, where the number of pieces takes the place of the weight.
        labels.form->setBox(B::Weight, weight);
        labels.pick(item);
        labels.form->print();
        pdf = labels.output.lastPdf();
        QVERIFY2(QFileInfo(pdf).isFile(), qPrintable(labels.dialogs.messages().join(u'\n')));
    }

    const QString text = testpdf::text(pdf);
    for (const QString& t : texts)
        QVERIFY2(text.contains(t), qPrintable(text));
    const QImage page = scanned(pdf);
    QVERIFY(!page.isNull());
    const oracle::Decoded read = oracle::decode(page);
    QVERIFY(read.valid);
    QCOMPARE(read.format, ZXing::BarcodeFormat::EAN13);
    QCOMPARE(read.text, code);

    // The till, on its own connection to the same store.
    Database till;
    till.open(store, testdb::password());
    ScriptedDialogs dialogs;
    // The screen works with these objects, so they are declared before it and are destroyed after
    // it.
    NoDevices devices;
    RecordingSounds sounds;
    NoReceipts receipts;
    FixedClock clock;
    SignedInUser cashier;
    cashier.id = 1;
    cashier.userName = u"AYSE"_s;
    SaleScreen screen({till, dialogs, devices, sounds, receipts, clock}, cashier);
    screen.show();
    // Enters what the decoder read from the paper and not the expected code, so the sale depends
    // on the print itself.
    screen.setBarcodeText(read.text);
    screen.enter();
    QCOMPARE(dialogs.messages(), QStringList{});
    const QList<Row> lines = till.query(u"SELECT * FROM GECICI"_s);
    QCOMPARE(lines.size(), 1);
    // The line carries the item's own barcode, 12345, and not the long code of the label. The
    // quantity has been split off into its own column, as 750 for the weighed item.
    QCOMPARE(lines.first().text(u"GCC_BARKOD"_s), item);
    QCOMPARE(lines.first().number(u"GCC_ADEDI"_s), quantity);
    QCOMPARE(lines.first().text(u"GCC_STOKADI"_s), texts.first());
}

QTEST_MAIN(TestLabelRoundTrip)
#include "tst_labelroundtrip.moc"
