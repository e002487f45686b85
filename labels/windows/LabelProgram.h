#pragma once

#include "common/platform/Installation.h"
#include "common/report/ReportOutput.h"
#include "common/report/windows/PreviewViewer.h"
#include "common/report/windows/SystemPrinter.h"

#include <QObject>
#include <memory>

class CapsLock;
class CapsLockKeeper;
class Database;
class Dialogs;
class LabelForm;
class LabelSettingsForm;
class LabelStart;
class TfrmAyar;
class TfrmBarkod;
class TfrmGiris;

// The label program: its one connection, the start window, the label window
// and the settings window, built and wired in the order the program starts them.
class LabelProgram : public QObject {
    Q_OBJECT
public:
    struct Services {
        Dialogs& dialogs;
        CapsLock& capsLock;
        CapsLockKeeper& capsLockKeeper;
        Installation installation;
        QString databasePassword;
        QString pdfFolderSetting; // the printing setting: a folder that stands in for the printer
    };
    explicit LabelProgram(Services services, QObject* parent = nullptr);
    ~LabelProgram() override;

    // Opens the store database and the stock list, then shows the start
    // window. false: the database error has been shown and the program ends.
    bool start();

    Database& database() const { return *m_db; }
    ReportOutput& output() { return m_output; }
    LabelForm* form() const { return m_form.get(); }
    TfrmGiris* startWindow() const { return m_giris.get(); }
    TfrmBarkod* labelWindow() const { return m_barkod.get(); }
    TfrmAyar* settingsWindow() const { return m_ayar.get(); }

signals:
    // Either "Kapat": the program ends.
    void ended();

private:
    void openLabelWindow();
    void openSettings();
    void choosePrinter();

    Services m_s;
    std::unique_ptr<Database> m_db;
    SystemPrinter m_printer;
    ReportOutput m_output;
    std::unique_ptr<PreviewViewer> m_viewer;
    std::unique_ptr<LabelStart> m_start;
    std::unique_ptr<LabelForm> m_form;
    std::unique_ptr<LabelSettingsForm> m_settingsForm;
    std::unique_ptr<TfrmGiris> m_giris;
    std::unique_ptr<TfrmBarkod> m_barkod;
    std::unique_ptr<TfrmAyar> m_ayar;
};
