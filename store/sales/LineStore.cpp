#include "LineStore.h"

#include "common/database/ConflictRetry.h"
#include "common/database/Schema.h"
#include "common/database/StoreSettings.h"
#include "store/stock/StockStore.h"

#include <QSet>

namespace {

// A column and the block parameter that writes it.
struct Column {
    const char* param;
    const char* name;
};

// The columns of a provisional line, and of the journal row written with it,
// in the order their values are passed.
constexpr Column lineWrites[] = {
    {"P_TAR", "GCC_TAR"},       {"P_FIS", "GCC_FIS"},         {"P_BARKOD", "GCC_BARKOD"},
    {"P_STOKNO", "GCC_STOKNO"}, {"P_STOKADI", "GCC_STOKADI"}, {"P_FIYATI", "GCC_FIYATI"},
    {"P_ADEDI", "GCC_ADEDI"},   {"P_TUTARI", "GCC_TUTARI"},   {"P_KDVS", "GCC_KDVS"},
    {"P_NETF", "GCC_NETF"},     {"P_TKDV", "GECICI_TKDV"},    {"P_KAR", "KAR"}};
constexpr Column journalWrites[] = {
    {"J_TARIH", "TARIH"},        {"J_SATISNO", "SATISNO"},  {"J_BARKOD", "BARKODNO"},   {"J_ADI", "ADI"},
    {"J_FIYAT", "SATIS_FIYATI"}, {"J_ADET", "SATIS_ADEDI"}, {"J_TUTAR", "SATISTUTARI"}, {"J_KDV", "KDV"},
    {"J_NETF", "NETF"},          {"J_KASIYER", "KASIYER"},  {"J_GRUP", "STK_GRUBU"},    {"J_USER", "GRUBU"},
    {"J_KAYSE", "KAYSE"},        {"J_KASA", "KASANO"}};

template <std::size_t N> QString joined(const Column (&columns)[N], const QString& format)
{
    QStringList parts;
    for (const Column& c : columns)
        parts << QString(format)
                     .replace(QStringLiteral("{param}"), QLatin1String(c.param))
                     .replace(QStringLiteral("{column}"), QLatin1String(c.name));
    return parts.join(QStringLiteral(", "));
}

// The block's parameters for the columns of `table`.
template <std::size_t N> QString declared(const Column (&columns)[N], const QString& table)
{
    return joined(columns, QStringLiteral("{param} TYPE OF COLUMN %1.{column} = ?").arg(table));
}

// The line's insert; its profit is written twice, as KAR and TKAR.
QString lineInsert()
{
    return QStringLiteral(
               "INSERT INTO {lines} (GSC_IDN, %1, TKAR) VALUES (GEN_ID({generator}, 1), %2, :P_KAR) "
               "RETURNING GSC_IDN INTO :LINE_ID; ")
        .arg(joined(lineWrites, QStringLiteral("{column}")), joined(lineWrites, QStringLiteral(":{param}")));
}

// The journal row's insert, with the stock it shows: after the move, before it, or none.
QString journalInsert()
{
    return QStringLiteral("INSERT INTO GUNLUKSATIS (KAY_IDN, %1, STOKMEVCUTU) "
                          "VALUES (GEN_ID(GUNLUKSATIS_KAY_IDN_GEN, 1), %2, "
                          "CASE :P_SHOWN WHEN 1 THEN :STOCK WHEN 2 THEN :STOCK - :P_DELTA END) "
                          "RETURNING KAY_IDN INTO :KAY; ")
        .arg(joined(journalWrites, QStringLiteral("{column}")),
             joined(journalWrites, QStringLiteral(":{param}")));
}

const QString stockParams =
    QStringLiteral("P_ITEM INTEGER = ?, P_DELTA DOUBLE PRECISION = ?, P_SHOWN SMALLINT = ?, "
                   "P_ALSO INTEGER = ?, P_ALSO_DELTA DOUBLE PRECISION = ?, ");
const QString stockMoves =
    QStringLiteral("IF (P_ITEM IS NOT NULL) THEN {move} IF (P_ALSO IS NOT NULL) THEN {also} ");
const QString sumsReturned = QStringLiteral("TUTAR DOUBLE PRECISION, ADEDI DOUBLE PRECISION, TKDV DOUBLE "
                                            "PRECISION, KAR DOUBLE PRECISION, KALEM INTEGER");
const QString sums =
    QStringLiteral("SELECT Sum(Gcc_Tutari), Sum(Gcc_Adedi), Sum(Gcc_KDVS), Sum(kar), Count(*) "
                   "FROM {lines} INTO :TUTAR, :ADEDI, :TKDV, :KAR, :KALEM; ");
const QString dropOldLine =
    QStringLiteral("IF (P_OLD_LINE IS NOT NULL) THEN DELETE FROM {lines} WHERE GSC_IDN = :P_OLD_LINE; ");
// Only a row of this till: P_UNTAGGED is what a row without a till counts as.
const QString dropOldJournal =
    QStringLiteral("IF (P_OLD_KAY IS NOT NULL) THEN DELETE FROM GUNLUKSATIS WHERE KAY_IDN = :P_OLD_KAY "
                   "AND COALESCE(KASANO, :P_UNTAGGED) = :J_KASA; ");
const QString untaggedParam = QStringLiteral("P_UNTAGGED INTEGER = ?, ");

// Where the till keeps its number, in its own file.
const QString tillNumberSetting = QStringLiteral("KASA_NO");

} // namespace

