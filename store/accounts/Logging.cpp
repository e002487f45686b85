/*
 * Defines the accounts log category, with debug messages off by default.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcAccounts, "tezvan.accounts", QtInfoMsg)
