/*
 * Checks the figures, layout and PDF text of four cash documents. Fixed balances, VAT rows and one
 * fixed print time go into CashReports, which returns a laid-out ReportDocument. Some tests read
 * that document's pages directly, while others send it through pdfOf and search the text read back
 * from the written file. The cash detail and daily sales tests first fill a fresh database of
 * their own and pass on the queried rows. No test leaves anything behind for another, so they can
 * run in any order.
 */
#include "PdfText.h"
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/report/ReportOutput.h"
#include "store/cash/report/CashReports.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

// The cash book's printed documents: laid-out pages and, once each, the PDF text.
class TestCashReports : public QObject {
    Q_OBJECT

    const QDateTime at{QDate(2026, 12, 21), QTime(18, 45, 10)};

    // The ten amounts all differ, so a report that printed one field under another's label would
    // fail. The total is cash, card and account together: 500 + 200.5 + 50 = 750.5. Returns and
    // own use are not in it.
    static CashBalances day()
    {
        CashBalances b;
        b.kasid = 9;
        b.cashBalance = 500;
        b.cardBalance = 200.5;
        b.accountBalance = 50;
        b.returns = 6.25;
        b.ownUse = 9;
        b.collections = 30;
        b.payments = 20;
        b.dayStart = 10;
        b.profit = 80.1;
        b.total = 750.5;
        return b;
    }

    // Each entry is a date, a rate and an amount. The date stays null because the tests look for
    // rate and amount only.
    static QList<RateVat> vat() { return {{QDate(), 1, 0.48}, {QDate(), 10, 3.1}, {QDate(), 20, 16.67}}; }

    // Writes the document to an empty temporary folder and returns the text of the PDF found
    // there. The folder has to be set before preview, since it is what sends the output to a file.
    // Anything but one file and no dialog message gives an empty string, which then fails the
    // caller's text checks.
    static QString pdfOf(const ReportDocument& doc)
    {
        const QString folder = testdb::tempFolder();
        ScriptedDialogs dialogs;
        ReportOutput output(dialogs);
        output.setPdfFolderSetting(folder);
        output.preview(doc);
        const QStringList files = QDir(folder).entryList(QDir::Files);
        if (files.size() != 1 || !dialogs.messages().isEmpty())
            return {};
        return testpdf::withoutLigatures(testpdf::text(QDir(folder).filePath(files.at(0))));
    }

