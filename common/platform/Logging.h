#pragma once

#include <QLoggingCategory>

// The platform layer's log category: qCWarning(lcPlatform) and its kin.
// Debug messages are off unless QT_LOGGING_RULES="tezvan.platform.debug=true".
// Never log a password.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
