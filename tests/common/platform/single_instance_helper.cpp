// A second program for the single-instance test: tries the guard and says
// "held" or "refused". A holder keeps the guard until its input closes.
#include "common/platform/SingleInstance.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    SingleInstance guard(args.at(1), args.at(2));
    if (!guard.acquire()) {
        std::puts("refused");
        return 3;
    }
    std::puts(guard.error().isEmpty() ? "held" : "unguarded");
    std::fflush(stdout);
    char line[256];
    while (std::fgets(line, sizeof line, stdin))
        ;
    return 0;
}
