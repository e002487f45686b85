/*
 * Drives StockExport against a fresh copy of the test database and judges the workbooks through
 * sheetreader, not through the export's own code. Before each test function and data row, init
 * opens the database and resets the scripted dialogs and the recording opener; cleanup then
 * requires that no unexpected dialog came up. A typical test fills STOK, builds a StockExport over
 * those shared members, opens it, may choose another list, and exports. It then compares the
 * returned path, the paths handed to the opener, the messages and the cells read back.
 */
#include "ScriptedDialogs.h"
#include "SheetReader.h"
#include "StockItems.h"
#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/database/RecordList.h"
#include "common/platform/Clock.h"
#include "common/platform/Settings.h"
#include "store/cash/export/FileOpener.h"
#include "store/cash/export/StockExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Takes the place of the program that would show a finished workbook. It keeps the paths in the
// order they came, so a test can check that a file was opened once, or that none was.
class RecordingOpener : public FileOpener {
public:
    bool open(const QString& path) override
    {
        opened << path;
        return answer;
    }
    QStringList opened;
    // What open reports back; filesAreNeverOverwritten sets it to false to play a machine where
    // nothing opens the file.
    bool answer = true;
};

// The bare value of one cell. Row 0 is the header, so the first item of a list stands in row 1.
QJsonValue v(const sheetreader::Sheet& s, int row, int column)
{
    return s.cell(row, column).value(u"v"_s);
}

} // namespace

// The stock lists of the export window and the workbooks written from them,
// read back with an independent reader.
class TestStockExport : public QObject {
    Q_OBJECT

    Database db;
    ScriptedDialogs dialogs;
    RecordingOpener opener;
    // Left at its default time throughout. Because it stands still, two exports in a row fall in
    // the same second, and filesAreNeverOverwritten can look for the fixed day in the file name.
    FixedClock clock;
    // Where the next StockExport writes. init only forms the path; a test that wants another place
    // changes it before it builds its StockExport, as unwritableFolder does.
    QString folder;

    void addStore()
    {
        // The one item below its minimum: 40 in stock against MINSTOK 50. STOK_DEG fits the other
        // figures, 40 × 95.5 = 3820.
        stockItem(u"8690001000017"_s, u"ÇAY 1000 G"_s)
            .group(u"GIDA"_s)
            .type(u"ADET"_s)
            .prices(95.5, 120.25)
            .stock(40)
            .column(u"STOK_DEG"_s, 3820.0)
            .column(u"MINSTOK"_s, 50.0)
            .column(u"MAXSTOK"_s, 200.0)
            .column(u"KOLIF_BARKOD"_s, u"K1"_s)
            .add(db);
        // The only KİLO item and the only row expected in the weighed list. With 15000 in stock
        // against a minimum of 2000 it stays out of the below-minimum list.
        stockItem(u"10001"_s, u"DANA KIYMA"_s)
            .group(u"KASAP"_s)
            .type(u"KİLO"_s)
            .prices(420, 520)
            .stock(15000)
            .column(u"MINSTOK"_s, 2000.0)
            .add(db);
        // Covers a negative level. No MINSTOK is given here, and chosenLists expects the item to
        // be absent from the below-minimum list in spite of its -3.
        stockItem(u"2000000000008"_s, u"AYRAN"_s).type(u"ADET"_s).prices(7, 10).stock(-3).add(db);
        db.commit();
    }

private slots:
    // Nothing can be checked without the reader. When this fails, Qt Test runs none of the test
    // functions, so the cause shows once instead of as a failure in each.
    void initTestCase() { QVERIFY2(!sheetreader::python().isEmpty(), "python3 with openpyxl"); }
    void init()
    {
        db.open(testdb::freshCopy(), testdb::password());
        folder = testdb::tempFolder() + u"/aktarilan"_s;
        // Both are members that live for the whole run, so they are overwritten here; otherwise
        // messages, opened paths or an answer of false would carry over into the next test.
        dialogs = ScriptedDialogs();
        opener = RecordingOpener();
    }
    void cleanup()
    {
        QCOMPARE(dialogs.unexpected(), 0);
        db.close();
    }

