// The reports and the record browsers on an embedded store:
//
//   reports_bench [--runs N] [--rows N] [--folder DIR]
//
// Prints the medians of a four-page customer list laid out and written to a
// PDF file (and of its two halves), and of the sales-record and sold-lines
// windows opening over a year of N SATIS and N GUNLUKSATIS rows (their own
// listing of one day), and of the whole year listed between two dates.
#include "BenchSupport.h"
#include "common/platform/Clock.h"
#include "common/report/PdfOutput.h"
#include "common/report/ReportOutput.h"
#include "store/cash/lists/ListReports.h"
#include "store/cash/records/windows/Tfrmkayit.h"
#include "store/cash/records/windows/Tfrmsatis.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCommandLineParser>
#include <QDateEdit>
#include <QPushButton>
#include <QTableView>

using namespace bench;

namespace {

// The count is cast to long long because %lld needs exactly that type, whatever integer type
// size() returns.
void report(const char* what, const QList<double>& ms)
{
    const Figures f = figures(ms);
    std::printf("%-52s median %.2f ms  p90 %.2f ms  p95 %.2f ms  (%lld runs)\n", what, f.median, f.p90, f.p95,
                static_cast<long long>(ms.size()));
}

void customers(Database& db, int n)
{
    db.execute(QStringLiteral("DELETE FROM CARILER"));
    db.execute(
        QStringLiteral("EXECUTE BLOCK (N INTEGER = ?) AS DECLARE I INTEGER = 0; BEGIN "
                       "WHILE (I < N) DO BEGIN "
                       "INSERT INTO CARILER (MUSNO, MUS_ADI, MUS_TEL, BAKIYE, TARIH) VALUES "
                       "(GEN_ID(CARILER_MUSNO_GEN2, 1), 'MUSTERI ' || :I, '0532 ' || LPAD(:I, 7, '0'), "
                       ":I * 13.25 + 0.5, CAST('2026-11-01 09:15' AS TIMESTAMP)); "
                       "I = I + 1; END END"),
        {n});
    db.commit();
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before QApplication, which picks its platform plugin while it is constructed.
    offscreenWindows();
    QApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addHelpOption();
    cli.addOption(countOption("runs", "measured runs of each", 30));
    cli.addOption(countOption("rows", "rows of SATIS and of GUNLUKSATIS", 100000));
    cli.addOption(folderOption());
    cli.process(app);
    const int runs = cli.value(QStringLiteral("runs")).toInt();
    const int rows = cli.value(QStringLiteral("rows")).toInt();

    try {
        BenchStore store(cli.value(QStringLiteral("folder")), "reports_bench");
        Database& db = store.db;
        NoQuestions dialogs;
        ReportOutput output(dialogs);
        // A fixed time keeps the dates the windows get from the clock independent of the day of
        // the run.
        FixedClock clock(QDateTime(QDate(2026, 12, 20), QTime(18, 0)));
        ListReports reports(db, dialogs, output, clock);

        // As many customers as make four pages, the last one half full.
        customers(db, 400);
        // A trial layout measures how many rows a page holds. The 400 customers must fill the
        // first page and the second, since both are counted as full ones.
        const ReportDocument probe = reports.document(ListReports::Kind::Customers);
        const int first = probe.pages.at(0).bandCount(BandKind::Detail);
        const int next = probe.pages.at(1).bandCount(BandKind::Detail);
        // First page, two full following pages and half of another: with 40 rows on the first and
        // 45 on the next, 40 + 90 + 22 = 152.
        const int count = first + 2 * next + next / 2;
        customers(db, count);
        if (reports.document(ListReports::Kind::Customers).pages.size() != 4)
            qFatal("the customer list is not four pages");
        std::printf("# customer list: %d customers on 4 pages\n", count);

        const QString pdf = store.filePath(QStringLiteral("list.pdf"));
        QList<double> whole, layout, writing;
        // Pass 0 is a warm-up and isn't recorded, so the loop makes runs + 1 passes.
        for (int r = 0; r <= runs; ++r) {
            QElapsedTimer t;
            t.start();
            const ReportDocument doc = reports.document(ListReports::Kind::Customers);
            // The clock isn't restarted here; the writing time is the later total less this value,
            // as 30 ms less 12 ms leaves 18 ms.
            const double laidOut = msSince(t);
            QString error;
            if (!writePdf(doc, pdf, &error))
                qFatal("no PDF: %s", qPrintable(error));
            if (r > 0) {
                whole.append(msSince(t));
                layout.append(laidOut);
                writing.append(msSince(t) - laidOut);
            }
        }
        // Each line is a median of its own, so the two halves need not add up exactly to the
        // whole.
        report("four-page list: read, laid out, PDF written", whole);
        report("  of which read and laid out", layout);
        report("  of which PDF written", writing);

        fillSales(db, rows);
        // A year of sold lines over 2000 items.
        fill(db, 2000, rows, 0);
        const QString password = QStringLiteral("md456");
        // Generic so that one loop serves both window types: make builds a new window and grid
        // finds its table view. Either type must have Dt_Baslangic and Btn_IkiTarihArasi.
        const auto openWindow = [&](auto make, auto grid, QList<double>& openMs, QList<double>& yearMs,
                                    int expectDay) {
            for (int r = 0; r <= runs; ++r) {
                // Started before make(), so that building the window counts as part of opening it.
                QElapsedTimer t;
                t.start();
                auto window = make();
                window->show();
                // Handles the events that show() has queued, so their work falls within the
                // measured time.
                QApplication::processEvents();
                const double opened = msSince(t);
                if (grid(*window)->model()->rowCount() < expectDay)
                    qFatal("the day's listing is short");
                // Set before the clock restarts, so that only the click and the listing it causes
                // are timed.
                window->Dt_Baslangic->setDate(QDate(2025, 12, 1));
                t.restart();
                window->Btn_IkiTarihArasi->click();
                QApplication::processEvents();
                const double year = msSince(t);
                if (grid(*window)->model()->rowCount() < 365 * expectDay)
                    qFatal("the year's listing is short");
                if (r > 0) {
                    openMs.append(opened);
                    yearMs.append(year);
                }
            }
        };
        QList<double> salesOpen, salesYear, linesOpen, linesYear;
        // The division rounds down, which leaves the checks some slack: 100000 rows give 273 a day
        // and at least 99645 for the year. Below 365 rows it gives 0, and the checks pass with any
        // listing.
        openWindow([&] { return std::make_unique<Tfrmsatis>(db, clock, dialogs, password, output); },
                   [](Tfrmsatis& w) { return w.Grd_Satis; }, salesOpen, salesYear, rows / 365);
        openWindow([&] { return std::make_unique<Tfrmkayit>(db, clock, dialogs, password, output); },
                   [](Tfrmkayit& w) { return w.shownGrid(); }, linesOpen, linesYear, rows / 365);
        std::printf("# %d SATIS rows, %d GUNLUKSATIS rows over a year\n", rows, rows);
        // The table name is put into the text because SQL takes no parameter there; the two dates
        // can stay as placeholders, since the statement is only planned.
        for (const char* table : {"SATIS", "GUNLUKSATIS"})
            std::printf("# %s by day: %s\n", table,
                        qPrintable(db.plan(QStringLiteral("select * from %1 where TARIH >= ? and TARIH < ?")
                                               .arg(QLatin1String(table)))));
        report("sales-record window opens (one day listed)", salesOpen);
        report("sales-record window: the whole year between dates", salesYear);
        report("sold-lines window opens (one day listed)", linesOpen);
        report("sold-lines window: the whole year between dates", linesYear);
    } catch (const DatabaseError& e) {
        // Database errors end with exit code 1, after unwinding has destroyed the store and the
        // windows; a failed check calls qFatal, which aborts without unwinding.
        std::fprintf(stderr, "database error: %s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
