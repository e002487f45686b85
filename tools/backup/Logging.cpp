/*
 * Defines the backup's log category, with info messages and above let through by default.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcBackup, "tezvan.backup", QtInfoMsg)
