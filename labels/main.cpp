/*
 * Starts the label program and runs it to its end. Termination handling comes first, then the
 * application object, the shared services and the program itself, whose ended signal leaves the
 * event loop. Teardown keeps a fixed order: the program is destroyed, then Caps Lock is restored
 * and the termination handler cleared.
 */
#include "common/platform/CapsLockKeeper.h"
#include "common/platform/Keyboard.h"
#include "common/platform/Settings.h"
#include "common/platform/TerminationSignal.h"
#include "common/report/ReportOutput.h"
#include "common/ui/windows/QtDialogs.h"
#include "common/ui/windows/QtTranslations.h"
#include "labels/Logging.h"
#include "labels/windows/LabelProgram.h"

#include <QApplication>

#include <csignal>
#include <cstdlib>

int main(int argc, char* argv[])
{
    // SIGTERM and SIGINT end the program as its "Kapat" does: the connection
    // commits and closes. Taken over before any thread starts.
    if (!TerminationSignal::install([] {
            // Without an application object there is no event loop to leave, so the process ends
            // at once with 143.
            if (!qApp)
                std::_Exit(128 + SIGTERM);
            // Queued, so that exit() runs from the application's event loop; a direct call before
            // exec() would have no effect.
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }))
        qCWarning(lcLabels, "SIGTERM is left to the database library");

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Etikon"));
    if (!installQtTranslations(app))
        qCWarning(lcLabels, "Qt's Turkish texts are not installed; box buttons read English");
    // The windows of the program end it through its own "Kapat" buttons.
    QApplication::setQuitOnLastWindowClosed(false);

    const Settings settings;
    QtDialogs dialogs;
    Keyboard keyboard;
    CapsLockKeeper capsLock(keyboard);

    // Remains 1 when start() fails, since the event loop is then never entered.
    int code = 1;
    {
        LabelProgram program({dialogs, keyboard, capsLock, settings.installation(),
                              settings.databasePassword(),
                              settings.value(ReportOutput::settingKey()).toString()});
        QObject::connect(&program, &LabelProgram::ended, &app, [] { QCoreApplication::exit(0); });
        if (program.start())
            code = QApplication::exec();
    }
    capsLock.restore();
    TerminationSignal::install({});
    return code;
}