    // True if the label is followed by white space, the value and then the end of the line. The
    // closing line break is required, so a value with more digits or text after it does not match.
    // Nothing anchors the label at the start, so it may also match as the tail of a longer one.
    static bool hasLine(const QString& text, const QString& label, const QString& value)
    {
        return QRegularExpression(QRegularExpression::escape(label) + QStringLiteral("\\s+") +
                                  QRegularExpression::escape(value) + QStringLiteral("\\s*\\n"))
            .match(text)
            .hasMatch();
    }

private slots:
    // Every label on its own line with its value right-aligned at one edge.
    void zReportLines_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::newRow("cash") << u"NAKİT="_qs << u"500,00"_qs;
        QTest::newRow("card") << u"KREDİ KARTI="_qs << u"200,50"_qs;
        QTest::newRow("account") << u"ÇARİ="_qs << u"50,00"_qs;
        QTest::newRow("own use") << u"EVE GİDEN="_qs << u"9,00"_qs;
        // The Z report turns the sign of returns: 6.25 in the balances is printed as -6,25.
        QTest::newRow("returns negated") << u"İADE="_qs << u"-6,25"_qs;
        QTest::newRow("collections") << u"TAHSİLAT TOP="_qs << u"30,00"_qs;
        QTest::newRow("payments") << u"ÖDEME TOP="_qs << u"20,00"_qs;
        QTest::newRow("profit") << u"KAR="_qs << u"80,10"_qs;
        QTest::newRow("total") << u"TOPLAM="_qs << u"750,50"_qs;
        QTest::newRow("vat 1 %") << u"KDV %1="_qs << u"0,48"_qs;
        QTest::newRow("vat 10 %") << u"KDV %10="_qs << u"3,10"_qs;
        QTest::newRow("vat 20 %") << u"KDV %20="_qs << u"16,67"_qs;
    }
    void zReportLines()
    {
        QFETCH(QString, label);
        QFETCH(QString, value);
        const ReportDocument doc = CashReports::zReport(day(), vat(), at);
        QCOMPARE(doc.pages.size(), 1);
        // Sizes are in millimetres, as the 210 by 297 of an A4 page in the later tests shows.
        QCOMPARE(doc.page.size(), QSizeF(58, 100));
        const LaidOutPage& page = doc.pages.at(0);
        const PlacedElement* l = page.findText(label);
        const PlacedElement* v = page.findText(value);
        // Both pointers are dereferenced below, so a text that was not found must end the test
        // here. The message lists what the page does hold.
        QVERIFY2(l && v, qPrintable(page.allTexts().join(u'|')));
        QCOMPARE(l->font.family, u"Arial Narrow"_qs);
        // Equal tops mean one printed line; the small tolerance absorbs floating-point error.
        QVERIFY(qAbs(l->textRect.top() - v->textRect.top()) < 0.01);
        QVERIFY(l->textRect.right() < v->textRect.left());
        // The shared right edge is at 57 on the 58 wide page. Values ending between 56.4 and 57.6
        // pass.
        QVERIFY(qAbs(v->textRect.right() - (1 + 56)) < 0.6);
        QVERIFY(!v->cut);
    }

    // A zero is printed without a sign, a negative return as what it is.
    void zReportReturnsSign_data()
    {
        QTest::addColumn<double>("returns");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << 0.0 << u"0,00"_qs;
        // Negated this is -0.004, which plain formatting to two places would show as -0,00.
        QTest::newRow("rounds to zero") << 0.004 << u"0,00"_qs;
        // Negating an ordinary zero gives a negative zero, so both kinds of zero must come out
        // unsigned.
        QTest::newRow("negative zero") << -0.0 << u"0,00"_qs;
        QTest::newRow("a return") << 12.5 << u"-12,50"_qs;
        QTest::newRow("a negative balance") << -3.0 << u"3,00"_qs;
    }
    void zReportReturnsSign()
    {
        QFETCH(double, returns);
        QFETCH(QString, shown);
        CashBalances b = day();
        b.returns = returns;
        const ReportDocument doc = CashReports::zReport(b, {}, at);
        const LaidOutPage& page = doc.pages.at(0);
        const PlacedElement* l = page.findText(u"İADE="_qs);
        QVERIFY(l);
        QString value;
        // The value is found by its place on the label's line, not by its text, so a wrong one
        // appears in the failure message. With no neighbour on that line the string stays empty
        // and the comparison fails.
        for (const PlacedElement& e : page.elements)
            if (e.isText() && e.text != l->text && qAbs(e.textRect.top() - l->textRect.top()) < 0.01)
                value = e.text;
        QCOMPARE(value, shown);
    }

    void zReportPdf()
    {
        const QString text = pdfOf(CashReports::zReport(day(), vat(), at));
        for (const QString& t : {u"21.12.2026 TARİHLİ GÜN SONU"_qs, u"SAATİ İTİBARIYLA"_qs, u"Z RAPORU"_qs,
                                 u"AD SOYAD"_qs, u"İMZA"_qs})
            QVERIFY2(text.contains(t), qPrintable(t + u" missing from:\n"_qs + text));
        // Three rows with different origins: a plain balance, the negated returns and a VAT
        // amount.
        QVERIFY2(hasLine(text, u"TOPLAM="_qs, u"750,50"_qs), qPrintable(text));
        QVERIFY2(hasLine(text, u"İADE="_qs, u"-6,25"_qs), qPrintable(text));
        QVERIFY2(hasLine(text, u"KDV %20="_qs, u"16,67"_qs), qPrintable(text));
    }

    void cashListingPdf()
    {
        OwnCompany company;
        company.adi = u"ÇAĞRI MARKET"_qs;
        company.tel1 = u"0312 555 44 33"_qs;
        company.adres = u"Atatürk Cad. 5 Ankara"_qs;
        // The day reported on and the time of printing are separate arguments. The 18:45 looked
        // for below comes from the second.
        const ReportDocument doc = CashReports::cashListing(day(), QDate(2026, 12, 21), company, at);
        QCOMPARE(doc.page.size(), QSizeF(210, 148));
        QCOMPARE(doc.pages.size(), 1);
        const QString text = pdfOf(doc);
        // Returns keep their sign in this listing, 6,25 where the Z report has -6,25. The day's
        // opening cash, 10, stands beside KASAYA KOYULAN.
        for (const auto& [label, value] :
             QList<QPair<QString, QString>>{{u"NAKİT="_qs, u"500,00"_qs},
                                            {u"KREDİ KARTI="_qs, u"200,50"_qs},
                                            {u"ÇARİ="_qs, u"50,00"_qs},
                                            {u"İADE="_qs, u"6,25"_qs},
                                            {u"EVE GİDEN="_qs, u"9,00"_qs},
                                            {u"TOPLAM="_qs, u"750,50"_qs},
                                            {u"KASAYA KOYULAN="_qs, u"10,00"_qs},
                                            {u"Tahsilat TOplamı"_qs, u"30,00"_qs},
                                            {u"Ödeme Toplamı"_qs, u"20,00"_qs}})
            QVERIFY2(hasLine(text, label, value), qPrintable(label + u' ' + value + u" not in:\n"_qs + text));
        for (const QString& t : {u"KASA DÖKÜMÜ"_qs, u"21.12.2026 Tarihindeki KASA dökümü"_qs, u"18:45"_qs,
                                 company.adi, company.tel1, company.adres})
            QVERIFY2(text.contains(t), qPrintable(t + u" missing from:\n"_qs + text));
    }

    // Enough detail rows for two pages: each page headed and footed, the
    // count of all rows on both.
    void cashDetailPages()
    {
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        // The amount carries the row's number: row 1 is 1,50 and row 70 is 70,50, so a printed
        // line can be traced to its record.
        for (int i = 1; i <= 70; ++i)
            db.execute(
                QStringLiteral("INSERT INTO KASASETAY (KASDID, TARIH, ISLEMSEK, ISLEMTUR, TUTAR, KASIYER, "
                               "MUSADI) VALUES (?, ?, 'cıkıs', 'kira', ?, 'AYSE', 'EV SAHİBİ')"),
                {i, QDateTime(QDate(2026, 12, 21), QTime(0, 0)), i + 0.5});
        // SQL promises no order without ORDER BY, and the checks below rely on record 1 being the
        // row with 1,50.
        const QList<Row> rows = db.query(QStringLiteral("SELECT * FROM KASASETAY ORDER BY KASDID"));
        const ReportDocument doc = CashReports::cashDetail(rows, at);
        QCOMPARE(doc.page.size(), QSizeF(210, 297));
        QCOMPARE(doc.pages.size(), 2);
        // Added up over both pages, so a row dropped or repeated at the page break changes the
        // sum.
        int details = 0;
        for (const LaidOutPage& page : doc.pages) {
            details += page.bandCount(BandKind::Detail);
            QVERIFY(page.findText(u"KASA DETAYI"_qs));
            QVERIFY(page.findText(u"Müşteri adı"_qs));
            QVERIFY(page.findText(u"Sayfa no"_qs));
            QVERIFY(page.findText(QString::number(page.number)));
            QVERIFY(page.findText(u"70"_qs));
        }
        QCOMPARE(details, 70);
        const QList<const PlacedElement*> first = doc.pages.at(0).textsOfRecord(1);
        QStringList texts;
        for (const PlacedElement* e : first)
            texts << e->text;
        // The fifth text is empty because the INSERT leaves that column unset. The cell is still
        // placed, which keeps the later ones in position.
        QCOMPARE(texts, (QStringList{u"21.12.2026"_qs, u"AYSE"_qs, u"cıkıs"_qs, u"kira"_qs, u""_qs,
                                     u"EV SAHİBİ"_qs, u"1,50"_qs}));

        const QString text = pdfOf(doc);
        QVERIFY2(text.contains(u"Toplam kayıt sayısı"_qs), qPrintable(text));
        // This is the last row, so finding it shows that the second page reached the PDF too. The
        // empty cell between kira and EV SAHİBİ is only white space in the text.
        QVERIFY2(QRegularExpression(u"21\\.12\\.2026\\s+AYSE\\s+cıkıs\\s+kira\\s+EV SAHİBİ\\s+70,50"_qs)
                     .match(text)
                     .hasMatch(),
                 qPrintable(text));
    }

    void dailySalesPdf()
    {
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        // Again ten different amounts, so that each can be recognised in its column.
        db.execute(QStringLiteral(
                       "INSERT INTO GUNGUNSATIS (TARIH, NAKIT, KREDIKARTI, CARI, TUTAR, EVEGIDEN, IADE, "
                       "TAHTOP, ODTOP, GUNBASI, KAR) VALUES (?, 500, 200, 50, 750, 9, 6, 30, 20, 10, 80)"),
                   {QDateTime(QDate(2026, 12, 20), QTime(0, 0))});
        const ReportDocument doc =
            CashReports::dailySales(db.query(QStringLiteral("SELECT * FROM GUNGUNSATIS")), at);
        QCOMPARE(doc.page.size(), QSizeF(210, 297));
        const QString text = pdfOf(doc);
        QVERIFY2(text.contains(u"GÜN GÜN SATIŞ"_qs) && text.contains(u"Basılma Tarihi Saatı"_qs),
                 qPrintable(text));
        // The headings must come in this order, which is not the order of the INSERT: account,
        // card and cash follow the total, and payments stand before collections.
        QVERIFY2(
            QRegularExpression(u"TARİH\\s+TOPLAM\\s+ÇARİ\\s+KREDİ KARTI\\s+NAKİT\\s+EVE GİDEN\\s+İADE\\s+ÖD "
                               u"TOP\\s+TAH TOP\\s+GÜN BAŞI\\s+KAR"_qs)
                .match(text)
                .hasMatch(),
            qPrintable(text));
        // The same order as the headings, so 750 falls under TOPLAM, and ODTOP's 20 comes before
        // TAHTOP's 30. Swapping two columns in only one of the lines breaks a match.
        QVERIFY2(
            QRegularExpression(u"20\\.12\\.2026\\s+750,00\\s+50,00\\s+200,00\\s+500,00\\s+9,00\\s+6,00\\s+20,"
                               u"00\\s+30,00\\s+10,00\\s+80,00"_qs)
                .match(text)
                .hasMatch(),
            qPrintable(text));
    }
};

// Laying out text needs fonts, and so a GUI application object, which this macro creates. The moc
// file is included because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestCashReports)
#include "tst_cashreports.moc"
