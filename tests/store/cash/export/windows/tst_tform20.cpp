/*
 * Presses the buttons of TForm20 and follows the effect through its widgets, the opener, the
 * scripted dialogs and the files written. printTheWindow leaves the cases and their checks to the
 * shared windowprint helpers, while listsAndExport walks through one session: opening list,
 * weighed list, export, PDF, close. Each step there builds on the state left by the one before, so
 * their order matters. Widgets are found by object name, which ties the tests to the names set in
 * the window.
 */
#include "../SheetReader.h"
#include "ScriptedDialogs.h"
#include "StockItems.h"
#include "TestDatabase.h"
#include "WidgetChecks.h"
#include "WindowPrintCases.h"
#include "common/database/Database.h"
#include "common/platform/Clock.h"
#include "common/ui/windows/RecordNavigator.h"
#include "store/cash/export/FileOpener.h"
#include "store/cash/export/StockExport.h"
#include "store/cash/export/windows/TForm20.h"

#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Keeps the paths and starts no program; it reports success each time, so only the path where the
// workbook opens is exercised here.
class RecordingOpener : public FileOpener {
public:
    bool open(const QString& path) override
    {
        opened << path;
        return true;
    }
    QStringList opened;
};
} // namespace

// The export window driven through its buttons.
class TestTForm20 : public QObject {
    Q_OBJECT

private slots:
    // "Yazdır" prints the window as every window does.
    void printTheWindow_data() { windowprint::addRows(); }
    void printTheWindow()
    {
        // Declared before the window because the window is given a pointer to c.setup; locals are
        // destroyed in reverse order, so the setup outlives it.
        windowprint::Case c = windowprint::Case::fetch();
        // Cleared so that a folder set in the environment cannot interfere with the one the case
        // supplies.
        qunsetenv("TEZVAN_PDF_DIR");
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        ScriptedDialogs dialogs;
        RecordingOpener opener;
        FixedClock clock;
        TForm20 w(db, dialogs, opener, clock, testdb::tempFolder());
        w.setPdfFolder(c.folderSetting());
        w.setPrinterSetup(&c.setup);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.findChild<QPushButton*>(u"Btn_Yazdir"_s), Qt::LeftButton);
        c.verify(dialogs, u"Boş Excel Sayfası"_s);
    }

    void listsAndExport()
    {
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        // One ADET and one KİLO item, so the weighed list chosen below differs from the opening
        // list in its number of rows.
        stockItem(u"8690001000017"_s, u"ÇAY 1000 G"_s).type(u"ADET"_s).prices(95, 120).stock(40).add(db);
        stockItem(u"10001"_s, u"DANA KIYMA"_s).type(u"KİLO"_s).prices(420, 520).stock(15000).add(db);
        db.commit();
        ScriptedDialogs dialogs;
        RecordingOpener opener;
        FixedClock clock;
        const QString folder = testdb::tempFolder() + u"/aktarilan"_s;
        TForm20 w(db, dialogs, opener, clock, folder);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), u"Excel e Aktar "_s);
        // Both checks are joined into one list, so a failure names all the captions and controls
        // at fault at once.
        const QStringList faults = widgetcheck::cutCaptions(&w) + widgetcheck::unnamedControls(&w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", "_s)));

        auto* key = w.findChild<QLabel*>(u"Lbl_Anahtar"_s);
        auto* grid = w.findChild<QTableView*>(u"Grd_Stok"_s);
        QCOMPARE(key->text(), u"Hepsi"_s);
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), u"STOK_BARKOD"_s);

        QTest::mouseClick(w.findChild<QPushButton*>(u"Btn_Tartilarak"_s), Qt::LeftButton);
        QCOMPARE(key->text(), u"Tartılarak Genel"_s);
        QCOMPARE(grid->model()->rowCount(), 1);
        // Choosing a list changes the titles as well as the rows: column 0 was STOK_BARKOD before
        // the click.
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), u"barkodno"_s);
        QCOMPARE(grid->model()->index(0, 1).data().toString(), u"DANA KIYMA"_s);

        auto* nav = w.findChild<RecordNavigator*>(u"Nav_Stok"_s);
        // isVisibleTo asks about the button's own state relative to the window, so the answer does
        // not depend on whether the window itself is on screen.
        QVERIFY(nav->button(RecordNavigator::Next)->isVisibleTo(&w));
        QVERIFY(!nav->button(RecordNavigator::Insert)->isVisibleTo(&w));

        QTest::mouseClick(w.findChild<QPushButton*>(u"Btn_ExcelleAktar"_s), Qt::LeftButton);
        QCOMPARE(opener.opened.size(), 1);
        QVERIFY(dialogs.lastMessage().contains(QDir::toNativeSeparators(opener.opened[0])));
        // The export has finished by the time the click returns, so the bar is already back at 0.
        QCOMPARE(w.findChild<QProgressBar*>(u"Prg_Aktar"_s)->value(), 0);
        const sheetreader::Sheet s = sheetreader::read(opener.opened[0]);
        QVERIFY2(s.error.isEmpty(), qPrintable(s.error));
        // The header and one item: the export writes the list now chosen, not both items of the
        // store.
        QCOMPARE(s.rows.size(), 2);
        QCOMPARE(s.rowTexts(1).at(1), u"DANA KIYMA"_s);

        // Without a printer, "Yazdır" puts the window as drawn into the PDF folder.
        qunsetenv("TEZVAN_PDF_DIR");
        w.setPdfFolder(testdb::tempFolder());
        QTest::mouseClick(w.findChild<QPushButton*>(u"Btn_Yazdir"_s), Qt::LeftButton);
        // pdfinfo is an external program that must be on the path; if it cannot be started,
        // waitForFinished returns false and the test stops here.
        QProcess info;
        info.start(u"pdfinfo"_s, {w.lastPdf()});
        QVERIFY(info.waitForFinished());
        const QString pages = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(pages.contains(QRegularExpression(u"Pages:\\s+1\\n"_s)), qPrintable(pages));
        // Captures width and height, which are compared below to tell the orientation.
        const QRegularExpressionMatch size =
            QRegularExpression(u"Page size:\\s+([0-9.]+) x ([0-9.]+)"_s).match(pages);
        QVERIFY(size.hasMatch());
        QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble()); // landscape

        QTest::mouseClick(w.findChild<QPushButton*>(u"Btn_Kapat"_s), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(dialogs.unexpected(), 0);
    }
};

QTEST_MAIN(TestTForm20)
#include "tst_tform20.moc"
