/*
 * Defines the category object behind the header's declaration, with info as its lowest enabled
 * level.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcShell, "tezvan.shell", QtInfoMsg)
