#pragma once

#include "store/cash/TillReceipts.h"

class Database;

// The open receipts of the two sales screens where the till keeps them:
// their lines and the receipt counter in `lines` (the data path `db` itself on
// a till with one file). A shared data path holds a counter of its own too,
// and both start again at the day end.
class StoredReceipts : public TillReceipts {
public:
    explicit StoredReceipts(Database& db) : StoredReceipts(db, db) {}
    StoredReceipts(Database& db, Database& lines) : m_db(db), m_lines(lines) {}

    bool saleOpen() override;
    bool quickSaleOpen() override;
    void restartCounter(const QDateTime& at) override;

private:
    Database& m_db;
    Database& m_lines;
};
