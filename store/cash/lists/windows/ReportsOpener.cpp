/*
 * Opens the reports window together with everything it works on, held in one Session. The database
 * is opened first; if that fails, the session is deleted, the menu is shown and the result is
 * null. Otherwise the session becomes the window's child and the menu stays hidden until the
 * window reports that it has closed.
 */
#include "ReportsOpener.h"

#include "TForm18.h"
#include "common/database/Database.h"
#include "common/platform/Clock.h"
#include "common/report/ReportOutput.h"
#include "common/report/windows/PreviewViewer.h"
#include "common/report/windows/SystemPrinter.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "store/cash/Logging.h"

#include <QPointer>

namespace {

// What the window stands on; it goes when the window has gone.
struct Session : QObject {
    // The output points to the printer and the viewer refers to the output, so the members must
    // stay declared in this order: each is built before its user and destroyed after it.
    Session(Dialogs& dialogs, const QString& pdfFolder, QWidget* viewerParent)
        : output(dialogs, &printer), viewer(output, viewerParent)
    {
        output.setPdfFolderSetting(pdfFolder);
        output.setViewer(&viewer);
    }
    Database db;
    SystemClock clock;
    SystemPrinter printer;
    ReportOutput output;
    PreviewViewer viewer;
};

} // namespace

TForm18* openReportsWindow(const QString& databasePath, const DatabaseLogin& login, Dialogs& dialogs,
                           const QString& pdfFolderSetting, QWidget* menuWindow, Rights rights)
{
    auto* session = new Session(dialogs, pdfFolderSetting, nullptr);
    if (!guarded(dialogs, lcCash, "opening the reports' database",
                 [&] { session->db.open(databasePath, login); })) {
        delete session;
        if (menuWindow)
            menuWindow->show();
        return nullptr;
    }
    auto* window = new TForm18(session->db, dialogs, session->output, session->clock, RightsGate(rights));
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Children go after the window's own members: the connection outlives the logic bound to it.
    session->setParent(window);
    // The menu may be destroyed while the reports window is open; the QPointer then turns null and
    // the handler does nothing.
    QPointer<QWidget> menu = menuWindow;
    QObject::connect(window, &TForm18::closed, window, [menu] {
        if (menu)
            menu->show();
    });
    if (menuWindow)
        menuWindow->hide();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
