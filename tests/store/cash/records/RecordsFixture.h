#pragma once

#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/database/RecordList.h"
#include "common/platform/Clock.h"

#include <QStringList>
#include <QTest>
#include <memory>

// A store database with receipts and sold lines written the way the sales
// screens write them, and the reading of what a browser lists.
struct RecordsFixture {
    Database db;
    FixedClock clock{QDateTime(QDate(2026, 12, 20), QTime(14, 30))};
    ScriptedDialogs dialogs;

    static QDate day(int offset) { return QDate(2026, 12, 20).addDays(offset); }

    void open() { db.open(testdb::freshCopy(), testdb::password()); }

    // A SATIS row; a null total where `total` is NaN.
    void sale(int fisNo, int dayOffset, double total, const QString& kind, QTime time = QTime(0, 0))
    {
        db.execute(
            QStringLiteral("INSERT INTO SATIS (SATIS_ID, FIS_NO, TARIH, TUTAR, KIME, SAT_SEKLI, "
                           "SATIS_TKDV, KASIYER) VALUES (?, ?, ?, ?, 'Perakende Müşteri', ?, 0, 'AYSE')"),
            {db.nextKey(QStringLiteral("GEN_SATIS_ID")), fisNo, QDateTime(day(dayOffset), time),
             qIsNaN(total) ? QVariant() : QVariant(total), kind});
    }

    // A GUNLUKSATIS row: direction "cikis" (sold), "giris" (goods in), " Giris" (returned).
    void line(int dayOffset, const QString& name, double quantity, double amount, double vat,
              const QString& direction = QStringLiteral("cikis"), QTime time = QTime(0, 0))
    {
        db.execute(QStringLiteral("INSERT INTO GUNLUKSATIS (KAY_IDN, TARIH, SATISNO, BARKODNO, ADI, "
                                  "SATIS_FIYATI, SATISTUTARI, GRUBU, KASIYER, SATIS_ADEDI, KDV) "
                                  "VALUES (?, ?, 1, '8690001', ?, ?, ?, 'AYSE', ?, ?, ?)"),
                   {db.nextKey(QStringLiteral("GUNLUKSATIS_KAY_IDN_GEN")), QDateTime(day(dayOffset), time),
                    name, quantity ? amount / quantity : 0.0, amount, direction, quantity, vat});
    }

    int count(const QString& table)
    {
        return db.queryOne(QStringLiteral("SELECT COUNT(*) FROM ") + table)->at(0).toInt();
    }

    // The listed rows, each as its columns' texts joined by "|" (numbers as stored).
    static QStringList listed(const RecordList* list, const QStringList& columns)
    {
        QStringList out;
        if (!list || !list->isOpen())
            return out;
        for (int i = 0; i < list->count(); ++i) {
            QStringList cells;
            for (const QString& c : columns) {
                const QVariant v = list->row(i).value(c);
                cells << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble()) : v.toString());
            }
            out << cells.join(u'|');
        }
        return out;
    }
};

// The frame of a records test: a fresh store for every test function, and at
// its end no question asked that was not scripted, nor an answer left over.
class RecordsTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<RecordsFixture> f;

private slots:
    void init()
    {
        f = std::make_unique<RecordsFixture>();
        f->open();
    }
    void cleanup()
    {
        QCOMPARE(f->dialogs.answersLeft(), 0);
        QCOMPARE(f->dialogs.unexpected(), 0);
        f.reset();
    }
};
