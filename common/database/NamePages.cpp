#include "NamePages.h"

#include "Database.h"

#include <algorithm>

using namespace Qt::StringLiterals;

NamePages::NamePages(Database& db, QString table, QString nameColumn, QString idColumn, QString columns)
    : m_db(db), m_table(std::move(table)), m_name(std::move(nameColumn)), m_id(std::move(idColumn)),
      m_columns(std::move(columns))
{
}

NamePages::Key NamePages::keyOf(const Row& row) const
{
    return {row.text(m_name), row.integer(m_id)};
}

QString NamePages::firstPageSql(int rows) const
{
    return u"SELECT FIRST %1 %2 FROM %3 ORDER BY %4"_s.arg(rows).arg(m_columns, m_table, m_name);
}

QList<Row> NamePages::from(const std::optional<Key>& start, int rows)
{
    // The name index is walked from the start key; rows sharing the start's
    // name that come before it in the index are skipped.
    if (!start)
        return m_db.query(firstPageSql(rows));
    const int same =
        m_db.queryOne(u"SELECT COUNT(*) N FROM %1 WHERE %2 = ?"_s.arg(m_table, m_name), {start->name})
            ->integer(u"N"_s);
    QList<Row> out = m_db.query(u"SELECT FIRST %1 %2 FROM %3 WHERE %4 >= ? ORDER BY %4"_s.arg(rows + same)
                                    .arg(m_columns, m_table, m_name),
                                {start->name});
    qsizetype skip = 0;
    while (skip < out.size() && out[skip].text(m_name) == start->name && out[skip].integer(m_id) != start->id)
        ++skip;
    if (skip == out.size() || out[skip].text(m_name) != start->name)
        skip = 0; // the start row is gone: its name's rows from the first
    return out.mid(skip, rows);
}

QList<Row> NamePages::before(const std::optional<Key>& end, int rows)
{
    QList<Row> out = end ? m_db.query(u"SELECT FIRST %1 %2 FROM %3 WHERE %4 < ? OR (%4 = ? AND %5 < ?) "
                                      "ORDER BY %4 DESC, %5 DESC"_s.arg(rows)
                                          .arg(m_columns, m_table, m_name, m_id),
                                      {end->name, end->name, end->id})
                         : m_db.query(u"SELECT FIRST %1 %2 FROM %3 ORDER BY %4 DESC, %5 DESC"_s.arg(rows).arg(
                               m_columns, m_table, m_name, m_id));
    std::reverse(out.begin(), out.end());
    return out;
}
