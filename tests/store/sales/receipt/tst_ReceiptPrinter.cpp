/*
 * Checks the printed sales receipt: where its texts stand in millimetres, how its numbers are
 * written, how VAT is split by rate and what happens without a printer. Most tests write line rows
 * and a SATIS row straight into a database that init() opens anew, turn them into pages through
 * laidOut() and measure the placed elements; some also print to a PDF folder and read the text
 * back. The others complete a sale through SalesFixture and catch the document in a PaperRoll.
 * Lines and SATIS row belong together through receipt number 17, so the lines go in before the
 * receipt is laid out. The receipt switch is tested on its own.
 */
#include "PdfText.h"
#include "ScriptedDialogs.h"
#include "StockItems.h"
#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/platform/Clock.h"
#include "common/report/ReportFormat.h"
#include "common/report/ReportOutput.h"
#include "store/sales/OpenReceipt.h"
#include "store/sales/ReceiptSwitch.h"
#include "store/sales/panels/CustomerSalePanel.h"
#include "store/sales/panels/SupplierPicker.h"
#include "store/sales/receipt/ReceiptPrinter.h"
#include "tests/store/accounts/customers/CustomerFixture.h"
#include "tests/store/accounts/suppliers/SupplierFixture.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// One row of a lines table, in the order in which addLine() binds the values. Returns are written
// with negative quantity and amount.
struct Line {
    // Goes into GSC_IDN, which decides the order of the printed lines, whatever the order of
    // insertion.
    int key;
    QString name;
    // The quantity is pieces, or grams for weighed goods, while the price is per piece or
    // kilogram. 1234 g at 24.90 therefore gives 1.234 x 24.90 = 30.7266. The amount is stored as
    // given and not calculated here.
    double quantity, price, amount;
};

// Far too long for the name column, which is 14.6 mm wide (6.1 to 20.7), so that the tests can see
// it cut. The Turkish letters make the cut work on text that is not plain ASCII.
const QString longName = QStringLiteral("ÇİKOLATALI FINDIK KREMALI GOFRET ŞÖLEN");

bool near(double a, double b)
{
    return std::abs(a - b) <= 0.01;
}

// The roll printer: keeps every document it is sent, laid out as printed.
class PaperRoll : public ReportPrinter {
public:
    // Grows by one document per print() call, so its size also tells whether a completion printed
    // once, twice or not at all.
    QList<ReportDocument> printed;
    bool available() const override { return true; }
    // Succeeds every time and leaves the error text untouched, so a test with this printer takes
    // the path of a working printer.
    bool print(const ReportDocument& document, QString*) override
    {
        printed << document;
        return true;
    }
};
} // namespace

class tst_ReceiptPrinter : public QObject {
    Q_OBJECT

    std::unique_ptr<Database> m_db;
    // Key of the SIFRE row whose AD init() sets to "Ayşe"; handed to the printer as the current
    // user, whose first name heads the receipt.
    int m_user = 0;
    // Stands still, so the header's "20.12.2026 18:42:07" can be compared as fixed text. The same
    // clock gives the working date of the rows written here.
    FixedClock m_clock{QDateTime(QDate(2026, 12, 20), QTime(18, 42, 7))};

    // Writes one line of receipt 17. It leaves barcode and VAT columns unset; the tests that use
    // it expect no lines per VAT rate and so find the summary at its unshifted places. A test of
    // the VAT split has to insert its rows itself.
    void addLine(const QString& table, const Line& l)
    {
        // The table name is put into the text because SQL takes no bound parameter in its place;
        // the values are bound.
        m_db->execute(
            QStringLiteral("insert into %1 (GSC_IDN, GCC_STOKADI, GCC_ADEDI, GCC_FIYATI, GCC_TUTARI, "
                           "GCC_FIS) values (?, ?, ?, ?, ?, 17)")
                .arg(table),
            {l.key, l.name, l.quantity, l.price, l.amount});
    }

    // Writes the SATIS row that supplies the summary and returns its key. Total and VAT are taken
    // as given and not summed from the lines, so a test can choose them freely, such as 1234.5
    // beside lines worth 25.
    int addSatis(const QString& kind, double total, double vat,
                 const QString& to = QStringLiteral("Perakende Müşteri"))
    {
        // The key is drawn before the insert because the caller needs it to name the row to print.
        const int id = m_db->nextKey(QStringLiteral("GEN_SATIS_ID"));
        // FIS_NO is the same fixed 17 that addLine() writes to GCC_FIS; change both together, and
        // the expected receipt number with them.
        m_db->execute(
            QStringLiteral("insert into SATIS (SATIS_ID, FIS_NO, TARIH, TUTAR, KIME, SAT_SEKLI, SATIS_TKDV, "
                           "KASIYER) values (?, 17, ?, ?, ?, ?, ?, ?)"),
            {id, m_clock.workingDate(), total, to, kind, vat, testdb::adminUser});
        return id;
    }

    // Finds a text on the page, or warns with all the texts that are there and returns null. The
    // caller checks for null with QVERIFY, which leaves the test; the warning then shows what was
    // printed instead.
    const PlacedElement* at(const LaidOutPage& page, const QString& text)
    {
        const PlacedElement* e = page.findText(text);
        if (!e)
            qWarning() << "not on the page:" << text << page.allTexts();
        return e;
    }

    // The open receipt of `linesTable` in the store's one file.
    std::unique_ptr<OpenReceipt> receiptOf(const QString& linesTable)
    {
        // GCR belongs to the quick sale and any other name gets the profile of the sales screen.
        // The name itself is then set unchecked, which lets onlyTheTwoLineTablesAreRead() pass one
        // that is no lines table.
        SaleProfile profile = linesTable == u"GCR" ? SaleProfile::quickSale() : SaleProfile::salesScreen();
        profile.linesTable = linesTable;
        return std::make_unique<OpenReceipt>(*m_db, profile);
    }

