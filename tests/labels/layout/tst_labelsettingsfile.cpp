/*
 * Checks how LabelSettingsFile reads and writes the [Options] section of Settings.ini, and how it
 * finds that file below an installation folder. The reading tests write raw bytes with fileWith(),
 * so line endings, blanks and byte-order marks reach the reader exactly as given. The writing
 * tests save the distinct values of numbered(), compare the bytes of the file, and read it again
 * to close the circle.
 */
#include "TestDatabase.h"
#include "common/platform/Installation.h"
#include "labels/layout/LabelSettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets the settings be used as a column type in the test data.
Q_DECLARE_METATYPE(LabelSettings)

namespace {

// The file is opened without text mode, so the line endings given are the ones stored. QVERIFY
// cannot be used in a function that returns a value, hence qFatal, which ends the whole run.
QString fileWith(const QByteArray& text)
{
    const QString path = QDir(testdb::tempFolder()).filePath(u"Settings.ini"_s);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every key gets its own value and none gets 0, so a swapped or a missing key shows up. FiyatX,
// for one, is key 8 and gets 18.
LabelSettings numbered()
{
    LabelSettings s;
    for (int k = 0; k < LabelSettings::KeyCount; ++k)
        s.values[k] = 10 + k;
    return s;
}

} // namespace

class TestLabelSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void notAWholeNumber_data();
    void notAWholeNumber();
    void writeKeepsTheRestOfTheFile();
    void writeMakesTheFileAndItsFolder();
    void fileBelowTheInstallationFolder();
};

void TestLabelSettingsFile::read_data()
{
    QTest::addColumn<QByteArray>("text"); // "-": no file at all
    QTest::addColumn<LabelSettings>("expected");

    // Three keys are set and the others stay 0. The negative value shows that a position may have
    // a sign.
    LabelSettings some;
    some[LabelSettings::BarkodGenislik] = 40;
    some[LabelSettings::EtiketY] = 124;
    some[LabelSettings::MesajY] = -3;
    QTest::newRow("no file") << "-"_ba << LabelSettings{};
    QTest::newRow("no section") << "Barkod_Genislik=40\n"_ba << LabelSettings{};
    QTest::newRow("another section") << "[Diger]\nBarkod_Genislik=40\n"_ba << LabelSettings{};
    QTest::newRow("missing keys read 0")
        << "[Options]\r\nBarkod_Genislik=40\r\nEtiketY=124\r\nMesajY=-3\r\n"_ba << some;
    QTest::newRow("names in any case, blanks around")
        << "[options]\n  barkod_genislik = 40 \nETIKETY=124\nmesajy= -3\n"_ba << some;
    QTest::newRow("the first of two lines wins")
        << "[Options]\nBarkod_Genislik=40\nBarkod_Genislik=99\nEtiketY=124\nMesajY=-3\n"_ba << some;
    QTest::newRow("keys of the next section are not ours")
        << "[Options]\nBarkod_Genislik=40\nEtiketY=124\nMesajY=-3\n[Diger]\nFiyatX=7\n"_ba << some;
    // The mark stands directly before the section header, so the section is found only if the mark
    // is skipped.
    QTest::newRow("saved with a byte-order mark")
        << "\xEF\xBB\xBF[Options]\r\nBarkod_Genislik=40\r\nEtiketY=124\r\nMesajY=-3\r\n"_ba << some;
    // "abc" would be refused as a number, so this row passes only when the whole line is ignored.
    QTest::newRow("a comment is no key") << "[Options]\n;FiyatX=abc\n"_ba << LabelSettings{};
    // Written before the parts of the price-label rules: those are off.
    QTest::newRow("an older file") << "[Options]\r\nBarkod_Genislik=40\r\nEtiketY=124\r\nMesajY=-3\r\n"_ba
                                   << some;
    // Mensei=0 is written out here and has the same result as leaving the key away.
    LabelSettings ticked = some;
    ticked[LabelSettings::BirimFiyat] = 1;
    ticked[LabelSettings::BirimFiyatX] = 30;
    ticked[LabelSettings::MenseiY] = 20;
    QTest::newRow("with the parts of the price-label rules")
        << "[Options]\r\nBarkod_Genislik=40\r\nEtiketY=124\r\nMesajY=-3\r\nBirimFiyat=1\r\nBirimFiyatX=30\r\n"
           "Mensei=0\r\nMenseiY=20\r\n"_ba
        << ticked;
}

void TestLabelSettingsFile::read()
{
    QFETCH(QByteArray, text);
    QFETCH(LabelSettings, expected);
    const QString path =
        text == "-" ? QDir(testdb::tempFolder()).filePath(u"Settings.ini"_s) : fileWith(text);
    const LabelSettingsFile::Read r = LabelSettingsFile(path).read();
    // On failure there are no settings and the error holds the reason, which is printed here.
    QVERIFY2(r.settings, qPrintable(r.error));
    QCOMPARE(r.settings->values, expected.values);
}

