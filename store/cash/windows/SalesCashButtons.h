#pragma once

#include "store/users/RightsGate.h"
#include "store/users/SignedInUser.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class Clock;
class Database;
class Dialogs;
class PreviewViewer;
class QPushButton;
class QWidget;
class ReportOutput;
class Tfrmkasa;
class Tgungunsatis;
class TillReceipts;

// The sales screen's buttons into the cash book: the cash window, the day end
// (two buttons) and the day-by-day window. They never take the focus, so the
// scanner's next character lands in the barcode box.
class SalesCashButtons : public QObject {
    Q_OBJECT
public:
    SalesCashButtons(Database& db, const Clock& clock, Dialogs& dialogs, SignedInUser user,
                     ReportOutput& output, TillReceipts& receipts, QWidget* salesWindow);
    ~SalesCashButtons() override;

    // The receipt number the sales screen shows, written on the "anamenu" row.
    std::function<int()> receiptNo;
    // Asked as the cash window and the day end open; none: the user's own rights.
    const RightsGate* rights = nullptr;

    QPushButton* Btn_KasaIslemleri;
    QPushButton* Btn_GunSonu;
    QPushButton* Btn_GunSonuYeniGun;
    QPushButton* Btn_GunGun;

    Tfrmkasa* cashWindow() const;
    Tgungunsatis* dayWindow() const;

    void openCashWindow();
    void startDayEnd();
    void openDayWindow();
    // When the sales screen first opens: a machine date behind the store's
    // newest receipt is told, and a day closed but never opened (the program
    // ended before its opening cash was asked) asks the opening cash now.
    void atStart();

signals:
    // The receipt counter restarted: the sales screen reads it again.
    void dayClosed();
    // A cash window closed or was refused: clear and focus the barcode entry.
    void returnFocus();
    // The day-by-day window gave way to another window: the barcode entry is
    // cleared and focused, the window that became active keeps the keyboard.
    void barcodeReset();

private:
    Tfrmkasa* makeCashWindow();
    QString managerPassword();
    bool admit(Right right);

    Database& m_db;
    const Clock& m_clock;
    Dialogs& m_dialogs;
    SignedInUser m_user;
    ReportOutput& m_output;
    TillReceipts& m_receipts;
    // The cash reports open in the preview, from which the user prints.
    std::unique_ptr<PreviewViewer> m_preview;
    QWidget* m_sales;
    QPointer<Tfrmkasa> m_cash;
    QPointer<Tgungunsatis> m_days;
};
