#pragma once

#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/platform/Installation.h"
#include "store/shell/ProcessEnd.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>

// Records the end of the process instead of ending it.
class RecordingEnd : public ProcessEnd {
public:
    void endProcess(int exitCode) override { codes.append(exitCode); }
    bool ended() const override { return !codes.isEmpty(); }
    QList<int> codes;
};

// An installation folder holding a fresh store database as its "TezvanPro.gdb";
// the program counts as installed in the same folder.
struct StoreFolder {
    explicit StoreFolder(testdb::Template t = testdb::Template::Seed)
        : folder(testdb::tempFolder()), database(QDir(folder).filePath(QStringLiteral("TezvanPro.gdb"))),
          installation(folder, folder)
    {
        if (!QFile::rename(testdb::freshCopy(t), database))
            qFatal("cannot place the store database in %s", qPrintable(folder));
    }
    // A small executable placed below the folder, as an outside program would be.
    QString placeProgram(const QString& relative) const
    {
        const QString path = QDir(folder).filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        f.write("#!/bin/sh\nexit 0\n");
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
        return path;
    }

    QString folder;
    QString database;
    Installation installation;
};

namespace shelltest {

// A SIFRE row; rights not named are "False".
inline void addUser(Database& db, int id, const QString& name, const QVariant& password,
                    const QStringList& granted = {})
{
    QStringList columns = {QStringLiteral("SIFID"), QStringLiteral("KULLANICIADI"), QStringLiteral("AD"),
                           QStringLiteral("SIFRE")};
    QVariantList values = {id, name, name, password};
    for (const char* right :
         {"TANIMLAMA", "STOKGIRISI", "NAKITGIRIS", "ALIS", "TAHSILAT", "GUNCELLEME", "ODEME"}) {
        columns << QString::fromLatin1(right);
        values << (granted.contains(QString::fromLatin1(right)) ? QStringLiteral("True")
                                                                : QStringLiteral("False"));
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    db.execute(QStringLiteral("INSERT INTO SIFRE (%1) VALUES (%2)")
                   .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
               values);
}

// The text of one column of every row of a query, read on a connection of its own.
inline QStringList column(const QString& databasePath, const QString& sql, const QString& name)
{
    Database db;
    db.open(databasePath, testdb::password());
    QStringList out;
    for (const Row& r : db.query(sql))
        out << r.text(name);
    return out;
}

} // namespace shelltest
