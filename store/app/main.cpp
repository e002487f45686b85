#include "common/platform/CapsLockKeeper.h"
#include "common/platform/Keyboard.h"
#include "common/platform/Launcher.h"
#include "common/platform/Settings.h"
#include "common/platform/SingleInstance.h"
#include "common/platform/TerminationSignal.h"
#include "common/report/ReportOutput.h"
#include "common/ui/windows/QtDialogs.h"
#include "common/ui/windows/QtTranslations.h"
#include "store/app/StoreProgram.h"
#include "store/shell/LaunchAfterExit.h"
#include "store/shell/Logging.h"
#include "store/shell/ProcessEnd.h"

#include <QApplication>

#include <csignal>
#include <cstdlib>

int main(int argc, char* argv[])
{
    // SIGTERM and SIGINT end the program through its exit, on the main thread.
    // Taken over before any thread starts; until the program runs, nothing is
    // open and the process simply ends.
    StoreProgram* running = nullptr;
    if (!TerminationSignal::install([&running] {
            if (!qApp)
                std::_Exit(128 + SIGTERM);
            QMetaObject::invokeMethod(
                qApp,
                [&running] {
                    if (running)
                        running->endOnRequest();
                },
                Qt::QueuedConnection);
        }))
        qCWarning(lcShell, "SIGTERM is left to the database library");

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tezvan"));
    if (!installQtTranslations(app))
        qCWarning(lcShell, "Qt's Turkish texts are not installed; box buttons read English");

    const Settings settings;
    QtDialogs dialogs;
    SystemLauncher launcher;
    LaunchAfterExit launcherAtExit;
    ApplicationEnd end;
    Keyboard keyboard;
    CapsLockKeeper capsLock(keyboard);
    SingleInstance guard(QStringLiteral("Tezvan"));

    int code = 0;
    {
        StoreProgram program({dialogs, launcher, launcherAtExit, end, guard, settings.installation(),
                              settings.databaseLogin(),
                              [&capsLock] {
                                  // Where the platform keeps the keyboard to itself, the sales
                                  // screens upper-case what is typed on their own.
                                  const CapsLock::Result r = capsLock.switchOn();
                                  if (!r.done)
                                      qCInfo(lcShell, "Caps Lock left as it is (%s)", qPrintable(r.reason));
                              },
                              nullptr, settings.value(ReportOutput::settingKey()).toString(), &keyboard});
        running = &program;
        if (program.start())
            code = QApplication::exec();
        running = nullptr;
        if (end.ended())
            code = end.exitCode();
    }
    // Every end (program exit, SIGTERM or SIGINT, a start that failed) comes
    // through here; the user gets the keyboard back as it was found.
    capsLock.restore();
    // The connections are closed now: the programs that take over find the database free.
    launcherAtExit.startAll(launcher);
    TerminationSignal::install({});
    return code;
}
