#pragma once

#include <QLoggingCategory>

// The stock subsystem's log category: qCWarning(lcStock) and its kin.
// Debug messages are off unless QT_LOGGING_RULES="tezvan.stock.debug=true".
// Never log a password.
Q_DECLARE_LOGGING_CATEGORY(lcStock)
