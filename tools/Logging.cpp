/*
 * Defines the log category of the tools, with info as its lowest default level.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcTools, "tezvan.tools", QtInfoMsg)
