#pragma once

#include <QString>

class Database;

// What `tezvan-db create` writes into the empty tables of a new store; in the caller's transaction.
namespace NewStore {

// The receipt counter, the first user with every right, the manager, the data path, the hot keys
// and the store's settings at their new-store values.
void seed(Database& db, const QString& adminUser, const QString& adminPassword,
          const QString& managerPassword, const QString& dataPath);

// A small store to try the programs on: groups, items, two customers, two suppliers.
void addDemo(Database& db);
int demoItemCount();

} // namespace NewStore
