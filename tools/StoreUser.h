#pragma once

#include <QString>
#include <QStringList>

class Database;
struct Schema;

// The user the tills sign in to a store server as: it reads and writes the rows of the store's
// tables and draws their keys, and nothing more (no table made, altered or dropped, no user
// managed). Its rights are read from the schema, so a table added later is granted too.
// Each call needs the administrator's (or the database owner's) connection.
namespace StoreUser {

// Empty where `name` can be a store user; else why not, to be shown.
QString refusal(const QString& name);

// Creates the user on the server, or gives an existing one `password`; committed at once.
void createOrAlter(Database& db, const QString& name, const QString& password);

// Grants `name` what the programs need on every table and generator of `schema` that it lacks;
// one readable line for each object granted. Empty: it had them all.
QStringList grant(Database& db, const Schema& schema, const QString& name);

// The users other than the administrator and the tables' owner that hold rights on a table of
// `schema`: the store users an upgrade grants the new tables to.
QStringList holders(Database& db, const Schema& schema);

} // namespace StoreUser
