/*
 * Runs the barcode-png program as a separate process and judges it by its exit code, its error
 * output and the PNG it leaves behind. The tests expect three outcomes: 0 with a symbol that a
 * decoder reads back, 2 with a plain outline of the requested size, and 1 with a usage message and
 * no file. The data rows hold type, text, width and height in that order, and the test appends the
 * output path last. initTestCase() has to set the folder before out() builds a path.
 */
#include "BarcodeOracles.h"
#include "TestDatabase.h"

#include <QDir>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;
using ZXing::BarcodeFormat;

// Lets a format be a column of the data table and come back through QFETCH.
Q_DECLARE_METATYPE(ZXing::BarcodeFormat)

class TestBarcodePng : public QObject {
    Q_OBJECT
private:
    struct Run {
        // Stays -1 when there is no usable exit code; no test expects that value, so such a run
        // fails its first comparison.
        int exitCode = -1;
        QString err;
    };
    Run run(const QStringList& args)
    {
        QProcess p;
        p.start(qEnvironmentVariable("TEZVAN_BIN_DIR") + u"/barcode-png"_s, args);
        // This is false after 30 seconds, but also when the program could not be started, for
        // instance with a wrong TEZVAN_BIN_DIR.
        if (!p.waitForFinished(30000))
            return {};
        // After a crash exitCode() has no meaning, so it is replaced by -1.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromLocal8Bit(p.readAllStandardError())};
    }
    QString out(const QString& name) { return QDir(m_folder).filePath(name); }
    QString m_folder;

private slots:
    void initTestCase() { m_folder = testdb::tempFolder(); }
    void writesScannableSymbols_data();
    void writesScannableSymbols();
    void writesTheOutlineWhereNothingCanBeDrawn_data();
    void writesTheOutlineWhereNothingCanBeDrawn();
    void refusesBadArguments_data();
    void refusesBadArguments();
};

void TestBarcodePng::writesScannableSymbols_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<BarcodeFormat>("format");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("EAN13 12 digits") << QStringList{u"EAN13"_s, u"590123412345"_s, u"226"_s, u"100"_s}
                                     << BarcodeFormat::EAN13 << u"5901234123457"_s;
    // 162 px gives two pixels to each of the 81 modules of an EAN-8 with its quiet zones.
    QTest::newRow("EAN13 of 8 digits is EAN-8")
        << QStringList{u"EAN13"_s, u"96385074"_s, u"162"_s, u"80"_s} << BarcodeFormat::EAN8 << u"96385074"_s;
    QTest::newRow("type names without case")
        << QStringList{u"code128"_s, u"Etikon 58x37"_s, u"400"_s, u"60"_s} << BarcodeFormat::Code128
        << u"Etikon 58x37"_s;
    QTest::newRow("Code39") << QStringList{u"Code39"_s, u"TEZVAN"_s, u"300"_s, u"60"_s}
                            << BarcodeFormat::Code39 << u"TEZVAN"_s;
    QTest::newRow("ITF14") << QStringList{u"ITF14"_s, u"123456789012"_s, u"320"_s, u"80"_s}
                           << BarcodeFormat::ITF << u"01234567890128"_s;
}

void TestBarcodePng::writesScannableSymbols()
{
    QFETCH(QStringList, args);
    QFETCH(BarcodeFormat, format);
    QFETCH(QString, decoded);
    // The row name becomes the file name, so rows do not overwrite each other's image.
    const QString file = out(QString::fromLatin1(QTest::currentDataTag()) + u".png"_s);
    const Run r = run(args + QStringList{file});
    QCOMPARE(r.exitCode, 0);
    const QImage image(file);
    // A file that cannot be loaded gives a null image of size 0x0 and fails here, before decoding.
    QCOMPARE(image.size(), QSize(args.at(2).toInt(), args.at(3).toInt()));
    const oracle::Decoded d = oracle::decode(image);
    QVERIFY(d.valid);
    QCOMPARE(int(d.format), int(format));
    QCOMPARE(d.text, decoded);
}

void TestBarcodePng::writesTheOutlineWhereNothingCanBeDrawn_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("EAN13 of 10 digits") << QStringList{u"EAN13"_s, u"1234567890"_s, u"226"_s, u"100"_s};
    // The screen adds no leading zeros.
    QTest::newRow("EAN13 of 9 digits") << QStringList{u"EAN13"_s, u"123456789"_s, u"226"_s, u"100"_s};
    // One pixel short of the 113 modules that an EAN-13 needs with its quiet zones.
    QTest::newRow("EAN13 in 112 px") << QStringList{u"EAN13"_s, u"590123412345"_s, u"112"_s, u"100"_s};
}

void TestBarcodePng::writesTheOutlineWhereNothingCanBeDrawn()
{
    QFETCH(QStringList, args);
    const QString file = out(QString::fromLatin1(QTest::currentDataTag()) + u".png"_s);
    const Run r = run(args + QStringList{file});
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(u"outline"_s), qPrintable(r.err));
    // In RGB32 pixel() returns opaque values, as qRgb() does, whatever format the PNG was loaded
    // in.
    const QImage image = QImage(file).convertToFormat(QImage::Format_RGB32);
    const int w = args.at(2).toInt(), h = args.at(3).toInt();
    QCOMPARE(image.size(), QSize(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            QCOMPARE(image.pixel(x, y), edge ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
}

void TestBarcodePng::refusesBadArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("unknown type") << QStringList{u"QRCode"_s, u"1"_s, u"100"_s, u"50"_s};
    QTest::newRow("width not a number") << QStringList{u"EAN13"_s, u"590123412345"_s, u"wide"_s, u"50"_s};
    QTest::newRow("zero height") << QStringList{u"EAN13"_s, u"590123412345"_s, u"226"_s, u"0"_s};
    // With the path appended there are four arguments, and the path stands where the height
    // belongs.
    QTest::newRow("missing argument") << QStringList{u"EAN13"_s, u"590123412345"_s, u"226"_s};
}

void TestBarcodePng::refusesBadArguments()
{
    QFETCH(QStringList, args);
    const QString file = out(u"refused.png"_s);
    const Run r = run(args + QStringList{file});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.err.contains(u"usage: barcode-png"_s));
    QVERIFY(!QFile::exists(file));
}

QTEST_GUILESS_MAIN(TestBarcodePng)
#include "tst_barcode_png.moc"
