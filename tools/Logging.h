#pragma once

#include <QLoggingCategory>

// The store-database tool's log category: qCWarning(lcTools) and its kin.
// Debug messages are off unless QT_LOGGING_RULES="tezvan.tools.debug=true".
// Never log a password.
Q_DECLARE_LOGGING_CATEGORY(lcTools)
