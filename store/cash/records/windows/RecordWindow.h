#pragma once

#include <QHash>
#include <QWidget>
#include <memory>

class Clock;
class Dialogs;
class PrinterSetup;
class ReportOutput;
class WindowPrint;
class QDateEdit;
class QLabel;
class RecordBrowser;
class RecordList;
class RecordTableModel;

// What the two record windows share: their browser started on the day they
// open, the two dates with the listing's mode and days, and the sales
// screen's barcode entry given back when the window is left or closed.
class RecordWindow : public QWidget {
    Q_OBJECT
public:
    QDateEdit* Dt_Baslangic = nullptr;
    QDateEdit* Dt_Bitis = nullptr;
    QLabel* Lbl_IslemSekli = nullptr;
    QLabel* Lbl_Tarihler = nullptr;

    ~RecordWindow() override;
    void setPrinterSetup(PrinterSetup* setup); // the print dialog; tests script it

signals:
    // Another window became active, or this one closed: the sales screen's
    // barcode entry is cleared and takes the next character.
    void barcodeFocusWanted();
    void closed();

protected:
    RecordWindow(const Clock& clock, ReportOutput& output, Dialogs& dialogs, QWidget* parent);

    // "Yazıcı Özellikleri" and "Sayfayı Yazdir".
    void setUpPrinter();
    void printWindow();

    virtual RecordBrowser& browser() = 0;
    // Another window of the program became active.
    virtual void otherWindowActivated() {}

    // The dates in the boxes, for the listing about to be made.
    void takeDates();
    // The listing's mode, days and dates as the browser has them.
    void showDates();

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    QHash<RecordList*, RecordTableModel*> m_models;

private:
    const Clock& m_clock;
    std::unique_ptr<WindowPrint> m_windowPrint;
};
