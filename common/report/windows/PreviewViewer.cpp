/*
 * Each call builds its preview on the stack and runs it with exec(), so the window is gone on
 * return.
 */
#include "common/report/windows/PreviewViewer.h"

#include "common/report/windows/ReportPreview.h"

void PreviewViewer::show(const ReportDocument& document)
{
    ReportPreview preview(document, m_output, m_parent);
    preview.exec();
}

void PreviewViewer::showPages(const std::shared_ptr<ReportPages>& pages)
{
    ReportPreview preview(pages, m_output, m_parent);
    preview.exec();
}
