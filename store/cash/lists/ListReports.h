#pragma once

#include "common/report/ReportLayout.h"

#include <QObject>
#include <QString>
#include <memory>

class Clock;
class Database;
class Dialogs;
class ReportOutput;

// The reports window's logic: each of the four lists goes over its whole table
// and goes to the preview (from which the user prints), the printer or the PDF
// folder. The list's order is read once as keys; its rows are read a page at a
// time through the key's index as the pages are laid out, so that the first
// page shows at once however long the list is.
class ListReports : public QObject {
    Q_OBJECT
public:
    enum class Kind { Customers, DailySales, Stock, Suppliers };

    ListReports(Database& db, Dialogs& dialogs, ReportOutput& output, const Clock& clock,
                QObject* parent = nullptr);

    static QString query(Kind kind);
    // The report laid out over what its query reads now (throws DatabaseError).
    ReportDocument document(Kind kind);
    // The report, laid out as its pages are asked for (throws DatabaseError
    // where even its order cannot be read).
    std::shared_ptr<ReportPages> pages(Kind kind);
    // Reads, commits and shows the report; a database error is shown instead.
    void show(Kind kind);
    // "Kapat", Escape and the fifth picture.
    void close();

signals:
    // The window closes: the main menu shows again.
    void closed();

private:
    Database& m_db;
    Dialogs& m_dialogs;
    ReportOutput& m_output;
    const Clock& m_clock;
};
