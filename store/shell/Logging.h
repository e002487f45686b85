#pragma once

#include <QLoggingCategory>

// The store program shell's log category: qCWarning(lcShell) and its kin.
// Debug messages are off unless QT_LOGGING_RULES="tezvan.shell.debug=true".
// Never log a password.
Q_DECLARE_LOGGING_CATEGORY(lcShell)
