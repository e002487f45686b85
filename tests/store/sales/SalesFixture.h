#pragma once

#include "ScriptedDialogs.h"
#include "StockItems.h"
#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/platform/Clock.h"
#include "common/platform/Sounds.h"
#include "store/devices/Devices.h"
#include "store/sales/ReceiptPort.h"
#include "store/sales/SaleScreen.h"

#include <QTest>
#include <algorithm>
#include <memory>

// Each expected column of a row: a double compares within rounding, an
// invalid QVariant means the column stays empty.
inline void expectColumns(const Row& row, const QVariantMap& expected)
{
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant actual = row.value(it.key());
        const QByteArray what = it.key().toUtf8();
        if (!it->isValid())
            QVERIFY2(actual.isNull(), what + " should be empty, is " + actual.toString().toUtf8());
        else if (it->typeId() == QMetaType::Double || it->typeId() == QMetaType::Int)
            QVERIFY2(qAbs(actual.toDouble() - it->toDouble()) < 1e-9,
                     what + " is " + actual.toString().toUtf8() + ", expected " + it->toString().toUtf8());
        else if (it->typeId() == QMetaType::QDateTime)
            QCOMPARE(actual.toDateTime(), it->toDateTime());
        else
            QVERIFY2(actual.toString() == it->toString(), what + " is '" + actual.toString().toUtf8() +
                                                              "', expected '" + it->toString().toUtf8() +
                                                              "'");
    }
}

// Serial links a test can open, connect and feed.
class FakeDevices : public Devices {
public:
    bool registerOpen = false;
    bool connected = false;
    bool reconnectWanted = false;
    std::optional<QString> reading;
    QStringList sent;
    int disconnects = 0, reconnects = 0;

    bool cashRegisterOpen() const override { return registerOpen; }
    void sendToCashRegister(const QString& text) override { sent << text; }
    bool scaleConnected() const override { return connected; }
    std::optional<QString> scaleReading() const override { return reading; }
    bool scaleReconnectWanted() const override { return reconnectWanted; }
    void disconnectScale() override
    {
        connected = false;
        ++disconnects;
    }
    void reconnectScale() override
    {
        connected = true;
        ++reconnects;
    }
};

// Records each receipt it is asked to read, with the lines it could see then,
// and which of them went on to print.
class RecordingReceipts : public ReceiptPort {
public:
    struct Call {
        QString table;
        int satisId, userId, lines;
        bool printed = false;
    };
    QList<Call> calls;
    int printed() const
    {
        return int(std::count_if(calls.begin(), calls.end(), [](const Call& c) { return c.printed; }));
    }
    PrintJob readReceipt(OpenReceipt& receipt, int satisId, int userId) override
    {
        calls.append({receipt.profile().linesTable, satisId, userId, int(receipt.receiptLines().size())});
        const qsizetype index = calls.size() - 1;
        return [this, index] { calls[index].printed = true; };
    }
};

// A store with a handful of items, a signed-in cashier and a sales screen on it.
struct SalesFixture {
    Database db;
    ScriptedDialogs dialogs;
    FakeDevices devices;
    RecordingSounds sounds;
    RecordingReceipts receipts;
    ReceiptPort* printer = nullptr; // where set, the screen's receipts go to it instead
    FixedClock clock{QDateTime(QDate(2026, 12, 21), QTime(14, 30, 5))};
    std::unique_ptr<SaleScreen> screen;
    // A till that shares its data path keeps its open lines in its own file.
    Database local;

    // Before open(): the open lines go to a file of their own.
    void keepLinesApart() { local.open(testdb::freshCopy(), testdb::password()); }

    static SignedInUser cashier(bool goodsIn = true)
    {
        SignedInUser u;
        u.id = 7;
        u.userName = QStringLiteral("AYSE");
        u.firstName = QStringLiteral("Ayşe");
        u.rights.setFlag(Right::Alis, goodsIn);
        return u;
    }

