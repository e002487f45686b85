/*
 * Sorts engine failures into kinds a caller can act on. The constructor stores the text, gds codes
 * and SQLSTATE, and each predicate reads only those. One error can carry several codes, so the
 * kinds do not exclude each other.
 */
#include "DatabaseError.h"

#include <firebird/Interface.h>

// The base class gets the text as UTF-8, so what() is UTF-8 while text() keeps the QString.
DatabaseError::DatabaseError(const QString& text, QList<long> gdsCodes, QString sqlState)
    : std::runtime_error(text.toStdString()), m_text(text), m_codes(std::move(gdsCodes)),
      m_sqlState(std::move(sqlState))
{
}

bool DatabaseError::isUpdateConflict() const
{
    return hasCode(isc_update_conflict) || hasCode(isc_deadlock) || m_sqlState == QLatin1String("40001");
}

bool DatabaseError::isDuplicateKey() const
{
    return hasCode(isc_unique_key_violation) || hasCode(isc_no_dup) || m_sqlState == QLatin1String("23000");
}

bool DatabaseError::isStringTruncation() const
{
    return hasCode(isc_string_truncation) || m_sqlState == QLatin1String("22001");
}

bool DatabaseError::isMissingFile() const
{
    // "I/O error during open" with the system's "No such file" under it.
    return hasCode(isc_io_error) &&
           (hasCode(isc_io_open_err) || m_text.contains(QLatin1String("No such file")));
}

bool DatabaseError::isUnreadableFile() const
{
    // An I/O error counts here only if isMissingFile() does not claim it: isc_io_error with
    // isc_io_open_err is missing, isc_io_error alone with other text is unreadable.
    return hasCode(isc_bad_db_format) || hasCode(isc_wrong_ods) || hasCode(isc_badodsver) ||
           (hasCode(isc_io_error) && !isMissingFile());
}

bool DatabaseError::isUnreachableServer() const
{
    // Not by SQLSTATE: the engine reports a missing local file as 08001 too.
    return hasCode(isc_network_error) || hasCode(isc_net_connect_err) ||
           hasCode(isc_net_connect_listen_err) || hasCode(isc_unavailable) || hasCode(isc_lost_db_connection);
}

bool DatabaseError::isWrongPassword() const
{
    return hasCode(isc_login) || m_sqlState == QLatin1String("28000");
}
