/*
 * Keeps the rows in memory with a cursor and a small state machine, and writes to the database
 * only in applyUpdates(). Edits change the current row in place; post() copies the row into a
 * queue of pending changes, which applyUpdates() later turns into SQL in the same order. Each row
 * has its key as read at the same index of a parallel list, so whatever adds or removes rows must
 * change both. With page readers set, the rows are a window on a longer list that grows or is
 * replaced as the cursor passes its ends. Most movements post an open edit first, so that edit and
 * insert states belong to the current row.
 */
#include "RecordList.h"

#include "Database.h"
#include "common/ui/TurkishText.h"

RecordList::RecordList(Database& db, QString selectSql, QString table, QString keyColumn, QString generator,
                       QObject* parent)
    : QObject(parent), m_db(db), m_sql(std::move(selectSql)), m_table(std::move(table)),
      m_key(std::move(keyColumn)), m_generator(std::move(generator))
{
}

void RecordList::open()
{
    if (m_pages.after) {
        const QList<Row> first = m_pages.after(m_params, nullptr, m_pages.rows);
        // A short page proves the end. A page that is exactly full leaves the end open until a
        // later read comes back short or empty.
        m_atEnd = first.size() < m_pages.rows;
        m_rows = first;
    } else {
        m_rows = m_db.query(m_sql, m_params);
    }
    m_atStart = true;
    // Read even when no row came, because insert() builds its empty row from these columns.
    m_columns = m_db.columns(m_sql);
    m_originalKeys.clear();
    for (const Row& r : m_rows)
        m_originalKeys << r.value(m_key);
    m_pending.clear();
    // Set directly instead of through setCurrent(), so that listeners hear of it only once rows,
    // keys and state agree, and hear of it even if the index is the same as before.
    m_current = m_rows.isEmpty() ? -1 : 0;
    setState(State::Browse);
    emit rowsChanged();
    emit currentChanged(m_current);
}

void RecordList::close()
{
    m_atStart = m_atEnd = true;
    m_rows.clear();
    m_originalKeys.clear();
    m_pending.clear();
    m_current = -1;
    setState(State::Inactive);
    emit rowsChanged();
}

void RecordList::refresh()
{
    // An open edit is posted first, so it joins the pending changes instead of being lost. Those
    // are copied because open() empties the queue.
    ensureBrowse();
    const QVariant key = m_current >= 0 ? m_rows.at(m_current).value(m_key) : QVariant();
    const QList<Pending> pending = m_pending;
    open();
    m_pending = pending;
    if (key.isValid())
        for (int i = 0; i < m_rows.size(); ++i)
            if (m_rows.at(i).value(m_key) == key) {
                setCurrent(i);
                break;
            }
}

const Row& RecordList::current() const
{
    // Static, so that the returned reference stays valid after the call.
    static const Row empty;
    return m_current >= 0 && m_current < m_rows.size() ? m_rows.at(m_current) : empty;
}

void RecordList::setState(State s)
{
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged(s);
}

void RecordList::setCurrent(int index)
{
    if (index == m_current)
        return;
    m_current = index;
    emit currentChanged(index);
}

void RecordList::ensureBrowse()
{
    // post(), cancel() and m_backup all refer to the row at m_current, so the cursor must not
    // leave a row while it is being edited.
    if (m_state == State::Edit || m_state == State::Insert)
        post();
}

void RecordList::readPages(QList<Row> rows, bool atStart, bool atEnd)
{
    m_rows = std::move(rows);
    m_originalKeys.clear();
    for (const Row& r : m_rows)
        m_originalKeys << r.value(m_key);
    m_atStart = atStart;
    m_atEnd = atEnd;
    // No currentChanged is sent from here; the caller must see to it once the final position is
    // known.
    m_current = m_rows.isEmpty() ? -1 : 0;
    emit rowsChanged();
}

int RecordList::fetchMore()
{
    if (!canFetchMore() || !m_pages.after)
        return 0;
    const QList<Row> more =
        m_pages.after(m_params, m_rows.isEmpty() ? nullptr : &m_rows.last(), m_pages.rows);
    // Even an empty answer is recorded, so that canFetchMore() turns false and the same page is
    // not asked for again.
    m_atEnd = more.size() < m_pages.rows;
    if (more.isEmpty())
        return 0;
    // Sent before the rows are added, with the indexes they will take: 100 rows held and 30 read
    // give 100 to 129.
    emit rowsAboutToBeAppended(count(), count() + int(more.size()) - 1);
    m_rows += more;
    for (const Row& r : more)
        m_originalKeys << r.value(m_key);
    emit rowsAppended();
    return int(more.size());
}

