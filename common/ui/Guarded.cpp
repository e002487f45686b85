/*
 * Turns a DatabaseError into one warning line and, through showDatabaseError(), a box as well. The
 * line is written before the box is opened.
 */
#include "Guarded.h"

#include <QStringList>

void logDatabaseError(LogCategory category, const char* what, const DatabaseError& e)
{
    QStringList codes;
    for (const long code : e.gdsCodes())
        codes << QString::number(code);
    // An empty state or an empty code list prints as "-", so each place in the line stays filled.
    qCWarning(category, "%s failed: %s (SQLSTATE %s, gds %s)", what, qPrintable(e.text()),
              qPrintable(e.sqlState().isEmpty() ? QStringLiteral("-") : e.sqlState()),
              qPrintable(codes.isEmpty() ? QStringLiteral("-") : codes.join(QLatin1Char(' '))));
}

void showDatabaseError(Dialogs& dialogs, LogCategory category, const char* what, const DatabaseError& e,
                       const QString& lead)
{
    logDatabaseError(category, what, e);
    dialogs.error(lead + e.text());
}
