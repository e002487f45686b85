/*
 * Runs the SQL behind the stock window against STOK. The writes pass through inTransaction(), and
 * insert() and update() add their price history rows inside that same savepoint. Operations on the
 * whole table are cut into key ranges by sliced(), so that progress can be reported while they
 * still commit as one. Reading the list is left to m_pages, whose position is a name and an id;
 * keyOf() makes such a position from a row, and step() turns one into the id of a neighbouring
 * item.
 */
#include "StockCatalog.h"

#include "Logging.h"

#include "common/database/Database.h"
#include "common/database/Schema.h"
#include "common/ui/Numbers.h"
#include "common/ui/TurkishText.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Rows per statement of a whole-stock operation: small enough that the window
// can repaint and show progress between two of them.
constexpr int sliceRows = 5000;

QVariant orNull(const QString& s)
{
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// Parameters are bound by position, so this order must match the column lists of both the INSERT
// and the UPDATE. update() also relies on onHand standing at index 9. The date is stored with the
// time 00:00.
QVariantList fieldValues(const StockItemFields& f, const QDate& saved)
{
    return {f.barcode,
            f.name,
            f.purchasePrice,
            f.salePrice1,
            f.salePrice2,
            orNull(f.saleType),
            f.minStock,
            f.maxStock,
            f.perCase,
            f.onHand,
            double(f.vat),
            orNull(f.group),
            QDateTime(saved, QTime(0, 0)),
            orNull(f.origin),
            f.netAmount,
            orNull(f.netUnit)};
}

} // namespace

StockCatalog::StockCatalog(Database& db)
    : m_db(db), m_pages(db, u"STOK"_s, u"STK_ADI"_s, u"STK_IDN"_s, listColumns())
{
}

// A return inside work() leaves only the lambda, so the release and the commit still follow. An
// exception skips both, and nothing of the work is committed here.
template <typename F> void StockCatalog::inTransaction(F&& work)
{
    Savepoint guard(m_db);
    work();
    guard.release();
    m_db.commit();
}

int StockCatalog::count()
{
    return m_db.queryOne(u"SELECT COUNT(*) N FROM STOK"_s)->integer(u"N"_s);
}

std::optional<int> StockCatalog::idByBarcode(const QString& barcode)
{
    if (barcode.isEmpty())
        return std::nullopt;
    const auto row = m_db.queryOne(u"SELECT FIRST 1 STK_IDN FROM STOK WHERE STOK_BARKOD = ?"_s, {barcode});
    if (!row)
        return std::nullopt;
    return row->integer(u"STK_IDN"_s);
}

std::optional<int> StockCatalog::idByBarcodeAnyCase(const QString& barcode)
{
    // Each try is an indexed lookup; a folded comparison over the column would
    // read every item for each scan.
    const QString code = barcode.trimmed();
    // The order decides which item wins when several spellings are stored. For "ab1i" the tries
    // are "ab1i", "AB1İ", "AB1I" and then the lower-case forms; for "AB1I" the Turkish lower case
    // is "ab1ı" and the plain one "ab1i".
    for (const QString& form : {code, QLocale(QLocale::Turkish).toUpper(code), code.toUpper(),
                                QLocale(QLocale::Turkish).toLower(code), code.toLower()}) {
        if (const auto id = idByBarcode(form))
            return id;
    }
    return std::nullopt;
}