    // Right after the window opens: one header row whose titles stand over
    // the values they name, one row per item in the list's order, texts as
    // text, prices with two decimals, levels whole, the header frozen.
    void openingList()
    {
        addStore();
        StockExport ex(db, dialogs, opener, clock, folder);
        ex.open();
        // No list has been chosen yet. The key is the same as for StockView::All, but the titles
        // differ: here they are the table's column names, in chosenLists they are the grid's.
        QCOMPARE(ex.key(), u"Hepsi"_s);
        const std::optional<QString> path = ex.exportList();
        QVERIFY2(path, qPrintable(dialogs.messages().join(u"|"_s)));
        QCOMPARE(QFileInfo(*path).absolutePath(), QDir(folder).absolutePath());
        QCOMPARE(opener.opened, QStringList{*path});
        QCOMPARE(dialogs.messages(),
                 QStringList{u"Stok listesi %1 dosyasına yazıldı."_s.arg(QDir::toNativeSeparators(*path))});

        const sheetreader::Sheet s = sheetreader::read(*path);
        QVERIFY2(s.error.isEmpty(), qPrintable(s.error));
        // A2 is the first cell that still scrolls, so row 1 stays in place.
        QCOMPARE(s.freeze, u"A2"_s);
        const QStringList header = {u"STOK_BARKOD"_s, u"STK_ADI"_s,      u"STK_GRUBU"_s, u"STK_SATIS"_s,
                                    u"STK_ALIS"_s,    u"STOK_MEVCUTU"_s, u"SATISTURU"_s};
        QCOMPARE(s.rowTexts(0), header);

        // The columns come in another order than in the sheet, with STOK_DEG as an extra, so
        // values are looked up by title and not by position. There is no "order by": the sheet
        // must follow the order in which the database returns this very statement.
        const QList<Row> items = db.query(
            u"select STOK_BARKOD, STK_ADI, STK_GRUBU, STK_SATIS, STOK_MEVCUTU, STK_ALIS, STOK_DEG, SATISTURU from STOK"_s);
        QCOMPARE(s.rows.size(), items.size() + 1);
        for (int r = 0; r < items.size(); ++r) {
            const Row& item = items[r];
            for (int c = 0; c < header.size(); ++c) {
                const QJsonObject cell = s.cell(r + 1, c);
                const QVariant stored = item.value(header[c]);
                const QString title = header[c];
                // In the reader's answer "t" is the cell type ("n" number, "s" text), "f" the
                // number format and "v" the value.
                if (title == u"STK_SATIS"_s || title == u"STK_ALIS"_s) {
                    QCOMPARE(cell.value(u"t"_s).toString(), u"n"_s);
                    QCOMPARE(cell.value(u"f"_s).toString(), u"0.00"_s);
                    QCOMPARE(cell.value(u"v"_s).toDouble(), stored.toDouble());
                } else if (title == u"STOK_MEVCUTU"_s) {
                    QCOMPARE(cell.value(u"t"_s).toString(), u"n"_s);
                    QCOMPARE(cell.value(u"f"_s).toString(), u"0"_s);
                    QCOMPARE(cell.value(u"v"_s).toDouble(), stored.toDouble());
                } else if (stored.toString().isEmpty()) {
                    // An empty text must leave an empty cell. isNull holds for a JSON null but not
                    // for an absent key, so the reader has to have reported the cell.
                    QVERIFY(cell.value(u"v"_s).isNull());
                } else {
                    QCOMPARE(cell.value(u"t"_s).toString(), u"s"_s);
                    QCOMPARE(cell.value(u"v"_s).toString(), stored.toString());
                }
            }
        }
        // A barcode of digits stays text, not a number that loses its digits.
        QCOMPARE(v(s, 1, 0).toString(), items[0].text(u"STOK_BARKOD"_s));
    }

    // A store of many items: the window reads one page of the opening list
    // and the rest as the person moves; the export still writes every item.
    void openingListReadsAPage()
    {
        const int items = 250;
        // The counter is padded to ten digits behind 869, so item 7 gets 8690000000007: 13 digits,
        // unique, and rising with i.
        for (int i = 0; i < items; ++i)
            stockItem(u"869%1"_s.arg(i, 10, 10, QChar(u'0')), u"URUN %1"_s.arg(i)).prices(1, 2).add(db);
        db.commit();
        StockExport ex(db, dialogs, opener, clock, folder);
        ex.open();
        QVERIFY2(ex.list().count() < items, qPrintable(QString::number(ex.list().count())));
        QCOMPARE(ex.list().current().text(u"STK_ADI"_s), u"URUN 0"_s);
        // Jumping to the end has to bring in the pages not read yet, or the current row would be
        // the last one of the first page.
        ex.list().last();
        QCOMPARE(ex.list().current().text(u"STK_ADI"_s), u"URUN %1"_s.arg(items - 1));
        // From the first row, 249 single steps must end on URUN 249; a row skipped or repeated
        // where two pages meet would shift the result.
        ex.list().first();
        for (int i = 1; i < items; ++i)
            ex.list().next();
        QCOMPARE(ex.list().current().text(u"STK_ADI"_s), u"URUN %1"_s.arg(items - 1));

        // The list now stands on its last row, yet the sheet must begin with URUN 0: the export
        // does not start from the current position.
        const std::optional<QString> path = ex.exportList();
        QVERIFY(path);
        const sheetreader::Sheet s = sheetreader::read(*path);
        QCOMPARE(s.rows.size(), items + 1);
        QCOMPARE(v(s, 1, 1).toString(), u"URUN 0"_s);
        QCOMPARE(v(s, items, 1).toString(), u"URUN %1"_s.arg(items - 1));
    }

