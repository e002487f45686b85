/*
 * Lays out the four printed documents of the cash book and the day end. Each function fills a
 * Report with bands of text placed by coordinates, then passes it to layoutReport(), which returns
 * the finished document. The cash listing and the Z report are single sets of balances, so they go
 * through NoRecords and put their figures in the title band; the cash detail and the daily sales
 * print a table from the rows they are given. The functions read no database and keep no state:
 * what is printed comes from the arguments, including the printing time.
 */
#include "CashReports.h"

#include "common/database/Database.h"
#include "common/report/ReportColumns.h"
#include "common/report/ReportData.h"
#include "common/report/ReportFormat.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace CashReports {

namespace {

// Shorthand for a text element; callers chain bold(), between() and the like onto the result.
ReportElement label(double x, double y, const QString& text)
{
    return ReportElement::text(x, y, text);
}

// A label with its amount right-aligned up to `right`.
void amountLine(Band& band, double y, const QString& text, double value, double left, double right,
                const QString& prefix = {})
{
    band.add(label(left, y, text));
    // The x of 0 is only a placeholder, as between() sets the real span. With right = 110 the
    // amount sits between 80 and 110, so amounts of different length end on the same edge.
    band.add(label(0, y, prefix + ReportFormat::money(value)).between(right - 30, right).right());
}

} // namespace

ReportDocument cashListing(const CashBalances& b, const QDate& rowDate, const OwnCompany& company,
                           const QDateTime& printedAt)
{
    Report r(QStringLiteral("KASA DÖKÜMÜ"), PageSetup::halfA4());
    r.setFont({QStringLiteral("Arial"), 10});
    // Everything on this slip is in the title band, so the height must cover the lowest line: the
    // address starts at 117, within 125.
    Band& title = r.band(BandKind::Title).setHeight(125);
    title.add(
        ReportElement::centred(5, QStringLiteral("KASA DÖKÜMÜ")).font({QStringLiteral("Arial"), 14, true}));
    title.add(label(140, 14, ReportFormat::date(printedAt.date())));
    title.add(label(170, 14, ReportFormat::time(printedAt.time())));
    // The heading carries the date of the balance row, while the corner above shows the printing
    // date; the two differ when an older row is printed.
    title.add(label(20, 22, ReportFormat::date(rowDate) + QStringLiteral(" Tarihindeki KASA dökümü")).bold());
    const QList<QPair<QString, double>> lines = {
        {QStringLiteral("NAKİT="), b.cashBalance},      {QStringLiteral("KREDİ KARTI="), b.cardBalance},
        {QStringLiteral("ÇARİ="), b.accountBalance},    {QStringLiteral("İADE="), b.returns},
        {QStringLiteral("EVE GİDEN="), b.ownUse},       {QStringLiteral("TOPLAM="), b.total},
        {QStringLiteral("KASAYA KOYULAN="), b.dayStart}};
    // Seven lines, 7 apart, run from 32 to 74 and leave y at 81. The totals and the company block
    // are placed relative to that: 84 and 91 for the totals, 105, 111 and 117 for the company. A
    // further line in the list moves all of them down by 7.
    double y = 32;
    for (const auto& [text, value] : lines) {
        amountLine(title, y, text, value, 20, 110);
        y += 7;
    }
    amountLine(title, y + 3, QStringLiteral("Tahsilat TOplamı"), b.collections, 20, 110);
    amountLine(title, y + 10, QStringLiteral("Ödeme Toplamı"), b.payments, 20, 110);
    title.add(label(20, y + 24, company.adi).bold());
    title.add(label(20, y + 30, company.tel1));
    title.add(label(20, y + 36, company.adres).between(20, 190));
    return layoutReport(r, NoRecords(), printedAt);
}

ReportDocument cashDetail(const QList<Row>& rows, const QDateTime& printedAt)
{
    Report r(QStringLiteral("KASA DETAYI"), PageSetup::a4());
    r.setFont({QStringLiteral("Arial"), 9});
    r.band(BandKind::PageHeader)
        .setHeight(14)
        .add(ReportElement::centred(1, QStringLiteral("KASA DETAYI"))
                 .font({QStringLiteral("Arial"), 14, true}))
        .add(ReportElement::value(150, 8, Values::printedAt()));
    // Columns are placed by hand, each starting one unit after the one before ends, up to 190.
    // Widening one means shifting those to its right. The names passed to Values are the column
    // names looked up in the rows, so they must match the query that produced them.
    addColumns(r, {{u"Tarih"_s, Values::date(u"TARIH"_s), 0, 20},
                   {u"Kasiyer"_s, Values::text(u"KASIYER"_s), 21, 45},
                   {u"İşlem şekli"_s, Values::text(u"ISLEMSEK"_s), 46, 66},
                   {u"İşlem türü"_s, Values::text(u"ISLEMTUR"_s), 67, 100},
                   {u"Firma adı"_s, Values::text(u"FIRADI"_s), 101, 130},
                   {u"Müşteri adı"_s, Values::text(u"MUSADI"_s), 131, 165},
                   {u"Tutar"_s, Values::money(u"TUTAR"_s), 166, 190, true}});
    // The page number and the record count are passed as Values, not as text, because they are
    // only known once layoutReport() has spread the rows over pages.
    r.band(BandKind::PageFooter)
        .setHeight(7)
        .add(label(0, 1, QStringLiteral("Sayfa no")))
        .add(ReportElement::value(18, 1, Values::pageNumber()))
        .add(label(120, 1, QStringLiteral("Toplam kayıt sayısı")))
        .add(ReportElement::value(160, 1, Values::recordCount()));
    return layoutReport(r, RowRecords<Row>(rows), printedAt);
}

