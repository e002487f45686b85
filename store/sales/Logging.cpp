/*
 * Defines the sales log category, which by default starts at info.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcSales, "tezvan.sales", QtInfoMsg)
