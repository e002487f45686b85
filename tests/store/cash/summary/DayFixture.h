#pragma once
// A known day: receipts at known hours, today and a week before, of every kind; the journal
// of its lines; items above and below their levels; customers within and over their limits.
#include "StockItems.h"
#include "common/database/Database.h"
#include "common/platform/Clock.h"

#include <QTime>

using namespace Qt::StringLiterals;

class KnownDay {
public:
    explicit KnownDay(Database& db) : db(db) {}
    FixedClock clock{QDateTime(QDate(2026, 12, 20), QTime(15, 30))};

    void write()
    {
        const QDate today = clock.today(), weekBefore = today.addDays(-7);
        sale(today, QTime(9, 15), u"Pesin"_s, 40);
        sale(today, QTime(9, 50), u"Kredikarti"_s, 60);
        sale(today, QTime(14, 5), u"cari"_s, 25.5);
        sale(today, QTime(14, 40), u"Pesin"_s, 10);
        sale(today, QVariant(), u"Pesin"_s, 7); // from a completion that kept no time
        sale(today, QTime(11, 0), u"iade"_s, 12);
        sale(today, QTime(11, 5), u"Müşteriden İade"_s, 3);
        sale(today, QTime(12, 0), u"Promasyon/Tüketimim"_s, 4);
        sale(today, QTime(12, 30), u"iptal"_s, 99);      // a cancelled receipt is no sale
        sale(today, QTime(13, 0), u"stok giris"_s, 500); // nor are goods in
        sale(weekBefore, QTime(9, 0), u"Pesin"_s, 30);
        sale(weekBefore, QTime(14, 59), u"Kredikarti"_s, 20);
        sale(today.addDays(-1), QTime(10, 0), u"Pesin"_s, 80);
        sale(today.addDays(-40), QTime(10, 0), u"Pesin"_s, 1000); // outside the 30 days

        line(today, u"111"_s, u"SÜT"_s, 3, 30);
        line(today, u"222"_s, u"EKMEK"_s, 10, 25);
        line(today, u"111"_s, u"SÜT"_s, 1, 10);
        line(today, u"333"_s, u"ÇAY"_s, 1, 80);
        line(today, u"444"_s, u"İADE EDİLEN"_s, 5, 500, u" Giris"_s); // a return is no sale
        line(weekBefore, u"555"_s, u"ESKİ"_s, 99, 999);

        stockItem(u"111"_s, u"SÜT"_s).stock(2).add(db);                           // below the shop's 5
        stockItem(u"222"_s, u"EKMEK"_s).stock(30).add(db);                        // fine
        stockItem(u"333"_s, u"ÇAY"_s).stock(15).column(u"MINSTOK"_s, 20).add(db); // below its own 20
        stockItem(u"666"_s, u"TUZ"_s).stock(8).column(u"MINSTOK"_s, 6).add(db);   // above its own 6
        stockItem(u"777"_s, u"ŞEKER"_s).stock(5).add(db);                         // at the shop's 5

        customer(1, u"AHMET"_s, 150, 100); // 50 over
        customer(2, u"MEHMET"_s, 90, 100); // within
        customer(3, u"AYŞE"_s, 400, 200);  // 200 over
        customer(4, u"FATMA"_s, 1000, 0);  // no limit set
        customer(5, u"ALİ"_s, -20, 10);    // the store owes him
        db.commit();
    }

    int nextSale = 1;

    void sale(const QDate& day, const QVariant& time, const QString& kind, double amount)
    {
        db.execute(
            QStringLiteral("INSERT INTO SATIS (SATIS_ID, FIS_NO, TARIH, SATZAMANI, TUTAR, KIME, SAT_SEKLI) "
                           "VALUES (?, ?, ?, ?, ?, 'Perakende Müşteri', ?)"),
            {nextSale, nextSale, QDateTime(day, QTime(0, 0)),
             time.isNull() ? QVariant() : QVariant(QDateTime(day, time.toTime())), amount, kind});
        ++nextSale;
    }
    void line(const QDate& day, const QString& barcode, const QString& name, double quantity, double amount,
              const QString& direction = QStringLiteral("cikis"))
    {
        db.execute(
            QStringLiteral("INSERT INTO GUNLUKSATIS (KAY_IDN, TARIH, SATISNO, BARKODNO, ADI, SATIS_ADEDI, "
                           "SATISTUTARI, KASIYER) VALUES (GEN_ID(GUNLUKSATIS_KAY_IDN_GEN, 1), ?, 1, ?, ?, ?, "
                           "?, ?)"),
            {QDateTime(day, QTime(0, 0)), barcode, name, quantity, amount, direction});
    }
    void customer(int no, const QString& name, double balance, double limit)
    {
        db.execute(QStringLiteral("INSERT INTO CARILER (MUSNO, MUS_ADI, BAKIYE, LIMIT) VALUES (?, ?, ?, ?)"),
                   {no, name, balance, limit});
    }

    Database& db;
};
