/*
 * Stateless arithmetic for one receipt line: a chosen unit price becomes an amount, which yields
 * VAT, net and profit, while countsGrams() works the unit back out of stored figures.
 */
#include "LinePricing.h"

#include <cmath>

namespace linepricing {

double price(const ItemPrices& item, SaleMode mode, int priceList)
{
    if (mode == SaleMode::GoodsIn)
        return item.purchase;
    return priceList == 2 && item.sale2 != 0 ? item.sale2 : item.sale1;
}

namespace {

double units(double quantity, bool weighed)
{
    return weighed ? quantity / 1000 : quantity;
}

} // namespace

double amount(double price, double quantity, bool weighed)
{
    return price * units(quantity, weighed);
}

VatSplit vat(double amount, double ratePercent)
{
    VatSplit v;
    // The rate comes out of a gross amount: 118 at 18 percent holds 118 * 18 / 118 = 18, leaving
    // 100 net.
    v.vat = amount * ratePercent / (100 + ratePercent);
    v.net = amount - v.vat;
    return v;
}

double profit(double amount, double purchasePrice, double quantity, bool weighed)
{
    return amount - purchasePrice * units(quantity, weighed);
}

bool countsGrams(double price, double quantity, double amount, bool otherwise)
{
    const double pieces = price * quantity;
    const double grams = pieces / 1000;
    if (pieces == grams)
        return otherwise;
    // Price 40, quantity 500 and amount 20 give 20000 by pieces but 20 by grams, so grams; a tie
    // counts as pieces.
    return std::abs(amount - grams) < std::abs(amount - pieces);
}

std::optional<QString> carcassBarcode(const QString& itemName)
{
    static const std::pair<const char16_t*, const char16_t*> kinds[] = {
        {u"DANA", u"91000"}, {u"KUZU", u"92000"}, {u"TAVU", u"93000"}};
    // The match is case-sensitive and looks only at the start of the name.
    for (const auto& [prefix, code] : kinds)
        if (itemName.startsWith(QString::fromUtf16(prefix)))
            return QString::fromUtf16(code);
    return std::nullopt;
}

double gramsFor(double money, double pricePerKilo)
{
    // nearbyint rounds half to even in the default rounding mode.
    return pricePerKilo == 0 ? 0 : std::nearbyint(money / (pricePerKilo / 1000));
}

} // namespace linepricing