    // The receipt of SATIS row `satis` as it would print now.
    ReportDocument laidOut(int satis, const QString& linesTable = QStringLiteral("GECICI"))
    {
        // Layout alone sends nothing to a printer, so neither a printer nor a PDF folder is set up
        // here.
        ScriptedDialogs dialogs;
        ReportOutput output(dialogs);
        const ReceiptPrinter printer(output, dialogs, m_clock);
        // The OpenReceipt is a temporary that lives to the end of this full expression, so both
        // read() and layout() are done before it is destroyed.
        return printer.layout(ReceiptPrinter::read(*receiptOf(linesTable), satis, m_user));
    }

private slots:
    // Runs once before all tests. Whatever formats by the default locale then writes numbers the
    // Turkish way, with the decimal comma the expected texts have, whatever the machine is set to.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    void init()
    {
        // A value inherited from the environment must not decide where output goes;
        // noPrinterTellsAndKeepsTheSale() relies on there being no destination at all.
        qunsetenv("TEZVAN_PDF_DIR");
        // Runs before each data row as well as each plain test, so rows and generated keys of one
        // case do not reach the next.
        m_db = std::make_unique<Database>();
        m_db->open(testdb::freshCopy(), testdb::password());
        // Takes a user from the fresh copy instead of assuming a key, then renames it so that the
        // first name on the receipt is known.
        m_user = m_db->queryOne(QStringLiteral("select SIFID from SIFRE"))->integer(QStringLiteral("SIFID"));
        m_db->execute(QStringLiteral("update SIFRE set AD = ? where SIFID = ?"),
                      {QStringLiteral("Ayşe"), m_user});
    }
    // Also runs after a failed check, so the connection is closed before init() opens the next
    // copy.
    void cleanup() { m_db.reset(); }

