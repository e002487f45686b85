#pragma once

#include "Devices.h"
#include "ScaleSettingsTable.h"
#include "SerialLink.h"
#include "WeightParser.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class Database;
class Dialogs;
class Settings;

// The sales screen's two serial links and the actions of their panels. The
// scale counts as connected while its port is open and it has not fallen
// silent: a scale that stopped sending, like a pulled cable or a vanished
// adapter, lets the next weighed item ask for its weight.
class SerialDevices : public QObject, public Devices {
    Q_OBJECT
public:
    static inline const QString noWeight = QStringLiteral("prtkpl");

    // With the till's settings, the settings dialog's choices for both ports
    // are kept there and come back when the program starts again.
    SerialDevices(Database& db, Dialogs& dialogs, Settings* till = nullptr, QObject* parent = nullptr);

    bool cashRegisterOpen() const override { return m_register.isOpen(); }
    void sendToCashRegister(const QString& text) override;
    bool scaleConnected() const override { return m_scale.isOpen() && !m_silent; }
    // The last weight text, while it is one to sell by.
    std::optional<QString> scaleReading() const override;
    bool scaleReconnectWanted() const override { return m_reconnect; }
    void disconnectScale() override;
    void reconnectScale() override;

    // The scale port panel. connectLink() is true when the panel may close.
    bool connectLink();
    void disconnectLink();
    void openScalePort();
    void closeScalePort();

    // The cash-register port panel.
    void openRegisterPort();
    void closeRegisterPort();

    // The settings dialog's choice for one of the two ports, kept until the
    // program ends; an open port opens again with it. A choice without a
    // port name is refused with a message and changes nothing.
    bool choosePortSettings(SerialLink& link, const PortSettings& settings);
    // The scale settings panel's "Kaydet": false with a message, nothing
    // written, for a row without a name.
    bool saveSettings(const ScaleSettingsTable::Entry& entry);
    static QString noPortNameText() { return QStringLiteral("Port adı boş olamaz"); }
    static QString noSettingNameText() { return QStringLiteral("Adı boş olamaz"); }
    // A port name that cannot be kept whole.
    QString portTooLongText(qsizetype length) const;

    SerialLink& scalePort() { return m_scale; }
    SerialLink& registerPort() { return m_register; }
    ScaleSettingsTable& settings() { return m_settings; }
    QString status() const { return m_status; }
    QString weightText() const { return m_weight; }
    bool scaleSilent() const { return m_silent; }
    // How long the open scale may send no weight before it counts as silent.
    void setSilenceLimit(int ms) { m_silenceLimit = ms; }

    static QString silentText() { return QStringLiteral("Terazi veri göndermiyor"); }
    static QString unreadableText() { return QStringLiteral("Terazi verisi okunamadı"); }
    static QString scaleLostText() { return QStringLiteral("Terazi bağlantısı koptu: "); }
    static QString registerLostText() { return QStringLiteral("Yazarkasa bağlantısı koptu: "); }

signals:
    void statusChanged(const QString& status);
    void weightChanged(const QString& weight);

private:
    void setStatus(const QString& status);
    void setWeight(const QString& weight);
    void onScaleBytes(const QByteArray& bytes);
    void watchSilence();
    void scaleOpened();
    QString groupOf(const SerialLink& link) const;

    Settings* m_till;
    Dialogs& m_dialogs;
    ScaleSettingsTable m_settings;
    SerialLink m_scale;
    SerialLink m_register;
    WeightParser m_parser;
    QTimer m_watch;
    QElapsedTimer m_sinceWeight;
    int m_silenceLimit = 2000;
    bool m_silent = false;
    bool m_unreadable = false; // frames came since the last weight, none readable
    bool m_reconnect = false;
    QString m_weight = noWeight;
    QString m_status = QStringLiteral("Port Kapalı");
};
