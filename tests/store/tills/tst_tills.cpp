#include "ServerUser.h"
#include "TillFixture.h"
#include "store/cash/CashDesk.h"
#include "store/cash/DayEnd.h"
#include "store/sales/StoredReceipts.h"

#include <QElapsedTimer>
#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// UTF-16 pointers rather than QString allow a constexpr table; a QString is made at each use.
struct Item {
    const char16_t* barcode;
    const char16_t* name;
    // 2.5, 5 and 0.75 are exact in binary, so the small totals below can be compared as plain
    // doubles.
    double price;
    double stock;
};

// Every till sells the same three items: their stock rows are where tills meet.
constexpr Item items[] = {
    {u"8690000000011", u"SU 0,5 LT", 2.5, 100000},
    {u"8690000000028", u"EKMEK", 5, 100000},
    {u"55555", u"YUMURTA", 0.75, 100000},
};

void addItems(Database& db)
{
    for (const Item& i : items)
        stockItem(QString::fromUtf16(i.barcode), QString::fromUtf16(i.name))
            .type(u"ADET"_s)
            .prices(1, i.price)
            .stock(i.stock)
            .add(db);
    // Until this commit the tills, on connections of their own, would not see the items.
    db.commit();
}

// Each row of the cash book carries the one before it forward by its own movement.
void expectRunningBalances(Database& db, double expectedBalance, int expectedRows)
{
    const QList<Row> rows = db.query(u"SELECT KASID, NAKIT, BAKIYE, TOPLAM FROM KASA ORDER BY KASID"_s);
    // A failed check returns from this helper only: the calling test runs on, though it is marked
    // as failed.
    QCOMPARE(rows.size(), expectedRows);
    // Whole kuruş keep rounding errors from piling up over hundreds of rows.
    qint64 balance = 0; // in kuruş
    for (const Row& r : rows) {
        balance += std::llround(r.number(u"NAKIT"_s) * 100);
        // Movements of 5 and then 4 must show balances of 500 and 900 kuruş; two tills that both
        // built on the same earlier row would break the chain here.
        QVERIFY2(std::llround(r.number(u"BAKIYE"_s) * 100) == balance,
                 qPrintable(u"KASID %1: BAKIYE %2, movements add up to %3"_s.arg(r.integer(u"KASID"_s))
                                .arg(r.number(u"BAKIYE"_s))
                                .arg(double(balance) / 100)));
        QCOMPARE(std::llround(r.number(u"TOPLAM"_s) * 100), balance);
    }
    QCOMPARE(balance, std::llround(expectedBalance * 100));
}

} // namespace

// Several tills selling at once on one data path.
class TestTills : public QObject {
    Q_OBJECT

