/*
 * Checks the customer, daily sales, stock and supplier reports of ListReports at two levels: the
 * laid-out pages from document(), and the PDF that show() writes, read back as text. Each test,
 * and each data row, gets its own ListsFixture from init, fills it with a known number of rows and
 * builds a Lists over its database. pages, emptyTable and pdf share one table of expected titles,
 * headers and footer captions; customerTotals and dayCount follow the footer figures from page to
 * page. The clock is fixed, so the printed date can be compared exactly.
 */
#include "ListsFixture.h"
#include "PdfText.h"
#include "ScriptedDialogs.h"
#include "common/platform/Clock.h"
#include "common/report/ReportFormat.h"
#include "common/report/ReportOutput.h"
#include "store/cash/lists/ListReports.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using Kind = ListReports::Kind;

// Lets a Kind be stored in a test data column and fetched again.
Q_DECLARE_METATYPE(ListReports::Kind)

// The four list reports over a store of a few hundred rows: laid-out pages
// and the PDF text read back.
class TestListReports : public QObject {
    Q_OBJECT

    std::unique_ptr<ListsFixture> f;
    FixedClock clock{QDateTime(QDate(2026, 12, 21), QTime(18, 45, 10))};

    // The list reports with dialogs and an output of their own, printing into
    // `pdfFolder` where one is named.
    struct Lists {
        // The order of these members matters: they are built in the order declared, output takes
        // dialogs, and reports takes both.
        ScriptedDialogs dialogs;
        ReportOutput output{dialogs};
        ListReports reports;
        Lists(Database& db, const Clock& clock, const QString& pdfFolder = {})
            : reports(db, dialogs, output, clock)
        {
            if (!pdfFolder.isEmpty())
                output.setPdfFolderSetting(pdfFolder);
        }
    };

    // The page's texts in one line, for failure messages.
    static QString texts(const LaidOutPage& page) { return page.allTexts().join(u'|'); }

    // The text right of `caption` in the page footer, on the same line.
    static QString footerValue(const LaidOutPage& page, const QString& caption)
    {
        // If the caption occurs more than once in the footer, the last one found counts.
        const PlacedElement* label = nullptr;
        for (const PlacedElement* e : page.texts(BandKind::PageFooter))
            if (e->text == caption)
                label = e;
        // Kept apart from the empty string returned below, so a failure shows whether the caption
        // is missing or has nothing to its right.
        if (!label)
            return u"(no caption)"_s;
        // Among the texts whose top is within 0.01 of the caption's and which begin at or beyond
        // its right edge, the one furthest left wins. With a caption ending at 40 and texts
        // starting at 45 and 90, that is the one at 45.
        const PlacedElement* nearest = nullptr;
        for (const PlacedElement* e : page.texts(BandKind::PageFooter))
            if (e != label && qAbs(e->box.top() - label->box.top()) < 0.01 &&
                e->box.left() >= label->box.right() && (!nearest || e->box.left() < nearest->box.left()))
                nearest = e;
        return nearest ? nearest->text : QString();
    }

    // Fills the table behind the given report. There is no default branch, so a new Kind needs its
    // own case here, or its report would be tested without rows.
    void seed(Kind kind, int rows)
    {
        switch (kind) {
        case Kind::Customers:
            return f->customers(rows);
        case Kind::DailySales:
            return f->days(rows);
        case Kind::Stock:
            return f->items(rows);
        case Kind::Suppliers:
            return f->suppliers(rows);
        }
    }

