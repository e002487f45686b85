/*
 * Puts the device panels into a shown window, works them with mouse clicks and typed keys, and
 * checks what the cashier would see: open panels, focus, lamps, messages and rows in TAKAS. The
 * panel tests share the Screen harness and build it anew on a fresh database copy, so nothing
 * carries over from test to test. Messages gather in dialogs, and the port settings question is
 * answered from the chosen list, which a test fills before the click that asks. For scale and
 * register a pseudo-terminal plays the far end, and its path has to be stored or chosen before the
 * port is opened.
 */
#include "PtyPair.h"
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "WidgetChecks.h"
#include "common/database/Database.h"
#include "common/platform/Settings.h"
#include "common/ui/windows/WindowRole.h"
#include "store/devices/SerialDevices.h"
#include "store/devices/windows/DevicePanels.h"
#include "store/devices/windows/PortSettingsDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The panels beside a barcode box, as the sales screen holds them.
struct Screen {
    // The order of these members is a lifetime rule: they are destroyed in reverse, so the window
    // and the panels inside it go before the devices they were built on, and the devices before
    // the dialogs and the database.
    Database db;
    ScriptedDialogs dialogs;
    std::unique_ptr<SerialDevices> devices;
    QWidget window;
    // Both widgets belong to window through Qt's parent link and are not deleted here.
    QLineEdit* barcode = nullptr;
    DevicePanels* panels = nullptr;
    QList<std::optional<PortSettings>> chosen; // the settings dialog's answers, in order

    // A null till is the case of a store without a settings file. A till that is passed in has to
    // be declared before the Screen, so that it outlives the devices.
    explicit Screen(Settings* till = nullptr)
    {
        // A window as the sales screen is one.
        announceAsWindow(&window);
        window.setWindowTitle(u"Satış"_s);
        db.open(testdb::freshCopy(), testdb::password());
        devices = std::make_unique<SerialDevices>(db, dialogs, till);
        barcode = new QLineEdit(&window);
        barcode->setObjectName(u"Edt_Barkod"_s);
        // captionsAndNames looks for unnamed controls in the whole window, this box included.
        barcode->setAccessibleName(u"Barkod"_s);
        // The panels do not know the barcode box; they get a function that hands the keyboard
        // back. focusAfterButtons pins down which buttons use it.
        panels = new DevicePanels(
            *devices, [this] { barcode->setFocus(); }, &window);
        // Answers are taken from the front, one for each question. An empty list answers nullopt,
        // as a cancelled dialog does.
        panels->askPortSettings = [this](const QString&, const PortSettings&) {
            return chosen.isEmpty() ? std::nullopt : chosen.takeFirst();
        };
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(u"Barkod"_s, &window));
        layout->addWidget(barcode);
        layout->addWidget(panels);
        window.resize(700, 900);
        window.show();
        // A widget has the focus only in the active window, and activation takes time: tests that
        // look at the focus still wait with qWaitForWindowActive.
        window.activateWindow();
    }

    // Finds the button by object name and fails if it is hidden, so a test has to open the panel
    // holding the button first. A failed check leaves this helper alone; the calling test runs on.
    void click(const QString& name)
    {
        auto* b = window.findChild<QPushButton*>(name);
        QVERIFY2(b, qPrintable(name));
        QVERIFY2(b->isVisible(), qPrintable(name + u" is hidden"_s));
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The focus is taken away from the barcode box, as a click elsewhere does.
    void leaveBarcode() { panels->Edt_Adi->setFocus(); }
    // COUNT(*) gives one row even for an empty table, so the result is dereferenced without a
    // check.
    int takasRows() { return db.queryOne(u"SELECT COUNT(*) FROM TAKAS"_s)->at(0).toInt(); }
};

// Sets the port name alone; rate, parity and bits keep the defaults of PortSettings.
PortSettings at(const QString& path)
{
    PortSettings p;
    p.name = path;
    return p;
}

} // namespace

