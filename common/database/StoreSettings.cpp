/*
 * Reads, checks and writes settings kept as text rows in AYAR. Reading goes through value(), which
 * isOn() and number() turn into a flag or a number, so a missing table or row ends in off or in
 * the caller's default. set() stores the text as given; refusal() is the separate check against
 * known().
 */
#include "StoreSettings.h"

#include "Database.h"

namespace StoreSettings {

const QList<Known>& known()
{
    static const QList<Known> settings = {{limitNeedsPassword, true, QStringLiteral("True")},
                                          {reorderLevel, false, QStringLiteral("5")}};
    return settings;
}

QString refusal(const QString& name, const QString& value)
{
    QStringList names;
    for (const Known& k : known()) {
        // The list is complete only when no name matches, which is the one case where the message
        // shows it.
        names << k.name;
        if (k.name != name)
            continue;
        if (k.flag)
            return value == QLatin1String("True") || value == QLatin1String("False")
                       ? QString()
                       : QStringLiteral("%1 True ya da False olur.").arg(name);
        bool ok = false;
        const double n = value.toDouble(&ok);
        return ok && n >= 0
                   ? QString()
                   : QStringLiteral("%1 0 ya da daha büyük bir sayı olur (ondalık ayırıcı nokta).").arg(name);
    }
    return QStringLiteral("bilinmeyen ayar: %1 (bilinenler: %2)").arg(name, names.join(QLatin1String(", ")));
}

std::optional<QString> value(Database& db, const QString& name)
{
    // Selecting from a table that does not exist would fail as a statement, so the system
    // catalogue is asked first.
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

double number(Database& db, const QString& name, double otherwise)
{
    bool ok = false;
    // A missing setting becomes empty text, which does not parse: like "-1" or "2,5" it gives
    // otherwise, while "0" counts as a number.
    const double n = value(db, name).value_or(QString()).toDouble(&ok);
    return ok && n >= 0 ? n : otherwise;
}

void set(Database& db, const QString& name, const QString& value)
{
    db.execute(QStringLiteral("UPDATE OR INSERT INTO AYAR (ADI, DEGER) VALUES (?, ?) MATCHING (ADI)"),
               {name, value});
}

} // namespace StoreSettings
