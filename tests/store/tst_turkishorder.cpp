/*
 * Checks that names come out in Turkish alphabetical order in windows, reports, the export, the
 * label program and stock paging. Each data row names one such list; the test fills a fresh store
 * copy with the same names as items, customers and suppliers, reads that one list and compares the
 * result with the alphabetical constant. That constant is at once the source of the rows, the
 * filter for report text and the expected result.
 */
#include "../labels/layout/LabelFixture.h"
#include "accounts/suppliers/SupplierFixture.h"
#include "common/platform/Clock.h"
#include "common/report/ReportOutput.h"
#include "store/accounts/customers/CustomerBook.h"
#include "store/cash/export/FileOpener.h"
#include "store/cash/export/StockExport.h"
#include "store/cash/lists/ListReports.h"
#include "store/stock/StockCatalog.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Names as the Turkish alphabet orders them: Ç after C, I before İ, Ö after O, Ş after S, Ü after U.
const QStringList alphabetical{u"CEVİZ"_s,   u"ÇAY"_s,   u"DANA"_s, u"HURMA"_s, u"IHLAMUR"_s,
                               u"ISPANAK"_s, u"İNCİR"_s, u"OKRA"_s, u"ÖRGÜ"_s,  u"SU"_s,
                               u"SUCUK"_s,   u"ŞEKER"_s, u"UN"_s,   u"ÜZÜM"_s,  u"ZEYTİN"_s};

// The stock list a few rows a page, so that pages end between the letters that bytes misorder.
constexpr int stockPage = 4;

// Reports success for any path without opening anything.
class NoOpener : public FileOpener {
public:
    bool open(const QString&) override { return true; }
};

QStringList namesOf(const RecordList& list, const QString& column)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << list.row(i).text(column);
    return names;
}

QStringList namesOf(const QList<Row>& rows, const QString& column)
{
    QStringList names;
    for (const Row& r : rows)
        names << r.text(column);
    return names;
}

// Collects, page by page, only the detail texts that equal a test name exactly; other text is
// passed over. A missing, repeated or misplaced name still shows in the comparison.
QStringList namesOf(const ReportDocument& doc)
{
    QStringList names;
    for (const LaidOutPage& page : doc.pages)
        for (const PlacedElement* e : page.texts(BandKind::Detail))
            if (alphabetical.contains(e->text))
                names << e->text;
    return names;
}

} // namespace

// Every list and report of names, on a store whose rows were written in no order.
class TestTurkishOrder : public QObject {
    Q_OBJECT
private slots:
    void namesInTurkishAlphabeticalOrder_data()
    {
        QTest::addColumn<QString>("list");
        for (const char* list :
             {"customers window", "customer list report", "supplier list report", "stock list report",
              "export, all items", "label program", "stock list, paging forward", "stock list, paging back"})
            QTest::newRow(list) << QString::fromLatin1(list);
    }
    void namesInTurkishAlphabeticalOrder()
    {
        QFETCH(QString, list);
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        QStringList shuffled = alphabetical;
        // Reversing alone would leave a plain descending order, so the rotation by 5 breaks it:
        // rows go in as SU, ÖRGÜ, OKRA and on down to CEVİZ, then ZEYTİN down to SUCUK.
        std::reverse(shuffled.begin(), shuffled.end());
        std::rotate(shuffled.begin(), shuffled.begin() + 5, shuffled.end());
        int n = 0;
        for (const QString& name : shuffled) {
            ++n;
            // The counter padded to six digits gives each item its own 13-digit code: SU, the
            // first one in, gets 8690000000001.
            stockItem(u"8690000%1"_s.arg(n, 6, 10, QChar(u'0')), name).type(u"ADET"_s).add(db);
            db.execute(u"INSERT INTO CARILER (MUSNO, MUS_ADI, BAKIYE) VALUES (?, ?, 0)"_s,
                       {db.nextKey(u"CARILER_MUSNO_GEN2"_s), name});
            addSupplier(db, name);
        }
        db.commit();
        ScriptedDialogs dialogs;
        ReportOutput output(dialogs);
        FixedClock clock;
        QStringList names;
        if (list == u"customers window"_s) {
            CustomerBook book(db, dialogs, clock, output, u"KASIYER"_s);
            book.reload();
            while (book.fetchMore()) {
            }
            for (const Row& r : book.customers())
                names << r.text(u"MUS_ADI"_s);
        } else if (list == u"stock list, paging forward"_s) {
            StockCatalog stock(db);
            // The 15 names arrive as 4, 4, 4 and 3. Each later read asks for 5 rows and mid(1)
            // drops the repeated first one; once only that row comes back, nothing remains and the
            // loop ends. The first page must not be empty, as last() needs a row.
            QList<Row> rows = stock.rowsFrom(std::nullopt, stockPage);
            // Each page starts at the last row of the one before, as the list's grid reads them.
            for (QList<Row> more;
                 !(more = stock.rowsFrom(StockCatalog::keyOf(rows.last()), stockPage + 1).mid(1)).isEmpty();)
                rows += more;
            names = namesOf(rows, u"STK_ADI"_s);
        } else if (list == u"stock list, paging back"_s) {
            StockCatalog stock(db);
            // Going back, the key's own row is not expected again, so none is dropped: the walk
            // begins with ŞEKER to ZEYTİN and puts each earlier page in front until none is left.
            QList<Row> rows = stock.rowsBefore(std::nullopt, stockPage);
            for (QList<Row> earlier;
                 !(earlier = stock.rowsBefore(StockCatalog::keyOf(rows.first()), stockPage)).isEmpty();)
                rows = earlier + rows;
            names = namesOf(rows, u"STK_ADI"_s);
        } else if (list.endsWith(u"report"_s)) {
            ListReports reports(db, dialogs, output, clock);
            names = namesOf(reports.document(list.startsWith(u"customer"_s)   ? ListReports::Kind::Customers
                                             : list.startsWith(u"supplier"_s) ? ListReports::Kind::Suppliers
                                                                              : ListReports::Kind::Stock));
        } else if (list == u"export, all items"_s) {
            NoOpener opener;
            StockExport exporter(db, dialogs, opener, clock, testdb::tempFolder());
            exporter.choose(StockView::All);
            names = namesOf(exporter.list(), u"STOKADI"_s);
        } else {
            LabelForm form(
                {db, dialogs, output, LabelSettingsFile(testdb::tempFolder() + u"/Settings.ini"_s)});
            form.open();
            names = namesOf(form.stock(), u"STK_ADI"_s);
        }
        QCOMPARE(names, alphabetical);
    }
};

QTEST_MAIN(TestTurkishOrder)
#include "tst_turkishorder.moc"
