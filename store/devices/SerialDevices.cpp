/*
 * Runs two serial links, scale and cash register, and turns their events into a status text and a
 * weight text that are announced when they change. Scale bytes go from m_scale through m_parser in
 * onScaleBytes to setWeight, while a timer calls watchSilence to notice a scale that stops
 * sending. Each successful opening of the scale is followed by scaleOpened, which clears the
 * parser and the flags for the new connection. Port settings come from the till's settings at
 * construction; connectLink then lays the name and baud rate of the current table row over them.
 */
#include "SerialDevices.h"

#include "Logging.h"
#include "common/platform/Settings.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"

namespace {

void store(Settings& till, const QString& group, const PortSettings& p)
{
    till.setValue(group + QStringLiteral("/Port"), p.name);
    till.setValue(group + QStringLiteral("/BaudRate"), p.baudRate);
    till.setValue(group + QStringLiteral("/DataBits"), int(p.dataBits));
    till.setValue(group + QStringLiteral("/Parity"), int(p.parity));
    till.setValue(group + QStringLiteral("/StopBits"), int(p.stopBits));
    till.setValue(group + QStringLiteral("/FlowControl"), int(p.flowControl));
}

// A blank or missing port name means that the group has no settings, and the link then keeps its
// own. Any other missing value falls back to the default in p.
std::optional<PortSettings> stored(const Settings& till, const QString& group)
{
    const QString name = till.value(group + QStringLiteral("/Port")).toString();
    if (name.trimmed().isEmpty())
        return std::nullopt;
    PortSettings p;
    p.name = name;
    p.baudRate = till.value(group + QStringLiteral("/BaudRate"), p.baudRate).toInt();
    p.dataBits = QSerialPort::DataBits(till.value(group + QStringLiteral("/DataBits"), p.dataBits).toInt());
    p.parity = QSerialPort::Parity(till.value(group + QStringLiteral("/Parity"), p.parity).toInt());
    p.stopBits = QSerialPort::StopBits(till.value(group + QStringLiteral("/StopBits"), p.stopBits).toInt());
    p.flowControl =
        QSerialPort::FlowControl(till.value(group + QStringLiteral("/FlowControl"), p.flowControl).toInt());
    return p;
}

} // namespace

SerialDevices::SerialDevices(Database& db, Dialogs& dialogs, Settings* till, QObject* parent)
    : QObject(parent), m_till(till), m_dialogs(dialogs), m_settings(db, till), m_scale(this),
      m_register(this), m_watch(this)
{
    connect(&m_scale, &SerialLink::received, this, &SerialDevices::onScaleBytes);
    // Half a weight left in the parser must not join the first bytes of the next connection, and
    // the last weight must not be offered for sale once the link is gone.
    connect(&m_scale, &SerialLink::lost, this, [this](const QString& error) {
        m_parser.reset();
        setWeight(noWeight);
        setStatus(scaleLostText() + error);
    });
    connect(&m_register, &SerialLink::lost, this,
            [this](const QString& error) { setStatus(registerLostText() + error); });
    connect(&m_register, &SerialLink::writeFailed, this,
            [this](const QString& error) { m_dialogs.error(error); });
    if (m_till) {
        for (SerialLink* link : {&m_scale, &m_register})
            if (const auto p = stored(*m_till, groupOf(*link)))
                link->setSettings(*p);
    }
    m_watch.setInterval(100);
    connect(&m_watch, &QTimer::timeout, this, &SerialDevices::watchSilence);
    m_watch.start();
}

void SerialDevices::sendToCashRegister(const QString& text)
{
    m_register.write(text.toLatin1() + '\r');
}

std::optional<QString> SerialDevices::scaleReading() const
{
    // A negative weight (the tare taken off an empty pan) is nothing to sell.
    if (m_weight == noWeight || m_weight.startsWith(QLatin1Char('-')))
        return std::nullopt;
    return m_weight;
}

void SerialDevices::disconnectScale()
{
    m_scale.close();
}

void SerialDevices::reconnectScale()
{
    if (m_scale.isOpen())
        return;
    if (!m_scale.open()) {
        m_dialogs.error(m_scale.errorText());
        return;
    }
    scaleOpened();
}

bool SerialDevices::connectLink()
{
    if (m_scale.isOpen()) {
        m_dialogs.message(QStringLiteral("PORT 2 ZATEN AÇIK"));
        return false;
    }
    m_settings.load();
    const ScaleSettingsTable::Entry row = m_settings.current();
    // Starts from the link's present settings, so data bits, parity, stop bits and flow control
    // stay while the row gives the name and the rate; a row with "abc" as its rate connects at
    // 9600.
    PortSettings port = m_scale.settings();
    port.baudRate = baudRateFromText(row.baudRate);
    m_dialogs.message(QStringLiteral("terazi baudrate") + row.baudRate);
    port.name = row.port;
    m_dialogs.message(QStringLiteral("terazi port no") + row.port);
    m_scale.setSettings(port);
    // Set before the attempt, so it stays true when the opening fails.
    m_reconnect = true;
    if (!m_scale.open()) {
        m_dialogs.message(QStringLiteral(" Terazi Bağlantınız hatalı lütfen kontrol edin"));
        return false;
    }
    scaleOpened();
    setStatus(QStringLiteral("PORT 2 ACIK"));
    return true;
}

void SerialDevices::disconnectLink()
{
    if (!m_scale.isOpen()) {
        m_dialogs.message(QStringLiteral("PORT ZATEN KAPALI"));
        return;
    }
    // disconnectScale alone leaves m_reconnect and the weight as they are, which suits a link that
    // is soon taken up again; this disconnection clears both.
    disconnectScale();
    m_reconnect = false;
    setStatus(QStringLiteral("PORTKAPALI"));
    setWeight(noWeight);
}