int StockCatalog::insert(const StockItemFields& f, const StockEdit& change)
{
    int id = 0;
    inTransaction([&] {
        id = m_db.nextKey(u"STOK_STK_IDN_GEN"_s);
        QVariantList params = fieldValues(f, change.at.date());
        // The key is the first of the 17 columns, ahead of the 16 values of fieldValues().
        params.prepend(id);
        m_db.execute(
            u"INSERT INTO STOK (STK_IDN, STOK_BARKOD, STK_ADI, STK_ALIS, STK_SATIS, STKSATIS2, "
            "SATISTURU, MINSTOK, MAXSTOK, KOLIDEADGR, STOK_MEVCUTU, KDV, STK_GRUBU, SONGIRISTAR, "
            "MENSEI, NETMIKTAR, NETBIRIM) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            params);
        // With null prices as the old ones, the first sale price of a new item gets a history row
        // even at 0, and the second only when one was given.
        PriceHistory::record(m_db, id, {}, {f.salePrice1, f.salePrice2}, change);
    });
    qCDebug(lcStock) << "new item" << id;
    return id;
}

bool StockCatalog::update(int id, const StockItemFields& f, const QVariant& onHandRead,
                          const StockEdit& change)
{
    // The level moves by what was typed over what was read, in the statement
    // itself: a sale another till made while the item was open is kept.
    QString level = u"STOK_MEVCUTU"_s;
    QVariantList params = fieldValues(f, change.at.date());
    constexpr int onHandAt = 9;
    if (f.onHand.isNull() && !onHandRead.isNull())
        level = u"?"_s; // emptied: stored as NULL
    else if (!f.onHand.isNull() && (onHandRead.isNull() || f.onHand.toDouble() != onHandRead.toDouble())) {
        // Opened at 10 and typed as 12, the difference is 2; if another till sold 3 meanwhile, the
        // stored 7 becomes 9, not 12. A null level read counts as 0, so 5 typed over an empty
        // field adds 5.
        level = u"COALESCE(STOK_MEVCUTU, 0) + ?"_s;
        params[onHandAt] = f.onHand.toDouble() - onHandRead.toDouble();
    }
    // An untouched level is assigned to itself and has no placeholder. Its value must go, or every
    // later parameter would land one column too far.
    if (level == u"STOK_MEVCUTU"_s)
        params.removeAt(onHandAt);
    params.append(id);
    bool changed = false;
    inTransaction([&] {
        // The prices it had are read in the statement that replaces them.
        const auto old = m_db.executeReturning(
            u"UPDATE STOK SET STOK_BARKOD = ?, STK_ADI = ?, STK_ALIS = ?, STK_SATIS = ?, "
            "STKSATIS2 = ?, SATISTURU = ?, MINSTOK = ?, MAXSTOK = ?, KOLIDEADGR = ?, "
            "STOK_MEVCUTU = %1, KDV = ?, STK_GRUBU = ?, SONGIRISTAR = ?, MENSEI = ?, NETMIKTAR = ?, "
            "NETBIRIM = ? WHERE STK_IDN = ? "
            "RETURNING STK_IDN, OLD.STK_SATIS, OLD.STKSATIS2"_s.arg(level),
            params);
        // No row, or a row without a key, means that the WHERE matched nothing. The history is
        // then left alone and the caller gets false.
        if (!old || old->isNull(u"STK_IDN"_s))
            return;
        changed = true;
        PriceHistory::record(m_db, id, {old->value(u"STK_SATIS"_s), old->value(u"STKSATIS2"_s)},
                             {f.salePrice1, f.salePrice2}, change);
    });
    return changed;
}

void StockCatalog::remove(int id)
{
    inTransaction([&] { m_db.execute(u"DELETE FROM STOK WHERE STK_IDN = ?"_s, {id}); });
}

// The statement must take exactly two parameters, the lowest and highest STK_IDN of a slice. Keys
// 1 to 12000 give 1-5000, 5001-10000 and 10001-12000; gaps in the keys only make a slice touch
// fewer rows. All slices share one transaction, so a failure in the last also undoes the first.
void StockCatalog::sliced(const QString& sql, const Progress& progress)
{
    inTransaction([&] {
        const auto range = m_db.queryOne(u"SELECT MIN(STK_IDN) LO, MAX(STK_IDN) HI, COUNT(*) N FROM STOK"_s);
        const int total = range->integer(u"N"_s);
        // An empty table has null for MIN and MAX, so it must leave before they are read.
        if (total == 0)
            return;
        // 64 bits, because adding sliceRows to a key near the top of int would overflow.
        const qint64 lo = range->integer(u"LO"_s), hi = range->integer(u"HI"_s);
        int done = 0;
        for (qint64 from = lo; from <= hi; from += sliceRows) {
            done += m_db.execute(sql, {int(from), int(std::min<qint64>(from + sliceRows - 1, hi))});
            if (progress)
                progress(std::min(done, total), total);
        }
    });
}

void StockCatalog::removeAll(const Progress& progress)
{
    sliced(u"DELETE FROM STOK WHERE STK_IDN BETWEEN ? AND ?"_s, progress);
}

void StockCatalog::resetLevels(const Progress& progress)
{
    sliced(u"UPDATE STOK SET STOK_MEVCUTU = 0 WHERE STK_IDN BETWEEN ? AND ?"_s, progress);
}

// With A at -2, B at -1 and sold below cost, and C at -4, A and B become 0, C stays at -4 and B's
// id is returned. Without an item below cost every negative level is cleared and the result is
// empty.
std::optional<int> StockCatalog::resetNegativesUntilBelowCost()
{
    std::optional<int> stop;
    inTransaction([&] {
        const QString name = turkishOrder(u"STK_ADI"_s);
        const auto first = m_db.queryOne(
            u"SELECT FIRST 1 STK_IDN, STK_ADI FROM STOK WHERE STK_SATIS < STK_ALIS ORDER BY %1, STK_IDN"_s
                .arg(name));
        if (!first) {
            m_db.execute(u"UPDATE STOK SET STOK_MEVCUTU = 0 WHERE STOK_MEVCUTU < 0"_s);
            return;
        }
        stop = first->integer(u"STK_IDN"_s);
        // This condition must follow the same order as the ORDER BY above, name expression first
        // and STK_IDN among equal names, or items on the wrong side of the stop would be changed.
        m_db.execute(u"UPDATE STOK SET STOK_MEVCUTU = 0 WHERE STOK_MEVCUTU < 0 AND "
                     "(%1 < ? OR (%1 = ? AND STK_IDN <= ?))"_s.arg(name),
                     {first->text(u"STK_ADI"_s), first->text(u"STK_ADI"_s), *stop});
    });
    return stop;
}

// 3000 grams at 40 a kilo add 120, and 5 pieces at 12 add 60.
double StockCatalog::value()
{
    const auto row = m_db.queryOne(u"SELECT SUM(STK_ALIS * CASE WHEN SATISTURU = ? THEN STOK_MEVCUTU / 1000 "
                                   "WHEN SATISTURU = ? THEN STOK_MEVCUTU ELSE 0 END) V "
                                   "FROM STOK WHERE STOK_MEVCUTU > 0"_s,
                                   {u"KİLO"_s, u"ADET"_s});
    return row ? row->number(u"V"_s) : 0;
}

// A negative delta takes stock away. A null level counts as 0, and an empty result means that the
// item is not stored.
std::optional<double> StockCatalog::moveLevel(int id, int delta)
{
    std::optional<double> level;
    inTransaction([&] {
        const auto row = m_db.executeReturning(
            u"UPDATE STOK SET STOK_MEVCUTU = COALESCE(STOK_MEVCUTU, 0) + ? WHERE STK_IDN = ? "
            "RETURNING STK_IDN, STOK_MEVCUTU"_s,
            {double(delta), id});
        if (row && !row->isNull(u"STK_IDN"_s))
            level = row->number(u"STOK_MEVCUTU"_s);
    });
    return level;
}

void StockCatalog::zeroLevel(int id)
{
    inTransaction([&] { m_db.execute(u"UPDATE STOK SET STOK_MEVCUTU = 0 WHERE STK_IDN = ?"_s, {id}); });
}

// STK_ADI and STK_IDN must stay in this list, as keyOf() and step() read them from the rows.
QString StockCatalog::listColumns()
{
    return u"KDV, STK_ADI, STK_ALIS, STK_IDN, STK_SATIS, STOK_DEG, STOK_MEVCUTU, TOPTANCI, SONGIRISTAR, "
           "STOK_BARKOD, STK_GRUBU"_s;
}

StockCatalog::ListKey StockCatalog::keyOf(const Row& row)
{
    return {row.text(u"STK_ADI"_s), row.integer(u"STK_IDN"_s)};
}

std::optional<StockCatalog::ListKey> StockCatalog::firstWithNamePrefix(const QString& prefix)
{
    return m_pages.firstWithPrefix(prefix);
}

QString StockCatalog::barcodePrefixSql()
{
    return u"SELECT FIRST 1 STK_ADI, STK_IDN FROM STOK WHERE STOK_BARKOD STARTING WITH ? ORDER BY STOK_BARKOD"_s;
}

std::optional<StockCatalog::ListKey> StockCatalog::firstWithBarcodePrefix(const QString& prefix)
{
    // The code's index is walked from the typed beginning and one item is read: the
    // matches taken in name order would all be read and sorted, and the first digits
    // of a code ("869") are those of nearly every item.
    const auto row = m_db.queryOne(barcodePrefixSql(), {prefix});
    if (!row)
        return std::nullopt;
    return keyOf(*row);
}

QList<Row> StockCatalog::rowsFrom(const std::optional<ListKey>& start, int rows)
{
    return m_pages.from(start, rows);
}

QList<Row> StockCatalog::rowsBefore(const std::optional<ListKey>& end, int rows)
{
    return m_pages.before(end, rows);
}

std::optional<int> StockCatalog::step(Step step, const std::optional<ListKey>& at)
{
    QList<Row> rows;
    // Without a position each step leads to the first item, Last included.
    if (step == Step::First || !at)
        rows = m_pages.from(std::nullopt, 1);
    else if (step == Step::Last)
        rows = m_pages.before(std::nullopt, 1);
    else if (step == Step::Prior)
        rows = m_pages.before(at, 1);
    else {
        // from() includes its start, so two rows are read and the item itself is dropped. If it
        // was deleted meanwhile, the first row is already the next item and is kept.
        rows = m_pages.from(at, 2);
        if (!rows.isEmpty() && rows.first().integer(u"STK_IDN"_s) == at->id)
            rows.removeFirst();
    }
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().integer(u"STK_IDN"_s);
}

QString formatStockValue(double value)
{
    // Rounding comes first, so that 0.004 shows nothing and -0.004 no lone minus sign. Afterwards
    // "12,00" shrinks to "12" and "0,50" to ",5"; the sign is put back last, since the leading
    // zero is looked for at the start of the text.
    const double rounded = std::round(value * 100) / 100;
    if (rounded == 0)
        return {};
    QString s = formatMoney(std::abs(rounded));
    while (s.endsWith(u'0') && s.contains(decimalSeparator))
        s.chop(1);
    if (s.endsWith(decimalSeparator))
        s.chop(1);
    if (s.startsWith(u"0"_s + decimalSeparator))
        s.remove(0, 1);
    return rounded < 0 ? u"-"_s + s : s;
}
