#pragma once

#include <QLoggingCategory>

// The serial scale and cash register links' log category: qCWarning(lcDevices) and its kin.
// Debug messages are off unless QT_LOGGING_RULES="tezvan.devices.debug=true".
// Never log a password.
Q_DECLARE_LOGGING_CATEGORY(lcDevices)
