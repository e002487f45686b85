#include "OpenReceipt.h"

#include "common/database/Database.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The table name becomes part of a statement: only the two line tables.
const QString& checkedTable(const SaleProfile& profile)
{
    if (profile.linesTable != QLatin1String("GECICI") && profile.linesTable != QLatin1String("GCR"))
        throw DatabaseError(QStringLiteral("Bilinmeyen fiş satırı tablosu: %1").arg(profile.linesTable));
    return profile.linesTable;
}

} // namespace

OpenReceipt::OpenReceipt(Database& db, Database& lines, SaleProfile profile)
    : m_db(db), m_lines(lines), m_store(db, lines, std::move(profile))
{
}

QString OpenReceipt::sql(const char* text) const
{
    return QString::fromUtf8(text).replace(QStringLiteral("{lines}"), checkedTable(profile()));
}

bool OpenReceipt::hasLines()
{
    return anyLines(m_lines, profile());
}

bool OpenReceipt::anyLines(Database& lines, const SaleProfile& profile)
{
    return lines.queryOne(QStringLiteral("SELECT FIRST 1 1 FROM %1").arg(checkedTable(profile))).has_value();
}

QList<ReceiptLine> OpenReceipt::receiptLines()
{
    QList<ReceiptLine> out;
    for (const Row& r : m_lines.query(sql("SELECT GSC_IDN, GCC_BARKOD, GCC_STOKADI, GCC_FIYATI, GCC_ADEDI, "
                                          "GCC_TUTARI, GCC_KDVS FROM {lines} ORDER BY GSC_IDN"))) {
        ReceiptLine l;
        l.line.id = r.integer(QStringLiteral("GSC_IDN"));
        l.line.barcode = r.text(QStringLiteral("GCC_BARKOD"));
        l.line.name = r.text(QStringLiteral("GCC_STOKADI"));
        l.line.price = r.number(QStringLiteral("GCC_FIYATI"));
        l.line.quantity = r.number(QStringLiteral("GCC_ADEDI"));
        l.line.amount = r.number(QStringLiteral("GCC_TUTARI"));
        l.vat = r.value(QStringLiteral("GCC_KDVS"));
        out.append(l);
    }
    return out;
}

quint64 OpenReceipt::undoneUnits()
{
    return m_db.undoneUnits() + (&m_lines == &m_db ? 0 : m_lines.undoneUnits());
}

// The counter is kept with the till's lines: tills sharing a data path each
// count their own receipts, and never wait for one another on it.
int OpenReceipt::startingNo()
{
    const auto fis = m_lines.queryOne(QStringLiteral("SELECT FIRST 1 FISNO FROM FIS"));
    const auto open = m_lines.queryOne(sql("SELECT MAX(GCC_FIS) FROM {lines}"));
    return std::max({1, fis ? fis->integer(QStringLiteral("FISNO")) : 0, open ? open->at(0).toInt() : 0});
}

void OpenReceipt::storeNo(int receiptNo, const QDateTime& at)
{
    if (m_lines.execute(QStringLiteral("UPDATE FIS SET FISNO = ?"), {receiptNo}) == 0)
        m_lines.execute(QStringLiteral("INSERT INTO FIS (TARIH, FISNO) VALUES (?, ?)"), {at, receiptNo});
}

void OpenReceipt::storeClosingNo(int receiptNo, const QDateTime& at)
{
    if (m_lines.execute(QStringLiteral("UPDATE FIS SET TARIH = ?, FISNO = MAXVALUE(COALESCE(FISNO, 0), ?)"),
                        {at, receiptNo}) == 0)
        m_lines.execute(QStringLiteral("INSERT INTO FIS (TARIH, FISNO) VALUES (?, ?)"), {at, receiptNo});
}

void OpenReceipt::restartCounter(Database& db, const QDateTime& at)
{
    if (db.execute(QStringLiteral("UPDATE FIS SET FISNO = 1")) == 0)
        db.execute(QStringLiteral("INSERT INTO FIS (TARIH, FISNO) VALUES (?, 1)"), {at});
}

QList<Row> OpenReceipt::printedLines()
{
    return m_lines.query(sql("select * from {lines} order by GSC_IDN"));
}

QList<RateVat> OpenReceipt::vatByRate()
{
    // The lines carry no rate: each takes its item's, by barcode, from the
    // data path, which holds the items also where the lines are in the till's
    // own file. A line without an item counts at rate 0; where a store carried
    // over shares a code between items, the line takes the one a scan finds.
    QHash<QString, double> rateOf;
    std::map<double, double> byRate;
    for (const Row& r : m_lines.query(sql("SELECT GCC_BARKOD, GCC_KDVS FROM {lines}"))) {
        const QString barcode = r.text(QStringLiteral("GCC_BARKOD"));
        auto rate = rateOf.constFind(barcode);
        if (rate == rateOf.cend()) {
            const auto item = m_db.queryOne(
                QStringLiteral("SELECT FIRST 1 KDV FROM STOK WHERE STOK_BARKOD = ? ORDER BY STK_ADI || ''"),
                {barcode});
            rate = rateOf.insert(barcode, item ? item->number(QStringLiteral("KDV")) : 0);
        }
        byRate[*rate] += r.number(QStringLiteral("GCC_KDVS"));
    }
    QList<RateVat> split;
    for (const auto& [rate, vat] : byRate)
        if (std::abs(vat) >= 0.005)
            split.append({QDate(), rate, vat});
    return split;
}

std::optional<Row> OpenReceipt::sale(int satisId)
{
    return m_db.queryOne(QStringLiteral("select * from SATIS where SATIS_ID = ?"), {satisId});
}

std::optional<Row> OpenReceipt::user(int userId)
{
    return m_lines.queryOne(QStringLiteral("select * from SIFRE where SIFID = ?"), {userId});
}
