/*
 * Lays out two A4 documents from rows the caller has already read; no query is made here. The
 * statement is a table with one line per movement between a title and a page footer, its cells
 * filled through value functions that run for each row. The payment receipt is a fixed form: texts
 * and frames placed by coordinates in a single title band, with no rows behind it. Both take the
 * print time as an argument, so the caller's clock decides what is printed.
 */
#include "SupplierReports.h"

#include "common/database/Row.h"
#include "common/report/ReportColumns.h"
#include "common/report/ReportData.h"
#include "common/report/ReportFormat.h"
#include "store/accounts/company/OwnCompany.h"

using namespace Qt::StringLiterals;

namespace SupplierReports {

namespace {

ReportElement label(double x, double y, const QString& text)
{
    return ReportElement::text(x, y, text);
}

// A payment row has no quantity or price, a purchase no payment: those cells stay blank.
ValueFn moneyOrBlank(const QString& column)
{
    // The column name is captured by copy, because the function runs during layout, after the
    // parameter it came from is gone. Null is tested before formatting, so that a missing amount
    // does not print as a zero.
    return [column](const BandContext& c) {
        const QVariant v = c.value(column);
        return v.isNull() ? QString() : ReportFormat::money(v);
    };
}

ValueFn numberOrBlank(const QString& column)
{
    return [column](const BandContext& c) { return ReportFormat::number(c.value(column)); };
}

} // namespace

ReportDocument statement(const Row& supplier, const QList<Row>& movements, const QDateTime& printedAt)
{
    Report r(QStringLiteral("Firma Cari Hesabı"), PageSetup::a4());
    r.setFont({QStringLiteral("Arial"), 8});
    r.band(BandKind::Title)
        .setHeight(14)
        .add(ReportElement::centred(3, supplier.text(QStringLiteral("ADI")) +
                                           QStringLiteral(" Adlı Firmanın Cari HESABI ") +
                                           ReportFormat::money(supplier.number(QStringLiteral("KALAN"))) +
                                           QStringLiteral(" TL Dir"))
                 .font({QStringLiteral("Arial"), 12, true})
                 .shrinkToFit(7));
    // The two numbers of an entry are its left and right edge. They leave a gap to the next column
    // (28 to 29, 117 to 119) and end at 190, where the page number in the footer ends too;
    // widening one column means moving those after it.
    addColumns(r, {{u"Tarih"_s, Values::dateTime(u"TARIH"_s), 0, 28},
                   {u"Ürün Adı"_s, Values::text(u"ADI"_s), 29, 70},
                   {u"Adedi"_s, numberOrBlank(u"ADEDI"_s), 71, 82, true},
                   {u"Fiyatı"_s, moneyOrBlank(u"FIYATI"_s), 83, 99, true},
                   {u"Tutarı"_s, moneyOrBlank(u"TUTARI"_s), 100, 117, true},
                   {u"Fatura No"_s, Values::text(u"FATURANO"_s), 119, 142},
                   {u"Yapılan Ödeme"_s, moneyOrBlank(u"GENELTOPLAM"_s), 143, 168, true},
                   {u"Bakiye"_s, moneyOrBlank(u"KALAN"_s), 169, 190, true}});
    r.band(BandKind::PageFooter)
        .setHeight(7)
        .setEdges({false, true, false, false})
        .add(ReportElement::value(0, 1.5, Values::printedAt()))
        .add(ReportElement::value(0, 1.5, Values::pageNumber()).between(170, 190).right());
    return layoutReport(r, RowRecords<Row>(movements), printedAt);
}

ReportDocument paymentReceipt(const OwnCompany& store, const Row& supplier, const Row& payment,
                              const QDateTime& printedAt)
{
    Report r(QStringLiteral("Ödeme  Fişi"), PageSetup::a4());
    r.setFont({QStringLiteral("Arial"), 10});
    // Holds the whole receipt, so its height must cover the lowest element: the payee frame starts
    // at 96 and is 56 high, ending at 152 of 160.
    Band& t = r.band(BandKind::Title).setHeight(160);
    t.add(ReportElement::centred(2, QStringLiteral("Ödeme  Fişi")).font({QStringLiteral("Arial"), 16, true}));
    t.add(label(130, 14, QStringLiteral("Tarih :")));
    t.add(label(148, 14, ReportFormat::date(printedAt.date())));
    t.add(label(130, 20, QStringLiteral("Saat :")));
    t.add(label(148, 20, ReportFormat::time(printedAt.time())));

    // The two upper frames stand side by side, from 0 to 92 and from 98 to 190, and both end at
    // 82.
    t.add(ReportElement::frame(0, 30, 92, 52));
    t.add(label(3, 32, QStringLiteral("Firma bilgileri ödemeyi yapan")).bold());
    t.add(label(3, 40, store.adi).between(3, 90).bold().shrinkToFit(6));
    t.add(label(3, 48, QStringLiteral("ADRES=")));
    // The x of 0 is only a placeholder; between() sets the real limits. Shrinking keeps a long
    // address inside the frame, which ends at 92.
    t.add(label(0, 48, store.adres).between(22, 90).shrinkToFit(6));
    t.add(label(3, 56, QStringLiteral("Telefon=")));
    t.add(label(22, 56, store.tel1));
    t.add(label(3, 64, QStringLiteral("Cep Tel=")));
    t.add(label(22, 64, store.telcep));

    t.add(ReportElement::frame(98, 30, 92, 52));
    t.add(label(101, 32, QStringLiteral("Ödeme  Bilgileri")).bold());
    const QList<QPair<QString, QString>> parts = {
        {QStringLiteral("nakit"), QStringLiteral("TUTAR")},
        {QStringLiteral("cek"), QStringLiteral("MULTINET")},
        {QStringLiteral("Senet"), QStringLiteral("SODEX")},
        {QStringLiteral("Kredi Kartı"), QStringLiteral("KREDIKARTI")},
        {QStringLiteral("Toplam"), QStringLiteral("GENELTOPLAM")}};
    // Five lines in steps of 6 land on 40, 46, 52, 58 and 64, clear of the date line fixed at 72.
    // A sixth would land on 70 and collide with it. The total is read from GENELTOPLAM, not added
    // up here.
    double y = 40;
    for (const auto& [text, column] : parts) {
        const bool total = column == u"GENELTOPLAM";
        t.add(label(101, y, text).bold(total));
        t.add(label(0, y, ReportFormat::money(payment.number(column))).between(125, 160).right().bold(total));
        y += 6;
    }
    t.add(label(101, 72, QStringLiteral("Ödeme Tarihi")));
    t.add(label(125, 72, ReportFormat::date(printedAt.date())));
    t.add(label(152, 72, QStringLiteral("Saat")));
    t.add(label(162, 72, ReportFormat::time(printedAt.time())));

    t.add(label(0, 88, QStringLiteral("Yukarıda belirtilen tutarda asagıdaki firmaya ödemeyapılmıştır")));

    t.add(ReportElement::frame(0, 96, 190, 56));
    t.add(label(3, 98, QStringLiteral("Ödeme yapılan Firmanın  Bilgileri")).bold());
    const QList<QPair<QString, QString>> payee = {
        {QStringLiteral("Firmanın adı="), supplier.text(QStringLiteral("ADI"))},
        {QStringLiteral("Firma Tel="), supplier.text(QStringLiteral("TEL1"))},
        {QStringLiteral("yetkili  Cep Tel="), supplier.text(QStringLiteral("YETKILICEP"))},
        {QStringLiteral("Adres="), supplier.text(QStringLiteral("ADRES1"))},
        {QStringLiteral("Firma No="), QString::number(supplier.integer(QStringLiteral("FIRMAID")))}};
    // Steps of 8 put the five lines on 106 to 138, inside the frame that ends at 152. The values
    // stop at 128 because the stamp box begins at 132.
    y = 106;
    for (const auto& [text, value] : payee) {
        t.add(label(3, y, text));
        t.add(label(0, y, value).between(34, 128).shrinkToFit(6));
        y += 8;
    }
    t.add(ReportElement::frame(132, 100, 55, 48));
    t.add(label(0, 102, QStringLiteral("Kaşe")).between(132, 187).centre());
    return layoutReport(r, NoRecords(), printedAt);
}

} // namespace SupplierReports
