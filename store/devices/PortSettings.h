#pragma once

#include <QSerialPort>
#include <QString>

// One serial port's settings. The defaults are the same for the scale and
// the cash register.
struct PortSettings {
    QString name = QStringLiteral("COM1");
    qint32 baudRate = 9600;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
    QSerialPort::FlowControl flowControl = QSerialPort::NoFlowControl;
};

// The device a stored port name stands for on this machine: an absolute path
// as it stands; "COMn" (any case) on Linux the n-th serial port /dev/ttyS<n-1>;
// any other name as the serial port library reads it (a bare "ttyUSB0" is
// looked for under /dev).
QString systemPortName(const QString& stored);

// A stored baud-rate text: one of the rates the settings offer, ignoring case
// and surrounding blanks; anything else (and "Custom", which stores no rate)
// gives 9600.
qint32 baudRateFromText(const QString& text);
