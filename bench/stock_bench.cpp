// The stock window's costs on a store of 10,000 and of 100,000 items:
// opening its list, one search-as-you-type keystroke, saving an edited item
// and the stock value. Run by hand: stock_bench [--rounds n] [--folder dir].
#include "BenchSupport.h"

#include "common/database/Schema.h"
#include "common/platform/CapsLock.h"
#include "common/platform/Clock.h"
#include "store/stock/StockCatalog.h"
#include "store/stock/StockItemForm.h"
#include "store/stock/StockListSearch.h"
#include "store/stock/windows/TForm15.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

class CapsOn : public CapsLock {
public:
    std::optional<bool> isCapsLockOn() override { return true; }
    Result setCapsLock(bool) override { return {true, {}}; }
};

// A save asks for the code of the item to correct, shows that it is stored and
// asks whether another follows: the code, nothing, no.
class SaveDialogs : public bench::NoQuestions {
public:
    QString code;
    void message(const QString&, const QString&) override {}
    bool confirm(const QString&, const QString&, Icon) override { return false; }
    std::optional<QString> input(const QString&, const QString&, const QString&, Echo) override
    {
        return code;
    }
};

struct Result {
    bench::Figures open, key, save, value;
};

Result measure(const QString& folder, int items, int rounds)
{
    const QString path = QDir(folder).filePath(QStringLiteral("stock%1.fdb").arg(items));
    Database db;
    db.create(path, QString());
    createSchema(db, storeSchema());
    bench::populate(db, items, 0);

    SaveDialogs dialogs;
    CapsOn caps;
    SystemClock clock;
    StockItemForm form(db, dialogs, clock, QString());
    TForm15 list(db, dialogs, caps);
    int sink = 0;
    QList<double> open, key, save, value;
    QElapsedTimer t;
    for (int round = 0; round <= rounds; ++round) {
        // Opening: the stock window's item count, and the list window shown
        // with its first page.
        list.hide();
        t.start();
        form.open();
        list.show();
        QCoreApplication::processEvents();
        const double o = t.nsecsElapsed() / 1e6;

        // A keystroke in the list's name box: it holds all but the last letter
        // of an item's name and that letter arrives; the list moves to the match.
        const QString name =
            QStringLiteral("URUN %1").arg((round * 7919 + 13) % items, 7, 10, QLatin1Char('0'));
        list.Edt_AdaGore->setText(name.left(name.size() - 1));
        t.start();
        QTest::keyClick(list.Edt_AdaGore, name.back().toLatin1());
        QCoreApplication::processEvents();
        const double k = t.nsecsElapsed() / 1e6;
        sink += list.Edt_UrunAdi->text() == name ? 1 : 0;

        dialogs.code = bench::barcodeOf((round * 7919) % items);
        form.startNewOrEdit();
        form.setField(StockItemForm::Name, QStringLiteral("URUN DEGISTI %1").arg(round));
        t.start();
        form.save();
        const double s = t.nsecsElapsed() / 1e6;

        t.start();
        form.computeValue();
        const double v = t.nsecsElapsed() / 1e6;
        if (round > 0) {
            open << o;
            key << k;
            save << s;
            value << v;
        }
    }
    if (sink != rounds + 1)
        qFatal("the list did not follow the keystroke (%d of %d)", sink, rounds + 1);
    return {bench::figures(open), bench::figures(key), bench::figures(save), bench::figures(value)};
}

} // namespace

int main(int argc, char** argv)
{
    bench::offscreenWindows();
    QApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addHelpOption();
    cli.addOption({QStringLiteral("rounds"), QStringLiteral("rounds of measurement"), QStringLiteral("n"),
                   QStringLiteral("30")});
    cli.addOption({QStringLiteral("folder"), QStringLiteral("where the stores go (a real disk)"),
                   QStringLiteral("dir"), QDir::currentPath()});
    cli.process(app);
    const int rounds = std::max(1, cli.value(QStringLiteral("rounds")).toInt());
    QTemporaryDir work(
        QDir(cli.value(QStringLiteral("folder"))).filePath(QStringLiteral("stock_bench-XXXXXX")));
    if (!work.isValid())
        qFatal("cannot make a folder for the stores");
    try {
        const Result small = measure(work.path(), 10000, rounds);
        const Result large = measure(work.path(), 100000, rounds);
        std::printf("medians in ms, embedded     10,000 items  100,000 items  ratio\n");
        const auto line = [](const char* what, const bench::Figures& a, const bench::Figures& b,
                             const char* target) {
            std::printf("%-26s %12.2f %14.2f %6.2f   target %s\n", what, a.median, b.median,
                        a.median > 0 ? b.median / a.median : 0.0, target);
        };
        line("open the list", small.open, large.open, "<= 150 ms");
        line("one keystroke", small.key, large.key, "<= 30 ms, ratio <= 1.3");
        line("save an edited item", small.save, large.save, "-");
        line("stock value", small.value, large.value, "<= 200 ms");
    } catch (const DatabaseError& e) {
        qFatal("%s", e.what());
    }
    return 0;
}
