// Connection and lookup costs of the store database: median time to open a
// connection, and of one indexed STOK lookup by barcode on 100,000 items,
// embedded and (when TEZVAN_TEST_SERVER / TEZVAN_TEST_PASSWORD are set) through the server.
//
//   db_bench [ITEMS]

#include "common/database/Database.h"
#include "common/database/Schema.h"
#include "common/platform/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace {

// Fills a throwaway STOK table, then times connecting to it and finding items by barcode, in
// microseconds. populate() writes through a connection of its own and measure() opens fresh ones,
// first on a local file and then, if a server is named, on a second store there. The barcodes are
// built twice, by code() and by LPAD in the SQL, and the two forms must agree or the lookups fail.
struct Figures {
    double median, p95;
};

// Needs at least one sample. Of 30 sorted values it takes index 15 as the median and 28 as p95; of
// 2,000, indexes 1000 and 1900.
Figures figures(std::vector<double> us)
{
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us[std::min(us.size() - 1, us.size() * 95 / 100)]};
}

QString code(int i)
{
    return QStringLiteral("869%1").arg(i, 10, 10, QLatin1Char('0'));
}

void populate(const QString& path, const QString& password, int items)
{
    Database db;
    db.create(path, password);
    createSchema(db, storeSchema());
    db.execute(QStringLiteral("EXECUTE BLOCK AS DECLARE i INTEGER = 0; BEGIN WHILE (i < %1) DO BEGIN "
                              "INSERT INTO STOK (STK_IDN, STOK_BARKOD, STK_ADI, KDV, STK_ALIS, STK_SATIS, "
                              "SATISTURU, STOK_MEVCUTU) VALUES (:i + 1, '869' || LPAD(:i, 10, '0'), "
                              "'URUN ' || LPAD(:i, 8, '0'), 10, 5, 7.5, 'ADET', 100); i = i + 1; END END")
                   .arg(items));
    // Without the commit the connections measure() opens would not see the rows.
    db.commit();
}

void measure(const char* label, const QString& path, const QString& password, int items)
{
    std::vector<double> opens;
    for (int i = 0; i < 30; ++i) {
        QElapsedTimer t;
        t.start();
        // Destroyed at the end of the round, after the time is taken, so closing is not counted.
        Database db;
        db.open(path, password);
        opens.push_back(t.nsecsElapsed() / 1000.0);
    }
    Database db;
    db.open(path, password);
    // Sorting by an expression instead of the bare column keeps a plain index on STK_ADI from
    // supplying the order.
    const QString sql =
        QStringLiteral("SELECT FIRST 1 * FROM STOK WHERE STOK_BARKOD = ? ORDER BY STK_ADI || ''");
    db.query(sql, {code(0)}); // prepared once, as on the sales path
    std::vector<double> lookups;
    auto* rng = QRandomGenerator::global();
    for (int i = 0; i < 2000; ++i) {
        // Draws from 0 to items - 1, the numbers populate() wrote, so `items` must be at least 1
        // and a missing row is a fault.
        const QString c = code(int(rng->bounded(items)));
        QElapsedTimer t;
        t.start();
        const auto row = db.queryOne(sql, {c});
        lookups.push_back(t.nsecsElapsed() / 1000.0);
        if (!row || row->text(QStringLiteral("STOK_BARKOD")) != c)
            qFatal("lookup of %s failed", qPrintable(c));
    }
    const Figures o = figures(opens), l = figures(lookups);
    std::printf("%-9s open: median %.0f us, p95 %.0f us (30 runs)\n", label, o.median, o.p95);
    std::printf("%-9s lookup by barcode on %d items: median %.1f us, p95 %.1f us (2000 runs)\n", label, items,
                l.median, l.p95);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int items = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir dir;
    const QString local = QDir(dir.path()).filePath(QStringLiteral("bench.fdb"));
    try {
        populate(local, Settings::defaultDatabasePassword(), items);
        measure("embedded", local, Settings::defaultDatabasePassword(), items);
        const QString server = qEnvironmentVariable("TEZVAN_TEST_SERVER");
        if (!server.isEmpty()) {
            // The server creates its file under its own account, so that user must own the folder.
            // If the change of owner fails, the run warns and goes on.
            if (const passwd* pw = getpwnam("firebird"))
                if (chown(QFile::encodeName(dir.path()).constData(), pw->pw_uid, pw->pw_gid) != 0)
                    qWarning("cannot hand the bench folder to user firebird");
            const QString password = qEnvironmentVariable("TEZVAN_TEST_PASSWORD");
            // The path is in this machine's temporary folder, so the server has to see the same
            // file system.
            const QString remote =
                server + QStringLiteral(":") + QDir(dir.path()).filePath(QStringLiteral("srv.fdb"));
            populate(remote, password, items);
            measure("server", remote, password, items);
        } else {
            std::printf("server: not measured (TEZVAN_TEST_SERVER not set)\n");
        }
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