    // The items every test sells, on a fresh store (or the one at path).
    void open(const SignedInUser& user = cashier(), const QString& path = {})
    {
        db.open(path.isEmpty() ? testdb::freshCopy() : path, testdb::password());
        if (local.isOpen())
            db.shareTransactionWith(local);
        allowSharedCodes(db); // the two "1111" items
        const auto item = [this](const char16_t* barcode, const char16_t* name, const char16_t* type,
                                 double vat, double buy, double sell, double sell2, double stock,
                                 const char16_t* group, int number) {
            stockItem(QString::fromUtf16(barcode), QString::fromUtf16(name))
                .type(QString::fromUtf16(type))
                .vat(vat)
                .prices(buy, sell, sell2)
                .stock(stock)
                .group(QString::fromUtf16(group))
                .number(number)
                .add(db);
        };
        //   barcode          name            type    vat  buy  sell  sell2 stock
        item(u"8690000000011", u"SU 0,5 LT", u"ADET", 8, 1.5, 2.5, 3, 100, u"ICECEK", 11);
        item(u"8690000000028", u"EKMEK", u"", 1, 3, 5, 0, 50, u"FIRIN", 12);
        item(u"00123", u"DANA KIYMA", u"KİLO", 8, 6, 10, 12, 5000, u"KASAP", 13);
        item(u"91000", u"DANA KARKAS", u"KİLO", 8, 5, 0, 0, 100000, u"KASAP", 14);
        item(u"00042", u"BEYAZ PEYNIR", u"KİLO", 8, 8, 12, 0, 3000, u"SARKUTERI", 15);
        item(u"55555", u"YUMURTA", u"ADET", 1, 1, 2, 0, 300, u"KAHVALTI", 16);
        item(u"2612345678901", u"SABUN", u"ADET", 20, 4, 6, 0, 10, u"TEMIZLIK", 17);
        item(u"1111", u"ZEYTIN", u"ADET", 8, 2, 9, 0, 10, u"KAHVALTI", 18);
        item(u"1111", u"AYRAN", u"ADET", 8, 1, 4, 0, 10, u"ICECEK", 19);
        db.commit();
        restart(user);
    }

    // The program starts again on the same database: a new screen shows what it finds.
    void restart(const SignedInUser& user = cashier())
    {
        screen = std::make_unique<SaleScreen>(SaleScreen::Services{db, dialogs, devices, sounds,
                                                                   printer ? *printer : receipts, clock,
                                                                   local.isOpen() ? &local : nullptr},
                                              user);
        screen->show();
    }

    // The working date of the fixed clock.
    static QDateTime day() { return QDateTime(QDate(2026, 12, 21), QTime(0, 0)); }

    void goodsIn()
    {
        screen->setMode(SaleScreen::Mode::GoodsIn);
        QCOMPARE(screen->mode(), SaleScreen::Mode::GoodsIn);
    }

    // "n*" into the barcode box; nothing for an empty text.
    void quantity(const QString& q)
    {
        if (!q.isEmpty())
            scan(q + u'*');
    }

    // The newest cash-book row of a day in progress.
    void seedCashBook(double toplam = 170)
    {
        db.execute(
            QStringLiteral("INSERT INTO KASA (KASID, TARIH, ISLEMTUR, ISLEMSEK, BAKIYE, KBAKIYE, CBAKIYE, "
                           "IBAKIYE, EBAKIYE, TAHTOP, ODTOP, GUNBASI, KAR, TOPLAM) "
                           "VALUES (?, ?, 'Giris', 'Pesinsatis', 100, 50, 20, 3, 4, 11, 12, 13, 7, ?)"),
            {db.nextKey(QStringLiteral("KASA_KASID_GEN1")), clock.workingDate(), toplam});
        db.commit();
    }

    void scan(const QString& code)
    {
        screen->setBarcodeText(code);
        screen->enter();
    }

    double stock(const QString& name)
    {
        return db.queryOne(QStringLiteral("SELECT STOK_MEVCUTU FROM STOK WHERE STK_ADI = ?"), {name})
            ->number(QStringLiteral("STOK_MEVCUTU"));
    }
    int count(const QString& table)
    {
        return db.queryOne(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table))->at(0).toInt();
    }
    QList<Row> rows(const QString& table, const QString& key)
    {
        return db.query(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, key));
    }
    QList<Row> lines()
    {
        return (local.isOpen() ? local : db).query(QStringLiteral("SELECT * FROM GECICI ORDER BY GSC_IDN"));
    }
    QList<Row> journal() { return rows(QStringLiteral("GUNLUKSATIS"), QStringLiteral("KAY_IDN")); }
    Row newest(const QString& table, const QString& key)
    {
        return *db.queryOne(QStringLiteral("SELECT FIRST 1 * FROM %1 ORDER BY %2 DESC").arg(table, key));
    }

    // Makes the database refuse every new row of a table, as a full disk or a
    // constraint would.
    // The database refuses every `event` ("INSERT", "DELETE") on the table from now on.
    void refuse(const QString& table, const QString& event = QStringLiteral("INSERT"))
    {
        db.execute(QStringLiteral("CREATE EXCEPTION REFUSED_%1_%2 'refused'").arg(table, event));
        db.execute(QStringLiteral("CREATE TRIGGER REFUSE_%1_%2 FOR %1 BEFORE %2 AS BEGIN "
                                  "EXCEPTION REFUSED_%1_%2; END")
                       .arg(table, event));
        db.commit();
    }
    void refuseInserts(const QString& table) { refuse(table); }
};

// The frame of a sales logic test: a fresh store and screen for every test
// function, and at its end no question asked that was not scripted, nor a
// scripted answer left over.
class SalesTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<SalesFixture> f;

private slots:
    void init()
    {
        f = std::make_unique<SalesFixture>();
        f->open();
    }
    void cleanup()
    {
        QCOMPARE(f->dialogs.unexpected(), 0);
        QCOMPARE(f->dialogs.answersLeft(), 0);
        f.reset();
    }
};
