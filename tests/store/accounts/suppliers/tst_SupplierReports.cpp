/*
 * Checks the supplier statement and the payment receipt at two levels. The PDF tests go through
 * the form, which reads the account and writes a file whose text is then extracted; the layout
 * tests call SupplierReports directly and measure the pages of the ReportDocument it returns.
 * purchaseAndPay() sets up the account for the tests other than statementOverPages(), and the
 * fixed clock makes each printed time predictable.
 */
#include "PdfText.h"
#include "SupplierFixture.h"
#include "store/accounts/company/OwnCompany.h"
#include "store/accounts/suppliers/SupplierForm.h"
#include "store/accounts/suppliers/SupplierReports.h"

#include <QRegularExpression>
#include <QTest>
#include <memory>

// The statement and the payment receipt: laid-out pages, and the PDF text as
// the suppliers window prints them into the PDF folder.
class TestSupplierReports : public SupplierTest {
    Q_OBJECT

    int supplier = 0;

    // ANADOLU GIDA owed 1000; a purchase of 250 on invoice F-77, then 300
    // cash, 200 by card and 500 by cheque paid.
    void purchaseAndPay(bool receipt)
    {
        // The contact details are there for the payment receipt, which prints them under the
        // payee.
        supplier = addSupplier(f->db, u"ANADOLU GIDA"_qs, 1000, 0, 1000,
                               {{u"TEL1"_qs, u"0232 444 55 66"_qs},
                                {u"YETKILICEP"_qs, u"0532 111 22 33"_qs},
                                {u"ADRES1"_qs, u"Kemeraltı Cd. 12 Konak"_qs}});
        openForm();
        // purchase() asks for the amount first and the invoice number second.
        f->dialogs.answerText(u"250"_qs);
        f->dialogs.answerText(u"F-77"_qs);
        QVERIFY(form->purchase());
        // pay() asks for cash, card, note and cheque in this order. The empty third answer counts
        // as 0,00 for the note, so the payment is 300 + 200 + 0 + 500 = 1000.
        for (const char* a : {"300", "200", "", "500"})
            f->dialogs.answerText(QString::fromLatin1(a));
        // The last question is whether to print the receipt; a No leaves the PDF folder as it was.
        receipt ? f->dialogs.answerYes() : f->dialogs.answerNo();
        QVERIFY(form->pay());
    }
    // Gives an empty string unless the folder holds exactly one PDF, so a missing or extra file
    // fails the text check that follows. QVERIFY cannot be used here, as it needs a function
    // returning void. simplified() folds runs of white space, so expected texts are written with
    // single spaces.
    QString onlyPdf()
    {
        const QStringList files = f->pdfs();
        if (files.size() != 1)
            return {};
        return testpdf::text(files.at(0)).simplified();
    }
    // The pattern may match anywhere in the text; dots in dates need escaping, as it is a regular
    // expression.
    static bool has(const QString& text, const QString& pattern)
    {
        return QRegularExpression(pattern).match(text).hasMatch();
    }

private slots:
    void statementPdf()
    {
        purchaseAndPay(false);
        // The payment printed nothing, so the file onlyPdf() finds below is the statement.
        QVERIFY(f->pdfs().isEmpty());
        form->statement();
        const QString text = onlyPdf();
        // 1000 + 250 - 1000 = 250, the balance after both movements.
        QVERIFY2(text.contains(u"ANADOLU GIDA Adlı Firmanın Cari HESABI 250,00 TL Dir"_qs), qPrintable(text));
        QVERIFY2(has(text, u"Tarih Ürün Adı Adedi Fiyatı Tutarı Fatura No Yapılan Ödeme Bakiye"_qs),
                 qPrintable(text));
        // The line ends with the balance after the purchase, 1000 + 250 = 1250,00.
        QVERIFY2(has(text, u"21\\.12\\.2026 15:40:12 mal alıs 250,00 F-77 250,00 1250,00"_qs),
                 qPrintable(text));
        // The four means of payment appear as one sum, 1000,00, which brings 1250,00 down to
        // 250,00.
        QVERIFY2(has(text, u"21\\.12\\.2026 15:40:12 Ödeme 1000,00 250,00"_qs), qPrintable(text));
        // The page foot comes last: print time, then page number 1.
        QVERIFY2(text.endsWith(u"21.12.2026 15:40:12 1"_qs), qPrintable(text));
        QVERIFY(f->dialogs.messages().isEmpty());
    }

