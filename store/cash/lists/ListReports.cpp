#include "ListReports.h"

#include "ListLayouts.h"
#include "common/database/Database.h"
#include "common/platform/Clock.h"
#include "common/report/ReportOutput.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "store/cash/Logging.h"

ListReports::ListReports(Database& db, Dialogs& dialogs, ReportOutput& output, const Clock& clock,
                         QObject* parent)
    : QObject(parent), m_db(db), m_dialogs(dialogs), m_output(output), m_clock(clock)
{
}

QString ListReports::query(Kind kind)
{
    switch (kind) {
    case Kind::Customers:
        return QStringLiteral("select * from CARILER order by MUS_ADI COLLATE PXW_TURK");
    case Kind::DailySales:
        return QStringLiteral("select * from GUNGUNSATIS");
    case Kind::Stock:
        return QStringLiteral("select * from STOK order by STK_ADI COLLATE PXW_TURK");
    case Kind::Suppliers:
        break;
    }
    return QStringLiteral("select * from FIRMA order by ADI COLLATE PXW_TURK");
}

ReportDocument ListReports::document(Kind kind)
{
    const QList<Row> rows = m_db.query(query(kind));
    const QDateTime at = m_clock.now();
    switch (kind) {
    case Kind::Customers:
        return ListLayouts::customerList(rows, at);
    case Kind::DailySales:
        return ListLayouts::dailySales(rows, at);
    case Kind::Stock:
        return ListLayouts::stockList(rows, at);
    case Kind::Suppliers:
        break;
    }
    return ListLayouts::supplierList(rows, at);
}

void ListReports::show(Kind kind)
{
    ReportDocument doc;
    if (!guarded(m_dialogs, lcCash, "making a list report", [&] {
            doc = document(kind);
            m_db.commit();
        }))
        return;
    m_output.preview(doc);
}

void ListReports::close()
{
    emit closed();
}
