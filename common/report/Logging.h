#pragma once

#include <QLoggingCategory>

// The report engine's log category: qCWarning(lcReport) and its kin.
// Debug messages are off unless QT_LOGGING_RULES="tezvan.report.debug=true".
// Never log a password.
Q_DECLARE_LOGGING_CATEGORY(lcReport)
