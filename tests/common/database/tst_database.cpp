/*
 * Drives the Database class and its helpers through opening, transactions, savepoints, write
 * conflicts, value conversion, paths and error texts, nearly all of it on a live Firebird engine.
 * Tests that must hold in both places take a bool column "server" from addLocations() and their
 * path from location(), so one body covers an embedded file and the server. No test needs another
 * to have run before it; numbersMustFitTheirColumn shares one file between its rows and empties
 * the table first. A prepared transaction and a dialect-3 file are made through the Firebird API
 * directly.
 */
#include "ServerUser.h"
#include "TestDatabase.h"
#include "common/database/ConflictRetry.h"
#include "common/database/Database.h"
#include "common/database/Schema.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <atomic>
#include <firebird/Interface.h>
#include <limits>
#include <thread>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A database made by another program in dialect 3, where BIGINT and
// NUMERIC(18,4) are exact 64-bit columns; our dialect-1 connection writes them.
QString dialect3Database(const char* ddl)
{
    using namespace Firebird;
    const QString path = QDir(testdb::tempFolder()).filePath(QStringLiteral("d3.fdb"));
    IMaster* master = fb_get_master_interface();
    IStatus* status = master->getStatus();
    // ThrowStatusWrapper turns a failed API call into an FbException, so the calls below need no
    // status check of their own. It only wraps status and does not own it, hence the separate
    // dispose() at the end.
    ThrowStatusWrapper st(status);
    try {
        IXpbBuilder* dpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st, isc_dpb_user_name, "SYSDBA");
        dpb->insertString(&st, isc_dpb_password, testdb::password().toUtf8().constData());
        // The dialect is fixed when the database is created. In dialect 1 a NUMERIC(18,4) column
        // would be stored as a double, and the exact 64-bit rows of numbersMustFitTheirColumn
        // would have nothing to test.
        dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
        IProvider* provider = master->getDispatcher();
        IAttachment* att = provider->createDatabase(&st, QFile::encodeName(path).constData(),
                                                    dpb->getBufferLength(&st), dpb->getBuffer(&st));
        ITransaction* tra = att->startTransaction(&st, 0, nullptr);
        // The length 0 tells the engine that ddl is zero-terminated; the 3 is the dialect the
        // statement is parsed in, which has to allow BIGINT.
        att->execute(&st, tra, 0, ddl, 3, nullptr, nullptr, nullptr, nullptr);
        // The commit makes the table permanent and also frees the transaction object, so tra is
        // not touched again. It has to come before detach(), which the engine refuses while a
        // transaction is still open.
        tra->commit(&st);
        att->detach(&st);
        dpb->dispose();
        provider->release();
    } catch (const FbException&) {
        // qFatal ends the process, so a caller only ever gets the path of a finished database.
        qFatal("cannot create the dialect-3 fixture database");
    }
    status->dispose();
    return path;
}

} // namespace

// The database layer against real store databases: embedded files, and the
// loopback server where one runs.
class TestDatabase : public QObject {
    Q_OBJECT

    // Each row runs once embedded and once through the server.
    void addLocations()
    {
        // The column name and type have to match the QFETCH(bool, server) of each test whose _data
        // slot calls this.
        QTest::addColumn<bool>("server");
        QTest::newRow("embedded") << false;
        QTest::newRow("server") << true;
    }

    // Each call makes another copy. A test that needs two connections to the same database
    // therefore calls it once and opens the one path twice.
    QString location(bool server) { return server ? testdb::freshServerCopy() : testdb::freshCopy(); }

    int groups(Database& db, const QString& name)
    {
        // COUNT(*) yields one row even when nothing matches, so the result is dereferenced
        // unchecked. A connection also counts its own uncommitted rows, which is why the
        // transaction tests ask through a second connection.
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
        // FIS holds a single row in the template, so no key is needed. The check for a result
        // comes first because the lines after it dereference it.
        const auto fis = db.queryOne(QStringLiteral("select * from FIS"));
        QVERIFY(fis);
        QCOMPARE(fis->integer(QStringLiteral("FISNO")), 1);
        QCOMPARE(fis->integer(QStringLiteral("fisno")), 1); // names are case-insensitive
        db.close();
        QVERIFY(!db.isOpen());
        // A closed Database has to throw; an empty list could be taken for an empty table.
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
        // b sees nothing of a's open transaction. After a.commit() the same question on b gives 1
        // although b has neither committed nor reopened: a reader's open transaction must pick up
        // what others commit in the meantime.
        QCOMPARE(groups(b, QStringLiteral("KURUYEMİŞ")), 0);
        a.commit();
        QCOMPARE(groups(b, QStringLiteral("KURUYEMİŞ")), 1);
        // The fresh transaction after the commit point still writes.
        a.execute(QStringLiteral("UPDATE GRUB SET GRUP_NO = 7 WHERE GRUP_ADI = ?"),
                  {QStringLiteral("KURUYEMİŞ")});
        a.close(); // closing commits
        // GRUB is empty in a fresh copy, so the row inserted above is the only one and the query
        // needs no WHERE.
        QCOMPARE(b.queryOne(QStringLiteral("SELECT GRUP_NO FROM GRUB"))->at(0).toInt(), 7);
    }

