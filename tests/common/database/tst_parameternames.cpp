/*
 * Gives parameterName a statement and a zero-based parameter index and compares the name it
 * returns. Three shapes are expected: TABLE.COLUMN for a value of an INSERT, the column as written
 * but in capitals for a comparison, and a one-based "N. parametre" where no column takes the
 * parameter directly.
 */
#include "common/database/ParameterNames.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The name an error message gives a parameter the engine refused.
class TestParameterNames : public QObject {
    Q_OBJECT

private slots:
    void namesTheColumn_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<unsigned>("index");
        QTest::addColumn<QString>("name");
        const QString insert = u"INSERT INTO satis (SATIS_IDN, Miktar, TUTAR) VALUES (?, ?, ?)"_s;
        QTest::newRow("insert, first value") << insert << 0u << u"SATIS.SATIS_IDN"_s;
        QTest::newRow("insert, in lower case") << insert << 1u << u"SATIS.MIKTAR"_s;
        // Index 3 is the fourth parameter, but the statement has only three, so the numbered name
        // is used.
        QTest::newRow("insert, beyond its parameters") << insert << 3u << u"4. parametre"_s;
        // The second parameter only feeds COALESCE, so column B is not named for it.
        QTest::newRow("insert, a value inside an expression")
            << u"INSERT INTO T (A, B) VALUES (?, COALESCE(?, 0))"_s << 1u << u"2. parametre"_s;
        QTest::newRow("insert, commas inside parentheses")
            << u"INSERT INTO T (A, B, C) VALUES (?, SUBSTRING(? FROM 1 FOR 2), ?)"_s << 2u << u"T.C"_s;
        // The column follows from the place in the value list, not from the parameter index: the
        // quoted text fills A without using a parameter, so index 0 belongs to B. Splitting at the
        // quoted comma would shift that place.
        QTest::newRow("insert, a comma inside quotes")
            << u"INSERT INTO T (A, B) VALUES ('x,y', ?)"_s << 0u << u"T.B"_s;
        QTest::newRow("insert over several lines")
            << u"INSERT INTO T\n  (A,\n   B)\nVALUES\n  (?,\n   ?)"_s << 1u << u"T.B"_s;
        QTest::newRow("compared") << u"SELECT * FROM STOK WHERE STK_IDN = ?"_s << 0u << u"STK_IDN"_s;
        QTest::newRow("compared, qualified and lower case")
            << u"select * from stok s where s.barkod=?"_s << 0u << u"S.BARKOD"_s;
        QTest::newRow("compared by <=") << u"SELECT * FROM FIS WHERE TARIH <= ?"_s << 0u << u"TARIH"_s;
        const QString update = u"UPDATE STOK SET STOK_MEVCUTU = STOK_MEVCUTU + ? WHERE STK_IDN = ?"_s;
        QTest::newRow("update, inside an expression") << update << 0u << u"1. parametre"_s;
        QTest::newRow("update, its condition") << update << 1u << u"STK_IDN"_s;
        // The quoted question mark is text and is not counted, so index 0 is the one compared with
        // B.
        QTest::newRow("a question mark inside quotes")
            << u"SELECT * FROM T WHERE A = '?' AND B = ?"_s << 0u << u"B"_s;
        QTest::newRow("no such parameter") << u"SELECT * FROM T WHERE A = ?"_s << 2u << u"3. parametre"_s;
        QTest::newRow("a function's argument")
            << u"SELECT GEN_ID(G, ?) FROM RDB$DATABASE"_s << 0u << u"1. parametre"_s;
    }
    void namesTheColumn()
    {
        QFETCH(QString, sql);
        QFETCH(unsigned, index);
        QFETCH(QString, name);
        QCOMPARE(parameterName(sql, index), name);
    }
};

QTEST_GUILESS_MAIN(TestParameterNames)
#include "tst_parameternames.moc"
