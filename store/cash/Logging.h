#pragma once

#include <QLoggingCategory>

// The cash book's and reports' log category: qCWarning(lcCash) and its kin.
// Debug messages are off unless QT_LOGGING_RULES="tezvan.cash.debug=true".
// Never log a password.
Q_DECLARE_LOGGING_CATEGORY(lcCash)
