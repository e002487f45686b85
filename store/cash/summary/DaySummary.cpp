/*
 * Gathers the figures of the day summary from the sales, stock and customer tables. read() takes
 * today's date from the clock once, then runs its queries one after another and fills a single
 * DaySummaryFigures. Date ranges include their start and exclude their end, so times within a day
 * count and the next midnight does not. The tables at the top decide which receipt kinds count as
 * sales and how kinds are grouped into payment slices; kindsOf() gives callers the same grouping.
 */
#include "DaySummary.h"

#include "common/database/Database.h"
#include "common/database/StoreSettings.h"
#include "common/platform/Clock.h"

#include <algorithm>

namespace {

// Sales are what the counter took in; returns, own use, goods in and cancellations are not.
const QStringList saleKinds = {QStringLiteral("Pesin"), QStringLiteral("Kredikarti"), QStringLiteral("cari")};

// The order here is the order of the payments shown. Kinds must be spelled just as SAT_SEKLI holds
// them, which is why returns list three spellings. No kind stands in two slices, or its money
// would be counted twice; a kind in none is left out of the payments.
const QList<std::pair<QString, QStringList>> slices = {
    {QStringLiteral("Nakit"), {QStringLiteral("Pesin")}},
    {QStringLiteral("Kredi Kartı"), {QStringLiteral("Kredikarti")}},
    {QStringLiteral("Cari"), {QStringLiteral("cari")}},
    {QStringLiteral("Kendi Tüketim"), {QStringLiteral("Promasyon/Tüketimim"), QStringLiteral("EveGiden")}},
    {QStringLiteral("İade"),
     {QStringLiteral("iade"), QStringLiteral("musteriden iade"), QStringLiteral("Müşteriden İade")}}};

// Gives the marks for an IN list: 3 becomes "?, ?, ?". For 0 the text is empty, and IN () is not
// valid SQL, so the list must not be empty.
QString placeholders(qsizetype n)
{
    QStringList marks;
    for (qsizetype i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    return marks.join(QLatin1String(", "));
}

// Values are bound by position, so the order must follow the question marks in the SQL: the dates
// first, then the kinds.
QVariantList params(std::initializer_list<QVariant> first, const QStringList& then = {})
{
    QVariantList out(first);
    for (const QString& s : then)
        out << s;
    return out;
}

QDateTime startOf(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

} // namespace

// Runs no query. The database and the clock are held by reference and must outlive this object.
DaySummary::DaySummary(Database& db, const Clock& clock, std::optional<double> reorderLevel)
    : m_db(db), m_clock(clock), m_reorderLevel(reorderLevel)
{
}

// Matches the shown name exactly: "Nakit" gives the one kind Pesin, and an unknown name gives an
// empty list.
QStringList DaySummary::kindsOf(const QString& slice)
{
    for (const auto& [name, kinds] : slices)
        if (name == slice)
            return kinds;
    return {};
}

DaySummaryFigures DaySummary::read() const
{
    DaySummaryFigures f;
    f.day = m_clock.today();
    // On 15 March the range runs from 15 March 00:00 up to, but not including, 16 March 00:00.
    const QDateTime from = startOf(f.day), to = startOf(f.day.addDays(1));

    const QString byHour =
        QStringLiteral("SELECT EXTRACT(HOUR FROM SATZAMANI) AS SAAT, SUM(TUTAR) AS TUTAR FROM SATIS "
                       "WHERE TARIH >= ? AND TARIH < ? AND SAT_SEKLI IN (%1) GROUP BY 1")
            .arg(placeholders(saleKinds.size()));
    // The same query runs twice, the second time with both ends moved back seven days, which lands
    // on the same weekday.
    for (const bool weekBefore : {false, true}) {
        const int back = weekBefore ? 7 : 0;
        auto& hours = weekBefore ? f.byHourWeekBefore : f.byHour;
        for (const Row& r : m_db.query(byHour, params({from.addDays(-back), to.addDays(-back)}, saleKinds))) {
            const double amount = r.number(QStringLiteral("TUTAR"));
            // A receipt without a completion time has a null hour and must be caught before the
            // hour is read as a number. Today's go to untimed; those of the week before are
            // dropped.
            if (r.isNull(QStringLiteral("SAAT"))) {
                if (!weekBefore)
                    f.untimed += amount;
                continue;
            }
            const int h = r.integer(QStringLiteral("SAAT"));
            // The check guards the array of 24 against an index outside it.
            if (h >= 0 && h < 24)
                hours[size_t(h)] += amount;
        }
    }

    // No filter on kind here, unlike the hourly query, because the slices also show returns and
    // own use.
    QHash<QString, std::pair<double, int>> byKind;
    for (const Row& r :
         m_db.query(QStringLiteral("SELECT SAT_SEKLI, SUM(TUTAR) AS TUTAR, COUNT(*) AS FIS FROM SATIS "
                                   "WHERE TARIH >= ? AND TARIH < ? GROUP BY SAT_SEKLI"),
                    {from, to}))
        byKind.insert(r.text(QStringLiteral("SAT_SEKLI")),
                      {r.number(QStringLiteral("TUTAR")), r.integer(QStringLiteral("FIS"))});
    // A kind with no receipts reads as 0 and 0, so each slice is present even on an empty day.
    // Returns of 20 on one receipt and 15 on two, under different spellings, make one slice of 35
    // with 3 receipts.
    for (const auto& [name, kinds] : slices) {
        DaySummaryFigures::Slice s{name, 0, 0};
        for (const QString& k : kinds) {
            // Returns are booked with a negative VAT but a positive amount; the slice shows the
            // money that moved.
            s.amount += std::abs(byKind.value(k).first);
            s.receipts += byKind.value(k).second;
        }
        f.payments << s;
    }

    // The column name is put into the SQL text because a column cannot be a bound value; pass only
    // fixed names, as the two calls below do.
    const auto best = [&](const char* column) {
        QList<DaySummaryFigures::Item> items;
        // Grouping is by barcode alone, so MAX(ADI) picks one name where an item was sold under
        // several. ORDER BY 3 DESC, 1 sorts by the sum, and by barcode among equals.
        const QString sql =
            QStringLiteral("SELECT FIRST %1 BARKODNO, MAX(ADI) AS ADI, SUM(%2) AS DEGER FROM GUNLUKSATIS "
                           "WHERE TARIH >= ? AND TARIH < ? AND KASIYER = 'cikis' "
                           "GROUP BY BARKODNO ORDER BY 3 DESC, 1")
                .arg(bestItems)
                .arg(QLatin1String(column));
        for (const Row& r : m_db.query(sql, {from, to}))
            items << DaySummaryFigures::Item{r.text(QStringLiteral("BARKODNO")),
                                             r.text(QStringLiteral("ADI")),
                                             r.number(QStringLiteral("DEGER"))};
        return items;
    };
    f.bestByAmount = best("SATISTUTARI");
    f.bestByQuantity = best("SATIS_ADEDI");

    // An item's own minimum stock where it has one, the shop's level otherwise.
    const QString lowWhere = QStringLiteral(
        "FROM STOK WHERE COALESCE(STOK_MEVCUTU, 0) <= IIF(COALESCE(MINSTOK, 0) > 0, MINSTOK, ?)");
    // The argument of value_or() is evaluated in either case, so the setting is read even when the
    // constructor was given a level.
    const double level = m_reorderLevel.value_or(
        StoreSettings::number(m_db, StoreSettings::reorderLevel, defaultReorderLevel));
    // Counts all low items, without the limit of the list below. With a level of 5, a stock of 4
    // counts if the item has no minimum, but not if its own minimum is 3. COUNT(*) returns a row
    // even when nothing matches, so the result can be dereferenced.
    f.toOrderCount = m_db.queryOne(QStringLiteral("SELECT COUNT(*) ") + lowWhere, {level})->at(0).toInt();
    // The level is bound twice: once for the SEVIYE column and once for the condition in lowWhere.
    for (const Row& r :
         m_db.query(QStringLiteral("SELECT FIRST %1 STOK_BARKOD, STK_ADI, COALESCE(STOK_MEVCUTU, 0) AS "
                                   "MEVCUT, IIF(COALESCE(MINSTOK, 0) > 0, MINSTOK, ?) AS SEVIYE ")
                            .arg(listedToOrder) +
                        lowWhere + QStringLiteral(" ORDER BY 3, 2"),
                    {level, level}))
        f.toOrder << DaySummaryFigures::LowItem{
            r.text(QStringLiteral("STOK_BARKOD")), r.text(QStringLiteral("STK_ADI")),
            r.number(QStringLiteral("MEVCUT")), r.number(QStringLiteral("SEVIYE"))};

    // A limit of 0 or null means the customer is not checked, and a balance equal to the limit is
    // not over it.
    for (const Row& r :
         m_db.query(QStringLiteral("SELECT MUSNO, MUS_ADI, BAKIYE, LIMIT FROM CARILER "
                                   "WHERE LIMIT > 0 AND BAKIYE > LIMIT ORDER BY BAKIYE - LIMIT DESC")))
        f.overLimit << DaySummaryFigures::Customer{
            r.integer(QStringLiteral("MUSNO")), r.text(QStringLiteral("MUS_ADI")),
            r.number(QStringLiteral("BAKIYE")), r.number(QStringLiteral("LIMIT"))};
    // Negative balances are left out, so they do not lower the sum. SUM over no rows is null,
    // hence the COALESCE.
    f.owed = m_db.queryOne(QStringLiteral("SELECT COALESCE(SUM(BAKIYE), 0) FROM CARILER WHERE BAKIYE > 0"))
                 ->at(0)
                 .toDouble();

    // Today and the 29 days before it make 30: on 30 March the first day is 1 March.
    const QDate first = f.day.addDays(-29);
    QHash<QDate, double> taken;
    // Rows are grouped by the full TARIH value, so one day may come back in several rows; adding
    // them up under the date joins them.
    for (const Row& r :
         m_db.query(QStringLiteral("SELECT TARIH, SUM(TUTAR) AS TUTAR FROM SATIS WHERE TARIH >= ? "
                                   "AND TARIH < ? AND SAT_SEKLI IN (%1) GROUP BY TARIH")
                        .arg(placeholders(saleKinds.size())),
                    params({startOf(first), to}, saleKinds)))
        taken[r.dateTime(QStringLiteral("TARIH")).date()] += r.number(QStringLiteral("TUTAR"));
    // Walks the calendar rather than the result, so a day without sales is listed with 0 and the
    // days stay in order.
    for (QDate d = first; d <= f.day; d = d.addDays(1))
        f.lastDays << qMakePair(d, taken.value(d));
    return f;
}
