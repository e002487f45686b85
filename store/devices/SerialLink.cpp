/*
 * Runs one serial port without blocking. open() copies the stored settings onto the port, write()
 * queues bytes and starts one timer for the whole backlog, and onWritten() stops it once the queue
 * is empty. Incoming bytes, failures and a vanished device reach the owner as signals. When the
 * port closes, the timer stops first and openChanged(false) goes out last, or just before lost(),
 * so a slot that asks isOpen() already gets false.
 */
#include "SerialLink.h"

#include "Logging.h"

#include <QFileInfo>

SerialLink::SerialLink(QObject* parent) : QObject(parent), m_port(this), m_writeTimer(this)
{
    m_writeTimer.setSingleShot(true);
    connect(&m_port, &QSerialPort::readyRead, this, [this] {
        const QByteArray bytes = m_port.readAll();
        if (!bytes.isEmpty())
            emit received(bytes);
    });
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialLink::onError);
    connect(&m_port, &QSerialPort::bytesWritten, this, &SerialLink::onWritten);
    connect(&m_writeTimer, &QTimer::timeout, this, [this] {
        if (m_port.bytesToWrite() == 0)
            return;
        qCWarning(lcDevices) << "write timed out on" << m_port.portName();
        // Drops what is still queued, so an old code cannot leave late, after its failure was
        // reported.
        m_port.clear(QSerialPort::Output);
        emit writeFailed(tr("Yazma zaman aşımına uğradı"));
    });
}

bool SerialLink::open()
{
    if (m_port.isOpen())
        return true;
    // Settings reach the port only here: setSettings() on an open link takes effect after close()
    // and open().
    m_port.setPortName(systemPortName(m_settings.name));
    m_port.setBaudRate(m_settings.baudRate);
    m_port.setDataBits(m_settings.dataBits);
    m_port.setParity(m_settings.parity);
    m_port.setStopBits(m_settings.stopBits);
    m_port.setFlowControl(m_settings.flowControl);
    if (!m_port.open(QIODevice::ReadWrite)) {
        // The platform's own text ("Resource temporarily unavailable", "No such file or
        // directory") follows a sentence that says what to do.
        m_error = tr("Seri port açılamadı (%1): kablonun takılı olduğunu, portun başka bir programda "
                     "açık olmadığını ve ayarlardaki port adını denetleyin.\n%2")
                      .arg(m_port.portName(), m_port.errorString());
        qCWarning(lcDevices) << "cannot open" << m_port.portName() << m_error;
        // m_error has to be built first, because clearing the error also resets errorString().
        m_port.clearError();
        return false;
    }
    // A pseudo-terminal has no modem lines; that is no fault of the link.
    m_port.setDataTerminalReady(false);
    m_port.setRequestToSend(false);
    m_port.clearError();
    m_error.clear();
    emit openChanged(true);
    return true;
}

void SerialLink::close()
{
    if (!m_port.isOpen())
        return;
    m_writeTimer.stop();
    m_port.close();
    emit openChanged(false);
}

void SerialLink::write(const QByteArray& bytes)
{
    if (!m_port.isOpen())
        return;
    // A refused write (-1) and a partly accepted one both count as failed.
    if (m_port.write(bytes) != bytes.size()) {
        emit writeFailed(writeFailure());
        m_port.clearError();
        return;
    }
    // Each write restarts the timer for everything still queued: 20 waiting bytes allow 1000 + 100
    // * 20 = 3000 ms.
    m_writeTimer.start(writeTimeoutMs(m_port.bytesToWrite()));
    emit sent(bytes);
}

void SerialLink::checkPresent()
{
#ifndef Q_OS_WIN
    if (!m_port.isOpen())
        return;
    const QString name = systemPortName(m_settings.name);
    // A bare name such as ttyS0 is looked up as /dev/ttyS0; a full path is used as it is.
    const QString path = name.startsWith(QLatin1Char('/')) ? name : QStringLiteral("/dev/") + name;
    if (QFileInfo::exists(path))
        return;
    qCWarning(lcDevices) << path << "is gone";
    m_writeTimer.stop();
    m_port.close();
    emit openChanged(false);
    emit lost(tr("aygıt bulunamadı"));
#endif
}

QString SerialLink::writeFailure() const
{
    return tr("Seri porta yazılamadı (%1): bağlantıyı denetleyin; kod yazarkasaya gitmedi.\n%2")
        .arg(m_port.portName(), m_port.errorString());
}

void SerialLink::onWritten(qint64)
{
    // Partial progress leaves the timer running with its first limit.
    if (m_port.bytesToWrite() == 0)
        m_writeTimer.stop();
}

void SerialLink::onError(QSerialPort::SerialPortError error)
{
    // open() reports its own failures, so errors on a closed port stop here.
    if (error == QSerialPort::NoError || !m_port.isOpen())
        return;
    if (error == QSerialPort::ResourceError || error == QSerialPort::PermissionError ||
        error == QSerialPort::DeviceNotFoundError) {
        // Copied before close() and clearError() can replace the text.
        const QString text = m_port.errorString();
        qCWarning(lcDevices) << m_port.portName() << "went away:" << text;
        m_writeTimer.stop();
        m_port.close();
        m_port.clearError();
        emit openChanged(false);
        emit lost(text);
        return;
    }
    if (error == QSerialPort::WriteError) {
        emit writeFailed(writeFailure());
    }
    m_port.clearError();
}
