// Customer accounts on a store of 10,000 customers and 1,000,000 account
// movements, embedded with forced writes.
//
//   accounts_bench [--runs N] [--customers N] [--movements N] [--folder DIR]
//
// Prints the medians of opening a customer's statement (its movements read
// and laid out) and of finishing the same three-line receipt in cash (F8) and
// on a customer's account, and last "ratio=R": the account sale over the cash sale.
#include "BenchSupport.h"
#include "common/database/Schema.h"
#include "common/platform/Clock.h"
#include "store/accounts/customers/CustomerAccounts.h"
#include "store/accounts/customers/CustomerReports.h"
#include "store/devices/NoDevices.h"
#include "store/sales/ReceiptPort.h"
#include "store/sales/SaleScreen.h"
#include "store/sales/panels/CustomerSalePanel.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

using namespace bench;

namespace {

// Hands back an empty job for the cash sale and the account sale alike, so the ratio compares the
// sales without receipt composition.
class NoPrinter : public ReceiptPort {
public:
    PrintJob readReceipt(OpenReceipt&, int, int) override { return {}; }
};

// The account sale's two boxes answered as the cashier does; anything else stops the benchmark.
class AccountAnswers : public NoQuestions {
public:
    // Compares the ending alone, because the customer's name in front of it changes from round to
    // round. Another text goes to the base class, which ends the run.
    void message(const QString& text, const QString& caption) override
    {
        if (!text.endsWith(QStringLiteral("adlı müşteri seçildi")))
            NoQuestions::message(text, caption);
    }
    bool confirm(const QString& text, const QString& caption, Icon icon) override
    {
        // The known question is matched whole and answered yes. For another text the right side
        // runs and stops the benchmark, so no unexpected question is silently agreed to.
        return text == QLatin1String("Borc Olarak Kayit Et") || NoQuestions::confirm(text, caption, icon);
    }
};

// figures sorts a copy and picks by index: of 50 runs the median is element 25, p90 element 45 and
// p95 element 47, since 47.5 is cut off. An empty list prints zeros.
void report(const char* what, const QList<double>& ms)
{
    const Figures f = figures(ms);
    std::printf("%-44s median %.2f ms  p90 %.2f ms  p95 %.2f ms  (%lld runs)\n", what, f.median, f.p90, f.p95,
                static_cast<long long>(ms.size()));
}

} // namespace

