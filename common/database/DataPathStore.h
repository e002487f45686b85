#pragma once

#include "RecordList.h"

// The data path list (VERI): which database holds the store's data.
class DataPathStore : public RecordList {
    Q_OBJECT
public:
    explicit DataPathStore(Database& db, QObject* parent = nullptr);

    QString currentPath() const { return text(QStringLiteral("YOL")); }
    int currentId() const { return value(QStringLiteral("VERID")).toInt(); }
    // Writes the path into the current row, posts it and applies the pending changes.
    void storePath(const QString& path);
};