    // No items are added, so the single row expected below relies on the fresh copy having an
    // empty STOK. The seven titles are those of openingList.
    void emptyStockGivesTheHeaderOnly()
    {
        StockExport ex(db, dialogs, opener, clock, folder);
        ex.open();
        const std::optional<QString> path = ex.exportList();
        QVERIFY(path);
        const sheetreader::Sheet s = sheetreader::read(*path);
        QCOMPARE(s.rows.size(), 1);
        QCOMPARE(s.rowTexts(0).size(), 7);
    }

    // Each list chosen with its button: its key, its rows and the grid's
    // titles as the header, each over its own column.
    void chosenLists_data()
    {
        // The view travels as an int and is cast back to StockView in chosenLists.
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("header");
        const QStringList all = {u"barkodno"_s,    u"stokadi"_s,  u"STK_GRUBU"_s,
                                 u"satisfiyati"_s, u"verilen"_s,  u"mevcutu"_s,
                                 u"alisfiyati"_s,  u"STOK_DEG"_s, u"SATISTURU"_s};
        // The order is alphabetical in Turkish: Ç comes before D, while a comparison by character
        // code would put ÇAY after DANA.
        QTest::newRow("all, by name") << int(StockView::All) << u"Hepsi"_s
                                      << QStringList{u"AYRAN"_s, u"ÇAY 1000 G"_s, u"DANA KIYMA"_s} << all;
        QTest::newRow("weighed") << int(StockView::Weighed) << u"Tartılarak Genel"_s
                                 << QStringList{u"DANA KIYMA"_s} << all;
        QTest::newRow("by barcode") << int(StockView::ByBarcode) << u"Barkod sırasına göre"_s
                                    << QStringList{u"DANA KIYMA"_s, u"AYRAN"_s, u"ÇAY 1000 G"_s} << all;
        QTest::newRow("below minimum")
            << int(StockView::BelowMinimum) << u"Minumum altı"_s << QStringList{u"ÇAY 1000 G"_s}
            << QStringList{u"barkodno"_s, u"stokadi"_s, u"STK_GRUBU"_s, u"verilen"_s,
                           u"mevcutu"_s,  u"MINSTOK"_s, u"MAXSTOK"_s,   u"SATISTURU"_s};
    }
    void chosenLists()
    {
        QFETCH(int, view);
        QFETCH(QString, key);
        QFETCH(QStringList, names);
        QFETCH(QStringList, header);
        addStore();
        StockExport ex(db, dialogs, opener, clock, folder);
        // Set up before open, so signals sent while opening are caught too; last() then picks the
        // one sent by choose.
        QSignalSpy keys(&ex, &StockExport::viewChanged);
        ex.open();
        ex.choose(StockView(view));
        QCOMPARE(keys.last().at(0).toString(), key);
        QCOMPARE(ex.list().count(), names.size());

        const std::optional<QString> path = ex.exportList();
        QVERIFY(path);
        const sheetreader::Sheet s = sheetreader::read(*path);
        QVERIFY2(s.error.isEmpty(), qPrintable(s.error));
        QCOMPARE(s.rowTexts(0), header);
        QCOMPARE(s.rows.size(), names.size() + 1);
        // Found by title because the position varies: "mevcutu" is column 5 in the full lists but
        // column 4 below minimum, where the sales price is left out.
        const int nameColumn = int(header.indexOf(u"stokadi"_s));
        const int levelColumn = int(header.indexOf(u"mevcutu"_s));
        for (int r = 0; r < names.size(); ++r) {
            QCOMPARE(v(s, r + 1, nameColumn).toString(), names[r]);
            // The result is dereferenced unchecked, which holds because each expected name is an
            // item from addStore.
            const Row item = *db.queryOne(u"select STOK_MEVCUTU from STOK where STK_ADI = ?"_s, {names[r]});
            QCOMPARE(v(s, r + 1, levelColumn).toDouble(), item.number(u"STOK_MEVCUTU"_s));
            QCOMPARE(s.cell(r + 1, levelColumn).value(u"f"_s).toString(), u"0"_s);
        }
    }

