/*
 * Builds the label program's objects in dependency order and routes control between its windows.
 * start() opens the store database before it creates the label window, so a database error ends
 * the start-up with no label window built. After that, signals drive everything: the start window
 * gives way to the label window, which in turn opens the settings window or the printer dialog.
 * The chosen printer name is kept in m_printer, which m_output also points to.
 */
#include "labels/windows/LabelProgram.h"

#include "common/database/Database.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "labels/Logging.h"
#include "labels/layout/LabelForm.h"
#include "labels/layout/LabelSettingsForm.h"
#include "labels/layout/LabelStart.h"
#include "labels/windows/Ayar.h"
#include "labels/windows/Barkod.h"
#include "labels/windows/TfrmGiris.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

LabelProgram::LabelProgram(Services services, QObject* parent)
    : QObject(parent), m_s(std::move(services)), m_db(std::make_unique<Database>()), m_output(m_s.dialogs)
{
    m_output.setPdfFolderSetting(m_s.pdfFolderSetting);
    m_output.setPrinter(&m_printer);
}

// Defined here because the unique_ptr members need the complete types, which the header only
// forward-declares.
LabelProgram::~LabelProgram() = default;

bool LabelProgram::start()
{
    m_start = std::make_unique<LabelStart>(m_s.dialogs, m_s.capsLock, m_s.capsLockKeeper);
    m_giris = std::make_unique<TfrmGiris>(*m_start);
    const LabelSettingsFile settings = LabelSettingsFile::of(m_s.installation);
    m_form = std::make_unique<LabelForm>(LabelForm::Services{*m_db, m_s.dialogs, m_output, settings});
    // The form has to exist before this step because its list opens on the connection made here.
    // On failure m_barkod, m_ayar and the signal connections are not yet made.
    if (!guarded(m_s.dialogs, lcLabels, "opening the store database", [&] {
            m_db->open(m_s.installation.storeDatabase(), m_s.databasePassword);
            m_form->open();
        }))
        return false;
    m_barkod = std::make_unique<TfrmBarkod>(*m_form, m_s.dialogs);
    m_viewer = std::make_unique<PreviewViewer>(m_output, m_barkod.get());
    m_output.setViewer(m_viewer.get());
    m_settingsForm = std::make_unique<LabelSettingsForm>(m_form->settingsFile(), m_s.dialogs);
    m_ayar = std::make_unique<TfrmAyar>(*m_settingsForm, m_barkod.get());

    connect(m_start.get(), &LabelStart::openLabels, this, &LabelProgram::openLabelWindow);
    connect(m_giris.get(), &QDialog::rejected, this, &LabelProgram::ended);
    connect(m_barkod.get(), &TfrmBarkod::closed, this, &LabelProgram::ended);
    connect(m_barkod.get(), &TfrmBarkod::labelSettingsRequested, this, &LabelProgram::openSettings);
    connect(m_barkod.get(), &TfrmBarkod::printerSettingsRequested, this, &LabelProgram::choosePrinter);

    m_giris->show();
    qCDebug(lcLabels, "start window shown");
    return true;
}

void LabelProgram::openLabelWindow()
{
    // Hidden rather than rejected, since rejected is wired to ended and would end the program.
    m_giris->hide();
    m_barkod->show();
    m_barkod->raise();
    m_barkod->activateWindow();
    qCDebug(lcLabels, "label window shown");
}

void LabelProgram::openSettings()
{
    m_barkod->hide();
    m_ayar->exec();
    m_barkod->show();
    m_barkod->Btn_Aktar->setFocus();
}

void LabelProgram::choosePrinter()
{
    const QPrinterInfo chosen = m_printer.printerName().isEmpty()
                                    ? QPrinterInfo::defaultPrinter()
                                    : QPrinterInfo::printerInfo(m_printer.printerName());
    // The dialog works on a temporary printer, so cancelling leaves m_printer as it was. On
    // acceptance only the name is carried over.
    QPrinter printer(chosen);
    QPrintDialog dialog(&printer, m_barkod.get());
    if (dialog.exec() == QDialog::Accepted)
        m_printer.setPrinterName(printer.printerName());
}
