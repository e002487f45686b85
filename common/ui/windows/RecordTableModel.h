#pragma once

#include "common/ui/windows/CellFormat.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QString>

class Dialogs;
class QAbstractItemView;
class RecordList;

// A grid's view of a RecordList: one row per list row, the columns given
// (or every column of the query where none are given). The grid's current
// row and the list's current row follow each other.
class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Format = CellFormat;
    struct Column {
        QString name;  // column of the list
        QString title; // header; the column name where empty
        Format format = Format::Text;
        bool editable = false;
    };

    // dialogs: where a database error of an edit is reported.
    RecordTableModel(RecordList& list, Dialogs& dialogs, QList<Column> columns = {},
                     QObject* parent = nullptr);

    RecordList& list() const { return m_list; }
    QString columnName(int column) const;

    // Shows the model in view and keeps the two current rows together.
    void attach(QAbstractItemView* view);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // A list read by pages: the grid reads the next as it scrolls to the end.
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    void reset();
    void syncView();
    QList<Column> effectiveColumns() const;

    RecordList& m_list;
    Dialogs& m_dialogs;
    QList<Column> m_given;
    QList<Column> m_columns;
    QPointer<QAbstractItemView> m_view;
    bool m_syncing = false;
    bool m_wasOpen = false;
    int m_rows = 0; // as last told to views
};
