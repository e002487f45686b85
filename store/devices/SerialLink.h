#pragma once

#include "PortSettings.h"

#include <QObject>
#include <QSerialPort>
#include <QTimer>

// One serial port: opened with DTR and RTS held off, read as bytes arrive,
// written without waiting. A write that has not left within 1000 ms plus
// 100 ms per byte fails; a port that goes away (an adapter unplugged) closes
// and says so.
class SerialLink : public QObject {
    Q_OBJECT
public:
    explicit SerialLink(QObject* parent = nullptr);

    const PortSettings& settings() const { return m_settings; }
    void setSettings(const PortSettings& settings) { m_settings = settings; }

    bool isOpen() const { return m_port.isOpen(); }
    // False with errorText() set when the port cannot be opened.
    bool open();
    void close();
    QString errorText() const { return m_error; }

    void write(const QByteArray& bytes);
    // Closes the port and reports it lost when its device has gone: a
    // vanished adapter or pseudo-terminal need not wake a reader.
    void checkPresent();
    static int writeTimeoutMs(qsizetype bytes) { return 1000 + 100 * int(bytes); }

signals:
    void received(const QByteArray& bytes);
    void sent(const QByteArray& bytes);
    void writeFailed(const QString& error);
    void lost(const QString& error);
    void openChanged(bool open);

private:
    void onError(QSerialPort::SerialPortError error);
    void onWritten(qint64 bytes);
    QString writeFailure() const;

    PortSettings m_settings;
    QSerialPort m_port;
    QTimer m_writeTimer;
    QString m_error;
};
