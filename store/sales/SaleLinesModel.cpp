/*
 * Feeds the line grid from a snapshot of the receipt's rows: reload refills m_rows from the
 * screen, and the other methods answer from that copy without going back to the database.
 */
#include "SaleLinesModel.h"

#include "SaleScreen.h"

#include "common/ui/Numbers.h"

namespace {

struct Column {
    const char16_t* title;
    const char16_t* name;
    bool money;
};

// The order here is the grid's column order; data aligns by position, so columns from index 2 on
// are right-aligned.
const Column columns[] = {{u"Barkod", u"GCC_BARKOD", false},
                          {u"Ürün Adı", u"GCC_STOKADI", false},
                          {u"Fiyat", u"GCC_FIYATI", true},
                          {u"Adet / Gram", u"GCC_ADEDI", false},
                          {u"Tutar", u"GCC_TUTARI", true}};

} // namespace

SaleLinesModel::SaleLinesModel(SaleScreen& screen, QObject* parent)
    : QAbstractTableModel(parent), m_screen(screen)
{
}

// The reset pair has to enclose the change of m_rows; a failed read still reaches endResetModel
// and leaves an empty grid.
void SaleLinesModel::reload()
{
    beginResetModel();
    try {
        m_rows = m_screen.lineRows();
    } catch (const DatabaseError&) {
        m_rows.clear(); // the screen has shown the error already
    }
    endResetModel();
}

// Gives 0 for a row outside the list, such as -1.
int SaleLinesModel::lineId(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).integer(QStringLiteral("GSC_IDN")) : 0;
}

int SaleLinesModel::rowOf(int lineId) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).integer(QStringLiteral("GSC_IDN")) == lineId)
            return i;
    return -1;
}

// A flat table: a valid parent is a cell, and cells have no children.
int SaleLinesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SaleLinesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(std::size(columns));
}

QVariant SaleLinesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Column& c = columns[index.column()];
    if (role == Qt::TextAlignmentRole)
        return int((index.column() >= 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const QVariant v = m_rows.at(index.row()).value(QString::fromUtf16(c.name));
    if (c.money)
        return formatMoney(v.toDouble());
    if (v.typeId() == QMetaType::Double)
        return formatNumber(v.toDouble());
    return v.toString();
}

QVariant SaleLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return QString::fromUtf16(columns[section].title);
    return QAbstractTableModel::headerData(section, orientation, role);
}
