/*
 * Checks the Turkish rules for capitals and small letters and the folding that lets a search find
 * a name whichever way it was spelled. The case table runs three conversions over one text; the
 * search table holds a typed and a stored spelling to one answer in several comparisons. The
 * stored name is also folded by a real database, because the SQL and the C++ fold must give the
 * same key.
 */
#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/ui/TurkishText.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTurkishText : public QObject {
    Q_OBJECT
private slots:
    void cases_data();
    void cases();
    void searchesFoldBothSpellings_data();
    void searchesFoldBothSpellings();
};

void TestTurkishText::cases_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");      // Turkish keyboard
    QTest::addColumn<QString>("lower");      // Turkish keyboard
    QTest::addColumn<QString>("asciiUpper"); // letters a-z only

    QTest::newRow("dotted i") << u"peynir"_s << u"PEYNİR"_s << u"peynir"_s << u"PEYNIR"_s;
    QTest::newRow("dotless i") << u"ırmak"_s << u"IRMAK"_s << u"ırmak"_s << u"ıRMAK"_s;
    QTest::newRow("capital I lowers to dotless")
        << u"ISPANAK"_s << u"ISPANAK"_s << u"ıspanak"_s << u"ISPANAK"_s;
    QTest::newRow("capital İ lowers to i") << u"İNCİR"_s << u"İNCİR"_s << u"incir"_s << u"İNCİR"_s;
    // The a-z rule turns only the plain i into I; the other letters lie outside a-z and stay
    // small.
    QTest::newRow("all Turkish letters") << u"çğıiöşü"_s << u"ÇĞIİÖŞÜ"_s << u"çğıiöşü"_s << u"çğıIöşü"_s;
    QTest::newRow("mixed with digits and signs")
        << u"Çay 500 gr."_s << u"ÇAY 500 GR."_s << u"çay 500 gr."_s << u"ÇAY 500 GR."_s;
    // Full Unicode capitals would make ß into SS and the text longer; here it stays one character.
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

void TestTurkishText::searchesFoldBothSpellings_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("found");
    QTest::newRow("small i, stored İ") << u"leblebi"_s << u"LEBLEBİ"_s << true;
    QTest::newRow("dotless ı, stored I") << u"ıspanak"_s << u"ISPANAK"_s << true;
    QTest::newRow("small i, stored by the a-z rule") << u"yeni"_s << u"YENI"_s << true;
    QTest::newRow("capital İ, stored by the a-z rule") << u"YENİ"_s << u"YENI"_s << true;
    // The a-z rule raised only K and R and left ş and ü small, so a search has to match mixed
    // case.
    QTest::newRow("capitals, stored by the a-z rule") << u"ŞÜKRÜ"_s << u"şüKRü"_s << true;
    QTest::newRow("small letters, stored by the Turkish rules") << u"şükrü"_s << u"ŞÜKRÜ"_s << true;
    QTest::newRow("cedilla is a letter of its own") << u"CAY"_s << u"ÇAY"_s << false;
    QTest::newRow("s is not ş") << u"su"_s << u"ŞU"_s << false;
}

void TestTurkishText::searchesFoldBothSpellings()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, found);
    QCOMPARE(sameFolded(typed, stored), found);
    // The added text makes this a real prefix match rather than equality.
    QCOMPARE(startsFolded(stored + u" 1 KG"_s, typed), found);
    // What a search asks the database for holds the stored spelling.
    QCOMPARE(storedSpellings(typed).contains(stored), found);
    // The store database folds a stored name to the same key.
    Database db;
    db.open(testdb::freshCopy(), testdb::password());
    // RDB$DATABASE has exactly one row, so the select works out the expression once. The cast
    // gives the parameter a type and the Turkish character set.
    const auto folded = db.queryOne(u"SELECT %1 AS KEY FROM RDB$DATABASE"_s.arg(
                                        foldedColumnSql(u"CAST(? AS VARCHAR(60) CHARACTER SET WIN1254)"_s)),
                                    {stored});
    QVERIFY(folded);
    QCOMPARE(folded->text(u"KEY"_s), foldTurkish(stored));
}

// No window is needed, so the test runs on a QCoreApplication.
QTEST_GUILESS_MAIN(TestTurkishText)
#include "tst_turkishtext.moc"
