/*
 * Decides where a report goes and tells the user when it could not get there. The PDF folder is
 * looked at first; while one is in force the printer is not consulted, even if the write fails. A
 * report still to be laid out is streamed to the PDF page by page, but for a printer it is laid
 * out whole and then handed to the overload for finished documents. The printer and viewer are
 * borrowed pointers and may be null.
 */
#include "ReportOutput.h"

#include "PdfOutput.h"
#include "ReportLayout.h"
#include "common/ui/Dialogs.h"

#include <QFile>
#include <QtGlobal>

namespace {

QString noPrinter(const QString& document)
{
    return QStringLiteral(
               "Yazıcı bulunamadı, \"%1\" yazdırılamadı. Bir yazıcı tanımlayın ya da PDF klasörünü "
               "ayarlayın.")
        .arg(document);
}

} // namespace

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
    // Both sources are trimmed, so a variable holding just spaces counts as unset and the setting
    // applies.
    const QString env = environmentFolder();
    return env.isEmpty() ? m_folderSetting.trimmed() : env;
}

bool ReportOutput::print(const ReportDocument& document)
{
    // Cleared before anything can fail, so that lastPdf() does not name the file of an earlier
    // print.
    m_lastPdf.clear();
    QString error;
    const QString folder = pdfFolder();
    if (!folder.isEmpty()) {
        m_lastPdf = PdfFolder(folder).write(document, &error);
        if (!m_lastPdf.isEmpty())
            return true;
        m_dialogs.error(QStringLiteral("\"%1\" yazdırılamadı: %2").arg(document.name, error));
        return false;
    }
    if (!m_printer || !m_printer->available()) {
        m_dialogs.error(noPrinter(document.name));
        return false;
    }
    if (!m_printer->print(document, &error)) {
        m_dialogs.error(QStringLiteral("\"%1\" yazdırılamadı: %2").arg(document.name, error));
        return false;
    }
    return true;
}

bool ReportOutput::print(ReportPages& pages, const std::function<void(const ReportPages&)>& step)
{
    m_lastPdf.clear();
    QString error;
    const QString folder = pdfFolder();
    if (!folder.isEmpty()) {
        m_lastPdf = PdfFolder(folder).write(pages, &error, step);
        // A failed layout can still leave a file behind, one that lacks pages; it is removed, and
        // the layout's reason is shown ahead of the writer's.
        if (m_lastPdf.isEmpty() || !pages.failure().isEmpty()) {
            if (!m_lastPdf.isEmpty())
                QFile::remove(m_lastPdf);
            m_lastPdf.clear();
            m_dialogs.error(QStringLiteral("\"%1\" yazdırılamadı: %2")
                                .arg(pages.name(), pages.failure().isEmpty() ? error : pages.failure()));
            return false;
        }
        return true;
    }
    if (!m_printer || !m_printer->available()) {
        // Said before the pages are laid out, not after.
        m_dialogs.error(noPrinter(pages.name()));
        return false;
    }
    const ReportDocument& whole = pages.document(step);
    if (!pages.failure().isEmpty()) {
        m_dialogs.error(QStringLiteral("\"%1\" yazdırılamadı: %2").arg(pages.name(), pages.failure()));
        return false;
    }
    return print(whole);
}

void ReportViewer::showPages(const std::shared_ptr<ReportPages>& pages)
{
    // The default for a viewer without paging: the whole layout runs before anything is shown.
    show(pages->document());
}

void ReportOutput::preview(const std::shared_ptr<ReportPages>& pages)
{
    if (m_viewer)
        m_viewer->showPages(pages);
    else
        print(*pages);
}

void ReportOutput::preview(const ReportDocument& document)
{
    if (m_viewer)
        m_viewer->show(document);
    else
        print(document);
}
