#pragma once

#include "common/database/DatabaseLogin.h"
#include "store/users/UserRight.h"

#include <QString>

class Dialogs;
class QWidget;
class TForm18;

// Opens the reports window for the main menu over its own connection to the
// store database at `databasePath`, with the system printer, the preview and
// the PDF folder setting. The menu window is hidden while the reports window
// is open and shown again when it closes; where the database cannot be
// opened, the error is shown and the menu stays. The window frees itself
// and its connection when it closes.
TForm18* openReportsWindow(const QString& databasePath, const DatabaseLogin& login, Dialogs& dialogs,
                           const QString& pdfFolderSetting, QWidget* menuWindow, Rights rights = {});
