#pragma once

#include "common/report/ReportOutput.h"

#include <QPrinterInfo>

// The system's default printer, printed to without a dialog, on paper of the
// document's own size; or the printer the user chose by name.
class SystemPrinter : public ReportPrinter {
public:
    bool available() const override;
    bool print(const ReportDocument& document, QString* error) override;

    const QString& printerName() const { return m_printerName; } // empty: the default printer
    void setPrinterName(const QString& name) { m_printerName = name; }

private:
    QPrinterInfo printer() const;
    QString m_printerName;
};
