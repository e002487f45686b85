// Several tills selling at once against the loopback server: each till a
// thread with its own attachment, its own local file for the open receipt and
// its own sales logic, as the store program builds it for a shared data path.
//
//   TEZVAN_TEST_SERVER=127.0.0.1/3050 TEZVAN_TEST_PASSWORD=... tills_bench
//     [sales per till] [rounds] [spread] [pace=MS]
//
// Every receipt's first line is the same item at every till (the loaf of bread
// of a busy hour: the tills queue on its stock row); with "spread" every line
// is a different item. The tills sell flat out; with pace=MS each till starts
// a scan or a completion every MS milliseconds (a quick cashier scans about
// once a second), each till at a moment of its own within that.
// For 1, 2, 4 and 8 tills: sales a second over all tills, and the time from a
// scan's Enter to its line (median and p95). Each round runs the four one
// after the other (a machine shared with other work slows some runs and not
// others); the summary gives, for each number of tills, the median over the
// rounds. The last line reads "p95(8)/p95(1)=R" from those medians; the
// target is R <= 2.
#include "BenchSupport.h"
#include "common/database/Schema.h"
#include "common/platform/Clock.h"
#include "common/platform/Settings.h"
#include "store/devices/NoDevices.h"
#include "store/sales/ReceiptPort.h"
#include "store/sales/SaleScreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <pwd.h>
#include <thread>
#include <unistd.h>

namespace {
using namespace bench;

class NoPrinter : public ReceiptPort {
public:
    PrintJob readReceipt(OpenReceipt&, int, int) override { return {}; }
};

constexpr int items = 1000;

void newStore(Database& db, const QString& path, const QString& password)
{
    db.create(path, password);
    createSchema(db, storeSchema());
    db.execute(QStringLiteral("INSERT INTO FIS (TARIH, FISNO) VALUES (CURRENT_TIMESTAMP, 1)"));
    db.commit();
}

struct Run {
    double seconds = 0;
    int sales = 0;
    QList<double> scanMs;
};

struct Workload {
    int salesPerTill = 50;
    bool spread = false;
    int paceMs = 0; // 0: flat out
};

Run sell(int tills, const Workload& work, const QString& dataPath, const QString& password,
         const QString& localPrefix)
{
    const int salesPerTill = work.salesPerTill;
    Run run;
    std::mutex merge;
    std::atomic<int> ready{0};
    std::atomic<bool> failed{false};
    QElapsedTimer wall;
    std::vector<std::thread> threads;
    for (int t = 0; t < tills; ++t) {
        threads.emplace_back([&, t] {
            Database data, local;
            data.open(dataPath, password);
            const QString localPath = QStringLiteral("%1-till%2.fdb").arg(localPrefix).arg(t);
            newStore(local, localPath, Settings::defaultDatabasePassword());
            data.shareTransactionWith(local);
            NoQuestions dialogs;
            NoDevices devices;
            Quiet sounds;
            NoPrinter printer;
            SystemClock clock;
            SignedInUser user;
            user.userName = QStringLiteral("KASA%1").arg(t + 1);
            SaleScreen screen(SaleScreen::Services{data, dialogs, devices, sounds, printer, clock, &local},
                              user);
            screen.show();
            QList<double> ms;
            if (++ready == tills)
                wall.start();
            while (ready < tills)
                std::this_thread::yield();
            QRandomGenerator moments(quint32(t + 1));
            auto next = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(work.paceMs ? moments.bounded(work.paceMs) : 0);
            const auto waitYourTurn = [&] {
                if (!work.paceMs)
                    return;
                std::this_thread::sleep_until(next);
                next += std::chrono::milliseconds(work.paceMs);
            };
            for (int s = 0; s < salesPerTill; ++s) {
                // Three lines a receipt.
                for (int line = 0; line < 3; ++line) {
                    waitYourTurn();
                    const int item = line == 0 && !work.spread ? 0 : (s * 7 + t * 13 + line) % items;
                    screen.setBarcodeText(barcodeOf(item));
                    QElapsedTimer scan;
                    scan.start();
                    screen.enter();
                    ms << scan.nsecsElapsed() / 1e6;
                }
                waitYourTurn();
                screen.functionKey(Qt::Key_F8);
            }
            if (screen.totals().lines != 0)
                failed = true;
            std::lock_guard lock(merge);
            run.scanMs += ms;
            run.sales += salesPerTill;
        });
    }
    for (auto& th : threads)
        th.join();
    run.seconds = wall.nsecsElapsed() / 1e9;
    if (failed)
        qFatal("a till was left with an open receipt");
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString server = qEnvironmentVariable("TEZVAN_TEST_SERVER");
    const QString password = qEnvironmentVariable("TEZVAN_TEST_PASSWORD");
    if (server.isEmpty()) {
        std::fprintf(stderr, "TEZVAN_TEST_SERVER and TEZVAN_TEST_PASSWORD name the loopback server\n");
        return 2;
    }
    Workload work;
    if (argc > 1)
        work.salesPerTill = std::max(1, std::atoi(argv[1]));
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    for (int i = 3; i < argc; ++i) {
        if (qstrcmp(argv[i], "spread") == 0)
            work.spread = true;
        else if (qstrncmp(argv[i], "pace=", 5) == 0)
            work.paceMs = std::max(0, std::atoi(argv[i] + 5));
        else {
            std::fprintf(stderr, "unknown option %s (spread, pace=MS)\n", argv[i]);
            return 2;
        }
    }
    QTemporaryDir dir;
    if (const passwd* pw = getpwnam("firebird"))
        if (chown(QFile::encodeName(dir.path()).constData(), pw->pw_uid, pw->pw_gid) != 0)
            qWarning("cannot hand the bench folder to user firebird");
    const QList<int> tillCounts = {1, 2, 4, 8};
    try {
        std::printf("round  tills  sales/s  scan median ms  scan p95 ms\n");
        QMap<int, QList<double>> rate, median, p95;
        for (int round = 1; round <= rounds; ++round) {
            for (const int tills : tillCounts) {
                // A fresh store each time, so that every run starts from the same book.
                const QString name = QStringLiteral("r%1-%2").arg(round).arg(tills);
                const QString dataPath = server + QStringLiteral(":") +
                                         QDir(dir.path()).filePath(QStringLiteral("store-%1.fdb").arg(name));
                {
                    Database db;
                    newStore(db, dataPath, password);
                    fill(db, items, 0, 0);
                }
                const Run run = sell(tills, work, dataPath, password, dir.filePath(name));
                const Figures f = figures(run.scanMs);
                std::printf("%5d  %5d  %7.1f  %14.2f  %11.2f\n", round, tills, run.sales / run.seconds,
                            f.median, f.p95);
                std::fflush(stdout);
                rate[tills] << run.sales / run.seconds;
                median[tills] << f.median;
                p95[tills] << f.p95;
            }
        }
        std::printf("median of %d rounds:\ntills  sales/s  scan median ms  scan p95 ms\n", rounds);
        for (const int tills : tillCounts)
            std::printf("%5d  %7.1f  %14.2f  %11.2f\n", tills, figures(rate[tills]).median,
                        figures(median[tills]).median, figures(p95[tills]).median);
        const double one = figures(p95[1]).median;
        std::printf("p95(8)/p95(1)=%.2f\n", one > 0 ? figures(p95[8]).median / one : 0.0);
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
