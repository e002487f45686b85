/*
 * Mirrors the open receipt's lines in m_lines and serves them to a table view. The screen's
 * signals reach add, change, remove, clear and reload, which update the list and tell the view. An
 * edited cell goes the other way: setData hands the texts to the screen and leaves m_lines alone
 * until the changed line is announced. Lines are found by id, since row numbers shift when a line
 * is removed.
 */
#include "store/sales/windows/SaleLinesModel.h"

#include "store/sales/SaleScreen.h"

#include "common/ui/Numbers.h"

namespace {

// The order is the grid's column order: titles is indexed by it and SaleWindow sizes sections by
// the same numbers. Columns from Price on are right-aligned in data(), so a text column belongs
// before Price.
enum Column { Barcode, Name, Price, Quantity, Amount, ColumnCount };

const char16_t* const titles[] = {u"Barkod", u"Ürün Adı", u"Fiyat", u"Adet / Gram", u"Tutar"};

} // namespace

SaleLinesModel::SaleLinesModel(SaleScreen& screen, QObject* parent)
    : QAbstractTableModel(parent), m_screen(screen)
{
    connect(&screen, &SaleScreen::lineAdded, this, &SaleLinesModel::add);
    connect(&screen, &SaleScreen::lineChanged, this, &SaleLinesModel::change);
    connect(&screen, &SaleScreen::lineRemoved, this, &SaleLinesModel::remove);
    connect(&screen, &SaleScreen::linesCleared, this, &SaleLinesModel::clear);
    connect(&screen, &SaleScreen::linesReset, this, &SaleLinesModel::reload);
}

void SaleLinesModel::reload()
{
    // Read before the reset begins, so that a failed read leaves both the list and the view
    // untouched.
    std::optional<QList<OpenLine>> lines = m_screen.readLines();
    if (!lines)
        return;
    beginResetModel();
    m_lines = std::move(*lines);
    endResetModel();
}

void SaleLinesModel::add(const OpenLine& line)
{
    const int row = int(m_lines.size());
    beginInsertRows({}, row, row);
    m_lines.append(line);
    endInsertRows();
}

void SaleLinesModel::change(const OpenLine& line)
{
    const int row = rowOf(line.id);
    if (row < 0)
        return;
    m_lines[row] = line;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void SaleLinesModel::remove(int lineId)
{
    const int row = rowOf(lineId);
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_lines.removeAt(row);
    endRemoveRows();
}

void SaleLinesModel::clear()
{
    // With no lines the last row would be -1, which is no valid range for beginRemoveRows.
    if (m_lines.isEmpty())
        return;
    beginRemoveRows({}, 0, int(m_lines.size()) - 1);
    m_lines.clear();
    endRemoveRows();
}

// The pointer leads into m_lines, so it holds until the list next changes; null for a row out of
// range.
const OpenLine* SaleLinesModel::line(int row) const
{
    return row >= 0 && row < m_lines.size() ? &m_lines.at(row) : nullptr;
}

int SaleLinesModel::lineId(int row) const
{
    const OpenLine* l = line(row);
    return l ? l->id : 0;
}

int SaleLinesModel::rowOf(int lineId) const
{
    for (int i = 0; i < m_lines.size(); ++i)
        if (m_lines.at(i).id == lineId)
            return i;
    return -1;
}

int SaleLinesModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_lines.size());
}

int SaleLinesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SaleLinesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return int((index.column() >= Price ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    const OpenLine& l = m_lines.at(index.row());
    // Where the barcode column has no room, the barcode is a tool tip away.
    if (role == Qt::ToolTipRole)
        return l.barcode + u' ' + l.name;
    // Edited, a cell starts from the line's own number, not the rounded one shown.
    if (role == Qt::EditRole && index.column() == Price)
        return formatNumber(l.price);
    if (role == Qt::EditRole && index.column() == Quantity)
        return formatNumber(l.quantity);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Barcode:
        return l.barcode;
    case Name:
        return l.name;
    case Price:
        return formatMoney(l.price);
    case Quantity:
        return formatNumber(l.quantity);
    case Amount:
        return formatMoney(l.amount);
    default:
        return {};
    }
}

QVariant SaleLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return QString::fromUtf16(titles[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags SaleLinesModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && (index.column() == Price || index.column() == Quantity))
        f |= Qt::ItemIsEditable;
    return f;
}

bool SaleLinesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // An invalid index has row -1, for which line() gives null.
    const OpenLine* l = line(index.row());
    if (!l || role != Qt::EditRole || (index.column() != Price && index.column() != Quantity))
        return false;
    const QString typed = value.toString();
    // One cell was typed but the screen takes both texts, so the other comes from the line's
    // stored number. Both are built before the screen is called, because its signals may change
    // m_lines under l.
    const QString quantity = index.column() == Quantity ? typed : formatNumber(l->quantity);
    const QString price = index.column() == Price ? typed : formatNumber(l->price);
    // The screen stores it, refuses it aloud, and announces the changed line.
    m_screen.selectLine(l->id);
    m_screen.editSelectedLine(quantity, price);
    // No dataChanged here: change() emits it when the screen announces the line.
    return true;
}
