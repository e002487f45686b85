#pragma once

#include <QLoggingCategory>

// The backup's log category: qCWarning(lcBackup) and its kin.
// Debug messages are off unless QT_LOGGING_RULES="tezvan.backup.debug=true".
// Never log a password.
Q_DECLARE_LOGGING_CATEGORY(lcBackup)
