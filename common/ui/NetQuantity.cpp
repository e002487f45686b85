/*
 * Reads a pack's quantity from typed text or stored values and works out its price per base unit.
 * read() splits the text, brings the unit to its stored spelling and passes both to stored(),
 * which holds the unit and range checks for either way in. unitPrice() and baseUnit() look the
 * unit up again in the same table.
 */
#include "NetQuantity.h"

#include "Numbers.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct Unit {
    QString name;  // as stored
    double inBase; // how many of the base unit one of it is
    QString base;
};

const QList<Unit>& units()
{
    static const QList<Unit> all{{u"G"_s, 0.001, u"kg"_s},
                                 {u"KG"_s, 1, u"kg"_s},
                                 {u"ML"_s, 0.001, u"lt"_s},
                                 {u"LT"_s, 1, u"lt"_s},
                                 {u"ADET"_s, 1, u"adet"_s}};
    return all;
}

const Unit* unitNamed(const QString& name)
{
    for (const Unit& u : units())
        if (u.name == name)
            return &u;
    return nullptr;
}

// Other ways the unit is written on a pack.
QString canonical(const QString& typed)
{
    // Turkish rules make "litre" into "LİTRE", the spelling compared below; plain upper-casing
    // would give "LITRE" and miss it. An unknown unit goes through unchanged and is refused by
    // stored().
    QString u = QLocale(QLocale::Turkish).toUpper(typed);
    if (u == u"GR"_s || u == u"GRAM"_s)
        return u"G"_s;
    if (u == u"L"_s || u == u"LİTRE"_s)
        return u"LT"_s;
    if (u == u"AD"_s)
        return u"ADET"_s;
    return u;
}

constexpr double largest = 99999;

} // namespace

std::optional<NetQuantity> NetQuantity::read(const QString& typed)
{
    // A fourth decimal falls into the unit part: "1,2345KG" gives the unit "5KG", which stored()
    // refuses.
    static const QRegularExpression form(u"^\\s*([0-9]+(?:[.,][0-9]{1,3})?)\\s*(\\S+)\\s*$"_s);
    const QRegularExpressionMatch m = form.match(typed);
    if (!m.hasMatch())
        return std::nullopt;
    const std::optional<double> amount = parseNumber(m.captured(1));
    if (!amount)
        return std::nullopt;
    return stored(*amount, canonical(m.captured(2)));
}

std::optional<NetQuantity> NetQuantity::stored(double amount, const QString& unit)
{
    const Unit* u = unitNamed(unit.trimmed());
    // NaN would pass both comparisons, hence the isfinite test.
    if (!u || !std::isfinite(amount) || amount <= 0 || amount > largest)
        return std::nullopt;
    return NetQuantity{amount, u->name};
}

QString NetQuantity::text() const
{
    return formatNumber(amount) + u' ' + unit;
}

double NetQuantity::unitPrice(double price) const
{
    // 500 G sold at 30 gives 30 / (500 * 0.001) = 60 per kg. An unknown or empty unit gives 0
    // without dividing.
    const Unit* u = unitNamed(unit);
    return u ? price / (amount * u->inBase) : 0;
}

QString NetQuantity::baseUnit() const
{
    const Unit* u = unitNamed(unit);
    return u ? u->base : QString();
}
