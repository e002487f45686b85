#pragma once
// What the benchmarks share: a store full of items, quiet ports and the figures.
#include "common/database/Database.h"
#include "common/platform/Sounds.h"
#include "common/ui/Dialogs.h"

#include <QElapsedTimer>
#include <QList>
#include <algorithm>
#include <cstdio>

namespace bench {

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

inline QString barcodeOf(int i)
{
    return QStringLiteral("869%1").arg(i, 10, 10, QLatin1Char('0'));
}

inline void populate(Database& db, int items, int journal)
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
    db.execute(
        QStringLiteral(
            "EXECUTE BLOCK (N INTEGER = ?, M INTEGER = ?) AS DECLARE I INTEGER = 0; BEGIN "
            "WHILE (I < N) DO BEGIN "
            "INSERT INTO GUNLUKSATIS (KAY_IDN, TARIH, SATISNO, BARKODNO, ADI, SATIS_FIYATI, "
            "SATIS_ADEDI, SATISTUTARI, KDV, NETF, STOKMEVCUTU, KASIYER, STK_GRUBU, GRUBU, KAYSE) "
            "VALUES (GEN_ID(GUNLUKSATIS_KAY_IDN_GEN, 1), DATEADD(-MOD(:I, 365) DAY TO "
            "CAST('2026-12-20' AS DATE)), :I / 20, '869' || LPAD(MOD(:I, :M), 10, '0'), 'URUN', 2.5, 1, "
            "2.5, 0.2, 2.3, 1000, 'cikis', 'GRUP', 'KASIYER', 'satis'); "
            "I = I + 1; END END"),
        {journal, items});
    db.commit();
    std::printf("# populated %d items, %d journal rows in %.1f s\n", items, journal, t.elapsed() / 1000.0);
    std::fflush(stdout);
}

struct Figures {
    double median = 0, p95 = 0;
};

inline Figures figures(QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) {
        return ms.at(std::min<qsizetype>(ms.size() - 1, qsizetype(q * ms.size())));
    };
    return {at(0.5), at(0.95)};
}

} // namespace bench
