#pragma once

#include "StockViews.h"

#include <QObject>
#include <QString>
#include <optional>

class Clock;
class Database;
class Dialogs;
class FileOpener;
class RecordList;
class Settings;

// The export window's logic: the stock lists it shows and their export to a
// new .xlsx file in the export folder, opened afterwards on the desktop.
class StockExport : public QObject {
    Q_OBJECT
public:
    // folder: where the workbooks are written (see folderFor); made when missing.
    StockExport(Database& db, Dialogs& dialogs, FileOpener& opener, const Clock& clock, QString folder,
                QObject* parent = nullptr);
    ~StockExport() override;

    // The installation folder's "aktarilan", unless the setting names another.
    static QString folderFor(const Settings& settings);
    static QString folderSetting();

    RecordList& list() { return *m_list; }
    StockView view() const { return m_view; }
    const StockViewDef& definition() const { return stockView(m_view); }
    QString key() const { return definition().key; }
    const QString& folder() const { return m_folder; }

    void open(); // the opening list
    void choose(StockView view);

    // Writes the list to a new dated workbook, says where it is and opens it.
    // The path written, or nullopt where nothing was written.
    std::optional<QString> exportList();
    // A new empty workbook, written and opened the same way.
    std::optional<QString> emptyWorkbook();

signals:
    void viewChanged(const QString& key);
    // The progress bar: value of maximum; 0 of 0 when the export has ended.
    void progress(int value, int maximum);

private:
    std::optional<QString> newFile(const QString& stem);
    void hand(const QString& path, const QString& what);

    Database& m_db;
    Dialogs& m_dialogs;
    FileOpener& m_opener;
    const Clock& m_clock;
    QString m_folder;
    RecordList* m_list;
    StockView m_view = StockView::Opening;
};
