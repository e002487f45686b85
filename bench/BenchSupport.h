#pragma once
// What the benchmarks share: a store full of items, quiet ports and the figures.
#include "common/database/Database.h"
#include "common/database/Schema.h"
#include "common/platform/Sounds.h"
#include "common/ui/Dialogs.h"

#include <QCommandLineOption>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QMessageLogContext>
#include <QTemporaryDir>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace bench {

// Windows are drawn offscreen unless a platform is named; the offscreen
// platform's complaints about what it cannot do (size hints, raising a
// window) stay out of the figures. Call before the application object is made.
inline void offscreenWindows()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (!text.contains(QLatin1String("This plugin does not support")))
            std::fprintf(stderr, "%s%s\n", type == QtFatalMsg ? "fatal: " : "", qPrintable(text));
        if (type == QtFatalMsg)
            std::abort();
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Every question is a fault of the benchmark: it stops with the text.
class NoQuestions : public Dialogs {
public:
    void message(const QString& text, const QString&) override { fail(text); }
    void error(const QString& text) override { fail(text); }
    bool confirm(const QString& text, const QString&, Icon) override
    {
        fail(text);
        return false;
    }
    std::optional<QString> input(const QString&, const QString& prompt, const QString&, Echo) override
    {
        fail(prompt);
        return std::nullopt;
    }
    std::optional<QString> openFile(const QString& title, const QString&, const QString&) override
    {
        fail(title);
        return std::nullopt;
    }

private:
    static void fail(const QString& text) { qFatal("the benchmark met a dialog: %s", qPrintable(text)); }
};

class Quiet : public Sounds {
public:
    void beep() override {}
    void errorSound() override {}
};

