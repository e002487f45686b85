#pragma once

#include <QLoggingCategory>

// The customer and supplier accounts' log category: qCWarning(lcAccounts) and its kin.
// Debug messages are off unless QT_LOGGING_RULES="tezvan.accounts.debug=true".
// Never log a password.
Q_DECLARE_LOGGING_CATEGORY(lcAccounts)
