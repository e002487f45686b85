/*
 * Stands in for the serial links where there are none: queries answer false or nullopt, and
 * commands do nothing.
 */
#include "NoDevices.h"

bool NoDevices::cashRegisterOpen() const
{
    return false;
}

void NoDevices::sendToCashRegister(const QString&) {}

bool NoDevices::scaleConnected() const
{
    return false;
}

std::optional<QString> NoDevices::scaleReading() const
{
    return std::nullopt;
}

bool NoDevices::scaleReconnectWanted() const
{
    return false;
}

void NoDevices::disconnectScale() {}

void NoDevices::reconnectScale() {}
