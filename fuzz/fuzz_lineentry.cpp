// Enter in the barcode box over a real store database: every prefix, length
// and letter goes through the code router. Nothing may escape as an exception
// or a crash, and the totals the screen shows must be the sums of the lines
// the database holds.
#include "StockItems.h"
#include "common/database/Database.h"
#include "common/database/DatabaseError.h"
#include "common/database/Schema.h"
#include "common/platform/Clock.h"
#include "common/platform/Sounds.h"
#include "common/ui/Dialogs.h"
#include "store/devices/NoDevices.h"
#include "store/sales/ReceiptPort.h"
#include "store/sales/SaleScreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Says yes to every question and gives a small weight or amount to every input box.
class AnsweringDialogs : public Dialogs {
public:
    void message(const QString&, const QString&) override {}
    void error(const QString&) override {}
    bool confirm(const QString&, const QString&, Icon) override { return true; }
    std::optional<QString> input(const QString&, const QString&, const QString&, Echo) override
    {
        return QStringLiteral("250");
    }
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
};

class NoReceipts : public ReceiptPort {
public:
    PrintJob readReceipt(OpenReceipt&, int, int) override { return {}; }
};

struct World {
    QTemporaryDir dir;
    Database db;
    AnsweringDialogs dialogs;
    NoDevices devices;
    RecordingSounds sounds;
    NoReceipts receipts;
    FixedClock clock{QDateTime(QDate(2026, 12, 21), QTime(14, 30))};
    std::unique_ptr<SaleScreen> screen;
    int inputs = 0;

    World()
    {
        const QString path = dir.filePath(QStringLiteral("fuzz.fdb"));
        db.create(path, QStringLiteral("fuzz"));
        createSchema(db, storeSchema());
        //          barcode               name               type              vat buy sell stock
        stockItem(u"8690000000011"_s, u"SU"_s).type(u"ADET"_s).vat(8).prices(1.5, 2.5, 3).stock(100).add(db);
        stockItem(u"00123"_s, u"KIYMA"_s).type(u"KİLO"_s).vat(8).prices(6, 10, 12).stock(5000).add(db);
        stockItem(u"55555"_s, u"YUMURTA"_s).type(u"ADET"_s).vat(1).prices(1, 2).stock(300).add(db);
        stockItem(u"12345"_s, u"PEYNIR"_s).type(u"KİLO"_s).vat(8).prices(8, 12).stock(3000).add(db);
        stockItem(u"2612345678901"_s, u"SABUN"_s).type(u"ADET"_s).vat(20).prices(4, 6).stock(10).add(db);
        db.commit();
        SignedInUser user;
        user.id = 1;
        user.userName = QStringLiteral("FUZZ");
        screen = std::make_unique<SaleScreen>(
            SaleScreen::Services{db, dialogs, devices, sounds, receipts, clock}, user);
        screen->show();
    }

    void check()
    {
        const auto lines = screen->readLines();
        if (!lines)
            return; // refused and shown: not a fault of the router
        double amount = 0;
        for (const OpenLine& l : *lines)
            amount += l.amount;
        const SaleTotals& t = screen->totals();
        if (t.lines != lines->size() || std::abs(t.amount - amount) > 1e-6) {
            std::fprintf(stderr, "totals %d lines %.2f, database %d lines %.2f\n", t.lines, t.amount,
                         int(lines->size()), amount);
            std::abort();
        }
    }

    // A fresh receipt now and then, so the store stays small.
    void clearNow()
    {
        db.execute(QStringLiteral("DELETE FROM GECICI"));
        db.commit();
        screen->show();
    }
};

World* world = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QCoreApplication app(*argc, *argv);
    world = new World;
    return 0;
}

// The input is up to eight codes, one per line, each typed into the box and entered.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList codes = text.split(QLatin1Char('\n'));
    try {
        for (qsizetype i = 0; i < codes.size() && i < 8; ++i) {
            world->screen->setBarcodeText(codes[i].left(40));
            world->screen->enter();
        }
        world->check();
        if (++world->inputs % 64 == 0)
            world->clearNow();
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "escaped: %s\n", qPrintable(e.text()));
        std::abort();
    }
    return 0;
}