    // Works without open(), as no list is needed. The file has one sheet and no rows, and it still
    // goes to the opener.
    void emptyWorkbook()
    {
        StockExport ex(db, dialogs, opener, clock, folder);
        const std::optional<QString> path = ex.emptyWorkbook();
        QVERIFY(path);
        QCOMPARE(opener.opened, QStringList{*path});
        const sheetreader::Sheet s = sheetreader::read(*path);
        QVERIFY2(s.error.isEmpty(), qPrintable(s.error));
        QCOMPARE(s.sheets.size(), 1);
        QVERIFY(s.rows.isEmpty());
    }

    // Two exports in the same second: the first file is kept, the second
    // gets a name of its own. Where no program opens it, the message has
    // still said where it is.
    void filesAreNeverOverwritten()
    {
        addStore();
        opener.answer = false;
        StockExport ex(db, dialogs, opener, clock, folder);
        ex.open();
        const std::optional<QString> first = ex.exportList();
        const std::optional<QString> second = ex.exportList();
        QVERIFY(first && second);
        QVERIFY(*first != *second);
        QVERIFY(QFileInfo(*first).fileName().contains(u"2026-12-20"_s));
        // The header and the three items of addStore, in both files, so the second export left the
        // first intact.
        QCOMPARE(sheetreader::read(*first).rows.size(), 4);
        QCOMPARE(sheetreader::read(*second).rows.size(), 4);
        QCOMPARE(dialogs.messages().size(), 2);
        QVERIFY(dialogs.messages().at(1).contains(QDir::toNativeSeparators(*second)));
    }

    // A folder that cannot be made: a clear message, nothing written, nothing opened.
    void unwritableFolder()
    {
        // A plain file stands where the parent folder would have to be, so creating the folder
        // fails whatever rights the user running the test has.
        const QString blocker = testdb::tempFolder() + u"/dosya"_s;
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        folder = blocker + u"/aktarilan"_s;
        StockExport ex(db, dialogs, opener, clock, folder);
        ex.open();
        QVERIFY(!ex.exportList());
        QVERIFY(!ex.emptyWorkbook());
        QCOMPARE(dialogs.errors().size(), 2);
        QVERIFY(dialogs.errors().at(0).contains(u"Aktarma klasörü oluşturulamadı"_s));
        QVERIFY(opener.opened.isEmpty());
    }

    void exportFolder_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("below"); // below the installation folder; absolute where empty
        QTest::addColumn<QString>("absolute");
        QTest::newRow("default") << QString() << u"aktarilan"_s << QString();
        // A Windows path ending in "disari" is expected to become the folder "disari" below the
        // installation folder, on whatever system the test runs.
        QTest::newRow("original folder") << u"C:\\Tezvan\\disari"_s << u"disari"_s << QString();
        QTest::newRow("relative") << u"raporlar/excel"_s << u"raporlar/excel"_s << QString();
        QTest::newRow("elsewhere") << u"/srv/paylasim"_s << QString() << u"/srv/paylasim"_s;
    }
    void exportFolder()
    {
        QFETCH(QString, setting);
        QFETCH(QString, below);
        QFETCH(QString, absolute);
        // Keeps a value from the surrounding shell from playing into the result.
        qunsetenv("TEZVAN_HOME");
        const QString home = testdb::tempFolder();
        Settings settings(testdb::tempFolder() + u"/Tezvan.ini"_s);
        QVERIFY(settings.setInstallFolder(home));
        // The default row leaves the entry out altogether instead of storing an empty one.
        if (!setting.isEmpty())
            QVERIFY(settings.setValue(StockExport::folderSetting(), setting));
        const QString expected = absolute.isEmpty() ? home + u"/"_s + below : absolute;
        QCOMPARE(QDir::cleanPath(StockExport::folderFor(settings)), QDir::cleanPath(expected));
    }

    // The progress bar counts titles and rows, then goes back to 0.
    void progress()
    {
        addStore();
        StockExport ex(db, dialogs, opener, clock, folder);
        ex.open();
        QSignalSpy spy(&ex, &StockExport::progress);
        QVERIFY(ex.exportList());
        // The total of 10 is seven titles plus three items.
        QCOMPARE(spy.first(), (QVariantList{0, 10}));
        // The last but one signal is the full bar; the last one resets it.
        QCOMPARE(spy.at(spy.size() - 2), (QVariantList{10, 10}));
        QCOMPARE(spy.last(), (QVariantList{0, 0}));
    }
};

// Needs only a core application, so these tests run without a display.
QTEST_GUILESS_MAIN(TestStockExport)
#include "tst_stockexport.moc"
