#pragma once

#include "../../sales/SalesFixture.h"

// A customer as the window would have left it: KALAN and TUTAR, BAKIYE their
// sum unless given (an invalid QVariant leaves it empty).
inline int addCustomer(Database& db, const QString& name, double kalan, double tutar,
                       QVariant bakiye = QVariant(QMetaType(QMetaType::Double)))
{
    const int no = db.nextKey(QStringLiteral("CARILER_MUSNO_GEN2"));
    if (bakiye.metaType() == QMetaType(QMetaType::Double) && bakiye.isNull())
        bakiye = kalan + tutar;
    db.execute(
        QStringLiteral("INSERT INTO CARILER (MUSNO, MUS_ADI, MUS_TEL, MUS_CEP, MUS_ADRES, KALAN, TUTAR, "
                       "BAKIYE) VALUES (?, ?, '0232 111', '0555 222', 'ALSANCAK', ?, ?, ?)"),
        {no, name, kalan, tutar, bakiye});
    db.commit();
    return no;
}

inline Row customerRow(Database& db, int musno)
{
    return *db.queryOne(QStringLiteral("SELECT * FROM CARILER WHERE MUSNO = ?"), {musno});
}

inline QList<Row> movementRows(Database& db, int musno)
{
    return db.query(QStringLiteral("SELECT * FROM CARIDETAY WHERE MUSNO = ? ORDER BY CARIID"), {musno});
}
