// What a cashier waits for, on a small store and on a large one (embedded,
// forced writes): a scan through the sales logic, the same scan typed into the
// sales window (grid and totals updated), F8 on a receipt of 5 lines, and
// reopening the sales screen over an open receipt of 20 lines. Each store's
// items, journal and cash book grow together, as a real store's do.
//
//   sales_bench [--quick] [--rounds N] [--folder DIR] [--cache DIR]
//
// The filled stores are kept in the cache folder (by size and index layout)
// and copied for each run. The last line reads "ratio=R growth=G": R is the
// scan-to-line median over the floor median at the large store, G the worst
// large-over-small median among the scan, the window scan, F8 and the restart.
#include "BenchSupport.h"
#include "SalesTill.h"
#include "common/platform/Settings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

namespace {
using namespace bench;

// A filled store of the size, from the cache or filled now; its working copy.
QString store(const Size& size, const QString& cache, const QString& layout, const QString& work)
{
    return cachedStore(size.name(), cache, layout, work,
                       [&](Database& db) { fill(db, size.items, size.journal, size.cash); });
}

} // namespace

int main(int argc, char** argv)
{
    bench::offscreenWindows();
    QApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addHelpOption();
    cli.addOption({QStringLiteral("quick"), QStringLiteral("a large store a tenth of the full size")});
    cli.addOption({QStringLiteral("rounds"),
                   QStringLiteral("rounds of measurement (each: two receipts "
                                  "and a restart per store)"),
                   QStringLiteral("n"), QStringLiteral("40")});
    cli.addOption({QStringLiteral("folder"), QStringLiteral("where the working copies go (a real disk)"),
                   QStringLiteral("dir"), QDir::currentPath()});
    cli.addOption({QStringLiteral("cache"), QStringLiteral("where filled stores are kept between runs"),
                   QStringLiteral("dir"),
                   QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bench-cache"))});
    cli.process(app);
    const int rounds = std::max(1, cli.value(QStringLiteral("rounds")).toInt());
    const Size small{1000, 10000, 10000};
    const Size large =
        cli.isSet(QStringLiteral("quick")) ? Size{10000, 100000, 100000} : Size{100000, 1000000, 1000000};
    const QString cache = QDir::cleanPath(cli.value(QStringLiteral("cache")));
    if (!QDir().mkpath(cache))
        qFatal("cannot make %s", qPrintable(cache));

    QTemporaryDir work(
        QDir(cli.value(QStringLiteral("folder"))).filePath(QStringLiteral("sales_bench-XXXXXX")));
    if (!work.isValid())
        qFatal("cannot make a folder for the stores");
    try {
        const QString layout = layoutKey(work.path());
        std::vector<std::unique_ptr<TillStore>> stores;
        for (const Size& size : {small, large})
            stores.push_back(std::make_unique<TillStore>(store(size, cache, layout, work.path()), size));

        // One unmeasured round warms both stores' caches; then the stores take
        // turns, so that both meet the same disk and the same neighbours.
        QRandomGenerator random(20261220);
        for (int round = 0; round <= rounds; ++round) {
            for (auto& s : stores) {
                s->receipt(random);
                s->windowReceipt(random);
                s->reopen(random);
            }
            if (round == 0)
                for (auto& s : stores)
                    s->forget();
        }

        const QStringList ops = {QStringLiteral("scan"), QStringLiteral("window scan"), QStringLiteral("F8"),
                                 QStringLiteral("restart"), QStringLiteral("floor")};
        for (const auto& s : stores) {
            std::printf("%s (items, journal rows, cash-book rows)\n", qPrintable(s->size.name()));
            for (const QString& op : ops) {
                const Figures f = figures(s->samples(op));
                std::printf("  %-12s median=%9.3f ms  p90=%9.3f ms  n=%lld\n", qPrintable(op), f.median,
                            f.p90, qlonglong(s->samples(op).size()));
            }
        }
        double growth = 0;
        for (const QString& op : ops.first(4)) {
            const double g =
                figures(stores.back()->samples(op)).median / figures(stores.front()->samples(op)).median;
            std::printf("growth %-12s %.2f\n", qPrintable(op), g);
            growth = std::max(growth, g);
        }
        const double ratio = figures(stores.back()->samples(QStringLiteral("scan"))).median /
                             figures(stores.back()->samples(QStringLiteral("floor"))).median;
        std::printf("ratio=%.2f growth=%.2f\n", ratio, growth);
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "database error: %s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
