#pragma once

#include "TestDatabase.h"
#include "common/database/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <csignal>

// A store large enough that its backup takes a while: journal rows the
// engine writes out one by one.
inline QString largeStore(int journalRows = 300000)
{
    const QString store = testdb::freshCopy(testdb::Template::Demo);
    Database db;
    db.open(store, testdb::password());
    db.execute(QStringLiteral(
                   "EXECUTE BLOCK (N INTEGER = ?) AS DECLARE I INTEGER = 0; BEGIN WHILE (I < N) DO BEGIN "
                   "INSERT INTO GUNLUKSATIS (KAY_IDN, TARIH, SATISNO, BARKODNO, ADI, SATIS_FIYATI, "
                   "SATISTUTARI, SATIS_ADEDI, KASIYER) VALUES (GEN_ID(GUNLUKSATIS_KAY_IDN_GEN, 1), "
                   "CAST('TODAY' AS TIMESTAMP), :I, '869000100001', 'ÇAY 1000 G SATIŞ SATIRI ' || :I, 120, "
                   "120, 1, 'YONETICI'); I = I + 1; END END"),
               {journalRows});
    db.commit();
    return store;
}

// Starts the store-database tool's backup of store into fbk and kills it
// (SIGKILL) once the engine has written part of the backup into fbk's
// folder; false when it ended before.
inline bool killBackupMidway(const QString& store, const QString& fbk)
{
    const QDir folder = QFileInfo(fbk).absoluteDir();
    const QStringList before = folder.entryList(QDir::Files);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TEZVAN_DB_PASSWORD"), testdb::password());
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("TEZVAN_BIN_DIR") + QStringLiteral("/tezvan-db"),
            {QStringLiteral("backup"), store, fbk});
    if (!p.waitForStarted())
        return false;
    const auto written = [&] {
        const QFileInfoList files = folder.entryInfoList(QDir::Files);
        return std::any_of(files.begin(), files.end(), [&](const QFileInfo& f) {
            return !before.contains(f.fileName()) && f.size() > 100000;
        });
    };
    QElapsedTimer waited;
    waited.start();
    while (!written() && p.state() == QProcess::Running && waited.elapsed() < 60000)
        QTest::qWait(2);
    if (p.state() != QProcess::Running)
        return false;
    ::kill(pid_t(p.processId()), SIGKILL);
    p.waitForFinished();
    return p.exitStatus() == QProcess::CrashExit;
}
