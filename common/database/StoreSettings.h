#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class Database;

// The store's own settings, shared by every till on the data path: one AYAR row each (ADI,
// DEGER). A store made before a setting came in has no row for it, nor, made before any came
// in, the table: it reads as missing, and a missing setting means what the store did before.
namespace StoreSettings {

// A sale on account that takes a customer over a limit above 0 waits for the manager password.
inline const QString limitNeedsPassword = QStringLiteral("CARI_LIMIT_SIFRE");

// The rows a new store starts with.
QList<QPair<QString, QString>> newStore();

std::optional<QString> value(Database& db, const QString& name);
// "True" is on; any other value, a missing row or a missing table is off.
bool isOn(Database& db, const QString& name);
void set(Database& db, const QString& name, const QString& value);

} // namespace StoreSettings
