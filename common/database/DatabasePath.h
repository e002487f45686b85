#pragma once

#include <QString>

// Where a database lives: a local file (opened through the embedded engine) or
// a server path, "host/3050:/path/file.fdb" and the other forms the client
// library takes: "host:/path", "host/service:/path", "[::1]/3050:/path".
struct DatabasePath {
    // A single letter before the colon is a Windows drive ("C:\Tezvan\…"),
    // not a host; a host takes a port or service only after a "/".
    static bool isServerPath(const QString& path);
    // The form the client library takes for a local file, its name matched
    // without regard to case ("TEZVANPRO.GDB" and "TezvanPro.gdb" meet).
    static QString resolveLocal(const QString& path);
};