    // A till's own file and the shared data path written as one transaction:
    // a reader of either sees both rows or neither.
    void sharedTransactionCommitsBothOrNeither_data() { addLocations(); }
    // Four connections on two databases: local and data write, while localReader and dataReader
    // stay outside the sharing and so see only what has really been committed. Each step writes on
    // both sides and then asks the two readers.
    void sharedTransactionCommitsBothOrNeither()
    {
        QFETCH(bool, server);
        if (server)
            TEZVAN_REQUIRE_SERVER();
        const QString localPath = testdb::freshCopy();
        const QString dataPath = location(server);
        Database local, data, localReader, dataReader;
        local.open(localPath, testdb::password());
        data.open(dataPath, testdb::password());
        localReader.open(localPath, testdb::password());
        dataReader.open(dataPath, testdb::password());
        const QString insert = QStringLiteral("INSERT INTO GRUB (GRUBIDN, GRUP_ADI) VALUES (?, ?)");
        local.execute(insert, {1, QStringLiteral("ÖNCE")}); // open before the sharing: committed by it
        // Starting to share is itself a commit point for work already open: row 1 was written
        // before it, and localReader finds it two lines further down with no commit() call in
        // between.
        data.shareTransactionWith(local);
        QVERIFY(local.sharesTransaction() && data.sharesTransaction());
        QCOMPARE(groups(localReader, QStringLiteral("ÖNCE")), 1);

        // Key 2 goes into both databases. They are separate files, so this is no duplicate, and
        // the different names show which side a reader is looking at.
        local.execute(insert, {2, QStringLiteral("YEREL")});
        data.execute(insert, {2, QStringLiteral("ORTAK")});
        QCOMPARE(groups(localReader, QStringLiteral("YEREL")), 0);
        QCOMPARE(groups(dataReader, QStringLiteral("ORTAK")), 0);
        data.commit(); // either side's commit point commits both
        QCOMPARE(groups(localReader, QStringLiteral("YEREL")), 1);
        QCOMPARE(groups(dataReader, QStringLiteral("ORTAK")), 1);

        // Savepoints keep working on each side of the shared transaction.
        {
            // Neither guard is released, so the end of the block takes each side back to this
            // point. Only row 3 is undone: the shared transaction stays open and takes row 4 right
            // afterwards.
            Savepoint a(local), b(data);
            local.execute(insert, {3, QStringLiteral("GERİ")});
            data.execute(insert, {3, QStringLiteral("GERİ")});
        }
        local.execute(insert, {4, QStringLiteral("SON")});
        data.execute(insert, {4, QStringLiteral("SON")});
        local.close(); // ends the sharing with a commit of both
        // Closing one partner must not leave the other believing it still shares; data has to be
        // free to start and commit its own transaction, as row 5 then does.
        QVERIFY(!data.sharesTransaction());
        QCOMPARE(groups(localReader, QStringLiteral("SON")), 1);
        QCOMPARE(groups(dataReader, QStringLiteral("SON")), 1);
        QCOMPARE(groups(dataReader, QStringLiteral("GERİ")), 0);
        // The data side goes on in a transaction of its own.
        data.execute(insert, {5, QStringLiteral("YALNIZ")});
        data.commit();
        QCOMPARE(groups(dataReader, QStringLiteral("YALNIZ")), 1);
    }

