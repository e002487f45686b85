/*
 * Defines the stock lists as data: for each view its statement, the bound values, the columns of
 * the grid and those of the export. The statement and the column lists depend on each other, since
 * cells are looked up by result name. Everything is built once on first use and then shared by
 * reference.
 */
#include "StockViews.h"

using namespace Qt::StringLiterals;
using K = XlsxSheet::Kind;

namespace {

// The first text is the name a cell is looked up by, the second the title. The names are in
// capitals because the database returns unquoted aliases such as barkodno in upper case; a changed
// alias in aliasedSelect must be changed here too.
QList<StockColumn> aliased()
{
    return {{u"BARKODNO"_s, u"barkodno"_s, K::Text},      {u"STOKADI"_s, u"stokadi"_s, K::Text},
            {u"STK_GRUBU"_s, u"STK_GRUBU"_s, K::Text},    {u"SATISFIYATI"_s, u"satisfiyati"_s, K::Money},
            {u"VERILEN"_s, u"verilen"_s, K::Text},        {u"MEVCUTU"_s, u"mevcutu"_s, K::Whole},
            {u"ALISFIYATI"_s, u"alisfiyati"_s, K::Money}, {u"STOK_DEG"_s, u"STOK_DEG"_s, K::Money},
            {u"SATISTURU"_s, u"SATISTURU"_s, K::Text}};
}

// The tail follows the table name directly and supplies the WHERE or ORDER BY that sets one view
// apart from another.
QString aliasedSelect(const QString& tail)
{
    return u"select STOK_BARKOD barkodno, STK_ADI stokadi, STK_GRUBU, STK_SATIS satisfiyati, "
           "KOLIF_BARKOD verilen, STOK_MEVCUTU mevcutu, STK_ALIS alisfiyati, STOK_DEG, SATISTURU from STOK "_s +
           tail;
}

QList<StockViewDef> makeViews()
{
    // The export below picks from this list by index, so inserting or moving a column here changes
    // the sheet. It leaves out STOK_DEG, index 6, and puts the purchase price, index 5, before the
    // stock, index 4.
    const QList<StockColumn> opening = {
        {u"STOK_BARKOD"_s, u"STOK_BARKOD"_s, K::Text},    {u"STK_ADI"_s, u"STK_ADI"_s, K::Text},
        {u"STK_GRUBU"_s, u"STK_GRUBU"_s, K::Text},        {u"STK_SATIS"_s, u"STK_SATIS"_s, K::Money},
        {u"STOK_MEVCUTU"_s, u"STOK_MEVCUTU"_s, K::Whole}, {u"STK_ALIS"_s, u"STK_ALIS"_s, K::Money},
        {u"STOK_DEG"_s, u"STOK_DEG"_s, K::Money},         {u"SATISTURU"_s, u"SATISTURU"_s, K::Text}};
    // The seven values the sheet has always received, each under its own title.
    const QList<StockColumn> openingExport = {opening[0], opening[1], opening[2], opening[3],
                                              opening[5], opening[4], opening[7]};
    const QList<StockColumn> minimum = {
        {u"BARKODNO"_s, u"barkodno"_s, K::Text},   {u"STOKADI"_s, u"stokadi"_s, K::Text},
        {u"STK_GRUBU"_s, u"STK_GRUBU"_s, K::Text}, {u"VERILEN"_s, u"verilen"_s, K::Text},
        {u"MEVCUTU"_s, u"mevcutu"_s, K::Whole},    {u"MINSTOK"_s, u"MINSTOK"_s, K::Whole},
        {u"MAXSTOK"_s, u"MAXSTOK"_s, K::Whole},    {u"SATISTURU"_s, u"SATISTURU"_s, K::Text}};
    // The entries must stand in the order of the StockView values, since stockView uses the value
    // as an index. In the last view an item with stock 4 and minimum 5 is listed, one with 5 and 5
    // is not, and a NULL on either side leaves the item out.
    return {
        {StockView::Opening,
         {},
         u"Hepsi"_s,
         u"select STOK_BARKOD, STK_ADI, STK_GRUBU, STK_SATIS, STOK_MEVCUTU, STK_ALIS, STOK_DEG, SATISTURU from STOK"_s,
         {},
         opening,
         openingExport},
        {StockView::All,
         u"Tüm Ürünler"_s,
         u"Hepsi"_s,
         aliasedSelect(u"order by STK_ADI COLLATE PXW_TURK"_s),
         {},
         aliased(),
         aliased()},
        {StockView::Weighed,
         u"Tartılarak satılan ürünler genel"_s,
         u"Tartılarak Genel"_s,
         aliasedSelect(u"where SATISTURU = ? order by STK_ADI COLLATE PXW_TURK"_s),
         {u"KİLO"_s},
         aliased(),
         aliased()},
        {StockView::ByBarcode,
         u"Barkod sırasına göre"_s,
         u"Barkod sırasına göre"_s,
         aliasedSelect(u"order by STOK_BARKOD"_s),
         {},
         aliased(),
         aliased()},
        {StockView::BelowMinimum,
         u"Minumumstoksayısının altındakiler"_s,
         u"Minumum altı"_s,
         u"select STOK_BARKOD barkodno, STK_ADI stokadi, STK_GRUBU, KOLIF_BARKOD verilen, STOK_MEVCUTU "
         u"mevcutu, "
         "MINSTOK, MAXSTOK, SATISTURU from STOK where STOK_MEVCUTU < MINSTOK order by STK_ADI COLLATE PXW_TURK"_s,
         {},
         minimum,
         minimum},
    };
}

} // namespace

const StockViewDef& stockView(StockView view)
{
    // Lives until the program ends, so callers may keep the returned reference while they switch
    // views.
    static const QList<StockViewDef> views = makeViews();
    return views.at(int(view));
}

const QList<StockView>& chosenViews()
{
    // Leaves out Opening, which StockExport::open() selects by itself.
    static const QList<StockView> v = {StockView::All, StockView::Weighed, StockView::ByBarcode,
                                       StockView::BelowMinimum};
    return v;
}