void RecordList::first()
{
    ensureBrowse();
    if (!m_atStart) {
        const QList<Row> rows = m_pages.after(m_params, nullptr, m_pages.rows);
        readPages(rows, true, rows.size() < m_pages.rows);
        // readPages() has already set the index to 0, so setCurrent(0) below finds no change and
        // would stay silent.
        emit currentChanged(m_current);
    }
    if (!m_rows.isEmpty())
        setCurrent(0);
}

void RecordList::previous()
{
    ensureBrowse();
    if (m_current == 0 && !m_atStart) {
        const QList<Row> earlier = m_pages.before(m_params, &m_rows.first(), m_pages.rows);
        m_atStart = earlier.size() < m_pages.rows;
        if (!earlier.isEmpty()) {
            m_rows = earlier + m_rows;
            QList<QVariant> keys;
            for (const Row& r : earlier)
                keys << r.value(m_key);
            m_originalKeys = keys + m_originalKeys;
            // The current row moves down by the number of rows put before it: at index 0 with 100
            // earlier rows it becomes 100, and the step back then goes to 99.
            m_current += int(earlier.size());
            emit rowsChanged();
        }
    }
    if (m_current > 0)
        setCurrent(m_current - 1);
}

void RecordList::next()
{
    ensureBrowse();
    // The next page is read only when the cursor stands on the last row held. If nothing comes,
    // the cursor stays where it is.
    if (m_current == count() - 1)
        fetchMore();
    if (m_current < count() - 1)
        setCurrent(m_current + 1);
}

void RecordList::last()
{
    ensureBrowse();
    if (!m_atEnd) {
        const QList<Row> rows = m_pages.before(m_params, nullptr, m_pages.rows);
        readPages(rows, rows.size() < m_pages.rows, true);
        // Makes the setCurrent() below count as a change even if the page has a single row, whose
        // index 0 readPages() has already set.
        m_current = -1;
    }
    if (!m_rows.isEmpty())
        setCurrent(count() - 1);
}

void RecordList::moveTo(int index)
{
    ensureBrowse();
    if (index >= 0 && index < count())
        setCurrent(index);
}

// Searches the rows held in memory from the top and takes the first match; it reads no further
// page. The cursor moves only on a match, but an open edit is posted either way. An empty value
// with a prefix match finds the first row.
bool RecordList::locate(const QString& column, const QString& value, Match match)
{
    ensureBrowse();
    const bool folded = match == Match::CaseInsensitive || match == Match::CaseInsensitivePrefix;
    const bool prefix = match == Match::Prefix || match == Match::CaseInsensitivePrefix;
    const QString wanted = folded ? foldTurkish(value) : value;
    for (int i = 0; i < m_rows.size(); ++i) {
        QString v = m_rows.at(i).text(column);
        if (folded)
            v = foldTurkish(v);
        if (prefix ? v.startsWith(wanted) : v == wanted) {
            setCurrent(i);
            return true;
        }
    }
    return false;
}

void RecordList::edit()
{
    if (m_state == State::Browse && m_current >= 0) {
        // Serves cancel() as the row to restore and post() as the source of the key the row had
        // before the edit.
        m_backup = m_rows.at(m_current);
        setState(State::Edit);
    }
}

void RecordList::insert()
{
    ensureBrowse();
    QVariantList values(m_columns ? m_columns->names.size() : 0);
    const int at = m_current < 0 ? 0 : m_current + 1;
    m_rows.insert(at, Row(m_columns, values));
    // An invalid key marks a row that was not read from the database.
    m_originalKeys.insert(at, QVariant());
    m_current = at;
    setState(State::Insert);
    emit rowsChanged();
    emit currentChanged(m_current);
}

void RecordList::append()
{
    ensureBrowse();
    // Only places the cursor for insert(), which puts the row after it and sends the signals.
    m_current = count() - 1;
    insert();
}

void RecordList::setValue(const QString& column, const QVariant& value)
{
    if (m_current < 0)
        return;
    if (m_state == State::Browse)
        edit();
    m_rows[m_current].set(column, value);
    emit valueChanged(m_current, column);
}

