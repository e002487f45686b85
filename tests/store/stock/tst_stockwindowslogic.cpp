/*
 * Drives the stock logic without windows. A test stores what it needs, queues the answers a person
 * would give in a shared ScriptedDialogs, calls the class under test and then compares table
 * contents, messages and emitted signals with what it expects. Answers have to be queued before
 * the call, because the question is asked inside it. init() gives a new database and an empty
 * script to each test and each of its data rows, and cleanup() fails a test whose script was not
 * used up. The paging test at the end walks StockCatalog directly, with no dialogs.
 */
#include "ScriptedDialogs.h"
#include "StockItems.h"
#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/platform/CapsLock.h"
#include "store/stock/GoodsReceiving.h"
#include "store/stock/GroupList.h"
#include "store/stock/PriceCheck.h"
#include "store/stock/StockCatalog.h"
#include "store/stock/StockListSearch.h"
#include "store/stock/StockWindowGate.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Reports the state a test puts in `on`, so that the searches do not depend on the keyboard of the
// machine running the tests. Setting the lock changes nothing here.
class FixedCapsLock : public CapsLock {
public:
    std::optional<bool> on = true;
    std::optional<bool> isCapsLockOn() override { return on; }
    Result setCapsLock(bool) override { return {false, u"test"_s}; }
};
} // namespace

// Goods receiving, groups, the price checker and the stock list's searches on
// a real store.
class TestStockWindowsLogic : public QObject {
    Q_OBJECT

    std::unique_ptr<Database> db;
    ScriptedDialogs dialogs;

    // Reads the stock straight from the table rather than from the object under test, so a value
    // held in memory but not written would show. The row is used without a check: the id must
    // exist.
    double level(int id)
    {
        return db->queryOne(u"SELECT STOK_MEVCUTU FROM STOK WHERE STK_IDN = ?"_s, {id})
            ->number(u"STOK_MEVCUTU"_s);
    }

private slots:
    void init()
    {
        db = std::make_unique<Database>();
        db->open(testdb::freshCopy(), testdb::password());
        dialogs = ScriptedDialogs();
    }
    void cleanup()
    {
        // An answer left over means the code asked fewer questions than the test expected, for
        // example because it gave up before its prompt.
        QCOMPARE(dialogs.answersLeft(), 0);
        db.reset();
    }

    void receivingAndWaste_data()
    {
        QTest::addColumn<bool>("waste");
        QTest::addColumn<double>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("after");
        // KİLO stock is kept in grams, so the typed number is added unconverted: 1500 + 2500 =
        // 4000.
        QTest::newRow("KİLO 1500 g receiving 2500") << false << 1500.0 << u"2500"_s << 4000.0;
        QTest::newRow("a decimal adds nothing") << false << 1500.0 << u"2,5"_s << 1500.0;
        QTest::newRow("text adds nothing") << false << 1500.0 << u"on"_s << 1500.0;
        // Waste is not limited to what is in stock: 4 - 10 leaves -6.
        QTest::newRow("waste 10 on 4") << true << 4.0 << u"10"_s << -6.0;
        // A null string, as opposed to an empty one, stands for Cancel; the test tells them apart
        // with isNull().
        QTest::newRow("waste cancelled") << true << 4.0 << QString() << 4.0;
    }
    void receivingAndWaste()
    {
        QFETCH(bool, waste);
        QFETCH(double, before);
        QFETCH(QString, typed);
        QFETCH(double, after);
        const int id =
            stockItem(u"2700123"_s, u"PEYNİR"_s).type(u"KİLO"_s).prices(50, 80).stock(before).add(*db);
        // An old date that no run could produce by itself, so that a receipt or a waste entry
        // touching the last-entry date would be noticed below.
        db->execute(u"UPDATE STOK SET SONGIRISTAR = '2020-05-05' WHERE STK_IDN = ?"_s, {id});
        db->commit();
        GoodsReceiving r(*db, dialogs);
        r.setBarcodeText(u"2700123"_s);
        r.enter();
        QCOMPARE(r.currentId(), id);
        // The box is emptied once the item is found, ready for the next scan, while currentId()
        // keeps the item for the amount that follows.
        QCOMPARE(r.barcodeText(), QString());
        if (typed.isNull())
            dialogs.answerCancel();
        else
            dialogs.answerText(typed);
        waste ? r.waste() : r.receive();
        // Captions are compared to the letter, including the two blanks inside one and the blank
        // that ends the other.
        QCOMPARE(dialogs.shown().last().caption, waste ? u"Fire Miktari Gir "_s : u"Adet  Girin "_s);
        QCOMPARE(level(id), after);
        const auto row = db->queryOne(u"SELECT SONGIRISTAR, STK_ALIS FROM STOK WHERE STK_IDN = ?"_s, {id});
        QCOMPARE(row->dateTime(u"SONGIRISTAR"_s).date(), QDate(2020, 5, 5));
        QCOMPARE(row->number(u"STK_ALIS"_s), 50.0);
    }

