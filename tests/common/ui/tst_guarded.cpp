/*
 * Checks the wrapper that runs a piece of database work and turns a refusal into one message for
 * the person and one warning in the log. The tests pass a lambda to guarded along with scripted
 * dialogs, then look at the result, the box and the captured log line. They share one connection
 * to a copy of the test database, so committed rows stay for later tests. The message handler is
 * process-wide, so a test that replaces it puts it back before its checks.
 */
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/ui/Guarded.h"

#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcGuardedTest, "tezvan.guardedtest")

namespace {

// The warnings logged while a test runs, by category.
QList<QPair<QString, QString>> logged;

// A message handler is a plain function, so it hands its findings over in the file-level list.
// Messages of other types are dropped while it is installed.
void capture(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg)
        logged.append({QString::fromLatin1(context.category), text});
}

} // namespace

// The edge of a user action: a real refusal of the database reaches the
// person as one box and the maintainer as one log line, and stops the work.
class TestGuarded : public QObject {
    Q_OBJECT

    Database m_db;

private slots:
    void initTestCase() { m_db.open(testdb::freshCopy(), testdb::password()); }
    // Runs before every data row as well, so the check for exactly one line does not count an
    // earlier row's warning.
    void init() { logged.clear(); }

    void showsLogsAndStops_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("lead");     // how the box begins; empty: no box
        QTest::addColumn<QString>("sqlState"); // logged with it
        QTest::newRow("work without error") << u"none"_s << QString() << QString();
        QTest::newRow("engine refuses a duplicate key")
            << u"duplicate"_s << u"Bu kayıt zaten var"_s << u"23000"_s;
        QTest::newRow("engine refuses an unknown table")
            << u"table"_s << u"Veritabanı bu programın sürümünden eski"_s << u"42S02"_s;
        QTest::newRow("layer refuses a number") << u"number"_s << u"Sayı değil: GRUB.GRUBIDN"_s << u"22018"_s;
    }
    void showsLogsAndStops()
    {
        QFETCH(QString, kind);
        QFETCH(QString, lead);
        QFETCH(QString, sqlState);
        // A fresh key lets the first insert of the duplicate case succeed, so the refusal comes
        // from the second.
        const int key = m_db.nextKey(u"GRUB_GRUBIDN_GEN"_s);
        const auto insert = [&](const QVariant& id) {
            m_db.execute(u"INSERT INTO GRUB (GRUBIDN, GRUP_ADI) VALUES (?, ?)"_s, {id, u"DENEME"_s});
        };
        ScriptedDialogs dialogs;
        bool after = false;
        const QtMessageHandler previous = qInstallMessageHandler(capture);
        const bool ran = guarded(dialogs, lcGuardedTest, "writing a group", [&] {
            if (kind == u"duplicate"_s) {
                insert(key);
                insert(key);
            } else if (kind == u"table"_s) {
                m_db.query(u"SELECT * FROM NO_SUCH_TABLE"_s);
            } else if (kind == u"number"_s) {
                insert(u"bir"_s);
            }
            // Reached only if the work above threw nothing, so it tells whether a refusal cut the
            // work short.
            after = true;
        });
        // A failed QCOMPARE returns from the function at once, so restoring the handler after the
        // checks could leave capture installed for the following tests.
        qInstallMessageHandler(previous);
        m_db.commit();

        // An empty lead marks the row without an error: guarded must then return true, and false
        // in the other rows.
        QCOMPARE(ran, lead.isEmpty());
        QCOMPARE(after, lead.isEmpty());
        QCOMPARE(dialogs.unexpected(), 0);
        if (lead.isEmpty()) {
            QVERIFY(dialogs.shown().isEmpty());
            QVERIFY(logged.isEmpty());
            return;
        }
        QCOMPARE(dialogs.errors().size(), 1);
        const QString box = dialogs.errors().first();
        QVERIFY2(box.startsWith(lead), qPrintable(box));
        QCOMPARE(logged.size(), 1);
        QCOMPARE(logged.first().first, u"tezvan.guardedtest"_s);
        const QString line = logged.first().second;
        QVERIFY2(line.startsWith(u"writing a group failed: "_s), qPrintable(line));
        // The log line repeats the full text of the box and adds the SQLSTATE, so what a person
        // reads out can be matched to its line.
        QVERIFY2(line.contains(box), qPrintable(line));
        QVERIFY2(line.contains(u"SQLSTATE "_s + sqlState), qPrintable(line));
    }

    // An action with a sentence of its own shows it first, the database's text under it.
    void leadComesFirst()
    {
        ScriptedDialogs dialogs;
        const QtMessageHandler previous = qInstallMessageHandler(capture);
        const bool ran = guarded(dialogs, lcGuardedTest, "reading the list", u"Liste okunamadı.\n"_s,
                                 [&] { m_db.query(u"SELECT * FROM NO_SUCH_TABLE"_s); });
        qInstallMessageHandler(previous);
        QVERIFY(!ran);
        QCOMPARE(dialogs.errors().size(), 1);
        // The sentence passed in ends with a line break, so splitting there leaves it alone in
        // entry 0 and starts the database's text in entry 1.
        const QStringList lines = dialogs.errors().first().split(u'\n');
        QCOMPARE(lines.first(), u"Liste okunamadı."_s);
        QVERIFY2(lines.at(1).startsWith(u"Veritabanı bu programın sürümünden eski"_s),
                 qPrintable(lines.at(1)));
        QVERIFY2(dialogs.errors().first().contains(u"NO_SUCH_TABLE"_s), qPrintable(dialogs.errors().first()));
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged.first().second.contains(u"NO_SUCH_TABLE"_s), qPrintable(logged.first().second));
    }

    // Work with a result gives it back, or nothing once the database refused it.
    void resultOrNothing()
    {
        ScriptedDialogs dialogs;
        const QtMessageHandler previous = qInstallMessageHandler(capture);
        const auto groups = guarded(dialogs, lcGuardedTest, "counting the groups", [&] {
            // COUNT(*) gives a row even for an empty table, so the result of queryOne can be used
            // without a check.
            return m_db.queryOne(u"SELECT COUNT(*) FROM GRUB"_s)->at(0).toInt();
        });
        const auto missing = guarded(dialogs, lcGuardedTest, "counting a missing table", [&] {
            return m_db.queryOne(u"SELECT COUNT(*) FROM NO_SUCH_TABLE"_s)->at(0).toInt();
        });
        qInstallMessageHandler(previous);
        QVERIFY(groups.has_value());
        // Counted again rather than compared with a fixed number, because the duplicate case may
        // have added a row to GRUB.
        QCOMPARE(*groups, m_db.queryOne(u"SELECT COUNT(*) FROM GRUB"_s)->at(0).toInt());
        QVERIFY(!missing.has_value());
        QCOMPARE(dialogs.errors().size(), 1);
        QCOMPARE(logged.size(), 1);
    }

    // Only a database refusal is the helper's: any other failure is not turned into a box.
    void otherFailuresPassThrough()
    {
        ScriptedDialogs dialogs;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, guarded(dialogs, lcGuardedTest, "working", [] {
                                     throw std::logic_error("not a database error");
                                 }));
        QVERIFY(dialogs.shown().isEmpty());
    }
};

// The guiless main creates no GUI application, which is enough because the dialogs are scripted
// and no real box opens.
QTEST_GUILESS_MAIN(TestGuarded)
#include "tst_guarded.moc"
