/*
 * Answers from the lines database whether a receipt is open, and restarts the receipt counters.
 */
#include "StoredReceipts.h"

#include "OpenReceipt.h"
#include "SaleProfile.h"

bool StoredReceipts::saleOpen()
{
    return OpenReceipt::anyLines(m_lines, SaleProfile::salesScreen());
}

bool StoredReceipts::quickSaleOpen()
{
    return OpenReceipt::anyLines(m_lines, SaleProfile::quickSale());
}

void StoredReceipts::restartCounter(const QDateTime& at)
{
    OpenReceipt::restartCounter(m_db, at);
    // Compared by address: with one file both references name one object, which restarts once.
    if (&m_lines != &m_db)
        OpenReceipt::restartCounter(m_lines, at);
}
