#pragma once

#include <QDialog>
#include <QList>
#include <memory>

class Clock;
class Database;
class Dialogs;
class FileOpener;
class PrinterSetup;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class RecordNavigator;
class RecordTableModel;
class ReportOutput;
class StockExport;
class WindowPrint;

// The stock export window ("Excel e Aktar "): a few fixed stock lists and
// their export to a spreadsheet file. Opened modally from the stock window.
class TForm20 : public QDialog {
    Q_OBJECT
public:
    TForm20(Database& db, Dialogs& dialogs, FileOpener& opener, const Clock& clock, const QString& folder,
            QWidget* parent = nullptr);
    ~TForm20() override;

    StockExport& exporter() { return *m_export; }
    // "Yazdır" writes the window into this folder as a PDF file instead of
    // printing it (the printing setting; TEZVAN_PDF_DIR wins).
    void setPdfFolder(const QString& folder);
    void setPrinterSetup(PrinterSetup* setup); // the print dialog; tests script it
    // The PDF file the last "Yazdır" wrote.
    const QString& lastPdf() const { return m_lastPdf; }

    QTableView* Grd_Stok;
    RecordNavigator* Nav_Stok;
    QLabel* Lbl_Anahtar;
    QProgressBar* Prg_Aktar;
    QList<QPushButton*> Btn_Listeler; // in the order of chosenViews()
    QPushButton* Btn_ExcelleAktar;
    QPushButton* Btn_BosSayfa;
    QPushButton* Btn_Yazdir;
    QPushButton* Btn_YaziciOzellikleri;
    QPushButton* Btn_Kapat;

private:
    void showList();
    void printWindow();
    void printerSettings();

    StockExport* m_export;
    Dialogs& m_dialogs;
    RecordTableModel* m_model = nullptr;
    const Clock& m_clock;
    std::unique_ptr<ReportOutput> m_printOutput;
    std::unique_ptr<WindowPrint> m_windowPrint;
    QString m_lastPdf;
};
