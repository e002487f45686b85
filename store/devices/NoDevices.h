#pragma once

#include "Devices.h"

// A cash point without serial links: the register port stays closed and the
// scale is never connected, so weighed items ask for their weight.
class NoDevices : public Devices {
public:
    bool cashRegisterOpen() const override;
    void sendToCashRegister(const QString& text) override;
    bool scaleConnected() const override;
    std::optional<QString> scaleReading() const override;
    bool scaleReconnectWanted() const override;
    void disconnectScale() override;
    void reconnectScale() override;
};
