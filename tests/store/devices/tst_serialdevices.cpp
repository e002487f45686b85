/*
 * Runs SerialDevices against pseudo-terminals: a test writes frames at the far end as a scale
 * would, or reads there what a cash register would get. The link tests store or set the port
 * first, then open it, send bytes and poll with the QTRY macros, because serial data arrives
 * through the event loop. Three states are kept apart throughout: whether the port is open,
 * whether the scale counts as connected, and whether there is a weight to sell by. The last tests
 * cover the settings file across restarts and put a SaleScreen on top, following a weight into the
 * sale line, the stock and the register.
 */
#include "../sales/SalesFixture.h"
#include "PtyPair.h"
#include "common/platform/Settings.h"
#include "common/ui/Numbers.h"
#include "store/devices/SerialDevices.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The leading blank is part of the text, and absentPort compares it exactly.
const QString connectFailed = u" Terazi Bağlantınız hatalı lütfen kontrol edin"_s;

// A store whose TAKAS row points the scale at a pseudo-terminal.
struct Bench {
    // The devices come last, so they are destroyed before the database and the dialogs they were
    // given by reference.
    Database db;
    ScriptedDialogs dialogs;
    std::unique_ptr<SerialDevices> devices;

    // Stores the scale's settings but opens nothing; the test calls connectLink itself. No
    // settings file is passed, so the port path has to fit the store's row. A failed save is
    // recorded as a failure, yet the test that built the Bench runs on. Tests declare their
    // PtyPair before the Bench, so that the port closes before the terminal goes.
    explicit Bench(const QString& port, const QString& baud = u"9600"_s)
    {
        db.open(testdb::freshCopy(), testdb::password());
        devices = std::make_unique<SerialDevices>(db, dialogs);
        QVERIFY(devices->settings().save({u"TERAZI"_s, baud, port}));
    }
};

// Only the path is set; what a test does not change afterwards stays at the PortSettings defaults.
PortSettings portAt(const QString& path)
{
    PortSettings p;
    p.name = path;
    return p;
}

} // namespace

class TestSerialDevices : public QObject {
    Q_OBJECT
private slots:
    void portNames_data()
    {
        // COMn, in any case and with blanks around it, stands for /dev/ttyS(n-1): COM12 becomes
        // /dev/ttyS11. COM0 would give -1, so it is handed on as it is, like the paths and the
        // bare name, which gets no /dev/ put before it.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("system");
        QTest::newRow("COM1") << u"COM1"_s << u"/dev/ttyS0"_s;
        QTest::newRow("com2, any case") << u"com2"_s << u"/dev/ttyS1"_s;
        QTest::newRow("blanks around") << u" COM12 "_s << u"/dev/ttyS11"_s;
        QTest::newRow("USB adapter path") << u"/dev/ttyUSB0"_s << u"/dev/ttyUSB0"_s;
        QTest::newRow("ACM path") << u"/dev/ttyACM0"_s << u"/dev/ttyACM0"_s;
        QTest::newRow("any absolute path") << u"/tmp/terazi"_s << u"/tmp/terazi"_s;
        QTest::newRow("COM0 is no COM port") << u"COM0"_s << u"COM0"_s;
        QTest::newRow("bare name") << u"ttyUSB1"_s << u"ttyUSB1"_s;
    }
    void portNames()
    {
        QFETCH(QString, stored);
        QFETCH(QString, system);
        QCOMPARE(systemPortName(stored), system);
    }

