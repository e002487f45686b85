#pragma once

#include "common/database/Database.h"
#include "common/database/Schema.h"

#include <QMap>
#include <QStringList>
#include <algorithm>

// Everything a store database holds, table by table, for comparing two of
// them: each table's rows as text, in a fixed order, and each generator's value.
inline QMap<QString, QStringList> storeContents(const QString& path, const QString& password)
{
    Database db;
    db.open(path, password);
    QMap<QString, QStringList> contents;
    for (const TableDef& t : storeSchema().tables) {
        QStringList rows;
        for (const Row& r : db.query(QStringLiteral("SELECT * FROM %1").arg(t.name))) {
            QStringList cells;
            for (const QVariant& v : r.values())
                cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            rows << cells.join(QLatin1Char('|'));
        }
        std::sort(rows.begin(), rows.end());
        contents.insert(t.name, rows);
        if (!t.generator.isEmpty())
            contents.insert(u"generator "_qs + t.generator, {QString::number(db.nextKey(t.generator, 0))});
    }
    return contents;
}
