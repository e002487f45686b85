/*
 * Fills a fresh database copy with numbered rows whose values can be worked out from the row
 * number, so tests can predict what a report prints. Call open first, then the fill a test needs.
 * A fill adds to what is there and commits once at its end, so calling it twice doubles the rows.
 */
#pragma once

#include "StockItems.h"
#include "TestDatabase.h"
#include "common/database/Database.h"

#include <QDateTime>

// A store of a few hundred rows in each table the list reports read.
struct ListsFixture {
    Database db;

    void open() { db.open(testdb::freshCopy(), testdb::password()); }

    // Balances with cents, so that a sum that drops a row or a page shows.
    static double balance(int i) { return (i % 7 == 0 ? -1 : 1) * (i * 13.25 + 0.5); }

    void customers(int n)
    {
        // Row 1 gets the phone 0532 0000001, the balance 13.75 and 2 November; row 7 is negative,
        // -93.25. Dates repeat after 40 rows.
        for (int i = 1; i <= n; ++i)
            db.execute(QStringLiteral("INSERT INTO CARILER (MUSNO, MUS_ADI, MUS_TEL, BAKIYE, TARIH) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                       {db.nextKey(QStringLiteral("CARILER_MUSNO_GEN2")), QStringLiteral("MÜŞTERİ %1").arg(i),
                        QStringLiteral("0532 %1").arg(i, 7, 10, QLatin1Char('0')), balance(i),
                        QDateTime(QDate(2026, 11, 1).addDays(i % 40), QTime(9, 15))});
        db.commit();
    }

    void days(int n)
    {
        // TUTAR is the sum of the four amounts before it: 100 + 20 + 30.5 + 0 = 150.5 on the first
        // day. Each row is one day later.
        for (int i = 0; i < n; ++i)
            db.execute(
                QStringLiteral("INSERT INTO GUNGUNSATIS (TARIH, NAKIT, CARI, KREDIKARTI, EVEGIDEN, TUTAR, "
                               "KAR, TAHTOP, ODTOP) VALUES (?, ?, 20, 30.5, 0, ?, 12.25, 5, 2)"),
                {QDateTime(QDate(2026, 1, 1).addDays(i), QTime(0, 0)), 100.0 + i, 150.5 + i});
        db.commit();
    }

    void items(int n)
    {
        // Row 1 has the barcode 8690000000001, always 13 digits; each 50th item has no stock.
        for (int i = 1; i <= n; ++i)
            stockItem(QStringLiteral("869%1").arg(i, 10, 10, QLatin1Char('0')),
                      QStringLiteral("ÜRÜN %1").arg(i))
                .prices(i * 0.5, i * 0.75)
                .stock(i % 50)
                .add(db);
        db.commit();
    }

    void suppliers(int n)
    {
        for (int i = 1; i <= n; ++i)
            db.execute(QStringLiteral("INSERT INTO FIRMA (FIRMAID, ADI, TEL1, BAKIYE, BANHESAP, YETKILI) "
                                      "VALUES (?, ?, '0312 444', ?, 'TR12 0006', 'AHMET')"),
                       {db.nextKey(QStringLiteral("FIRMA_FIRMAID_GEN")), QStringLiteral("FİRMA %1").arg(i),
                        balance(i)});
        db.commit();
    }
};