    // Lines a page cannot hold go on to the next one: every page carries its
    // number and the print time at its foot, under the last line it holds.
    void statementOverPages()
    {
        const int id = addSupplier(f->db, u"ÖZ KASAP"_qs);
        SupplierAccount account(f->db, f->clock, u"AYSE"_qs);
        // Amounts 1 to 70 add up to 70 × 71 / 2 = 2485, the balance expected in the title.
        for (int i = 1; i <= 70; ++i)
            account.purchase(id, i, QStringLiteral("F-%1").arg(i));
        f->db.commit();
        const ReportDocument doc = SupplierReports::statement(f->firma(id), f->movements(id), f->clock.now());
        // A4 upright, in millimetres.
        QCOMPARE(doc.page.size(), QSizeF(210, 297));
        QVERIFY(doc.pages.size() >= 2);
        int lines = 0;
        for (const LaidOutPage& page : doc.pages) {
            const auto footer = page.texts(BandKind::PageFooter);
            QStringList footerTexts;
            for (const PlacedElement* e : footer)
                footerTexts << e->text;
            // The foot holds exactly two texts, and the number is that of the page itself.
            QCOMPARE(footerTexts, (QStringList{u"21.12.2026 15:40:12"_qs, QString::number(page.number)}));
            // The column headings on every page, each whole.
            const auto headings = page.texts(BandKind::ColumnHeader);
            // One for each column, from Tarih to Bakiye.
            QCOMPARE(headings.size(), 8);
            for (const PlacedElement* e : headings)
                QVERIFY2(!e->cut, qPrintable(e->text));
            // Positions grow downwards, so the largest bottom edge belongs to the lowest line. It
            // may touch the foot but not run into it.
            double lowest = 0;
            for (const PlacedElement* e : page.texts(BandKind::Detail)) {
                QVERIFY2(!e->cut, qPrintable(e->text));
                lowest = std::max(lowest, e->box.bottom());
            }
            QVERIFY(lowest <= footer.first()->box.top());
            // Counts bands and not texts, so a movement with several filled columns still counts
            // once.
            lines += page.bandCount(BandKind::Detail);
        }
        // No movement was lost or printed twice at a page break.
        QCOMPARE(lines, 70);
        // The title with the balance belongs to the first page alone; the column headings are what
        // repeats.
        QCOMPARE(doc.pages.at(0).findText(u"ÖZ KASAP Adlı Firmanın Cari HESABI 2485,00 TL Dir"_qs) != nullptr,
                 true);
        QVERIFY(!doc.pages.at(1).findText(u"ÖZ KASAP Adlı Firmanın Cari HESABI 2485,00 TL Dir"_qs));
    }