    // Covers an installation where the till's own file and the data path are one Database object.
    // The call must then change nothing: no sharing is reported, and execute() and commit() go on
    // working on the one connection.
    void sharingWithItselfKeepsOneConnection()
    {
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        db.shareTransactionWith(db);
        QVERIFY(!db.sharesTransaction());
        db.execute(QStringLiteral("UPDATE FIS SET FISNO = 4"));
        db.commit();
        QCOMPARE(db.queryOne(QStringLiteral("SELECT FISNO FROM FIS"))->at(0).toInt(), 4);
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
        // a changes the row and does not commit, so it holds the row until a.commit() below. The
        // UPDATE of b has to run into exactly this.
        a.execute(QStringLiteral("UPDATE FIS SET FISNO = 5"));
        QElapsedTimer timer;
        timer.start();
        try {
            b.execute(QStringLiteral("UPDATE FIS SET FISNO = 6"));
            QFAIL("the second writer was not refused");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.isUpdateConflict(), qPrintable(e.text()));
            // 40001 is the standard SQLSTATE for a transaction that lost against a concurrent one.
            // Callers can go by isUpdateConflict(), and the state has to agree with it.
            QCOMPARE(e.sqlState(), QStringLiteral("40001"));
        }
        QVERIFY(timer.elapsed() < 2000); // nowait: no waiting for the lock
        // The order matters: while a still holds the row, a new attempt by b would be refused just
        // like the first one.
        a.commit();
        b.commit(); // a fresh transaction sees the committed row and may write it
        // execute() returns the number of rows changed, and FIS has one.
        QCOMPARE(b.execute(QStringLiteral("UPDATE FIS SET FISNO = 6")), 1);
    }

    // Two tills write the same row: the second's unit is run again until the
    // first ends, and lands on what the first left; a row held past the
    // patience is refused with what to do.
    void secondWritersUnitLandsOnceTheFirstEnds_data()
    {
        QTest::addColumn<bool>("server");
        QTest::addColumn<QString>("firstDoes");
        QTest::addColumn<int>("fisno"); // -1: the second writer is refused
        // Two places times three endings gives six rows. The numbers follow from the start value 1
        // and the second writer's FISNO + 1: after a commit of 5 it lands on 6, after the 5 is
        // taken back it lands on 2, and if the row is never let go it is refused, written as -1.
        for (const bool server : {false, true}) {
            const char* where = server ? "server" : "embedded";
            QTest::addRow("%s, first commits", where) << server << u"commit"_s << 6;
            QTest::addRow("%s, first takes its change back", where) << server << u"undo"_s << 2;
            QTest::addRow("%s, first keeps the row", where) << server << u"keep"_s << -1;
        }
    }
    void secondWritersUnitLandsOnceTheFirstEnds()
    {
        QFETCH(bool, server);
        QFETCH(QString, firstDoes);
        QFETCH(int, fisno);
        if (server)
            TEZVAN_REQUIRE_SERVER();
        const QString path = location(server);
        Database first, second;
        first.open(path, testdb::password());
        second.open(path, testdb::password());
        // Sets a known start value and commits it, so that the expected 2 of the undo rows does
        // not depend on the template.
        second.execute(u"UPDATE FIS SET FISNO = 1"_s);
        second.commit();
        // Taken before the UPDATE so that the undo case can return to the state without it. The
        // name returned is what rollbackToSavepoint() needs later.
        const QString before = first.beginSavepoint();
        // The row is taken here, before the thread starts, so the second writer is certain to meet
        // a conflict on its first attempt.
        first.execute(u"UPDATE FIS SET FISNO = 5"_s);
        constexpr int firstEndsAfterMs = 300;
        QElapsedTimer timer;
        timer.start();
        // When the first writer's end began and when the engine had it: on a busy machine the
        // commit itself can take a while, and the second writer is measured against it.
        std::atomic<qint64> endBegan = -1, ended = -1;
        // While this thread runs, it alone uses first and the main thread alone uses second, so no
        // connection is used by two threads at once. What they share besides that is the timer,
        // which is only read, and the two atomics.
        std::thread ender([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(firstEndsAfterMs));
            endBegan = timer.elapsed();
            // The undo case passes through both conditions: it takes the change back and then
            // commits, and that commit ends the transaction. The keep case passes through neither,
            // and the row stays held.
            if (firstDoes == u"undo"_s)
                first.rollbackToSavepoint(before);
            if (firstDoes != u"keep"_s)
                first.commit();
            ended = timer.elapsed();
        });
        // The error is kept instead of being checked in the handler. A failing QVERIFY returns
        // from the function, and destroying a thread that has not been joined would end the whole
        // process.
        std::optional<DatabaseError> refused;
        try {
            // Adding 1 instead of writing a fixed number makes the result tell which value the
            // successful attempt read: 6 means it saw the 5, 2 means it saw the 1.
            retryingConflicts([&] { return second.execute(u"UPDATE FIS SET FISNO = FISNO + 1"_s); });
        } catch (const DatabaseError& e) {
            refused = e;
        }
        // Read before the join, so that it measures the second writer alone and not the remaining
        // life of the thread.
        const qint64 waited = timer.elapsed();
        // From here on the checks may return early, and endBegan and ended have their final
        // values.
        ender.join();
        // The keep rows end here. The refusal after the last attempt must no longer count as an
        // update conflict, or a retryingConflicts() around this one would take it as a reason to
        // begin again.
        if (fisno < 0) {
            QVERIFY(refused);
            QVERIFY2(!refused->isUpdateConflict(), "an enclosing unit would start its own attempts");
            QVERIFY2(refused->text().startsWith(u"Bu kayıt şu anda başka bir kasada işleniyor"_s),
                     qPrintable(refused->text()));
            // This pins the patience: attempts go on for at least 3000 ms, and the refusal has to
            // arrive before 4000 ms.
            QVERIFY2(waited >= 3000 && waited < 4000, qPrintable(QString::number(waited)));
            return;
        }
        QVERIFY2(!refused, refused ? qPrintable(refused->text()) : "");
        // All three times go into one text, so a failure on a busy machine shows at once whether
        // the second writer was slow or the first one ended late.
        const QString times =
            u"waited %1 ms, the first ended from %2 to %3 ms"_s.arg(waited).arg(endBegan).arg(ended);
        // Landing before the first writer even began to end would mean that a held row had been
        // overwritten. The lower bound is the start of the end, because the engine may free the
        // row before commit() has returned in the other thread.
        QVERIFY2(waited >= endBegan, qPrintable(times));
        QVERIFY2(waited < ended + 200, qPrintable(times)); // soon after the end
        second.commit();
        QCOMPARE(second.queryOne(u"SELECT FISNO FROM FIS"_s)->at(0).toInt(), fisno);
    }

    // Another till's unit prepared on the data path but not yet committed (the
    // moment between the commits of its two files): its row reads as it was,
    // and a writer waits for the commit and then lands on it.
    void rowOfAPreparedUnitReadsAsItWas()
    {
        using namespace Firebird;
        TEZVAN_REQUIRE_SERVER();
        const QString path = testdb::freshServerCopy();
        IMaster* master = fb_get_master_interface();
        IStatus* status = master->getStatus();
        ThrowStatusWrapper st(status);
        IXpbBuilder* dpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st, isc_dpb_user_name, "SYSDBA");
        dpb->insertString(&st, isc_dpb_password, testdb::password().toUtf8().constData());
        IProvider* provider = master->getDispatcher();
        IAttachment* att = provider->attachDatabase(&st, path.toUtf8().constData(), dpb->getBufferLength(&st),
                                                    dpb->getBuffer(&st));
        ITransaction* tra = att->startTransaction(&st, 0, nullptr);
        // The 1 is the SQL dialect, here that of a store database, unlike the 3 used for the
        // fixture above.
        att->execute(&st, tra, 0, "UPDATE FIS SET FISNO = 77", 1, nullptr, nullptr, nullptr, nullptr);
        // prepare() is the first half of a two-phase commit: the change is written down for good,
        // but whether it counts is decided only by the commit() that follows in the thread.
        tra->prepare(&st, 0, nullptr);

        Database other;
        other.open(path, testdb::password());
        QElapsedTimer timer;
        timer.start();
        // The last committed value is still the 1 of the template. The read has to return it
        // without waiting for the undecided 77, which the time limit on the next line checks.
        QCOMPARE(other.queryOne(u"SELECT FISNO FROM FIS"_s)->at(0).toInt(), 1);
        QVERIFY(timer.elapsed() < 1000);
        // st and tra belong to this thread until the join; the main thread calls the Firebird API
        // with st again only afterwards.
        std::thread committer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            tra->commit(&st);
        });
        // The first attempts meet the prepared row and are refused. Once the commit is through,
        // the unit reads 77 and writes 78, so a result of 2 would mean that the other till's
        // change had been lost.
        retryingConflicts([&] { return other.execute(u"UPDATE FIS SET FISNO = FISNO + 1"_s); });
        committer.join();
        other.commit();
        QCOMPARE(other.queryOne(u"SELECT FISNO FROM FIS"_s)->at(0).toInt(), 78);
        // The transaction was ended by the thread, which join() guarantees, so nothing is pending
        // on this attachment any more.
        att->detach(&st);
        dpb->dispose();
        provider->release();
        status->dispose();
    }

    void turkishTextRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("lower") << QStringLiteral("çğıiöşü");
        QTest::newRow("upper") << QStringLiteral("ÇĞIİÖŞÜ");
        // The letter â and the euro sign also have one-byte codes in WIN1254. Each character here
        // is one UTF-16 unit as well, so size() can be compared directly with the byte count.
        QTest::newRow("mixed") << QStringLiteral("Şekerci Çağrı'nın dükkânı €5");
        // A null QString has to be stored as an empty text and not as SQL NULL. NULL equals
        // nothing, so the search by groups() would then count 0 instead of 1.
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
        // The "lower" row has 7 letters and must take 7 bytes; as UTF-8 it would take 13, since
        // all but the i need two.
        QCOMPARE(length->at(0).toInt(), text.size());
    }

    // Writing and comparing treat a text that is too long differently: a stored value is cut to
    // the column's width without an error, while a search value is refused.
    void textLongerThanItsColumn()
    {
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        // 61 letters for a column that keeps 41. In the same way the 15 digits written to VNUMARA
        // come back as the first 11.
        const QString longName = QString(60, QLatin1Char('A')) + QStringLiteral("Ş");
        db.execute(QStringLiteral("INSERT INTO GRUB (GRUBIDN, GRUP_ADI) VALUES (1, ?)"), {longName});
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
        // The refusal leaves the connection and the row as they were: the 41 letters that were
        // stored do find it.
        QCOMPARE(groups(db, longName.left(41)), 1);
    }

    void datesKeepDateAndTime()
    {
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        // The milliseconds are there on purpose. A Firebird timestamp counts in ten-thousandths of
        // a second, so 123 ms must come back unchanged.
        const QDateTime stamp(QDate(2026, 2, 28), QTime(23, 59, 58, 123));
        db.execute(QStringLiteral("INSERT INTO SATIS (SATIS_ID, TARIH, SATZAMANI, KIME) VALUES (1, ?, ?, ?)"),
                   {QDate(2026, 3, 1), stamp, QStringLiteral("Perakende Müşteri")});
        const auto row = db.queryOne(QStringLiteral("SELECT TARIH, SATZAMANI FROM SATIS"));
        // A QDate bound to a timestamp column is stored as midnight at the start of that day.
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
        // An invalid QVariant is how a caller writes NULL.
        db.execute(QStringLiteral("INSERT INTO KASA (KASID, BAKIYE, NAKIT) VALUES (1, ?, ?)"),
                   {12.35, QVariant()});
        const auto row = db.queryOne(QStringLiteral("select* from KASA order by kasid"));
        QCOMPARE(row->number(QStringLiteral("BAKIYE")), 12.35);
        QVERIFY(row->isNull(QStringLiteral("NAKIT")));
        // number() gives 0.0 for a null, the same as for a stored zero; a caller who has to tell
        // them apart must ask isNull().
        QCOMPARE(row->number(QStringLiteral("NAKIT")), 0.0);
        const auto sum =
            db.queryOne(QStringLiteral("SELECT SUM(BAKIYE) TOPLAM FROM KASA WHERE KASID > ?"), {100});
        QVERIFY(sum->isNull(QStringLiteral("TOPLAM"))); // the sum of no rows is null
        // A misspelt column throws instead of reading as null, which would look like an ordinary
        // empty field.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, row->value(QStringLiteral("NO_SUCH_COLUMN")));
    }

    void generatorsDrawConsecutiveKeys()
    {
        const QString path = testdb::freshCopy();
        Database a, b;
        a.open(path, testdb::password());
        b.open(path, testdb::password());
        // The first key depends on where the template's generator stands, so the test compares
        // only the distances: first, first + 1, first + 2, drawn in turn by two connections
        // without a commit between them.
        const int first = a.nextKey(QStringLiteral("KASA_KASID_GEN1"));
        QCOMPARE(b.nextKey(QStringLiteral("KASA_KASID_GEN1")), first + 1); // outside transactions
        QCOMPARE(a.nextKey(QStringLiteral("KASA_KASID_GEN1")), first + 2);
        // A generator name that is not a plain identifier has to end in a DatabaseError.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, a.nextKey(QStringLiteral("X; DROP TABLE STOK")));
    }

    void savepointLandsWholeOrNothing()
    {
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        const QString insert = QStringLiteral("INSERT INTO GRUB (GRUBIDN, GRUP_ADI) VALUES (?, ?)");
        // The third insert throws before release() is reached. The guard is destroyed while the
        // exception leaves the block, so by the time the handler runs, rows 1 and 2 are already
        // undone.
        try {
            Savepoint guard(db);
            db.execute(insert, {1, QStringLiteral("BİR")});
            db.execute(insert, {2, QStringLiteral("İKİ")});
            db.execute(insert, {1, QStringLiteral("ÜÇ")}); // duplicate key
            guard.release();
            QFAIL("the duplicate key was not refused");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.isDuplicateKey(), qPrintable(e.text()));
        }
        // Asked on the same connection without a commit. It would still see its own open rows, so
        // 0 proves that the savepoint removed them and not merely that they were never committed.
        QCOMPARE(db.queryOne(QStringLiteral("SELECT COUNT(*) FROM GRUB"))->at(0).toInt(), 0);
        {
            Savepoint guard(db);
            db.execute(insert, {3, QStringLiteral("DÖRT")});
            {
                Savepoint inner(db); // not released: only its row goes
                db.execute(insert, {4, QStringLiteral("BEŞ")});
            }
            // release() keeps the outer guard's row 3, and the inner guard has already taken row 4
            // back. That leaves the one row counted below.
            guard.release();
        }
        db.commit();
        QCOMPARE(db.queryOne(QStringLiteral("SELECT COUNT(*) FROM GRUB"))->at(0).toInt(), 1);
    }

    // Numbers that do not fit their column are refused as the engine refuses
    // them, never wrapped or zeroed on the way in.
    void numbersMustFitTheirColumn_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("stored"); // the column's value as text; empty: refused
        QTest::addColumn<QString>("sqlState");
        const QString overflow = QStringLiteral("22003"), notNumber = QStringLiteral("22018");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // Rows that are stored leave out the state, and rows that are refused pass an empty stored
        // text; the test decides by that text which of the two outcomes it expects.
        auto row = [](const char* name, const char* column, const QVariant& v, const char* stored,
                      const QString& state = {}) {
            QTest::newRow(name) << QString::fromLatin1(column) << v << QString::fromLatin1(stored) << state;
        };
        row("smallint largest", "S", 32767, "32767");
        row("smallint smallest", "S", -32768, "-32768");
        // Cut down to 16 bits, 40000 would turn into -25536, a plausible but wrong number. It has
        // to be refused instead.
        row("smallint 40000", "S", 40000, "", overflow);
        row("smallint -32769", "S", -32769, "", overflow);
        // The range is checked after rounding: 32767.4 becomes 32767 and fits, while 32767.5 in
        // the next row becomes 32768 and does not.
        row("smallint rounds into range", "S", 32767.4, "32767");
        row("smallint rounds out of range", "S", 32767.5, "", overflow);
        row("smallint text with spaces", "S", QStringLiteral(" 12 "), "12");
        // A decimal comma is read like a point, so "12,5" is 12.5 and rounds up to 13.
        row("smallint text with a decimal comma", "S", QStringLiteral("12,5"), "13");
        row("smallint text 1e30", "S", QStringLiteral("1e30"), "", overflow);
        row("smallint text that is no number", "S", QStringLiteral("abc"), "", notNumber);
        // Empty text is not zero. It is refused as no number, with the same state as "abc".
        row("smallint empty text", "S", QString(), "", notNumber);
        row("smallint number and letters", "S", QStringLiteral("12abc"), "", notNumber);
        row("integer largest", "I", 2147483647, "2147483647");
        row("integer 3e9", "I", 3e9, "", overflow);
        row("integer 3000000000 as an integer", "I", qlonglong(3000000000), "", overflow);
        row("integer text 2147483648", "I", QStringLiteral("2147483648"), "", overflow);
        // As a double, NaN counts as out of range, whereas the text "nan" three rows further down
        // is no number at all. The two states differ on purpose.
        row("integer NaN", "I", nan, "", overflow);
        row("integer infinity", "I", inf, "", overflow);
        row("integer minus infinity", "I", -inf, "", overflow);
        row("integer text nan", "I", QStringLiteral("nan"), "", notNumber);
        // 2^63 - 1 has no exact double; the nearest one is 2^63, which no longer fits. The row
        // passes only if integers reach a 64-bit column without a detour through double.
        row("bigint largest, exactly", "B", std::numeric_limits<qlonglong>::max(), "9223372036854775807");
        row("bigint largest as text", "B", QStringLiteral("9223372036854775807"), "9223372036854775807");
        row("bigint text 2^63", "B", QStringLiteral("9223372036854775808"), "", overflow);
        row("bigint unsigned 2^63", "B", qulonglong(1) << 63, "", overflow);
        row("bigint 1e19", "B", 1e19, "", overflow);
        row("bigint NaN", "B", nan, "", overflow);
        // NUMERIC(4,2) is held as a smallint in hundredths, so the limit is that of the storage
        // and not the four digits declared: 327.67 is 32767, while 327.68 would be 32768. Likewise
        // 400 would need 40000.
        row("numeric(4,2) largest", "S2", 327.67, "327.67");
        row("numeric(4,2) smallest as text", "S2", QStringLiteral("-327.68"), "-327.68");
        row("numeric(4,2) 327.68", "S2", 327.68, "", overflow);
        row("numeric(4,2) 400 as an integer", "S2", 400, "", overflow);
        // The same in an integer column: 21474836.47 is 2147483647 hundredths, the largest
        // possible, and one hundredth more is refused.
        row("numeric(9,2) largest", "I2", 21474836.47, "21474836.47");
        row("numeric(9,2) 21474836.48", "I2", 21474836.48, "", overflow);
        row("numeric(9,2) 30000000 as an integer", "I2", 30000000, "", overflow);
        // In ten-thousandths this is 9223372036854775807, the largest 64-bit value. It is passed
        // as text because a double cannot carry that many digits.
        row("numeric(18,4) largest as text, exactly", "B4", QStringLiteral("922337203685477.5807"),
            "922337203685477.5807");
        row("numeric(18,4) text one step beyond", "B4", QStringLiteral("922337203685477.5808"), "", overflow);
        // The number itself fits into 64 bits, but scaled by 10000 it is 1e19, beyond the limit of
        // about 9.22e18. The range must be checked on the scaled value.
        row("numeric(18,4) 1e15 as an integer", "B4", qlonglong(1000000000000000), "", overflow);
        row("numeric(18,4) text in exponent form", "B4", QStringLiteral("-1.25e3"), "-1250.0000");
        row("double takes 1e30", "D", QStringLiteral("1e30"), "1.000000000000000e+30");
        row("double text that is no number", "D", QStringLiteral("zwölf"), "", notNumber);
    }
    void numbersMustFitTheirColumn()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QString, stored);
        QFETCH(QString, sqlState);
        // Static, so the file is created for the first row only and reused by all the others.
        static const QString path =
            dialect3Database("CREATE TABLE SAYI (S SMALLINT, I INTEGER, B BIGINT, S2 NUMERIC(4,2), "
                             "I2 NUMERIC(9,2), B4 NUMERIC(18,4), D DOUBLE PRECISION)");
        Database db;
        db.open(path, testdb::password());
        // Clears what an earlier row may have stored, since the checks below count the rows or
        // expect a single one.
        db.execute(QStringLiteral("DELETE FROM SAYI"));
        try {
            // A column name cannot be a parameter, so it is put into the statement text; the value
            // itself is bound, as that is the conversion under test.
            db.execute(QStringLiteral("INSERT INTO SAYI (%1) VALUES (?)").arg(column), {value});
            QVERIFY2(!stored.isEmpty(), "the value was accepted");
        } catch (const DatabaseError& e) {
            QVERIFY2(stored.isEmpty(), qPrintable(e.text()));
            QCOMPARE(e.sqlState(), sqlState);
            // The message has to name the table and column, for example SAYI.S2, so that the field
            // at fault can be found.
            QVERIFY2(e.text().contains(QStringLiteral("SAYI.") + column), qPrintable(e.text()));
            // Besides the SQLSTATE, the error has to carry the engine's own code for the same
            // failure, so a caller cannot tell a value refused on the way in from one refused by
            // the engine.
            QVERIFY(
                e.hasCode(sqlState == QLatin1String("22003") ? isc_numeric_out_of_range : isc_convert_error));
            QCOMPARE(db.queryOne(QStringLiteral("SELECT COUNT(*) FROM SAYI"))->at(0).toInt(), 0);
            return;
        }
        // The engine turns the value into text, so the comparison shows each stored digit and is
        // not blurred by another conversion on the client side.
        const auto row = db.queryOne(QStringLiteral("SELECT CAST(%1 AS VARCHAR(40)) FROM SAYI").arg(column));
        QCOMPARE(row->at(0).toString(), stored);
    }

    // The one place that tells a server path from a local file, for the
    // database layer and the installation alike.
    void pathForms_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("server");
        // The paths are read as UTF-8 because some of them hold Turkish letters.
        auto row = [](const char* name, const char* path, bool server) {
            QTest::newRow(name) << QString::fromUtf8(path) << server;
        };
        row("windows file", "C:\\Tezvan\\TezvanPro.gdb", false);
        row("windows file, forward slashes", "c:/tezvan/TezvanPro.gdb", false);
        // One letter before the first colon is a drive, even without a slash after it.
        row("drive-relative windows file", "D:TezvanPro.gdb", false);
        row("unix file", "/srv/tezvan/TezvanPro.gdb", false);
        // A colon alone does not make a server path: here a slash opens the text, so there is no
        // host name in front of it.
        row("unix file with a colon in it", "/srv/kasa:1/TezvanPro.gdb", false);
        row("relative file", "TezvanPro.gdb", false);
        row("relative folder with Turkish letters", "Ayşe Market/Şükrü Öğün/TezvanPro.gdb", false);
        row("network share", "\\\\dukkan\\Tezvan\\TezvanPro.gdb", false);
        row("empty", "", false);
        row("server with port, windows file", "192.168.1.10/3050:C:\\Tezvan\\TezvanPro.gdb", true);
        row("server with port, unix file", "127.0.0.1/3050:/srv/tezvan/TezvanPro.gdb", true);
        row("server name with port", "dukkan/3050:/srv/tezvan.fdb", true);
        row("server without port", "kasa1:/srv/tezvan/TezvanPro.gdb", true);
        row("server with a service name", "db/gds_db:/srv/t.gdb", true);
        // The port settles it: "x/3050:" can only be a host, while "x:" in the next row reads as a
        // drive. A host with a one-letter name therefore has to be written with its port.
        row("one-letter host with a port", "x/3050:/srv/t.gdb", true);
        row("one letter and a colon is a drive", "x:/srv/t.gdb", false);
        row("server with an alias", "localhost:tezvan", true);
        // The address has colons of its own inside the brackets, so the first colon in the text is
        // not the one that separates host and file.
        row("IPv6 server with port", "[::1]/3050:/srv/t.gdb", true);
        row("server file with Turkish letters", "127.0.0.1/3050:/srv/Ayşe Market/Çağrı.fdb", true);
    }
    void pathForms()
    {
        QFETCH(QString, path);
        QFETCH(bool, server);
        QCOMPARE(DatabasePath::isServerPath(path), server);
    }

    // Turkish letters in folder and file names reach the engine intact; the
    // data path that names them is WIN1254 text like every other.
    void turkishFileNames_data() { addLocations(); }
    void turkishFileNames()
    {
        QFETCH(bool, server);
        if (server)
            TEZVAN_REQUIRE_SERVER();
        const QString root = testdb::tempFolder();
        const QString market = QDir(root).filePath(QStringLiteral("Ayşe Market"));
        const QString folder = QDir(market).filePath(QStringLiteral("Şükrü Öğün"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = QDir(folder).filePath(server ? QStringLiteral("Çağrı Işık.fdb")
                                                          : QStringLiteral("TezvanPro.gdb"));
        QString path = file;
        if (server) {
            // The server creates the file as its own user.
            const passwd* pw = getpwnam("firebird");
            // Without this account there is no owner to give the folders to, and pw is
            // dereferenced in the loop below.
            QVERIFY(pw);
            // All three levels change hands, since the server has to pass through the outer
            // folders as well as write in the innermost one.
            for (const QString& dir : {root, market, folder})
                QCOMPARE(chown(QFile::encodeName(dir).constData(), pw->pw_uid, pw->pw_gid), 0);
            path = testdb::serverAddress() + QLatin1Char(':') + file;
        }
        {
            // The block closes the creating connection before the file is looked for and opened
            // again, so what follows works from what is on disk.
            Database db;
            db.create(path, testdb::password());
            createSchema(db, storeSchema());
            db.execute(QStringLiteral("INSERT INTO VERI (VERID, YOL) VALUES (1, ?)"), {path});
            db.commit();
        }
        QVERIFY2(QFileInfo::exists(file), qPrintable(file)); // under its own name, not a transliteration
        Database db;
        db.open(path, testdb::password());
        const auto veri = db.queryOne(QStringLiteral("SELECT YOL, OCTET_LENGTH(YOL) FROM VERI"));
        QCOMPARE(veri->text(QStringLiteral("YOL")), path);
        QCOMPARE(veri->at(1).toInt(), path.size()); // one byte a letter: WIN1254
        Database again;
        // Opens with the text read back from the table and not with path, so one wrongly stored
        // letter would already fail here.
        again.open(veri->text(QStringLiteral("YOL")), testdb::password());
        // compareSchema() lists the differences; an empty list means that the tables are as
        // created.
        QCOMPARE(compareSchema(again, storeSchema()), QStringList());
    }

    void localFileNamesIgnoreCase()
    {
        // On a file system that tells upper from lower case, the spelling asked for below names
        // nothing, so open() has to find the real folder and file itself.
        const QString root = testdb::tempFolder();
        const QString dir = QDir(root).filePath(QStringLiteral("Veri"));
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(QFile::copy(testdb::freshCopy(), QDir(dir).filePath(QStringLiteral("TezvanPro.gdb"))));
        Database db;
        // Folders as well as the file: the stored path was written for Windows.
        db.open(QDir(root).filePath(QStringLiteral("VERI/TEZVANPRO.GDB")), testdb::password());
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
        // Nothing creates this file, so for the "missing" row the path is used as it stands; the
        // other kinds write to it or replace it.
        QString path = QDir(testdb::tempFolder()).filePath(QStringLiteral("yok.fdb"));
        QString password = testdb::password();
        if (kind == QLatin1String("junk")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Bytes that cannot be a database header. The file exists and can be read, so this
            // must not be reported as missing.
            f.write(QByteArray(4096, 'x'));
        } else if (kind == QLatin1String("empty")) {
            path.clear();
        } else if (kind == QLatin1String("password")) {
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
            QVERIFY(!e.text().isEmpty());
            // Each kind is tied to its own question, and for the first two a neighbouring one must
            // answer no, since a caller chooses its next step by them. An empty path has no
            // branch: it only needs some text and a database that stays closed.
            if (kind == QLatin1String("missing"))
                QVERIFY2(e.isMissingFile() && !e.isUnreachableServer(), qPrintable(e.text()));
            else if (kind == QLatin1String("junk"))
                QVERIFY2(e.isUnreadableFile() && !e.isMissingFile(), qPrintable(e.text()));
            else if (kind == QLatin1String("password"))
                QVERIFY2(e.isWrongPassword(), qPrintable(e.text()));
            else if (kind == QLatin1String("unreachable"))
                QVERIFY2(e.isUnreachableServer(), qPrintable(e.text()));
        }
        // A failed open must leave no half-open object behind.
        QVERIFY(!db.isOpen());
    }

    // Every engine error a person may read leads with what happened and what
    // to do, the engine's own text after it; each is made by a real database.
    void engineErrorsLeadInTurkish_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("lead");
        // Only the beginning of each message is listed; the test compares with startsWith(), so
        // the advice after it can be reworded freely.
        QTest::newRow("missing file")
            << u"missing"_s << u"Veritabanı açılamadı: veri yolundaki dosya bulunamadı"_s;
        QTest::newRow("foreign file")
            << u"junk"_s << u"Veritabanı açılamadı: dosya bozuk ya da bu programın"_s;
        QTest::newRow("wrong password")
            << u"password"_s
            << u"Veritabanına girilemedi: veritabanı kullanıcısı ya da parolası kabul edilmedi"_s;
        QTest::newRow("wrong store user's password")
            << u"storepassword"_s
            << u"Veritabanına girilemedi: veritabanı kullanıcısı ya da parolası kabul edilmedi"_s;
        QTest::newRow("store user without a right")
            << u"noright"_s << u"Veritabanı kullanıcısının bu işe hakkı yok"_s;
        QTest::newRow("no server") << u"unreachable"_s << u"Veritabanı sunucusuyla bağlantı kurulamadı"_s;
        QTest::newRow("duplicate key") << u"duplicate"_s << u"Bu kayıt zaten var"_s;
        QTest::newRow("check constraint") << u"check"_s << u"Kayıt veritabanının kurallarına uymuyor"_s;
        QTest::newRow("missing parent") << u"foreign"_s << u"Kayıt veritabanının kurallarına uymuyor"_s;
        QTest::newRow("text too long") << u"truncation"_s << u"Yazılan metin alanına sığmıyor"_s;
        QTest::newRow("row held by another till") << u"conflict"_s << u"Bu kayıt şu anda başka bir kasada"_s;
        QTest::newRow("server lost the connection") << u"lost"_s << u"Sunucu bağlantısı koptu"_s;
        QTest::newRow("row stuck in limbo") << u"limbo"_s << u"Yarım kalmış bir kayıt işlemi"_s;
    }
    // One body serves all kinds. Everything that may fail stands in a single try, and the first
    // refusal ends it: a bad path or password already fails at the open, the others in their own
    // branch after the tables are set up.
    void engineErrorsLeadInTurkish()
    {
        QFETCH(QString, kind);
        QFETCH(QString, lead);
        // "unreachable" is left out because it needs a port where nothing answers, not a running
        // server.
        const bool server = kind == u"password" || kind == u"lost" || kind == u"limbo" ||
                            kind == u"storepassword" || kind == u"noright";
        if (server)
            TEZVAN_REQUIRE_SERVER();
        QString path = server ? testdb::freshServerCopy() : testdb::freshCopy();
        QString password = testdb::password();
        if (kind == u"missing") {
            path = QDir(testdb::tempFolder()).filePath(u"yok.fdb"_s);
        } else if (kind == u"junk") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(16384, 'x'));
        } else if (kind == u"password") {
            password = u"yanlis-sifre"_s;
        } else if (kind == u"unreachable") {
            path = u"127.0.0.1/3059:/srv/yok.fdb"_s;
        }
        std::optional<DatabaseError> error;
        std::optional<ServerUser> user;
        if (kind == u"storepassword" || kind == u"noright") {
            user.emplace(path);
            bool made = false;
            const QString said = user->make(made);
            // If the user could not be made, the row stops here with the tool's own words;
            // otherwise a later refusal could come from the missing user instead of the case being
            // tested.
            QVERIFY2(made, qPrintable(said));
        }
        Database db;
        Database other;
        try {
            // This open has to throw. The ordinary one below it is not reached for this kind.
            if (kind == u"storepassword")
                db.open(path, DatabaseLogin(user->name, u"yanlis-sifre"_s));
            db.open(path, password);
            // Each column offers one rule to break: ID the key, N the check, T the length, and
            // TZ_B.A the reference.
            db.execute(u"CREATE TABLE TZ_A (ID INTEGER NOT NULL PRIMARY KEY, N INTEGER CHECK (N > 0), "
                       "T VARCHAR(3))"_s);
            db.execute(u"CREATE TABLE TZ_B (ID INTEGER NOT NULL, A INTEGER REFERENCES TZ_A (ID))"_s);
            // The tables have to be committed before the statements after this can use them.
            db.commit();
            db.execute(u"INSERT INTO TZ_A (ID, N) VALUES (1, 1)"_s);
            // Committed so that the other connections of the conflict, limbo and lost cases find
            // the row.
            db.commit();
            if (kind == u"duplicate") {
                // N = 2 satisfies the check, so the repeated ID is the only thing wrong. The next
                // two cases likewise break a single rule: a new ID with N = -1, and a parent 99
                // that does not exist.
                db.execute(u"INSERT INTO TZ_A (ID, N) VALUES (1, 2)"_s);
            } else if (kind == u"check") {
                db.execute(u"INSERT INTO TZ_A (ID, N) VALUES (2, -1)"_s);
            } else if (kind == u"foreign") {
                db.execute(u"INSERT INTO TZ_B (ID, A) VALUES (1, 99)"_s);
            } else if (kind == u"truncation") {
                // The text is put together by the engine, 'ABC1DEF' with 7 letters for a column of
                // 3. Passed as a parameter it would simply be cut to the width, as
                // textLongerThanItsColumn shows, and no error would arise.
                db.execute(u"UPDATE TZ_A SET T = 'ABC' || N || 'DEF'"_s);
            } else if (kind == u"conflict") {
                other.open(path, password);
                // Left uncommitted, so that the UPDATE on db meets a row that is held.
                other.execute(u"UPDATE TZ_A SET N = 5"_s);
                db.execute(u"UPDATE TZ_A SET N = 6"_s);
            } else if (kind == u"limbo") {
                // A unit prepared by a till that then went away: the server keeps it in limbo.
                db.close();
                using namespace Firebird;
                IMaster* master = fb_get_master_interface();
                IStatus* status = master->getStatus();
                ThrowStatusWrapper st(status);
                IXpbBuilder* dpb =
                    master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
                dpb->insertString(&st, isc_dpb_user_name, "SYSDBA");
                dpb->insertString(&st, isc_dpb_password, password.toUtf8().constData());
                IProvider* provider = master->getDispatcher();
                IAttachment* att = provider->attachDatabase(&st, path.toUtf8().constData(),
                                                            dpb->getBufferLength(&st), dpb->getBuffer(&st));
                ITransaction* tra = att->startTransaction(&st, 0, nullptr);
                att->execute(&st, tra, 0, "UPDATE TZ_A SET N = 3", 1, nullptr, nullptr, nullptr, nullptr);
                // From here on the server may neither commit nor roll back this transaction by
                // itself, even if its connection goes away.
                tra->prepare(&st, 0, nullptr);
                other.open(path, password);
                // Ends the attachments of this process except the one that asks. db is closed by
                // now, so this hits att, and its prepared transaction is left without a client to
                // decide it.
                other.execute(u"DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                              "AND MON$REMOTE_PID = ?"_s,
                              {qint64(QCoreApplication::applicationPid())});
                other.commit();
                // The connection behind tra and att is gone, so neither commit() nor detach() can
                // reach the server. release() only gives up the objects on this side.
                tra->release();
                att->release();
                dpb->dispose();
                provider->release();
                status->dispose();
                db.open(path, password);
                // The row's newest version belongs to the undecided transaction, so it can be
                // neither overwritten nor passed over, and the engine reports limbo instead of an
                // ordinary conflict.
                db.execute(u"UPDATE TZ_A SET N = 4"_s);
            } else if (kind == u"noright") {
                // A table the store user was never granted (one the tool did not know of).
                other.open(path, user->login());
                other.query(u"SELECT * FROM TZ_A"_s);
            } else if (kind == u"lost") {
                // The server ends this attachment from another one.
                other.open(path, password);
                // There is no filter by process here, so every attachment to this database other
                // than the one asking is ended, db included. The next query on db is the first to
                // notice.
                other.execute(u"DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION"_s);
                other.commit();
                db.query(u"SELECT * FROM TZ_A"_s);
            }
        } catch (const DatabaseError& e) {
            error = e;
        }
        // Has to come first: the lines below dereference error, and a kind that provoked nothing
        // must fail with its own message.
        QVERIFY2(error, "the database refused nothing");
        QVERIFY2(error->text().startsWith(lead), qPrintable(error->text()));
        // The engine's text follows for the maintainer.
        QVERIFY2(error->text().endsWith(error->engineText()) && error->engineText() != error->text(),
                 qPrintable(error->text()));
    }

    void schemaOfANewStoreMatches()
    {
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        // An empty list means that no table or column differs from what storeSchema() describes.
        QCOMPARE(compareSchema(db, storeSchema()), QStringList());
        // Every string column's width is what the writer cuts to.
        QCOMPARE(storeSchema().width(QStringLiteral("STOK"), QStringLiteral("STK_ADI")), 32);
        // KDV is not a text column, and its width of 0 says that there is nothing to cut.
        QCOMPARE(storeSchema().width(QStringLiteral("STOK"), QStringLiteral("KDV")), 0);
    }

    void barcodeLookupUsesItsIndex()
    {
        Database db;
        db.open(testdb::freshCopy(testdb::Template::Demo), testdb::password());
        // Sorting by the name expression, not the name column, keeps the engine
        // from walking the whole name index to honour the order.
        const QString plan = db.plan(
            QStringLiteral("SELECT FIRST 1 * FROM STOK WHERE STOK_BARKOD = ? ORDER BY STK_ADI || ''"));
        // The whole plan is compared, not just the index name: the rows of one barcode are fetched
        // through its index and only those few are sorted.
        QCOMPARE(plan, QStringLiteral("PLAN SORT (STOK INDEX (IX_STOK_STOK_BARKOD))"));
        // The counter-check: with the plain column the engine does walk the name index. If this
        // ever stops being true, the odd-looking || '' in the query above is no longer needed.
        const QString walked =
            db.plan(QStringLiteral("SELECT FIRST 1 * FROM STOK WHERE STOK_BARKOD = ? ORDER BY STK_ADI"));
        QVERIFY2(walked.contains(QLatin1String("ORDER IX_STOK_STK_ADI")), qPrintable(walked));
    }
};

int main(int argc, char** argv)
{
    // Has to exist before the tests run, as the Qt calls in them count on an application object.
    QCoreApplication app(argc, argv);
    TestDatabase t;
    // An error that no test expected ends the run with the text of the DatabaseError in the
    // output, where an uncaught exception would end it without that text.
    try {
        return QTest::qExec(&t, argc, argv);
    } catch (const DatabaseError& e) {
        qFatal("%s", qPrintable(e.text()));
    }
}
#include "tst_database.moc"
