#include "VatByRate.h"

#include "common/database/Database.h"
#include "common/ui/Numbers.h"

#include <QDateTime>

namespace {

struct LineRows {
    const char* table;
    const char* date;
    const char* vat;
    const char* barcode;
    const char* where;
};

// The one statement that sums VAT by rate. The day is taken apart rather
// than cast: a store of the old dialect keeps the time in a cast date. The
// item is read through its barcode index; where a store carried over shares
// a code between items, the line takes the one a scan finds, and only once.
QString sumSql(const LineRows& rows)
{
    return QStringLiteral("SELECT D, RATE, SUM(VAT) VAT FROM (SELECT EXTRACT(YEAR FROM l.%1) * 10000 + "
                          "EXTRACT(MONTH FROM l.%1) * 100 + EXTRACT(DAY FROM l.%1) D, "
                          "COALESCE((SELECT FIRST 1 s.KDV FROM STOK s WHERE s.STOK_BARKOD = l.%2 "
                          "ORDER BY s.STK_ADI || ''), 0) RATE, COALESCE(l.%3, 0) VAT FROM %4 l %5) "
                          "GROUP BY D, RATE HAVING ABS(SUM(VAT)) >= 0.005 ORDER BY D, RATE")
        .arg(QLatin1String(rows.date), QLatin1String(rows.barcode), QLatin1String(rows.vat),
             QLatin1String(rows.table), QLatin1String(rows.where));
}

QList<RateVat> sum(Database& db, const LineRows& rows, const QVariantList& params)
{
    QList<RateVat> split;
    for (const Row& r : db.query(sumSql(rows), params))
        split.append(
            {QDate::fromString(QString::number(r.integer(QStringLiteral("D"))), QStringLiteral("yyyyMMdd")),
             r.number(QStringLiteral("RATE")), r.number(QStringLiteral("VAT"))});
    return split;
}

const LineRows journalRows{"GUNLUKSATIS", "TARIH", "KDV", "BARKODNO",
                           "WHERE l.TARIH >= ? AND l.TARIH < ? AND l.KASIYER IN (?, ?)"};

} // namespace

QString RateVat::label() const
{
    return QStringLiteral("KDV %") + formatNumber(rate);
}

QString RateVat::text() const
{
    return label() + QStringLiteral(": ") + formatMoney(vat);
}

QList<RateVat> VatByRate::ofDays(Database& db, const QDate& from, const QDate& to)
{
    // Returned lines carry the time of the return: the day runs to midnight.
    // Sold lines, the undefined product's spelling too.
    return sum(db, journalRows,
               {QDateTime(from, QTime(0, 0)), QDateTime(to.addDays(1), QTime(0, 0)), QStringLiteral("cikis"),
                QStringLiteral("cıkıs")});
}

QString VatByRate::daysSql()
{
    return sumSql(journalRows);
}

QList<RateVat> VatByRate::ofDay(const QList<RateVat>& split, const QDate& day)
{
    QList<RateVat> of;
    for (const RateVat& v : split)
        if (v.day == day)
            of.append(v);
    return of;
}
