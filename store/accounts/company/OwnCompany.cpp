/*
 * Loads the store's own details from the database into a plain struct.
 */
#include "OwnCompany.h"

#include "common/database/Database.h"

OwnCompany OwnCompany::read(Database& db)
{
    OwnCompany c;
    // Ordering by KODU makes the choice stable: should there be several rows, the lowest key wins.
    // With no row, the defaults are returned and kodu stays 0.
    const QList<Row> rows = db.query(QStringLiteral("select * from TBL_TABLO1 order by KODU"));
    if (rows.isEmpty())
        return c;
    const Row& r = rows.first();
    c.kodu = r.integer(QStringLiteral("KODU"));
    c.adi = r.text(QStringLiteral("ADI"));
    c.adres = r.text(QStringLiteral("ADRES"));
    c.sehir = r.text(QStringLiteral("SEHIR"));
    c.tel1 = r.text(QStringLiteral("TEL1"));
    c.tel2 = r.text(QStringLiteral("TEL2"));
    c.telcep = r.text(QStringLiteral("TELCEP"));
    c.vdaire = r.text(QStringLiteral("VDAIRE"));
    c.vnumara = r.text(QStringLiteral("VNUMARA"));
    c.yetkili = r.text(QStringLiteral("YETKILI"));
    c.bakiye = r.number(QStringLiteral("BAKIYE"));
    return c;
}
