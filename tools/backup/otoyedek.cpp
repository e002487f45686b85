// otoyedek: started by the store program's "YEDEKLE" as it ends; backs the
// store database up once the store program has closed it.

#include "AutoBackup.h"
#include "common/platform/Clock.h"
#include "common/platform/Settings.h"
#include "common/platform/SingleInstance.h"
#include "common/platform/TerminationSignal.h"
#include "common/ui/windows/QtDialogs.h"
#include "common/ui/windows/QtTranslations.h"

#include <QApplication>
#include <QLabel>
#include <QThread>
#include <csignal>
#include <cstdlib>

int main(int argc, char** argv)
{
    // A shutdown ends the program at its next event, not the engine's way
    // (which would leave it running on dead connections).
    TerminationSignal::install([] {
        if (!qApp)
            std::_Exit(128 + SIGTERM);
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    });
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("otoyedek"));
    installQtTranslations(app);
    const Settings settings;
    QtDialogs dialogs;
    SystemClock clock;

    QLabel working(QStringLiteral("Yedekleniyor, lütfen bekleyin..."));
    working.setObjectName(QStringLiteral("Lbl_Yedekleniyor"));
    working.setWindowTitle(QStringLiteral("Yedekleme"));
    working.setMargin(24);
    working.show();
    QCoreApplication::processEvents();

    // Holding the store program's own guard keeps it from starting while the
    // backup runs.
    SingleInstance storeGuard(QStringLiteral("Tezvan"));
    AutoBackup backup(
        dialogs, clock, [&storeGuard] { return storeGuard.acquire(); },
        [](int ms) {
            QCoreApplication::processEvents();
            QThread::msleep(ms);
        });
    const AutoBackup::Plan plan = AutoBackup::planFrom(settings);
    dialogs.setParent(&working);
    const bool written = backup.run(plan).has_value();
    return written ? 0 : 1;
}
