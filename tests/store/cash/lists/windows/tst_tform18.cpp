/*
 * Drives the reports window through its real controls: clicks on buttons and pictures, the Escape
 * key, and the opener that takes a data path. Each test begins with a new ListsFixture from
 * init(), and ScriptedDialogs collects the messages so that a test can count them. Printed lists
 * go to a folder as PDF files and are read back as text, so a list is judged by the words on its
 * pages. The first two tests build TForm18 on the fixture's open database, while the later ones go
 * through openReportsWindow().
 */
#include "../ListsFixture.h"
#include "PdfText.h"
#include "ScriptedDialogs.h"
#include "WidgetChecks.h"
#include "common/platform/Clock.h"
#include "common/report/ReportOutput.h"
#include "common/report/windows/ReportPreview.h"
#include "store/cash/lists/windows/ReportsOpener.h"
#include "store/cash/lists/windows/TForm18.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// The reports window: each button and its picture print their list; Escape
// closes it and the main menu shows again.
class TestTForm18 : public QObject {
    Q_OBJECT

    std::unique_ptr<ListsFixture> f;

    // Files are read in name order, so a caller that compares a whole list relies on the names
    // sorting in the order of printing. simplified() turns line breaks and runs of blanks into
    // single spaces first, which lets section() keep exactly the first three words.
    static QStringList pdfTitles(const QString& folder)
    {
        QStringList titles;
        for (const QString& file : QDir(folder).entryList(QDir::Files, QDir::Name))
            titles << testpdf::text(QDir(folder).filePath(file)).simplified().section(u' ', 0, 2);
        return titles;
    }

private slots:
    void init()
    {
        f = std::make_unique<ListsFixture>();
        f->open();
        f->customers(3);
        f->items(3);
    }
    void cleanup() { f.reset(); }

