// otoyedek: started by the store program's "YEDEKLE" as it ends; backs the
// store database up once the store program has closed it.

#include "AutoBackup.h"
#include "common/platform/Clock.h"
#include "common/platform/Settings.h"
#include "common/platform/SingleInstance.h"
#include "common/platform/TerminationSignal.h"
#include "common/ui/windows/QtDialogs.h"
#include "common/ui/windows/QtTranslations.h"
#include "common/ui/windows/WindowRole.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>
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

    QWidget working;
    announceAsWindow(&working);
    working.setWindowTitle(QStringLiteral("Yedekleme"));
    auto* label = new QLabel(QStringLiteral("Yedekleniyor, lütfen bekleyin..."), &working);
    label->setObjectName(QStringLiteral("Lbl_Yedekleniyor"));
    auto* bar = new QProgressBar(&working);
    bar->setObjectName(QStringLiteral("Prg_Yedek"));
    bar->setAccessibleName(QStringLiteral("Yedekleme"));
    bar->hide();
    auto* layout = new QVBoxLayout(&working);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(label);
    layout->addWidget(bar);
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
    // A backup longer than a second shows how far it has come, table by table.
    QElapsedTimer running;
    running.start();
    backup.setProgress([&](const backup::Progress& p) {
        if (running.elapsed() < 1000)
            return;
        bar->show();
        if (p.tables > 0) {
            bar->setRange(0, p.tables);
            bar->setValue(p.tablesDone);
            label->setText(QStringLiteral("Yedekleniyor: %1").arg(p.table));
        } else {
            bar->setRange(0, 0);
            label->setText(
                QStringLiteral("Yedekleniyor: %1 MB alındı").arg(double(p.bytes) / 1e6, 0, 'f', 1));
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    const AutoBackup::Plan plan = AutoBackup::planFrom(settings);
    dialogs.setParent(&working);
    const bool written = backup.run(plan).has_value();
    return written ? 0 : 1;
}
