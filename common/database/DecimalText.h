#pragma once

#include <QString>
#include <optional>

// Decimal text bound to a numeric parameter: optional sign, digits with a
// point or a (Turkish) comma, optional exponent; blanks around it are allowed.
//
// It takes exponents where the typed-number rules (readTyped) refuse them:
// those rules judge what a person types into a box, where "1e3" is a slip of
// the finger; this reader takes text that programs hand to the database (an
// import, a number another part wrote as text), and there "-1.25e3" means
// what it means in SQL, as the engine itself reads it in a CAST. Text a person
// typed is checked by the typed-number rules before it gets here.
struct DecimalText {
    bool negative = false;
    QString digits;      // integer and fraction digits, leading zeros dropped
    qint64 exponent = 0; // value = digits * 10^exponent
};

std::optional<DecimalText> parseDecimal(const QString& text);

// digits * 10^shift, rounded half away from zero, exactly; nullopt beyond 64 bits.
std::optional<qint64> scaledDecimal(const DecimalText& d, qint64 shift);
