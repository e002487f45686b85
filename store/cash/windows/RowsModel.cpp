/*
 * Serves a flat, read-only table from a copy of the rows last given to setRows(), looking up each
 * cell by its column's field name.
 */
#include "RowsModel.h"

RowsModel::RowsModel(QList<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
}

void RowsModel::setRows(const QList<Row>& rows)
{
    // The full reset makes views drop their selection and current row, and its modelReset signal
    // tells listeners to count again.
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int RowsModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole))
        return {};
    const Column& c = m_columns.at(index.column());
    if (role == Qt::TextAlignmentRole)
        return alignsRight(c.format) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    return cellText(m_rows.at(index.row()).value(c.name), c.format);
}

QVariant RowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    const Column& c = m_columns.at(section);
    return c.title.isEmpty() ? c.name : c.title;
}