    void buttonsAndPictures()
    {
        // Every file in this folder enters the comparison below, so nothing else may write to it.
        const QString folder = testdb::tempFolder();
        ScriptedDialogs dialogs;
        ReportOutput output(dialogs);
        output.setPdfFolderSetting(folder);
        FixedClock clock;
        // Declared after dialogs, output and clock, so it is destroyed before the objects it was
        // given.
        TForm18 window(f->db, dialogs, output, clock);
        QSignalSpy closed(&window, &TForm18::closed);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), u"Raporlar"_s);
        const QStringList faults = widgetcheck::cutCaptions(&window) + widgetcheck::unnamedControls(&window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(window.Btn_CariListesi->toolTip(), u"veresiye hesapı  olan müşteriler"_s);

        // Buttons and pictures take turns, so four clicks cover four lists and both kinds of
        // control; each list is printed here through one of its two controls.
        QTest::mouseClick(window.Btn_CariListesi, Qt::LeftButton);
        QTest::mouseClick(window.Img_GunGunSatis, Qt::LeftButton);
        QTest::mouseClick(window.Btn_StokListesi, Qt::LeftButton);
        QTest::mouseClick(window.Img_FirmaCari, Qt::LeftButton);
        QCOMPARE(pdfTitles(folder), (QStringList{u"Müşteri Çari Listesi"_s, u"Gün Gün Satış"_s,
                                                 u"Stok Listesi Malın"_s, u"Firma Cari HESApları"_s}));
        QVERIFY(dialogs.messages().isEmpty());

        // Keyboard focus exists only in an active window, so activation must be confirmed before
        // setFocus().
        window.activateWindow();
        QTRY_VERIFY(window.isActiveWindow());
        // Escape pressed where a button has the focus.
        window.Btn_StokListesi->setFocus();
        // The key goes to the button, not the window, so it has to travel up from the child to
        // close the window.
        QTest::keyClick(window.Btn_StokListesi, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(closed.count(), 1);
    }

    // "Günün Özeti" for a user with the report right; without it the button is not there and,
    // reached all the same, refused.
    void daySummaryNeedsTheReportRight_data()
    {
        QTest::addColumn<bool>("granted");
        QTest::newRow("report right") << true;
        QTest::newRow("no report right") << false;
    }
    void daySummaryNeedsTheReportRight()
    {
        QFETCH(bool, granted);
        ScriptedDialogs dialogs;
        ReportOutput output(dialogs);
        FixedClock clock;
        // The refused user holds a different right instead of none, which shows that this
        // particular right is what counts.
        TForm18 window(f->db, dialogs, output, clock,
                       RightsGate(granted ? Rights(Right::SatisRaporu) : Rights(Right::Tanimlama)));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.Btn_GununOzeti->isVisible(), granted);
        QCOMPARE(window.Img_GununOzeti->isVisible(), granted);
        // The casts give both list entries one type, which the braced list needs for its
        // deduction.
        for (QAbstractButton* path : {static_cast<QAbstractButton*>(window.Btn_GununOzeti),
                                      static_cast<QAbstractButton*>(window.Img_GununOzeti)}) {
            dialogs.clear();
            // click() also works on a hidden button, unlike a simulated mouse click, so the
            // refusal can be reached when the controls are not shown.
            path->click();
            auto* summary = window.findChild<QWidget*>(u"TfrmGununOzeti"_s);
            QCOMPARE(summary && summary->isVisible(), granted);
            QCOMPARE(dialogs.messages().size(), granted ? 0 : 1);
            if (summary)
                summary->close();
            // The summary must be gone before the next pass, or findChild() could return the old
            // one. After a refusal there is none and this passes at once.
            QTRY_VERIFY(!window.findChild<QWidget*>(u"TfrmGununOzeti"_s));
        }
    }

    // Opened for the main menu: the menu hides, and shows again when Escape closes the window.
    void openedFromTheMenu()
    {
        QWidget menu;
        menu.show();
        ScriptedDialogs dialogs;
        // QPointer becomes null when the window is destroyed, which is how the test below sees
        // that closing also deletes it.
        QPointer<TForm18> window =
            openReportsWindow(f->db.path(), testdb::password(), dialogs, testdb::tempFolder(), &menu);
        QVERIFY(window);
        QVERIFY(!menu.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        QTRY_VERIFY(window->isActiveWindow());
        QTest::keyClick(window.data(), Qt::Key_Escape);
        QTRY_VERIFY(!window);
        QVERIFY(menu.isVisible());
        QVERIFY(dialogs.messages().isEmpty());
    }

    // A data path of the server form: the lists come from the server's store.
    void throughTheServer()
    {
        TEZVAN_REQUIRE_SERVER();
        const QString path = testdb::freshServerCopy(testdb::Template::Demo);
        const QString folder = testdb::tempFolder();
        ScriptedDialogs dialogs;
        QPointer<TForm18> window = openReportsWindow(path, testdb::password(), dialogs, folder, nullptr);
        QVERIFY(window);
        // Queued before the click, because the modal preview keeps that click from returning; the
        // timer fires inside the preview's event loop. A failed QVERIFY in here leaves only the
        // lambda, and the file count below is still checked.
        QTimer::singleShot(0, window, [] {
            auto* preview = qobject_cast<ReportPreview*>(QApplication::activeModalWidget());
            QVERIFY(preview);
            QTest::mouseClick(preview->Btn_Yazdir, Qt::LeftButton);
            preview->close();
        });
        QTest::mouseClick(window->Btn_FirmaCari, Qt::LeftButton);
        const QStringList files = QDir(folder).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString text = testpdf::text(QDir(folder).filePath(files.at(0)));
        QVERIFY2(text.contains(u"ANADOLU GIDA"_s) && text.contains(u"ÖZ KASAP"_s), qPrintable(text));
        QVERIFY2(dialogs.messages().isEmpty(), qPrintable(dialogs.messages().join(u'\n')));
        window->close();
        QTRY_VERIFY(!window);
    }

    void storeThatCannotBeOpened()
    {
        QWidget menu;
        ScriptedDialogs dialogs;
        const QString missing = testdb::tempFolder() + u"/YOK.GDB"_s;
        QVERIFY(!openReportsWindow(missing, testdb::password(), dialogs, {}, &menu));
        QCOMPARE(dialogs.errors().size(), 1);
        // The menu was not shown beforehand, so this holds only if the opener itself shows it
        // after the failure.
        QVERIFY(menu.isVisible());
    }
};

QTEST_MAIN(TestTForm18)
#include "tst_tform18.moc"