    // Each fixed text and value of the header and summary at its place (mm
    // from the band's left edge and top; the receipt has no margins).
    void headerAndSummaryStandWhereTheyBelong_data()
    {
        // x and y are the left and top edge of the text itself, not of the box it stands in. The
        // summary column chooses the band from which y is measured.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y"); // from the top of its band
        QTest::addColumn<bool>("summary");
        QTest::addColumn<bool>("bold");
        QTest::newRow("first name") << "Ayşe" << 21.2 << 0.0 << false << false;
        QTest::newRow("Tarih Saat") << "Tarih Saat" << 4.2 << 4.2 << false << true;
        QTest::newRow("date and time") << "20.12.2026 18:42:07" << 23.3 << 4.2 << false << false;
        QTest::newRow("Kasiyer") << "Kasiyer" << 8.5 << 8.5 << false << true;
        QTest::newRow("cashier") << "YONETICI" << 25.4 << 8.5 << false << false;
        QTest::newRow("Fis no:") << "Fis no:" << 8.5 << 12.7 << false << true;
        QTest::newRow("receipt number") << "17" << 25.4 << 12.7 << false << false;
        QTest::newRow("Ürün Adı") << "Ürün Adı" << 5.0 << 16.9 << false << true;
        QTest::newRow("Adedi") << "Adedi" << 23.3 << 16.9 << false << true;
        QTest::newRow("Fiyatı") << "Fiyatı" << 33.9 << 16.9 << false << true;
        QTest::newRow("Tutarı") << "Tutarı" << 44.4 << 16.9 << false << true;
        QTest::newRow("Toplam Tutar") << "Toplam Tutar" << 4.2 << 2.1 << true << true;
        QTest::newRow("total") << "1234,50" << 28.8 << 2.1 << true << true;
        QTest::newRow("Toplam Kdv") << "Toplam Kdv" << 8.5 << 6.3 << true << false;
        QTest::newRow("vat") << "188,31" << 29.6 << 6.3 << true << false;
        QTest::newRow("Satış Şekli") << "Satış Şekli" << 10.6 << 10.6 << true << false;
        QTest::newRow("kind") << "Pesin" << 29.6 << 10.6 << true << false;
        QTest::newRow("Kime") << "Kime" << 10.6 << 14.8 << true << false;
        QTest::newRow("to whom") << "Perakende Müşteri" << 21.4 << 14.8 << true << false;
        QTest::newRow("İade için") << "İade için fiş gereklidir" << 14.8 << 27.5 << true << false;
    }
    // Lays out the same receipt for each data row and checks one text of it: place, band, weight
    // and size.
    void headerAndSummaryStandWhereTheyBelong()
    {
        QFETCH(QString, text);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, summary);
        QFETCH(bool, bold);
        // The two lines are there to push the summary down, which shows that its texts move with
        // the band and are not fixed to the page.
        addLine(QStringLiteral("GECICI"), {1, QStringLiteral("ELMA"), 2, 10, 20});
        addLine(QStringLiteral("GECICI"), {2, QStringLiteral("ARMUT"), 1, 5, 5});
        const int satis = addSatis(QStringLiteral("Pesin"), 1234.5, 188.305);
        const ReportDocument doc = laidOut(satis);
        QCOMPARE(doc.pages.size(), 1);
        QCOMPARE(doc.page.size(), QSizeF(57.4, 382.9));
        const PlacedElement* e = at(doc.pages.at(0), text);
        QVERIFY(e);
        const double bandTop = summary ? 23.5 + 2 * 4.2 : 0;
        QVERIFY2(near(e->textRect.left(), x) && near(e->textRect.top(), bandTop + y),
                 qPrintable(
                     QStringLiteral("at %1 / %2").arg(e->textRect.left()).arg(e->textRect.top() - bandTop)));
        QCOMPARE(e->band, summary ? BandKind::Summary : BandKind::ColumnHeader);
        QCOMPARE(e->font.bold, bold);
        QCOMPARE(e->font.pointSize, 8.0);
    }

    void fixedLinesAreCentred_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("y");
        QTest::newRow("thanks") << "Teşekkür eder yine bekleriz" << 19.0;
        QTest::newRow("no value") << "Mal değeri yoktur" << 23.3;
    }
    // Checks the centre, not the left edge: the texts differ in length, but both must have their
    // middle at 28.7 mm, half the paper width.
    void fixedLinesAreCentred()
    {
        QFETCH(QString, text);
        QFETCH(double, y);
        const int satis = addSatis(QStringLiteral("Pesin"), 0, 0);
        const ReportDocument doc = laidOut(satis);
        const PlacedElement* e = at(doc.pages.at(0), text);
        QVERIFY(e);
        QVERIFY(near(e->textRect.center().x(), 57.4 / 2));
        QVERIFY(near(e->textRect.top(), 23.5 + y)); // no lines: the summary follows the header
    }

    // Lines in key order, each value in its column; a long name is cut at its
    // column; a weighed line's grams print as stored under "Adedi".
    void linesStandInTheirColumns()
    {
        // The keys go in as 7, 3, 12 and must come out as 3, 7, 12. Insertion order would put 7
        // first, and comparing the keys as text would put 12 first.
        addLine(QStringLiteral("GECICI"), {7, longName, 1, 3.5, 3.5});
        // The amount has four decimals so that rounding shows: 30.7266 must print as 30,73.
        addLine(QStringLiteral("GECICI"), {3, QStringLiteral("DOMATES"), 1234, 24.9, 30.7266});
        addLine(QStringLiteral("GECICI"), {12, QStringLiteral("SU"), 6, 0.5, 3});
        const int satis = addSatis(QStringLiteral("Pesin"), 37.23, 0.37);
        const ReportDocument doc = laidOut(satis);
        const LaidOutPage& page = doc.pages.at(0);

        // Records count from 1 in printed order, and the first text of a record is the name. The
        // middle name is left out here because it is cut; it is checked below.
        QStringList names;
        for (int record = 1; record <= 3; ++record)
            names << page.textsOfRecord(record).at(0)->text;
        QCOMPARE(names.at(0), QStringLiteral("DOMATES"));
        QCOMPARE(names.at(2), QStringLiteral("SU"));

        // DOMATES, first line: 23.5 mm down, 4.2 mm high.
        const QList<const PlacedElement*> domates = page.textsOfRecord(1);
        // Name, quantity, price and amount, in that order; the checks below use the indexes 0 to 3
        // for them.
        QCOMPARE(domates.size(), 4);
        const QStringList values = {domates[0]->text, domates[1]->text, domates[2]->text, domates[3]->text};
        QCOMPARE(values, (QStringList{QStringLiteral("DOMATES"), QStringLiteral("1234"),
                                      QStringLiteral("24,90"), QStringLiteral("30,73")}));
        for (const PlacedElement* e : domates) {
            QVERIFY(near(e->box.top(), 23.5));
            QVERIFY(!e->cut);
            QCOMPARE(e->font.family, QStringLiteral("Arial Narrow"));
        }
        // A short name is centred in its column, at 13.4 mm, while the three numbers end at the
        // right edge of theirs. Hence the centre is compared here and the right edge below.
        QVERIFY(near(domates[0]->textRect.center().x(), (6.1 + 20.7) / 2));
        QVERIFY(near(domates[1]->textRect.right(), 27.8));
        QVERIFY(near(domates[2]->textRect.right(), 38.4));
        QVERIFY(near(domates[3]->textRect.right(), 51.1));
        // 1234 stands under the "Adedi" title.
        const PlacedElement* adedi = at(page, QStringLiteral("Adedi"));
        // Two spans overlap when each starts before the other ends, which is what this line and
        // the next ask of value and title.
        QVERIFY(domates[1]->textRect.left() < adedi->textRect.right());
        QVERIFY(domates[1]->textRect.right() > adedi->textRect.left());
        // The name column ends at 20.7 mm, so a quantity starting at 21.2 or later keeps half a
        // millimetre from it.
        QVERIFY(domates[1]->textRect.left() >= 21.2);

        // Record 2 is the line with key 7, the long name, and so stands one line height lower, at
        // 27.7 mm.
        const PlacedElement* cut = page.textsOfRecord(2).at(0);
        QVERIFY(near(cut->box.top(), 23.5 + 4.2));
        QVERIFY(cut->cut);
        // The cut must leave the beginning of the name and put nothing in its place. At least five
        // characters have to remain, so that an almost empty text does not pass as a cut name.
        QVERIFY(longName.startsWith(cut->text));
        QVERIFY(cut->text.size() >= 5 && cut->text.size() < longName.size());
        QVERIFY(cut->textRect.left() >= 6.1 - 1e-6 && cut->textRect.right() <= 20.7 + 1e-6);
        // The numbers of the same line are untouched by the cut.
        QCOMPARE(page.textsOfRecord(2).at(3)->text, QStringLiteral("3,50"));
    }

    // The widest values each column must take print whole, apart from their
    // neighbours, on the page and in the PDF text.
    void widestValuesPrintWholeAndApart()
    {
        // Quantity, price and amount are at their widest together, since a column that is wide
        // enough alone can still run into its neighbour.
        addLine(QStringLiteral("GECICI"), {1, longName, 99999, 9999.99, 99999.99});
        const int satis = addSatis(QStringLiteral("Promasyon/Tüketimim"), 99999.99, -9999.99,
                                   QStringLiteral("Parekende Müşteri2kk"));
        const ReportDocument doc = laidOut(satis);
        const LaidOutPage& page = doc.pages.at(0);
        // Formatted by the same function as on the receipt, because this test is about the room
        // for the values; how they are written is compared with fixed texts in other tests.
        const QString price = ReportFormat::money(9999.99), amount = ReportFormat::money(99999.99),
                      vat = ReportFormat::money(-9999.99);

        const QList<const PlacedElement*> line = page.textsOfRecord(1);
        QCOMPARE(line.size(), 4);
        QCOMPARE(line[1]->text, QStringLiteral("99999")); // grams, as stored
        QCOMPARE(line[2]->text, price);
        QCOMPARE(line[3]->text, amount);
        // Starts at 1 because the name at index 0 is expected to be cut, while the numbers must be
        // whole.
        for (int i = 1; i < 4; ++i)
            QVERIFY2(!line[i]->cut, qPrintable(line[i]->text));
        // A gap a reader sees as a space between neighbours (the name is cut).
        for (int i = 0; i + 1 < 4; ++i)
            QVERIFY2(line[i]->textRect.right() + 0.5 <= line[i + 1]->textRect.left(),
                     qPrintable(QStringLiteral("%1 runs into %2").arg(line[i]->text, line[i + 1]->text)));
        // A text can be marked as uncut and still stick out of its box, so the edges are measured
        // too. The 1e-6 only absorbs floating-point error.
        for (const PlacedElement* e : line)
            QVERIFY(e->textRect.right() <= e->box.right() + 1e-6 &&
                    e->textRect.left() >= e->box.left() - 1e-6);
        // The values keep under their column titles.
        QVERIFY(line[2]->textRect.right() > at(page, QStringLiteral("Fiyatı"))->textRect.left());
        QVERIFY(line[3]->textRect.right() > at(page, QStringLiteral("Tutarı"))->textRect.left());

        // Searches the summary band only: line amount and receipt total are both 99999.99, so a
        // search of the whole page could find the line's text instead.
        for (const QString& t :
             {QStringLiteral("Promasyon/Tüketimim"), QStringLiteral("Parekende Müşteri2kk"), vat, amount}) {
            const PlacedElement* e = nullptr;
            for (const PlacedElement* s : page.texts(BandKind::Summary))
                if (s->text == t)
                    e = s;
            QVERIFY2(e, qPrintable(t + QStringLiteral(" not whole in: ") + page.allTexts().join(u'|')));
            // Half a millimetre must stay free at the right edge of the 57.4 mm wide paper.
            QVERIFY2(e->textRect.right() <= 57.4 - 0.5, qPrintable(t));
        }
        // The second text of the summary, after its title; the comparison with the amount on the
        // next line guards this index against a changed order.
        const PlacedElement* total = page.texts(BandKind::Summary).at(1);
        QCOMPARE(total->text, amount);
        QVERIFY(total->textRect.right() + 0.5 <= at(page, QStringLiteral("TL"))->textRect.left());

        const QString folder = testdb::tempFolder();
        ScriptedDialogs dialogs;
        ReportOutput output(dialogs);
        // With a folder set, printReceipt() writes a PDF file there, so no printer is needed to
        // get at the printed text.
        output.setPdfFolderSetting(folder);
        ReceiptPrinter printer(output, dialogs, m_clock);
        printer.printReceipt(*receiptOf(QStringLiteral("GECICI")), satis, m_user);
        const QStringList files = QDir(folder).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString text = testpdf::text(QDir(folder).filePath(files.at(0)));
        // Wants the four values of the line in one row of the extracted text with white space
        // between them; touching columns would read as one number. The name is the cut one from
        // the page, and escaping makes the punctuation of the values match literally.
        const QRegularExpression printedLine(QStringLiteral("%1\\s+99999\\s+%2\\s+%3\\n")
                                                 .arg(QRegularExpression::escape(line[0]->text),
                                                      QRegularExpression::escape(price),
                                                      QRegularExpression::escape(amount)));
        QVERIFY2(printedLine.match(text).hasMatch(), qPrintable(text));
        for (const QString& t :
             {QStringLiteral("Promasyon/Tüketimim"), QStringLiteral("Parekende Müşteri2kk"), vat})
            QVERIFY2(text.contains(t), qPrintable(t + QStringLiteral(" missing from:\n") + text));
    }

    // The minus sign has to survive in quantity, amount, total and VAT. With one line the summary
    // starts at 27.7 mm, so the VAT is expected at 34.0 mm and the kind at 38.3 mm.
    void returnPrintsNegativeVatAndItsKind()
    {
        addLine(QStringLiteral("GECICI"), {1, QStringLiteral("SÜT"), -2, 12.5, -25});
        const int satis = addSatis(QStringLiteral("iade"), -25, -1.85);
        const ReportDocument doc = laidOut(satis);
        const LaidOutPage& page = doc.pages.at(0);
        const double summaryTop = 23.5 + 4.2;
        const PlacedElement* vat = at(page, QStringLiteral("-1,85"));
        QVERIFY(vat);
        QVERIFY(near(vat->textRect.left(), 29.6) && near(vat->textRect.top(), summaryTop + 6.3));
        const PlacedElement* kind = at(page, QStringLiteral("iade"));
        QVERIFY(kind);
        QVERIFY(near(kind->textRect.left(), 29.6) && near(kind->textRect.top(), summaryTop + 10.6));
        QVERIFY(at(page, QStringLiteral("-25,00")));
        QCOMPARE(page.textsOfRecord(1).at(1)->text, QStringLiteral("-2"));
    }

    // An empty lines table is no error: one page with header and summary comes out, and the total
    // prints as 0,00 instead of staying blank.
    void noLinesStillPrintsHeaderAndSummary()
    {
        const int satis = addSatis(QStringLiteral("Pesin"), 0, 0);
        const ReportDocument doc = laidOut(satis);
        QCOMPARE(doc.pages.size(), 1);
        QCOMPARE(doc.pages.at(0).bandCount(BandKind::ColumnHeader), 1);
        QCOMPARE(doc.pages.at(0).bandCount(BandKind::Detail), 0);
        QCOMPARE(doc.pages.at(0).bandCount(BandKind::Summary), 1);
        QVERIFY(at(doc.pages.at(0), QStringLiteral("0,00")));
    }

    // More lines than one roll page holds go on, headed again, on the next.
    void longReceiptContinuesOnANewPage()
    {
        // 90 is chosen to exceed one page by a few lines. It is also the only layout here that
        // reads GCR, and so the quick sale profile.
        for (int i = 1; i <= 90; ++i)
            addLine(QStringLiteral("GCR"), {i, QStringLiteral("ÜRÜN %1").arg(i), 1, 1, 1});
        const int satis = addSatis(QStringLiteral("Pesin"), 90, 0);
        const ReportDocument doc = laidOut(satis, QStringLiteral("GCR"));
        QCOMPARE(doc.pages.size(), 2);
        const int first = doc.pages.at(0).bandCount(BandKind::Detail);
        // (382.9 - 23.5) / 4.2 is 85.57, so 85 whole lines fit below the header and the remaining
        // 5 go to the second page, with the summary after them.
        QCOMPARE(first, int((382.9 - 23.5) / 4.2));
        QCOMPARE(first + doc.pages.at(1).bandCount(BandKind::Detail), 90);
        QCOMPARE(doc.pages.at(1).bandCount(BandKind::ColumnHeader), 1);
        QCOMPARE(doc.pages.at(1).bandCount(BandKind::Summary), 1);
        // Record numbers run on across pages: the first line of page two is record 86, not 1.
        QCOMPARE(doc.pages.at(1).textsOfRecord(first + 1).at(0)->text,
                 QStringLiteral("ÜRÜN %1").arg(first + 1));
    }

    // Printed through the PDF folder and read back as a PDF reader sees it.
    void printsToThePdfFolder()
    {
        addLine(QStringLiteral("GECICI"), {1, QStringLiteral("ŞEKER 1 KG"), 1, 42.75, 42.75});
        addLine(QStringLiteral("GECICI"), {2, QStringLiteral("DOMATES"), 1234, 24.9, 30.73});
        const int satis = addSatis(QStringLiteral("Pesin"), 73.48, 7.2);
        const QString folder = testdb::tempFolder();
        ScriptedDialogs dialogs;
        ReportOutput output(dialogs);
        output.setPdfFolderSetting(folder);
        ReceiptPrinter printer(output, dialogs, m_clock);
        printer.printReceipt(*receiptOf(QStringLiteral("GECICI")), satis, m_user);
        // Printing that succeeds says nothing to the cashier, so even a plain message counts as a
        // failure.
        QCOMPARE(dialogs.messages(), QStringList());
        const QStringList files = QDir(folder).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);

        const QString text = testpdf::text(QDir(folder).filePath(files.at(0)));
        for (const QString& t :
             {QStringLiteral("Ürün Adı"), QStringLiteral("ŞEKER 1 KG"), QStringLiteral("1234"),
              QStringLiteral("42,75"), QStringLiteral("73,48"), QStringLiteral("Satış Şekli"),
              QStringLiteral("Perakende Müşteri"), QStringLiteral("Teşekkür eder yine bekleriz"),
              QStringLiteral("Mal değeri yoktur"), QStringLiteral("İade için fiş gereklidir"),
              QStringLiteral("Ayşe")})
            QVERIFY2(text.contains(t), qPrintable(t + QStringLiteral(" missing from:\n") + text));
    }

    // A receipt of three VAT rates (two lines at 20 %, an undefined product
    // without VAT): one line per rate under the VAT total, each the sum of its
    // lines, together the total; a return shows them negated as its total.
    void vatIsSplitByRate_data()
    {
        // The sign is applied to the SATIS totals and to the expected texts; the lines are stored
        // positive in both cases. The minus on the rates of a return therefore cannot come from
        // the lines.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("sign");
        QTest::newRow("sale") << u"Pesin"_s << 1.0;
        QTest::newRow("return") << u"iade"_s << -1.0;
    }
    void vatIsSplitByRate()
    {
        QFETCH(QString, kind);
        QFETCH(double, sign);
        // The rate is kept with the stock item. A line has only its VAT amount and a barcode,
        // through which the rate is found.
        stockItem(u"8690001"_s, u"EKMEK"_s).vat(1).add(*m_db);
        stockItem(u"8690010"_s, u"PEYNİR"_s).vat(10).add(*m_db);
        stockItem(u"8690020"_s, u"DETERJAN"_s).vat(20).add(*m_db);
        stockItem(u"8690021"_s, u"ŞAMPUAN"_s).vat(20).add(*m_db);
        struct Sold {
            QString barcode;
            double amount, rate;
        };
        // The rates come in mixed order and 20 % twice, so neither the ascending order nor the
        // single sum per rate can come from the order of the rows. The last barcode has no stock
        // item.
        const Sold sold[] = {{u"8690020"_s, 60, 20},
                             {u"8690001"_s, 50.5, 1},
                             {u"8690010"_s, 33, 10},
                             {u"8690021"_s, 40.02, 20},
                             {u"Tanımlanmamıs"_s, 7, 0}};
        int key = 0;
        for (const Sold& l : sold)
            m_db->execute(
                u"insert into GECICI (GSC_IDN, GCC_TAR, GCC_BARKOD, GCC_STOKADI, GCC_ADEDI, "
                "GCC_FIYATI, GCC_TUTARI, GCC_KDVS, GCC_FIS) values (?, ?, ?, 'X', 1, ?, ?, ?, 17)"_s,
                {++key, m_clock.workingDate(), l.barcode, l.amount, l.amount,
                 l.amount * l.rate / (100 + l.rate)});
        const int satis = addSatis(kind, sign * 230.52, sign * 20.17);

        const ReportDocument doc = laidOut(satis);
        const LaidOutPage& page = doc.pages.at(0);
        // Five lines put the top of the summary at 44.5 mm.
        const double summaryTop = 23.5 + 5 * 4.2;
        const QString rates[] = {u"KDV %1: "_s, u"KDV %10: "_s, u"KDV %20: "_s};
        const double sums[] = {0.50, 3.00, 16.67};
        double total = 0;
        for (int i = 0; i < 3; ++i) {
            const QString text = rates[i] + ReportFormat::money(sign * sums[i]);
            const PlacedElement* e = at(page, text);
            QVERIFY(e);
            // The rate lines follow the VAT total at 6.3 mm in steps of 4.2 mm, so the first
            // stands at 44.5 + 10.5 = 55.0 mm and the third at 63.4 mm.
            QVERIFY2(near(e->textRect.left(), 8.5) &&
                         near(e->textRect.top(), summaryTop + 6.3 + 4.2 * (i + 1)),
                     qPrintable(text));
            total += e->text.mid(rates[i].size()).replace(u',', u'.').toDouble();
        }
        // The line without VAT must not appear as a rate of its own.
        QVERIFY(!page.allTexts().join(u'\n').contains(u"KDV %0"_s));
        QVERIFY(at(page, ReportFormat::money(sign * 20.17)));
        // Both sides are compared as money texts, so the tiny error of adding doubles does not
        // matter.
        QCOMPARE(ReportFormat::money(total), ReportFormat::money(sign * 20.17));
        // What followed the VAT total moved down by the three lines.
        const PlacedElement* kindText = at(page, u"Satış Şekli"_s);
        QVERIFY(kindText && near(kindText->textRect.top(), summaryTop + 10.6 + 3 * 4.2));
        const PlacedElement* last = at(page, u"İade için fiş gereklidir"_s);
        // The summary is 31.75 mm high without rate lines and must grow by 12.6 mm for three;
        // otherwise its last text would fall outside the band.
        QVERIFY(last && last->textRect.bottom() <= summaryTop + 31.75 + 3 * 4.2 + 0.01);

        // The PDF is read for the sale only; the texts expected below are the positive ones.
        if (sign < 0)
            return;
        const QString folder = testdb::tempFolder();
        ScriptedDialogs dialogs;
        ReportOutput output(dialogs);
        output.setPdfFolderSetting(folder);
        ReceiptPrinter printer(output, dialogs, m_clock);
        printer.printReceipt(*receiptOf(u"GECICI"_s), satis, m_user);
        const QStringList files = QDir(folder).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString text = testpdf::text(QDir(folder).filePath(files.at(0)));
        for (const QString& t : {u"KDV %1: 0,50"_s, u"KDV %10: 3,00"_s, u"KDV %20: 16,67"_s, u"20,17"_s})
            QVERIFY2(text.contains(t), qPrintable(t + u" missing from:\n"_s + text));
    }

    // Without a printer the cashier is told; the sale's rows stay as they are
    // and the caller goes on.
    void noPrinterTellsAndKeepsTheSale()
    {
        addLine(QStringLiteral("GECICI"), {1, QStringLiteral("ELMA"), 1, 10, 10});
        const int satis = addSatis(QStringLiteral("Pesin"), 10, 0.1);
        ScriptedDialogs dialogs;
        // Neither a printer nor a PDF folder is given, so there is nowhere to print to.
        ReportOutput output(dialogs);
        ReceiptPrinter printer(output, dialogs, m_clock);
        printer.printReceipt(*receiptOf(QStringLiteral("GECICI")), satis, m_user);
        QCOMPARE(dialogs.errors().size(), 1);
        QVERIFY(dialogs.errors().at(0).contains(QStringLiteral("Yazıcı bulunamadı")));
        // The completed sale must not depend on its receipt: the line and the SATIS row are both
        // still there after the error.
        QCOMPARE(m_db->queryOne(QStringLiteral("select count(*) from GECICI"))->at(0).toInt(), 1);
        QVERIFY(m_db->queryOne(QStringLiteral("select * from SATIS where SATIS_ID = ?"), {satis}));
    }

    void onlyTheTwoLineTablesAreRead()
    {
        const int satis = addSatis(QStringLiteral("Pesin"), 10, 0.1);
        const QString folder = testdb::tempFolder();
        ScriptedDialogs dialogs;
        ReportOutput output(dialogs);
        output.setPdfFolderSetting(folder);
        ReceiptPrinter printer(output, dialogs, m_clock);
        // A table name becomes part of the SQL text, so one other than the two lines tables has to
        // be refused before it is used. Expected are a single error, no file and an untouched
        // SATIS row.
        printer.printReceipt(*receiptOf(QStringLiteral("SATIS order by 1; delete from SATIS")), satis,
                             m_user);
        QCOMPARE(dialogs.errors().size(), 1);
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
        QCOMPARE(m_db->queryOne(QStringLiteral("select count(*) from SATIS"))->at(0).toInt(), 1);
    }

    // Every completion that prints lays out the receipt's own lines, whether
    // the till keeps them in the store's one file or in its own file beside a
    // data path on the server: each completion key and each confirmation of
    // the account panels. The receipt is read through the real printer, from
    // where the till keeps the lines.
    void completedReceiptsPrintTheirLines_data()
    {
        QTest::addColumn<bool>("ownFile"); // the till's own file, the data path on the server
        QTest::addColumn<QString>("how");  // the key, and for a panel how it was confirmed
        QTest::addColumn<QStringList>("lines");
        // Total of the two lines: 5,00 + 6,00 = 11,00 at selling prices, or 3,00 + 3,00 = 6,00 at
        // purchase prices.
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("to");
        // SU 0,5 LT x 2 and YUMURTA x 3: sold at 2,50 and 2,00, bought at 1,50 and 1,00.
        const QStringList sold{u"SU 0,5 LT|2|2,50|5,00"_qs, u"YUMURTA|3|2,00|6,00"_qs};
        // Each text is one printed line, its values joined by a bar as the test joins them: 2 x
        // 1,50 = 3,00.
        const QStringList bought{u"SU 0,5 LT|2|1,50|3,00"_qs, u"YUMURTA|3|1,00|3,00"_qs};
        const QString retail = u"Parekende Müşteri"_qs;
        struct Case {
            const char* how;
            bool goodsIn;
            QString kind, to;
        };
        // Kind and recipient are spelled as each path stores them, and these differ: F8 has
        // "Perakende" where F7 has "Parekende", and the two ways to confirm F3 write different
        // kinds. Making them uniform here would break the comparison.
        const QList<Case> cases{{"F8", false, u"Pesin"_qs, u"Perakende Müşteri"_qs},
                                {"F7", false, u"Kredikarti"_qs, retail},
                                {"F11", false, u"Pesin"_qs, u"Karışık Tahsilat"_qs},
                                {"F5", false, u"Promasyon/Tüketimim"_qs, retail},
                                {"F4", false, u"iade"_qs, retail},
                                {"F9", true, u"stok giris"_qs, u"Depodan Mal Girişi"_qs},
                                {"F6", false, u"cari"_qs, u"AHMET"_qs},
                                {"F6 list", false, u"cari"_qs, u"AHMET"_qs},
                                {"F3", false, u"Müşteriden İade"_qs, u"AHMET"_qs},
                                {"F3 list", false, u"musteriden iade"_qs, u"AHMET"_qs},
                                {"F10", true, u"Barkod okutarak mal alımı"_qs, u"ANKA GIDA"_qs},
                                {"F10 double click", true, u"Barkod okutarak mal alış"_qs, u"ANKA GIDA"_qs}};
        // Runs all cases for both places of the lines, with the place in the row name so that a
        // failure tells which one it was.
        for (const bool ownFile : {false, true}) {
            const char* till = ownFile ? "till file and server" : "one file";
            for (const Case& c : cases)
                QTest::addRow("%s, %s", c.how, till)
                    << ownFile << QString::fromLatin1(c.how) << (c.goodsIn ? bought : sold)
                    << (c.goodsIn ? u"6,00"_qs : u"11,00"_qs) << c.kind << c.to;
        }
    }
    void completedReceiptsPrintTheirLines()
    {
        QFETCH(bool, ownFile);
        QFETCH(QString, how);
        QFETCH(QStringList, lines);
        QFETCH(QString, total);
        QFETCH(QString, kind);
        QFETCH(QString, to);
        // Comes before any setup, because these rows need a database server for the data path.
        if (ownFile)
            TEZVAN_REQUIRE_SERVER();
        SalesFixture f;
        // Handed to ReportOutput by pointer, so it is declared first and outlives the output.
        PaperRoll roll;
        ReportOutput output(f.dialogs, &roll);
        ReceiptPrinter printer(output, f.dialogs, f.clock);
        // Printer and place of the lines are both settled before open() starts the till.
        f.printer = &printer;
        if (ownFile)
            f.keepLinesApart();
        f.open(SalesFixture::cashier(), ownFile ? testdb::freshServerCopy() : QString());
        addCustomer(f.db, u"AHMET"_qs, 0, 0);
        addSupplier(f.db, u"ANKA GIDA"_qs);
        f.screen->setPrintsReceipts(true);
        // The first word is the key; what follows, as in "F10 double click", is the way the panel
        // is confirmed.
        const QString key = how.section(u' ', 0, 0);
        // Has to come before the scans: the lines of F9 and F10 are expected at purchase prices.
        if (key == u"F9" || key == u"F10")
            f.goodsIn();
        // A quantity applies to the scan that follows it, giving 2 of the first item and 3 of the
        // second.
        f.quantity(u"2"_qs);
        f.scan(u"8690000000011"_qs);
        f.quantity(u"3"_qs);
        f.scan(u"55555"_qs);

        const QHash<QString, int> keys{{u"F8"_qs, Qt::Key_F8},   {u"F7"_qs, Qt::Key_F7},
                                       {u"F11"_qs, Qt::Key_F11}, {u"F5"_qs, Qt::Key_F5},
                                       {u"F4"_qs, Qt::Key_F4},   {u"F9"_qs, Qt::Key_F9}};
        if (keys.contains(key)) {
            // Answers are queued before the key is pressed, since the dialogs ask for them while
            // functionKey() runs. F8 completes without a question; the other keys in this table
            // need one yes.
            if (key != u"F8")
                f.dialogs.answerYes();
            if (key == u"F11") {
                f.dialogs.answerText(total); // all of it in cash
                f.dialogs.answerText(QString());
            }
            f.screen->functionKey(keys.value(key));
        } else if (key == u"F10") {
            // This path needs a yes and one text. Both are queued after the search and before
            // confirm(), which uses them up.
            SupplierPicker picker(f.db, f.dialogs, f.clock, *f.screen);
            picker.show();
            picker.setSearchText(u"ANKA GIDA"_qs);
            f.dialogs.answerYes();
            f.dialogs.answerText(u"F-17"_qs);
            picker.confirm(how.endsWith(u"double click") ? SupplierPicker::Path::DoubleClick
                                                         : SupplierPicker::Path::Typed);
        } else {
            CustomerSalePanel panel(key == u"F6" ? CustomerSalePanel::Kind::Sale
                                                 : CustomerSalePanel::Kind::Return,
                                    *f.screen, f.db, f.dialogs, f.clock);
            panel.open();
            panel.search(u"AHMET"_qs);
            f.dialogs.answerYes();
            if (how.endsWith(u"list"))
                panel.confirm(CustomerSalePanel::Path::List);
            else
                panel.confirm(CustomerSalePanel::Path::Typed, u"AHMET"_qs);
        }
        QCOMPARE(f.dialogs.errors(), QStringList());
        // The completion has emptied the lines by now, so the lines on the roll can only be there
        // if the receipt was read before that.
        QCOMPARE(f.lines().size(), 0);
        // Together with the next check this shows that the completion asked exactly what was
        // prepared: no question without an answer and no answer left over.
        QCOMPARE(f.dialogs.unexpected(), 0);
        QCOMPARE(f.dialogs.answersLeft(), 0);

        // One completion prints one receipt, and two lines fit on one page.
        QCOMPARE(roll.printed.size(), 1);
        QCOMPARE(roll.printed.first().pages.size(), 1);
        const LaidOutPage& page = roll.printed.first().pages.first();
        QCOMPARE(page.bandCount(BandKind::Detail), lines.size());
        for (int record = 1; record <= lines.size(); ++record) {
            QStringList printed;
            for (const PlacedElement* e : page.textsOfRecord(record))
                printed << e->text;
            // Comparing the joined texts checks the values, their order and their number at once.
            QCOMPARE(printed.join(u'|'), lines.at(record - 1));
        }
        for (const QString& t : {total, kind, to, u"1"_qs})
            QVERIFY2(page.findText(t), qPrintable(t + u" not in: "_qs + page.allTexts().join(u'|')));
    }

    // The receipt's VAT is split by the rates of its items, which are on the
    // data path, also where the till keeps its lines in a file of its own.
    void vatSplitTakesTheRatesOfTheItems_data()
    {
        QTest::addColumn<bool>("ownFile");
        QTest::newRow("one file") << false;
        QTest::newRow("till file and server") << true;
    }
    // Sells the same two items as above with F8 and reads the rate lines from the roll. Where the
    // till has its own file, lines and items lie in different databases, so the rates cannot be
    // had by a join within the lines' database.
    void vatSplitTakesTheRatesOfTheItems()
    {
        QFETCH(bool, ownFile);
        if (ownFile)
            TEZVAN_REQUIRE_SERVER();
        SalesFixture f;
        PaperRoll roll;
        ReportOutput output(f.dialogs, &roll);
        ReceiptPrinter printer(output, f.dialogs, f.clock);
        f.printer = &printer;
        if (ownFile)
            f.keepLinesApart();
        f.open(SalesFixture::cashier(), ownFile ? testdb::freshServerCopy() : QString());
        f.screen->setPrintsReceipts(true);
        f.quantity(u"2"_qs);
        f.scan(u"8690000000011"_qs); // 5,00 at 8 %
        f.quantity(u"3"_qs);
        f.scan(u"55555"_qs); // 6,00 at 1 %
        f.screen->functionKey(Qt::Key_F8);
        QCOMPARE(f.dialogs.errors(), QStringList());
        QCOMPARE(roll.printed.size(), 1);
        const QStringList texts = roll.printed.first().pages.first().allTexts();
        // 6,00 at 1 % holds 6 / 101 = 0.059, printed as 0,06. 5,00 at 8 % holds 5 * 8 / 108 =
        // 0.370, printed as 0,37.
        QVERIFY2(texts.contains(u"KDV %1: 0,06"_s), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.contains(u"KDV %8: 0,37"_s), qPrintable(texts.join(u'|')));
        QVERIFY2(!texts.join(u'|').contains(u"KDV %0"_s), qPrintable(texts.join(u'|')));
    }

    // The text tells the present state and the caption what a press would do, so the two are
    // always opposite. A new switch is off.
    void switchAndItsButtonCaption()
    {
        ReceiptSwitch sw;
        QSignalSpy spy(&sw, &ReceiptSwitch::changed);
        QCOMPARE(sw.text(), QStringLiteral("basılmasın"));
        QCOMPARE(sw.buttonCaption(), QStringLiteral("Fiş Basılsın"));
        // State after each of three toggles: on, off, on. The third shows that switching off does
        // not end the cycle.
        const QList<QPair<QString, QString>> expected = {
            {QStringLiteral("basılsın"), QStringLiteral("Fiş Basılmasın")},
            {QStringLiteral("basılmasın"), QStringLiteral("Fiş Basılsın")},
            {QStringLiteral("basılsın"), QStringLiteral("Fiş Basılmasın")}};
        for (const auto& [text, caption] : expected) {
            sw.toggle();
            QCOMPARE(sw.text(), text);
            QCOMPARE(sw.buttonCaption(), caption);
            QCOMPARE(sw.isOn(), text == ReceiptSwitch::onText());
        }
        // One signal per toggle and none for the initial state; the argument of the last is the
        // new state, on.
        QCOMPARE(spy.size(), 3);
        QCOMPARE(spy.at(2).at(0).toBool(), true);
    }
};

// Supplies main() with the application object. The .moc include must follow, because the Q_OBJECT
// class is defined in a .cpp file and its generated code has to be compiled along with it.
QTEST_MAIN(tst_ReceiptPrinter)
#include "tst_ReceiptPrinter.moc"
