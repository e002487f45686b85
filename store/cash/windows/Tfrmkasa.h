#pragma once

#include "store/cash/CashDesk.h"

#include <QWidget>
#include <memory>

class QDateEdit;
class PrinterSetup;
class WindowPrint;
class QLabel;
class RecordNavigator;
class QPushButton;
class QTableView;
class ReportOutput;
class RowsModel;
class DayEnd;
class TillReceipts;

// The cash window "Kasa İşlemleri": the newest balances, the cash detail, the
// manual entries, the print-outs and the day end.
class Tfrmkasa : public QWidget {
    Q_OBJECT
public:
    Tfrmkasa(Database& db, const Clock& clock, Dialogs& dialogs, const SignedInUser& user,
             const QString& managerPassword, ReportOutput& output, TillReceipts& receipts,
             QWidget* parent = nullptr);
    ~Tfrmkasa() override;

    CashDesk& desk() { return m_desk; }
    DayEnd& dayEnd() { return *m_dayEnd; }

    // False, told as the sales screen tells it, while either sales screen has a receipt open.
    static bool dayEndMayStart(TillReceipts& receipts, Dialogs& dialogs);
    // The day end, then the window closes.
    void runDayEnd();
    // Where "Yazıcı Özellikleri" and "Sayfayı Yazdır" choose the printer; the system's dialog unless set.
    void setPrinterSetup(PrinterSetup* setup);

    QLabel* Lbl_Nakit;
    QLabel* Lbl_KrediKarti;
    QLabel* Lbl_EveGiden;
    QLabel* Lbl_Cari;
    QLabel* Lbl_Iade;
    QLabel* Lbl_Toplam;
    QLabel* Lbl_OdemeToplami;
    QLabel* Lbl_TahsilatToplami;
    QLabel* Lbl_Kar;
    QLabel* Lbl_IslemSekli;
    QDateEdit* Dt_Baslangic;
    QDateEdit* Dt_Bitis;
    QTableView* Grd_KasaDetay;
    RecordNavigator* Nav_KasaDetay;
    QPushButton* Btn_Tahsilat;
    QPushButton* Btn_Odeme;
    QPushButton* Btn_NakitGir;
    QPushButton* Btn_GunSonu;
    QPushButton* Btn_KasaDokumu;
    QPushButton* Btn_KasaDetayi;
    QPushButton* Btn_YaziciOzellikleri;
    QPushButton* Btn_SayfayiYazdir;
    QPushButton* Btn_DetaySil;
    QPushButton* Btn_TariheGore;
    QPushButton* Btn_IkiTarihArasi;
    QPushButton* Btn_Kapat;

signals:
    // The window closed: the sales screen's barcode entry takes the next character.
    void closed();
    // The day end closed the day: the receipt numbers start again from 1.
    void dayClosed();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showState();
    void takeDates();
    void printListing();
    void printDetail();
    void printerSetup();
    void printWindow();

    Database& m_db;
    const Clock& m_clock;
    Dialogs& m_dialogs;
    ReportOutput& m_output;
    TillReceipts& m_receipts;
    CashDesk m_desk;
    DayEnd* m_dayEnd;
    RowsModel* m_model;
    std::unique_ptr<WindowPrint> m_windowPrint;
    // Kept while the window lives: what "Yazıcı Özellikleri" set is what "Sayfayı Yazdır" uses.
};
