/*
 * Defines the log category that lets info and above through.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcLabels, "tezvan.labels", QtInfoMsg)