void SerialDevices::openScalePort()
{
    if (m_scale.isOpen()) {
        setStatus(QStringLiteral("terazi port ACIK"));
        return;
    }
    if (!m_scale.open()) {
        m_dialogs.error(m_scale.errorText());
        return;
    }
    scaleOpened();
    m_dialogs.message(QStringLiteral("PORT açıldı"));
}

void SerialDevices::closeScalePort()
{
    disconnectScale();
}

void SerialDevices::openRegisterPort()
{
    if (m_register.isOpen()) {
        m_dialogs.message(QStringLiteral("PORT ZATEN AÇIK"));
        return;
    }
    if (!m_register.open()) {
        m_dialogs.error(m_register.errorText());
        return;
    }
    setStatus(QStringLiteral("PORTACIK"));
}

void SerialDevices::closeRegisterPort()
{
    if (!m_register.isOpen()) {
        m_dialogs.message(QStringLiteral("PORT ZATEN KAPALI"));
        return;
    }
    m_register.close();
    setStatus(QStringLiteral("PORTKAPALI"));
}

// The result tells whether the settings were taken, not whether the port is open: a blank name
// gives false, but a failed reopening is shown and still gives true.
bool SerialDevices::choosePortSettings(SerialLink& link, const PortSettings& settings)
{
    if (settings.name.trimmed().isEmpty()) {
        m_dialogs.message(noPortNameText());
        return false;
    }
    link.setSettings(settings);
    if (m_till)
        store(*m_till, groupOf(link), settings);
    if (!link.isOpen())
        return true;
    // An open link is closed and opened again so that it runs with the new settings.
    link.close();
    if (!link.open()) {
        m_dialogs.error(link.errorText());
        return true;
    }
    if (&link == &m_scale)
        scaleOpened();
    return true;
}

QString SerialDevices::portTooLongText(qsizetype length) const
{
    return m_till ? QStringLiteral("Port adı en çok %1 karakter olabilir; verilen %2 karakter. Daha kısa "
                                   "bir ad ya da yol girin.")
                        .arg(ScaleSettingsTable::maxPortLength)
                        .arg(length)
                  : QStringLiteral("Port adı en çok %1 karakter olabilir; verilen %2 karakter ve bu "
                                   "kasanın ayar dosyası yok, uzun ad saklanamaz. Daha kısa bir ad girin "
                                   "(COM1, /dev/ttyUSB0 gibi).")
                        .arg(ScaleSettingsTable::columnWidth())
                        .arg(length);
}

QString SerialDevices::groupOf(const SerialLink& link) const
{
    return &link == &m_scale ? QStringLiteral("ScalePort") : QStringLiteral("CashRegisterPort");
}

bool SerialDevices::saveSettings(const ScaleSettingsTable::Entry& entry)
{
    if (entry.name.trimmed().isEmpty()) {
        m_dialogs.message(noSettingNameText());
        return false;
    }
    if (!m_settings.canStore(entry.port)) {
        m_dialogs.message(portTooLongText(entry.port.trimmed().size()));
        return false;
    }
    // Name and length were checked above, so a false from save means that the till's settings did
    // not take the write. An empty result gets no message here and counts as not saved.
    const auto saved =
        guarded(m_dialogs, lcDevices, "saving the scale setting", [&] { return m_settings.save(entry); });
    if (saved && !*saved)
        m_dialogs.error(
            QStringLiteral("Terazi ayarı kaydedilemedi: bu kasanın ayar dosyasına yazılamadı. Dosyanın "
                           "yazılabilir olduğunu denetleyip yeniden deneyin."));
    return saved.value_or(false);
}

// The silence clock starts at the opening, so a scale that sends nothing at all is also reported
// once the limit has passed.
void SerialDevices::scaleOpened()
{
    m_parser.reset();
    m_silent = false;
    m_unreadable = false;
    m_sinceWeight.start();
}

void SerialDevices::onScaleBytes(const QByteArray& bytes)
{
    const auto weight = m_parser.feed(bytes);
    const bool unreadable = m_parser.takeUnreadable() > 0;
    if (!weight) {
        // Told once: the status line changes only with the state.
        if (unreadable) {
            m_unreadable = true;
            setStatus(unreadableText());
        }
        return;
    }
    m_sinceWeight.start();
    // A weight outranks unreadable bytes that came with it. The status is set back only after
    // silence or unreadable data, so ordinary weights leave other status texts alone.
    if (m_silent || m_unreadable) {
        m_silent = false;
        m_unreadable = false;
        setStatus(QStringLiteral("PORT 2 ACIK"));
    }
    setWeight(*weight);
}

void SerialDevices::watchSilence()
{
    m_scale.checkPresent();
    m_register.checkPresent();
    if (!m_scale.isOpen())
        return;
    // m_silent makes this one report per silence; the next weight or opening clears it. After
    // unreadable data that text is kept, since bytes did arrive but gave no weight.
    if (!m_silent && m_sinceWeight.elapsed() > m_silenceLimit) {
        qCInfo(lcDevices) << "scale silent for" << m_sinceWeight.elapsed() << "ms";
        m_silent = true;
        setStatus(m_unreadable ? unreadableText() : silentText());
    }
}

void SerialDevices::setStatus(const QString& status)
{
    if (m_status == status)
        return;
    // Stored before the signal, so a slot that reads the status back gets the new text.
    m_status = status;
    emit statusChanged(status);
}

void SerialDevices::setWeight(const QString& weight)
{
    // A steady scale can repeat the same weight many times; only a change is announced, while
    // onScaleBytes restarts the silence clock for each one.
    if (m_weight == weight)
        return;
    m_weight = weight;
    emit weightChanged(weight);
}
