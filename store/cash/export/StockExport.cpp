/*
 * Shows one stock list at a time and writes it to a dated workbook. Choosing a view replaces the
 * RecordList, so whoever holds the old one must fetch the new one after viewChanged. The opening
 * view is read in pages by item key, the others through their single statement. An export does not
 * use the rows held by the window: it runs the view's own statement, fills the sheet, and then
 * either hands the file to the desktop or removes it and reports the error.
 */
#include "StockExport.h"

#include "FileOpener.h"
#include "XlsxSheet.h"
#include "common/database/Database.h"
#include "common/database/RecordList.h"
#include "common/platform/Clock.h"
#include "common/platform/Settings.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "store/cash/Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The lists are read-only; the barcode, which every list shows first, keeps
// the current row across a refresh.
QString keyOf(StockView view)
{
    // Relies on the barcode being the first grid column of every view; its result name differs,
    // STOK_BARKOD in the opening view and BARKODNO in the others.
    return stockView(view).grid.constFirst().name;
}

// The opening list is read a page at a time through the item key, so that the
// window opens on what it shows whatever the size of the stock.
const QString openingColumns =
    u"STOK_BARKOD, STK_ADI, STK_GRUBU, STK_SATIS, STOK_MEVCUTU, STK_ALIS, STOK_DEG, SATISTURU, STK_IDN"_s;

// Builds the four page statements: first, last, after an anchor and before one. Going backwards
// must sort descending, because FIRST cuts after sorting: with anchor 100 and 3 rows, an ascending
// order would give the lowest keys of the table instead of 99, 98, 97.
QString openingPageSql(int rows, bool anchored, bool backwards)
{
    return u"select first %1 %2 from STOK%3 order by STK_IDN%4"_s.arg(rows).arg(
        openingColumns,
        anchored ? (backwards ? u" where STK_IDN < ?"_s : u" where STK_IDN > ?"_s) : QString(),
        backwards ? u" desc"_s : QString());
}

RecordList* newList(Database& db, StockView view, QObject* parent)
{
    const StockViewDef& def = stockView(view);
    if (view != StockView::Opening) {
        auto* list = new RecordList(db, def.sql, u"STOK"_s, keyOf(view), {}, parent);
        list->setParams(def.params);
        return list;
    }
    RecordList::Pages pages;
    // The anchor's STK_IDN is read from the row, which is why the page columns include it although
    // the grid does not show it. The lambdas hold db by reference, so it must outlive the list.
    pages.after = [&db](const QVariantList&, const Row* anchor, int rows) {
        return anchor ? db.query(openingPageSql(rows, true, false), {anchor->value(u"STK_IDN"_s)})
                      : db.query(openingPageSql(rows, false, false));
    };
    pages.before = [&db](const QVariantList&, const Row* anchor, int rows) {
        QList<Row> out = anchor ? db.query(openingPageSql(rows, true, true), {anchor->value(u"STK_IDN"_s)})
                                : db.query(openingPageSql(rows, false, true));
        // Turns 99, 98, 97 back into 97, 98, 99, the ascending order of the other pages.
        std::reverse(out.begin(), out.end());
        return out;
    };
    // Takes pages.rows before pages is moved away below.
    auto* list =
        new RecordList(db, openingPageSql(pages.rows, false, false), u"STOK"_s, keyOf(view), {}, parent);
    list->setPages(std::move(pages));
    return list;
}

} // namespace

StockExport::StockExport(Database& db, Dialogs& dialogs, FileOpener& opener, const Clock& clock,
                         QString folder, QObject* parent)
    : QObject(parent), m_db(db), m_dialogs(dialogs), m_opener(opener), m_clock(clock),
      m_folder(std::move(folder)), m_list(newList(db, StockView::Opening, this))
{
}

StockExport::~StockExport() = default;

QString StockExport::folderSetting()
{
    return u"Export/Folder"_s;
}

QString StockExport::folderFor(const Settings& settings)
{
    // Trimmed, so a setting of nothing but spaces counts as unset.
    const QString chosen = settings.value(folderSetting()).toString().trimmed();
    const Installation installation = settings.installation();
    if (!chosen.isEmpty())
        return installation.resolvePath(chosen);
    return installation.file(u"aktarilan"_s);
}

void StockExport::open()
{
    choose(StockView::Opening);
}

void StockExport::choose(StockView view)
{
    const StockViewDef& def = stockView(view);
    guarded(m_dialogs, lcCash, "choosing the stock view", [&] {
        m_list->close();
        // Deleted later, not at once, because the window may still point to the old list until
        // viewChanged reaches it.
        m_list->deleteLater();
        m_list = newList(m_db, view, this);
        // Set together with the new list and before it opens, so a failure in open() still leaves
        // view and list matching.
        m_view = view;
        m_list->open();
        m_list->applyUpdates();
    });
    emit viewChanged(def.key);
}

