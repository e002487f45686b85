/*
 * Makes a new preview for each document and runs it.
 */
#include "PreviewViewer.h"

#include "ReportPreview.h"

void PreviewViewer::show(const ReportDocument& document)
{
    ReportPreview preview(document, m_output, m_parent);
    preview.exec();
}
