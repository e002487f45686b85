#pragma once

#include <QString>
#include <optional>

// What one piece of an item holds, as a shelf label's price per kilogram,
// litre or piece is worked out from it: "500 G", "1,5 LT", "10 ADET".
struct NetQuantity {
    double amount = 0;
    QString unit; // G, KG, ML, LT or ADET

    // A number and a unit, blanks between them or none; the unit in either
    // case and also as GR, L, LİTRE, AD. The amount above 0 and up to 99999, at
    // most 3 decimals. nullopt for anything else.
    static std::optional<NetQuantity> read(const QString& typed);
    // From the stored amount and unit; nullopt where either is missing or not one of ours.
    static std::optional<NetQuantity> stored(double amount, const QString& unit);
    QString text() const; // "500 G", "1,5 LT"

    // The price of one kilogram, litre or piece for a piece sold at `price`.
    double unitPrice(double price) const;
    QString baseUnit() const; // "kg", "lt", "adet"
};
