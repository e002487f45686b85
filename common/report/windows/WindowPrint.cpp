/*
 * Draws a live window onto a single A4 page, either into a PDF file or on a printer. print() asks
 * ReportOutput for the folder in force and, if there is one, shows no dialog; otherwise the
 * PrinterSetup port checks for a printer and lets the user confirm. One QPrinter lives as long as
 * the object, which is how choices made in setUp() reach a later print(). Both routes share
 * pageFor() and paintWindow().
 */
#include "WindowPrint.h"

#include "PrinterSetup.h"
#include "common/report/PdfOutput.h"
#include "common/report/ReportOutput.h"
#include "common/ui/Dialogs.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QWidget>

namespace {

// The orientation follows the window's shape; a square window is printed in portrait.
QPageLayout pageFor(const QWidget& window)
{
    return QPageLayout(QPageSize(QPageSize::A4),
                       window.width() > window.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// The window drawn as on the screen, as large as the page allows.
void paintWindow(QPainter& painter, QWidget& window)
{
    const QRect page = painter.viewport();
    // The smaller ratio wins so that both sides fit: a window of 1000 x 500 on a page of 3000 x
    // 2000 gives 3 and 4, so it is drawn at 3, as 3000 x 1500. The floor of 1 avoids dividing by
    // zero.
    const double scale = std::min(double(page.width()) / std::max(1, window.width()),
                                  double(page.height()) / std::max(1, window.height()));
    painter.scale(scale, scale);
    window.render(&painter);
}

} // namespace

// m_setup takes its pointer from m_systemSetup, so that member must stay declared before it in the
// class.
WindowPrint::WindowPrint(ReportOutput& output, Dialogs& dialogs)
    : m_output(output), m_dialogs(dialogs), m_systemSetup(std::make_unique<SystemPrinterSetup>()),
      m_setup(m_systemSetup.get()), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
}

// Defined here, where PrinterSetup and QPrinter are complete types, as the unique_ptr members need
// in order to delete them.
WindowPrint::~WindowPrint() = default;

void WindowPrint::setPrinterSetup(PrinterSetup* setup)
{
    // Null goes back to the system dialog, so m_setup is not null after this call. A setup passed
    // in is not owned.
    m_setup = setup ? setup : m_systemSetup.get();
}

void WindowPrint::setUp(QWidget& window)
{
    if (!m_setup->printerInstalled()) {
        m_dialogs.message(
            QStringLiteral("Yazıcı bulunamadı. Bir yazıcı tanımlayın ya da yazdırma ayarlarında "
                           "bir PDF klasörü seçin."));
        return;
    }
    m_setup->choose(*m_printer, &window);
}

QString WindowPrint::print(QWidget& window, const QString& documentName)
{
    const QString folder = m_output.pdfFolder();
    if (!folder.isEmpty()) {
        const QString cannot =
            QStringLiteral("\"%1\" yazdırılamadı: \"%2\" klasörüne yazılamadı. Yazdırma ayarlarındaki PDF "
                           "klasörünü denetleyin.")
                .arg(documentName, QDir::toNativeSeparators(folder));
        if (!QDir().mkpath(folder)) {
            m_dialogs.error(cannot);
            return {};
        }
        QString path = PdfFolder(folder).nextPath(documentName);
        QPdfWriter writer(path);
        writer.setCreator(QStringLiteral("Tezvan"));
        writer.setTitle(documentName);
        // Resolution and layout are set before begin(), since they decide the first page and the
        // viewport that paintWindow() scales to.
        writer.setResolution(300);
        writer.setPageLayout(pageFor(window));
        QPainter painter;
        if (!painter.begin(&writer)) {
            m_dialogs.error(cannot);
            return {};
        }
        paintWindow(painter, window);
        painter.end();
        return path;
    }
    if (!m_setup->printerInstalled()) {
        m_dialogs.message(
            QStringLiteral("Yazıcı bulunamadı, \"%1\" yazdırılamadı. Bir yazıcı tanımlayın ya da "
                           "yazdırma ayarlarında bir PDF klasörü seçin.")
                .arg(documentName));
        return {};
    }
    // Set before the dialog opens, so it starts from the orientation that suits this window,
    // whatever layout an earlier print left in the shared printer. Cancelling ends the print
    // without a message.
    m_printer->setPageLayout(pageFor(window));
    if (!m_setup->choose(*m_printer, &window))
        return {};
    QPainter painter;
    if (!painter.begin(m_printer.get())) {
        m_dialogs.error(QStringLiteral("\"%1\" yazıcıya gönderilemedi. Yazıcının açık ve bağlı olduğunu "
                                       "denetleyin.")
                            .arg(documentName));
        return {};
    }
    // The painter ends when it goes out of scope, which completes the print job. The empty result
    // means that no PDF file was written.
    paintWindow(painter, window);
    return {};
}
