// The stock export of 100,000 items to a workbook file, and the backup of a
// store through the embedded engine. Run by hand:
// export_bench [--rounds n] [--folder dir].
#include "BenchSupport.h"

#include "common/database/RecordList.h"
#include "common/database/Schema.h"
#include "common/platform/Clock.h"
#include "store/cash/export/FileOpener.h"
#include "store/cash/export/StockExport.h"
#include "tools/backup/DatabaseBackup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Stands in for the desktop when StockExport wants a file opened: it starts no program and answers
// false, so a round's time holds no viewer launch.
class NoDesktop : public FileOpener {
public:
    bool open(const QString&) override { return false; }
};

// The export's closing message is expected; anything else stops the run.
class ExportDialogs : public bench::NoQuestions {
public:
    void message(const QString&, const QString&) override {}
};

// Calls run once more than rounds and keeps the time of each call but the first: with the default
// 7, run executes 8 times and 7 samples reach bench::figures. Whatever run does is timed,
// including its own clean-up, so setup that must not count belongs before the call.
bench::Figures timed(int rounds, const std::function<void()>& run)
{
    QList<double> ms;
    QElapsedTimer t;
    for (int round = 0; round <= rounds; ++round) {
        t.start();
        run();
        if (round > 0) // the first round warms the caches
            ms << t.nsecsElapsed() / 1e6;
    }
    return bench::figures(ms);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("tezvan.cash.info=false"));
    QCommandLineParser cli;
    cli.addHelpOption();
    cli.addOption({QStringLiteral("rounds"), QStringLiteral("rounds of measurement"), QStringLiteral("n"),
                   QStringLiteral("7")});
    cli.addOption({QStringLiteral("folder"), QStringLiteral("where the stores go (a real disk)"),
                   QStringLiteral("dir"), QDir::currentPath()});
    cli.process(app);
    // Text that is no number converts to 0, and the lower bound lifts 0 or a negative count to 1,
    // so the figures have at least one sample.
    const int rounds = std::max(1, cli.value(QStringLiteral("rounds")).toInt());
    // Declared outside the try block, so on a normal end the database and the exporter are
    // destroyed before the folder and its stores are deleted.
    QTemporaryDir work(
        QDir(cli.value(QStringLiteral("folder"))).filePath(QStringLiteral("export_bench-XXXXXX")));
    if (!work.isValid())
        qFatal("cannot make a folder for the stores");
    try {
        const int items = 100000;
        const QString store = QDir(work.path()).filePath(QStringLiteral("stock.fdb"));
        Database db;
        db.create(store, QString());
        createSchema(db, storeSchema());
        bench::populate(db, items, 0);
        db.commit();

        ExportDialogs dialogs;
        NoDesktop opener;
        SystemClock clock;
        StockExport exporter(db, dialogs, opener, clock,
                             QDir(work.path()).filePath(QStringLiteral("aktarilan")));
        // The list is filled once here, outside the clock; the first measurement then exports this
        // same open list in every round and so leaves out the cost of reading it.
        exporter.open();
        if (exporter.list().isEmpty())
            qFatal("the list shows no item");
        qint64 size = 0;
        const bench::Figures write = timed(rounds, [&] {
            const std::optional<QString> path = exporter.exportList();
            if (!path)
                qFatal("nothing was exported");
            // The size has to be taken before the file is removed; each round overwrites it, so
            // the last round's value is printed.
            size = QFileInfo(*path).size();
            QFile::remove(*path);
        });
        // Opens the list anew in every round, so the gap between this median and the one above is
        // roughly the price of reading the items.
        const bench::Figures readAndWrite = timed(rounds, [&] {
            exporter.open();
            const std::optional<QString> path = exporter.exportList();
            if (!path)
                qFatal("nothing was exported");
            QFile::remove(*path);
        });
        // Ends the bench's own connection first, so the backups of this store run without it.
        db.close();

        const QString password;
        const bench::Figures large = timed(rounds, [&] {
            const QString out = QDir(work.path()).filePath(QStringLiteral("stock.fbk"));
            // Clears the previous round's backup so that each round writes a new file. The last
            // one stays, as its size is read after the rounds.
            QFile::remove(out);
            backup::backupDatabase(store, out, password);
        });
        const qint64 largeSize = QFileInfo(QDir(work.path()).filePath(QStringLiteral("stock.fbk"))).size();

        // The demo store, as the store-database tool makes it.
        const QString demo = QDir(work.path()).filePath(QStringLiteral("demo.fdb"));
        QProcess tool;
        tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tezvan-db"),
                   {QStringLiteral("create"), demo, QStringLiteral("--admin-user"), QStringLiteral("A"),
                    QStringLiteral("--admin-password"), QStringLiteral("a"),
                    QStringLiteral("--manager-password"), QStringLiteral("m"), QStringLiteral("--demo")});
        // A tool that cannot start or runs past 60 seconds fails the first test, one that ends
        // with an error code the second.
        if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
            qFatal("tezvan-db could not make the demo store: %s", tool.readAllStandardError().constData());
        const bench::Figures small = timed(rounds, [&] {
            const QString out = QDir(work.path()).filePath(QStringLiteral("demo.fbk"));
            QFile::remove(out);
            backup::backupDatabase(demo, out, password);
        });

        std::printf("medians in ms (p90)                          median      p90   target\n");
        // The target is only printed for the reader to compare: an export median of 3500 ms would
        // still end with exit code 0.
        std::printf("export of %d items, list open      %9.1f %8.1f   <= 3000 ms  (%lld bytes)\n", items,
                    write.median, write.p90, static_cast<long long>(size));
        std::printf("read the list and export               %9.1f %8.1f   -\n", readAndWrite.median,
                    readAndWrite.p90);
        std::printf("backup of the demo store, embedded     %9.1f %8.1f   figure\n", small.median, small.p90);
        std::printf("backup of %d items, embedded      %9.1f %8.1f   figure  (%lld bytes)\n", items,
                    large.median, large.p90, static_cast<long long>(largeSize));
    } catch (const DatabaseError& e) {
        qFatal("%s", e.what());
    }
    return 0;
}
