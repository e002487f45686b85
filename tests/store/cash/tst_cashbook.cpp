/*
 * The tests append rows to the KASA table through CashBook and read them back with plain SQL, so
 * the stored columns are checked and not just the returned balances. The usual path is to seed one
 * newest row, append one movement and compare the new newest row with the seed. Each test function
 * and data row starts on its own database copy, opened in init and closed in cleanup. The last
 * test uses a second connection to the same database, where the order of the commits decides what
 * each side can carry forward.
 */
#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/platform/Clock.h"
#include "store/cash/CashBook.h"

#include <QTest>

// Appending to the cash book: the carried balances, each kind's movement and
// TOPLAM = BAKIYE + KBAKIYE + CBAKIYE, read back from the database.
class TestCashBook : public QObject {
    Q_OBJECT

    Database db;
    // The time of day is deliberately not midnight: TARIH is expected at 00:00 of this date, so a
    // row stamped with the full time would fail.
    FixedClock clock{QDateTime(QDate(2026, 12, 21), QTime(14, 30))};

    // A newest row as a day in progress leaves it.
    void seedNewest(double toplam)
    {
        // The ten running columns hold values that are easy to tell apart, so one carried into the
        // wrong column shows up. TOPLAM is a parameter because a test may need it to disagree with
        // the balances: 170 is 100 + 50 + 20, while 100 leaves out card and account.
        db.execute(
            QStringLiteral("INSERT INTO KASA (KASID, TARIH, ISLEMTUR, ISLEMSEK, BAKIYE, KBAKIYE, CBAKIYE, "
                           "IBAKIYE, EBAKIYE, TAHTOP, ODTOP, GUNBASI, KAR, TOPLAM) "
                           "VALUES (?, ?, 'Giris', 'Pesinsatis', 100, 50, 20, 3, 4, 11, 12, 13, 7, ?)"),
            {db.nextKey(QStringLiteral("KASA_KASID_GEN1")), clock.workingDate(), toplam});
    }

    // Newest means the highest KASID, not the latest TARIH, which is the same for rows of one day.
    // The result is dereferenced unchecked, so KASA must hold at least one row.
    Row newestRow() { return *db.queryOne(QStringLiteral("SELECT FIRST 1 * FROM KASA ORDER BY KASID DESC")); }

private slots:
    void init() { db.open(testdb::freshCopy(), testdb::password()); }
    void cleanup() { db.close(); }

    // With no row to carry from, newest() gives kasid 0 and zero balances instead of failing. The
    // first append then starts from those zeros: a cash sale of 10 with profit 2 leaves BAKIYE 10,
    // TOPLAM 10 and KAR 2.
    void emptyBookReadsAsZero()
    {
        CashBook book(db, clock);
        const CashBalances b = book.newest();
        QCOMPARE(b.kasid, 0);
        QCOMPARE(b.cashBalance + b.cardBalance + b.accountBalance + b.profit + b.total, 0.0);

        book.append(CashMovement::cashSale(4, 10, 2));
        const Row r = newestRow();
        QCOMPARE(r.number(QStringLiteral("NAKIT")), 10.0);
        QCOMPARE(r.number(QStringLiteral("BAKIYE")), 10.0);
        QCOMPARE(r.number(QStringLiteral("TOPLAM")), 10.0);
        QCOMPARE(r.number(QStringLiteral("KAR")), 2.0);
        QCOMPARE(r.integer(QStringLiteral("FISNO")), 4);
        QCOMPARE(r.dateTime(QStringLiteral("TARIH")), QDateTime(QDate(2026, 12, 21), QTime(0, 0)));
    }

    void appendCarriesAndMoves_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("islemTur");
        QTest::addColumn<QString>("islemSek");
        QTest::addColumn<QVariant>("nakit");
        QTest::addColumn<QVariant>("krediKarti");
        QTest::addColumn<QVariant>("cari");
        // BAKIYE, KBAKIYE, CBAKIYE, IBAKIYE, EBAKIYE, KAR after the row
        QTest::addColumn<QList<double>>("balances");

