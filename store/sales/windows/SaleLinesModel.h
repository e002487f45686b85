#pragma once

#include "store/sales/LineStore.h"

#include <QAbstractTableModel>

class SaleScreen;

// The open receipt's lines as the line grid shows them, kept line by line
// from what the screen announces; read whole only when the screen says so.
class SaleLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SaleLinesModel(SaleScreen& screen, QObject* parent = nullptr);

    // Reads every line again; on a database error the screen shows it and
    // the grid keeps what it had.
    void reload();
    int lineId(int row) const;
    int rowOf(int lineId) const;
    const OpenLine* line(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The price and the quantity are typed into the grid as into the line's edit panel.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    void add(const OpenLine& line);
    void change(const OpenLine& line);
    void remove(int lineId);
    void clear();

    SaleScreen& m_screen;
    QList<OpenLine> m_lines;
};
