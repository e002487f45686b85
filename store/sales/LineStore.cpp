#include "LineStore.h"

#include "store/stock/StockStore.h"

#include <QSet>

LineStore::LineStore(Database& db, SaleProfile profile) : m_db(db), m_profile(std::move(profile)) {}

QString LineStore::sql(const char* text) const
{
    return QString::fromUtf8(text).replace(QStringLiteral("{lines}"), m_profile.linesTable);
}

void LineStore::open()
{
    m_journal.clear();
    QSet<int> taken;
    for (const Row& r :
         m_db.query(sql("SELECT GSC_IDN, GCC_FIS, GCC_BARKOD, GCC_ADEDI, GCC_TUTARI FROM {lines} "
                        "ORDER BY GSC_IDN DESC"))) {
        const QList<Row> matches = m_db.query(
            QStringLiteral(
                "SELECT KAY_IDN FROM GUNLUKSATIS WHERE SATISNO = ? AND BARKODNO = ? AND SATIS_ADEDI = ? "
                "AND SATISTUTARI = ? ORDER BY KAY_IDN DESC"),
            {r.value(QStringLiteral("GCC_FIS")), r.value(QStringLiteral("GCC_BARKOD")),
             r.value(QStringLiteral("GCC_ADEDI")), r.value(QStringLiteral("GCC_TUTARI"))});
        for (const Row& m : matches) {
            const int kay = m.integer(QStringLiteral("KAY_IDN"));
            if (!taken.contains(kay)) {
                taken.insert(kay);
                m_journal.insert(r.integer(QStringLiteral("GSC_IDN")), kay);
                break;
            }
        }
    }
}

AddedLine LineStore::addLine(const SaleLine& l, const JournalLine& j, std::optional<StockChange> stock)
{
    const int id = m_db.nextKey(m_profile.linesGenerator);
    m_db.execute(sql("INSERT INTO {lines} (GSC_IDN, GCC_TAR, GCC_FIS, GCC_BARKOD, GCC_STOKNO, GCC_STOKADI, "
                     "GCC_FIYATI, "
                     "GCC_ADEDI, GCC_TUTARI, GCC_KDVS, GCC_NETF, GECICI_TKDV, KAR, TKAR) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {id, l.date, l.receiptNo, l.barcode, l.stockNo, l.name, l.price, l.quantity, l.amount, l.vat,
                  l.net, l.carriedVat, l.profit, l.profit});

    AddedLine added;
    added.id = id;
    QVariant stockOnHand;
    if (stock) {
        added.stock = StockStore(m_db).move(stock->itemId, stock->delta);
        if (added.stock && j.stock == JournalLine::Stock::After)
            stockOnHand = *added.stock;
        else if (added.stock && j.stock == JournalLine::Stock::Before)
            stockOnHand = *added.stock - stock->delta;
    }
    m_journal.insert(id, addJournal(j, stockOnHand));
    return added;
}

int LineStore::addJournal(const JournalLine& j, const QVariant& stockOnHand)
{
    const int kay = m_db.nextKey(QStringLiteral("GUNLUKSATIS_KAY_IDN_GEN"));
    m_db.execute(
        QStringLiteral("INSERT INTO GUNLUKSATIS (KAY_IDN, TARIH, SATISNO, BARKODNO, ADI, SATIS_FIYATI, "
                       "SATIS_ADEDI, SATISTUTARI, KDV, NETF, STOKMEVCUTU, KASIYER, STK_GRUBU, GRUBU, KAYSE) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {kay, j.date, j.receiptNo > 0 ? QVariant(j.receiptNo) : QVariant(), j.barcode, j.name, j.price,
         j.quantity, j.amount, j.vat, j.net, stockOnHand, j.direction, j.group, j.user, j.mode});
    return kay;
}

void LineStore::removeLine(int lineId)
{
    if (const int kay = m_journal.value(lineId))
        m_db.execute(QStringLiteral("DELETE FROM GUNLUKSATIS WHERE KAY_IDN = ?"), {kay});
    m_db.execute(sql("DELETE FROM {lines} WHERE GSC_IDN = ?"), {lineId});
    m_journal.remove(lineId);
}

void LineStore::editLine(int lineId, double quantity, double price)
{
    m_db.execute(sql("UPDATE {lines} SET GCC_ADEDI = ?, GCC_FIYATI = ?, GCC_TUTARI = ? WHERE GSC_IDN = ?"),
                 {quantity, price, quantity * price, lineId});
}

void LineStore::clear()
{
    m_db.execute(sql("Delete From {lines}"));
    m_journal.clear();
}

SaleTotals LineStore::totals()
{
    SaleTotals t;
    const auto row = m_db.queryOne(sql("Select Sum(Gcc_Tutari) Tutar,Sum(Gcc_Adedi) Adedi,Sum(Gcc_KDVS) TKDV,"
                                       "Sum(kar) kar, Count(*) Kalem From {lines}"));
    if (!row)
        return t;
    t.amount = row->number(QStringLiteral("TUTAR"));
    t.quantity = row->number(QStringLiteral("ADEDI"));
    t.vat = row->number(QStringLiteral("TKDV"));
    t.profit = row->number(QStringLiteral("KAR"));
    t.lines = row->integer(QStringLiteral("KALEM"));
    return t;
}

QList<Row> LineStore::rows()
{
    return m_db.query(sql("SELECT * FROM {lines} ORDER BY GSC_IDN"));
}

namespace {

OpenLine openLine(const Row& r)
{
    OpenLine l;
    l.id = r.integer(QStringLiteral("GSC_IDN"));
    l.barcode = r.text(QStringLiteral("GCC_BARKOD"));
    l.name = r.text(QStringLiteral("GCC_STOKADI"));
    l.price = r.number(QStringLiteral("GCC_FIYATI"));
    l.quantity = r.number(QStringLiteral("GCC_ADEDI"));
    l.amount = r.number(QStringLiteral("GCC_TUTARI"));
    return l;
}

} // namespace

QList<OpenLine> LineStore::lines()
{
    QList<OpenLine> out;
    for (const Row& r :
         m_db.query(sql("SELECT GSC_IDN, GCC_BARKOD, GCC_STOKADI, GCC_FIYATI, GCC_ADEDI, GCC_TUTARI "
                        "FROM {lines} ORDER BY GSC_IDN")))
        out.append(openLine(r));
    return out;
}

std::optional<OpenLine> LineStore::line(int lineId)
{
    const auto r =
        m_db.queryOne(sql("SELECT GSC_IDN, GCC_BARKOD, GCC_STOKADI, GCC_FIYATI, GCC_ADEDI, GCC_TUTARI "
                          "FROM {lines} WHERE GSC_IDN = ?"),
                      {lineId});
    if (!r)
        return std::nullopt;
    return openLine(*r);
}
