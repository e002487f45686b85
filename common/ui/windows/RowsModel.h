#pragma once

#include "common/database/Row.h"
#include "common/ui/windows/CellFormat.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class QTableView;
class QWidget;

// A read-only grid over rows a logic object has listed: the one way such rows
// reach a grid. A RecordList with its current row has RecordTableModel instead.
class RowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Format = CellFormat;
    struct Column {
        QString name{};
        QString title{};
        Format format = Format::Text;
    };

    RowsModel(QList<Column> columns, QObject* parent = nullptr);
    // Each row's columns through their formats.
    void setRows(const QList<Row>& rows);
    // Texts the logic has already formed, one per column; the formats only align them.
    void setTexts(const QList<QStringList>& rows);
    QString text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<Column> m_columns;
    QList<QStringList> m_texts;
};

// A grid that shows a read-only model: named, with the caption a screen reader
// reads, whole rows selected, no row numbers.
QTableView* rowsGrid(const QString& name, const QString& caption, QAbstractItemModel* model, QWidget* parent);
