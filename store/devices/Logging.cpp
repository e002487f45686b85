/*
 * Defines the log category for the serial links, enabled from info level upwards.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcDevices, "tezvan.devices", QtInfoMsg)
