// What a year of trade costs the windows: every back-office action that shows a fixed amount
// (a window opening, a search keystroke, a week's records, a report's first page) and the
// till's own actions, timed on a day-one store and on a year-old one, the two taking turns
// in every round so that both meet the same disk and the same neighbours.
//
//   growth_bench [--quick] [--rounds N] [--folder DIR] [--cache DIR]
//
// Day one: 1,000 items, 10,000 journal and cash-book rows, 1,000 sales, 100 customers with
// 1,000 account rows. A year: 100,000 items, 1,000,000 journal and cash-book rows, 300,000
// sales, 10,000 customers with 1,000,000 account rows (--quick: a tenth). The filled stores
// are kept in the cache folder. Prints a table of medians, day one, year old and growth, and
// last "growth=G": the worst growth over the actions that show a fixed amount.
#include "BenchSupport.h"
#include "SalesTill.h"
#include "common/platform/CapsLock.h"
#include "common/report/PdfOutput.h"
#include "common/report/ReportOutput.h"
#include "common/report/windows/ReportPreview.h"
#include "store/accounts/customers/windows/Tmusteri.h"
#include "store/cash/CashDesk.h"
#include "store/cash/DayEnd.h"
#include "store/cash/export/FileOpener.h"
#include "store/cash/export/windows/TForm20.h"
#include "store/cash/lists/ListReports.h"
#include "store/cash/records/windows/Tfrmkayit.h"
#include "store/cash/records/windows/Tfrmsatis.h"
#include "store/cash/summary/DaySummary.h"
#include "store/cash/windows/Tfrmkasa.h"
#include "store/sales/StoredReceipts.h"
#include "store/stock/windows/TForm15.h"
#include "tools/backup/DatabaseBackup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

namespace {
using namespace bench;

struct Year {
    Size till;
    int sales, customers, accountRows, closedDays;
    QString name() const
    {
        return till.name() + QStringLiteral("-%1-%2-%3").arg(sales).arg(customers).arg(accountRows);
    }
};

const QDate benchDay(2026, 12, 20);

void fillYear(Database& db, const Year& y)
{
    fill(db, y.till.items, y.till.journal, y.till.cash);
    fillSales(db, y.sales);
    db.execute(
        QStringLiteral("EXECUTE BLOCK (N INTEGER = ?) AS DECLARE I INTEGER = 0; BEGIN "
                       "WHILE (I < N) DO BEGIN "
                       "INSERT INTO CARILER (MUSNO, MUS_ADI, MUS_TEL, BAKIYE, TARIH) VALUES "
                       "(GEN_ID(CARILER_MUSNO_GEN2, 1), 'MUSTERI ' || LPAD(MOD(:I * 7919, :N), 6, '0'), "
                       "'0532 ' || LPAD(:I, 7, '0'), 100, CAST('2026-01-01' AS TIMESTAMP)); "
                       "I = I + 1; END END"),
        {y.customers});
    db.execute(QStringLiteral(
                   "EXECUTE BLOCK (N INTEGER = ?, C INTEGER = ?) AS DECLARE I INTEGER = 0; BEGIN "
                   "WHILE (I < N) DO BEGIN "
                   "INSERT INTO CARIDETAY (CARIID, MUSNO, SATNO, TARIH, TUTARI, KASIYER, BARKOD, ADI, "
                   "ADEDI, FIYATI, TUTAR, KALAN) VALUES (GEN_ID(CARIDETAY_CARIID_GEN, 1), MOD(:I, :C) + 1, "
                   ":I, DATEADD(-MOD(:I, 365) DAY TO CAST('2026-12-20' AS DATE)), 2.5, 'KASIYER', "
                   "'8690000000001', 'URUN', 1, 2.5, 2.5, 100); "
                   "I = I + 1; END END"),
               {y.accountRows, y.customers});
    db.execute(
        QStringLiteral("EXECUTE BLOCK (N INTEGER = ?) AS DECLARE I INTEGER = 1; BEGIN "
                       "WHILE (I <= N) DO BEGIN "
                       "INSERT INTO GUNGUNSATIS (TARIH, SAAT, TUTAR, KASIYER, NAKIT, KAR) VALUES "
                       "(DATEADD(-:I DAY TO CAST('2026-12-20' AS DATE)), '23:00', 2500, 'KASIYER', 2000, "
                       "300); "
                       "I = I + 1; END END"),
        {y.closedDays});
    db.commit();
    refreshStatistics(db);
}

// Answers what the day end and the windows ask as a shopkeeper would: the day end yes, its
// slip no, the new day's float 0. What else is said is printed once, as it is a fault of the
// bench or a change of the program worth seeing.
class ShopkeeperDialogs : public Dialogs {
public:
    void message(const QString& text, const QString&) override { said(text); }
    void error(const QString& text) override { said(text); }
    bool confirm(const QString& text, const QString& caption, Icon) override
    {
        const bool dayEnd =
            caption.contains(QLatin1String("Gun bası")) || text.contains(QLatin1String("Gun Sonu"));
        if (!dayEnd)
            said(text);
        return dayEnd;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&, Echo) override
    {
        return QStringLiteral("0");
    }
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }

private:
    void said(const QString& text)
    {
        if (!m_seen.contains(text)) {
            m_seen.insert(text);
            std::printf("# the program said: %s\n", qPrintable(QString(text).simplified()));
        }
    }
    QSet<QString> m_seen;
};

