#include "NamePages.h"

#include "Database.h"
#include "Schema.h"

#include "common/ui/TurkishText.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// The index gives the rows of one name in no set order, so a page is read by names
// only and the rows of a name are put in key order here. The rows of the name a page
// ends in (or starts with, walking back) are read whole, so that no row of it is
// passed over: a name has a few rows, never a table's worth.

NamePages::NamePages(Database& db, QString table, QString nameColumn, QString idColumn, QString columns)
    : m_db(db), m_table(std::move(table)), m_name(std::move(nameColumn)), m_id(std::move(idColumn)),
      m_columns(std::move(columns)), m_order(turkishOrder(m_name))
{
}

NamePages::Key NamePages::keyOf(const Row& row) const
{
    return {row.text(m_name), row.integer(m_id)};
}

QString NamePages::firstPageSql(int rows) const
{
    return u"SELECT FIRST %1 %2 FROM %3 ORDER BY %4"_s.arg(rows).arg(m_columns, m_table, m_order);
}

QString NamePages::afterSql(int rows) const
{
    return u"SELECT FIRST %1 %2 FROM %3 WHERE %4 > ? ORDER BY %4"_s.arg(rows).arg(m_columns, m_table,
                                                                                  m_order);
}

QString NamePages::beforeSql(int rows) const
{
    return u"SELECT FIRST %1 %2 FROM %3 WHERE %4 < ? ORDER BY %4 DESC"_s.arg(rows).arg(m_columns, m_table,
                                                                                       m_order);
}

QString NamePages::fromNameSql(int rows) const
{
    return u"SELECT FIRST %1 %2 FROM %3 WHERE %4 >= ? ORDER BY %4"_s.arg(rows).arg(m_columns, m_table,
                                                                                   m_order);
}

bool NamePages::sameName(const Row& row, const QString& name) const
{
    // The collation takes trailing blanks as no part of a name.
    const auto trimmed = [](QString s) {
        while (s.endsWith(u' '))
            s.chop(1);
        return s;
    };
    return trimmed(row.text(m_name)) == trimmed(name);
}

QString NamePages::namedSql() const
{
    return u"SELECT %1 FROM %2 WHERE %3 = ?"_s.arg(m_columns, m_table, m_order);
}

QList<Row> NamePages::named(const QString& name)
{
    QList<Row> rows = m_db.query(namedSql(), {name});
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Row& a, const Row& b) { return a.integer(m_id) < b.integer(m_id); });
    return rows;
}

void NamePages::sortTies(QList<Row>& rows) const
{
    for (auto run = rows.begin(); run != rows.end();) {
        const QString name = run->text(m_name);
        const auto end = std::find_if(run, rows.end(), [&](const Row& r) { return !sameName(r, name); });
        std::stable_sort(run, end,
                         [&](const Row& a, const Row& b) { return a.integer(m_id) < b.integer(m_id); });
        run = end;
    }
}

void NamePages::completeRun(QList<Row>& rows, bool atEnd)
{
    if (rows.isEmpty())
        return;
    const QString name = (atEnd ? rows.last() : rows.first()).text(m_name);
    const qsizetype run =
        atEnd ? std::distance(rows.rbegin(), std::find_if(rows.rbegin(), rows.rend(),
                                                          [&](const Row& r) { return !sameName(r, name); }))
              : std::distance(rows.begin(), std::find_if(rows.begin(), rows.end(),
                                                         [&](const Row& r) { return !sameName(r, name); }));
    const QList<Row> all = named(name);
    if (all.size() <= run)
        return;
    if (atEnd)
        rows = rows.first(rows.size() - run) + all.first(run);
    else
        rows = all.last(run) + rows.mid(run);
}

QList<Row> NamePages::from(const std::optional<Key>& start, int rows)
{
    QList<Row> out;
    QList<Row> rest;
    if (start) {
        // A start row that is gone: its name's rows after where it stood.
        for (const Row& r : named(start->name))
            if (r.integer(m_id) >= start->id)
                out << r;
        if (out.size() >= rows)
            return out.first(rows);
        rest = m_db.query(afterSql(rows - int(out.size())), {start->name});
    } else {
        rest = m_db.query(firstPageSql(rows));
    }
    sortTies(rest);
    if (out.size() + rest.size() == rows)
        completeRun(rest, true);
    return out + rest;
}

QList<Row> NamePages::before(const std::optional<Key>& end, int rows)
{
    QList<Row> tail;
    QList<Row> rest;
    if (end) {
        for (const Row& r : named(end->name))
            if (r.integer(m_id) < end->id)
                tail << r;
        if (tail.size() >= rows)
            return tail.last(rows);
        rest = m_db.query(beforeSql(rows - int(tail.size())), {end->name});
    } else {
        rest = m_db.query(
            u"SELECT FIRST %1 %2 FROM %3 ORDER BY %4 DESC"_s.arg(rows).arg(m_columns, m_table, m_order));
    }
    std::reverse(rest.begin(), rest.end());
    sortTies(rest);
    if (rest.size() + tail.size() == rows)
        completeRun(rest, false);
    return rest + tail;
}

QList<Row> NamePages::fromName(const QString& name, int rows)
{
    QList<Row> out = m_db.query(fromNameSql(rows), {name});
    sortTies(out);
    if (out.size() == rows)
        completeRun(out, true);
    return out;
}

std::optional<NamePages::Key> NamePages::firstWithPrefix(const QString& typed)
{
    // The list's order puts small letters before capitals and a name after every beginning
    // of it, so the first name from the small-letter form on is the first that begins with
    // the text, if any does.
    for (const QString& spelling : storedSpellings(typed)) {
        const QList<Row> rows = fromName(lowerTurkish(spelling), 1);
        if (!rows.isEmpty() && startsFolded(rows.first().text(m_name), spelling))
            return keyOf(rows.first());
    }
    return std::nullopt;
}
