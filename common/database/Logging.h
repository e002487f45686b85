#pragma once

#include <QLoggingCategory>

// The database layer's log category: qCWarning(lcDatabase) and its kin.
// Debug messages are off unless QT_LOGGING_RULES="tezvan.database.debug=true".
// Never log a password.
Q_DECLARE_LOGGING_CATEGORY(lcDatabase)