    static void addReportColumns()
    {
        // The rows in addReports stream their values in this order.
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("footers");
    }
    static void addReports()
    {
        // The first footer caption must be the one for the date, since pages and pdf take
        // constFirst() as the label of the print time. The spelling has to match the report's text
        // exactly, double spaces included.
        QTest::newRow("customers") << Kind::Customers << u"Müşteri Çari Listesi"_s
                                   << QStringList{u"Müşterinin Adı"_s, u"Telefonu"_s, u"Bakiye"_s,
                                                  u"Son Ödeme yaptıgı Tarih"_s}
                                   << QStringList{u"Tarih"_s, u"müşteri sayısı"_s, u"sayfa no"_s,
                                                  u"TOPLAM ALACAK"_s};
        QTest::newRow("days") << Kind::DailySales << u"Gün Gün Satış"_s
                              << QStringList{u"Tarih"_s,       u"Nakit"_s,     u"Çari"_s,
                                             u"Kredi KARTI"_s, u"Eve Giden"_s, u"Toplam Satış"_s,
                                             u"Kar"_s,         u"tahsilat"_s,  u"ödeme"_s}
                              << QStringList{u"Tarih"_s, u"sayfa no"_s, u"gün sayısı"_s};
        QTest::newRow("stock") << Kind::Stock << u"Stok Listesi"_s
                               << QStringList{u"Malın Adı"_s, u"Barkodu"_s, u"Alış Fiyatı"_s,
                                              u"Satış Fiyatı"_s, u"Adedi"_s}
                               << QStringList{u"Tarih  :"_s, u"Toplam ürün sayısı  :"_s, u"sayfa no  :"_s};
        QTest::newRow("suppliers") << Kind::Suppliers << u"Firma Cari HESApları"_s
                                   << QStringList{u"Firma Adı"_s, u"Firma No"_s, u"Firma Tel"_s,
                                                  u"Bakiye"_s,    u"iban"_s,     u"yetkili"_s}
                                   << QStringList{u"Tarih"_s};
    }

    // A caption as a pattern: pdftotext lays runs of spaces out as it likes.
    static QString spaced(const QString& text)
    {
        // "Toplam ürün sayısı  :" is first reduced to single spaces and split into four words;
        // joined again with \s+, they match whatever gaps the PDF text has. Each word is escaped,
        // so its characters stand for themselves.
        QStringList words = text.simplified().split(u' ');
        for (QString& w : words)
            w = QRegularExpression::escape(w);
        return words.join(u"\\s+"_s);
    }

    static bool hasText(const LaidOutPage& page, const QString& text, BandKind band)
    {
        // Compares the whole element, not a part of it: "Tarih" does not match an element reading
        // "Tarih  :". Only outer spaces are ignored.
        for (const PlacedElement* e : page.texts(band))
            if (e->text.trimmed() == text)
                return true;
        return false;
    }

private slots:
    void init()
    {
        // A new fixture each time, so rows seeded for one data row do not add to the next.
        f = std::make_unique<ListsFixture>();
        f->open();
    }
    void cleanup() { f.reset(); }

