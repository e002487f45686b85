#include "RowsModel.h"

#include "common/ui/Numbers.h"

RowsModel::RowsModel(QList<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
}

void RowsModel::setRows(const QList<Row>& rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int RowsModel::rowCount(const QModelIndex& parent) const
{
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
        return c.format == Format::Money ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    const QVariant v = m_rows.at(index.row()).value(c.name);
    if (v.isNull())
        return QString();
    switch (c.format) {
    case Format::Money:
        return formatMoney(v.toDouble());
    case Format::Date:
        return formatDate(v.toDateTime().date());
    case Format::Text:
        break;
    }
    return v.toString();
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