    // The store's own details are read when the receipt prints, not when the window opened.
    void paymentReceiptPdf()
    {
        // Opens the form and pays once without a receipt, before the store's details change.
        purchaseAndPay(false);
        {
            // A second connection plays another workstation. Its commit makes the new details
            // visible to others, and the block closes it before the form pays again.
            Database other;
            other.open(f->db.path(), testdb::password());
            other.execute(u"UPDATE TBL_TABLO1 SET ADI = ?, ADRES = ?, TEL1 = ?, TELCEP = ?"_qs,
                          {u"ÇAĞRI MARKET"_qs, u"Atatürk Cd. 5 Bornova"_qs, u"0232 555 66 77"_qs,
                           u"0533 999 88 77"_qs});
            other.commit();
        }
        for (const char* a : {"300", "200", "", "500"})
            f->dialogs.answerText(QString::fromLatin1(a));
        // The first payment was answered No, so this Yes produces the one PDF in the folder.
        f->dialogs.answerYes();
        QVERIFY(form->pay());

        const QString text = onlyPdf();
        // Each fragment is looked for on its own; their order on the page is not checked here.
        for (const QString& t : {u"Ödeme Fişi"_qs,
                                 u"Tarih : 21.12.2026"_qs,
                                 u"Saat : 15:40:12"_qs,
                                 u"Firma bilgileri ödemeyi yapan"_qs,
                                 u"ÇAĞRI MARKET"_qs,
                                 u"ADRES= Atatürk Cd. 5 Bornova"_qs,
                                 u"Telefon= 0232 555 66 77"_qs,
                                 u"Cep Tel= 0533 999 88 77"_qs,
                                 u"Ödeme Bilgileri"_qs,
                                 u"nakit 300,00"_qs,
                                 u"cek 500,00"_qs,
                                 u"Senet 0,00"_qs,
                                 u"Kredi Kartı 200,00"_qs,
                                 u"Toplam 1000,00"_qs,
                                 u"Ödeme Tarihi 21.12.2026 Saat 15:40:12"_qs,
                                 u"Yukarıda belirtilen tutarda asagıdaki firmaya ödemeyapılmıştır"_qs,
                                 u"Ödeme yapılan Firmanın Bilgileri"_qs,
                                 u"Firmanın adı= ANADOLU GIDA"_qs,
                                 u"Firma Tel= 0232 444 55 66"_qs,
                                 u"yetkili Cep Tel= 0532 111 22 33"_qs,
                                 u"Adres= Kemeraltı Cd. 12 Konak"_qs,
                                 QStringLiteral("Firma No= %1").arg(supplier),
                                 u"Kaşe"_qs})
            QVERIFY2(text.contains(t), qPrintable(t + u" missing from:\n"_qs + text));
    }

    // Each label and its value on one line, the value after the label.
    void paymentReceiptLines_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::newRow("cash") << u"nakit"_qs << u"300,00"_qs;
        QTest::newRow("cheque") << u"cek"_qs << u"500,00"_qs;
        QTest::newRow("note") << u"Senet"_qs << u"0,00"_qs;
        QTest::newRow("card") << u"Kredi Kartı"_qs << u"200,00"_qs;
        QTest::newRow("total") << u"Toplam"_qs << u"1000,00"_qs;
        QTest::newRow("payee") << u"Firmanın adı="_qs << u"ANADOLU GIDA"_qs;
        // Two spaces, as in the laid-out text. The PDF test above sees one, because simplified()
        // has folded them.
        QTest::newRow("payee's mobile") << u"yetkili  Cep Tel="_qs << u"0532 111 22 33"_qs;
    }
    void paymentReceiptLines()
    {
        QFETCH(QString, label);
        QFETCH(QString, value);
        purchaseAndPay(false);
        const Row firma = f->firma(supplier);
        // The payment was booked after the purchase, so it is the row with the highest FCARIID.
        const Row payment = *f->db.queryOne(u"SELECT FIRST 1 * FROM FCARIDETAY ORDER BY FCARIID DESC"_qs);
        // Filled by hand: the receipt takes the store's details as an argument, and the name is
        // enough for these lines.
        OwnCompany store;
        store.adi = u"ÇAĞRI MARKET"_qs;
        const ReportDocument doc = SupplierReports::paymentReceipt(store, firma, payment, f->clock.now());
        QCOMPARE(doc.pages.size(), 1);
        const LaidOutPage& page = doc.pages.at(0);
        const PlacedElement* l = page.findText(label);
        const PlacedElement* v = page.findText(value);
        // Either pointer is null when its text is not on the page; the message then lists the
        // texts that are.
        QVERIFY2(l && v, qPrintable(page.allTexts().join(u'|')));
        // A hundredth of a millimetre is allowed for rounding in the layout.
        QVERIFY(qAbs(l->textRect.top() - v->textRect.top()) < 0.01);
        QVERIFY(l->textRect.right() < v->textRect.left());
        QVERIFY(!v->cut);
    }
};

// Laying out text needs fonts, and with them a GUI application.
QTEST_MAIN(TestSupplierReports)
#include "tst_SupplierReports.moc"
