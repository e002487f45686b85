/*
 * Turns a stored receipt into a document for the receipt printer. read() gathers the lines, the
 * sale, the VAT split and the user into a Content, report() places them in a header, a detail and
 * a summary band, and layout() makes the document from both. readReceipt() runs these steps at
 * once and returns a job that has only the printing left to do.
 */
#include "ReceiptPrinter.h"

#include "common/database/Database.h"
#include "common/platform/Clock.h"
#include "common/report/ReportData.h"
#include "common/report/ReportFormat.h"
#include "common/report/ReportOutput.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "store/sales/Logging.h"
#include "store/sales/OpenReceipt.h"

namespace {

// Indexes the values by column name; if a name occurs twice, the later value replaces the earlier
// one.
QVariantHash toHash(const Row& row)
{
    QVariantHash h;
    const QStringList columns = row.columns();
    for (int i = 0; i < columns.size(); ++i)
        h.insert(columns.at(i), row.at(i));
    return h;
}

// A column that is absent reaches the formatter as an invalid QVariant, so the lookup itself needs
// no check.
QString str(const QVariantHash& row, const char* column)
{
    return ReportFormat::plain(row.value(QLatin1String(column)));
}

// Half a millimetre of white keeps neighbouring texts apart for a reader.
constexpr double nameEnd = 21.2 - 0.5;
// Summary amounts end at 48.7 - 0.5 = 48.2, short of the "TL" labels placed at 48.7.
constexpr double beforeTl = 48.7 - 0.5;
constexpr double rollEdge = 57.4 - 0.5;

QString money(const QVariantHash& row, const char* column)
{
    return ReportFormat::money(row.value(QLatin1String(column)));
}

} // namespace

ReceiptPrinter::ReceiptPrinter(ReportOutput& output, Dialogs& dialogs, const Clock& clock)
    : m_output(output), m_dialogs(dialogs), m_clock(clock)
{
}

// A sale or user that is not found leaves its hash empty, and without a sale row there is no VAT
// total and so no split.
ReceiptPrinter::Content ReceiptPrinter::read(OpenReceipt& receipt, int satisId, int userId)
{
    Content c;
    for (const Row& r : receipt.printedLines())
        c.lines.append(toHash(r));
    if (const auto satis = receipt.sale(satisId))
        c.satis = toHash(*satis);
    // Returns, own use and goods in book the lines' VAT negated: the split
    // takes the sign of the total it makes up. A receipt without a VAT total
    // shows no split.
    const QVariant total = c.satis.value(QStringLiteral("SATIS_TKDV"));
    if (!total.isNull() && total.toDouble() != 0) {
        c.vat = receipt.vatByRate();
        double sum = 0;
        for (const RateVat& v : c.vat)
            sum += v.vat;
        // The product is negative only when the signs differ. Rates of 10 and 8 sum to 18; against
        // a total of -18 the product is -324, so they become -10 and -8. With equal signs, or a
        // sum of 0, the split stays as read.
        if (sum * total.toDouble() < 0)
            for (RateVat& v : c.vat)
                v.vat = -v.vat;
    }
    if (const auto user = receipt.user(userId))
        c.user = toHash(*user);
    return c;
}

