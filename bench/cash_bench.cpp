// Opening the cash window and closing the day on a store whose cash book and
// cash detail each hold a year of rows, on an embedded store with forced writes.
//
//   cash_bench [--runs N] [--rows N] [--folder DIR]
//
// Prints the medians of opening the cash window (the "anamenu" row, its
// commit and both detail listings) and of the day end without printing (the
// day row, the counter, the zeroing, a float of 100), and last
// "ratio=R": the day end over the opening.
#include "BenchSupport.h"
#include "common/database/Schema.h"
#include "common/platform/Clock.h"
#include "store/cash/CashDesk.h"
#include "store/cash/DayEnd.h"
#include "store/sales/StoredReceipts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

using namespace bench;

namespace {

// The day end's questions answered as a cashier in a hurry does: yes, no
// Z report, a float of 100; anything else stops the benchmark.
class DayEndAnswers : public NoQuestions {
public:
    bool confirm(const QString& text, const QString&, Icon) override
    {
        if (text == QLatin1String(" Gun Sonu Onaylama"))
            return true;
        if (text == QStringLiteral("bilgi fişi basılsınmı"))
            return false;
        return NoQuestions::confirm(text, {}, Icon::Question);
    }
    std::optional<QString> input(const QString& caption, const QString& prompt, const QString& initial,
                                 Echo echo) override
    {
        if (prompt == QLatin1String("Kasaya Nakit Koyulan Miktar"))
            return QStringLiteral("100");
        return NoQuestions::input(caption, prompt, initial, echo);
    }
};

void report(const char* what, const QList<double>& ms)
{
    const Figures f = figures(ms);
    std::printf("%-40s median %.2f ms  p90 %.2f ms  p95 %.2f ms  (%lld runs)\n", what, f.median, f.p90, f.p95,
                static_cast<long long>(ms.size()));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addHelpOption();
    cli.addOption({QStringLiteral("runs"), QStringLiteral("measured runs of each"), QStringLiteral("n"),
                   QStringLiteral("50")});
    cli.addOption({QStringLiteral("rows"), QStringLiteral("rows of KASA and of KASASETAY"),
                   QStringLiteral("n"), QStringLiteral("100000")});
    cli.addOption({QStringLiteral("folder"), QStringLiteral("where the store is built (a real disk)"),
                   QStringLiteral("dir"), QDir::currentPath()});
    cli.process(app);
    const int runs = cli.value(QStringLiteral("runs")).toInt();
    const int rows = cli.value(QStringLiteral("rows")).toInt();

    QTemporaryDir folder(
        QDir(cli.value(QStringLiteral("folder"))).filePath(QStringLiteral("cash_bench-XXXXXX")));
    if (!folder.isValid())
        qFatal("cannot make a folder for the store");
    try {
        Database db;
        db.create(folder.filePath(QStringLiteral("store.fdb")), QStringLiteral("masterkey"));
        createSchema(db, storeSchema());
        db.commit();
        // A year of cash detail, spread over the days before the measured ones.
        db.execute(QStringLiteral(
                       "EXECUTE BLOCK (N INTEGER = ?, PERDAY INTEGER = ?) AS DECLARE I INTEGER = 0; "
                       "BEGIN WHILE (I < N) DO BEGIN "
                       "INSERT INTO KASASETAY (KASDID, TARIH, ISLEMSEK, ISLEMTUR, TUTAR, KASIYER, MUSADI) "
                       "VALUES (GEN_ID(KASASETAY_KASDID_GEN, 1), DATEADD(-(:I / :PERDAY) DAY TO "
                       "CAST('2026-12-20' AS DATE)), 'giris', 'tahsilat', 10, 'KASIYER', 'MUSTERI'); "
                       "I = I + 1; END END"),
                   {rows, std::max(1, rows / 365)});
        fill(db, 0, 0, rows);

        std::printf(
            "# detail by date: %s\n",
            qPrintable(db.plan(QStringLiteral("SELECT * FROM KASASETAY WHERE TARIH = ? ORDER BY KASDID"))));

        DayEndAnswers dialogs;
        FixedClock clock(QDateTime(QDate(2026, 12, 21), QTime(9, 0)));
        SignedInUser user;
        user.userName = QStringLiteral("KASIYER");
        user.rights.setFlag(Right::Odeme);
        CashDesk desk(db, clock, dialogs, user, QStringLiteral("md456"));
        StoredReceipts receipts(db);
        DayEnd dayEnd(db, clock, dialogs, desk, receipts, user.userName);

        // Each round is one business day: the window opens, a detail row
        // lands, the day closes; the first round warms up.
        QList<double> opening, closing;
        for (int r = 0; r <= runs; ++r) {
            QElapsedTimer t;
            t.start();
            desk.open(r + 1);
            desk.listBetween();
            const double openMs = msSince(t);
            t.restart();
            if (dayEnd.run() != DayEnd::Outcome::Closed)
                qFatal("the day end did not close the day");
            const double closeMs = msSince(t);
            if (r > 0) {
                opening.append(openMs);
                closing.append(closeMs);
            }
            clock.set(clock.now().addDays(1));
        }
        if (desk.balances().cashBalance != 100)
            qFatal("the float did not land");

        report("cash window opens (append, commit, lists)", opening);
        report("day end without printing", closing);
        std::printf("ratio=%.2f\n", figures(closing).median / figures(opening).median);
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "database error: %s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
