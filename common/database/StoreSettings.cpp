#include "StoreSettings.h"

#include "Database.h"

namespace StoreSettings {

QList<QPair<QString, QString>> newStore()
{
    return {{limitNeedsPassword, QStringLiteral("True")}};
}

std::optional<QString> value(Database& db, const QString& name)
{
    if (!db.queryOne(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'AYAR'")))
        return std::nullopt;
    const auto row = db.queryOne(QStringLiteral("SELECT DEGER FROM AYAR WHERE ADI = ?"), {name});
    if (!row)
        return std::nullopt;
    return row->text(QStringLiteral("DEGER"));
}

bool isOn(Database& db, const QString& name)
{
    return value(db, name) == QStringLiteral("True");
}

void set(Database& db, const QString& name, const QString& value)
{
    db.execute(QStringLiteral("UPDATE OR INSERT INTO AYAR (ADI, DEGER) VALUES (?, ?) MATCHING (ADI)"),
               {name, value});
}

} // namespace StoreSettings
