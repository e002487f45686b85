#include "BarcodeOracles.h"
#include "LabelFixture.h"
#include "PdfText.h"
#include "common/platform/Clock.h"
#include "common/platform/Sounds.h"
#include "store/devices/NoDevices.h"
#include "store/sales/ReceiptPort.h"
#include "store/sales/SaleScreen.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>

using namespace Qt::StringLiterals;
using B = LabelForm::Box;

namespace {

class NoReceipts : public ReceiptPort {
public:
    PrintJob readReceipt(const ReceiptSource&, int, int) override { return {}; }
};

// The first page of the PDF as a scanner sees paper: 300 dpi, grey.
QImage scanned(const QString& pdf)
{
    const QString stem = QDir(testdb::tempFolder()).filePath(u"etiket"_s);
    QProcess p;
    p.start(u"pdftoppm"_s, {u"-r"_s, u"300"_s, u"-gray"_s, u"-png"_s, u"-singlefile"_s, u"-f"_s, u"1"_s,
                            u"-l"_s, u"1"_s, pdf, stem});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QImage(stem + u".png"_s);
}

} // namespace

class TestLabelRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void printedLabelSellsAtTheTill_data();
    void printedLabelSellsAtTheTill();
};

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

    const QString store = testdb::freshCopy();
    QString pdf;
    {
        LabelFixture labels(store);
        if (mode == LabelForm::countedMode()) {
            labels.form->setMode(LabelForm::countMode());
            labels.dialogs.answerText(pieces);
        }
        labels.form->setMode(mode);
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
    NoDevices devices;
    RecordingSounds sounds;
    NoReceipts receipts;
    FixedClock clock;
    SignedInUser cashier;
    cashier.id = 1;
    cashier.userName = u"AYSE"_s;
    SaleScreen screen({till, dialogs, devices, sounds, receipts, clock}, cashier);
    screen.show();
    screen.setBarcodeText(read.text);
    screen.enter();
    QCOMPARE(dialogs.messages(), QStringList{});
    const QList<Row> lines = till.query(u"SELECT * FROM GECICI"_s);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().text(u"GCC_BARKOD"_s), item);
    QCOMPARE(lines.first().number(u"GCC_ADEDI"_s), quantity);
    QCOMPARE(lines.first().text(u"GCC_STOKADI"_s), texts.first());
}

QTEST_MAIN(TestLabelRoundTrip)
#include "tst_labelroundtrip.moc"
