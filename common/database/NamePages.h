#pragma once

#include "Row.h"

#include <QList>
#include <QString>
#include <optional>

class Database;

// A table listed in the order of a name column, a page at a time through the
// name's index, whatever the size of the table. Rows of the same name follow
// each other by an integer key.
class NamePages {
public:
    struct Key {
        QString name;
        int id = 0;
    };

    NamePages(Database& db, QString table, QString nameColumn, QString idColumn, QString columns);

    Key keyOf(const Row& row) const;
    // The query of the first `rows` rows.
    QString firstPageSql(int rows) const;
    // Up to `rows` rows from `start` on, itself included; from the first without one.
    QList<Row> from(const std::optional<Key>& start, int rows);
    // Up to `rows` rows just before `end`, in list order; the last rows without one.
    QList<Row> before(const std::optional<Key>& end, int rows);

private:
    Database& m_db;
    QString m_table, m_name, m_id, m_columns;
};
