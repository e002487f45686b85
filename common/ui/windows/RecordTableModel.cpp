/*
 * Serves cells straight from a RecordList, keeping no copy of the values, and turns the list's
 * signals into the notices a Qt view needs. Appended rows go out as insertions, a changed value as
 * a single cell, and a changed row count or open state as a full reset. Edits travel the other
 * way: setData() parses the typed text and writes it to the list inside guarded(), so a failure
 * ends as a false return. attach() lets the view's current row move the list, and syncView()
 * carries the list's position back.
 */
#include "common/ui/windows/RecordTableModel.h"

#include "common/database/RecordList.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "common/ui/Logging.h"
#include "common/ui/Numbers.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QItemSelectionModel>

using namespace Qt::StringLiterals;

RecordTableModel::RecordTableModel(RecordList& list, Dialogs& dialogs, QList<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), m_list(list), m_dialogs(dialogs), m_given(std::move(columns))
{
    // The starting state is recorded before the signals are connected, because the handlers
    // compare the list with what views were last told.
    m_columns = effectiveColumns();
    m_wasOpen = m_list.isOpen();
    m_rows = rowCount();
    connect(&m_list, &RecordList::rowsChanged, this, &RecordTableModel::reset);
    // A cancelled edit puts old values back; a cancelled insert drops a row.
    connect(&m_list, &RecordList::stateChanged, this, [this] {
        // A cancelled insert leaves, say, 4 rows where views were told 5, so only a reset is
        // valid; with the count unchanged, repainting the cells is enough. While the list stays
        // closed, m_rows is 0 and nothing is sent.
        if (m_list.isOpen() != m_wasOpen || (m_list.isOpen() && m_list.count() != m_rows))
            reset();
        else if (m_rows > 0)
            emit dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1));
    });
    connect(&m_list, &RecordList::valueChanged, this, [this](int row, const QString& column) {
        for (int c = 0; c < m_columns.size(); ++c)
            if (m_columns[c].name.compare(column, Qt::CaseInsensitive) == 0)
                emit dataChanged(index(row, c), index(row, c));
    });
    connect(&m_list, &RecordList::currentChanged, this, &RecordTableModel::syncView);
    // The two signals must bracket the list's own append: rowCount() reads the list live, so views
    // have to hear of new rows before the count grows.
    connect(&m_list, &RecordList::rowsAboutToBeAppended, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(&m_list, &RecordList::rowsAppended, this, [this] {
        m_rows = rowCount();
        endInsertRows();
    });
}

bool RecordTableModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_list.canFetchMore();
}

void RecordTableModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    guarded(m_dialogs, lcUi, "reading more rows", [&] { m_list.fetchMore(); });
}

QList<RecordTableModel::Column> RecordTableModel::effectiveColumns() const
{
    if (!m_given.isEmpty())
        return m_given;
    // An empty list has no row to take names from, so without given columns the grid has none
    // until a reset finds rows.
    QList<Column> all;
    if (m_list.isOpen() && !m_list.isEmpty())
        for (const QString& name : m_list.row(0).columns())
            all.append({name, {}, Format::Text, false});
    return all;
}

void RecordTableModel::reset()
{
    // The list has already changed: a reset is the only honest notice.
    beginResetModel();
    m_columns = effectiveColumns();
    m_wasOpen = m_list.isOpen();
    m_rows = rowCount();
    endResetModel();
    // A reset clears the view's current index, so the list's position has to be set again.
    syncView();
}

QString RecordTableModel::columnName(int column) const
{
    return m_columns.value(column).name;
}

int RecordTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_list.isOpen() ? 0 : m_list.count();
}

int RecordTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const Column& c = m_columns[index.column()];
    const Row& row = m_list.row(index.row());
    if (!row.has(c.name))
        return {};
    const QVariant v = row.value(c.name);
    // The editor opens with formatted money text, not the raw double; setData() parses the text
    // back.
    if (role == Qt::EditRole)
        return c.format == Format::Money && !v.isNull() ? QVariant(formatMoney(v.toDouble())) : v;
    if (role == Qt::TextAlignmentRole)
        return alignsRight(c.format) ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    if (role != Qt::DisplayRole || v.isNull())
        return {};
    return cellText(v, c.format);
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    const Column c = m_columns.value(section);
    return c.title.isEmpty() ? c.name : c.title;
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && m_columns.value(index.column()).editable)
        f |= Qt::ItemIsEditable;
    return f;
}

bool RecordTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const Column& c = m_columns[index.column()];
    QVariant stored = value;
    if (c.format == Format::Money || c.format == Format::Number) {
        const std::optional<double> n = parseNumber(value.toString());
        // Text that is no number is refused, while blank text is stored as null.
        if (!n && !value.toString().trimmed().isEmpty())
            return false;
        stored = n ? QVariant(*n) : QVariant();
    }
    if (!guarded(m_dialogs, lcUi, "writing a cell", [&] {
            // setValue() takes no row, so the edited row must be made current first.
            if (m_list.currentIndex() != index.row())
                m_list.moveTo(index.row());
            m_list.setValue(c.name, stored);
        }))
        return false;
    emit dataChanged(index, index);
    return true;
}

void RecordTableModel::attach(QAbstractItemView* view)
{
    m_view = view;
    view->setModel(this);
    // setModel() gives the view a new selection model, so this connection can only be made after
    // it.
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (m_syncing || !current.isValid() || current.row() == m_list.currentIndex())
                    return;
                // A failed move puts the view back on the list's row.
                if (!guarded(m_dialogs, lcUi, "moving to a row", [&] { m_list.moveTo(current.row()); }))
                    syncView();
            });
    syncView();
}

void RecordTableModel::syncView()
{
    if (!m_view || !m_view->selectionModel())
        return;
    const int row = m_list.currentIndex();
    const QModelIndex current = m_view->selectionModel()->currentIndex();
    // Stopping when the view is already on the row leaves its column and selection untouched.
    if (row < 0 || row >= rowCount() || (current.isValid() && current.row() == row))
        return;
    // Raised so that the handler in attach() does not take this change for a user's move.
    m_syncing = true;
    m_view->selectionModel()->setCurrentIndex(index(row, current.isValid() ? current.column() : 0),
                                              QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
    m_syncing = false;
}