LineStore::LineStore(Database& db, Database& lines, SaleProfile profile)
    : m_db(db), m_lines(lines), m_profile(std::move(profile))
{
    const QString lineParams = declared(lineWrites, QStringLiteral("{lines}"));
    const QString journalParams = declared(journalWrites, QStringLiteral("GUNLUKSATIS"));
    const auto filled = [this](QString text) {
        return text.replace(QStringLiteral("{lines}"), m_profile.linesTable)
            .replace(QStringLiteral("{generator}"), m_profile.linesGenerator)
            .replace(QStringLiteral("{move}"),
                     StockStore::moveStatement(QStringLiteral("P_ITEM"), QStringLiteral("P_DELTA"),
                                               QStringLiteral("STOCK")))
            .replace(QStringLiteral("{also}"),
                     StockStore::moveStatement(QStringLiteral("P_ALSO"), QStringLiteral("P_ALSO_DELTA")));
    };
    // One statement for the whole line: its own savepoint makes it land whole,
    // and the server is asked once.
    m_addLineSql =
        filled(QStringLiteral("EXECUTE BLOCK (P_OLD_LINE INTEGER = ?, P_OLD_KAY INTEGER = ?, ") + lineParams +
               QStringLiteral(", ") + untaggedParam + stockParams + journalParams +
               QStringLiteral(") RETURNS (LINE_ID INTEGER, KAY INTEGER, STOCK DOUBLE PRECISION, ") +
               sumsReturned + QStringLiteral(") AS BEGIN ") + dropOldJournal + dropOldLine + lineInsert() +
               stockMoves + journalInsert() + sums + QStringLiteral("SUSPEND; END"));
    // Apart, the line goes to the till's file and the stock and journal to
    // the data path, one statement each, in the transaction the two share.
    m_lineOnlySql =
        filled(QStringLiteral("EXECUTE BLOCK (P_OLD_LINE INTEGER = ?, ") + lineParams +
               QStringLiteral(") RETURNS (LINE_ID INTEGER, ") + sumsReturned + QStringLiteral(") AS BEGIN ") +
               dropOldLine + lineInsert() + sums + QStringLiteral("SUSPEND; END"));
    m_bookSql =
        filled(QStringLiteral("EXECUTE BLOCK (P_OLD_KAY INTEGER = ?, ") + untaggedParam + stockParams +
               journalParams + QStringLiteral(") RETURNS (KAY INTEGER, STOCK DOUBLE PRECISION) AS BEGIN ") +
               dropOldJournal + stockMoves + journalInsert() + QStringLiteral("SUSPEND; END"));
    m_journalSql = QStringLiteral("INSERT INTO GUNLUKSATIS (KAY_IDN, %1, STOKMEVCUTU) "
                                  "VALUES (GEN_ID(GUNLUKSATIS_KAY_IDN_GEN, 1), %2, ?) RETURNING KAY_IDN")
                       .arg(joined(journalWrites, QStringLiteral("{column}")),
                            joined(journalWrites, QStringLiteral("?")));
}

