#pragma once

#include <QString>

class Database;
class Dialogs;

// The manager password guards the supervisor band and every deletion of a
// whole table. Every such operation calls check() and goes on only when it
// returns true.
namespace ManagerPassword {

// PASS of the first USERS row in the order the server returns them; empty
// where the table has no row.
QString read(Database& db);

// Asks for the password in a masked input box and compares it exactly with
// managerPassword (a cancelled box is an empty answer). On a mismatch it shows
// "yetkili degilsiniz" and returns false.
bool check(Dialogs& dialogs, const QString& managerPassword);

} // namespace ManagerPassword