    void baudRates_data()
    {
        // Text that is not one of the offered rates opens the port at 9600. The rows for 19200 and
        // 115200 show that a stored rate is really used and that the answer is not 9600
        // throughout.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rate");
        QTest::newRow("9600 with a trailing blank") << u"9600 "_s << 9600;
        QTest::newRow("no rate at all") << u"hizli"_s << 9600;
        QTest::newRow("empty") << QString() << 9600;
        QTest::newRow("Custom") << u"custom"_s << 9600;
        QTest::newRow("19200") << u"19200"_s << 19200;
        QTest::newRow("115200") << u"115200"_s << 115200;
        QTest::newRow("a rate not offered") << u"9601"_s << 9600;
    }
    // The stored text picks the rate the port opens with, and weights come through.
    void baudRates()
    {
        QFETCH(QString, text);
        QFETCH(int, rate);
        PtyPair pty;
        REQUIRE_PTY(pty);
        Bench b(pty.port(), text);

        QVERIFY(b.devices->connectLink());
        // The message repeats the stored text, not the rate chosen from it: for "hizli" it says
        // "terazi baudratehizli" while the port opens at 9600.
        QCOMPARE(b.dialogs.messages(),
                 (QStringList{u"terazi baudrate"_s + text, u"terazi port no"_s + pty.port()}));
        QCOMPARE(b.devices->scalePort().settings().baudRate, rate);
        QCOMPARE(b.devices->status(), u"PORT 2 ACIK"_s);
        QVERIFY(b.devices->scaleConnected());
        QVERIFY(b.devices->scaleReconnectWanted());
        // An open link is not yet a weight: until the first frame arrives the scale counts as
        // connected but there is no reading.
        QCOMPARE(b.devices->scaleReading(), std::nullopt);

        pty.send("+ 01.250\r\n"_ba);
        // The sign and the blank after it are dropped, the leading zero stays.
        QTRY_COMPARE(b.devices->scaleReading(), std::optional<QString>(u"01.250"_s));
    }

    // The link keeps the scale's text; a negative one is nothing to sell by.
    void negativeWeight()
    {
        PtyPair pty;
        REQUIRE_PTY(pty);
        Bench b(pty.port());
        QVERIFY(b.devices->connectLink());
        // A carriage return alone ends a frame; the line feed other tests send is not needed.
        pty.send("-0.500\r"_ba);
        QTRY_COMPARE(b.devices->weightText(), u"-0.500"_s);
        // weightText and scaleReading part here: the first keeps the minus sign for display, the
        // second gives no value. The next positive frame brings the reading back without
        // reconnecting.
        QCOMPARE(b.devices->scaleReading(), std::nullopt);
        pty.send("+0.500\r"_ba);
        QTRY_COMPARE(b.devices->scaleReading(), std::optional<QString>(u"0.500"_s));
    }

    void connectTwiceDisconnectTwice()
    {
        PtyPair pty;
        REQUIRE_PTY(pty);
        Bench b(pty.port());
        QVERIFY(b.devices->connectLink());
        pty.send("  1.234\r"_ba);
        QTRY_COMPARE(b.devices->weightText(), u"1.234"_s);
        // Connecting has already left its two messages; they are dropped so that the next list can
        // be compared as a whole.
        b.dialogs.clear();

        // False means that no new link was made. The first one is still there for disconnectLink
        // to close.
        QVERIFY(!b.devices->connectLink());
        QCOMPARE(b.dialogs.messages(), QStringList{u"PORT 2 ZATEN AÇIK"_s});

        b.devices->disconnectLink();
        QCOMPARE(b.devices->status(), u"PORTKAPALI"_s);
        QCOMPARE(b.devices->weightText(), SerialDevices::noWeight);
        QCOMPARE(b.devices->scaleReading(), std::nullopt);
        QVERIFY(!b.devices->scaleConnected());
        // A link cut on purpose is not wanted back, unlike one that failed to open, as absentPort
        // shows.
        QVERIFY(!b.devices->scaleReconnectWanted());

        b.devices->disconnectLink();
        QCOMPARE(b.dialogs.messages().last(), u"PORT ZATEN KAPALI"_s);
    }

