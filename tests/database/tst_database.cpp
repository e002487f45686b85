/*
 * Exercises the database layer on real connections: transactions seen from a second connection,
 * conversion of text, dates and nulls, key generators, savepoints, errors on opening, the schema
 * and query plans. The tests work on copies of a store database, so they can insert fixed keys
 * such as 1 without meeting rows of another test. Those with a "server" column run once on a file
 * and once through the server. Failures arrive as DatabaseError, and the tests check that its
 * methods tell one kind from another.
 */
#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/database/Schema.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

// The database layer against real store databases: embedded files, and the
// loopback server where one runs.
class TestDatabase : public QObject {
    Q_OBJECT

    // Each row runs once embedded and once through the server.
    void addLocations()
    {
        QTest::addColumn<bool>("server");
        QTest::newRow("embedded") << false;
        QTest::newRow("server") << true;
    }

    // Makes a new copy on each call, so a test with two connections calls it once and opens both
    // on the path it got.
    QString location(bool server) { return server ? testdb::freshServerCopy() : testdb::freshCopy(); }

    // A count without grouping gives one row even where nothing matches, so the result is used
    // without a check. A name longer than the column makes the query throw, which
    // textLongerThanItsColumn() relies on.
    int groups(Database& db, const QString& name)
    {
        return db.queryOne(QStringLiteral("SELECT COUNT(*) FROM GRUB WHERE GRUP_ADI = ?"), {name})
            ->at(0)
            .toInt();
    }

private slots:
    void openReadsSeedAndCloses_data() { addLocations(); }
    void openReadsSeedAndCloses()
    {
        QFETCH(bool, server);
        if (server)
            TEZVAN_REQUIRE_SERVER();
        Database db;
        db.open(location(server), testdb::password());
        QVERIFY(db.isOpen());
        const auto fis = db.queryOne(QStringLiteral("select * from FIS"));
        QVERIFY(fis);
        QCOMPARE(fis->integer(QStringLiteral("FISNO")), 1);
        QCOMPARE(fis->integer(QStringLiteral("fisno")), 1); // names are case-insensitive
        db.close();
        QVERIFY(!db.isOpen());
        // A query on a closed database throws; it does not pass for an empty result.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, db.query(QStringLiteral("select * from FIS")));
    }

    void commitMakesRowsVisibleToAnotherConnection_data() { addLocations(); }
    void commitMakesRowsVisibleToAnotherConnection()
    {
        QFETCH(bool, server);
        if (server)
            TEZVAN_REQUIRE_SERVER();
        const QString path = location(server);
        Database a, b;
        a.open(path, testdb::password());
        b.open(path, testdb::password());
        a.execute(QStringLiteral("INSERT INTO GRUB (GRUBIDN, GRUP_ADI) VALUES (?, ?)"),
                  {a.nextKey(QStringLiteral("GRUB_GRUBIDN_GEN")), QStringLiteral("KURUYEMİŞ")});
        // The insert is not committed yet, so the other connection must not see it.
        QCOMPARE(groups(b, QStringLiteral("KURUYEMİŞ")), 0);
        a.commit();
        // No b.commit() stands between the two counts, so the reads of b are not tied to what was
        // committed when it first looked.
        QCOMPARE(groups(b, QStringLiteral("KURUYEMİŞ")), 1);
        // The fresh transaction after the commit point still writes.
        a.execute(QStringLiteral("UPDATE GRUB SET GRUP_NO = 7 WHERE GRUP_ADI = ?"),
                  {QStringLiteral("KURUYEMİŞ")});
        a.close(); // closing commits
        // No commit() follows the update, so only a.close() can have made the 7 visible.
        QCOMPARE(b.queryOne(QStringLiteral("SELECT GRUP_NO FROM GRUB"))->at(0).toInt(), 7);
    }

