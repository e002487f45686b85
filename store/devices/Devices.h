#pragma once

#include <QString>
#include <optional>

// The sales screen's serial links: the cash register it sends each scanned
// code to, and the weighing scale it reads weights from.
class Devices {
public:
    virtual ~Devices() = default;

    virtual bool cashRegisterOpen() const = 0;
    // Sends the text followed by a carriage return.
    virtual void sendToCashRegister(const QString& text) = 0;

    virtual bool scaleConnected() const = 0;
    // The latest weight text the scale sent; nullopt while none has arrived.
    virtual std::optional<QString> scaleReading() const = 0;
    // True once the cashier connected the scale: a sale that had to drop the
    // link while printing connects it again.
    virtual bool scaleReconnectWanted() const = 0;
    virtual void disconnectScale() = 0;
    virtual void reconnectScale() = 0;
};