        QTest::newRow("cash sale 30, profit 5")
            << 0 << u"Giris"_qs << u"Pesinsatis"_qs << QVariant(30.0) << QVariant() << QVariant()
            << QList<double>{130, 50, 20, 3, 4, 12};
        QTest::newRow("card sale 30") << 1 << u"Giris"_qs << u"Kredikarti"_qs << QVariant() << QVariant(30.0)
                                      << QVariant() << QList<double>{100, 80, 20, 3, 4, 12};
        // The cash part goes to BAKIYE (100 + 10) and the card part to KBAKIYE (50 + 5). Only the
        // cash part has a movement column of its own here; KREDIKARTI stays empty although the
        // card balance moves.
        QTest::newRow("mixed 10 cash 5 card")
            << 2 << u"Giris"_qs << u"Karışık Tahsilat"_qs << QVariant(10.0) << QVariant() << QVariant()
            << QList<double>{110, 55, 20, 3, 4, 12};
        // Own use leaves the three balances and the profit alone and is counted in EBAKIYE only, 4
        // + 30 = 34, so TOPLAM stays 170.
        QTest::newRow("own use 30") << 3 << u"Notr"_qs << u"Promasyon/Tüketimim"_qs << QVariant()
                                    << QVariant() << QVariant() << QList<double>{100, 50, 20, 3, 34, 7};
        // A return takes the money out of the cash balance, adds it to IBAKIYE (3 + 30) and takes
        // its profit back: 7 - 5 = 2.
        QTest::newRow("return 30, profit 5") << 4 << u"cikis"_qs << u"iade"_qs << QVariant() << QVariant()
                                             << QVariant() << QList<double>{70, 50, 20, 33, 4, 2};
        QTest::newRow("account sale 30") << 5 << u"Cari satıs"_qs << u"cari"_qs << QVariant() << QVariant()
                                         << QVariant(30.0) << QList<double>{100, 50, 50, 3, 4, 12};
        QTest::newRow("marker") << 6 << u"anamenu"_qs << u"anamenu"_qs << QVariant(0.0) << QVariant()
                                << QVariant() << QList<double>{100, 50, 20, 3, 4, 7};
    }
    void appendCarriesAndMoves()
    {
        QFETCH(int, kind);
        QFETCH(QString, islemTur);
        QFETCH(QString, islemSek);
        QFETCH(QVariant, nakit);
        QFETCH(QVariant, krediKarti);
        QFETCH(QVariant, cari);
        QFETCH(QList<double>, balances);

        seedNewest(170);
        // The position in this list is the number in the kind column of the data table, so the two
        // must be kept in the same order.
        const QList<CashMovement> kinds = {CashMovement::cashSale(9, 30, 5),
                                           CashMovement::cardSale(9, 30, 5),
                                           CashMovement::mixedSale(9, 10, 5, 5),
                                           CashMovement::ownConsumption(9, 30),
                                           CashMovement::counterReturn(9, 30, 5),
                                           CashMovement::accountSale(9, 30, 5),
                                           CashMovement::marker(9)};
        CashBook(db, clock).append(kinds.at(kind));

        // Two rows are the seed and the appended one: append adds a row and does not overwrite the
        // newest.
        QCOMPARE(db.queryOne(QStringLiteral("SELECT COUNT(*) FROM KASA"))->at(0).toInt(), 2);
        const Row r = newestRow();
        QCOMPARE(r.text(QStringLiteral("ISLEMTUR")), islemTur);
        QCOMPARE(r.text(QStringLiteral("ISLEMSEK")), islemSek);
        QCOMPARE(r.integer(QStringLiteral("FISNO")), 9);
        QCOMPARE(r.value(QStringLiteral("NAKIT")), nakit);
        QCOMPARE(r.value(QStringLiteral("KREDIKARTI")), krediKarti);
        QCOMPARE(r.value(QStringLiteral("CARI")), cari);
        const QStringList columns = {u"BAKIYE"_qs,  u"KBAKIYE"_qs, u"CBAKIYE"_qs,
                                     u"IBAKIYE"_qs, u"EBAKIYE"_qs, u"KAR"_qs};
        for (int i = 0; i < columns.size(); ++i)
            QCOMPARE(r.number(columns.at(i)), balances.at(i));
        // The expected total comes from the expected balances, for example 130 + 50 + 20 = 200
        // after the cash sale.
        QCOMPARE(r.number(QStringLiteral("TOPLAM")), balances.at(0) + balances.at(1) + balances.at(2));
        // carried unchanged by every appended kind
        QCOMPARE(r.number(QStringLiteral("TAHTOP")), 11.0);
        QCOMPARE(r.number(QStringLiteral("ODTOP")), 12.0);
        QCOMPARE(r.number(QStringLiteral("GUNBASI")), 13.0);
    }

    // A marker row written by an older run kept BAKIYE alone in TOPLAM; the
    // next row restores the day total from the three balances.
    void totalIsRebuiltAfterAShortMarker()
    {
        // newest() must return the stored 100 as it stands. The correction to 100 + 50 + 20 = 170
        // comes with the append, even for a marker, which moves no money itself.
        seedNewest(100);
        CashBook book(db, clock);
        QCOMPARE(book.newest().total, 100.0);
        book.append(CashMovement::marker(2));
        QCOMPARE(newestRow().number(QStringLiteral("TOPLAM")), 170.0);
    }

    // Two tills on one book: while one has appended and not committed, the
    // other may not carry the same balances forward; it is refused with a
    // message, and once the first has committed it builds on the first's row.
    void secondTillWaitsForTheFirst_data()
    {
        QTest::addColumn<bool>("onServer");
        QTest::newRow("one file") << false;
        QTest::newRow("one server") << true;
    }
    void secondTillWaitsForTheFirst()
    {
        QFETCH(bool, onServer);
        if (onServer) {
            TEZVAN_REQUIRE_SERVER();
            // init has already opened a file copy on this connection, so it is closed before the
            // server copy is opened.
            db.close();
            db.open(testdb::freshServerCopy(), testdb::password());
        }
        seedNewest(170);
        // The seeded row must be committed, or the second connection could not see it and would
        // start from an empty book.
        db.commit();
        Database other;
        other.open(db.path(), testdb::password());
        // Left uncommitted on purpose: this open change is what the second till has to run into.
        CashBook(db, clock).append(CashMovement::cashSale(1, 30, 5));
        try {
            CashBook(other, clock).append(CashMovement::cashSale(2, 10, 1));
            QFAIL("the second till carried the balances the first was changing");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.text().contains(QLatin1String("Kasa")), qPrintable(e.text()));
        }
        // The refused till ends its own transaction first, then the first till commits. The second
        // attempt thus starts a new transaction that can read the first till's row.
        other.commit();
        db.commit();
        const CashBalances b = CashBook(other, clock).append(CashMovement::cashSale(2, 10, 1));
        other.commit();
        // 100 from the seed, 30 from the first till and 10 from the second. The three rows counted
        // below show that the refused attempt left none behind.
        QCOMPARE(b.cashBalance, 140.0);
        QCOMPARE(newestRow().number(QStringLiteral("BAKIYE")), 140.0);
        QCOMPARE(db.queryOne(QStringLiteral("SELECT COUNT(*) FROM KASA"))->at(0).toInt(), 3);
    }
};

// The class is defined in a .cpp file, so the moc output has to be included after it for the
// Q_OBJECT parts to be compiled.
QTEST_GUILESS_MAIN(TestCashBook)
#include "tst_cashbook.moc"
