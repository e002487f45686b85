/*
 * Defines the cash log category, with info as its lowest default level.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcCash, "tezvan.cash", QtInfoMsg)