void TestLabelSettingsFile::notAWholeNumber_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("key");
    QTest::newRow("decimal") << "FiyatX=2,5"_ba << u"FiyatX"_s;
    QTest::newRow("letters") << "BarkodY=abc"_ba << u"BarkodY"_s;
    // A key without a value is an error, whereas a key that is absent altogether reads as 0.
    QTest::newRow("empty") << "EtiketX="_ba << u"EtiketX"_s;
    // Larger than 2147483647, the highest value of a 32-bit int.
    QTest::newRow("too large") << "EtiketY=99999999999"_ba << u"EtiketY"_s;
}

void TestLabelSettingsFile::notAWholeNumber()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, key);
    // The valid line before the bad one does not help: a single bad value means no settings at
    // all. The message has to name the key and say "tam sayı", a whole number.
    const LabelSettingsFile::Read r =
        LabelSettingsFile(fileWith("[Options]\nStokAdiX=3\n" + line + "\n")).read();
    QVERIFY(!r.settings);
    QVERIFY2(r.error.contains(key), qPrintable(r.error));
    QVERIFY2(r.error.contains(u"tam sayı"_s), qPrintable(r.error));
}

void TestLabelSettingsFile::writeKeepsTheRestOfTheFile()
{
    const QString path =
        fileWith("; etiket\n[Yazici]\nAd=Etiket\n\n[OPTIONS]\nfiyatx=1\nEski=5\n\n[Son]\nA=1\n");
    QVERIFY(LabelSettingsFile(path).write(numbered()));
    // The section is found in spite of its capitals and its header is kept. fiyatx is replaced
    // where it stands, in the file's standard spelling, and the unknown Eski stays. The missing
    // keys follow in key order, ahead of the blank line before [Son], and every line now ends in
    // CR LF.
    QCOMPARE(contents(path), "; etiket\r\n[Yazici]\r\nAd=Etiket\r\n\r\n[OPTIONS]\r\nFiyatX=18\r\nEski=5\r\n"
                             "Barkod_Genislik=10\r\nBarkod_Yukseklik=11\r\nEtiketX=12\r\nEtiketY=13\r\n"
                             "StokKoduX=14\r\nStokKoduY=15\r\nStokAdiX=16\r\nStokAdiY=17\r\nFiyatY=19\r\n"
                             "BarkodX=20\r\nBarkodY=21\r\nMesajX=22\r\nMesajY=23\r\nKdvliFiyat=24\r\n"
                             "KdvliFiyatX=25\r\nKdvliFiyatY=26\r\nBirimFiyat=27\r\nBirimFiyatX=28\r\n"
                             "BirimFiyatY=29\r\nFiyatTarihi=30\r\nFiyatTarihiX=31\r\nFiyatTarihiY=32\r\n"
                             "Mensei=33\r\nMenseiX=34\r\nMenseiY=35\r\n\r\n[Son]\r\nA=1\r\n"_ba);
    QCOMPARE(LabelSettingsFile(path).read().settings, numbered());
}

void TestLabelSettingsFile::writeMakesTheFileAndItsFolder()
{
    // Neither folder is made here, so write() has to create both.
    const QString path = QDir(testdb::tempFolder()).filePath(u"Barkod/Narvo/Settings.ini"_s);
    QVERIFY(LabelSettingsFile(path).write(numbered()));
    QVERIFY(contents(path).startsWith(
        "[Options]\r\nBarkod_Genislik=10\r\nBarkod_Yukseklik=11\r\nEtiketX=12\r\n"));
    QCOMPARE(LabelSettingsFile(path).read().settings, numbered());
}

void TestLabelSettingsFile::fileBelowTheInstallationFolder()
{
    // Matched without regard to case, as the store program finds its fixed files.
    const QString home = testdb::tempFolder();
    QVERIFY(QDir(home).mkpath(u"BARKOD/narvo"_s));
    QFile f(QDir(home).filePath(u"BARKOD/narvo/settings.INI"_s));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Options]\nEtiketX=7\n");
    // Closing writes out the buffered text before the file is read below.
    f.close();
    const LabelSettingsFile file = LabelSettingsFile::of(Installation(home, home));
    // The path must carry the spelling found on disk, not the one the program looks for.
    QCOMPARE(file.path(), f.fileName());
    QCOMPARE(file.read().settings->values[LabelSettings::EtiketX], 7);
}

// These tests draw nothing, so they run without a GUI application.
QTEST_GUILESS_MAIN(TestLabelSettingsFile)
#include "tst_labelsettingsfile.moc"