ReportDocument zReport(const CashBalances& b, const QList<RateVat>& vat, const QDateTime& printedAt)
{
    Report r(QStringLiteral("Z RAPORU"), PageSetup::zReport());
    const ReportFont narrow{QStringLiteral("Arial Narrow"), 9};
    r.setFont(narrow);
    // The slip is 58 mm wide, so amounts end 2 mm before its edge.
    const double right = 56;
    Band& title = r.band(BandKind::Title);
    title.add(label(1, 1, ReportFormat::date(printedAt.date()) + QStringLiteral(" TARİHLİ GÜN SONU")));
    title.add(label(1, 5.5, ReportFormat::time(printedAt.time()) + QStringLiteral(" SAATİ İTİBARIYLA")));
    title.add(ReportElement::centred(11, QStringLiteral("Z RAPORU")).font(narrow.withBold()));
    // Returns are printed negated; a zero carries no sign.
    const QList<std::pair<QString, double>> lines = {
        {QStringLiteral("NAKİT="), b.cashBalance},   {QStringLiteral("KREDİ KARTI="), b.cardBalance},
        {QStringLiteral("ÇARİ="), b.accountBalance}, {QStringLiteral("EVE GİDEN="), b.ownUse},
        {QStringLiteral("İADE="), -b.returns},       {QStringLiteral("TAHSİLAT TOP="), b.collections},
        {QStringLiteral("ÖDEME TOP="), b.payments},  {QStringLiteral("KAR="), b.profit},
        {QStringLiteral("TOPLAM="), b.total}};
    double y = 18;
    // Captions start at 1 and amounts are kept between 26 and 56, so a long amount is shrunk to
    // fit its span rather than run into the caption.
    for (const auto& [text, value] : lines) {
        title.add(label(1, y, text));
        title.add(label(0, y, ReportFormat::money(value)).between(26, right).right().shrinkToFit());
        y += 5;
    }
    // The VAT lines stand closer so that three rates still leave the slip one page long.
    for (const RateVat& v : vat) {
        title.add(label(1, y, v.label() + QStringLiteral("=")));
        title.add(label(0, y, ReportFormat::money(v.vat)).between(26, right).right().shrinkToFit());
        y += 4.5;
    }
    // The height can only be set now that the number of VAT lines is known. The nine balances
    // leave y at 63; three rates add 13.5, so the band becomes 78.5 high, and with the 14 of the
    // signature band the slip takes 92.5 of its 100 mm. With no rate or one, the minimum of 70
    // applies and keeps the signature line at the same place.
    title.setHeight(std::max(70.0, y + 2));
    r.band(BandKind::Summary)
        .setHeight(14)
        .add(label(1, 2, QStringLiteral("AD SOYAD")))
        .add(label(32, 2, QStringLiteral("İMZA")));
    return layoutReport(r, NoRecords(), printedAt);
}

ReportDocument dailySales(const QList<Row>& rows, const QDateTime& printedAt)
{
    Report r(QStringLiteral("GÜN GÜN SATIŞ"), PageSetup::a4());
    r.setFont({QStringLiteral("Arial Narrow"), 8});
    r.band(BandKind::PageHeader)
        .setHeight(10)
        .add(ReportElement::centred(1, QStringLiteral("GÜN GÜN SATIŞ"))
                 .font({QStringLiteral("Arial"), 14, true}));
    QList<ReportColumn> columns = {{u"TARİH"_s, Values::date(u"TARIH"_s)}};
    // Pairs a printed heading with its database column; the two can differ, as with TOPLAM, which
    // reads TUTAR. The first entry has to spell out std::pair, because the type of the whole list
    // is deduced from it; keep that when reordering.
    for (const auto& [heading, column] : {std::pair{u"TOPLAM"_s, u"TUTAR"_s},
                                          {u"ÇARİ"_s, u"CARI"_s},
                                          {u"KREDİ KARTI"_s, u"KREDIKARTI"_s},
                                          {u"NAKİT"_s, u"NAKIT"_s},
                                          {u"EVE GİDEN"_s, u"EVEGIDEN"_s},
                                          {u"İADE"_s, u"IADE"_s},
                                          {u"ÖD TOP"_s, u"ODTOP"_s},
                                          {u"TAH TOP"_s, u"TAHTOP"_s},
                                          {u"GÜN BAŞI"_s, u"GUNBASI"_s},
                                          {u"KAR"_s, u"KAR"_s}})
        columns.append({heading, Values::money(column), 0, 0, true});
    // The money columns were given 0, 0 as their span, since evenColumns() works out the
    // positions. Eleven columns share 190, about 17 each, so one more column narrows all of them.
    addColumns(r, evenColumns(columns, 190));
    r.band(BandKind::Summary)
        .setHeight(8)
        .add(label(0, 2, QStringLiteral("Basılma Tarihi Saatı")))
        .add(ReportElement::value(35, 2, Values::printedAt()));
    return layoutReport(r, RowRecords<Row>(rows), printedAt);
}

} // namespace CashReports
