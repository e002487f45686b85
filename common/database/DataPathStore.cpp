/*
 * Keeps the data path in table VERI: storePath() overwrites the current row, or appends one first
 * when there is none.
 */
#include "DataPathStore.h"

DataPathStore::DataPathStore(Database& db, QObject* parent)
    : RecordList(db, QStringLiteral("select * from VERI"), QStringLiteral("VERI"), QStringLiteral("VERID"),
                 QStringLiteral("VERI"), parent)
{
}

void DataPathStore::storePath(const QString& path)
{
    if (currentIndex() < 0)
        append();
    setValue(QStringLiteral("YOL"), path);
    post();
    applyUpdates();
}