class CapsOn : public CapsLock {
public:
    std::optional<bool> isCapsLockOn() override { return true; }
    Result setCapsLock(bool) override { return {true, {}}; }
};

class NoDesktop : public FileOpener {
public:
    bool open(const QString&) override { return true; }
};

// A clock one day further at every day end, so that each closes a day of its own; it starts
// today, as the till's receipts are dated by the machine's clock and a day end dated before
// them is refused.
class DayClock : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate::currentDate().addDays(m_days), QTime(18, 0)); }
    void nextDay() { ++m_days; }

private:
    int m_days = 0;
};

// The actions, each timed once a round.
class Office {
public:
    Office(TillStore& till, const QString& folder) : m_till(till), m_db(till.db), m_folder(folder)
    {
        m_user.userName = QStringLiteral("KASIYER");
    }

    template <class F> void time(const QString& op, F&& f)
    {
        QElapsedTimer t;
        t.start();
        f();
        m_ms[op].append(msSince(t));
    }

    void round(int r)
    {
        const auto show = [](QWidget& w) {
            w.show();
            QApplication::processEvents();
        };
        const QString password = QStringLiteral("md456");
        {
            std::unique_ptr<Tfrmsatis> w;
            time(QStringLiteral("sales records window opens"), [&] {
                w = std::make_unique<Tfrmsatis>(m_db, m_clock, m_dialogs, password, m_output);
                show(*w);
            });
            w->Dt_Baslangic->setDate(benchDay.addDays(-6));
            w->Dt_Bitis->setDate(benchDay);
            time(QStringLiteral("sales records, 7 days between dates"), [&] {
                w->Btn_IkiTarihArasi->click();
                QApplication::processEvents();
            });
        }
        {
            Tfrmkayit w(m_db, m_clock, m_dialogs, password, m_output);
            show(w);
            w.Dt_Baslangic->setDate(benchDay.addDays(-6));
            w.Dt_Bitis->setDate(benchDay);
            time(QStringLiteral("sold lines, 7 days between dates"), [&] {
                w.Btn_IkiTarihArasi->click();
                QApplication::processEvents();
            });
        }
        time(QStringLiteral("customers window opens"), [&] {
            Tmusteri w(m_db, m_dialogs, m_clock, m_output, QStringLiteral("KASIYER"));
            show(w);
        });
        {
            TForm15 w(m_db, m_dialogs, m_caps);
            show(w);
            // Each keystroke of a code that matches every item, then the next digit.
            const QString typed = QStringLiteral("8690");
            for (QChar c : typed)
                time(QStringLiteral("stock list, a keystroke of the barcode search"), [&] {
                    QTest::keyClick(w.Edt_BarkodaGore, c.toLatin1());
                    QApplication::processEvents();
                });
        }
        time(QStringLiteral("export window opens"), [&] {
            TForm20 w(m_db, m_dialogs, m_desktop, m_clock, m_folder);
            show(w);
        });
        time(QStringLiteral("day at a glance: its figures read"), [&] { DaySummary(m_db, m_clock).read(); });
        ListReports reports(m_db, m_dialogs, m_output, m_clock);
        time(QStringLiteral("report: day by day"), [&] { reports.document(ListReports::Kind::DailySales); });
        time(QStringLiteral("report: stock list, first page in preview"), [&] {
            ReportPreview preview(reports.pages(ListReports::Kind::Stock), m_output);
            show(preview);
        });
        ReportDocument stock;
        time(QStringLiteral("report: stock list laid out (all pages)"),
             [&] { stock = reports.document(ListReports::Kind::Stock); });
        const QString pdf = QDir(m_folder).filePath(QStringLiteral("stok.pdf"));
        // The PDF writer alone, over pages already laid out, and the whole print as the
        // preview's "Yazdır" makes it: rows read and pages laid out as they are written.
        time(QStringLiteral("report: stock list, PDF of the laid-out pages"), [&] {
            QString error;
            if (!writePdf(stock, pdf, &error))
                qFatal("no PDF: %s", qPrintable(error));
        });
        time(QStringLiteral("report: stock list to PDF"), [&] {
            QString error;
            const std::shared_ptr<ReportPages> pages = reports.pages(ListReports::Kind::Stock);
            if (!writePdf(*pages, pdf, &error) || !pages->failure().isEmpty())
                qFatal("no PDF: %s %s", qPrintable(error), qPrintable(pages->failure()));
        });
        m_pages = int(stock.pages.size());
        if (r == 0) {
            const QString fbk = QDir(m_folder).filePath(QStringLiteral("yedek.fbk"));
            QFile::remove(fbk);
            time(QStringLiteral("backup"),
                 [&] { backup::backupDatabase(m_db.path(), fbk, QStringLiteral("masterkey")); });
            m_backupBytes = QFileInfo(fbk).size();
            QFile::remove(fbk);
        }
        time(QStringLiteral("till: cash window opens"), [&] {
            StoredReceipts receipts(m_db);
            Tfrmkasa w(m_db, m_clock, m_dialogs, m_user, password, m_output, receipts);
            show(w);
        });
        time(QStringLiteral("till: day end"), [&] {
            CashDesk desk(m_db, m_clock, m_dialogs, m_user, password);
            StoredReceipts receipts(m_db);
            DayEnd end(m_db, m_clock, m_dialogs, desk, receipts, QStringLiteral("KASIYER"));
            if (end.run() != DayEnd::Outcome::Closed)
                qFatal("the day end did not close the day");
        });
        m_clock.nextDay();
        QRandomGenerator random(20261231 + r);
        m_till.windowReceipt(random);
        m_till.reopen(random);
    }