// Qt Test runs the private slots as tests; one ending in _data fills the table for its namesake,
// which then runs once a row.
class TestDevicePanels : public QObject {
    Q_OBJECT
private slots:
    void captionsAndNames()
    {
        Screen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        // The panels are shown directly, not through the buttons that open them, so that their
        // captions are laid out and measured in one go.
        s.panels->Pnl_TeraziPort->show();
        s.panels->Trm_Terazi->show();
        s.panels->Pnl_TeraziAyar->show();
        s.panels->Btn_Kaydet->show();
        s.panels->Pnl_Yazarkasa->show();
        // Lets the pending layout events run; the captions are measured against the final widget
        // sizes.
        QTest::qWait(0);
        const QStringList faults =
            widgetcheck::cutCaptions(&s.window) + widgetcheck::unnamedControls(&s.window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(s.panels->Lbl_PortDurum->text(), u"Port Kapalı"_s);
    }

    // The dialog offers this machine's ports, takes a typed path, and gives back what was chosen.
    void settingsDialog()
    {
        PortSettings current;
        current.name = u"COM2"_s;
        current.baudRate = 19200;
        current.parity = QSerialPort::OddParity;
        PortSettingsDialog dialog(u"AYARLAR"_s, current);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QStringList faults = widgetcheck::cutCaptions(&dialog) + widgetcheck::unnamedControls(&dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // The port is typed in the box's own line: a screen reader announces that line by the caption too.
        QCOMPARE(widgetcheck::accessibleName(dialog.Cmb_Port->lineEdit()), u"Port"_s);
        for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
            QVERIFY2(dialog.Cmb_Port->findText(info.systemLocation()) >= 0,
                     qPrintable(info.systemLocation()));
        // An untouched dialog gives back what it was opened with, even a name like COM2 that need
        // not be among the ports found.
        QCOMPARE(dialog.settings().name, u"COM2"_s);
        QCOMPARE(dialog.settings().baudRate, 19200);
        QCOMPARE(dialog.settings().parity, QSerialPort::OddParity);

        // An editable box takes a text its list lacks, so the device need not exist on the machine
        // running the test.
        dialog.Cmb_Port->setCurrentText(u"/dev/ttyACM0"_s);
        dialog.Cmb_Baud->setCurrentText(u"115200"_s);
        dialog.Cmb_StopBits->setCurrentText(u"2"_s);
        const PortSettings chosen = dialog.settings();
        QCOMPARE(chosen.name, u"/dev/ttyACM0"_s);
        QCOMPARE(chosen.baudRate, 115200);
        QCOMPARE(chosen.stopBits, QSerialPort::TwoStop);
        // Data bits were never set here: the default has passed through the dialog unchanged.
        QCOMPARE(chosen.dataBits, QSerialPort::Data8);
    }

    // Which buttons give the keyboard back to the barcode box.
    void focusAfterButtons_data()
    {
        // opener is the button that brings up the panel holding button; refocus tells whether the
        // barcode box must have the keyboard after the second click.
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("refocus");
        QTest::newRow("Paneli Kapat") << u"Btn_TeraziPort"_s << u"Btn_TeraziPanelKapat"_s << true;
        QTest::newRow("Terazi ekranı aç") << u"Btn_TeraziPort"_s << u"Btn_TeraziEkranAc"_s << true;
        QTest::newRow("Terazi port Kapat") << u"Btn_TeraziPort"_s << u"Btn_TeraziPortKapat"_s << false;
        QTest::newRow("KAPAT") << u"Btn_YazarkasaPort"_s << u"Btn_YazarkasaKapat"_s << true;
        // chosen is empty in this test, so this row covers a settings question left without an
        // answer.
        QTest::newRow("AYARLAR") << u"Btn_YazarkasaPort"_s << u"Btn_Ayarlar"_s << false;
    }
    void focusAfterButtons()
    {
        QFETCH(QString, opener);
        QFETCH(QString, button);
        QFETCH(bool, refocus);
        Screen s;
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        s.click(opener);
        s.leaveBarcode();
        // Without this check a row with refocus set would pass even if the button did nothing.
        QVERIFY(!s.barcode->hasFocus());
        s.click(button);
        // The focus may arrive with a later event, so its coming is polled; its absence is read
        // right after the click.
        if (refocus)
            QTRY_VERIFY(s.barcode->hasFocus());
        else
            QVERIFY(!s.barcode->hasFocus());
    }

    void scalePanel()
    {
        // Declared before the Screen, so the port is closed before the pseudo-terminal goes away.
        PtyPair pty;
        REQUIRE_PTY(pty);
        Screen s;
        s.devices->settings().save({u"TERAZI"_s, u"9600"_s, pty.port()});
        s.click(u"Btn_TeraziPort"_s);
        QVERIFY(s.panels->Pnl_TeraziPort->isVisible());
        QCOMPARE(s.panels->Lmp_Terazi->text(), u"Kapalı"_s);

        s.click(u"Btn_TeraziBaglan"_s);
        // Connecting first announces the stored rate and port, with no blank between text and
        // value.
        QCOMPARE(s.dialogs.messages(),
                 (QStringList{u"terazi baudrate9600"_s, u"terazi port no"_s + pty.port()}));
        QCOMPARE(s.panels->Lbl_PortDurum->text(), u"PORT 2 ACIK"_s);
        QCOMPARE(s.panels->Lmp_Terazi->text(), u"Açık"_s);
        // Connecting folds the panel away, which is why Btn_TeraziPort is clicked again before the
        // next buttons can be reached.
        QVERIFY(!s.panels->Pnl_TeraziPort->isVisible());

        s.click(u"Btn_TeraziPort"_s);
        s.click(u"Btn_TeraziEkranAc"_s);
        pty.send("+ 01.250\r\n"_ba);
        // The carriage return is shown as <0d>, and the ten bytes sent make one line: the line
        // feed leaves no blank line behind it.
        QTRY_COMPARE(s.panels->Trm_Terazi->toPlainText(), u"+ 01.250<0d>\n"_s);
        s.click(u"Btn_TeraziEkranKapat"_s);
        QVERIFY(!s.panels->Trm_Terazi->isVisible());
        // A frame the link cannot read is told on the panel; the last weight stays.
        pty.send("+0.5\r\n"_ba);
        QTRY_COMPARE(s.panels->Lbl_PortDurum->text(), SerialDevices::unreadableText());

        // Closing the port puts the lamp out but keeps the weight, still 01.250 and not the
        // unreadable +0.5. Cutting the link, at the end, resets it to noWeight.
        s.click(u"Btn_TeraziPortKapat"_s);
        QCOMPARE(s.panels->Lmp_Terazi->text(), u"Kapalı"_s);
        QCOMPARE(s.devices->weightText(), u"01.250"_s);
        s.click(u"Btn_TeraziPortAc"_s);
        QCOMPARE(s.dialogs.messages().last(), u"PORT açıldı"_s);
        // The port is open by now, so the second click is answered on the status line.
        s.click(u"Btn_TeraziPortAc"_s);
        QCOMPARE(s.panels->Lbl_PortDurum->text(), u"terazi port ACIK"_s);
        s.click(u"Btn_TeraziBaglantiKes"_s);
        QCOMPARE(s.panels->Lbl_PortDurum->text(), u"PORTKAPALI"_s);
        QCOMPARE(s.devices->weightText(), SerialDevices::noWeight);
    }

    void settingsPanel()
    {
        Screen s;
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        s.click(u"Btn_TeraziPort"_s);
        s.click(u"Btn_TeraziAyarKaydet"_s);
        QVERIFY(!s.panels->Pnl_TeraziPort->isVisible());
        QVERIFY(s.panels->Pnl_TeraziAyar->isVisible());
        QVERIFY(!s.panels->Btn_Kaydet->isVisible());
        // The row count tells an insert from a refusal or an edit.
        const int before = s.takasRows();

        // A row without a name is refused and nothing is written.
        s.click(u"Btn_YeniKayit"_s);
        QVERIFY(s.panels->Btn_Kaydet->isVisible());
        QVERIFY(s.panels->Edt_Baudrate->hasFocus());
        QTest::keyClicks(s.panels->Edt_Baudrate, u"19200"_s);
        s.click(u"Btn_Kaydet"_s);
        QCOMPARE(s.dialogs.messages(), QStringList{SerialDevices::noSettingNameText()});
        QCOMPARE(s.takasRows(), before);

        // The refusal has left the entry open, so the missing fields are typed in and the same
        // button is clicked again.
        QTest::keyClicks(s.panels->Edt_Adi, u"ARKA TERAZI"_s);
        QTest::keyClicks(s.panels->Edt_ComportNo, u"/dev/ttyUSB0"_s);
        s.click(u"Btn_Kaydet"_s);
        QCOMPARE(s.takasRows(), before + 1);
        QVERIFY(!s.panels->Btn_Kaydet->isVisible());

        // An edit left pending is saved by "Paneli Kapat".
        s.click(u"Btn_Duzenle"_s);
        QVERIFY(s.panels->Edt_Adi->isReadOnly());
        // setText replaces the field's content, where typed keys would be added to it.
        s.panels->Edt_Baudrate->setText(u"4800"_s);
        s.click(u"Btn_AyarPanelKapat"_s);
        QVERIFY(!s.panels->Pnl_TeraziAyar->isVisible());
        QTRY_VERIFY(s.barcode->hasFocus());
        // TAKAS keeps the setting's name in ADI, the baud rate in KASIYER and the port in
        // TOPTANCI. The edit changed the rate from 19200 to 4800 and left the other two.
        const auto row =
            s.db.queryOne(u"SELECT ADI, KASIYER, TOPTANCI FROM TAKAS WHERE ADI = 'ARKA TERAZI'"_s);
        QCOMPARE(row->text(u"ADI"_s), u"ARKA TERAZI"_s);
        QCOMPARE(row->text(u"KASIYER"_s), u"4800"_s);
        QCOMPARE(row->text(u"TOPTANCI"_s), u"/dev/ttyUSB0"_s);
    }

    // A by-id path typed into "comport no" is kept whole where the till has
    // its settings file; where it cannot be kept it is refused and stays in
    // the field for the cashier to shorten.
    void longPortTypedIntoThePanel_data()
    {
        QTest::addColumn<bool>("tillFile");
        QTest::newRow("with the till's settings file") << true;
        QTest::newRow("without a settings file") << false;
    }
    void longPortTypedIntoThePanel()
    {
        QFETCH(bool, tillFile);
        QTemporaryDir folder;
        // Made in both rows, but handed to the Screen in one of them only.
        Settings till(folder.filePath(u"Tezvan.ini"_s));
        Screen s(tillFile ? &till : nullptr);
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        // 68 characters, where the refusal message allows 35.
        const QString port = u"/dev/serial/by-id/usb-Terazi_Elektronik_TRZ-3000_A50285BI-if00-port0"_s;
        s.click(u"Btn_TeraziPort"_s);
        s.click(u"Btn_TeraziAyarKaydet"_s);
        s.click(u"Btn_Duzenle"_s);
        s.panels->Edt_ComportNo->clear();
        QTest::keyClicks(s.panels->Edt_ComportNo, port);
        // The field itself must not cut the path; a length limit on it would shorten the name
        // before saving could refuse it.
        QCOMPARE(s.panels->Edt_ComportNo->text(), port);
        s.click(u"Btn_Kaydet"_s);
        if (tillFile) {
            QCOMPARE(s.dialogs.messages(), QStringList());
            QVERIFY(!s.panels->Btn_Kaydet->isVisible());
            QCOMPARE(s.devices->settings().current().port, port);
        } else {
            QCOMPARE(s.dialogs.messages().size(), 1);
            QVERIFY(s.panels->Btn_Kaydet->isVisible());
            // The setting in force is still the one the fresh copy came with.
            QCOMPARE(s.devices->settings().current().port, u"COM1"_s);
        }
        QCOMPARE(s.panels->Edt_ComportNo->text(), port);
    }

    void registerPanel()
    {
        PtyPair pty;
        REQUIRE_PTY(pty);
        Screen s;
        s.click(u"Btn_YazarkasaPort"_s);

        // A choice without a port name is refused and the settings stay.
        s.chosen = {at(u" "_s)};
        s.click(u"Btn_Ayarlar"_s);
        QCOMPARE(s.dialogs.messages(), QStringList{SerialDevices::noPortNameText()});
        QCOMPARE(s.devices->registerPort().settings().name, u"COM1"_s);

        s.chosen = {at(pty.port())};
        s.click(u"Btn_Ayarlar"_s);
        s.click(u"Btn_PortAc"_s);
        QCOMPARE(s.panels->Lbl_PortDurum->text(), u"PORTACIK"_s);
        QCOMPARE(s.panels->Lmp_Yazarkasa->text(), u"Açık"_s);
        s.devices->sendToCashRegister(u"2712345007500"_s);
        QCOMPARE(pty.receive(14), "2712345007500\r"_ba);
        // No line feed was sent to the register, so the line break after <0d> is the view's own.
        QCOMPARE(s.panels->Trm_Yazarkasa->toPlainText(), u"2712345007500<0d>\n"_s);

        s.click(u"Btn_PortKapat"_s);
        QCOMPARE(s.panels->Lbl_PortDurum->text(), u"PORTKAPALI"_s);
        s.click(u"Btn_PortKapat"_s);
        QCOMPARE(s.dialogs.messages().last(), u"PORT ZATEN KAPALI"_s);
    }
};

QTEST_MAIN(TestDevicePanels)
#include "tst_devicepanels.moc"
