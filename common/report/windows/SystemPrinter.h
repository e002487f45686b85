#pragma once

#include "common/report/ReportOutput.h"

// The system's default printer, printed to without a dialog, on paper of the
// document's own size.
class SystemPrinter : public ReportPrinter {
public:
    bool available() const override;
    bool print(const ReportDocument& document, QString* error) override;
};