void RecordList::post()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    Row& r = m_rows[m_current];
    if (m_state == State::Insert) {
        // A key the caller has already set is kept; the generator is asked only for a null one.
        if (!m_generator.isEmpty() && r.value(m_key).isNull())
            r.set(m_key, m_db.nextKey(m_generator));
        m_pending.append({Pending::Insert, QVariant(), r});
    } else {
        // A row inserted in this run and not yet applied stays an insert.
        bool merged = false;
        // Compared with the key from before the edit, since the edit may have changed it: a row
        // inserted with key 7 and edited to 8 is found by 7, and its pending insert then carries
        // 8. An update would have no stored row to find.
        for (Pending& p : m_pending)
            if (p.kind == Pending::Insert && p.row.value(m_key) == m_backup.value(m_key)) {
                p.row = r;
                merged = true;
            }
        // Carries the key as read, so that the WHERE still finds the stored row when the edit
        // changed the key column.
        if (!merged)
            m_pending.append({Pending::Update, m_originalKeys.at(m_current), r});
    }
    setState(State::Browse);
    emit currentChanged(m_current);
}

void RecordList::cancel()
{
    if (m_state == State::Edit) {
        m_rows[m_current] = m_backup;
    } else if (m_state == State::Insert) {
        // The index stays, so the row after the dropped one becomes current, or the last row if
        // there was none.
        m_rows.removeAt(m_current);
        m_originalKeys.removeAt(m_current);
        if (m_current >= count())
            m_current = count() - 1;
        emit rowsChanged();
    }
    setState(State::Browse);
    emit currentChanged(m_current);
}

void RecordList::remove()
{
    // A row not yet posted has no pending entry, so dropping it from the list is enough.
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    ensureBrowse();
    if (m_current < 0)
        return;
    const Row r = m_rows.at(m_current);
    const QVariant original = m_originalKeys.at(m_current);
    bool wasNew = false;
    for (int i = 0; i < m_pending.size(); ++i)
        if (m_pending.at(i).kind == Pending::Insert && m_pending.at(i).row.value(m_key) == r.value(m_key)) {
            // The database never saw this row, so its insert is withdrawn and no delete is queued.
            m_pending.removeAt(i);
            wasNew = true;
            break;
        }
    if (!wasNew)
        m_pending.append({Pending::Delete, original.isValid() ? original : r.value(m_key), Row()});
    m_rows.removeAt(m_current);
    m_originalKeys.removeAt(m_current);
    if (m_current >= count())
        m_current = count() - 1;
    emit rowsChanged();
    emit currentChanged(m_current);
}

void RecordList::applyUpdates()
{
    ensureBrowse();
    if (m_pending.isEmpty())
        return;
    // release() is reached only if every statement succeeded. If one throws, the queue and the
    // keys are still as they were, because both are changed only after it.
    Savepoint guard(m_db);
    for (const Pending& p : m_pending) {
        const QStringList cols = p.kind == Pending::Delete ? QStringList() : p.row.columns();
        switch (p.kind) {
        case Pending::Insert: {
            QStringList marks;
            for (int i = 0; i < cols.size(); ++i)
                marks << QStringLiteral("?");
            m_db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(m_table, cols.join(QLatin1String(", ")), marks.join(QLatin1String(", "))),
                         p.row.values());
            break;
        }
        case Pending::Update: {
            QStringList sets;
            for (const QString& c : cols)
                sets << c + QStringLiteral(" = ?");
            QVariantList params = p.row.values();
            // The key goes last because its mark in the WHERE follows all those of the SET list.
            params << p.key;
            m_db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                             .arg(m_table, sets.join(QLatin1String(", ")), m_key),
                         params);
            break;
        }
        case Pending::Delete:
            m_db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(m_table, m_key), {p.key});
            break;
        }
    }
    guard.release();
    m_pending.clear();
    // The rows are now stored under their present keys, so these become the keys for later updates
    // and deletes, including those of newly inserted rows.
    for (int i = 0; i < m_rows.size(); ++i)
        m_originalKeys[i] = m_rows.at(i).value(m_key);
}

void RecordList::cancelUpdates()
{
    m_pending.clear();
    // Unlike refresh(), this does not post first, so an edit still open is dropped as well.
    open();
}
