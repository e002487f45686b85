#pragma once

#include <QLoggingCategory>

// The sales screens' log category: qCWarning(lcSales) and its kin.
// Debug messages are off unless QT_LOGGING_RULES="tezvan.sales.debug=true".
// Never log a password.
Q_DECLARE_LOGGING_CATEGORY(lcSales)
