/*
 * Lists the lines of GUNLUKSATIS and their sums, all through the listing kept by RecordBrowser.
 * Each query has its own list, and m_shape records which grid and which columns belong to it, for
 * the window to build its models from. The listing methods set m_view first and then call list(),
 * because changed() is emitted inside that call and the window picks its grid by view(). A sum
 * follows the mode of the listing before it.
 */
#include "SoldLines.h"

#include "common/database/RecordList.h"

namespace {
const QString lineColumns =
    QStringLiteral("TARIH, ADI, BARKODNO, SATIS_FIYATI, SATIS_ADEDI, SATISTUTARI, GRUBU, "
                   "KASIYER, STOKMEVCUTU, STK_GRUBU, KDV, KAY_IDN");
const QString someDays = QStringLiteral("TARIH >= ? and TARIH < ?");
} // namespace

QString SoldLines::linesSql(Page page)
{
    // KAY_IDN serves as the second sort column, which gives lines of the same TARIH a fixed order
    // for paging.
    return pageSql(lineColumns, QStringLiteral("GUNLUKSATIS"), someDays, QStringLiteral("KAY_IDN"), page,
                   RecordList::Pages().rows);
}

// The by-date sums of amount and quantity have a placeholder in their select list, ahead of the
// two in the where clause, so they need three parameters where the other lists need two. The VAT
// query has no grouping and yields one row for any span, 0 for an empty one.
SoldLines::SoldLines(Database& db, Dialogs& dialogs, QString managerPassword, QObject* parent)
    : RecordBrowser(db, dialogs, std::move(managerPassword), parent),
      m_linesByDate(
          addPagedList(lineColumns, QStringLiteral("GUNLUKSATIS"), someDays, QStringLiteral("KAY_IDN"))),
      m_linesBetween(
          addPagedList(lineColumns, QStringLiteral("GUNLUKSATIS"), someDays, QStringLiteral("KAY_IDN"))),
      // A day's sums carry the day itself: lines of one day stay one group
      // whatever time of day they were written at.
      m_amountByDate(addList(
          QStringLiteral(
              "select ADI, cast(? as date) as TARIH, sum(SATISTUTARI) as TOPLAMTUTAR "
              "from GUNLUKSATIS where TARIH >= ? and TARIH < ? group by ADI order by ADI COLLATE PXW_TURK"),
          QStringLiteral("ADI"))),
      m_amountBetween(
          addList(QStringLiteral("select ADI, sum(SATISTUTARI) as TOPLAMTUTAR from GUNLUKSATIS "
                                 "where TARIH >= ? and TARIH < ? group by ADI order by ADI COLLATE PXW_TURK"),
                  QStringLiteral("ADI"))),
      m_quantityByDate(addList(
          QStringLiteral(
              "select ADI, cast(? as date) as TARIH, KASIYER as ISLEM, sum(SATIS_ADEDI) as TOPLAMMIKTAR "
              "from GUNLUKSATIS where TARIH >= ? and TARIH < ? group by ADI, KASIYER order by ADI COLLATE "
              "PXW_TURK, KASIYER"),
          QStringLiteral("ADI"))),
      m_quantityBetween(
          addList(QStringLiteral("select ADI, sum(SATIS_ADEDI) as TOPLAMMIKTAR from GUNLUKSATIS "
                                 "where TARIH >= ? and TARIH < ? group by ADI order by ADI COLLATE PXW_TURK"),
                  QStringLiteral("ADI"))),
      m_vat(addList(QStringLiteral("select coalesce(sum(KDV), 0) as TOPLAMKDV from GUNLUKSATIS "
                                   "where TARIH >= ? and TARIH < ?"),
                    QStringLiteral("TOPLAMKDV")))
{
    // The names are split at single spaces and must be those the query returns; their order is the
    // order of the grid's columns.
    const auto columns = [](const char* names) { return QString::fromLatin1(names).split(u' '); };
    // The list pointers are the keys, so this can only be filled once all the lists have been
    // created. The line lists have no names here, as the window brings its own columns for them.
    m_shape = {{m_linesByDate, {View::Lines, {}}},
               {m_linesBetween, {View::Lines, {}}},
               {m_amountByDate, {View::Sums, columns("ADI TARIH TOPLAMTUTAR")}},
               {m_amountBetween, {View::Sums, columns("ADI TOPLAMTUTAR")}},
               {m_quantityByDate, {View::Sums, columns("ADI TARIH ISLEM TOPLAMMIKTAR")}},
               {m_quantityBetween, {View::Sums, columns("ADI TOPLAMMIKTAR")}},
               {m_vat, {View::Vat, columns("TOPLAMKDV")}}};
}

void SoldLines::listByDate()
{
    m_view = View::Lines;
    list(m_linesByDate, ListMode::ByDate, to(), to());
}

void SoldLines::listBetween()
{
    m_view = View::Lines;
    list(m_linesBetween, ListMode::Between, from(), to());
}

// Shows a sum over the days of the current mode. `dayColumn` says that the by-date query selects
// the day as a column and needs it as an extra first parameter.
void SoldLines::sum(View view, RecordList* byDate, RecordList* between, bool dayColumn)
{
    m_view = view;
    // Passing the same mode on keeps it for the next sum: after a listing between two dates,
    // amount, quantity and VAT all cover both dates until a listing by date is made.
    if (mode() == ListMode::Between)
        list(between, ListMode::Between, from(), to());
    else
        list(byDate, ListMode::ByDate, to(), to(),
             dayColumn ? QVariantList{QDateTime(to(), QTime(0, 0))} : QVariantList());
}

void SoldLines::totalAmount()
{
    sum(View::Sums, m_amountByDate, m_amountBetween, true);
}

void SoldLines::totalQuantity()
{
    sum(View::Sums, m_quantityByDate, m_quantityBetween, true);
}

void SoldLines::totalVat()
{
    // One query serves both modes, since it shows no day; only the range differs.
    sum(View::Vat, m_vat, m_vat, false);
}

bool SoldLines::deleteAll()
{
    return deleteWholeTable(
        QStringLiteral("GUNLUKSATIS"),
        QStringLiteral("Yalnızca listelenenler değil, bütün tarihlerin satılan ürün kayıtları "
                       "silinecek.\nBu işlem yetkili şifresi ister ve geri alınamaz.\n"
                       "Devam edilsin mi?"),
        QStringLiteral("Tüm Kayıtları Sil"));
}