// Finds a free name but does not create the file. The time has dashes since Windows allows no
// colons in file names. A second file within the same second gets "_2", the next "_3".
std::optional<QString> StockExport::newFile(const QString& stem)
{
    if (!QDir().mkpath(m_folder)) {
        m_dialogs.error(u"Aktarma klasörü oluşturulamadı: %1"_s.arg(QDir::toNativeSeparators(m_folder)));
        return std::nullopt;
    }
    const QString dated = stem + m_clock.now().toString(u"_yyyy-MM-dd_HH-mm-ss"_s);
    QString path = QDir(m_folder).filePath(dated + u".xlsx"_s);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(m_folder).filePath(u"%1_%2.xlsx"_s.arg(dated).arg(n));
    return path;
}

void StockExport::hand(const QString& path, const QString& what)
{
    m_dialogs.message(u"%1 %2 dosyasına yazıldı."_s.arg(what, QDir::toNativeSeparators(path)));
    // The file is already written, so a desktop that cannot open it is only logged and the export
    // still succeeds.
    if (!m_opener.open(path))
        qCInfo(lcCash, "no desktop program opened %s", qPrintable(path));
}

std::optional<QString> StockExport::exportList()
{
    std::optional<QString> path = newFile(u"stok"_s);
    if (!path)
        return std::nullopt;
    const StockViewDef& def = definition();
    const QList<StockColumn>& columns = def.exported;
    // The window holds the rows it has shown; the export reads the whole list
    // once, in the order the list's own query gives.
    QList<Row> listed;
    // Empty means no error so far; reading and closing both report through it, and the clean-up
    // below tests nothing else.
    QString failure;
    try {
        // A list that is not open is not queried, and the workbook then holds the titles alone.
        if (m_list->isOpen())
            listed = m_db.query(def.sql, def.params);
    } catch (const DatabaseError& e) {
        logDatabaseError(lcCash, "reading the list to export", e);
        failure = e.text();
    }
    const int rows = int(listed.size());
    // Titles count as steps too: 7 columns and 1000 rows make 1007.
    const int total = int(columns.size()) + rows;
    int done = 0;
    emit progress(0, total);

    {
        XlsxSheet sheet(*path, u"Stok"_s);
        for (int c = 0; c < columns.size(); ++c) {
            sheet.text(0, c, columns[c].title);
            emit progress(++done, total);
        }
        sheet.freezeTopRow();
        if (failure.isEmpty()) {
            // With 1000 rows the step is 5, about 200 signals in all. Below 200 rows the division
            // gives 0, and qMax keeps the modulo below from dividing by it.
            const int step = qMax(1, rows / 200); // the bar moves without a repaint per row
            for (int r = 0; r < rows; ++r) {
                const Row& row = listed.at(r);
                for (int c = 0; c < columns.size(); ++c) {
                    const StockColumn& col = columns[c];
                    const QVariant v = row.value(col.name);
                    // Text cells are written even for NULL, as an empty string, while a NULL
                    // number leaves its cell blank instead of showing 0. Data starts at sheet row
                    // 1, under the titles.
                    if (col.kind == XlsxSheet::Kind::Text)
                        sheet.text(r + 1, c, v.toString());
                    else if (!v.isNull())
                        sheet.number(r + 1, c, v.toDouble(), col.kind);
                }
                ++done;
                // The last row always reports, so the bar reaches its end when the total is no
                // multiple of the step.
                if (done % step == 0 || r == rows - 1)
                    emit progress(done, total);
            }
        }
        // After a failed read the sheet is not closed. The last test supplies a text when close()
        // fails without giving one, since an empty failure would pass for success.
        if (failure.isEmpty() && !sheet.close(&failure) && failure.isEmpty())
            failure = u"bilinmeyen hata"_s;
    }
    // Sent on success and failure alike, before a dialog opens, so the bar does not stand full
    // behind it.
    emit progress(0, 0);
    if (!failure.isEmpty()) {
        QFile::remove(*path);
        m_dialogs.error(u"Excel dosyası yazılamadı (%1): %2"_s.arg(QDir::toNativeSeparators(*path), failure));
        return std::nullopt;
    }
    hand(*path, u"Stok listesi"_s);
    return path;
}

std::optional<QString> StockExport::emptyWorkbook()
{
    std::optional<QString> path = newFile(u"bos"_s);
    if (!path)
        return std::nullopt;
    QString failure;
    XlsxSheet sheet(*path, u"Sayfa1"_s);
    if (!sheet.close(&failure)) {
        QFile::remove(*path);
        m_dialogs.error(u"Excel dosyası yazılamadı (%1): %2"_s.arg(QDir::toNativeSeparators(*path), failure));
        return std::nullopt;
    }
    hand(*path, u"Boş Excel sayfası"_s);
    return path;
}
