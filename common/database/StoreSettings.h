#pragma once

#include <QList>
#include <QString>
#include <optional>

class Database;

// The store's own settings, shared by every till on the data path: one AYAR row each (ADI,
// DEGER). A store made before a setting came in has no row for it, nor, made before any came
// in, the table: it reads as missing, and a missing setting means what the store did before.
namespace StoreSettings {

// A sale on account that takes a customer over a limit above 0 waits for the manager password.
inline const QString limitNeedsPassword = QStringLiteral("CARI_LIMIT_SIFRE");
// The stock at or below which an item without a minimum stock of its own is to be ordered.
inline const QString reorderLevel = QStringLiteral("SIPARIS_SEVIYESI");

struct Known {
    QString name;
    bool flag;        // "True" or "False"; otherwise a number not below 0
    QString newStore; // what a new store starts with
};
const QList<Known>& known();
// Empty where `value` suits the setting; else why not, to be shown.
QString refusal(const QString& name, const QString& value);

std::optional<QString> value(Database& db, const QString& name);
// "True" is on; any other value, a missing row or a missing table is off.
bool isOn(Database& db, const QString& name);
// The number, or `otherwise` where there is none.
double number(Database& db, const QString& name, double otherwise);
void set(Database& db, const QString& name, const QString& value);

} // namespace StoreSettings
