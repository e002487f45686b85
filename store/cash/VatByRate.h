#pragma once

#include <QDate>
#include <QList>
#include <QString>

class Database;

// The VAT held in sale lines, summed per VAT rate of their items. Neither the
// open lines nor the journal keep the rate, so each line takes it from its
// item (STOK.KDV) by barcode; a line without an item (an undefined product)
// counts at rate 0. Rates whose VAT sums to nothing are left out.
struct RateVat {
    QDate day; // invalid where the sum is not split by day
    double rate = 0;
    double vat = 0;

    // "KDV %20": the rate as short as it reads, whole rates without decimals.
    QString label() const;
    // "KDV %20: 16,67"
    QString text() const;
};

namespace VatByRate {
// The sold journal rows of the days from `from` to `to`, per day and rate,
// in day then rate order; goods booked in are no sale and do not count.
QList<RateVat> ofDays(Database& db, const QDate& from, const QDate& to);
// The statement ofDays() runs.
QString daysSql();
// The entries of `split` that belong to `day`.
QList<RateVat> ofDay(const QList<RateVat>& split, const QDate& day);
} // namespace VatByRate
