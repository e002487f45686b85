#pragma once

#include "store/devices/PortSettings.h"

#include <QWidget>
#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SerialDevices;
class SerialLink;

// The sales screen's serial-link corner: the port status line, the
// "Terazi Port" and "Yazarkasa Port" buttons and the panels they open. The
// buttons give the keyboard back to the barcode box through focusBarcode.
class DevicePanels : public QWidget {
    Q_OBJECT
public:
    DevicePanels(SerialDevices& devices, std::function<void()> focusBarcode, QWidget* parent = nullptr);

    // The settings dialog; tests put a scripted choice here.
    std::function<std::optional<PortSettings>(const QString& title, const PortSettings& current)>
        askPortSettings;

    QLabel* Lbl_PortDurum;
    QPushButton* Btn_TeraziPort;
    QPushButton* Btn_YazarkasaPort;

    QFrame* Pnl_TeraziPort;
    QLabel* Lmp_Terazi;
    QPlainTextEdit* Trm_Terazi;

    QFrame* Pnl_TeraziAyar;
    QLineEdit* Edt_Adi;
    QLineEdit* Edt_Baudrate;
    QLineEdit* Edt_ComportNo;
    QPushButton* Btn_Kaydet;

    QFrame* Pnl_Yazarkasa;
    QLabel* Lmp_Yazarkasa;
    QPlainTextEdit* Trm_Yazarkasa;

private:
    QPushButton* button(const QString& name, const QString& caption, QWidget* panel, bool refocus,
                        std::function<void()> action);
    QLineEdit* field(const QString& name);
    void buildScalePanel();
    void buildSettingsPanel();
    void buildRegisterPanel();
    void showLamp(QLabel* lamp, bool open);
    void showSettingsRow();
    void startEditing(bool blank);
    bool saveRow();
    void chooseSettings(SerialLink& link, const QString& title);

    SerialDevices& m_devices;
    std::function<void()> m_focusBarcode;
    bool m_editing = false;
};
