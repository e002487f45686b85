#pragma once

#include "SaleMode.h"

#include <QString>
#include <optional>

// The prices of a stock item that a line can be priced at.
struct ItemPrices {
    double purchase = 0; // STK_ALIS
    double sale1 = 0;    // STK_SATIS
    double sale2 = 0;    // STKSATIS2
};

// GCC_KDVS and GCC_NETF of a line.
struct VatSplit {
    double vat = 0;
    double net = 0;
};

// The arithmetic of one receipt line. A quantity is pieces, or grams for a
// weighed line, whose price is per kilogram.
namespace linepricing {

// The price of a line on every route: price list 2 only where the item has a
// second price, as an item without one would sell for nothing.
double price(const ItemPrices& item, SaleMode mode, int priceList);

double amount(double price, double quantity, bool weighed);
// The VAT in an amount that holds it (every amount of a line does) and the net left.
VatSplit vat(double amount, double ratePercent);
double profit(double amount, double purchasePrice, double quantity, bool weighed);

// Whether a stored line counts grams: the line keeps no unit, but its amount
// was worked out by one of the two formulas. Where price or quantity is 0 the
// amount cannot tell, and `otherwise` decides.
bool countsGrams(double price, double quantity, double amount, bool otherwise);

// The carcass item (its STOK_BARKOD) that a scale label of this item also moves.
std::optional<QString> carcassBarcode(const QString& itemName);

// The grams an amount of money buys at a price per kilogram, rounded half to
// even; 0 at price 0.
double gramsFor(double money, double pricePerKilo);

} // namespace linepricing
