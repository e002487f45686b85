/*
 * Runs the lists of a record browser, with one of them on show at a time. A subclass registers its
 * fixed queries through addList or addPagedList; its listing methods then hand one of them and two
 * days to list(), which closes the list shown before, binds the days and opens the new one.
 * setDates has to come before a listing, since the subclasses take their days from from() and
 * to(). changed() tells the window to read the state again.
 */
#include "RecordBrowser.h"

#include "common/database/Database.h"
#include "common/database/RecordList.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "common/ui/Numbers.h"
#include "store/cash/Logging.h"
#include "store/users/ManagerPassword.h"

RecordBrowser::RecordBrowser(Database& db, Dialogs& dialogs, QString managerPassword, QObject* parent)
    : QObject(parent), m_db(db), m_dialogs(dialogs), m_managerPassword(std::move(managerPassword))
{
}

RecordBrowser::~RecordBrowser() = default;

void RecordBrowser::setDates(const QDate& from, const QDate& to)
{
    m_from = from;
    m_to = to;
}

void RecordBrowser::start(const QDate& today)
{
    // Both ends count, so a today of 20.12 gives 13.12 to 20.12.
    setDates(today.addDays(-7), today);
    listByDate();
}

int RecordBrowser::rowCount() const
{
    // A list that failed to open stays in m_listing but closed, and counts as 0 rows just as no
    // listing does.
    return m_listing && m_listing->isOpen() ? m_listing->count() : 0;
}

QString RecordBrowser::listedDays() const
{
    if (!m_listing)
        return {};
    if (m_listedFirst == m_listedLast)
        return formatDate(m_listedFirst);
    return formatDate(m_listedFirst) + QStringLiteral(" - ") + formatDate(m_listedLast);
}

void RecordBrowser::clear()
{
    if (!m_listing)
        return;
    // Only the listing goes: the mode and the two dates stay for the next one.
    m_listing->close();
    m_listing = nullptr;
    emit changed();
}

RecordList* RecordBrowser::addList(const QString& sql, const QString& key)
{
    auto* l = new RecordList(m_db, sql, QString(), key, QString(), this);
    // The navigator's refresh reads the listing again: the sum follows.
    connect(l, &RecordList::rowsChanged, this, [this, l] {
        // The connection lasts as long as the list, so a change in one that is not on show is held
        // back here.
        if (l == m_listing)
            emit changed();
    });
    m_lists.append(l);
    return l;
}

// Past an anchor of (20.12, key 7) the test lets through (20.12, 8) and (21.12, 3) but not (20.12,
// 7) itself. The anchor adds three placeholders behind those of `where`: the day twice, then the
// key.
QString RecordBrowser::pageSql(const QString& columns, const QString& table, const QString& where,
                               const QString& key, Page page, int rows)
{
    // The anchor's own date bounds the index range, so that only the rows of
    // that day before it are passed over; "+ 0" keeps the key's own index out
    // of the test (it would gather every key past the anchor, of all days).
    const QString anchor =
        page == Page::After    ? QStringLiteral(" and TARIH >= ? and (TARIH > ? or %1 + 0 > ?)").arg(key)
        : page == Page::Before ? QStringLiteral(" and TARIH <= ? and (TARIH < ? or %1 + 0 < ?)").arg(key)
                               : QString();
    const bool backwards = page == Page::Before || page == Page::Last;
    const QString direction = backwards ? QStringLiteral(" desc") : QString();
    // All values go in through one arg() call, which does not look for place markers inside the
    // inserted texts; %6 stands twice because both sort columns must run the same way.
    return QStringLiteral("select first %1 %2 from %3 where %4%5 order by TARIH%6, %7%6")
        .arg(QString::number(rows), columns, table, where, anchor, direction, key);
}

RecordList* RecordBrowser::addPagedList(const QString& columns, const QString& table, const QString& where,
                                        const QString& key)
{
    // The strings are captured by value because the list keeps these functions after this method
    // has returned.
    const auto read = [this, columns, table, where, key](Page page, const QVariantList& params,
                                                         const Row* anchor, int rows) {
        const QVariant day = anchor ? anchor->value(QStringLiteral("TARIH")) : QVariant();
        return m_db.query(pageSql(columns, table, where, key, page, rows),
                          anchor ? params + QVariantList{day, day, anchor->value(key)} : params);
    };
    RecordList::Pages pages;
    pages.after = [read](const QVariantList& params, const Row* anchor, int rows) {
        return read(anchor ? Page::After : Page::First, params, anchor, rows);
    };
    pages.before = [read](const QVariantList& params, const Row* anchor, int rows) {
        // The query runs backwards so that "first" takes the rows nearest the anchor. With keys 1
        // to 9 on one day and pages of three, the page before 7 is read as 6, 5, 4 and turned
        // round to 4, 5, 6. Without an anchor it is the last page.
        QList<Row> out = read(anchor ? Page::Before : Page::Last, params, anchor, rows);
        std::reverse(out.begin(), out.end());
        return out;
    };
    RecordList* l = addList(pageSql(columns, table, where, key, Page::First, pages.rows), key);
    l->setPages(std::move(pages));
    return l;
}

void RecordBrowser::list(RecordList* list, ListMode mode, const QDate& first, const QDate& last,
                         const QVariantList& before, const QVariantList& after)
{
    m_mode = mode;
    RecordList* previous = m_listing;
    // The new list is put in place before the old one closes, so that addList's handler no longer
    // takes the old one for the listing on show.
    m_listing = list;
    if (previous && previous != list)
        previous->close();
    m_listedFirst = first;
    m_listedLast = last;
    // Some rows carry the time of day as well: a day is everything from its
    // midnight up to the next one.
    const QVariantList params =
        before + QVariantList{QDateTime(first, QTime(0, 0)), QDateTime(last.addDays(1), QTime(0, 0))} + after;
    list->setParams(params);
    if (!guarded(m_dialogs, lcCash, "listing the records", [&] { list->open(); }))
        list->close();
    emit changed();
}

bool RecordBrowser::deleteWholeTable(const QString& table, const QString& warning, const QString& caption)
{
    if (!m_dialogs.confirmDelete(warning, caption, Dialogs::Icon::Warning))
        return false;
    if (!ManagerPassword::check(m_dialogs, m_managerPassword))
        return false;
    // The count is that of the listing, not of the table: an empty day on show stops the deletion
    // even if other days have rows. It also ensures that m_listing is set for the reopening below.
    if (rowCount() == 0) {
        m_dialogs.message(QStringLiteral("Listede kayıt yok, hiçbir kayıt silinmedi."));
        return false;
    }
    // If the delete throws, neither release() nor commit() is reached.
    if (!guarded(m_dialogs, lcCash, qPrintable(QStringLiteral("deleting every row of ") + table), [&] {
            Savepoint unit(m_db);
            m_db.execute(QStringLiteral("delete from ") + table);
            unit.release();
            m_db.commit();
        }))
        return false;
    // The rows are already gone for good here, so a failed reopening does not change the result.
    guarded(m_dialogs, lcCash, "listing the records", [&] { m_listing->open(); });
    emit changed();
    return true;
}
