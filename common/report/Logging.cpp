/*
 * Defines the report engine's log category, enabled from info level upwards.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcReport, "tezvan.report", QtInfoMsg)