    void absentPort_data()
    {
        QTest::addColumn<QString>("port");
        QTest::newRow("missing device path") << u"/dev/tezvan-yok"_s;
        // By the COM rule this is /dev/ttyS249.
        QTest::newRow("COM port this machine lacks") << u"COM250"_s;
        QTest::newRow("no port stored") << QString();
    }
    // The failure message, at once, and the till goes on asking for weights.
    void absentPort()
    {
        QFETCH(QString, port);
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        ScriptedDialogs dialogs;
        SerialDevices devices(db, dialogs);
        devices.settings().save({u"TERAZI"_s, u"9600"_s, port});

        QElapsedTimer took;
        took.start();
        QVERIFY(!devices.connectLink());
        QVERIFY(took.elapsed() < 1000);
        // connectLink announces rate and port before it tries to open, so the failure is looked
        // for at the end of the list.
        QCOMPARE(dialogs.messages().last(), connectFailed);
        // The wish for a scale and the state of the link are separate: the failed attempt leaves
        // the wish standing, and the status line keeps its starting text.
        QVERIFY(devices.scaleReconnectWanted());
        QVERIFY(!devices.scaleConnected());
        QCOMPARE(devices.status(), u"Port Kapalı"_s);

        // The end of a sale tries again and says, in Turkish, what to do; the platform's
        // own text follows.
        dialogs.clear();
        devices.reconnectScale();
        // The retry reports through errors() and not as a plain message, with both parts in one
        // text divided by a line break.
        QCOMPARE(dialogs.errors().size(), 1);
        const QStringList said = dialogs.errors().first().split(u'\n');
        QCOMPARE(said.size(), 2);
        QVERIFY2(said.first().startsWith(u"Seri port açılamadı ("_s) &&
                     said.first().contains(u"denetleyin"_s),
                 qPrintable(said.first()));
        QVERIFY(!said.last().isEmpty());
    }

    void unplugged()
    {
        PtyPair pty;
        REQUIRE_PTY(pty);
        Bench b(pty.port());
        QVERIFY(b.devices->connectLink());
        pty.send("+ 02.000\r\n"_ba);
        QTRY_VERIFY(b.devices->scaleReading().has_value());

        // Losing the device closes the port and takes the reading away, so the 02.000 heard before
        // cannot be sold. silentScale is the counterpart, where the port stays open.
        pty.unplug();
        QTRY_VERIFY(b.devices->status().startsWith(SerialDevices::scaleLostText()));
        QVERIFY(!b.devices->scaleConnected());
        QVERIFY(!b.devices->scalePort().isOpen());
        QCOMPARE(b.devices->scaleReading(), std::nullopt);
    }

    void silentScale()
    {
        PtyPair pty;
        REQUIRE_PTY(pty);
        Bench b(pty.port());
        // Set low, and before connecting, so that the silence shows well within the time
        // QTRY_COMPARE waits.
        b.devices->setSilenceLimit(400);
        QVERIFY(b.devices->connectLink());
        pty.send("+ 03.000\r\n"_ba);
        QTRY_VERIFY(b.devices->scaleReading().has_value());
        QVERIFY(b.devices->scaleConnected());

        // Nothing more is sent, so the link passes the limit by itself; what changes is the status
        // and the connected state, not the port.
        QTRY_COMPARE(b.devices->status(), SerialDevices::silentText());
        QVERIFY(!b.devices->scaleConnected());
        QVERIFY(b.devices->scalePort().isOpen());

        // Because the port was kept open, one new frame is enough to revive the link and restore
        // the status, with no call to connectLink.
        pty.send("+ 03.500\r\n"_ba);
        QTRY_VERIFY(b.devices->scaleConnected());
        QCOMPARE(b.devices->weightText(), u"03.500"_s);
        QCOMPARE(b.devices->status(), u"PORT 2 ACIK"_s);
    }

    // A thousand frames in uneven writes: the last one is the weight.
    void burst()
    {
        PtyPair pty;
        REQUIRE_PTY(pty);
        Bench b(pty.port());
        QVERIFY(b.devices->connectLink());
        QByteArray all;
        // The number is padded to seven places, so each frame has 18 bytes: the first is "ST,GS,+
        // 0.010kg" and the last "ST,GS,+ 10.000kg", both with carriage return and line feed.
        for (int i = 1; i <= 1000; ++i)
            all += "ST,GS,+" + QByteArray::number(i / 100.0, 'f', 3).rightJustified(7, ' ') + "kg\r\n";
        // Placed after connecting and before the first write, so it records the weights of the
        // burst alone.
        QSignalSpy changes(b.devices.get(), &SerialDevices::weightChanged);
        // 37 bytes are two frames and one byte more, so the cut moves on by one byte with each
        // write and falls at each place in a frame in turn.
        for (qsizetype at = 0; at < all.size(); at += 37)
            pty.send(all.mid(at, 37));
        QTRY_COMPARE(b.devices->weightText(), u"10.000"_s);
        // The exact number of signals is left open; the loop checks what each of them carried.
        QVERIFY(changes.size() > 1);
        for (const auto& args : changes) {
            const QString w = args.first().toString();
            // The shortest weight sent, 0.010, has five characters. A shorter text, or one with a
            // k in it, would come from a frame read before it was whole or cut in the wrong place.
            QVERIFY2(w.size() >= 5 && !w.contains(u'k'), qPrintable(w));
        }
    }

