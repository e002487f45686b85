/*
 * Lets the user choose the settings of one serial port and hands them back as a PortSettings
 * value. The constructor fills the boxes and selects the current values; each box except the
 * port's carries its setting as item data, which settings() casts back to the matching type.
 * Nothing is applied or stored here: the caller runs the dialog and reads settings() only after it
 * was accepted.
 */
#include "PortSettingsDialog.h"

#include "common/ui/windows/Buttons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPortInfo>

namespace {

// Builds a box whose items show a text and carry a number. The number, not the position,
// identifies an item, so the list can be reordered without changing what settings() returns.
QComboBox* choice(QWidget* parent, const QString& name, const QList<std::pair<QString, int>>& items,
                  int current)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const auto& [text, value] : items)
        box->addItem(text, value);
    // findData() gives -1 for a value not in the list, and max() turns that into the first item: a
    // current rate of 31250 shows as 110. Without it the box would have no selection and its data
    // would read as 0.
    box->setCurrentIndex(std::max(0, box->findData(current)));
    return box;
}

} // namespace

PortSettingsDialog::PortSettingsDialog(const QString& title, const PortSettings& current, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    Cmb_Port = new QComboBox(this);
    Cmb_Port->setObjectName(QStringLiteral("Cmb_Port"));
    // The port can be typed, since a device may be unplugged now or missing from the system's
    // list.
    Cmb_Port->setEditable(true);
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        Cmb_Port->addItem(info.systemLocation());
    // Set after the list is filled, because the first item added to an empty box becomes its text.
    // The saved name is shown as written even when no item matches, and an empty name leaves the
    // line empty.
    Cmb_Port->setCurrentText(current.name);

    QList<std::pair<QString, int>> rates;
    for (const int r :
         {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200, 128000, 256000})
        rates.append({QString::number(r), r});
    Cmb_Baud = choice(this, QStringLiteral("Cmb_Baud"), rates, current.baudRate);
    // The enumerators are stored as plain int, the type choice() searches for and settings() casts
    // from.
    Cmb_DataBits = choice(this, QStringLiteral("Cmb_DataBits"),
                          {{QStringLiteral("5"), QSerialPort::Data5},
                           {QStringLiteral("6"), QSerialPort::Data6},
                           {QStringLiteral("7"), QSerialPort::Data7},
                           {QStringLiteral("8"), QSerialPort::Data8}},
                          current.dataBits);
    Cmb_StopBits = choice(this, QStringLiteral("Cmb_StopBits"),
                          {{QStringLiteral("1"), QSerialPort::OneStop},
                           {QStringLiteral("1,5"), QSerialPort::OneAndHalfStop},
                           {QStringLiteral("2"), QSerialPort::TwoStop}},
                          current.stopBits);
    Cmb_Parity = choice(this, QStringLiteral("Cmb_Parity"),
                        {{QStringLiteral("Yok"), QSerialPort::NoParity},
                         {QStringLiteral("Tek"), QSerialPort::OddParity},
                         {QStringLiteral("Çift"), QSerialPort::EvenParity},
                         {QStringLiteral("İşaret"), QSerialPort::MarkParity},
                         {QStringLiteral("Boşluk"), QSerialPort::SpaceParity}},
                        current.parity);
    Cmb_Flow = choice(this, QStringLiteral("Cmb_Flow"),
                      {{QStringLiteral("Yok"), QSerialPort::NoFlowControl},
                       {QStringLiteral("Donanım (RTS/CTS)"), QSerialPort::HardwareControl},
                       {QStringLiteral("Yazılım (XON/XOFF)"), QSerialPort::SoftwareControl}},
                      current.flowControl);

    auto* form = new QFormLayout;
    // The caption serves as visible label, keyboard buddy and accessible name, so the three cannot
    // drift apart.
    const auto row = [&](const QString& caption, QComboBox* box) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(box);
        box->setAccessibleName(caption);
        // A typed port is written in the box's own line, which a screen reader announces apart.
        if (box->lineEdit())
            box->lineEdit()->setAccessibleName(caption);
        form->addRow(label, box);
    };
    row(QStringLiteral("Port"), Cmb_Port);
    row(QStringLiteral("Baudrate"), Cmb_Baud);
    row(QStringLiteral("Veri bitleri"), Cmb_DataBits);
    row(QStringLiteral("Dur bitleri"), Cmb_StopBits);
    row(QStringLiteral("Eşlik"), Cmb_Parity);
    row(QStringLiteral("Akış denetimi"), Cmb_Flow);

    QPushButton* ok = namedButton(QStringLiteral("Tamam"), QStringLiteral("Btn_Tamam"), this);
    QPushButton* cancel = namedButton(QStringLiteral("İptal"), QStringLiteral("Btn_Iptal"), this);
    // Accepting checks nothing, so an empty port name can be returned;
    // SerialDevices::choosePortSettings() refuses it with a message.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

// Reads the boxes as they stand, so it works after exec() has returned, as long as the dialog
// object lives.
PortSettings PortSettingsDialog::settings() const
{
    PortSettings s;
    // Taken from the text, as a typed port has no item behind it. Blanks around it are cut, so a
    // name of blanks alone counts as empty.
    s.name = Cmb_Port->currentText().trimmed();
    s.baudRate = Cmb_Baud->currentData().toInt();
    // The casts hold because the numbers come from the enumerators given to choice() in the
    // constructor.
    s.dataBits = QSerialPort::DataBits(Cmb_DataBits->currentData().toInt());
    s.stopBits = QSerialPort::StopBits(Cmb_StopBits->currentData().toInt());
    s.parity = QSerialPort::Parity(Cmb_Parity->currentData().toInt());
    s.flowControl = QSerialPort::FlowControl(Cmb_Flow->currentData().toInt());
    return s;
}
