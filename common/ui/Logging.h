#pragma once

#include <QLoggingCategory>

// The log category of the dialogs, fields and number helpers: qCWarning(lcUi) and its kin.
// Debug messages are off unless QT_LOGGING_RULES="tezvan.ui.debug=true".
// Never log a password.
Q_DECLARE_LOGGING_CATEGORY(lcUi)
