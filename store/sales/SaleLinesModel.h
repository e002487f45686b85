/*
 * Table model over a copy of the open receipt's rows that also maps grid rows to line keys and
 * back; the copy changes through reload alone, so call it after the lines change.
 */
#pragma once

#include "common/database/Row.h"

#include <QAbstractTableModel>

class SaleScreen;

// The open receipt's lines as the line grid shows them.
class SaleLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SaleLinesModel(SaleScreen& screen, QObject* parent = nullptr);

    void reload();
    int lineId(int row) const;
    // Gives -1 where no loaded row has this key.
    int rowOf(int lineId) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    SaleScreen& m_screen;
    QList<Row> m_rows;
};
