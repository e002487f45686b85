/*
 * Declares a Qt table model over a list of Row values, whose columns are given once, in the
 * constructor, and whose rows come through setRows().
 */
#pragma once

#include "common/database/Row.h"
#include "common/ui/windows/CellFormat.h"

#include <QAbstractTableModel>
#include <QList>

// A read-only grid over rows a logic object has listed.
class RowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Format = CellFormat;
    struct Column {
        // The cash window's grid pairs the name KASDID with the title Kay No.
        QString name{};
        QString title{};
        Format format = Format::Text;
    };

    RowsModel(QList<Column> columns, QObject* parent = nullptr);
    void setRows(const QList<Row>& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<Column> m_columns;
    QList<Row> m_rows;
};
