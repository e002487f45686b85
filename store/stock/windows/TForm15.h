#pragma once

#include "store/stock/StockCatalog.h"

#include <QWidget>
#include <memory>

class CapsLock;
class Database;
class Dialogs;
class PrinterSetup;
class ReportOutput;
class WindowPrint;
class StockListModel;
class StockListSearch;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RecordNavigator;

// The stock list "Stok Listesi": every item in name order, found by the
// beginning of its name or code.
class TForm15 : public QWidget {
    Q_OBJECT
public:
    TForm15(Database& db, Dialogs& dialogs, CapsLock& capsLock, QWidget* parent = nullptr);
    ~TForm15() override;

    // "Yazdır" writes the window into this folder as a PDF file instead of
    // printing it (the printing setting; TEZVAN_PDF_DIR wins).
    void setPdfFolder(const QString& folder);
    void setPrinterSetup(PrinterSetup* setup); // the print dialog; tests script it

    StockListModel& model() { return *m_model; }

    QLineEdit* Edt_BarkodNo;
    QLineEdit* Edt_UrunAdi;
    QLineEdit* Edt_Mevcutu;
    QLabel* Lbl_AdaGore;
    QLineEdit* Edt_AdaGore;
    QLabel* Lbl_BarkodaGore;
    QLineEdit* Edt_BarkodaGore;
    QTableView* Grd_Stok;
    RecordNavigator* Nav_Stok;
    QPushButton* Btn_Yazdir;
    QPushButton* Btn_Kapat;

signals:
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCurrent();
    void moveTo(const StockCatalog::ListKey& key);
    void step(int button);
    void print();
    StockCatalog m_catalog;
    StockListModel* m_model;
    StockListSearch* m_search;
    std::unique_ptr<ReportOutput> m_printOutput;
    std::unique_ptr<WindowPrint> m_windowPrint;
    QLineEdit* m_typedIn = nullptr;
};
