/*
 * Drives the report preview window by its buttons and checks the page label, the button states and
 * the PDFs it prints. The window is given either a finished document or a ReportPages object that
 * lays its pages out as they are needed. With the second, the event loop carries the layout on in
 * the background, while printing or going to the last page finishes it at once. Printing runs
 * through a real ReportOutput into a temporary folder.
 */
#include "PdfText.h"
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "WidgetChecks.h"
#include "common/report/ReportData.h"
#include "common/report/ReportOutput.h"
#include "common/report/windows/ReportPreview.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

class tst_ReportPreview : public QObject {
    Q_OBJECT
private slots:
    // An inherited variable would win over the folder setting, and the tests would then look for
    // their PDFs in the wrong place.
    void init() { qunsetenv("TEZVAN_PDF_DIR"); }

    void pagesAreWalkedAndPrinted()
    {
        Report r(QStringLiteral("Stok Listesi"), PageSetup::a4());
        // Two records of 100 mm fit on an A4 page of 297 mm and a third does not, so five records
        // give pages of 2, 2 and 1.
        r.band(BandKind::Detail).setHeight(100).add(ReportElement::value(0, 0, Values::recordNumber()));
        const ReportDocument doc =
            layoutReport(r, CountedRecords(5), QDateTime(QDate(2026, 12, 20), QTime(8, 0)));
        QCOMPARE(doc.pages.size(), 3);

        ScriptedDialogs dialogs;
        ReportOutput output(dialogs);
        const QString folder = testdb::tempFolder();
        output.setPdfFolderSetting(folder);
        ReportPreview preview(doc, output);
        preview.show();
        auto* label = preview.findChild<QLabel*>(QStringLiteral("Lbl_Sayfa"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Sayfa 1 / 3"));
        QVERIFY(!preview.Btn_Onceki->isEnabled());
        QVERIFY(!preview.Img_Sayfa->pixmap().isNull());

        QTest::mouseClick(preview.findChild<QPushButton*>(QStringLiteral("Btn_Sonraki")), Qt::LeftButton);
        QCOMPARE(label->text(), QStringLiteral("Sayfa 2 / 3"));
        QTest::mouseClick(preview.Btn_Son, Qt::LeftButton);
        QCOMPARE(label->text(), QStringLiteral("Sayfa 3 / 3"));
        QVERIFY(!preview.Btn_Sonraki->isEnabled());

        QTest::mouseClick(preview.findChild<QPushButton*>(QStringLiteral("Btn_Yazdir")), Qt::LeftButton);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("0001-Stok_Listesi.pdf")});
        QVERIFY(dialogs.messages().isEmpty());

        QTest::mouseClick(preview.Btn_Kapat, Qt::LeftButton);
        QVERIFY(!preview.isVisible());
    }

    // A long report: its first page shows before any other is laid out; the
    // rest follow in the background under a progress bar, and a print made
    // before they all stand still holds every page.
    void longReportShowsItsFirstPageAtOnce()
    {
        Report r(QStringLiteral("Stok Listesi"), PageSetup::a4());
        r.band(BandKind::Detail).setHeight(10).add(ReportElement::value(0, 0, Values::recordNumber()));
        const QDateTime at(QDate(2026, 12, 20), QTime(8, 0));
        const int pages = int(layoutReport(r, CountedRecords(3000), at).pages.size());
        // At 10 mm a record, at most 29 fit on 297 mm, so 3000 records need at least 104 pages.
        QVERIFY(pages > 100);

        ScriptedDialogs dialogs;
        ReportOutput output(dialogs);
        const QString folder = testdb::tempFolder();
        output.setPdfFolderSetting(folder);
        ReportPreview preview(std::make_shared<ReportPages>(r, std::make_shared<CountedRecords>(3000), at),
                              output);
        // No event loop has run since the constructor, so the constructor itself laid this page
        // out. The plus sign in the label says that more pages follow.
        QCOMPARE(preview.pages().laidOut(), 1);
        QCOMPARE(preview.Lbl_Sayfa->text(), QStringLiteral("Sayfa 1 / 1+"));
        QVERIFY(!preview.Img_Sayfa->pixmap().isNull());
        QVERIFY(preview.Btn_Sonraki->isEnabled());
        // isHidden is asked because this window is never shown: isVisible would be false for the
        // bar whatever its own state.
        QVERIFY(!preview.Prg_Sayfalar->isHidden());

        // Printed at once, before the background has laid the pages out.
        QTest::mouseClick(preview.Btn_Yazdir, Qt::LeftButton);
        const QStringList files = QDir(folder).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString pdf = QDir(folder).filePath(files.at(0));
        QVERIFY(testpdf::text(pdf, pages).contains(QString::number(3000)));
        QVERIFY(testpdf::text(pdf, pages + 1).isEmpty());
        QVERIFY(preview.pages().finished());
        // Printing finished the layout but did not move the reader, who is still on page 1 with
        // the total now known.
        QCOMPARE(preview.Lbl_Sayfa->text(), QStringLiteral("Sayfa 1 / %1").arg(pages));
        QVERIFY(preview.Prg_Sayfalar->isHidden());
        QVERIFY(dialogs.errors().isEmpty());
    }

    void backgroundLayoutAndLastPage()
    {
        Report r(QStringLiteral("Stok Listesi"), PageSetup::a4());
        r.band(BandKind::Detail).setHeight(10).add(ReportElement::value(0, 0, Values::recordNumber()));
        const QDateTime at(QDate(2026, 12, 20), QTime(8, 0));
        ScriptedDialogs dialogs;
        ReportOutput output(dialogs);
        {
            ReportPreview preview(
                std::make_shared<ReportPages>(r, std::make_shared<CountedRecords>(3000), at), output);
            preview.show();
            // QTRY_VERIFY runs the event loop while it waits, and that is what lets the background
            // layout go on.
            QTRY_VERIFY(preview.pages().finished());
            QCOMPARE(preview.Lbl_Sayfa->text(),
                     QStringLiteral("Sayfa 1 / %1").arg(preview.pages().laidOut()));
            QVERIFY(preview.Prg_Sayfalar->isHidden());
        }
        ReportPreview preview(std::make_shared<ReportPages>(r, std::make_shared<CountedRecords>(3000), at),
                              output);
        // This second window has had no event loop yet, so the click must finish the layout itself
        // to find the last page. A plain QVERIFY right after it is therefore enough.
        QTest::mouseClick(preview.Btn_Son, Qt::LeftButton);
        QVERIFY(preview.pages().finished());
        QCOMPARE(preview.currentPage(), preview.pages().laidOut() - 1);
        QVERIFY(!preview.Btn_Sonraki->isEnabled());
    }

    void captionsWholeAndControlsNamed()
    {
        Report r(QStringLiteral("Stok Listesi"), PageSetup::a4());
        const ReportDocument doc =
            layoutReport(r, CountedRecords(1), QDateTime(QDate(2026, 12, 20), QTime(8, 0)));
        ScriptedDialogs dialogs;
        ReportOutput output(dialogs);
        ReportPreview preview(doc, output);
        preview.resize(1024, 768);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        // Both lists are joined before the check, so one failed run names the faults of both
        // kinds.
        const QStringList faults =
            widgetcheck::cutCaptions(&preview) + widgetcheck::unnamedControls(&preview);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(tst_ReportPreview)
#include "tst_ReportPreview.moc"
