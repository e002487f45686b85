/*
 * Prints a laid-out document to a printer that is looked up anew on each call, by name or as the
 * system default. A missing printer, or one that cannot be opened, gives false and a message if
 * the caller passed a place for it. Otherwise the pages are painted in order, on paper of the
 * document's size.
 */
#include "common/report/windows/SystemPrinter.h"

#include "common/report/ReportLayout.h"
#include "common/report/ReportPainter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

QPrinterInfo SystemPrinter::printer() const
{
    return m_printerName.isEmpty() ? QPrinterInfo::defaultPrinter()
                                   : QPrinterInfo::printerInfo(m_printerName);
}

bool SystemPrinter::available() const
{
    return !printer().isNull();
}

bool SystemPrinter::print(const ReportDocument& document, QString* error)
{
    const QPrinterInfo info = printer();
    if (info.isNull()) {
        if (error)
            *error = QStringLiteral("Yazıcı bulunamadı.");
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(document.name);
    // Together with the zero margins below, this puts the painter's origin at the paper's corner,
    // where paintPage expects the page to start.
    printer.setFullPage(true);
    printer.setCopyCount(1);
    const QPageSize pageSize(document.page.paperSize, QPageSize::Millimeter, document.name,
                             QPageSize::ExactMatch);
    const QPageLayout::Orientation orientation =
        document.page.orientation == PageSetup::Orientation::Landscape ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait;
    printer.setPageLayout(QPageLayout(pageSize, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = QStringLiteral("\"%1\" yazıcısı açılamadı.").arg(info.printerName());
        return false;
    }
    for (int i = 0; i < document.pages.size(); ++i) {
        // begin has already opened the first sheet, so a new one is needed only from the second
        // page on.
        if (i > 0)
            printer.newPage();
        paintPage(painter, document.pages.at(i), printer.resolution(), printer.resolution());
    }
    painter.end();
    return true;
}
