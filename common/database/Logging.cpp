/*
 * Defines the log category, with info as its lowest default level.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcDatabase, "tezvan.database", QtInfoMsg)
