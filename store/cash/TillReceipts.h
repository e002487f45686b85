#pragma once

class QDateTime;

// The till's open receipts and its receipt counter, as the day end needs
// them. The sales logic keeps them, wherever the till keeps its lines (its own
// file or the data path); the day end asks and never reads their tables.
class TillReceipts {
public:
    virtual ~TillReceipts() = default;

    // Whether the sales screen's receipt, or the quick-sale screen's, has lines.
    virtual bool saleOpen() = 0;
    virtual bool quickSaleOpen() = 0;
    // Inside the day end's unit: the next receipt is numbered 1.
    virtual void restartCounter(const QDateTime& at) = 0;
};
