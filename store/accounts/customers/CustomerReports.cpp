#include "CustomerReports.h"

#include "common/report/Report.h"
#include "common/report/ReportData.h"
#include "common/report/ReportFormat.h"

namespace CustomerReports {

ReportDocument statement(const Customer& customer, const QList<Row>& movements, const QDateTime& printedAt)
{
    Report r(QStringLiteral("Çari Hesap"), PageSetup::a4());
    r.setFont({QStringLiteral("Arial"), 9});
    r.band(BandKind::Title)
        .setHeight(12)
        .add(ReportElement::centred(2, customer.name + QStringLiteral(" Adlı MÜŞTERİNİN Çari Hesapı"))
                 .font({QStringLiteral("Arial"), 13, true}));
    struct Column {
        const char* heading;
        const char* column;
        double from, to;
        bool money;
    };
    const Column columns[] = {
        {"Müş No", "MUSNO", 0, 16, false},    {"Ürün Adı", "ADI", 17, 80, false},
        {"Adedi", "ADEDI", 81, 96, false},    {"Fiyatı", "FIYATI", 97, 118, true},
        {"Tutarı", "TUTARI", 119, 140, true}, {"Alınan Ödeme", "GENELTOPLAM", 141, 165, true},
        {"Bakiye", "KALAN", 166, 190, true}};
    Band& header = r.band(BandKind::ColumnHeader).setHeight(6).setEdges({false, false, false, true});
    Band& detail = r.band(BandKind::Detail).setHeight(5);
    for (const Column& c : columns) {
        const QString column = QString::fromLatin1(c.column);
        ReportElement h =
            ReportElement::text(0, 0.5, QString::fromUtf8(c.heading)).between(c.from, c.to).bold();
        ReportElement v = ReportElement::value(0, 0.5, c.money ? Values::money(column) : Values::text(column))
                              .between(c.from, c.to);
        if (c.money) {
            h.right();
            v.right().shrinkToFit();
        }
        header.add(h);
        detail.add(v);
    }
    r.band(BandKind::PageFooter)
        .setHeight(7)
        .add(ReportElement::value(0, 1, Values::printedAt()))
        .add(ReportElement::text(160, 1, QStringLiteral("Sayfa")))
        .add(ReportElement::value(175, 1, Values::pageNumber()));
    return layoutReport(r, RowRecords<Row>(movements), printedAt);
}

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
    const auto line = [&body](double x, double y, const QString& label, const QString& value) {
        body.add(ReportElement::text(x, y, label).bold());
        body.add(ReportElement::text(x + 40, y, value).between(x + 40, x + 180));
    };
    body.add(ReportElement::text(10, 2, QStringLiteral("Ödeme Bilgileri"))
                 .font({QStringLiteral("Arial"), 12, true}));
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
    body.add(ReportElement::frame(140, 115, 50, 30));
    body.add(ReportElement::text(145, 117, QStringLiteral("Kaşe")));
    return layoutReport(r, NoRecords(), printedAt);
}

} // namespace CustomerReports