int main(int argc, char** argv)
{
    offscreenWindows();
    QGuiApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addHelpOption();
    cli.addOption({QStringLiteral("runs"), QStringLiteral("measured runs of each"), QStringLiteral("n"),
                   QStringLiteral("50")});
    cli.addOption({QStringLiteral("customers"), QStringLiteral("CARILER rows"), QStringLiteral("n"),
                   QStringLiteral("10000")});
    cli.addOption({QStringLiteral("movements"), QStringLiteral("CARIDETAY rows"), QStringLiteral("n"),
                   QStringLiteral("1000000")});
    cli.addOption({QStringLiteral("folder"), QStringLiteral("where the store is built (a real disk)"),
                   QStringLiteral("dir"), QDir::currentPath()});
    cli.process(app);
    const int runs = cli.value(QStringLiteral("runs")).toInt();
    // At least 1 is needed, because the movements and both measuring loops take remainders by this
    // number.
    const int customers = cli.value(QStringLiteral("customers")).toInt();
    const int movements = cli.value(QStringLiteral("movements")).toInt();

    // Declared ahead of the database and outside the try block, so the folder is removed after the
    // database object is gone, also when a database error ends the run.
    QTemporaryDir folder(
        QDir(cli.value(QStringLiteral("folder"))).filePath(QStringLiteral("accounts_bench-XXXXXX")));
    if (!folder.isValid())
        qFatal("cannot make a folder for the store");
    try {
        Database db;
        db.create(folder.filePath(QStringLiteral("store.fdb")), QStringLiteral("masterkey"));
        createSchema(db, storeSchema());
        db.commit();
        QElapsedTimer t;
        t.start();
        // Names count from "MUSTERI 000000", padded to six digits. The account rounds below build
        // the same form to search for, so the two must change together.
        db.execute(
            QStringLiteral("EXECUTE BLOCK (N INTEGER = ?) AS DECLARE I INTEGER = 0; BEGIN "
                           "WHILE (I < N) DO BEGIN "
                           "INSERT INTO CARILER (MUSNO, MUS_ADI, MUS_TEL, KALAN, TUTAR, BAKIYE) VALUES "
                           "(GEN_ID(CARILER_MUSNO_GEN2, 1), 'MUSTERI ' || LPAD(:I, 6, '0'), "
                           "'0232 ' || :I, 50, 100, 150); I = I + 1; END END"),
            {customers});
        // A year of sales on account: each customer's rows spread over the whole table.
        db.execute(
            QStringLiteral("EXECUTE BLOCK (N INTEGER = ?, C INTEGER = ?) AS DECLARE I INTEGER = 0; BEGIN "
                           "WHILE (I < N) DO BEGIN "
                           "INSERT INTO CARIDETAY (CARIID, MUSNO, ADI, BARKOD, SATNO, TARIH, SAAT, TUTARI, "
                           "ADEDI, FIYATI, KASIYER, KALAN) VALUES (GEN_ID(CARIDETAY_CARIID_GEN, 1), "
                           "MOD(:I * 7919, :C) + 1, 'URUN', '8690000000001', MOD(:I, 200) + 1, "
                           "DATEADD(-(:I / 3000) DAY TO CAST('2026-12-20' AS DATE)), "
                           "DATEADD(-(:I / 3000) DAY TO CAST('2026-12-20' AS DATE)), 2.5, 1, 2.5, "
                           "'KASIYER', 150); I = I + 1; END END"),
            {movements, customers});
        // 7919 shares no factor with 10,000, so any 10,000 consecutive movements touch each
        // customer number once. The default 1,000,000 rows thus give each customer 100 movements,
        // scattered through the table.
        db.commit();
        std::printf("# filled %d customers, %d movements in %.1f s\n", customers, movements,
                    t.elapsed() / 1000.0);
        // Adds the 1000 items the receipts draw on, no journal and ten cash-book rows. fill also
        // recomputes the index statistics at its end, so it has to follow the big inserts for the
        // plan printed next, and the measured queries, to rest on the real row counts.
        fill(db, 1000, 0, 10);
        std::printf("# statement: %s\n", qPrintable(db.plan(CustomerAccounts::movementsSql())));

        // The day after the newest filled rows, and it stands still, so a long run cannot cross
        // midnight between two sales.
        FixedClock clock(QDateTime(QDate(2026, 12, 21), QTime(9, 0)));
        CustomerAccounts accounts(db, clock);
        QList<double> statement;
        // Runs one round more than asked: round 0 warms the caches and is left out below, so 50
        // runs make 51 rounds and 50 samples.
        for (int r = 0; r <= runs; ++r) {
            // Steps through customers far apart: 1, 4814, 9627, 4440 with the default count. 4813
            // shares no factor with 10,000, so no customer comes twice within 10,000 rounds and a
            // statement is not read from pages its own earlier run left in the cache.
            const int musno = 1 + (r * 4813) % customers;
            t.restart();
            // The sample covers reading the customer, reading its movements and laying out the
            // pages. The page check follows once the time is taken.
            const auto c = accounts.customer(musno);
            const ReportDocument doc = CustomerReports::statement(*c, accounts.movements(musno), clock.now());
            const double ms = t.nsecsElapsed() / 1e6;
            if (doc.pages.isEmpty())
                qFatal("the statement has no page");
            if (r > 0)
                statement.append(ms);
        }

        // The screen and the panel are built on these objects, which are therefore declared first
        // and destroyed last.
        AccountAnswers dialogs;
        NoDevices devices;
        Quiet sounds;
        NoPrinter printer;
        SignedInUser user;
        user.userName = QStringLiteral("KASIYER");
        SaleScreen screen(SaleScreen::Services{db, dialogs, devices, sounds, printer, clock}, user);
        screen.show();
        CustomerSalePanel panel(CustomerSalePanel::Kind::Sale, screen, db, dialogs, clock);
        // Scans items 97, 194 and 291, all below the 1000 that were filled. They are different
        // items because a repeated code would raise a quantity instead of adding a line. The check
        // stops the run before a shorter receipt could be timed.
        const auto threeLines = [&] {
            for (int i = 1; i <= 3; ++i) {
                screen.setBarcodeText(barcodeOf(i * 97));
                screen.enter();
            }
            if (screen.totals().lines != 3)
                qFatal("the receipt does not hold three lines");
        };
        // Both on the same receipts, alternating, so that the store grows alike under each.
        QList<double> cash, account;
        quint64 cashCalls = 0, accountCalls = 0;
        for (int r = 0; r <= runs; ++r) {
            threeLines();
            // The counter keeps running, so a sale's calls are the difference around it. It is
            // read outside the timed stretch.
            quint64 calls = db.engineCalls();
            t.restart();
            screen.functionKey(Qt::Key_F8);
            const double cashMs = t.nsecsElapsed() / 1e6;
            cashCalls = db.engineCalls() - calls;
            threeLines();
            // Opening the panel and finding the customer stay untimed, so the account figure
            // starts at the confirmation, as the cash figure starts at F8.
            panel.open();
            // Round 3 searches "MUSTERI 000111". The remainder keeps the number below the customer
            // count, so the name exists in the filled table.
            panel.search(QStringLiteral("MUSTERI %1").arg((r * 37) % customers, 6, 10, QLatin1Char('0')));
            calls = db.engineCalls();
            t.restart();
            // The boxes this raises are answered at once by AccountAnswers, so no waiting for a
            // person enters the time.
            panel.confirm(CustomerSalePanel::Path::List);
            const double accountMs = t.nsecsElapsed() / 1e6;
            accountCalls = db.engineCalls() - calls;
            // An empty receipt shows that the sale went through. Lines left here would also spoil
            // the next round's cash sale.
            if (screen.totals().lines != 0)
                qFatal("the account sale left lines open");
            if (r > 0) {
                cash.append(cashMs);
                account.append(accountMs);
            }
        }

        report("customer statement opens (read, laid out)", statement);
        report("cash sale of three lines (F8)", cash);
        report("sale on account of the same lines", account);
        // These are the counts of the last round, since each round overwrites them; they are not
        // medians.
        std::printf("# engine calls: cash sale %llu, sale on account %llu\n",
                    static_cast<unsigned long long>(cashCalls),
                    static_cast<unsigned long long>(accountCalls));
        // Medians of 12 ms on account and 8 ms in cash print 1.50. It takes at least one measured
        // run to have something to divide.
        std::printf("ratio=%.2f\n", figures(account).median / figures(cash).median);
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "database error: %s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