// Positions are fixed per band; only the summary changes height, with the number of VAT rates. The
// header shows the clock's time at layout, not a time from the sale row.
Report ReceiptPrinter::report(const Content& content) const
{
    const ReportFont sans{QStringLiteral("Arial"), 8};
    const ReportFont narrow{QStringLiteral("Arial Narrow"), 8};
    const auto label = [](double x, double y, const QString& text) {
        return ReportElement::text(x, y, text);
    };

    Report r(QStringLiteral("Fiş"), PageSetup::receipt());
    r.setFont(sans);

    const QVariantHash& s = content.satis;
    r.band(BandKind::ColumnHeader)
        .setHeight(23.5)
        .add(label(21.2, 0, str(content.user, "AD")))
        .add(label(4.2, 4.2, QStringLiteral("Tarih Saat")).bold())
        .add(label(23.3, 4.2, ReportFormat::dateTime(m_clock.now())))
        .add(label(8.5, 8.5, QStringLiteral("Kasiyer")).bold())
        .add(label(25.4, 8.5, str(s, "KASIYER")))
        .add(label(8.5, 12.7, QStringLiteral("Fis no:")).bold())
        .add(label(25.4, 12.7, str(s, "FIS_NO")))
        .add(label(5.0, 16.9, QStringLiteral("Ürün Adı")).bold())
        .add(label(23.3, 16.9, QStringLiteral("Adedi")).bold())
        .add(label(33.9, 16.9, QStringLiteral("Fiyatı")).bold())
        .add(label(44.4, 16.9, QStringLiteral("Tutarı")).bold());

    // The name's column ends short of the quantity's so that the two never
    // touch; numbers and the kind of sale shrink rather than lose a digit.
    r.band(BandKind::Detail)
        .setHeight(4.2)
        .setFont(narrow)
        .add(ReportElement::value(0, 0, Values::text(QStringLiteral("GCC_STOKADI")))
                 .between(6.1, nameEnd)
                 .centre())
        .add(ReportElement::value(0, 0, Values::text(QStringLiteral("GCC_ADEDI")))
                 .between(21.2, 27.8)
                 .right()
                 .shrinkToFit())
        .add(ReportElement::value(0, 0, Values::money(QStringLiteral("GCC_FIYATI")))
                 .between(29.6, 38.4)
                 .right()
                 .shrinkToFit())
        .add(ReportElement::value(0, 0, Values::money(QStringLiteral("GCC_TUTARI")))
                 .between(40.2, 51.1)
                 .right()
                 .shrinkToFit());

    // Keeps the element's own left position and shrinks its text to end at `edge`, so a long value
    // does not run past it.
    const auto upTo = [](ReportElement e, double edge) { return e.between(e.x(), edge).shrinkToFit(); };
    // One line per VAT rate under the VAT total; what follows moves down.
    constexpr double step = 4.2;
    // Two rates give d = 4.2 * 2 = 8.4 and a band 31.75 + 8.4 = 40.15 high; an empty split gives 0
    // and the plain layout.
    const double d = step * double(content.vat.size());
    Band& summary = r.band(BandKind::Summary)
                        .setHeight(31.75 + d)
                        .add(label(4.2, 2.1, QStringLiteral("Toplam Tutar")).bold())
                        .add(upTo(label(28.8, 2.1, money(s, "TUTAR")), beforeTl).bold())
                        .add(label(48.7, 2.1, QStringLiteral("TL")))
                        .add(label(8.5, 6.3, QStringLiteral("Toplam Kdv")))
                        .add(upTo(label(29.6, 6.3, money(s, "SATIS_TKDV")), beforeTl))
                        .add(label(48.7, 6.3, QStringLiteral("TL")));
    // The first rate stands at 6.3 + 4.2 = 10.5. With two rates the second is at 14.7, and the
    // sale kind below moves from 10.6 to 19.0, clear of both.
    double y = 6.3 + step;
    for (const RateVat& v : content.vat) {
        summary.add(upTo(label(8.5, y, v.text()), rollEdge));
        y += step;
    }
    // Everything from here down adds d, and an element added below the split must do the same or
    // it will overlap the rate lines.
    summary.add(label(10.6, 10.6 + d, QStringLiteral("Satış Şekli")))
        .add(upTo(label(29.6, 10.6 + d, str(s, "SAT_SEKLI")), rollEdge))
        .add(label(10.6, 14.8 + d, QStringLiteral("Kime")))
        .add(upTo(label(21.4, 14.8 + d, str(s, "KIME")), rollEdge))
        .add(ReportElement::centred(19.0 + d, QStringLiteral("Teşekkür eder yine bekleriz")))
        .add(ReportElement::centred(23.3 + d, QStringLiteral("Mal değeri yoktur")))
        .add(label(14.8, 27.5 + d, QStringLiteral("İade için fiş gereklidir")));
    return r;
}

// The content's lines are the records of the detail band, whose elements look up their values by
// the GCC_ column names.
ReportDocument ReceiptPrinter::layout(const Content& content) const
{
    return layoutReport(report(content), VariantRecords(content.lines), m_clock.now());
}

// Reads and lays out now and prints later: the job captures the finished document but not the
// receipt, so a later change to the receipt does not alter what is printed.
ReceiptPort::PrintJob ReceiptPrinter::readReceipt(OpenReceipt& receipt, int satisId, int userId)
{
    ReportDocument document;
    // If reading or layout fails, the caller gets an empty job and has to check for it before
    // running it.
    if (!guarded(m_dialogs, lcSales, "reading the receipt to print",
                 [&] { document = layout(read(receipt, satisId, userId)); }))
        return {};
    // The job owns its document but reaches the output through `this`, so the printer must outlive
    // it.
    return [this, document = std::move(document)] { m_output.print(document); };
}
