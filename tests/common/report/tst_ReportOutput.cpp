/*
 * Tests how a laid-out report leaves the program: as a PDF, on a printer or in a viewer.
 * ReportOutput is built over scripted dialogs and over fakes that note document names, so a test
 * can read back where a document went and what the person was told. PDFs are written for real and
 * read back, partly with pdfinfo, which must be installed. The choice of target depends on a
 * process-wide environment variable, cleared before each test function.
 */
#include "PdfText.h"
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "common/report/PdfOutput.h"
#include "common/report/ReportData.h"
#include "common/report/ReportLayout.h"
#include "common/report/ReportOutput.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {
// A fixed moment keeps the layout independent of the clock. Inside FakePrinter the same name means
// its own list, which hides this constant.
const QDateTime printed(QDate(2026, 12, 20), QTime(9, 30));

// Records are numbered from 1, so the text shows which page a record landed on. With four records,
// the 382.9 mm page takes the heading and three records (310 mm); the fourth would reach 410 mm,
// so it moves to page two, under a repeated heading and followed by the summary.
ReportDocument turkishDocument(int records)
{
    Report r(QStringLiteral("Fiş"), PageSetup::receipt());
    r.band(BandKind::ColumnHeader)
        .setHeight(10)
        .add(ReportElement::text(5.0, 2, QStringLiteral("Ürün Adı")).bold())
        .add(ReportElement::text(33.9, 2, QStringLiteral("Fiyatı")).bold());
    r.band(BandKind::Detail)
        .setHeight(100)
        .add(ReportElement::value(5, 0, Values::text(QStringLiteral("AD"))));
    r.band(BandKind::Summary)
        .setHeight(20)
        .add(ReportElement::centred(0, QStringLiteral("Teşekkür eder yine bekleriz")))
        .add(ReportElement::text(14.8, 5, QStringLiteral("İade için fiş gereklidir")));
    VariantRecords data;
    for (int i = 0; i < records; ++i)
        data.append({{QStringLiteral("AD"), QStringLiteral("ÇĞİÖŞÜ çğıöşü %1").arg(i + 1)}});
    return layoutReport(r, data, printed);
}

// Gives back the tool's standard output. A failure comes back as text in angle brackets rather
// than as a flag, so the caller's pattern check fails and QVERIFY2 prints the tool's own error.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A printer with two separate ways to fail: present set to false makes it unavailable, while a
// text in failure makes print refuse with that text.
class FakePrinter : public ReportPrinter {
public:
    bool present = true;
    QString failure;
    QStringList printed;
    bool available() const override { return present; }
    bool print(const ReportDocument& document, QString* error) override
    {
        if (!failure.isEmpty()) {
            *error = failure;
            return false;
        }
        // Noted after the failure check, so an empty list means that no job was accepted, not that
        // print was never called.
        printed << document.name;
        return true;
    }
};

class RecordingViewer : public ReportViewer {
public:
    QStringList shown;
    void show(const ReportDocument& document) override { shown << document.name; }
};
} // namespace

class tst_ReportOutput : public QObject {
    Q_OBJECT
private slots:
    // The variable outranks the folder setting and belongs to the process, so a value left by
    // environmentFolderWinsOverTheSetting, or inherited from the shell, would divert the PDFs of
    // other tests.
    void init() { qunsetenv("TEZVAN_PDF_DIR"); }

