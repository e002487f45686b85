/*
 * Holds a table of ready-made strings and serves them to a view. setRows() formats each value
 * once, on entry, and passes the result to setTexts(), the one place where the content changes, so
 * later changes to the source rows show only after another call. The column list is fixed at
 * construction and gives the headers and the alignment.
 */
#include "common/ui/windows/RowsModel.h"

#include <QHeaderView>
#include <QTableView>

RowsModel::RowsModel(QList<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
}

void RowsModel::setRows(const QList<Row>& rows)
{
    QList<QStringList> texts;
    texts.reserve(rows.size());
    for (const Row& r : rows) {
        QStringList cells;
        cells.reserve(m_columns.size());
        for (const Column& c : m_columns)
            cells.append(cellText(r.value(c.name), c.format));
        texts.append(cells);
    }
    setTexts(texts);
}

void RowsModel::setTexts(const QList<QStringList>& rows)
{
    // Row count and texts change together, so views drop their old indexes and selection.
    beginResetModel();
    m_texts = rows;
    endResetModel();
}

QString RowsModel::text(int row, int column) const
{
    // value() gives an empty string outside the table, so a row shorter than the column list shows
    // blanks.
    return m_texts.value(row).value(column);
}

int RowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_texts.size());
}

int RowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole))
        return {};
    if (role == Qt::TextAlignmentRole)
        return alignsRight(m_columns.at(index.column()).format) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                                : QVariant();
    return text(index.row(), index.column());
}

QVariant RowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    // at() needs a section within the columns, unlike the lookup in text().
    const Column& c = m_columns.at(section);
    return c.title.isEmpty() ? c.name : c.title;
}

QTableView* rowsGrid(const QString& name, const QString& caption, QAbstractItemModel* model, QWidget* parent)
{
    auto* g = new QTableView(parent);
    g->setObjectName(name);
    g->setAccessibleName(caption);
    // The view does not take ownership of the model, so the caller must keep it alive.
    g->setModel(model);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    return g;
}