    void cashRegister()
    {
        PtyPair pty;
        REQUIRE_PTY(pty);
        Bench b(pty.port());
        SerialDevices& d = *b.devices;
        // The register's port is set on the link itself, not stored in TAKAS. Bench has saved the
        // same path for the scale, but connectLink is not called here, so the register has the
        // terminal to itself.
        d.registerPort().setSettings(portAt(pty.port()));

        d.closeRegisterPort();
        QCOMPARE(b.dialogs.messages(), QStringList{u"PORT ZATEN KAPALI"_s});
        d.openRegisterPort();
        QCOMPARE(d.status(), u"PORTACIK"_s);
        QVERIFY(d.cashRegisterOpen());
        d.openRegisterPort();
        QCOMPARE(b.dialogs.messages().last(), u"PORT ZATEN AÇIK"_s);

        d.sendToCashRegister(u"8690000000011"_s);
        // Thirteen digits and the carriage return that ends a line to the register.
        QCOMPARE(pty.receive(14), "8690000000011\r"_ba);

        d.closeRegisterPort();
        QCOMPARE(d.status(), u"PORTKAPALI"_s);
        QVERIFY(!d.cashRegisterOpen());
        // With the port closed the line is dropped, not kept for later: the far end waits a while
        // and receives nothing.
        d.sendToCashRegister(u"55555"_s);
        QCOMPARE(pty.receive(1, 200), QByteArray());
    }

