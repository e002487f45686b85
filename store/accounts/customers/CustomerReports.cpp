/*
 * Lays out the two documents printed for a customer: the account statement, a table with one row
 * per movement, and the receipt for a single collection. Each function fills the bands of an A4
 * Report and hands it to layoutReport() with its records. They work only from the rows and
 * structures passed in, so the caller decides which movements appear and how fresh the data is.
 */
#include "CustomerReports.h"

#include "common/report/Report.h"
#include "common/report/ReportColumns.h"
#include "common/report/ReportData.h"
#include "common/report/ReportFormat.h"

using namespace Qt::StringLiterals;

namespace CustomerReports {

ReportDocument statement(const Customer& customer, const QList<Row>& movements, const QDateTime& printedAt)
{
    Report r(QStringLiteral("Çari Hesap"), PageSetup::a4());
    r.setFont({QStringLiteral("Arial"), 9});
    r.band(BandKind::Title)
        .setHeight(12)
        .add(ReportElement::centred(2, customer.name + QStringLiteral(" Adlı MÜŞTERİNİN Çari Hesapı"))
                 .font({QStringLiteral("Arial"), 13, true}));
    // Values are looked up by column name in the movement rows. Each column starts one unit after
    // the end of the one before, as 0 to 16 and then 17 to 80, so a widened column means shifting
    // all those to its right.
    addColumns(r, {{u"Müş No"_s, Values::text(u"MUSNO"_s), 0, 16},
                   {u"Ürün Adı"_s, Values::text(u"ADI"_s), 17, 80},
                   {u"Adedi"_s, Values::text(u"ADEDI"_s), 81, 96},
                   {u"Fiyatı"_s, Values::money(u"FIYATI"_s), 97, 118, true},
                   {u"Tutarı"_s, Values::money(u"TUTARI"_s), 119, 140, true},
                   {u"Alınan Ödeme"_s, Values::money(u"GENELTOPLAM"_s), 141, 165, true},
                   {u"Bakiye"_s, Values::money(u"KALAN"_s), 166, 190, true}});
    r.band(BandKind::PageFooter)
        .setHeight(7)
        .add(ReportElement::value(0, 1, Values::printedAt()))
        .add(ReportElement::text(160, 1, QStringLiteral("Sayfa")))
        .add(ReportElement::value(175, 1, Values::pageNumber()));
    // The movements are printed in the order given; printedAt supplies the time for the footer.
    return layoutReport(r, RowRecords<Row>(movements), printedAt);
}

// The customer gives only the number and contact details here; no balance is printed.
ReportDocument collectionReceipt(const Row& movement, const Customer& customer, const OwnCompany& company,
                                 const QDateTime& printedAt)
{
    Report r(QStringLiteral("Tahsilat Fişi"), PageSetup::a4());
    r.setFont({QStringLiteral("Arial"), 10});
    // The title band heads the page; the body follows it as the summary of no records.
    r.band(BandKind::Title)
        .setHeight(16)
        .add(ReportElement::centred(2, QStringLiteral("Tahsilat Fişi"))
                 .font({QStringLiteral("Arial"), 16, true}))
        .add(ReportElement::text(140, 10, ReportFormat::date(printedAt.date())))
        .add(ReportElement::text(170, 10, ReportFormat::time(printedAt.time())));
    Band& body = r.band(BandKind::Summary).setHeight(150);
    // Writes a bold label at x and its value 40 further right, bounded at x + 180. For x = 10 the
    // value runs from 50 to 190.
    const auto line = [&body](double x, double y, const QString& label, const QString& value) {
        body.add(ReportElement::text(x, y, label).bold());
        body.add(ReportElement::text(x + 40, y, value).between(x + 40, x + 180));
    };
    body.add(ReportElement::text(10, 2, QStringLiteral("Ödeme Bilgileri"))
                 .font({QStringLiteral("Arial"), 12, true}));
    // The amounts come from the stored movement, where TUTAR is the cash part and KREDIKARTI the
    // card part. In a CARILER row TUTAR means the customer's purchases instead.
    line(10, 10, QStringLiteral("Nakit:"), ReportFormat::money(movement.number(QStringLiteral("TUTAR"))));
    line(10, 16, QStringLiteral("Kredi Kartı:"),
         ReportFormat::money(movement.number(QStringLiteral("KREDIKARTI"))));
    body.add(ReportElement::text(
                 10, 24,
                 QStringLiteral(
                     "yukarıda belirtilen tutarlar aşagıda bilgileri bulunan müşteriden tahsil edilmiştir"))
                 .between(10, 200));
    body.add(ReportElement::text(10, 36, QStringLiteral("Tahsilat Yapılan Müşteri"))
                 .font({QStringLiteral("Arial"), 12, true}));
    line(10, 44, QStringLiteral("Müşterinin Adı:"), customer.name);
    line(10, 50, QStringLiteral("Mus No:"), QString::number(customer.musno));
    line(10, 56, QStringLiteral("Müşteri Tel:"), customer.phone);
    line(10, 62, QStringLiteral("Cep Tel:"), customer.mobile);
    line(10, 68, QStringLiteral("Adres"), customer.address);
    body.add(ReportElement::text(10, 80, QStringLiteral("Firma Bilgileri Tahsilatı yapan"))
                 .font({QStringLiteral("Arial"), 12, true}));
    body.add(ReportElement::text(10, 88, company.adi).bold().between(10, 200));
    line(10, 94, QStringLiteral("Telefon:"), company.tel1);
    line(10, 100, QStringLiteral("Cep Tel:"), company.telcep);
    line(10, 106, QStringLiteral("Adres"), company.adres);
    // The box for the stamp ends at 115 + 30 = 145, within the band's height of 150; content
    // placed lower needs a taller band.
    body.add(ReportElement::frame(140, 115, 50, 30));
    body.add(ReportElement::text(145, 117, QStringLiteral("Kaşe")));
    return layoutReport(r, NoRecords(), printedAt);
}

} // namespace CustomerReports
