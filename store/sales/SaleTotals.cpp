/*
 * Builds the texts shown for the open receipt's sums: money fields get a currency suffix, while
 * the quantity is rounded to a whole number.
 */
#include "SaleTotals.h"

#include "common/ui/Numbers.h"
#include "common/ui/TurkishText.h"

#include <cmath>

QString SaleTotals::amountText() const
{
    return formatMoney(amount) + QStringLiteral(" TL.");
}

QString SaleTotals::materialText() const
{
    // "#" shows a whole number and nothing at all for zero.
    const double rounded = std::round(quantity);
    // A quantity of 0.4 rounds to 0 and so leaves the count out.
    const QString count = rounded == 0 ? QString() : QString::number(rounded, 'f', 0);
    return QString::number(lines) + QStringLiteral(" Kalem Malzeme, Toplam ") + count + QStringLiteral(" ") +
           QStringLiteral("Parça/gram");
}

QString SaleTotals::vatText() const
{
    return formatMoney(vat) + QStringLiteral(" TL.");
}

QString SaleTotals::profitText() const
{
    return formatMoney(profit) + QStringLiteral(" TL.");
}