    void cashRegisterUnplugged()
    {
        PtyPair pty;
        REQUIRE_PTY(pty);
        Bench b(pty.port());
        b.devices->registerPort().setSettings(portAt(pty.port()));
        b.devices->openRegisterPort();
        QVERIFY(b.devices->cashRegisterOpen());
        pty.unplug();
        // The far end's going shows at the next write at the latest.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // The macro evaluates the lambda again at each poll, so a new write goes out each
                // time; a single one might succeed before the loss is noticed.
                b.devices->sendToCashRegister(u"1"_s);
                return !b.devices->cashRegisterOpen();
            }(),
            5000);
        QVERIFY(b.devices->status().startsWith(SerialDevices::registerLostText()));
    }

    // The settings dialog's choice for a port is the till's: the program
    // started again on the same settings file opens that port.
    void portSettingsKeptPerTill_data()
    {
        QTest::addColumn<bool>("scale");
        QTest::newRow("cash register") << false;
        QTest::newRow("scale") << true;
    }
    void portSettingsKeptPerTill()
    {
        QFETCH(bool, scale);
        PtyPair pty;
        REQUIRE_PTY(pty);
        QTemporaryDir folder;
        // One settings object serves all three SerialDevices below and is declared before them, so
        // it outlives them.
        Settings till(folder.filePath(u"Tezvan.ini"_s));
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        ScriptedDialogs dialogs;
        PortSettings chosen = portAt(pty.port());
        chosen.baudRate = 19200;
        chosen.parity = QSerialPort::EvenParity;
        {
            // The block ends the first run: its devices are gone before the next ones are made,
            // and the choice can reach them only through what was stored.
            SerialDevices first(db, dialogs, &till);
            SerialLink& link = scale ? first.scalePort() : first.registerPort();
            QVERIFY(first.choosePortSettings(link, chosen));
        }
        SerialDevices again(db, dialogs, &till);
        SerialLink& link = scale ? again.scalePort() : again.registerPort();
        QCOMPARE(link.settings().name, pty.port());
        QCOMPARE(link.settings().baudRate, 19200);
        QCOMPARE(link.settings().parity, QSerialPort::EvenParity);
        // Opening the link shows that the restored path is usable as it stands, and the empty
        // message list that restoring it was silent.
        QVERIFY(link.open());
        QCOMPARE(dialogs.messages(), QStringList());

        // A choice without a port name changes nothing, here or in the file.
        QVERIFY(!again.choosePortSettings(link, portAt(u"  "_s)));
        QCOMPARE(dialogs.messages(), QStringList{SerialDevices::noPortNameText()});
        // The third instance only reads its settings; the terminal is still held by the link
        // opened above.
        SerialDevices third(db, dialogs, &till);
        QCOMPARE((scale ? third.scalePort() : third.registerPort()).settings().name, pty.port());
    }

    // A weighed item sold from the real scale, and the register hears of it;
    // when the scale has gone quiet or away, the cashier is asked instead.
    void weighedSale_data()
    {
        QTest::addColumn<QString>("scale"); // live, silent, unplugged
        // 1234 is the scale's 01.234 kg in grams. 500 is the cashier's typed answer in the other
        // two rows.
        QTest::addColumn<double>("grams");
        QTest::newRow("live scale") << u"live"_s << 1234.0;
        QTest::newRow("scale gone quiet") << u"silent"_s << 500.0;
        QTest::newRow("scale unplugged") << u"unplugged"_s << 500.0;
    }
    void weighedSale()
    {
        QFETCH(QString, scale);
        QFETCH(double, grams);
        PtyPair scalePty, registerPty;
        REQUIRE_PTY(scalePty);
        REQUIRE_PTY(registerPty);
        SalesFixture f;
        f.open();
        SerialDevices devices(f.db, f.dialogs);
        if (scale == u"silent")
            devices.setSilenceLimit(300);
        devices.settings().save({u"TERAZI"_s, u"9600"_s, scalePty.port()});
        devices.registerPort().setSettings(portAt(registerPty.port()));
        // The screen is given the devices of this test, so the scan below goes through the two
        // pseudo-terminals.
        f.screen = std::make_unique<SaleScreen>(
            SaleScreen::Services{f.db, f.dialogs, devices, f.sounds, f.receipts, f.clock},
            SalesFixture::cashier());
        f.screen->show();

        QVERIFY(devices.connectLink());
        devices.openRegisterPort();
        // The frame arrives in all three rows, so the silent and the unplugged scale both leave an
        // old weight of 1234 g behind, which must not be sold.
        scalePty.send("+ 01.234\r\n"_ba);
        QTRY_VERIFY(devices.scaleReading().has_value());
        if (scale == u"silent")
            QTRY_VERIFY(!devices.scaleConnected());
        if (scale == u"unplugged") {
            scalePty.unplug();
            QTRY_VERIFY(!devices.scalePort().isOpen());
        }
        f.dialogs.clear();
        // The answer has to be queued before the scan, which asks for it. Finding none left
        // afterwards shows that the question was put; in the live row none was queued.
        if (scale != u"live")
            f.dialogs.answerText(u"500"_s);

        f.scan(u"00042"_s);
        QCOMPARE(f.dialogs.answersLeft(), 0);
        const QList<Row> lines = f.lines();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().number(u"GCC_ADEDI"_s), grams);
        // The line is 2700042, the grams on five places, a 0 and a carriage return: 1234 g gives
        // "2700042012340" and 500 g gives "2700042005000".
        const QByteArray sent = "2700042" + QByteArray::number(qint64(grams)).rightJustified(5, '0') + "0\r";
        QCOMPARE(registerPty.receive(sent.size()), sent);
    }

    // A scale set up by its long by-id name (here a pseudo-terminal linked
    // under such a name) is stored whole, in the till's settings file, and
    // connects, also after the program started again. Without a settings
    // file such a name cannot be kept: it is refused and nothing is written.
    void longPortPath_data()
    {
        QTest::addColumn<bool>("tillFile");
        QTest::newRow("with the till's settings file") << true;
        QTest::newRow("without a settings file") << false;
    }
    void longPortPath()
    {
        QFETCH(bool, tillFile);
        PtyPair pty;
        REQUIRE_PTY(pty);
        QTemporaryDir folder;
        const QString byId = folder.filePath(u"serial/by-id"_s);
        QVERIFY(QDir().mkpath(byId));
        const QString port = byId + u"/usb-Terazi_Elektronik_TRZ-3000_Seri_A50285BI-if00-port0"_s;
        // The link gives the terminal a second, long name; opening that name reaches the same
        // device.
        QVERIFY(QFile::link(pty.port(), port));
        // Guards the premise of the test: the path must be longer than the 35 characters the
        // refusal names, wherever the temporary folder lies.
        QVERIFY(port.size() > 60);
        Settings till(folder.filePath(u"Tezvan.ini"_s));
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        ScriptedDialogs dialogs;
        {
            SerialDevices devices(db, dialogs, tillFile ? &till : nullptr);
            devices.settings().load();
            // Saving must succeed exactly when there is a settings file, so the row's flag is also
            // the expected result.
            QCOMPARE(devices.saveSettings({u"TERAZI"_s, u"9600"_s, port}), tillFile);
            if (!tillFile) {
                QCOMPARE(dialogs.messages().size(), 1);
                QVERIFY2(dialogs.lastMessage().startsWith(u"Port adı en çok 35 karakter"_s),
                         qPrintable(dialogs.lastMessage()));
                // The row still has the port it came with: the refused save did not write part of
                // the setting.
                QCOMPARE(
                    db.queryOne(u"SELECT TOPTANCI FROM TAKAS WHERE ADI = 'TERAZI'"_s)->text(u"TOPTANCI"_s),
                    u"COM1"_s);
                // Without a settings file the test ends here, as there is no stored path to come
                // back to; below this block the till is passed without asking.
                return;
            }
            QCOMPARE(dialogs.messages(), QStringList());
        }
        // The program starts again on the same store and settings file.
        SerialDevices devices(db, dialogs, &till);
        devices.settings().load();
        QCOMPARE(devices.settings().current().port, port);
        QVERIFY2(devices.connectLink(), qPrintable(dialogs.messages().join(u'|')));
        // The link keeps the name it was given and does not replace it with the terminal's own
        // path.
        QCOMPARE(devices.scalePort().settings().name, port);
        pty.send("+ 01.250\r\n"_ba);
        QTRY_COMPARE(devices.weightText(), u"01.250"_s);

        // A short name goes back to the store's row, where every till reads it.
        QVERIFY(devices.saveSettings({u"TERAZI"_s, u"9600"_s, u"COM2"_s}));
        QCOMPARE(db.queryOne(u"SELECT TOPTANCI FROM TAKAS WHERE ADI = 'TERAZI'"_s)->text(u"TOPTANCI"_s),
                 u"COM2"_s);
        SerialDevices third(db, dialogs, &till);
        // A long path left behind in the settings file could come back at this load; COM2 shows
        // that the store's row counts again.
        third.settings().load();
        QCOMPARE(third.settings().current().port, u"COM2"_s);
    }

    // Every frame form the README lists, sent by a scale on a pseudo-terminal
    // and sold as a weighed item: what the line weighs, or what the cashier is
    // told where nothing is sold.
    void scaleFramesSellWhatTheySay_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<double>("grams"); // 0: nothing sold
        QTest::addColumn<QString>("message");
        // The refusal of a weight ends with the same rule text as for a typed number, so the
        // expected message is built from it.
        const QString rule = typedNumberRule(TypedNumber::Grams);
        QTest::newRow("signed, blank after the sign") << "+ 01.250\r\n"_ba << 1250.0 << QString();
        QTest::newRow("signed, four digits before the point") << "+0001.234\r\n"_ba << 1234.0 << QString();
        QTest::newRow("unsigned") << "  1.234\r\n"_ba << 1234.0 << QString();
        // The expected weight is 23456 g, without the leading 1, while the signed +100.000 further
        // down counts in full.
        QTest::newRow("unsigned, three digits before the point") << "123.456\r"_ba << 23456.0 << QString();
        QTest::newRow("status form") << "ST,GS,+  1.234kg\r\n"_ba << 1234.0 << QString();
        QTest::newRow("status form, net, four digits") << "ST,NT,+0001.234kg\r\n"_ba << 1234.0 << QString();
        // Without a decimal point the number is taken as grams already: 01234 is 1234 g, where
        // 1.234 is multiplied by a thousand.
        QTest::newRow("grams without a point") << "+  01234 g\r\n"_ba << 1234.0 << QString();
        // No carriage return here: ETX alone ends the frame.
        QTest::newRow("framed by STX and ETX") << "\x02+005.125\x03"_ba << 5125.0 << QString();
        // Nothing is sold and nothing is said, unlike the weights that are too large.
        QTest::newRow("negative") << "-0.500\r\n"_ba << 0.0 << QString();
        QTest::newRow("beyond a typed weight")
            << "+9999999\r\n"_ba << 0.0 << u"Teraziden okunan ağırlık (9999999 g) satılamaz. "_s + rule;
        // This row and the next hold the limit from both sides: 100000 g is refused with a
        // message, 99999 g is sold.
        QTest::newRow("over a typed weight by a gram")
            << "+100.000\r\n"_ba << 0.0 << u"Teraziden okunan ağırlık (100000 g) satılamaz. "_s + rule;
        QTest::newRow("largest typed weight") << "+ 99.999\r\n"_ba << 99999.0 << QString();
    }
    void scaleFramesSellWhatTheySay()
    {
        QFETCH(QByteArray, frame);
        QFETCH(double, grams);
        QFETCH(QString, message);
        PtyPair scalePty;
        REQUIRE_PTY(scalePty);
        SalesFixture f;
        f.open();
        // Enough stock for the heaviest row, 99999 g, and a round figure from which the last check
        // subtracts.
        f.db.execute(u"UPDATE STOK SET STOK_MEVCUTU = 200000 WHERE STOK_BARKOD = '00042'"_s);
        f.db.commit();
        SerialDevices devices(f.db, f.dialogs);
        devices.settings().save({u"TERAZI"_s, u"9600"_s, scalePty.port()});
        f.screen = std::make_unique<SaleScreen>(
            SaleScreen::Services{f.db, f.dialogs, devices, f.sounds, f.receipts, f.clock},
            SalesFixture::cashier());
        f.screen->show();
        QVERIFY(devices.connectLink());
        // The wait is for the signal and not for a reading, because the negative frame changes the
        // weight but never gives a reading.
        QSignalSpy weights(&devices, &SerialDevices::weightChanged);
        scalePty.send(frame);
        QTRY_VERIFY(weights.count() > 0);
        // Drops what connecting has said, so that the comparison after the scan sees the sale's
        // messages alone.
        f.dialogs.clear();

        f.scan(u"00042"_s);
        QCOMPARE(f.dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        const QList<Row> lines = f.lines();
        QCOMPARE(lines.size(), grams > 0 ? 1 : 0);
        if (grams > 0)
            QCOMPARE(lines.first().number(u"GCC_ADEDI"_s), grams);
        // The stock falls by the grams sold, so 01.250 kg leaves 198750; a refused weight leaves
        // all 200000.
        QCOMPARE(f.stock(u"BEYAZ PEYNIR"_s), 200000 - grams);
    }

    // Frames the parser cannot read are told on the status line once, not
    // once a frame, and a readable frame puts the line back.
    void unreadableFramesToldOnce()
    {
        PtyPair pty;
        REQUIRE_PTY(pty);
        Bench bench(pty.port());
        QVERIFY(bench.devices->connectLink());
        // Set up after connecting, so the change to "PORT 2 ACIK" on opening is not counted.
        QSignalSpy status(bench.devices.get(), &SerialDevices::statusChanged);
        for (int i = 0; i < 5; ++i)
            pty.send("+0.5\r\n"_ba);
        // A sixth unreadable frame, this one with bytes that are not text.
        pty.send("\x01\xff#*\r"_ba);
        QTRY_COMPARE(bench.devices->status(), u"Terazi verisi okunamadı"_s);
        // Gives the remaining frames time to arrive; a second announcement would then show in the
        // count.
        QTest::qWait(100);
        QCOMPARE(status.count(), 1);
        pty.send("+ 01.250\r\n"_ba);
        QTRY_COMPARE(bench.devices->status(), u"PORT 2 ACIK"_s);
        QCOMPARE(bench.devices->weightText(), u"01.250"_s);
        // Unstable and overloaded frames are readable: the scale says what it is doing.
        pty.send("US,GS,+  1.234kg\r\nOL,GS,+  9.999kg\r\n"_ba);
        QTest::qWait(100);
        QCOMPARE(bench.devices->status(), u"PORT 2 ACIK"_s);
        // One change for the unreadable run and one for the return; the unstable and the
        // overloaded frame added none.
        QCOMPARE(status.count(), 2);
        // The cashier is told on the status line and is not stopped by an error dialog.
        QVERIFY(bench.dialogs.errors().isEmpty());
    }
};

QTEST_MAIN(TestSerialDevices)
#include "tst_serialdevices.moc"