    // Title on the first page only; headers and footer on every page; one
    // detail line per row; no two texts of a line over each other.
    void pages_data()
    {
        addReportColumns();
        addReports();
    }
    void pages()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, title);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, footers);
        // Enough rows for the four pages asked for below, so there are middle pages to check
        // besides the first and the last.
        const int rows = 230;
        seed(kind, rows);
        Lists l(f->db, clock);
        const ReportDocument doc = l.reports.document(kind);
        QCOMPARE(doc.page.size(), QSizeF(210, 297));
        QVERIFY2(doc.pages.size() >= 4, qPrintable(QString::number(doc.pages.size())));
        int details = 0;
        for (const LaidOutPage& page : doc.pages) {
            // Comparing the two conditions checks both directions: the title has to be on page 1
            // and must be missing from the others.
            QCOMPARE(hasText(page, title, BandKind::Title), page.number == 1);
            for (const QString& h : headers)
                QVERIFY2(hasText(page, h, BandKind::ColumnHeader), qPrintable(h + u" on "_s + texts(page)));
            for (const QString& c : footers)
                QVERIFY2(hasText(page, c, BandKind::PageFooter), qPrintable(c + u" on "_s + texts(page)));
            QVERIFY(footerValue(page, footers.constFirst()) == ReportFormat::dateTime(clock.now()));
            for (const PlacedElement* h : page.texts(BandKind::ColumnHeader))
                QVERIFY(h->font.bold);
            // Added up over the pages and compared with the seeded rows at the end, which would
            // show a line lost or printed twice at a page break.
            details += page.bandCount(BandKind::Detail);
            // Texts of one band standing over each other.
            for (int i = 0; i < page.elements.size(); ++i)
                for (int j = i + 1; j < page.elements.size(); ++j) {
                    const PlacedElement& a = page.elements.at(i);
                    const PlacedElement& b = page.elements.at(j);
                    // Only texts of the same band and the same record can share a line; those of
                    // two detail rows are left out here.
                    if (!a.isText() || !b.isText() || a.band != b.band || a.record != b.record ||
                        a.text.isEmpty() || b.text.isEmpty())
                        continue;
                    // One rectangle is shrunk by 0.05 on each side, so neighbours that merely
                    // touch, or overlap by a rounding error, do not count as overlapping.
                    QVERIFY2(!a.textRect.adjusted(0.05, 0.05, -0.05, -0.05).intersects(b.textRect),
                             qPrintable(u"\""_s + a.text + u"\" over \""_s + b.text + u"\" on page "_s +
                                        QString::number(page.number)));
                    QVERIFY2(!a.cut && !b.cut, qPrintable(a.text + u" / "_s + b.text));
                }
        }
        QCOMPARE(details, rows);
    }

    // An empty table: title, headers and footer, no line.
    void emptyTable_data()
    {
        addReportColumns();
        addReports();
    }
    void emptyTable()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, title);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, footers);
        Lists l(f->db, clock);
        // section counts from 0, so this takes the fourth word of the report's query: in "SELECT *
        // FROM T" that is T. It depends on the queries keeping a single word between SELECT and
        // FROM.
        f->db.execute(u"DELETE FROM "_s + ListReports::query(kind).section(u' ', 3, 3));
        const ReportDocument doc = l.reports.document(kind);
        QCOMPARE(doc.pages.size(), 1);
        const LaidOutPage& page = doc.pages.at(0);
        QVERIFY(hasText(page, title, BandKind::Title));
        for (const QString& h : headers)
            QVERIFY(hasText(page, h, BandKind::ColumnHeader));
        for (const QString& c : footers)
            QVERIFY(hasText(page, c, BandKind::PageFooter));
        QCOMPARE(page.bandCount(BandKind::Detail), 0);
    }

    // "TOPLAM ALACAK" sums the balances printed so far; the last page all of them.
    void customerTotals()
    {
        f->customers(230);
        Lists l(f->db, clock);
        const ReportDocument doc = l.reports.document(Kind::Customers);
        // The same query as the report's, so the row at index r - 1 is the report's record r,
        // which counts from 1.
        const QList<Row> rows = f->db.query(ListReports::query(Kind::Customers));
        double sum = 0;
        int record = 0;
        for (const LaidOutPage& page : doc.pages) {
            // Takes records for as long as the page has texts for them. If a page ends with record
            // 60, the loop stops at 61 and the next page carries on from there, with sum still
            // holding the first 60 balances.
            for (int r = record + 1; r <= rows.size() && !page.textsOfRecord(r).isEmpty(); ++r) {
                sum += rows.at(r - 1).number(u"BAKIYE"_s);
                record = r;
            }
            QCOMPARE(footerValue(page, u"TOPLAM ALACAK"_s), ReportFormat::number(sum));
            // The number of customers is the full count on each page, unlike the balance above it,
            // which grows from page to page.
            QCOMPARE(footerValue(page, u"müşteri sayısı"_s), u"230"_s);
            QCOMPARE(footerValue(page, u"sayfa no"_s), QString::number(page.number));
        }
        // The database adds up the balances itself, as a check that does not depend on the loop
        // above.
        const double total = f->db.queryOne(u"SELECT SUM(BAKIYE) FROM CARILER"_s)->at(0).toDouble();
        QCOMPARE(footerValue(doc.pages.constLast(), u"TOPLAM ALACAK"_s), ReportFormat::number(total));
        // Rules out a report that prints the grand total on each page.
        QVERIFY(footerValue(doc.pages.constFirst(), u"TOPLAM ALACAK"_s) != ReportFormat::number(total));
        // Numbers as stored, the last payment's date and time.
        const QStringList first = [&] {
            QStringList t;
            for (const PlacedElement* e : doc.pages.constFirst().textsOfRecord(1))
                t << e->text;
            return t;
        }();
        // Shows the expected formats: a comma before two decimals, and day, month and year before
        // the time.
        QCOMPARE(first,
                 (QStringList{u"MÜŞTERİ 1"_s, u"0532 0000001"_s, u"13,75"_s, u"02.11.2026 09:15:00"_s}));
    }

    // The running line number on each page; the last one is the number of days.
    void dayCount()
    {
        f->days(230);
        Lists l(f->db, clock);
        const ReportDocument doc = l.reports.document(Kind::DailySales);
        int record = 0;
        for (const LaidOutPage& page : doc.pages) {
            // Lines on this page plus those on the pages before: with 50 lines on each of the
            // first two pages, the second would have to show 100.
            record += page.bandCount(BandKind::Detail);
            QCOMPARE(footerValue(page, u"gün sayısı"_s), QString::number(record));
        }
        QCOMPARE(footerValue(doc.pages.constLast(), u"gün sayısı"_s), u"230"_s);
    }

    // Through the PDF folder, read back page by page.
    void pdf_data()
    {
        addReportColumns();
        addReports();
    }
    void pdf()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, title);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, footers);
        seed(kind, 300);
        // Must be empty to begin with, since exactly one file is expected after printing.
        const QString folder = testdb::tempFolder();
        Lists l(f->db, clock, folder);
        l.reports.show(kind);
        // Printing into a folder is expected to pass without a message; if one does come up, its
        // text becomes the failure message.
        QVERIFY2(l.dialogs.messages().isEmpty(), qPrintable(l.dialogs.messages().join(u'\n')));
        const QStringList files = QDir(folder).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString file = QDir(folder).filePath(files.at(0));
        // The report is laid out a second time to learn how many pages the file must have.
        const int pages = int(l.reports.document(kind).pages.size());
        QVERIFY(pages >= 5);
        // Asking for the page after the last must give no text, so the file has no more text pages
        // than the layout.
        QVERIFY(testpdf::text(file, pages + 1).isEmpty());
        const QString printed = ReportFormat::dateTime(clock.now());
        for (int p = 1; p <= pages; ++p) {
            const QString text = testpdf::text(file, p);
            QCOMPARE(text.contains(title), p == 1);
            for (const QString& h : headers)
                QVERIFY2(text.contains(h), qPrintable(h + u" missing on page "_s + QString::number(p)));
            // The print time has to follow its caption directly, with nothing but white space
            // between them.
            QVERIFY2(QRegularExpression(spaced(footers.constFirst()) + u"\\s+"_s +
                                        QRegularExpression::escape(printed))
                         .match(text)
                         .hasMatch(),
                     qPrintable(text));
            // The supplier list has no page number caption and skips this check; the stock list
            // writes its caption with a colon, hence the optional group. The \b keeps page 1 from
            // being satisfied by a printed 12.
            if (footers.contains(u"sayfa no"_s) || footers.contains(u"sayfa no  :"_s))
                QVERIFY2(QRegularExpression(u"sayfa no(\\s+:)?\\s+"_s + QString::number(p) + u"\\b"_s)
                             .match(text)
                             .hasMatch(),
                         qPrintable(text));
        }
        const QString last = testpdf::text(file, pages);
        // In the order customers, days, stock. The supplier list has no count in its footer, so no
        // branch below deals with it.
        const QRegularExpression counts[] = {
            QRegularExpression(u"müşteri sayısı\\s+300\\b"_s), QRegularExpression(u"gün sayısı\\s+300\\b"_s),
            QRegularExpression(spaced(u"Toplam ürün sayısı  :"_s) + u"\\s+300\\b"_s)};
        if (kind == Kind::Customers) {
            QVERIFY2(counts[0].match(last).hasMatch(), qPrintable(last));
            // On the last page the running total has reached the sum over the whole table.
            const double total = f->db.queryOne(u"SELECT SUM(BAKIYE) FROM CARILER"_s)->at(0).toDouble();
            QVERIFY2(QRegularExpression(u"TOPLAM ALACAK\\s+"_s +
                                        QRegularExpression::escape(ReportFormat::number(total)))
                         .match(last)
                         .hasMatch(),
                     qPrintable(last));
        } else if (kind == Kind::DailySales) {
            QVERIFY2(counts[1].match(last).hasMatch(), qPrintable(last));
        } else if (kind == Kind::Stock) {
            QVERIFY2(counts[2].match(last).hasMatch(), qPrintable(last));
        }
    }

    void databaseErrorShown()
    {
        Lists l(f->db, clock, testdb::tempFolder());
        // Closed only after the reports have been built on it, so the failure occurs inside
        // show(). It must lead to exactly one error message and leave no PDF behind.
        f->db.close();
        l.reports.show(Kind::Stock);
        QCOMPARE(l.dialogs.errors().size(), 1);
        QVERIFY(l.output.lastPdf().isEmpty());
    }
};

QTEST_MAIN(TestListReports)
#include "tst_listreports.moc"
