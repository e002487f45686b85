#pragma once

#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/platform/Clock.h"
#include "store/cash/CashDesk.h"

#include <QTest>

// A store database with one newest cash-book row and a cashier who may pay out.
struct CashFixture {
    Database db;
    FixedClock clock{QDateTime(QDate(2026, 12, 21), QTime(14, 30))};
    ScriptedDialogs dialogs;

    static SignedInUser cashier(bool mayPay = true)
    {
        SignedInUser u;
        u.userName = QStringLiteral("AYSE");
        u.rights.setFlag(Right::Odeme, mayPay);
        return u;
    }

    void open() { db.open(testdb::freshCopy(), testdb::password()); }

    // BAKIYE, KBAKIYE, CBAKIYE, IBAKIYE, EBAKIYE, TAHTOP, ODTOP, GUNBASI, KAR; TOPLAM their first three
    void seedNewest(const QList<double>& v)
    {
        db.execute(
            QStringLiteral("INSERT INTO KASA (KASID, TARIH, ISLEMTUR, ISLEMSEK, FISNO, NAKIT, BAKIYE, "
                           "KBAKIYE, CBAKIYE, IBAKIYE, EBAKIYE, TAHTOP, ODTOP, GUNBASI, KAR, TOPLAM) "
                           "VALUES (?, ?, 'Giris', 'Pesinsatis', 7, 12, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {db.nextKey(QStringLiteral("KASA_KASID_GEN1")), clock.workingDate(), v[0], v[1], v[2], v[3], v[4],
             v[5], v[6], v[7], v[8], v[0] + v[1] + v[2]});
        db.commit();
    }

    Row newestRow() { return *db.queryOne(QStringLiteral("SELECT FIRST 1 * FROM KASA ORDER BY KASID DESC")); }
    int count(const QString& table)
    {
        return db.queryOne(QStringLiteral("SELECT COUNT(*) FROM ") + table)->at(0).toInt();
    }
    // BAKIYE, KBAKIYE, CBAKIYE, IBAKIYE, EBAKIYE, TAHTOP, ODTOP, GUNBASI, KAR, TOPLAM of the newest row
    QList<double> running()
    {
        const Row r = newestRow();
        QList<double> v;
        for (const char* c : {"BAKIYE", "KBAKIYE", "CBAKIYE", "IBAKIYE", "EBAKIYE", "TAHTOP", "ODTOP",
                              "GUNBASI", "KAR", "TOPLAM"})
            v << r.number(QString::fromLatin1(c));
        return v;
    }
};
