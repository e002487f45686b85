#pragma once

#include "PdfText.h"
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "common/report/windows/PrinterSetup.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// The printer dialog as a test answers it: accepted, the pages go to a PDF file.
struct ScriptedPrinterSetup : PrinterSetup {
    bool installed = true;
    bool accept = true;
    QString file = QDir(testdb::tempFolder()).filePath(QStringLiteral("sayfa.pdf"));
    int asked = 0;
    bool choose(QPrinter& printer, QWidget*) override
    {
        ++asked;
        if (accept) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
        }
        return accept;
    }
    bool printerInstalled() const override { return installed; }
};

// The ways a window's "print the window" goes, as rows of a test's table:
// the PDF folder when one is set, the print dialog otherwise, and a message
// when there is no printer.
namespace windowprint {

enum Lands { InFolder, OnPrinter, Nowhere };

struct Row {
    const char* name;
    bool folderSet, printerInstalled, accept;
    Lands lands;
    bool told;
};
inline const Row rows[] = {
    {"PDF folder set", true, false, true, InFolder, false},
    {"print dialog accepted", false, true, true, OnPrinter, false},
    {"print dialog cancelled", false, true, false, Nowhere, false},
    {"no printer", false, false, true, Nowhere, true},
};

inline void addColumns()
{
    QTest::addColumn<bool>("folderSet");
    QTest::addColumn<bool>("printerInstalled");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("lands");
    QTest::addColumn<bool>("told");
}

// The row's values, after those of the test's own columns.
inline QTestData& operator<<(QTestData& data, const Row& r)
{
    return data << r.folderSet << r.printerInstalled << r.accept << int(r.lands) << r.told;
}

inline void addRows()
{
    addColumns();
    for (const Row& r : rows)
        QTest::newRow(r.name) << r;
}

// One row of the table, set up before the click and checked after it.
struct Case {
    bool folderSet = false, printerInstalled = false, accept = false, told = false;
    Lands lands = Nowhere;
    QString folder = QDir(testdb::tempFolder()).filePath(QStringLiteral("pdf"));
    ScriptedPrinterSetup setup;

    static Case fetch()
    {
        QFETCH(bool, folderSet);
        QFETCH(bool, printerInstalled);
        QFETCH(bool, accept);
        QFETCH(int, lands);
        QFETCH(bool, told);
        Case c;
        c.folderSet = folderSet;
        c.printerInstalled = printerInstalled;
        c.accept = accept;
        c.told = told;
        c.lands = Lands(lands);
        c.setup.installed = printerInstalled;
        c.setup.accept = accept;
        return c;
    }
    QString folderSetting() const { return folderSet ? folder : QString(); }

    // What the click printed, and where: `caption` is a text the window shows.
    void verify(const ScriptedDialogs& dialogs, const QString& caption) const
    {
        const QStringList files = QDir(folder).entryList(QDir::Files);
        QCOMPARE(files.size(), lands == InFolder ? 1 : 0);
        QCOMPARE(setup.asked, folderSet ? 0 : (printerInstalled ? 1 : 0));
        QCOMPARE(QFileInfo::exists(setup.file), lands == OnPrinter);
        const QStringList messages = dialogs.messages();
        QCOMPARE(messages.size(), told ? 1 : 0);
        if (told)
            QVERIFY2(messages.first().startsWith(QStringLiteral("Yazıcı bulunamadı")),
                     qPrintable(messages.first()));
        // The PDF folder keeps the window's texts; a printer may get the page as a picture.
        if (lands == InFolder) {
            const QString printed = testpdf::text(QDir(folder).filePath(files.first()));
            QVERIFY2(printed.contains(caption), qPrintable(printed));
        }
        if (lands != Nowhere) {
            QProcess info;
            info.start(QStringLiteral("pdfinfo"),
                       {lands == InFolder ? QDir(folder).filePath(files.first()) : setup.file});
            QVERIFY(info.waitForFinished(30000));
            const QString said = QString::fromUtf8(info.readAllStandardOutput());
            QVERIFY2(said.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(said));
        }
    }
};

} // namespace windowprint