// Puts the profile's table name in place of every {lines}. Other placeholders, such as {generator}
// or %1, pass through untouched for the caller to fill.
QString LineStore::sql(const char* text) const
{
    // The text is read as UTF-8, and the name goes in as it stands, without quoting.
    return QString::fromUtf8(text).replace(QStringLiteral("{lines}"), m_profile.linesTable);
}

QString LineStore::journalPairingSql()
{
    return QStringLiteral(
        "SELECT KAY_IDN, KASIYER FROM GUNLUKSATIS WHERE SATISNO = ? AND BARKODNO IS NOT DISTINCT FROM ? "
        "AND SATIS_ADEDI = ? "
        "AND SATISTUTARI = ? AND COALESCE(KASANO, ?) = ? ORDER BY KAY_IDN DESC");
}

// Every till numbers its receipts from 1: its journal rows are told apart by
// the till's number, drawn from the data path once and kept in the till's own
// file, so that it stays the same over restarts and no other till has it.
int LineStore::tillNumber()
{
    if (m_till > 0)
        return m_till;
    bool ok = false;
    const int kept = StoreSettings::value(m_lines, tillNumberSetting).value_or(QString()).toInt(&ok);
    if (ok && kept > 0)
        return m_till = kept;
    const int drawn = m_db.nextKey(QStringLiteral("KASALAR_KASANO_GEN"));
    m_db.execute(QStringLiteral("INSERT INTO KASALAR (KASANO, TARIH) VALUES (?, CURRENT_TIMESTAMP)"),
                 {drawn});
    // Lands with the first row written under it, or not at all.
    StoreSettings::set(m_lines, tillNumberSetting, QString::number(drawn));
    return m_till = drawn;
}

// Rows written before tills had a number carry none. On the till's own file
// they are the till's; on a shared data path any till may have written them,
// so they are no till's and stay as they are.
int LineStore::untagged()
{
    return &m_lines == &m_db ? tillNumber() : 0;
}

void LineStore::open()
{
    // Until the pairing is read whole, no line may be changed on a guess of it.
    m_unpaired = true;
    m_written.reset();
    // Built aside: a read that fails keeps the pairing there was.
    QHash<int, int> pairing;
    QSet<int> taken;
    std::optional<SaleMode> mode;
    // Read again: an undone unit may have taken a number just drawn with it.
    m_till = 0;
    const int till = tillNumber();
    const int untaggedAs = untagged();
    for (const Row& r :
         m_lines.query(sql("SELECT GSC_IDN, GCC_FIS, GCC_BARKOD, GCC_ADEDI, GCC_TUTARI FROM {lines} "
                           "ORDER BY GSC_IDN DESC"))) {
        const QString barcode = r.text(QStringLiteral("GCC_BARKOD"));
        const QVariant journalBarcode = barcode == undefinedItemBarcode ? QVariant() : QVariant(barcode);
        const QList<Row> matches =
            m_db.query(journalPairingSql(), {r.value(QStringLiteral("GCC_FIS")), journalBarcode,
                                             r.value(QStringLiteral("GCC_ADEDI")),
                                             r.value(QStringLiteral("GCC_TUTARI")), untaggedAs, till});
        for (const Row& m : matches) {
            const int kay = m.integer(QStringLiteral("KAY_IDN"));
            if (!taken.contains(kay)) {
                taken.insert(kay);
                pairing.insert(r.integer(QStringLiteral("GSC_IDN")), kay);
                // Goods in write "giris", or nothing on the quick screen's weighed labels.
                const QString direction = m.text(QStringLiteral("KASIYER"));
                if (!mode)
                    mode = direction.isEmpty() || direction == u"giris" ? SaleMode::GoodsIn : SaleMode::Sale;
                break;
            }
        }
    }
    m_journal = pairing;
    m_unpaired = false;
    m_openedMode = mode;
    notify([this] { emit linesReset(); });
}

