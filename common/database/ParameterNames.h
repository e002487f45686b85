#pragma once

#include <QString>

// What a person reading an error should call parameter `index` (from 0) of
// `sql`: TABLE.COLUMN for a value of an INSERT's list, the column it is
// compared with in a condition ("STK_IDN = ?"), else "N. parametre".
// Quoted text in the SQL is no parameter and no separator.
QString parameterName(const QString& sql, unsigned index);
