/*
 * Answers through Qt: its print dialog writes the accepted choices into the caller's QPrinter,
 * which must outlive the call.
 */
#include "PrinterSetup.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

bool SystemPrinterSetup::choose(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool SystemPrinterSetup::printerInstalled() const
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}
