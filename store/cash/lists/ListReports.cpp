/*
 * Turns a kind of list into a report over its whole table. sourceOf() and layoutOf() give the
 * table and the layout for the kind; pages() reads the keys in list order and hands over a reader
 * that fetches rows by those keys when pages need them. document() lays everything out at once,
 * while show() sends the pages to the preview. Since the keys are read up front, the order and the
 * number of lines are fixed from that moment.
 */
#include "ListReports.h"

#include "ListLayouts.h"
#include "common/database/Database.h"
#include "common/platform/Clock.h"
#include "common/report/ReportData.h"
#include "common/report/ReportOutput.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "store/cash/Logging.h"

#include <QHash>

ListReports::ListReports(Database& db, Dialogs& dialogs, ReportOutput& output, const Clock& clock,
                         QObject* parent)
    : QObject(parent), m_db(db), m_dialogs(dialogs), m_output(output), m_clock(clock)
{
}

namespace {

// Each list's table, its key and its order (none: the server's natural order).
struct Source {
    QString table;
    QString key;
    QString order;
};

// An empty order is a signal: query() and pages() then leave out the order by clause altogether,
// as for the daily sales. The suppliers are the return after the switch.
Source sourceOf(ListReports::Kind kind)
{
    switch (kind) {
    case ListReports::Kind::Customers:
        return {QStringLiteral("CARILER"), QStringLiteral("MUSNO"),
                QStringLiteral("MUS_ADI COLLATE PXW_TURK")};
    case ListReports::Kind::DailySales:
        return {QStringLiteral("GUNGUNSATIS"), QStringLiteral("TARIH"), {}};
    case ListReports::Kind::Stock:
        return {QStringLiteral("STOK"), QStringLiteral("STK_IDN"),
                QStringLiteral("STK_ADI COLLATE PXW_TURK")};
    case ListReports::Kind::Suppliers:
        break;
    }
    return {QStringLiteral("FIRMA"), QStringLiteral("FIRMAID"), QStringLiteral("ADI COLLATE PXW_TURK")};
}

// The columns named in each layout come from the table sourceOf() gives for the same kind, so the
// two switches have to be changed together.
Report layoutOf(ListReports::Kind kind)
{
    switch (kind) {
    case ListReports::Kind::Customers:
        return ListLayouts::customerListReport();
    case ListReports::Kind::DailySales:
        return ListLayouts::dailySalesReport();
    case ListReports::Kind::Stock:
        return ListLayouts::stockListReport();
    case ListReports::Kind::Suppliers:
        break;
    }
    return ListLayouts::supplierListReport();
}

// Rows read by key, a fixed number of keys a statement (the one prepared
// statement serves every page; the last page fills its places with nulls).
constexpr int keysPerRead = 250;

} // namespace

// For the customers this gives "select * from CARILER order by MUS_ADI COLLATE PXW_TURK, MUSNO".
QString ListReports::query(Kind kind)
{
    const Source s = sourceOf(kind);
    // Rows of the same name keep the order of their keys.
    return s.order.isEmpty()
               ? QStringLiteral("select * from %1").arg(s.table)
               : QStringLiteral("select * from %1 order by %2, %3").arg(s.table, s.order, s.key);
}

std::shared_ptr<ReportPages> ListReports::pages(Kind kind)
{
    const Source s = sourceOf(kind);
    // The same order as query(), ending in the key, so the paged report and the plain query list
    // rows alike. The key is used twice in the ordered form, as the column read and as the
    // tie-breaker.
    const QString keysSql =
        s.order.isEmpty() ? QStringLiteral("select %1 from %2").arg(s.key, s.table)
                          : QStringLiteral("select %1 from %2 order by %3, %1").arg(s.key, s.table, s.order);
    QVariantList keys;
    for (const Row& r : m_db.query(keysSql))
        keys.append(r.at(0));
    QStringList marks;
    for (int i = 0; i < keysPerRead; ++i)
        marks << QStringLiteral("?");
    const QString rowsSql =
        QStringLiteral("select * from %1 where %2 in (%3)").arg(s.table, s.key, marks.join(QLatin1Char(',')));
    // The reader runs later and may outlive this object, so it captures copies and the database
    // reference instead of this. The database itself must stay alive as long as the pages do.
    Database& db = m_db;
    const QString key = s.key;
    auto read = [&db, keys, rowsSql, key](int first, int rows) {
        QList<Row> out;
        // With 620 keys, a call for 500 rows from 500 stops at min(1000, 620) = 620 and makes one
        // pass: 120 keys are wanted and 130 nulls fill the statement's other places. Nulls match
        // no row in an "in" list.
        for (int at = first; at < qMin(first + rows, int(keys.size())); at += keysPerRead) {
            QVariantList params = keys.mid(at, keysPerRead);
            const qsizetype wanted = params.size();
            while (params.size() < keysPerRead)
                params.append(QVariant());
            // The server may return the rows of an "in" list in any order, so they are gathered by
            // key and put out again in the order of the keys. Both sides are compared as text.
            QHash<QString, Row> byKey;
            for (const Row& r : db.query(rowsSql, params))
                byKey.insert(r.value(key).toString(), r);
            for (qsizetype i = 0; i < wanted; ++i) {
                // A row deleted since its key was read keeps its line, empty.
                out.append(byKey.value(params.at(i).toString()));
            }
        }
        return out;
    };
    auto data = std::make_shared<PagedRecords<Row>>(int(keys.size()), std::move(read), 2 * keysPerRead);
    return std::make_shared<ReportPages>(layoutOf(kind), std::move(data), m_clock.now());
}

ReportDocument ListReports::document(Kind kind)
{
    const std::shared_ptr<ReportPages> laid = pages(kind);
    ReportDocument doc = laid->document();
    // A read that fails during layout is kept in failure() and not thrown, so it can be checked
    // only after document() has gone through the pages.
    if (!laid->failure().isEmpty())
        throw DatabaseError(laid->failure());
    return doc;
}

void ListReports::show(Kind kind)
{
    std::shared_ptr<ReportPages> laid;
    // The guard covers reading the keys and the commit; if either fails, no preview opens. The
    // rows are read later, as the preview asks for pages.
    if (!guarded(m_dialogs, lcCash, "making a list report", [&] {
            laid = pages(kind);
            m_db.commit();
        }))
        return;
    m_output.preview(laid);
}

void ListReports::close()
{
    emit closed();
}
