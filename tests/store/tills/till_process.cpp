// A till as the store program runs it, for the crash test: the sales
// hand-over opens the data path and the till's own file and builds the sales
// screen; its commands come from standard input instead of the keyboard.
//
//   till_process <installation folder> <data path> <cashier>
//
// The database password comes as the programs take it, from TEZVAN_DB_PASSWORD: a command
// line is readable by every user of the machine.
//
// Prints "ready <open lines> <open amount in kuruş>" once the screen shows,
// then reads one command a line: "scan <code>" or "cash" (F8), and prints
// "done" after each. What the screen would show in a box is printed as
// "box <text>".
#include "common/platform/Installation.h"
#include "common/ui/Dialogs.h"
#include "store/app/SalesHandOver.h"
#include "store/sales/SaleScreen.h"
#include "store/users/SignedInUser.h"

#include <QApplication>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

class PrintedDialogs : public Dialogs {
public:
    void message(const QString& text, const QString&) override { box(text); }
    void error(const QString& text) override { box(text); }
    bool confirm(const QString& text, const QString&, Icon) override
    {
        box(text);
        return false;
    }
    std::optional<QString> input(const QString& caption, const QString&, const QString&, Echo) override
    {
        box(caption);
        return std::nullopt;
    }
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }

private:
    static void box(const QString& text)
    {
        std::printf("box %s\n", qPrintable(QString(text).replace(u'\n', u' ')));
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: [TEZVAN_DB_USER=…] TEZVAN_DB_PASSWORD=… till_process <installation "
                             "folder> <data path> <cashier>\n");
        return 2;
    }
    PrintedDialogs dialogs;
    Installation installation(args[1], args[1]);
    SalesHandOver sales(dialogs, installation,
                        {qEnvironmentVariable("TEZVAN_DB_USER"), qEnvironmentVariable("TEZVAN_DB_PASSWORD")},
                        [] {});
    SignedInUser user;
    user.id = 1;
    user.userName = args[3];
    if (!sales.open(args[2], user))
        return 1;
    SaleScreen& screen = *sales.screen();
    std::printf("ready %d %lld\n", screen.totals().lines, std::llround(screen.totals().amount * 100));
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
        const QString command = QString::fromStdString(line).trimmed();
        if (command == QLatin1String("cash")) {
            screen.functionKey(Qt::Key_F8);
        } else if (command.startsWith(QLatin1String("scan "))) {
            screen.setBarcodeText(command.mid(5));
            screen.enter();
        }
        app.processEvents();
        std::printf("done\n");
        std::fflush(stdout);
    }
    return 0;
}
