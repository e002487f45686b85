// Label preview and print: 1 x 1 and 10 x 100 labels (columns x rows), the
// way "Ön izleme" and "Yazdır" run them, from the settings file read at every
// run to the first page on screen and to the whole PDF.
//
//   labels_bench [--runs N]
//
// Prints medians and p95 in milliseconds of: prepare (settings read and
// layout), first page (prepare and the first page painted at screen
// resolution) and PDF (prepare and every page written as PDF at 600 dpi).
#include "BenchSupport.h"
#include "common/database/Database.h"
#include "common/report/PdfOutput.h"
#include "common/report/ReportOutput.h"
#include "common/report/ReportPainter.h"
#include "labels/layout/LabelForm.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

using namespace bench;
using namespace Qt::StringLiterals;

namespace {

// Small labels, so that ten fit side by side on the page and every one of
// the thousand is laid out and drawn.
LabelSettings narrowLabels()
{
    using K = LabelSettings;
    LabelSettings s;
    s[K::BarkodGenislik] = 8;
    s[K::BarkodYukseklik] = 10;
    s[K::EtiketX] = 4;
    s[K::EtiketY] = 124;
    s[K::StokAdiX] = 0;
    s[K::StokAdiY] = 0;
    s[K::FiyatX] = 0;
    s[K::FiyatY] = 5;
    s[K::BarkodX] = 0;
    s[K::BarkodY] = 12;
    return s;
}

void report(const char* what, const QList<double>& ms)
{
    const Figures f = figures(ms);
    std::printf("%-28s median %8.1f ms   p95 %8.1f ms\n", what, f.median, f.p95);
}

} // namespace

int main(int argc, char* argv[])
{
    offscreenWindows();
    QGuiApplication app(argc, argv);
    QCommandLineParser args;
    args.addOption({u"runs"_qs, u"runs of each case"_qs, u"N"_qs, u"20"_qs});
    args.process(app);
    const int runs = std::max(1, args.value(u"runs"_qs).toInt());

    QTemporaryDir dir;
    const QString settingsPath = QDir(dir.path()).filePath(u"Settings.ini"_s);
    if (!LabelSettingsFile(settingsPath).write(narrowLabels()))
        qFatal("cannot write %s", qPrintable(settingsPath));
    NoQuestions dialogs;
    ReportOutput output(dialogs);
    Database unused; // the stock list is not read: the fields are typed
    LabelForm form({unused, dialogs, output, LabelSettingsFile(settingsPath)});
    form.setField(LabelForm::Field::Barcode, u"2712345007504"_s);
    form.setField(LabelForm::Field::Name, u"ÇAY"_s);
    form.setField(LabelForm::Field::Price, u"9"_s);

    struct Case {
        const char* name;
        int columns, rows;
    };
    for (const Case& c : {Case{"1 x 1", 1, 1}, Case{"10 x 100", 10, 100}}) {
        form.setColumns(c.columns);
        form.setRows(c.rows);
        QList<double> prepare, firstPage, pdf;
        int pages = 0;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer t;
            t.start();
            const auto doc = form.prepare();
            prepare << msSince(t);
            const QImage page = renderPage(*doc, 0, 96);
            firstPage << msSince(t);
            if (page.isNull())
                qFatal("no first page");

            t.restart();
            const auto again = form.prepare();
            QString error;
            if (!writePdf(*again, QDir(dir.path()).filePath(u"etiket.pdf"_s), &error))
                qFatal("%s", qPrintable(error));
            pdf << msSince(t);
            pages = int(again->pages.size());
        }
        std::printf("# %s labels: %d pages of %d; the first run, fonts still to load: first page %.1f ms\n",
                    c.name, pages, c.columns, firstPage.first());
        report((std::string(c.name) + " prepare").c_str(), prepare);
        report((std::string(c.name) + " first page").c_str(), firstPage);
        report((std::string(c.name) + " whole PDF").c_str(), pdf);
    }
    return 0;
}