    void receivingFindsItsItem_data()
    {
        QTest::addColumn<bool>("throughPrompt");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message"); // empty: found
        QTest::newRow("box: found") << false << u"8690001"_s << QString();
        QTest::newRow("box: not found") << false << u"8690009"_s << u"STOK BULUNAMADi"_s;
        // 869000 begins the stored 8690001, but receiving wants the whole code; beginnings count
        // in the list searches alone.
        QTest::newRow("box: a prefix is no match") << false << u"869000"_s << u"STOK BULUNAMADi"_s;
        QTest::newRow("prompt: found") << true << u"8690001"_s << QString();
        // The prompt and the box word their message differently, in capitals and dotting, so each
        // way has its own expected text.
        QTest::newRow("prompt: not found") << true << u"8690009"_s << u"Stok Bulunamadı"_s;
    }
    void receivingFindsItsItem()
    {
        QFETCH(bool, throughPrompt);
        QFETCH(QString, code);
        QFETCH(QString, message);
        const int id = stockItem(u"8690001"_s, u"SU"_s).stock(3).add(*db);
        db->commit();
        GoodsReceiving r(*db, dialogs);
        if (throughPrompt) {
            dialogs.answerText(code);
            r.search();
        } else {
            r.setBarcodeText(code);
            r.enter();
        }
        // 0 is the id that stands for no current item.
        QCOMPARE(r.currentId(), message.isEmpty() ? id : 0);
        QCOMPARE(dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        // Also called after a failed search, where it has no item to act on and the stored 3 must
        // survive.
        r.zero();
        QCOMPARE(level(id), message.isEmpty() ? 0.0 : 3.0);
    }

    // Takes one GroupList through add, duplicate, cancel, rename and removal. The size goes from
    // seeded to +1, +2, stays at +2 for the duplicate and the cancel, and ends at +1. SÜT ÜRÜNLERİ
    // sits at index seeded, İÇECEK right after it.
    void groups()
    {
        GroupList g(*db, dialogs);
        g.reread();
        const qsizetype seeded = g.groups().size();
        stockItem(u"1"_s, u"SÜT"_s).group(u"SÜT ÜRÜNLERİ"_s).add(*db);
        db->commit();

        dialogs.answerText(u"süt ürünleri"_s); // typed in capitals the Turkish way
        g.add();
        QCOMPARE(g.groups().size(), seeded + 1);
        QCOMPARE(g.groups().last().name, u"SÜT ÜRÜNLERİ"_s);
        // A new group goes to the end and becomes current, so its index equals the size before the
        // add.
        QCOMPARE(g.current(), int(seeded));

        dialogs.answerText(u"İÇECEK"_s);
        g.add();
        dialogs.answerText(u"SÜT ÜRÜNLERİ"_s);
        g.add();
        QCOMPARE(dialogs.lastMessage(), u"BU GRUP ZATEN KAYITLI"_s);
        QCOMPARE(
            db->queryOne(u"SELECT COUNT(*) N FROM GRUB WHERE GRUP_ADI = 'SÜT ÜRÜNLERİ'"_s)->integer(u"N"_s),
            1);
        // İÇECEK was current before the refused add; the duplicate moves the selection to the
        // group that already has the name.
        QCOMPARE(g.groups().at(g.current()).name, u"SÜT ÜRÜNLERİ"_s);

        dialogs.answerCancel();
        g.add();
        QCOMPARE(g.groups().size(), seeded + 2);

        // Acts on the current group, which is still SÜT ÜRÜNLERİ because the cancelled add left
        // the selection alone.
        g.rename(u"SÜTLÜLER"_s);
        QCOMPARE(g.groups().at(int(seeded)).name, u"SÜTLÜLER"_s);
        // The rename also moves the selection one row on. Without the setCurrent() that follows,
        // removeCurrent() would delete İÇECEK instead.
        QCOMPARE(g.current(), int(seeded + 1));
        g.setCurrent(int(seeded));
        g.removeCurrent();
        QCOMPARE(g.groups().size(), seeded + 1);
        // Items name their group: neither the rename nor the deletion touches them.
        QCOMPARE(db->queryOne(u"SELECT STK_GRUBU FROM STOK"_s)->text(u"STK_GRUBU"_s), u"SÜT ÜRÜNLERİ"_s);
    }

    void aGroupAddedByAnotherTillIsNotAddedTwice()
    {
        GroupList g(*db, dialogs);
        g.reread();
        // A second connection to the same database file. It inserts after g has read its list, so
        // g does not hold ET in memory and the duplicate can be found only in the table. The
        // commit makes the row visible to the first connection.
        Database other;
        other.open(db->path(), testdb::password());
        other.execute(u"INSERT INTO GRUB (GRUBIDN, GRUP_ADI) VALUES (GEN_ID(GRUB_GRUBIDN_GEN, 1), 'ET')"_s);
        other.commit();
        dialogs.answerText(u"ET"_s);
        g.add();
        QCOMPARE(dialogs.lastMessage(), u"BU GRUP ZATEN KAYITLI"_s);
        QCOMPARE(db->queryOne(u"SELECT COUNT(*) N FROM GRUB WHERE GRUP_ADI = 'ET'"_s)->integer(u"N"_s), 1);
    }

    void priceCheck_data()
    {
        QTest::addColumn<QString>("scanned");
        QTest::addColumn<QString>("name"); // empty: not found
        QTest::newRow("as stored") << u"ABC123"_s << u"ÇİKOLATA"_s;
        QTest::newRow("lower case") << u"abc123"_s << u"ÇİKOLATA"_s;
        // The Turkish capital of i is İ, which gives KİTAP9 as stored. The a-z rule would give
        // KITAP9, which no item has.
        QTest::newRow("Turkish i in lower case") << u"kitap9"_s << u"DEFTER"_s;
        QTest::newRow("blanks around a scan") << u" 869 "_s << u"SU"_s;
        QTest::newRow("not stored") << u"abc124"_s << QString();
    }
    void priceCheck()
    {
        QFETCH(QString, scanned);
        QFETCH(QString, name);
        stockItem(u"ABC123"_s, u"ÇİKOLATA"_s).prices(10, 12.5).add(*db);
        stockItem(u"KİTAP9"_s, u"DEFTER"_s).prices(1, 3).add(*db);
        stockItem(u"869"_s, u"SU"_s).prices(1, 2).add(*db);
        db->commit();

        // The fields as they stand when the message is shown.
        struct Watching : ScriptedDialogs {
            // Set after construction because the two objects need each other: PriceCheck takes its
            // dialogs in the constructor. It has to be set before the first message, which reads
            // through it.
            PriceCheck* check = nullptr;
            QStringList atMessage;
            void message(const QString& text, const QString& caption) override
            {
                // Copies the fields before passing the message on. Checked after enter() has
                // returned, fields emptied too late would look the same as fields emptied in time.
                atMessage = {check->name(), check->price(), check->barcodeText()};
                ScriptedDialogs::message(text, caption);
            }
        } watching;
        PriceCheck check(*db, watching);
        watching.check = &check;
        check.open();
        check.setBarcodeText(u"869"_s);
        check.enter(); // a found item first, so that emptying can be seen
        QCOMPARE(check.name(), u"SU"_s);
        check.setBarcodeText(scanned);
        check.enter();
        QCOMPARE(check.barcodeText(), QString());
        if (name.isEmpty()) {
            QCOMPARE(watching.messages(), QStringList{u"STOK BULUNAMADI"_s});
            // Name, price and box must all be empty by the time the message shows, so the previous
            // item's price is never seen beside it.
            QCOMPARE(watching.atMessage, (QStringList{QString(), QString(), QString()}));
        } else {
            QCOMPARE(check.name(), name);
            QVERIFY(watching.messages().isEmpty());
        }
    }

    void nameSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found"); // empty: no move
        QTest::newRow("beginning of a name") << u"KA"_s << u"KAHVE"_s;
        QTest::newRow("typed in small letters") << u"kah"_s << u"KAHVE"_s;
        // INCE is stored as well and would fit the a-z capitals INC. The Turkish reading İNC has
        // to win, so İNCİR is expected.
        QTest::newRow("Turkish i") << u"inc"_s << u"İNCİR"_s;
        QTest::newRow("dotless ı") << u"ıs"_s << u"ISPANAK"_s;
        // The Turkish capitals of the typed text are YENİ, while the stored name has a plain I;
        // the search has to try that form too.
        QTest::newRow("small letters, stored by the a-z rule") << u"yeni"_s << u"YENI EKMEK"_s;
        // The a-z rule leaves ş and ü small while raising the other letters, so stored names can
        // be mixed like this one and still have to match.
        QTest::newRow("capitals, stored by the a-z rule") << u"ŞÜKRÜ L"_s << u"şüKRü LOKUM"_s;
        QTest::newRow("no name begins so") << u"ZZ"_s << QString();
        QTest::newRow("inside a name is no match") << u"AHVE"_s << QString();
    }
    void nameSearch()
    {
        QFETCH(QString, typed);
        QFETCH(QString, found);
        for (const auto& [code, name] : {std::pair{u"1"_s, u"KAHVE"_s},
                                         {u"2"_s, u"KAHVE FİNCANI"_s},
                                         {u"3"_s, u"İNCİR"_s},
                                         {u"4"_s, u"ISPANAK"_s},
                                         {u"5"_s, u"INCE"_s},
                                         {u"6"_s, u"YENI EKMEK"_s},
                                         {u"7"_s, u"şüKRü LOKUM"_s}})
            stockItem(code, name).add(*db);
        db->commit();
        FixedCapsLock caps;
        StockListSearch search(*db, dialogs, caps);
        // The spy has to be connected before the keystroke, since the signal is emitted during
        // nameChanged().
        QSignalSpy moved(&search, &StockListSearch::found);
        search.nameChanged(typed);
        // A keystroke gives one move or none, even where several names fit: KA begins both KAHVE
        // and KAHVE FİNCANI, and the first in the list is taken.
        QCOMPARE(moved.size(), found.isEmpty() ? 0 : 1);
        if (!found.isEmpty())
            QCOMPARE(moved.first().at(0).value<StockCatalog::ListKey>().name, found);
    }

