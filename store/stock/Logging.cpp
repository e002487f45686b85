/*
 * Defines the stock log category, enabled from info level upward.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcStock, "tezvan.stock", QtInfoMsg)
