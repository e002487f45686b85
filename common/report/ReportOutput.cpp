/*
 * Sends a laid-out document to the PDF folder in force or else to the printer, telling the user
 * through a dialog when that fails.
 */
#include "ReportOutput.h"

#include "PdfOutput.h"
#include "ReportLayout.h"
#include "common/ui/Dialogs.h"

#include <QtGlobal>

// The dialogs, printer and viewer are not owned and must outlive this object; printer and viewer
// may be null.
ReportOutput::ReportOutput(Dialogs& dialogs, ReportPrinter* printer, ReportViewer* viewer)
    : m_dialogs(dialogs), m_printer(printer), m_viewer(viewer)
{
}

QString ReportOutput::environmentFolder()
{
    return qEnvironmentVariable("TEZVAN_PDF_DIR").trimmed();
}

QString ReportOutput::pdfFolder() const
{
    const QString env = environmentFolder();
    return env.isEmpty() ? m_folderSetting.trimmed() : env;
}

bool ReportOutput::print(const ReportDocument& document)
{
    // Cleared first, so that after a failed print or one sent to the printer lastPdf() does not
    // name an older file.
    m_lastPdf.clear();
    QString error;
    const QString folder = pdfFolder();
    if (!folder.isEmpty()) {
        m_lastPdf = PdfFolder(folder).write(document, &error);
        // An empty path means the write failed; the document is not sent to the printer instead.
        if (!m_lastPdf.isEmpty())
            return true;
        m_dialogs.error(QStringLiteral("\"%1\" yazdırılamadı: %2").arg(document.name, error));
        return false;
    }
    if (!m_printer || !m_printer->available()) {
        m_dialogs.error(QStringLiteral("Yazıcı bulunamadı, \"%1\" yazdırılamadı. Bir yazıcı tanımlayın ya da "
                                       "PDF klasörünü ayarlayın.")
                            .arg(document.name));
        return false;
    }
    if (!m_printer->print(document, &error)) {
        m_dialogs.error(QStringLiteral("\"%1\" yazdırılamadı: %2").arg(document.name, error));
        return false;
    }
    return true;
}

void ReportOutput::preview(const ReportDocument& document)
{
    if (m_viewer)
        m_viewer->show(document);
    else
        print(document);
}
