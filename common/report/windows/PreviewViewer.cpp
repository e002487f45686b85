/*
 * Shows a document in a modal preview and returns once that closes.
 */
#include "common/report/windows/PreviewViewer.h"

#include "common/report/windows/ReportPreview.h"

void PreviewViewer::show(const ReportDocument& document)
{
    ReportPreview preview(document, m_output, m_parent);
    preview.exec();
}
