#pragma once

#include <QString>

// Fresh store databases for tests. ctest builds two templates once per run
// with the store-database tool (seed rows only, and the demo store); each test
// takes its own copy in a temporary folder that lives until the process ends.
namespace testdb {

inline const QString adminUser = QStringLiteral("YONETICI");
inline const QString adminPassword = QStringLiteral("ad123");
inline const QString managerPassword = QStringLiteral("md456");
// Embedded attachments do not check it; the loopback server does.
QString password();

enum class Template { Seed, Demo };
// A new copy of a template database; the path of the copy.
QString freshCopy(Template t = Template::Seed);
// A copy of a template at a path of the test's choosing (a till's own file
// below a test installation folder); the path.
QString freshCopyTo(const QString& target, Template t = Template::Seed);
// A new temporary folder that lives until the process ends.
QString tempFolder();

// The loopback server given by the environment (TEZVAN_TEST_SERVER, e.g.
// "127.0.0.1/3050"), empty where none runs.
QString serverAddress();
// A fresh copy of a template placed where the server can open it; the server
// path ("127.0.0.1/3050:/path") of the copy. Empty where no server runs.
QString freshServerCopy(Template t = Template::Seed);

} // namespace testdb

// Skips the current test where no loopback server is configured.
#define TEZVAN_REQUIRE_SERVER()                                                                              \
    do {                                                                                                     \
        if (testdb::serverAddress().isEmpty())                                                               \
            QSKIP("no Firebird server: set TEZVAN_TEST_SERVER and TEZVAN_TEST_PASSWORD (.ci/run does)");     \
    } while (false)
