#include "ServerUser.h"
#include "TestDatabase.h"
#include "common/database/Database.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

// The store server's set-up run again: the passwords it made are kept, so that no till is locked
// out, unless new ones are asked for. The parts of scripts/store-server.sh that keep them, run as
// the script runs them; against the loopback server only with a store user of the test's own.
class TestStoreServer : public QObject {
    Q_OBJECT

    struct Run {
        bool ok;
        QString out;
    };

    // `script` after sourcing scripts/store-secrets.sh; TEZVAN_DB_PASSWORD: the administrator's.
    static Run secrets(const QString& script)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"TEZVAN_DB_PASSWORD"_s, testdb::password());
        p.setProcessEnvironment(env);
        p.start(u"bash"_s, {u"-c"_s, u"set -euo pipefail; source \"$0\"; "_s + script,
                            qEnvironmentVariable("TEZVAN_SOURCE_DIR") + u"/scripts/store-secrets.sh"_s});
        const bool finished = p.waitForFinished(60000);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        return {finished && p.exitCode() == 0, QString::fromUtf8(p.readAllStandardOutput()).trimmed() + err};
    }

    static QString kept(const QString& file, bool fresh)
    {
        const Run r = secrets(u"keep_password '%1' %2"_s.arg(file).arg(fresh ? 1 : 0));
        return r.ok ? r.out : QString();
    }

private slots:
    void passwordIsKept_data()
    {
        QTest::addColumn<QByteArray>("before"); // the file's content; "-": no file
        QTest::addColumn<bool>("fresh");        // --new-passwords
        QTest::addColumn<bool>("same");
        QTest::newRow("first run") << QByteArray("-") << false << false;
        QTest::newRow("run again") << QByteArray("Es1ki2Sifre3\n") << false << true;
        QTest::newRow("run again, no line end") << QByteArray("Es1ki2Sifre3") << false << true;
        QTest::newRow("new passwords asked for") << QByteArray("Es1ki2Sifre3\n") << true << false;
        QTest::newRow("empty file of a run stopped half-way") << QByteArray("") << false << false;
    }
    void passwordIsKept()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, fresh);
        QFETCH(bool, same);
        const QString file = QDir(testdb::tempFolder()).filePath(u"sysdba.password"_s);
        if (before != "-") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        const QString password = kept(file, fresh);
        QVERIFY2(password.size() == 20 || (same && password == u"Es1ki2Sifre3"_s), qPrintable(password));
        QCOMPARE(password == u"Es1ki2Sifre3"_s, same);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()).trimmed(), password);
        QCOMPARE(f.permissions() &
                     ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                 QFile::Permissions());
        // And the run after it keeps what this one left.
        QCOMPARE(kept(file, false), password);
    }

    // The store user as the set-up makes it, run a second time: the till's login still works;
    // with new passwords the old one is refused with a message that says what to do.
    void storeUserOutlivesARerun()
    {
        TEZVAN_REQUIRE_SERVER();
        const QString path = testdb::freshServerCopy();
        ServerUser user(path); // made here so that it is dropped with the test
        bool made = false;
        const QString said = user.make(made);
        QVERIFY2(made, qPrintable(said));
        const QString file = QDir(testdb::tempFolder()).filePath(u"store-user.password"_s);
        const QString make = u"make_store_user '%1/tezvan-db' '%2' %3 '%4' "_s.arg(
            qEnvironmentVariable("TEZVAN_BIN_DIR"), path, user.name, file);
        const auto login = [&](const QString& password) {
            Database db;
            db.open(path, DatabaseLogin(user.name, password));
            return db.queryOne(u"SELECT FISNO FROM FIS"_s)->at(0).toInt();
        };

        Run r = secrets(make + u"0"_s);
        QVERIFY2(r.ok, qPrintable(r.out));
        const QString first = kept(file, false);
        QCOMPARE(login(first), 1);
        r = secrets(make + u"0"_s);
        QVERIFY2(r.ok, qPrintable(r.out));
        QCOMPARE(kept(file, false), first);
        QCOMPARE(login(first), 1);

        r = secrets(make + u"1"_s);
        QVERIFY2(r.ok, qPrintable(r.out));
        QVERIFY2(!r.out.contains(first), qPrintable(r.out));
        const QString second = kept(file, false);
        QVERIFY(second != first);
        QVERIFY2(!r.out.contains(second), qPrintable(r.out));
        QCOMPARE(login(second), 1);
        try {
            login(first);
            QFAIL("the old password still signs in");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.isWrongPassword() && e.text().contains(u"[Database]"_s), qPrintable(e.text()));
        }
    }
};

QTEST_GUILESS_MAIN(TestStoreServer)
#include "tst_storeserver.moc"
