#pragma once

#include <QString>

// The workstation's network address, for use as the server address of a data
// path: the first address that the host name resolves to (an IPv4 address
// where the name has one). On a machine without a network this is the
// loopback address or an error text, never a failure of the program.
struct HostAddress {
    QString hostName;
    QString address; // dotted form; empty on error
    QString error;   // Turkish text for the user; empty on success

    bool ok() const { return error.isEmpty(); }

    static HostAddress lookUp();
    static HostAddress lookUp(const QString& hostName);
};
