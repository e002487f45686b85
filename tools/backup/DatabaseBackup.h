#pragma once

#include "common/database/DatabaseLogin.h"

#include <QString>

// Backup and restore of a store database through the engine's services: a
// local file through the embedded engine, "host/3050:/path" through that
// server's service manager. Failures throw DatabaseError with a message for
// the user; a refused or failed run leaves nothing behind.
namespace backup {

// Writes a backup of database into the local file output, which must not
// exist yet. The file is readable by its owner only, and has its name only
// once it is whole ("<output>.part" until then).
void backupDatabase(const QString& database, const QString& output, const DatabaseLogin& login);

// Makes a new database from the backup file input. database must not exist
// yet. For a server database, input is a file on that server. A restore the
// engine did not see to its end, or whose store lacks what the programs
// expect, leaves no database and throws.
void restoreDatabase(const QString& input, const QString& database, const DatabaseLogin& login);

} // namespace backup