    void addLocations()
    {
        // Kept outside the slots section, or Qt Test would run it as a test of its own.
        QTest::addColumn<bool>("server");
        QTest::newRow("embedded") << false;
        QTest::newRow("server") << true;
    }

private slots:
    void openReceiptsStayWithTheirTill_data() { addLocations(); }
    void openReceiptsStayWithTheirTill()
    {
        QFETCH(bool, server);
        if (server)
            TEZVAN_REQUIRE_SERVER();
        const QString path = server ? testdb::freshServerCopy() : testdb::freshCopy();
        {
            Database setup;
            setup.open(path, testdb::password());
            addItems(setup);
        }
        Till a(path, u"AYSE"_s), b(path, u"MEHMET"_s);
        a.scan(u"8690000000011"_s);
        a.scan(u"55555"_s);
        a.scan(u"55555"_s); // one line of 2
        b.scan(u"8690000000028"_s);
        // 2.5 + 2 x 0.75 = 4, on two lines because the repeated barcode raised the quantity of its
        // line.
        QCOMPARE(a.screen->totals().amount, 4.0);
        QCOMPARE(a.screen->totals().lines, 2);
        QCOMPARE(b.screen->totals().amount, 5.0);
        QCOMPARE(b.screen->totals().lines, 1);

        b.cash(); // b's receipt alone
        QCOMPARE(b.openLines(), 0);
        QCOMPARE(a.openLines(), 2);
        // This connection stays open across a's later sale and has to see it: the sum is 5 here
        // and 9 further down.
        Database reader;
        reader.open(path, testdb::password());
        QCOMPARE(number(reader, u"SELECT SUM(TUTAR) FROM SATIS"_s), 5.0);
        QCOMPARE(number(reader, u"SELECT FIRST 1 BAKIYE FROM KASA ORDER BY KASID DESC"_s), 5.0);

        // A till that starts again finds its own receipt, and only that.
        a.restart();
        QCOMPARE(a.screen->totals().amount, 4.0);
        QCOMPARE(a.screen->totals().lines, 2);
        b.restart();
        QCOMPARE(b.screen->totals().lines, 0);

        a.cash();
        QCOMPARE(number(reader, u"SELECT SUM(TUTAR) FROM SATIS"_s), 9.0);
        // Two rows: b's 5 first, then a's 4, which must carry on from b's balance to reach 9.
        expectRunningBalances(reader, 9, 2);
        // Each till counts its own receipts from 1.
        QCOMPARE(number(reader, u"SELECT FIS_NO FROM SATIS WHERE KASIYER = 'AYSE'"_s), 1.0);
        QCOMPARE(number(reader, u"SELECT FIS_NO FROM SATIS WHERE KASIYER = 'MEHMET'"_s), 1.0);
        // The screen already holds the number of the next receipt, one past the receipt just
        // completed.
        QCOMPARE(a.screen->receiptNo(), 2);
        QCOMPARE(b.screen->receiptNo(), 2);
        QVERIFY2(a.dialogs.messages().isEmpty(), qPrintable(a.dialogs.messages().join(u'|')));
        QVERIFY2(b.dialogs.messages().isEmpty(), qPrintable(b.dialogs.messages().join(u'|')));
    }

