#pragma once

#include "store/stock/StockCatalog.h"

#include <QAbstractTableModel>
#include <QList>

// The stock list as a grid, read a page at a time in name order: a store of
// any size opens with one page, and more are read as the grid scrolls down.
class StockListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int pageRows = 60;

    explicit StockListModel(StockCatalog& catalog, QObject* parent = nullptr);

    // From the first item, or from an item found by a search.
    void reload(const std::optional<StockCatalog::ListKey>& start = std::nullopt);
    // The last page of the list.
    void reloadLast();
    // The page before the first row read, put in front; how many rows came.
    int fetchEarlier();
    const Row* rowAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    StockCatalog& m_catalog;
    QList<Row> m_rows;
    bool m_atEnd = false;
};