    QList<double> samples(const QString& op) const
    {
        const QHash<QString, QString> tills = {
            {QStringLiteral("till: scan on the window"), QStringLiteral("window scan")},
            {QStringLiteral("till: F8"), QStringLiteral("F8")},
            {QStringLiteral("till: restart, 20 open lines"), QStringLiteral("restart")}};
        return tills.contains(op) ? m_till.samples(tills.value(op)) : m_ms.value(op);
    }
    int pages() const { return m_pages; }
    qint64 backupBytes() const { return m_backupBytes; }

private:
    TillStore& m_till;
    Database& m_db;
    QString m_folder;
    DayClock m_clock;
    ShopkeeperDialogs m_dialogs;
    ReportOutput m_output{m_dialogs};
    NoDesktop m_desktop;
    CapsOn m_caps;
    SignedInUser m_user;
    QHash<QString, QList<double>> m_ms;
    int m_pages = 0;
    qint64 m_backupBytes = 0;
};

} // namespace

int main(int argc, char** argv)
{
    offscreenWindows();
    QLoggingCategory::setFilterRules(QStringLiteral("tezvan.*.info=false"));
    QApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addHelpOption();
    cli.addOption({QStringLiteral("quick"), QStringLiteral("a year-old store a tenth of the full size")});
    cli.addOption(countOption("rounds", "measured rounds (each: every action once on each store)", 7));
    cli.addOption(folderOption());
    cli.addOption({QStringLiteral("cache"), QStringLiteral("where filled stores are kept between runs"),
                   QStringLiteral("dir"),
                   QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bench-cache"))});
    cli.process(app);
    const int rounds = std::max(1, cli.value(QStringLiteral("rounds")).toInt());
    const Year dayOne{{1000, 10000, 10000}, 1000, 100, 1000, 30};
    const Year year = cli.isSet(QStringLiteral("quick"))
                          ? Year{{10000, 100000, 100000}, 30000, 1000, 100000, 365}
                          : Year{{100000, 1000000, 1000000}, 300000, 10000, 1000000, 365};
    const QString cache = QDir::cleanPath(cli.value(QStringLiteral("cache")));
    if (!QDir().mkpath(cache))
        qFatal("cannot make %s", qPrintable(cache));
    QTemporaryDir work(
        QDir(cli.value(QStringLiteral("folder"))).filePath(QStringLiteral("growth_bench-XXXXXX")));
    if (!work.isValid())
        qFatal("cannot make a folder for the stores");

    // Fixed amount: what the person sees does not grow with the store. The rest grows with
    // what it must show or carry (every page of a list, the whole file).
    const QStringList fixed = {QStringLiteral("sales records window opens"),
                               QStringLiteral("sales records, 7 days between dates"),
                               QStringLiteral("sold lines, 7 days between dates"),
                               QStringLiteral("customers window opens"),
                               QStringLiteral("stock list, a keystroke of the barcode search"),
                               QStringLiteral("export window opens"),
                               QStringLiteral("report: day by day"),
                               QStringLiteral("report: stock list, first page in preview"),
                               QStringLiteral("day at a glance: its figures read"),
                               QStringLiteral("till: scan on the window"),
                               QStringLiteral("till: F8"),
                               QStringLiteral("till: restart, 20 open lines"),
                               QStringLiteral("till: cash window opens"),
                               QStringLiteral("till: day end")};
    const QStringList growing = {QStringLiteral("report: stock list laid out (all pages)"),
                                 QStringLiteral("report: stock list, PDF of the laid-out pages"),
                                 QStringLiteral("report: stock list to PDF"), QStringLiteral("backup")};
    try {
        const QString layout = layoutKey(work.path());
        std::vector<std::unique_ptr<TillStore>> tills;
        std::vector<std::unique_ptr<Office>> offices;
        for (const Year& y : {dayOne, year}) {
            const QString sub = QDir(work.path()).filePath(y.name());
            QDir().mkpath(sub);
            const QString path =
                cachedStore(y.name(), cache, layout, sub, [&](Database& db) { fillYear(db, y); });
            tills.push_back(std::make_unique<TillStore>(path, y.till));
            offices.push_back(std::make_unique<Office>(*tills.back(), sub));
        }
        // Round 0 warms both stores and is not counted (but for the one backup).
        for (int r = 0; r <= rounds; ++r) {
            for (auto& o : offices)
                o->round(r);
            if (r == 0)
                for (auto& t : tills)
                    t->forget();
        }
        std::printf("# stock list: %d and %d pages; backup files of %.1f and %.1f MB\n", offices[0]->pages(),
                    offices[1]->pages(), offices[0]->backupBytes() / 1e6, offices[1]->backupBytes() / 1e6);
        std::printf("%-48s %12s %12s %8s\n", "action (median)", "day one", "year old", "growth");
        double worst = 0;
        for (const QStringList* list : {&fixed, &growing})
            for (const QString& op : *list) {
                const double a = figures(offices[0]->samples(op)).median;
                const double b = figures(offices[1]->samples(op)).median;
                const double g = a > 0 ? b / a : 0;
                std::printf("%-48s %9.2f ms %9.2f ms %8.2f%s\n", qPrintable(op), a, b, g,
                            list == &growing ? "  (grows with what it shows)" : "");
                if (list == &fixed)
                    worst = std::max(worst, g);
            }
        std::printf("growth=%.2f\n", worst);
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "database error: %s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
