#pragma once

#include <QChar>
#include <QDate>
#include <QString>
#include <optional>

// Numbers and dates as the user types and sees them. The program's locale is Turkish:
// numbers are shown with a decimal comma and no group separators; typed
// numbers may use the comma or a dot as the decimal separator.

inline constexpr QChar decimalSeparator = u',';

// A decimal number: optional sign, digits with at most one decimal separator
// ("," or "."), optional exponent; blanks around it are ignored. Group
// separators, blanks inside, "inf" and "nan" are no number.
std::optional<double> parseNumber(const QString& text);
// The same, where text that is no number counts as 0.
double numberOrZero(const QString& text);

// A whole number in the range of int: optional sign and digits only.
std::optional<int> parseInteger(const QString& text);
int integerOrZero(const QString& text);

// Numbers a person types where the program asks for a quantity or an amount,
// and the one table of their ranges:
//   Pieces       above 0 up to 9999, at most 3 decimals ("3", "1,5")
//   WholePieces  1 to 9999, whole
//   Grams        1 to 99999, whole
//   Money        0 to 9999999,99, at most 2 decimals
// Digits with at most one decimal separator ("," or "."), blanks around
// ignored; no sign, no exponent, no group separators.
enum class TypedNumber { Pieces, WholePieces, Grams, Money };
std::optional<double> readTyped(const QString& text, TypedNumber kind);
// Whether a number the program worked out from typed ones stays in the range.
bool withinTypedRange(double value, TypedNumber kind);
// What to tell a person whose text readTyped refused.
QString typedNumberRule(TypedNumber kind);

// Money and other amounts in the "0.00" format: two decimals, decimal comma,
// no group separators, never "-0,00".
QString formatMoney(double value);
// A date where one is shown: dd.MM.yyyy.
QString formatDate(const QDate& date);
// The shortest form of a number with up to 15 significant digits
// ("12,5", "3", "0,3" for 0.1 + 0.2).
QString formatNumber(double value);