    // Through a real PDF: the pages, their size and the Turkish text as a PDF
    // reader gets it back.
    void pdfReadsBackWithTurkishLetters()
    {
        const ReportDocument doc = turkishDocument(4); // 10 + 4 x 100 mm: two pages
        QCOMPARE(doc.pages.size(), 2);
        const QString path = QDir(testdb::tempFolder()).filePath(QStringLiteral("fis.pdf"));
        QString error;
        QVERIFY2(writePdf(doc, path, &error), qPrintable(error));

        const QString info = run(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))), qPrintable(info));
        const auto size =
            QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
        QVERIFY2(size.hasMatch(), qPrintable(info));
        // pdfinfo gives points, 72 to the inch of 25.4 mm: 57.4 mm is about 162.7 pt and 382.9 mm
        // about 1085.4 pt. Half a point of slack allows for rounding.
        QVERIFY(std::abs(size.captured(1).toDouble() - 57.4 / 25.4 * 72) < 0.5);
        QVERIFY(std::abs(size.captured(2).toDouble() - 382.9 / 25.4 * 72) < 0.5);

        const QString page1 = testpdf::text(path, 1);
        const QString page2 = testpdf::text(path, 2);
        for (const QString& t : {QStringLiteral("Ürün Adı"), QStringLiteral("Fiyatı"),
                                 QStringLiteral("ÇĞİÖŞÜ çğıöşü 1"), QStringLiteral("ÇĞİÖŞÜ çğıöşü 3")})
            QVERIFY2(page1.contains(t), qPrintable(t + QStringLiteral(" missing from: ") + page1));
        for (const QString& t :
             {QStringLiteral("Ürün Adı"), QStringLiteral("ÇĞİÖŞÜ çğıöşü 4"),
              QStringLiteral("Teşekkür eder yine bekleriz"), QStringLiteral("İade için fiş gereklidir")})
            QVERIFY2(page2.contains(t), qPrintable(t + QStringLiteral(" missing from: ") + page2));
        QVERIFY(!page1.contains(QStringLiteral("Teşekkür")));
    }

    void pdfFolderNumbersItsFiles()
    {
        // Neither level of this path is created here, so the first print has to make both.
        const QString folder = QDir(testdb::tempFolder()).filePath(QStringLiteral("yazici/alt"));
        ScriptedDialogs dialogs;
        FakePrinter printer;
        ReportOutput output(dialogs, &printer);
        output.setPdfFolderSetting(folder);
        const ReportDocument doc = turkishDocument(1);
        QVERIFY(output.print(doc));
        QCOMPARE(QFileInfo(output.lastPdf()).fileName(), QStringLiteral("0001-Fiş.pdf"));
        // The next number follows the highest one in the folder, not the count of files: with 0001
        // and 0041 present it is 0042, where counting would give 0003.
        QFile::copy(output.lastPdf(), QDir(folder).filePath(QStringLiteral("0041-eski.pdf")));
        QVERIFY(output.print(doc));
        QCOMPARE(QFileInfo(output.lastPdf()).fileName(), QStringLiteral("0042-Fiş.pdf"));
        QVERIFY(QFileInfo(output.lastPdf()).size() > 0);
        QVERIFY(printer.printed.isEmpty()); // the folder stands in for the printer
        QCOMPARE(dialogs.messages(), QStringList());
    }

    void environmentFolderWinsOverTheSetting()
    {
        const QString envFolder = testdb::tempFolder();
        const QString settingFolder = testdb::tempFolder();
        qputenv("TEZVAN_PDF_DIR", envFolder.toLocal8Bit());
        ScriptedDialogs dialogs;
        ReportOutput output(dialogs);
        output.setPdfFolderSetting(settingFolder);
        QCOMPARE(output.pdfFolder(), envFolder);
        QVERIFY(output.print(turkishDocument(1)));
        QCOMPARE(QDir(envFolder).entryList(QDir::Files).size(), 1);
        QCOMPARE(QDir(settingFolder).entryList(QDir::Files).size(), 0);
    }

    void failuresAreToldAndReported_data()
    {
        QTest::addColumn<int>("printerState"); // 0 none, 1 absent, 2 fails
        QTest::addColumn<bool>("badFolder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no printer object") << 0 << false << QStringLiteral("Yazıcı bulunamadı");
        QTest::newRow("no default printer") << 1 << false << QStringLiteral("Yazıcı bulunamadı");
        QTest::newRow("printer fails") << 2 << false << QStringLiteral("kağıt sıkıştı");
        // The printer is set to fail here as well, with a different text, so the expected words
        // show that the folder's failure is the one reported.
        QTest::newRow("folder cannot be made") << 2 << true << QStringLiteral("klasörü açılamadı");
    }
    void failuresAreToldAndReported()
    {
        QFETCH(int, printerState);
        QFETCH(bool, badFolder);
        QFETCH(QString, expected);
        ScriptedDialogs dialogs;
        FakePrinter printer;
        printer.present = printerState != 1;
        if (printerState == 2)
            printer.failure = QStringLiteral("kağıt sıkıştı");
        // State 0 passes no printer at all; state 1 passes one that says it is unavailable. Both
        // must end in the same message.
        ReportOutput output(dialogs, printerState == 0 ? nullptr : &printer);
        if (badFolder) {
            // A folder below an ordinary file cannot exist.
            const QString file = QDir(testdb::tempFolder()).filePath(QStringLiteral("dosya"));
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            output.setPdfFolderSetting(file + QStringLiteral("/pdf"));
        }
        QVERIFY(!output.print(turkishDocument(1)));
        QCOMPARE(dialogs.errors().size(), 1);
        QVERIFY2(dialogs.errors().at(0).contains(expected), qPrintable(dialogs.errors().at(0)));
        QVERIFY(dialogs.errors().at(0).contains(QStringLiteral("Fiş")));
        QVERIFY(printer.printed.isEmpty());
    }

    // A long report laid out as it prints: with no printer that is said before
    // its pages are laid out; to a PDF folder or a printer every page goes.
    void pagesLaidOutAsTheyPrint_data()
    {
        QTest::addColumn<int>("printerState"); // 0 none, 1 present; 2 the PDF folder
        QTest::newRow("no printer") << 0;
        QTest::newRow("printer") << 1;
        QTest::newRow("PDF folder") << 2;
    }
    void pagesLaidOutAsTheyPrint()
    {
        QFETCH(int, printerState);
        Report r(QStringLiteral("Uzun Liste"), PageSetup::a4());
        r.band(BandKind::Detail).setHeight(10).add(ReportElement::value(0, 0, Values::recordNumber()));
        const QDateTime at(QDate(2026, 12, 20), QTime(8, 0));
        // Laying the same report out in one go gives the page count to compare with, so the test
        // holds no number that depends on the page's margins.
        const int pages = int(layoutReport(r, CountedRecords(2000), at).pages.size());
        ScriptedDialogs dialogs;
        FakePrinter printer;
        ReportOutput output(dialogs, printerState == 1 ? &printer : nullptr);
        if (printerState == 2)
            output.setPdfFolderSetting(testdb::tempFolder());
        ReportPages laid(r, std::make_shared<CountedRecords>(2000), at);
        QCOMPARE(output.print(laid), printerState != 0);
        if (printerState == 0) {
            QCOMPARE(dialogs.errors().size(), 1);
            QVERIFY(dialogs.errors().at(0).contains(QStringLiteral("Yazıcı bulunamadı")));
            QCOMPARE(laid.laidOut(), 0);
            return;
        }
        QVERIFY(dialogs.errors().isEmpty());
        QCOMPARE(laid.laidOut(), pages);
        if (printerState == 1) {
            // The fake notes one name per call, so a single entry shows that the long list arrived
            // as one document.
            QCOMPARE(printer.printed, QStringList{QStringLiteral("Uzun Liste")});
        } else {
            const QString info = run(QStringLiteral("pdfinfo"), {output.lastPdf()});
            QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(pages))),
                     qPrintable(info));
        }
    }

    void printGoesToTheDefaultPrinterWithoutAFolder()
    {
        ScriptedDialogs dialogs;
        FakePrinter printer;
        RecordingViewer viewer;
        ReportOutput output(dialogs, &printer, &viewer);
        QVERIFY(output.print(turkishDocument(1)));
        QCOMPARE(printer.printed, QStringList{QStringLiteral("Fiş")});
        // A preview goes to the viewer and leaves the printer alone, which is why the count below
        // is still 1.
        output.preview(turkishDocument(1));
        QCOMPARE(viewer.shown, QStringList{QStringLiteral("Fiş")});
        QCOMPARE(printer.printed.size(), 1);
        QVERIFY(dialogs.messages().isEmpty());
    }
};

QTEST_MAIN(tst_ReportOutput)
#include "tst_ReportOutput.moc"