inline double msSince(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

// "--folder": the store belongs on a real disk, as at a till; a RAM disk
// would hide the cost of the commits.
inline QCommandLineOption folderOption()
{
    return {QStringLiteral("folder"), QStringLiteral("where the store is built (a real disk)"),
            QStringLiteral("dir"), QDir::currentPath()};
}

inline QCommandLineOption countOption(const char* name, const char* what, int byDefault)
{
    return {QLatin1String(name), QLatin1String(what), QStringLiteral("n"), QString::number(byDefault)};
}

// An empty store database in a folder of its own below `below`; the folder
// goes when the benchmark ends.
class BenchStore {
    QTemporaryDir m_folder; // made before the database in it, removed after

public:
    BenchStore(const QString& below, const char* name)
        : m_folder(QDir(below).filePath(QLatin1String(name) + QStringLiteral("-XXXXXX")))
    {
        if (!m_folder.isValid())
            qFatal("cannot make a folder for the store");
        db.create(filePath(QStringLiteral("store.fdb")), QStringLiteral("masterkey"));
        createSchema(db, storeSchema());
        db.commit();
    }
    QString folder() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

    Database db;
};

inline QString barcodeOf(int i)
{
    return QStringLiteral("869%1").arg(i, 10, 10, QLatin1Char('0'));
}

// A store that was ever backed up and restored has real index statistics.
inline void refreshStatistics(Database& db)
{
    for (const Row& r : db.query(QStringLiteral("SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE "
                                                "COALESCE(RDB$SYSTEM_FLAG, 0) = 0")))
        db.execute(QStringLiteral("SET STATISTICS INDEX %1")
                       .arg(r.text(QStringLiteral("RDB$INDEX_NAME")).trimmed()));
    db.commit();
}

// A year of n receipts up to 2026-12-20, a third of them by card.
inline void fillSales(Database& db, int n)
{
    db.execute(
        QStringLiteral(
            "EXECUTE BLOCK (N INTEGER = ?, PERDAY INTEGER = ?) AS DECLARE I INTEGER = 0; BEGIN "
            "WHILE (I < N) DO BEGIN "
            "INSERT INTO SATIS (SATIS_ID, FIS_NO, TARIH, TUTAR, KIME, SAT_SEKLI, SATIS_TKDV, KASIYER) "
            "VALUES (GEN_ID(GEN_SATIS_ID, 1), MOD(:I, :PERDAY) + 1, DATEADD(-FLOOR(:I / :PERDAY) DAY TO "
            "CAST('2026-12-20' AS DATE)), 25.5, 'Perakende Müşteri', "
            "IIF(MOD(:I, 3) = 0, 'Kredikarti', 'Pesin'), 2, 'KASIYER'); "
            "I = I + 1; END END"),
        {n, std::max(1, n / 365)});
    db.commit();
}

// A store as a year of trade leaves it: the items, a journal of sale lines
// whose receipt numbers start again each day, and a cash book of running rows.
// Days are whole: in dialect 1 a division of whole numbers has decimals, which
// DATEADD would round.
inline void fill(Database& db, int items, int journal, int cash)
{
    QElapsedTimer t;
    t.start();
    // Names run in another order than barcodes, as in a real store.
    db.execute(QStringLiteral(
                   "EXECUTE BLOCK (N INTEGER = ?) AS DECLARE I INTEGER = 0; BEGIN "
                   "WHILE (I < N) DO BEGIN "
                   "INSERT INTO STOK (STK_IDN, STOK_BARKOD, STK_ADI, SATISTURU, KDV, STK_ALIS, STK_SATIS, "
                   "STKSATIS2, "
                   "STOK_MEVCUTU, STK_GRUBU, STOK_NUM) VALUES (GEN_ID(STOK_STK_IDN_GEN, 1), "
                   "'869' || LPAD(:I, 10, '0'), 'URUN ' || LPAD(MOD(:I * 7919, :N), 7, '0'), 'ADET', 8, "
                   "1.25, 2.5, 0, "
                   "1000000, 'GRUP ' || MOD(:I, 40), :I); "
                   "I = I + 1; END END"),
               {items});
    // A day of the journal: PERDAY rows, ten lines a receipt, receipts numbered from 1.
    db.execute(
        QStringLiteral("EXECUTE BLOCK (N INTEGER = ?, M INTEGER = ?, PERDAY INTEGER = ?) AS DECLARE I "
                       "INTEGER = 0; BEGIN "
                       "WHILE (I < N) DO BEGIN "
                       "INSERT INTO GUNLUKSATIS (KAY_IDN, TARIH, SATISNO, BARKODNO, ADI, SATIS_FIYATI, "
                       "SATIS_ADEDI, SATISTUTARI, KDV, NETF, STOKMEVCUTU, KASIYER, STK_GRUBU, GRUBU, KAYSE) "
                       "VALUES (GEN_ID(GUNLUKSATIS_KAY_IDN_GEN, 1), DATEADD(-FLOOR(:I / :PERDAY) DAY TO "
                       "CAST('2026-12-20' AS DATE)), MOD(:I, :PERDAY) / 10 + 1, '869' || LPAD(MOD(:I * 31, "
                       ":M), 10, '0'), "
                       "'URUN', 2.5, 1, 2.5, 0.2, 2.3, 1000, 'cikis', 'GRUP', 'KASIYER', 'satis'); "
                       "I = I + 1; END END"),
        {journal, items, std::max(10, journal / 365)});
    // One cash-book row a receipt, each carrying the balances forward.
    db.execute(
        QStringLiteral(
            "EXECUTE BLOCK (N INTEGER = ?, PERDAY INTEGER = ?) AS DECLARE I INTEGER = 0; BEGIN "
            "WHILE (I < N) DO BEGIN "
            "INSERT INTO KASA (KASID, TARIH, FISNO, ISLEMTUR, ISLEMSEK, NAKIT, BAKIYE, KBAKIYE, CBAKIYE, "
            "IBAKIYE, EBAKIYE, TAHTOP, ODTOP, GUNBASI, KAR, TOPLAM) VALUES (GEN_ID(KASA_KASID_GEN1, 1), "
            "DATEADD(-FLOOR(:I / :PERDAY) DAY TO CAST('2026-12-20' AS DATE)), MOD(:I, :PERDAY) + 1, 'Giris', "
            "'Pesinsatis', 25, 25 * MOD(:I, :PERDAY) + 25, 0, 0, 0, 0, 0, 0, 0, MOD(:I, :PERDAY) + 1, "
            "25 * MOD(:I, :PERDAY) + 25); "
            "I = I + 1; END END"),
        {cash, std::max(1, cash / 365)});
    db.commit();
    refreshStatistics(db);
    std::printf("# filled %d items, %d journal rows, %d cash-book rows in %.1f s\n", items, journal, cash,
                t.elapsed() / 1000.0);
    std::fflush(stdout);
}

inline void populate(Database& db, int items, int journal)
{
    fill(db, items, journal, 0);
}

// The index layout a new store gets, so that a cached store is never one
// built under another schema.
inline QString layoutKey(const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("layout.fdb"));
    Database db;
    db.create(path, QStringLiteral("masterkey"));
    createSchema(db, storeSchema());
    QByteArray layout;
    for (const Row& r : db.query(QStringLiteral(
             "SELECT i.RDB$INDEX_NAME, i.RDB$RELATION_NAME, COALESCE(i.RDB$INDEX_TYPE, 0), s.RDB$FIELD_NAME "
             "FROM RDB$INDICES i LEFT JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
             "WHERE COALESCE(i.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1, s.RDB$FIELD_POSITION")))
        for (int c = 0; c < 4; ++c)
            layout += r.at(c).toString().trimmed().toUtf8() + ' ';
    db.close();
    QFile::remove(path);
    return QString::fromLatin1(QCryptographicHash::hash(layout, QCryptographicHash::Sha1).toHex().left(12));
}

// A store filled by `fillIt`, kept in the cache folder under its name and the index layout,
// and copied into `work` for this run; the copy's path.
inline QString cachedStore(const QString& name, const QString& cache, const QString& layout,
                           const QString& work, const std::function<void(Database&)>& fillIt)
{
    const QString cached = QDir(cache).filePath(QStringLiteral("store-%1-%2.fdb").arg(name, layout));
    if (!QFile::exists(cached)) {
        const QString filling = cached + QStringLiteral(".part");
        QFile::remove(filling);
        {
            Database db;
            db.create(filling, QStringLiteral("masterkey"));
            createSchema(db, storeSchema());
            fillIt(db);
        }
        if (!QFile::rename(filling, cached))
            qFatal("cannot keep %s", qPrintable(cached));
    } else {
        std::printf("# store %s from %s\n", qPrintable(name), qPrintable(cached));
    }
    const QString copy = QDir(work).filePath(QStringLiteral("store-%1.fdb").arg(name));
    if (!QFile::copy(cached, copy))
        qFatal("cannot copy %s", qPrintable(cached));
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

struct Figures {
    double median = 0, p90 = 0, p95 = 0;
};

inline Figures figures(QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) {
        return ms.at(std::min<qsizetype>(ms.size() - 1, qsizetype(q * ms.size())));
    };
    if (ms.isEmpty())
        return {};
    return {at(0.5), at(0.9), at(0.95)};
}

} // namespace bench