    // A keystroke of the code search moves to the item with the lowest code that begins so.
    void barcodeSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found"); // empty: no move
        // Three codes begin with 869. The lowest, 8690001, belongs to the name that comes last in
        // the alphabet and was not stored first, so neither name order nor storing order could
        // give this result.
        QTest::newRow("the first digits of every code") << u"869"_s << u"ZEYTİN"_s;
        QTest::newRow("a digit more") << u"8691"_s << u"ARMUT"_s;
        QTest::newRow("a whole code") << u"8690002"_s << u"ÇAY"_s;
        QTest::newRow("letters, as typed") << u"AB"_s << u"KAHVE"_s;
        QTest::newRow("no code begins so") << u"7"_s << QString();
    }
    void barcodeSearch()
    {
        QFETCH(QString, typed);
        QFETCH(QString, found);
        for (const auto& [code, name] : {std::pair{u"8690002"_s, u"ÇAY"_s},
                                         {u"8690001"_s, u"ZEYTİN"_s},
                                         {u"8691"_s, u"ARMUT"_s},
                                         {u"AB12"_s, u"KAHVE"_s}})
            stockItem(code, name).add(*db);
        db->commit();
        FixedCapsLock caps;
        StockListSearch search(*db, dialogs, caps);
        QSignalSpy moved(&search, &StockListSearch::found);
        // The return value is the text the box is to hold afterwards; an accepted keystroke comes
        // back unchanged.
        QCOMPARE(search.barcodeChanged(typed), typed);
        QCOMPARE(moved.size(), found.isEmpty() ? 0 : 1);
        if (!found.isEmpty())
            QCOMPARE(moved.first().at(0).value<StockCatalog::ListKey>().name, found);
    }

    void searchWithCapsLockOff()
    {
        stockItem(u"1"_s, u"KAHVE"_s).add(*db);
        db->commit();
        FixedCapsLock caps;
        caps.on = false;
        StockListSearch search(*db, dialogs, caps);
        QSignalSpy moved(&search, &StockListSearch::found);
        QSignalSpy cleared(&search, &StockListSearch::clearBox);
        // With the lock off a keystroke is refused: the box gets an empty text and is asked to
        // clear, and no move is made. The warning comes once for the three refusals, not at each
        // key.
        QCOMPARE(search.nameChanged(u"K"_s), QString());
        QCOMPARE(search.nameChanged(u"KA"_s), QString());
        QCOMPARE(search.barcodeChanged(u"1"_s), QString());
        QCOMPARE(dialogs.messages(),
                 QStringList{u"Arama büyük harfe duyarlıdır caps lock u etkim hale getirin"_s});
        QCOMPARE(cleared.size(), 3);
        QCOMPARE(moved.size(), 0);
        // The lock is asked again at a keystroke, so the same search object works as soon as it is
        // on.
        caps.on = true;
        search.barcodeChanged(u"1"_s);
        QCOMPARE(moved.size(), 1);
    }

    void nameEnterFindsACodeInAnyCase()
    {
        const int id = stockItem(u"ABC"_s, u"KAHVE"_s).add(*db);
        db->commit();
        FixedCapsLock caps;
        StockListSearch search(*db, dialogs, caps);
        QSignalSpy moved(&search, &StockListSearch::found);
        QSignalSpy cleared(&search, &StockListSearch::clearBox);
        // Enter in the name box looks the text up as a code: abc finds the item with code ABC,
        // though its name is KAHVE.
        search.nameEnter(u"abc"_s);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().at(0).value<StockCatalog::ListKey>().id, id);
        QCOMPARE(cleared.size(), 1);
    }

    void stockWindowOpensWithoutOpenReceipts_data()
    {
        QTest::addColumn<bool>("sales");
        QTest::addColumn<bool>("quick");
        QTest::addColumn<QString>("message"); // empty: opens
        QTest::newRow("no open receipt") << false << false << QString();
        QTest::newRow("sales screen")
            << true << false << u"SATIŞ FİŞLERİNİ KAPATMADAN STOKTA DEGİŞİKLİK YAPAMAZSINIZ"_s;
        QTest::newRow("quick-sale screen") << false << true
                                           << u"Hızlı satış ekranında açık satış var F2 ile veya hızlı satış "
                                              "ekranı tuşuyla hızlı satış ekranını açın açık satış fişini "
                                              "kapatın veya iptal edin"_s;
        // With both screens holding open receipts a single message is shown, and the sales
        // screen's goes first.
        QTest::newRow("both: the sales screen's")
            << true << true << u"SATIŞ FİŞLERİNİ KAPATMADAN STOKTA DEGİŞİKLİK YAPAMAZSINIZ"_s;
    }
    void stockWindowOpensWithoutOpenReceipts()
    {
        QFETCH(bool, sales);
        QFETCH(bool, quick);
        QFETCH(QString, message);
        QCOMPARE(StockWindowGate::mayOpen(dialogs, sales, quick), message.isEmpty());
        QCOMPARE(dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    // Pages of the name-ordered list, also across items that share a name, either way. The
    // engine's index holds the rows of one name in the order they were stored, which the
    // first B no longer follows once its key is the highest.
    void listPages_data()
    {
        // The six rows are A, B, B, B, C, D. Two a page cut the run of Bs apart, five a page keep
        // it whole.
        QTest::addColumn<bool>("back");
        QTest::addColumn<int>("rows"); // 2: a name's rows cross pages; 5: they lie inside one
        for (int rows : {2, 5}) {
            QTest::addRow("forward, %d a page", rows) << false << rows;
            QTest::addRow("back, %d a page", rows) << true << rows;
        }
    }
    void listPages()
    {
        QFETCH(bool, back);
        QFETCH(int, rows);
        QList<int> ids;
        for (const QString& name : {u"A"_s, u"B"_s, u"B"_s, u"B"_s, u"C"_s, u"D"_s})
            ids << stockItem(QString::number(ids.size()), name).add(*db);
        // Gives the first B an id above all the others. With ids 1 to 6 it turns from 2 into 7, so
        // among the Bs it now sorts last.
        db->execute(u"UPDATE STOK SET STK_IDN = ? WHERE STK_IDN = ?"_s, {ids.last() + 1, ids.at(1)});
        db->commit();
        // Rebuilds the expected order, by name and then by id: 1 2 3 4 5 6 becomes 1 3 4 2 5 6
        // with the move and 1 3 4 7 5 6 with the new id.
        ids.move(1, 3);
        ids[3] = ids.last() + 1;
        StockCatalog c(*db);
        QList<int> walked;
        std::optional<StockCatalog::ListKey> at;
        for (;;) {
            // Forward a page starts at the last row of the one before; back it ends before the first.
            const QList<Row> page = back ? c.rowsBefore(at, rows) : c.rowsFrom(at, rows);
            QList<int> read;
            // Read as (back || !at) ? 0 : 1. A later forward page begins with the row already
            // walked, which is skipped; the first page and the backward pages have no such row.
            for (qsizetype i = back || !at ? 0 : 1; i < page.size(); ++i)
                read << page[i].integer(u"STK_IDN"_s);
            walked = back ? read + walked : walked + read;
            // A short page is the end. Forward this needs at least two rows a page: with one, the
            // page from the last row would hold that row again and again, and the loop would not
            // end.
            if (page.size() < rows)
                break;
            at = StockCatalog::keyOf(back ? page.first() : page.last());
        }
        QCOMPARE(walked, ids);
    }
};

// Runs on a QCoreApplication, so nothing tested here may create a widget. Windows have their own
// test program.
QTEST_GUILESS_MAIN(TestStockWindowsLogic)
#include "tst_stockwindowslogic.moc"
