#pragma once

#include <QString>

// Backup and restore of a store database through the engine's services: a
// local file through the embedded engine, "host/3050:/path" through that
// server's service manager. Failures throw DatabaseError with a message for
// the user; a refused or failed run leaves nothing behind.
namespace backup {

// Writes a backup of database into the local file output, which must not exist yet.
void backupDatabase(const QString& database, const QString& output, const QString& password);

// Makes a new database from the backup file input. database must not exist
// yet. For a server database, input is a file on that server.
void restoreDatabase(const QString& input, const QString& database, const QString& password);

} // namespace backup
