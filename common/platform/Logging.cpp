/*
 * Defines the platform log category, enabled by default from info level upwards.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcPlatform, "tezvan.platform", QtInfoMsg)
