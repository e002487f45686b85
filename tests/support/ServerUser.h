#pragma once

#include "TestDatabase.h"
#include "common/database/Database.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>

// A store user of the loopback server for one test, made on one store by the store-database
// tool as the server's set-up makes it ("tezvan-db store-user"), with a name no other test
// takes; it is dropped from the server when it goes. The administrator's password stays.
class ServerUser {
public:
    explicit ServerUser(QString storePath)
        : name(QStringLiteral("TZT%1_%2")
                   .arg(QCoreApplication::applicationPid())
                   .arg(QRandomGenerator::global()->bounded(1000000))),
          password(QStringLiteral("sk%1").arg(QRandomGenerator::global()->generate64(), 0, 36)),
          path(std::move(storePath))
    {
    }
    ~ServerUser()
    {
        if (!made)
            return;
        try {
            Database db;
            db.open(path, testdb::password());
            db.execute(QStringLiteral("DROP USER %1").arg(name));
            db.commit();
        } catch (const DatabaseError& e) {
            qWarning("the server user %s is left behind: %s", qPrintable(name), qPrintable(e.text()));
        }
    }
    ServerUser(const ServerUser&) = delete;
    ServerUser& operator=(const ServerUser&) = delete;

    // Runs the tool; what it said, for a failure's message. `ok` tells how it ended.
    QString make(bool& ok) { return tool({QStringLiteral("store-user"), path, name}, password, ok); }
    // Any other command of the tool, as the server's administrator.
    QString tool(const QStringList& args, const QString& input, bool& ok)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TEZVAN_DB_USER"), DatabaseLogin::administrator());
        env.insert(QStringLiteral("TEZVAN_DB_PASSWORD"), testdb::password());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(qEnvironmentVariable("TEZVAN_BIN_DIR") + QStringLiteral("/tezvan-db"), args);
        p.write(input.toUtf8() + '\n');
        p.closeWriteChannel();
        ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        made = made || args.value(0) == QLatin1String("store-user");
        return QString::fromUtf8(p.readAll());
    }
    DatabaseLogin login() const { return {name, password}; }

    const QString name;
    const QString password;
    const QString path;

private:
    bool made = false;
};
