/*
 * Keeps one unbroken run of stock rows in memory and serves it to a grid. A reload replaces the
 * run, while the two fetches extend it at the front or at the end, using the key of the first or
 * last row held as the place to read from. Whether more can be read downwards rests on m_atEnd,
 * which the reading methods set.
 */
#include "store/stock/windows/StockListModel.h"

#include "common/ui/windows/CellFormat.h"

using namespace Qt::StringLiterals;

namespace {
struct Column {
    QString caption, name;
    CellFormat format;
};
const QList<Column>& columns()
{
    // The position in this list is the grid's column number. TForm15::showCurrent reads the stock
    // level as column 5, so an insertion before STOK_MEVCUTU has to change that number too.
    static const QList<Column> c = {{u"Adı"_s, u"STK_ADI"_s, CellFormat::Text},
                                    {u"Barkod No"_s, u"STOK_BARKOD"_s, CellFormat::Text},
                                    {u"Alıs Fiyatı"_s, u"STK_ALIS"_s, CellFormat::Money},
                                    {u"Satıs Fiyatı"_s, u"STK_SATIS"_s, CellFormat::Money},
                                    {u"Kdv"_s, u"KDV"_s, CellFormat::Number},
                                    {u"Mevcutu"_s, u"STOK_MEVCUTU"_s, CellFormat::Number},
                                    {u"Son Giris Tarihi"_s, u"SONGIRISTAR"_s, CellFormat::Date},
                                    {u"Toptancı"_s, u"TOPTANCI"_s, CellFormat::Text},
                                    {u"Stok Grubu"_s, u"STK_GRUBU"_s, CellFormat::Text}};
    return c;
}
} // namespace

StockListModel::StockListModel(StockCatalog& catalog, QObject* parent)
    : QAbstractTableModel(parent), m_catalog(catalog)
{
}

void StockListModel::reload(const std::optional<StockCatalog::ListKey>& start)
{
    beginResetModel();
    m_rows = m_catalog.rowsFrom(start, pageRows);
    // A short page proves the end. With exactly 60 rows left the flag stays false, and the next
    // fetchMore gets nothing beyond the repeated row and sets it.
    m_atEnd = m_rows.size() < pageRows;
    endResetModel();
}

void StockListModel::reloadLast()
{
    beginResetModel();
    // Without a key the page is counted back from the end of the list, so nothing can follow it
    // and m_atEnd is true whatever its size.
    m_rows = m_catalog.rowsBefore(std::nullopt, pageRows);
    m_atEnd = true;
    endResetModel();
}

int StockListModel::fetchEarlier()
{
    if (m_rows.isEmpty())
        return 0;
    // The earlier rows shift those already held: after 60 arrive, the old row 0 is row 60. The
    // caller uses the returned count to find its place again.
    const QList<Row> before = m_catalog.rowsBefore(StockCatalog::keyOf(m_rows.first()), pageRows);
    if (before.isEmpty())
        return 0;
    beginInsertRows({}, 0, int(before.size() - 1));
    m_rows = before + m_rows;
    endInsertRows();
    return int(before.size());
}

// The pointer leads into m_rows, so it must not be kept across a reload or a fetch. A row of -1,
// as an invalid index gives, yields null.
const Row* StockListModel::rowAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? &m_rows[row] : nullptr;
}

int StockListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int StockListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns().size());
}

QVariant StockListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& r = m_rows[index.row()];
    const Column& c = columns()[index.column()];
    if (r.isNull(c.name))
        return QString();
    if (c.format == CellFormat::Text)
        return r.text(c.name);
    return cellText(r.value(c.name), c.format);
}

QVariant StockListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columns().size())
        return columns()[section].caption;
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool StockListModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !m_atEnd && !m_rows.isEmpty();
}

void StockListModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    // A page starts at the last row already shown.
    QList<Row> more = m_catalog.rowsFrom(StockCatalog::keyOf(m_rows.last()), pageRows + 1).mid(1);
    // One row more than a page is requested because the first repeats the last row shown: 61 read
    // leave 60 new ones, and fewer than 60 mean the end.
    m_atEnd = more.size() < pageRows;
    if (more.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + more.size() - 1));
    m_rows += more;
    endInsertRows();
}
