#pragma once

// Inside the database layer only: a bound value as the engine's column takes it.

#include "DatabaseError.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <variant>

// A number bound for a numeric parameter could not be taken as the engine
// would take it; the caller names the parameter.
struct NumberProblem {
    enum Kind { OutOfRange, NotANumber } kind;
};

// The value as the column's scaled integer (NUMERIC(9,2) holds 12.5 as 1250),
// or why it cannot be one. The caller checks the column's own range.
std::variant<qint64, NumberProblem> scaledInteger(const QVariant& v, int scale);
std::variant<double, NumberProblem> floating(const QVariant& v);

// A value bound to a text parameter, in the database's code page: a yes/no as
// "True"/"False", a date as dd.MM.yyyy, a time stamp with hh:mm:ss after it.
QByteArray toText(const QVariant& v);

// The range of a scaled integer column as text: "-327.68 .. 327.67".
QString rangeText(qint64 low, qint64 high, int scale);

// The error for a number parameter `name` refused with `p`; `range` is what the column takes.
DatabaseError numberError(const NumberProblem& p, const QString& name, const QVariant& v,
                          const QString& range);
