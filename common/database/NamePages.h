#pragma once

#include "Row.h"

#include <QList>
#include <QString>
#include <optional>

class Database;

// A table listed in the Turkish alphabetical order of a name column, a page at a
// time through the index of that order (turkishOrder() in Schema.h, ascending and
// descending), whatever the size of the table. Rows of the same name follow each
// other by an integer key.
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
    // The query of up to `rows` rows after a name (the name's own rows are read apart).
    QString afterSql(int rows) const;
    // The same walking back, before a name.
    QString beforeSql(int rows) const;
    // The query of the rows of one name.
    QString namedSql() const;
    // The query of the first `rows` rows from a name on: where a search by the
    // beginning of a name starts.
    QString fromNameSql(int rows) const;

    // Up to `rows` rows from `start` on, itself included; from the first without one.
    QList<Row> from(const std::optional<Key>& start, int rows);
    // Up to `rows` rows just before `end`, in list order; the last rows without one.
    QList<Row> before(const std::optional<Key>& end, int rows);
    // The first rows in list order from where `name` stands on, `name` itself included.
    QList<Row> fromName(const QString& name, int rows);
    // Where the first row stands whose name begins with the text as a person typed it,
    // in either spelling a store holds: upper-cased by the Turkish rules first, then for
    // a-z only.
    std::optional<Key> firstWithPrefix(const QString& typed);

private:
    QList<Row> named(const QString& name);
    void sortTies(QList<Row>& rows) const;
    void completeRun(QList<Row>& rows, bool atEnd);
    bool sameName(const Row& row, const QString& name) const;

    Database& m_db;
    QString m_table, m_name, m_id, m_columns, m_order;
};
