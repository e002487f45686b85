#pragma once

#include <QLoggingCategory>

// The label program's log category: qCWarning(lcLabels) and its kin.
// Debug messages are off unless QT_LOGGING_RULES="tezvan.labels.debug=true".
// Never log a password.
Q_DECLARE_LOGGING_CATEGORY(lcLabels)
