/*
 * Defines the shared log category, with info as its lowest default level.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcUi, "tezvan.ui", QtInfoMsg)