    // Every till numbers its receipts from 1, so two open receipts hold lines alike. A till
    // that starts again takes up its own journal rows with its lines: deleting, cancelling or
    // adding to them leaves the other till's rows as they are. A single till on its own file
    // does the same with its own.
    void journalRowsStayWithTheirTill_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("command");
        for (const QString& location : {u"single"_s, u"embedded"_s, u"server"_s})
            for (const QString& command : {u"S"_s, u"Y"_s, u"repeat scan"_s, u"delete button"_s})
                QTest::newRow(qPrintable(location + u' ' + command)) << location << command;
    }
    void journalRowsStayWithTheirTill()
    {
        QFETCH(QString, location);
        QFETCH(QString, command);
        if (location == u"server")
            TEZVAN_REQUIRE_SERVER();
        const QString path = location == u"server" ? testdb::freshServerCopy() : testdb::freshCopy();
        {
            Database setup;
            setup.open(path, testdb::password());
            addItems(setup);
        }
        const QString bread = QString::fromUtf16(items[1].barcode);
        const auto newestKey = [&](Database& db) {
            return int(number(db, u"SELECT MAX(KAY_IDN) FROM GUNLUKSATIS"_s));
        };
        Till a(path, u"AYSE"_s, DatabaseLogin(testdb::password()), location != u"single");
        a.scan(bread);
        const int ownKey = newestKey(a.data);
        std::unique_ptr<Till> b;
        int otherKey = 0;
        if (location != u"single") {
            b = std::make_unique<Till>(path, u"MEHMET"_s);
            b->scan(bread); // the same receipt number, the same line
            otherKey = newestKey(b->data);
            QCOMPARE(a.screen->receiptNo(), b->screen->receiptNo());
        }

        a.restart();
        QCOMPARE(a.screen->totals().lines, 1);
        if (command == u"S") {
            a.dialogs.answerYes();
            a.screen->letterButton(u'S');
        } else if (command == u"Y") {
            a.dialogs.answerYes();
            a.screen->letterButton(u'Y');
        } else if (command == u"repeat scan") {
            a.scan(bread);
        } else {
            a.dialogs.answerYes();
            a.screen->deleteSelectedLine();
        }
        QVERIFY2(a.dialogs.errors().isEmpty(), qPrintable(a.dialogs.errors().join(u'|')));
        QCOMPARE(a.dialogs.answersLeft(), 0);
        const bool merged = command == u"repeat scan";
        QCOMPARE(a.openLines(), merged ? 1 : 0);

        Database reader;
        reader.open(path, testdb::password());
        if (b) {
            const auto other = reader.queryOne(
                u"SELECT SATISNO, SATIS_ADEDI, SATISTUTARI FROM GUNLUKSATIS WHERE KAY_IDN = ?"_s, {otherKey});
            QVERIFY2(other.has_value(), "the other till's journal row is gone");
            QCOMPARE(other->number(u"SATIS_ADEDI"_s), 1.0);
            QCOMPARE(other->number(u"SATISTUTARI"_s), 5.0);
        }
        // The restarted till's rows: none left, or one for the merged line.
        const QList<Row> own =
            reader.query(u"SELECT KAY_IDN, SATIS_ADEDI, SATISTUTARI FROM GUNLUKSATIS WHERE KAY_IDN <> ? "
                         "AND KASIYER = 'cikis' ORDER BY KAY_IDN"_s,
                         {otherKey});
        QCOMPARE(own.size(), merged ? 1 : 0);
        if (merged) {
            QVERIFY(own.first().integer(u"KAY_IDN"_s) != ownKey);
            QCOMPARE(own.first().number(u"SATIS_ADEDI"_s), 2.0);
            QCOMPARE(own.first().number(u"SATISTUTARI"_s), 10.0);
        }
        QCOMPARE(number(reader, u"SELECT STOK_MEVCUTU FROM STOK WHERE STOK_BARKOD = ?"_s, {bread}),
                 items[1].stock - (b ? 1 : 0) - (merged ? 2 : 0));
    }

    // An undefined item's journal row names no barcode; after a restart its line still finds
    // it, and only its own till's.
    void undefinedItemFindsItsJournalRow_data()
    {
        QTest::addColumn<QString>("location");
        QTest::newRow("single") << u"single"_s;
        QTest::newRow("embedded") << u"embedded"_s;
    }
    void undefinedItemFindsItsJournalRow()
    {
        QFETCH(QString, location);
        const QString path = testdb::freshCopy();
        const auto undefinedItem = [](Till& till) {
            till.dialogs.answerText(u"7"_s);
            till.screen->letterButton(u'T');
        };
        Till a(path, u"AYSE"_s, DatabaseLogin(testdb::password()), location != u"single");
        undefinedItem(a);
        std::unique_ptr<Till> b;
        if (location != u"single") {
            b = std::make_unique<Till>(path, u"MEHMET"_s);
            undefinedItem(*b);
        }
        a.restart();
        a.dialogs.answerYes();
        a.screen->letterButton(u'S');
        QVERIFY2(a.dialogs.errors().isEmpty(), qPrintable(a.dialogs.errors().join(u'|')));
        QCOMPARE(a.openLines(), 0);
        Database reader;
        reader.open(path, testdb::password());
        QCOMPARE(number(reader, u"SELECT COUNT(*) FROM GUNLUKSATIS"_s), b ? 1.0 : 0.0);
        if (b)
            QCOMPARE(number(reader, u"SELECT MAX(KAY_IDN) FROM GUNLUKSATIS"_s),
                     number(reader, u"SELECT MAX(KAY_IDN) FROM GUNLUKSATIS WHERE KASANO = ?"_s,
                            {b->screen->openReceipt().lines().tillNumber()}));
    }

    // A journal row an older program wrote has no till. On a single till's own file it is the
    // till's and goes with its line; on a shared data path any till may have written it, so a
    // till that starts again leaves it as it is.
    void untaggedJournalRowsAfterRestart_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("kept");
        QTest::newRow("single") << u"single"_s << false;
        QTest::newRow("embedded") << u"embedded"_s << true;
        QTest::newRow("server") << u"server"_s << true;
    }
    void untaggedJournalRowsAfterRestart()
    {
        QFETCH(QString, location);
        QFETCH(bool, kept);
        if (location == u"server")
            TEZVAN_REQUIRE_SERVER();
        const QString path = location == u"server" ? testdb::freshServerCopy() : testdb::freshCopy();
        {
            Database setup;
            setup.open(path, testdb::password());
            addItems(setup);
        }
        const QString bread = QString::fromUtf16(items[1].barcode);
        Till a(path, u"AYSE"_s, DatabaseLogin(testdb::password()), location != u"single");
        a.scan(bread);
        a.data.execute(u"UPDATE GUNLUKSATIS SET KASANO = NULL"_s);
        a.data.commit();
        a.restart();
        a.dialogs.answerYes();
        a.screen->letterButton(u'S');
        QVERIFY2(a.dialogs.errors().isEmpty(), qPrintable(a.dialogs.errors().join(u'|')));
        QCOMPARE(a.openLines(), 0);
        Database reader;
        reader.open(path, testdb::password());
        QCOMPARE(number(reader, u"SELECT COUNT(*) FROM GUNLUKSATIS"_s), kept ? 1.0 : 0.0);
        QCOMPARE(number(reader, u"SELECT STOK_MEVCUTU FROM STOK WHERE STOK_BARKOD = ?"_s, {bread}),
                 items[1].stock);
    }

    // A store the new program meets before "tezvan-db upgrade" gave it the till numbers: a scan is
    // refused with what to do, and nothing of it is written.
    void storeNotUpgradedIsTold_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("journal column") << u"ALTER TABLE GUNLUKSATIS DROP KASANO"_s;
        QTest::newRow("till register") << u"DROP GENERATOR KASALAR_KASANO_GEN"_s;
    }
    void storeNotUpgradedIsTold()
    {
        QFETCH(QString, missing);
        const QString path = testdb::freshCopy();
        {
            Database setup;
            setup.open(path, testdb::password());
            addItems(setup);
            setup.execute(missing);
            setup.commit();
        }
        Till a(path);
        a.scan(QString::fromUtf16(items[1].barcode));
        QCOMPARE(a.openLines(), 0);
        QVERIFY(!a.dialogs.errors().isEmpty());
        for (const QString& error : a.dialogs.errors())
            QVERIFY2(error.startsWith(u"Veritabanı bu programın sürümünden eski"_s), qPrintable(error));
        Database reader;
        reader.open(path, testdb::password());
        QCOMPARE(number(reader, u"SELECT COUNT(*) FROM GUNLUKSATIS"_s), 0.0);
        QCOMPARE(number(reader, u"SELECT STOK_MEVCUTU FROM STOK WHERE STOK_BARKOD = ?"_s,
                        {QString::fromUtf16(items[1].barcode)}),
                 items[1].stock);
    }

    // A till signed in as the store user the server's set-up makes (not as the administrator)
    // sells and ends the day; a till whose data path is a local file opens it whatever user its
    // settings name.
    void storeUserSellsAndEndsTheDay()
    {
        TEZVAN_REQUIRE_SERVER();
        const QString path = testdb::freshServerCopy();
        {
            Database setup;
            setup.open(path, testdb::password());
            addItems(setup);
        }
        ServerUser storeUser(path);
        bool made = false;
        const QString said = storeUser.make(made);
        QVERIFY2(made, qPrintable(said));
        Till till(path, u"AYSE"_s, storeUser.login());
        QCOMPARE(till.data.queryOne(u"SELECT TRIM(CURRENT_USER) FROM RDB$DATABASE"_s)->at(0).toString(),
                 storeUser.name);
        till.scan(u"8690000000011"_s);
        till.scan(u"55555"_s);
        till.cash();
        till.scan(u"8690000000028"_s);
        till.cash();
        QVERIFY2(till.dialogs.messages().isEmpty(), qPrintable(till.dialogs.messages().join(u'|')));

        CashDesk desk(till.data, till.clock, till.dialogs, till.user, testdb::managerPassword);
        StoredReceipts receipts(till.data, till.local);
        DayEnd dayEnd(till.data, till.clock, till.dialogs, desk, receipts, till.user.userName);
        till.dialogs.answerYes();         // end the day
        till.dialogs.answerNo();          // no Z report
        till.dialogs.answerText(u"20"_s); // the new day's opening cash
        QCOMPARE(dayEnd.run(), DayEnd::Outcome::Closed);
        QCOMPARE(till.dialogs.answersLeft(), 0);
        QVERIFY2(till.dialogs.errors().isEmpty(), qPrintable(till.dialogs.errors().join(u'|')));

        Database reader;
        reader.open(path, testdb::password());
        QCOMPARE(number(reader, u"SELECT COUNT(*) FROM SATIS"_s), 2.0);
        QCOMPARE(number(reader, u"SELECT STOK_MEVCUTU FROM STOK WHERE STK_ADI = 'EKMEK'"_s), 99999.0);
        QCOMPARE(number(reader, u"SELECT FIRST 1 NAKIT FROM GUNGUNSATIS ORDER BY TARIH DESC"_s), 8.25);
        QCOMPARE(number(reader, u"SELECT FIRST 1 BAKIYE FROM KASA ORDER BY KASID DESC"_s), 20.0);
        QCOMPARE(number(till.local, u"SELECT FISNO FROM FIS"_s), 1.0);

        Database local;
        local.open(testdb::freshCopy(), storeUser.login());
        QCOMPARE(number(local, u"SELECT COUNT(*) FROM FIS"_s), 1.0);
    }

    // Another till holding an item's stock row is waited for; a hold that
    // outlasts every attempt is told in Turkish and leaves nothing written.
    void heldStockRowIsWaitedFor_data()
    {
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<bool>("written");
        // The short hold must end within the till's attempts and the long one must outlast them
        // all; changing the till's waiting time may call for new figures here.
        QTest::newRow("briefly") << 150 << true;
        QTest::newRow("for good") << 4000 << false;
    }
    void heldStockRowIsWaitedFor()
    {
        TEZVAN_REQUIRE_SERVER();
        QFETCH(int, holdMs);
        QFETCH(bool, written);
        const QString path = testdb::freshServerCopy();
        Database other;
        other.open(path, testdb::password());
        addItems(other);
        Till till(path);
        // Adding 0 locks the row through an uncommitted update yet leaves the stock at 100000, so
        // the figures checked below depend on the scan alone.
        other.execute(u"UPDATE STOK SET STOK_MEVCUTU = STOK_MEVCUTU + 0 WHERE STK_ADI = 'EKMEK'"_s);
        // The scan waits on the main thread, so the hold has to be released from another one.
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
            other.commit();
        });
        till.scan(u"8690000000028"_s);
        // Only after the join may this thread use the connection again; until then it belongs to
        // the releasing thread.
        release.join();
        QCOMPARE(till.openLines(), written ? 1 : 0);
        QCOMPARE(number(other, u"SELECT STOK_MEVCUTU FROM STOK WHERE STK_ADI = 'EKMEK'"_s),
                 written ? 99999.0 : 100000.0);
        QCOMPARE(number(other, u"SELECT COUNT(*) FROM GUNLUKSATIS"_s), written ? 1.0 : 0.0);
        if (written) {
            QVERIFY2(till.dialogs.messages().isEmpty(), qPrintable(till.dialogs.messages().join(u'|')));
        } else {
            // One error for the whole scan, however many attempts were made.
            QCOMPARE(till.dialogs.errors().size(), 1);
            QVERIFY2(
                till.dialogs.errors().first().startsWith(u"Bu kayıt şu anda başka bir kasada işleniyor"_s),
                qPrintable(till.dialogs.errors().first()));
        }
    }

    // Eight tills, each with its own file and its own sales logic, sell a
    // hundred receipts each at once; then everything adds up to the kuruş.
    void eightTillsSellAtOnce()
    {
        TEZVAN_REQUIRE_SERVER();
        constexpr int tills = 8;
        constexpr int sales = 100;
        const QString path = testdb::freshServerCopy();
        Database reader;
        reader.open(path, testdb::password());
        // Its first reads after the run clean up eight hundred versions of the shared rows.
        reader.setActionTimeout(std::chrono::seconds(60));
        addItems(reader);

        std::vector<QStringList> seen(tills);
        std::vector<std::thread> threads;
        std::atomic<int> ready{0};
        for (int t = 0; t < tills; ++t) {
            threads.emplace_back([&, t] {
                Till till(path, u"KASA%1"_s.arg(t + 1));
                ++ready;
                while (ready < tills)
                    std::this_thread::yield();
                for (int s = 0; s < sales; ++s) {
                    // One to three lines, the first item every time: the tills meet on its stock row.
                    till.scan(QString::fromUtf16(items[0].barcode));
                    if (s % 2) {
                        till.scan(u"2*"_s);
                        till.scan(QString::fromUtf16(items[1].barcode));
                    }
                    if (s % 3 == 0)
                        till.scan(QString::fromUtf16(items[2].barcode));
                    till.cash();
                }
                seen[t] = till.dialogs.messages();
                seen[t] << u"open lines: %1"_s.arg(till.openLines());
            });
        }
        for (auto& th : threads)
            th.join();

        for (int t = 0; t < tills; ++t)
            QVERIFY2(seen[t] == QStringList{u"open lines: 0"_s}, qPrintable(seen[t].join(u'|')));

        // What each till sold, per sale: 2.5 always, 2 x 5 on odd sales, 0.75 on every third.
        int odd = 0, third = 0;
        for (int s = 0; s < sales; ++s) {
            odd += s % 2;
            third += s % 3 == 0;
        }
        const double perTill = sales * 2.5 + odd * 10 + third * 0.75;
        const double total = tills * perTill;
        QCOMPARE(number(reader, u"SELECT COUNT(*) FROM SATIS"_s), double(tills * sales));
        QCOMPARE(std::llround(number(reader, u"SELECT SUM(TUTAR) FROM SATIS"_s) * 100),
                 std::llround(total * 100));
        QCOMPARE(number(reader, u"SELECT COUNT(*) FROM GUNLUKSATIS"_s),
                 double(tills * (sales + odd + third)));
        const double sold[] = {double(tills * sales), double(tills * odd * 2), double(tills * third)};
        for (int i = 0; i < 3; ++i) {
            const QString barcode = QString::fromUtf16(items[i].barcode);
            QCOMPARE(
                number(reader, u"SELECT SUM(SATIS_ADEDI) FROM GUNLUKSATIS WHERE BARKODNO = ?"_s, {barcode}),
                sold[i]);
            QCOMPARE(number(reader, u"SELECT STOK_MEVCUTU FROM STOK WHERE STOK_BARKOD = ?"_s, {barcode}),
                     items[i].stock - sold[i]);
        }
        expectRunningBalances(reader, total, tills * sales);
        QCOMPARE(number(reader, u"SELECT COUNT(*) FROM GECICI"_s), 0.0);
        // Each till numbered its own receipts 1 to 100.
        for (int t = 0; t < tills; ++t) {
            const QString cashier = u"KASA%1"_s.arg(t + 1);
            QCOMPARE(
                number(reader, u"SELECT COUNT(DISTINCT FIS_NO) FROM SATIS WHERE KASIYER = ?"_s, {cashier}),
                double(sales));
            QCOMPARE(number(reader, u"SELECT MAX(FIS_NO) FROM SATIS WHERE KASIYER = ?"_s, {cashier}),
                     double(sales));
        }
    }
};

QTEST_GUILESS_MAIN(TestTills)
#include "tst_tills.moc"
