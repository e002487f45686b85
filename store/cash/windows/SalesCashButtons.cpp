/*
 * Puts four buttons on the sales window that lead to the cash window, the day end and the
 * day-by-day window. The cash window and the day end first ask admit() for a right and then get a
 * new window from makeCashWindow(), while an open day-by-day window is used again. Both windows
 * delete themselves once closed, so they are held in QPointers, which turn null by themselves.
 * Their signals are passed on as this object's own, which tell the sales screen when to take the
 * keyboard back.
 */
#include "SalesCashButtons.h"

#include "Tfrmkasa.h"
#include "Tgungunsatis.h"
#include "common/database/Database.h"
#include "common/report/windows/PreviewViewer.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "common/ui/windows/Buttons.h"
#include "store/cash/DayEnd.h"
#include "store/cash/Logging.h"
#include "store/users/ManagerPassword.h"

#include <QPushButton>

SalesCashButtons::SalesCashButtons(Database& db, const Clock& clock, Dialogs& dialogs, SignedInUser user,
                                   ReportOutput& output, TillReceipts& receipts, QWidget* salesWindow)
    : QObject(salesWindow), m_db(db), m_clock(clock), m_dialogs(dialogs), m_user(std::move(user)),
      m_output(output), m_receipts(receipts), m_preview(std::make_unique<PreviewViewer>(output, salesWindow)),
      m_sales(salesWindow)
{
    m_output.setViewer(m_preview.get());
    Btn_KasaIslemleri = namedButton(QStringLiteral("&Kasa İşlemleri"), QStringLiteral("Btn_KasaIslemleri"),
                                    salesWindow, ButtonKeys::Scanner);
    Btn_GunSonu = namedButton(QStringLiteral("&Gün Sonu  yeni gün başlat"), QStringLiteral("Btn_GunSonu"),
                              salesWindow, ButtonKeys::Scanner);
    Btn_GunSonuYeniGun = namedButton(QStringLiteral("Gün Sonu Yap Yeni Gün Başlat"),
                                     QStringLiteral("Btn_GunSonuYeniGun"), salesWindow, ButtonKeys::Scanner);
    Btn_GunGun = namedButton(QStringLiteral("Gün gün şatışları    incele"), QStringLiteral("Btn_GunGun"),
                             salesWindow, ButtonKeys::Scanner);
    connect(Btn_KasaIslemleri, &QPushButton::clicked, this, &SalesCashButtons::openCashWindow);
    connect(Btn_GunSonu, &QPushButton::clicked, this, &SalesCashButtons::startDayEnd);
    // Goes through the other button, so both take the same path; click() does nothing while
    // Btn_GunSonu is disabled.
    connect(Btn_GunSonuYeniGun, &QPushButton::clicked, Btn_GunSonu, &QPushButton::click);
    connect(Btn_GunGun, &QPushButton::clicked, this, &SalesCashButtons::openDayWindow);
}

SalesCashButtons::~SalesCashButtons()
{
    // The output is only referenced here and may live on, so it must forget the preview before
    // m_preview is destroyed with the members.
    m_output.setViewer(nullptr);
    delete m_cash;
    delete m_days;
}

Tfrmkasa* SalesCashButtons::cashWindow() const
{
    return m_cash;
}

Tgungunsatis* SalesCashButtons::dayWindow() const
{
    return m_days;
}

QString SalesCashButtons::managerPassword()
{
    return guarded(m_dialogs, lcCash, "reading the manager password",
                   [&] { return ManagerPassword::read(m_db); })
        .value_or(QString());
}

bool SalesCashButtons::admit(Right right)
{
    // rights is looked up at each call, so it may be set after construction; while it is null the
    // signed-in user's rights decide.
    return (rights ? *rights : RightsGate(m_user.rights)).admit(right, m_dialogs);
}

Tfrmkasa* SalesCashButtons::makeCashWindow()
{
    // Keeps at most one cash window. If the last one has closed and gone, m_cash is null and
    // delete does nothing.
    delete m_cash;
    m_cash = new Tfrmkasa(m_db, m_clock, m_dialogs, m_user, managerPassword(), m_output, m_receipts, m_sales);
    // The cash window's own way into the day end asks the day end's right.
    const bool dayEnd = (rights ? *rights : RightsGate(m_user.rights)).allows(Right::Guncelleme);
    // Disabled as well as hidden, so that a click() from code has no effect either.
    m_cash->Btn_GunSonu->setVisible(dayEnd);
    m_cash->Btn_GunSonu->setEnabled(dayEnd);
    m_cash->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_cash, &Tfrmkasa::dayClosed, this, &SalesCashButtons::dayClosed);
    connect(m_cash, &Tfrmkasa::closed, this, &SalesCashButtons::returnFocus);
    // Deleted once closed, the window may leave no window active as it goes.
    connect(m_cash, &QObject::destroyed, this, &SalesCashButtons::returnFocus);
    return m_cash;
}

void SalesCashButtons::openCashWindow()
{
    if (!admit(Right::NakitGiris)) {
        emit returnFocus();
        return;
    }
    Tfrmkasa* w = makeCashWindow();
    w->desk().open(receiptNo ? receiptNo() : 0);
    // Modality has to be set before show(); on a visible window it would not take effect until the
    // window is hidden and shown again.
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
}

void SalesCashButtons::startDayEnd()
{
    if (!admit(Right::Guncelleme)) {
        emit returnFocus();
        return;
    }
    // Asked before makeCashWindow(), so a refusal leaves an open cash window untouched.
    if (!Tfrmkasa::dayEndMayStart(m_receipts, m_dialogs)) {
        emit returnFocus();
        return;
    }
    Tfrmkasa* w = makeCashWindow();
    w->show();
    w->runDayEnd();
    emit returnFocus();
}

void SalesCashButtons::atStart()
{
    bool pending = false;
    guarded(m_dialogs, lcCash, "checking the day at the start", [&] {
        if (const auto warning = DayEnd::clockBehind(m_db, m_clock))
            m_dialogs.message(*warning);
        pending = DayEnd::openingCashPending(m_db, m_clock);
    });
    // pending becomes true only when the check ran to its end and found the opening cash missing.
    if (!pending)
        return;
    Tfrmkasa* w = makeCashWindow();
    w->show();
    w->dayEnd().openDay();
    // The window may have been closed and deleted while openDay() ran; m_cash is null then.
    if (m_cash)
        m_cash->close();
    emit returnFocus();
}

void SalesCashButtons::openDayWindow()
{
    if (!m_days) {
        m_days = new Tgungunsatis(m_db, m_clock, m_dialogs, managerPassword(), m_output, m_sales);
        m_days->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_days, &Tgungunsatis::closed, this, &SalesCashButtons::returnFocus);
        connect(m_days, &QObject::destroyed, this, &SalesCashButtons::returnFocus);
        connect(m_days, &Tgungunsatis::deactivated, this, &SalesCashButtons::barcodeReset);
    }
    // show() changes nothing for a window already open behind others; the next two calls bring it
    // forward and give it the keyboard.
    m_days->show();
    m_days->raise();
    m_days->activateWindow();
}