    void updateConflictIsReportedAtOnce_data() { addLocations(); }
    void updateConflictIsReportedAtOnce()
    {
        QFETCH(bool, server);
        if (server)
            TEZVAN_REQUIRE_SERVER();
        const QString path = location(server);
        Database a, b;
        a.open(path, testdb::password());
        b.open(path, testdb::password());
        // Left uncommitted, so that a holds the row while b tries to write it.
        a.execute(QStringLiteral("UPDATE FIS SET FISNO = 5"));
        QElapsedTimer timer;
        timer.start();
        try {
            b.execute(QStringLiteral("UPDATE FIS SET FISNO = 6"));
            QFAIL("the second writer was not refused");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.isUpdateConflict(), qPrintable(e.text()));
            // The standard SQLSTATE for a serialization failure.
            QCOMPARE(e.sqlState(), QStringLiteral("40001"));
        }
        QVERIFY(timer.elapsed() < 2000); // nowait: no waiting for the lock
        a.commit();
        b.commit(); // a fresh transaction sees the committed row and may write it
        // execute() returns the number of rows changed, here the one row of FIS.
        QCOMPARE(b.execute(QStringLiteral("UPDATE FIS SET FISNO = 6")), 1);
    }

    void turkishTextRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("lower") << QStringLiteral("çğıiöşü");
        QTest::newRow("upper") << QStringLiteral("ÇĞIİÖŞÜ");
        // The â and the € have to fit the store's single-byte code page too, which the octet count
        // in the test checks.
        QTest::newRow("mixed") << QStringLiteral("Şekerci Çağrı'nın dükkânı €5");
        // Has to be stored as an empty string and not as null: null equals nothing in SQL, so the
        // count by name would be 0 and not 1.
        QTest::newRow("empty") << QString();
    }
    void turkishTextRoundTrip()
    {
        QFETCH(QString, text);
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        db.execute(QStringLiteral("INSERT INTO GRUB (GRUBIDN, GRUP_ADI) VALUES (1, ?)"), {text});
        QCOMPARE(db.queryOne(QStringLiteral("SELECT GRUP_ADI FROM GRUB"))->text(QStringLiteral("GRUP_ADI")),
                 text);
        QCOMPARE(groups(db, text), 1); // the same bytes compare equal in a parameter
        // Stored as one byte a letter, in the store's code page.
        const auto length = db.queryOne(QStringLiteral("SELECT OCTET_LENGTH(GRUP_ADI) FROM GRUB"));
        // size() counts UTF-16 units and OCTET_LENGTH counts bytes. For "çğıiöşü" both are 7,
        // where UTF-8 would take 13 bytes.
        QCOMPARE(length->at(0).toInt(), text.size());
    }

    void textLongerThanItsColumn()
    {
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        // 61 characters for a column that keeps 41, so the cut drops the last 20, the Ş among
        // them. Writing cuts silently, while comparing throws.
        const QString longName = QString(60, QLatin1Char('A')) + QStringLiteral("Ş");
        db.execute(QStringLiteral("INSERT INTO GRUB (GRUBIDN, GRUP_ADI) VALUES (1, ?)"), {longName});
        // 15 digits for a column that keeps 11.
        db.execute(QStringLiteral("UPDATE TBL_TABLO1 SET VNUMARA = ? WHERE KODU = 1"),
                   {QStringLiteral("123456789012345")});
        QCOMPARE(db.queryOne(QStringLiteral("SELECT GRUP_ADI FROM GRUB"))->at(0).toString(),
                 longName.left(41));
        QCOMPARE(db.queryOne(QStringLiteral("SELECT VNUMARA FROM TBL_TABLO1"))->at(0).toString(),
                 QStringLiteral("12345678901"));
        // A longer text in a comparison is refused, recognisably: it must not
        // find the row whose value is its first 41 characters.
        try {
            groups(db, longName);
            QFAIL("a text longer than the compared column was accepted");
        } catch (const DatabaseError& e) {
            QVERIFY(e.isStringTruncation());
        }
        // The cut name does find the row, so the refusal above was not for want of one.
        QCOMPARE(groups(db, longName.left(41)), 1);
    }

    void datesKeepDateAndTime()
    {
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        // Less than two seconds before midnight on the last day of February: rounding to a coarser
        // time or a small shift forward would show as a date in March.
        const QDateTime stamp(QDate(2026, 2, 28), QTime(23, 59, 58, 123));
        db.execute(QStringLiteral("INSERT INTO SATIS (SATIS_ID, TARIH, SATZAMANI, KIME) VALUES (1, ?, ?, ?)"),
                   {QDate(2026, 3, 1), stamp, QStringLiteral("Perakende Müşteri")});
        const auto row = db.queryOne(QStringLiteral("SELECT TARIH, SATZAMANI FROM SATIS"));
        // A plain date comes back as midnight of that day.
        QCOMPARE(row->dateTime(QStringLiteral("TARIH")), QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
        QCOMPARE(row->dateTime(QStringLiteral("SATZAMANI")), stamp);
        // A date-only value finds the row of that day.
        QCOMPARE(db.query(QStringLiteral("SELECT * FROM SATIS WHERE TARIH = ?"), {QDate(2026, 3, 1)}).size(),
                 1);
    }

    void nullsAndNumbers()
    {
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        // An empty QVariant is bound as null.
        db.execute(QStringLiteral("INSERT INTO KASA (KASID, BAKIYE, NAKIT) VALUES (1, ?, ?)"),
                   {12.35, QVariant()});
        const auto row = db.queryOne(QStringLiteral("select* from KASA order by kasid"));
        QCOMPARE(row->number(QStringLiteral("BAKIYE")), 12.35);
        QVERIFY(row->isNull(QStringLiteral("NAKIT")));
        // A null reads as 0.0 through number(), so code that must tell it from a real zero has to
        // ask isNull().
        QCOMPARE(row->number(QStringLiteral("NAKIT")), 0.0);
        // No KASID is above 100, yet the sum still returns one row, so the pointer is set and only
        // the value in it is null.
        const auto sum =
            db.queryOne(QStringLiteral("SELECT SUM(BAKIYE) TOPLAM FROM KASA WHERE KASID > ?"), {100});
        QVERIFY(sum->isNull(QStringLiteral("TOPLAM"))); // the sum of no rows is null
        // An unknown column name throws, so a misspelt name is not taken for a null.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, row->value(QStringLiteral("NO_SUCH_COLUMN")));
    }

    void generatorsDrawConsecutiveKeys()
    {
        const QString path = testdb::freshCopy();
        Database a, b;
        a.open(path, testdb::password());
        b.open(path, testdb::password());
        // The first key is taken as it comes and the next two are measured from it, so the test
        // does not depend on where the generator stands in the copy. Neither connection commits in
        // between, and the other one still gets the following number.
        const int first = a.nextKey(QStringLiteral("KASA_KASID_GEN1"));
        QCOMPARE(b.nextKey(QStringLiteral("KASA_KASID_GEN1")), first + 1); // outside transactions
        QCOMPARE(a.nextKey(QStringLiteral("KASA_KASID_GEN1")), first + 2);
        // A text that names no generator throws and yields no key.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, a.nextKey(QStringLiteral("X; DROP TABLE STOK")));
    }

    // A Savepoint that goes out of scope without release() undoes the work done since it was made.
    // In the first block the third insert repeats key 1, the exception skips release(), and the
    // two good rows go as well: the count is 0. In the second, inner takes back row 4 alone and
    // the released guard keeps row 3: the count is 1.
    void savepointLandsWholeOrNothing()
    {
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        const QString insert = QStringLiteral("INSERT INTO GRUB (GRUBIDN, GRUP_ADI) VALUES (?, ?)");
        try {
            // Declared inside the try, so it is destroyed, and the rows are undone, before the
            // handler runs.
            Savepoint guard(db);
            db.execute(insert, {1, QStringLiteral("BİR")});
            db.execute(insert, {2, QStringLiteral("İKİ")});
            db.execute(insert, {1, QStringLiteral("ÜÇ")}); // duplicate key
            guard.release();
            QFAIL("the duplicate key was not refused");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.isDuplicateKey(), qPrintable(e.text()));
        }
        QCOMPARE(db.queryOne(QStringLiteral("SELECT COUNT(*) FROM GRUB"))->at(0).toInt(), 0);
        {
            Savepoint guard(db);
            db.execute(insert, {3, QStringLiteral("DÖRT")});
            {
                Savepoint inner(db); // not released: only its row goes
                db.execute(insert, {4, QStringLiteral("BEŞ")});
            }
            guard.release();
        }
        db.commit();
        QCOMPARE(db.queryOne(QStringLiteral("SELECT COUNT(*) FROM GRUB"))->at(0).toInt(), 1);
    }

    void pathForms_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("server");
        // The colon after a drive letter does not make a server path, while the one after kasa1 in
        // the last row does.
        QTest::newRow("windows file") << QStringLiteral("C:\\Tezvan\\TezvanPro.gdb") << false;
        QTest::newRow("unix file") << QStringLiteral("/srv/tezvan/TezvanPro.gdb") << false;
        QTest::newRow("relative file") << QStringLiteral("TezvanPro.gdb") << false;
        QTest::newRow("server with port")
            << QStringLiteral("192.168.1.10/3050:C:\\Tezvan\\TezvanPro.gdb") << true;
        QTest::newRow("server unix path")
            << QStringLiteral("127.0.0.1/3050:/srv/tezvan/TezvanPro.gdb") << true;
        QTest::newRow("server no port") << QStringLiteral("kasa1:/srv/tezvan/TezvanPro.gdb") << true;
    }
    void pathForms()
    {
        QFETCH(QString, path);
        QFETCH(bool, server);
        QCOMPARE(DatabasePath::isServerPath(path), server);
    }

    void localFileNamesIgnoreCase()
    {
        const QString dir = testdb::tempFolder();
        QVERIFY(QFile::copy(testdb::freshCopy(), QDir(dir).filePath(QStringLiteral("TezvanPro.gdb"))));
        Database db;
        // On a file system that minds case no file has this name, so open() must find
        // TezvanPro.gdb by comparing without case.
        db.open(QDir(dir).filePath(QStringLiteral("TEZVANPRO.GDB")), testdb::password());
        QCOMPARE(db.queryOne(QStringLiteral("select * from FIS"))->integer(QStringLiteral("FISNO")), 1);
        QCOMPARE(QDir(dir).entryList(QDir::Files).size(), 1); // no second file was made
    }

    void openFailuresAreRecognisable_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing file") << QStringLiteral("missing");
        QTest::newRow("not a database") << QStringLiteral("junk");
        QTest::newRow("empty path") << QStringLiteral("empty");
        QTest::newRow("wrong password") << QStringLiteral("password");
        QTest::newRow("unreachable server") << QStringLiteral("unreachable");
    }
    void openFailuresAreRecognisable()
    {
        QFETCH(QString, kind);
        // Nothing is created here, so "missing" uses the path as it stands. The other kinds put a
        // file there or replace the path.
        QString path = QDir(testdb::tempFolder()).filePath(QStringLiteral("yok.fdb"));
        QString password = testdb::password();
        if (kind == QLatin1String("junk")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file exists but holds no database, so the error must say unreadable and not
            // missing.
            f.write(QByteArray(4096, 'x'));
        } else if (kind == QLatin1String("empty")) {
            path.clear();
        } else if (kind == QLatin1String("password")) {
            // Embedded Firebird opens a file without checking the password, so this kind needs the
            // server.
            TEZVAN_REQUIRE_SERVER();
            path = testdb::freshServerCopy();
            password = QStringLiteral("yanlis-sifre");
        } else if (kind == QLatin1String("unreachable")) {
            path = QStringLiteral("127.0.0.1/3059:/srv/yok.fdb"); // nothing listens there
        }
        Database db;
        try {
            db.open(path, password);
            QFAIL("the open succeeded");
        } catch (const DatabaseError& e) {
            // Each kind must come with a text to show. For the empty path this is all that is
            // asked of the error, as no branch below names it.
            QVERIFY(!e.text().isEmpty());
            if (kind == QLatin1String("missing"))
                QVERIFY2(e.isMissingFile() && !e.isUnreachableServer(), qPrintable(e.text()));
            else if (kind == QLatin1String("junk"))
                QVERIFY2(e.isUnreadableFile() && !e.isMissingFile(), qPrintable(e.text()));
            else if (kind == QLatin1String("password"))
                QVERIFY2(e.isWrongPassword(), qPrintable(e.text()));
            else if (kind == QLatin1String("unreachable"))
                QVERIFY2(e.isUnreachableServer(), qPrintable(e.text()));
        }
        // A failed open must leave the object closed, whatever the reason was.
        QVERIFY(!db.isOpen());
    }

    void schemaOfANewStoreMatches()
    {
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        // compareSchema() returns the differences as texts, so an empty list is a match.
        QCOMPARE(compareSchema(db, storeSchema()), QStringList());
        // Every string column's width is what the writer cuts to.
        QCOMPARE(storeSchema().width(QStringLiteral("STOK"), QStringLiteral("STK_ADI")), 32);
        // KDV has no text width, which width() reports as 0.
        QCOMPARE(storeSchema().width(QStringLiteral("STOK"), QStringLiteral("KDV")), 0);
    }

    void barcodeLookupUsesItsIndex()
    {
        Database db;
        db.open(testdb::freshCopy(testdb::Template::Demo), testdb::password());
        // Sorting by the name expression, not the name column, keeps the engine
        // from walking the whole name index to honour the order.
        const QString plan =
            db.plan(QStringLiteral("SELECT FIRST 1 * FROM STOK WHERE STOK_BARKOD = ? ORDER BY STK_ADI || ''"));
        // The barcode index picks the rows and only those are sorted by name.
        QCOMPARE(plan, QStringLiteral("PLAN SORT (STOK INDEX (IX_STOK_STOK_BARKOD))"));
        // The same query sorted by the bare column: here the engine follows the name index, which
        // shows that the appended '' decides the plan.
        const QString walked =
            db.plan(QStringLiteral("SELECT FIRST 1 * FROM STOK WHERE STOK_BARKOD = ? ORDER BY STK_ADI"));
        QVERIFY2(walked.contains(QLatin1String("ORDER IX_STOK_STK_ADI")), qPrintable(walked));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestDatabase t;
    // A DatabaseError that leaves qExec() is caught to print its text. qFatal() then ends the
    // program, so no further tests run.
    try {
        return QTest::qExec(&t, argc, argv);
    } catch (const DatabaseError& e) {
        qFatal("%s", qPrintable(e.text()));
    }
}
#include "tst_database.moc"
