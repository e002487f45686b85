#pragma once

#include <QString>
#include <memory>

class Dialogs;
class PrinterSetup;
class QPrinter;
class QWidget;
class ReportOutput;

// How every window prints itself ("Yazdır", "Sayfayı Yazdır"): the window as
// it stands on the screen, scaled onto one A4 page. With a PDF folder in force
// the page lands there as the folder's next numbered file; otherwise the print
// dialog chooses the printer, starting from what "Yazıcı Özellikleri" set up;
// with no printer installed the user is told what to do.
class WindowPrint {
public:
    WindowPrint(ReportOutput& output, Dialogs& dialogs);
    ~WindowPrint();

    void setPrinterSetup(PrinterSetup* setup); // the print dialog; tests script it

    // "Yazıcı Özellikleri": the print dialog, remembered for the next print.
    void setUp(QWidget& window);
    // The PDF file written, empty where the page went to a printer or nowhere.
    QString print(QWidget& window, const QString& documentName);

private:
    ReportOutput& m_output;
    Dialogs& m_dialogs;
    std::unique_ptr<PrinterSetup> m_systemSetup;
    PrinterSetup* m_setup;
    std::unique_ptr<QPrinter> m_printer;
};