namespace {

// The columns openLine() reads.
const QString lineColumns =
    QStringLiteral("GSC_IDN, GCC_BARKOD, GCC_STOKADI, GCC_FIYATI, GCC_ADEDI, GCC_TUTARI");

// Shared by the reading methods and by the RETURNING of editLine(), so a line has the same shape
// whichever way it was fetched. A new field needs its column in lineColumns and a read here, and
// addLine() fills its OpenLine by hand.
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

// Emits at once outside atomically(). Inside it the signal waits in m_pending, because the rows
// may still be rolled back; a failing nested call cuts the list back to its length at entry and so
// drops just its own signals.
void LineStore::notify(std::function<void()> signal)
{
    if (m_depth > 0)
        m_pending.append(std::move(signal));
    else
        signal();
}

// Sends the held signals in the order of the changes. atomically() calls it after the outermost
// level has released its savepoints and m_depth is back at 0.
void LineStore::announce()
{
    // The list is emptied before the first signal goes out. A slot may start another atomically(),
    // which would otherwise announce the same signals again and change the list during the loop.
    const QList<std::function<void()>> pending = std::exchange(m_pending, {});
    for (const auto& signal : pending)
        signal();
}

namespace {

// The names read here are the output names of both line blocks and the aliases in totals(); all
// three have to keep them alike.
SaleTotals totalsFrom(const Row& row)
{
    SaleTotals t;
    t.amount = row.number(QStringLiteral("TUTAR"));
    t.quantity = row.number(QStringLiteral("ADEDI"));
    t.vat = row.number(QStringLiteral("TKDV"));
    t.profit = row.number(QStringLiteral("KAR"));
    t.lines = row.integer(QStringLiteral("KALEM"));
    return t;
}

} // namespace

namespace {

// Text cut to its column, as every write does: the block's parameters are
// compared, not written, so the database layer leaves them whole.
QVariant cut(const QString& table, const char* column, const QVariant& text)
{
    // A null passes unchanged, so it is still bound as NULL and does not become an empty string.
    if (text.isNull())
        return text;
    // A width of 0 or less means no cut. With a width of 5, "1234567" becomes "12345".
    const int width = storeSchema().width(table, QString::fromLatin1(column));
    const QString s = text.toString();
    return width > 0 && s.size() > width ? s.left(width) : s;
}

} // namespace

AddedLine LineStore::addLine(const SaleLine& l, const JournalLine& j, std::optional<StockChange> stock,
                             int replacing, std::optional<StockChange> also)
{
    const QString& lines = m_profile.linesTable;
    const QString journal = QStringLiteral("GUNLUKSATIS");
    const QString barcode = cut(lines, "GCC_BARKOD", l.barcode).toString();
    const QString name = cut(lines, "GCC_STOKADI", l.name).toString();
    pairIfUnpaired();
    const int replacedJournal = replacing ? m_journal.value(replacing) : 0;
    const int till = tillNumber();
    int shown = 0;
    if (stock && j.stock == JournalLine::Stock::After)
        shown = 1;
    else if (stock && j.stock == JournalLine::Stock::Before)
        shown = 2;
    const QVariant none;
    // clang-format off
    const QVariantList lineParams = {
        replacing ? QVariant(replacing) : none,
        l.date, l.receiptNo, barcode, l.stockNo, name, l.price, l.quantity, l.amount, l.vat, l.net,
        l.carriedVat, l.profit};
    const QVariantList bookParams = {
        replacedJournal ? QVariant(replacedJournal) : none, untagged(),
        stock ? QVariant(stock->itemId) : none, stock ? QVariant(stock->delta) : none, shown,
        also ? QVariant(also->itemId) : none, also ? QVariant(also->delta) : none,
        j.date, j.receiptNo > 0 ? QVariant(j.receiptNo) : none, cut(journal, "BARKODNO", j.barcode),
        cut(journal, "ADI", j.name), j.price, j.quantity, j.amount, j.vat, j.net,
        cut(journal, "KASIYER", j.direction), cut(journal, "STK_GRUBU", j.group), cut(journal, "GRUBU", j.user),
        cut(journal, "KAYSE", j.mode), till};
    // clang-format on

    AddedLine added;
    SaleTotals written;
    if (&m_lines != &m_db) {
        added = addSplitLine(lineParams, bookParams, written);
    } else {
        QVariantList params = {lineParams.first(), bookParams.first()};
        params += lineParams.mid(1);
        params += bookParams.mid(1);
        const auto row = retryingConflicts([&] { return m_db.queryOne(m_addLineSql, params); });
        if (!row)
            throw DatabaseError(QStringLiteral("Satır yazılamadı."));
        added.id = row->integer(QStringLiteral("LINE_ID"));
        if (!row->isNull(QStringLiteral("STOCK")))
            added.stock = row->number(QStringLiteral("STOCK"));
        added.journalId = row->integer(QStringLiteral("KAY"));
        written = totalsFrom(*row);
    }
    if (replacing)
        m_journal.remove(replacing);
    m_journal.insert(added.id, added.journalId);
    // The sums as the statement saw them right after the write; inside a
    // larger operation later writes may change them.
    if (m_depth == 0)
        m_written = written;
    const OpenLine line{added.id, barcode, name, l.price, l.quantity, l.amount};
    if (replacing)
        notify([this, replacing] { emit lineRemoved(replacing); });
    notify([this, line] { emit lineAdded(line); });
    return added;
}

// Does the work of m_addLineSql in two statements. The sums come from the line half, key and stock
// from the journal half.
AddedLine LineStore::addSplitLine(const QVariantList& lineParams, const QVariantList& bookParams,
                                  SaleTotals& totals)
{
    // The line first: the till's own file hardly refuses, and a refusal on
    // the data path takes the line back with it.
    Savepoint line(m_lines);
    // Runs once, outside the retry below, so repeating the journal half after a conflict does not
    // insert the line a second time.
    const auto lineRow = m_lines.queryOne(m_lineOnlySql, lineParams);
    const auto bookRow = retryingConflicts([&] { return m_db.queryOne(m_bookSql, bookParams); });
    if (!lineRow || !bookRow)
        throw DatabaseError(QStringLiteral("Satır yazılamadı."));
    // Reached only when both halves returned a row; a throw before this leaves the savepoint
    // unreleased, and the line does not stay.
    line.release();
    AddedLine added;
    added.id = lineRow->integer(QStringLiteral("LINE_ID"));
    added.journalId = bookRow->integer(QStringLiteral("KAY"));
    if (!bookRow->isNull(QStringLiteral("STOCK")))
        added.stock = bookRow->number(QStringLiteral("STOCK"));
    totals = totalsFrom(*lineRow);
    return added;
}

int LineStore::addJournal(const JournalLine& j, const QVariant& stockOnHand)
{
    const auto row =
        m_db.queryOne(m_journalSql, {j.date, j.receiptNo > 0 ? QVariant(j.receiptNo) : QVariant(), j.barcode,
                                     j.name, j.price, j.quantity, j.amount, j.vat, j.net, j.direction,
                                     j.group, j.user, j.mode, tillNumber(), stockOnHand});
    return row ? row->integer(QStringLiteral("KAY_IDN")) : 0;
}

// A reading of the pairing that failed (a full disk, a lost link) is made
// again before a line is changed: changed on the old pairing, a line would
// leave its journal row behind or take another's.
void LineStore::pairIfUnpaired()
{
    if (m_unpaired)
        open();
}

void LineStore::removeLine(int lineId)
{
    pairIfUnpaired();
    m_written.reset();
    if (const int kay = m_journal.value(lineId))
        m_db.execute(QStringLiteral("DELETE FROM GUNLUKSATIS WHERE KAY_IDN = ? AND COALESCE(KASANO, ?) = ?"),
                     {kay, untagged(), tillNumber()});
    m_lines.execute(sql("DELETE FROM {lines} WHERE GSC_IDN = ?"), {lineId});
    m_journal.remove(lineId);
    notify([this, lineId] { emit lineRemoved(lineId); });
}

std::optional<LineFigures> LineStore::figures(int lineId)
{
    const auto r = m_lines.queryOne(sql("SELECT GCC_BARKOD, GCC_FIYATI, GCC_ADEDI, GCC_TUTARI, GCC_KDVS, "
                                        "GCC_NETF, GECICI_TKDV, KAR FROM {lines} WHERE GSC_IDN = ?"),
                                    {lineId});
    if (!r)
        return std::nullopt;
    LineFigures f;
    f.barcode = r->text(QStringLiteral("GCC_BARKOD"));
    f.price = r->number(QStringLiteral("GCC_FIYATI"));
    f.quantity = r->number(QStringLiteral("GCC_ADEDI"));
    f.amount = r->number(QStringLiteral("GCC_TUTARI"));
    f.vat = r->value(QStringLiteral("GCC_KDVS"));
    f.net = r->value(QStringLiteral("GCC_NETF"));
    f.carriedVat = r->value(QStringLiteral("GECICI_TKDV"));
    f.profit = r->value(QStringLiteral("KAR"));
    return f;
}

void LineStore::changeLine(int lineId, const LineFigures& f)
{
    pairIfUnpaired();
    m_written.reset();
    const auto row = m_lines.queryOne(
        sql("UPDATE {lines} SET GCC_ADEDI = ?, GCC_FIYATI = ?, GCC_TUTARI = ?, GCC_KDVS = ?, GCC_NETF = ?, "
            "GECICI_TKDV = ?, KAR = ?, TKAR = ? WHERE GSC_IDN = ? RETURNING %1")
            .arg(lineColumns),
        {f.quantity, f.price, f.amount, f.vat, f.net, f.carriedVat, f.profit, f.profit, lineId});
    if (!row || row->isNull(QStringLiteral("GSC_IDN")))
        return;
    // The journal row keeps telling what the line sold, and stays findable
    // by its figures after a restart.
    if (const int kay = m_journal.value(lineId))
        m_db.execute(
            QStringLiteral("UPDATE GUNLUKSATIS SET SATIS_FIYATI = ?, SATIS_ADEDI = ?, SATISTUTARI = ?, "
                           "KDV = ?, NETF = ? WHERE KAY_IDN = ? AND COALESCE(KASANO, ?) = ?"),
            {f.price, f.quantity, f.amount, f.vat, f.net, kay, untagged(), tillNumber()});
    const OpenLine line = openLine(*row);
    notify([this, line] { emit lineChanged(line); });
}

void LineStore::clear()
{
    m_written.reset();
    m_lines.execute(sql("Delete From {lines}"));
    // Only the links are forgotten; without them the journal rows can no longer be reached through
    // removeLine().
    m_journal.clear();
    notify([this] { emit linesCleared(); });
}

SaleTotals LineStore::totals()
{
    // The exchange empties m_written, so the saved sums serve a single call and the next one asks
    // the database.
    if (m_written)
        return *std::exchange(m_written, std::nullopt);
    // Firebird folds the unquoted aliases to upper case, which is how totalsFrom() finds them.
    // Without GROUP BY an empty table still gives one row, with a count of 0.
    const auto row =
        m_lines.queryOne(sql("Select Sum(Gcc_Tutari) Tutar,Sum(Gcc_Adedi) Adedi,Sum(Gcc_KDVS) TKDV,"
                             "Sum(kar) kar, Count(*) Kalem From {lines}"));
    return row ? totalsFrom(*row) : SaleTotals();
}

QList<OpenLine> LineStore::lines()
{
    QList<OpenLine> out;
    for (const Row& r : m_lines.query(sql("SELECT %1 FROM {lines} ORDER BY GSC_IDN").arg(lineColumns)))
        out.append(openLine(r));
    return out;
}

// Empty when the table has no line with this key.
std::optional<OpenLine> LineStore::line(int lineId)
{
    const auto r =
        m_lines.queryOne(sql("SELECT %1 FROM {lines} WHERE GSC_IDN = ?").arg(lineColumns), {lineId});
    return r ? std::optional<OpenLine>(openLine(*r)) : std::nullopt;
}

std::optional<OpenLine> LineStore::lastLine()
{
    // Keys come from a generator that counts up, so the highest key is the line added last.
    const auto r =
        m_lines.queryOne(sql("SELECT FIRST 1 %1 FROM {lines} ORDER BY GSC_IDN DESC").arg(lineColumns));
    return r ? std::optional<OpenLine>(openLine(*r)) : std::nullopt;
}
