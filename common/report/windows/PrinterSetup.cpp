/*
 * Runs Qt's print dialog on the caller's printer and reports whether it was accepted.
 */
#include "PrinterSetup.h"

#include <QPrintDialog>
#include <QPrinter>

bool SystemPrinterSetup::choose(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
