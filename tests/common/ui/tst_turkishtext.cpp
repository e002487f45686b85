/*
 * Checks three case conversions on the same input: Turkish upper case, Turkish lower case, and an
 * upper case that changes only the letters a to z. Each data row holds a text with its three
 * expected results, and cases() runs once for each row.
 */
#include "common/ui/TurkishText.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTurkishText : public QObject {
    Q_OBJECT
private slots:
    void cases_data();
    void cases();
};

void TestTurkishText::cases_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");      // Turkish keyboard
    QTest::addColumn<QString>("lower");      // Turkish keyboard
    QTest::addColumn<QString>("asciiUpper"); // letters a-z only

    QTest::newRow("dotted i") << u"peynir"_s << u"PEYNİR"_s << u"peynir"_s << u"PEYNIR"_s;
    // The last conversion skips ı, so its result mixes the cases.
    QTest::newRow("dotless i") << u"ırmak"_s << u"IRMAK"_s << u"ırmak"_s << u"ıRMAK"_s;
    QTest::newRow("capital I lowers to dotless")
        << u"ISPANAK"_s << u"ISPANAK"_s << u"ıspanak"_s << u"ISPANAK"_s;
    QTest::newRow("capital İ lowers to i") << u"İNCİR"_s << u"İNCİR"_s << u"incir"_s << u"İNCİR"_s;
    QTest::newRow("all Turkish letters") << u"çğıiöşü"_s << u"ÇĞIİÖŞÜ"_s << u"çğıiöşü"_s << u"çğıIöşü"_s;
    QTest::newRow("mixed with digits and signs")
        << u"Çay 500 gr."_s << u"ÇAY 500 GR."_s << u"çay 500 gr."_s << u"ÇAY 500 GR."_s;
    // QString::toUpper() would make SS of the ß and the text seven letters long; both conversions
    // here leave ß as it is.
    QTest::newRow("length kept") << u"straße"_s << u"STRAßE"_s << u"straße"_s << u"STRAßE"_s;
    QTest::newRow("empty") << QString() << QString() << QString() << QString();
}

void TestTurkishText::cases()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QFETCH(QString, asciiUpper);
    QCOMPARE(upperTurkish(text), upper);
    QCOMPARE(lowerTurkish(text), lower);
    QCOMPARE(upperAsciiLetters(text), asciiUpper);
}

QTEST_GUILESS_MAIN(TestTurkishText)
#include "tst_turkishtext.moc"
