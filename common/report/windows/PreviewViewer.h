#pragma once

#include "common/report/ReportOutput.h"

class QWidget;

// Shows each document in the preview window and waits until it is closed.
class PreviewViewer : public ReportViewer {
public:
    PreviewViewer(ReportOutput& output, QWidget* parent = nullptr) : m_output(output), m_parent(parent) {}
    void show(const ReportDocument& document) override;
    void showPages(const std::shared_ptr<ReportPages>& pages) override;

private:
    ReportOutput& m_output;
    QWidget* m_parent;
};
