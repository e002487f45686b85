/*
 * Draws the key before the insert, so the same number goes into SATIS_ID and back to the caller.
 */
#include "SalesBook.h"

#include "common/database/Database.h"

int SalesBook::write(const SaleRow& r)
{
    const int id = m_db.nextKey(QStringLiteral("GEN_SATIS_ID"));
    m_db.execute(
        QStringLiteral("INSERT INTO SATIS (SATIS_ID, FIS_NO, TARIH, SATZAMANI, TUTAR, KASIYER, SAT_SEKLI, "
                       "KIME, SATIS_TKDV) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {id, r.receiptNo, r.date, r.time, r.amount, r.cashier, r.kind, r.to, r.vat});
    return id;
}
