#pragma once

#include "store/devices/PortSettings.h"

#include <QDialog>

class QComboBox;

// The serial-port settings dialog: port (the ports this machine has, or a
// name or device path typed in), baud rate, data bits, stop bits, parity and
// flow control.
class PortSettingsDialog : public QDialog {
    Q_OBJECT
public:
    PortSettingsDialog(const QString& title, const PortSettings& current, QWidget* parent = nullptr);

    PortSettings settings() const;

    QComboBox* Cmb_Port;
    QComboBox* Cmb_Baud;
    QComboBox* Cmb_DataBits;
    QComboBox* Cmb_StopBits;
    QComboBox* Cmb_Parity;
    QComboBox* Cmb_Flow;
};
