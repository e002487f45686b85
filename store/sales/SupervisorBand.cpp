/*
 * Keeps the band's open flag, the rights gate and the mode box in step. screenShown locks
 * everything and stores the manager password, open checks against that stored value, and close
 * locks again. Each emits changed only after the state is set, so a listener that calls visible
 * then gets the new answer.
 */
#include "SupervisorBand.h"

#include "Logging.h"
#include "common/database/Database.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "store/users/ManagerPassword.h"

SupervisorBand::SupervisorBand(Database& db, Dialogs& dialogs, const Clock& clock, Rights rights,
                               QObject* parent)
    : QObject(parent), m_db(db), m_dialogs(dialogs), m_clock(clock), m_rights(rights), m_gate(rights),
      m_modeBoxShown(rights.testFlag(Right::Alis))
{
}

void SupervisorBand::screenShown()
{
    m_open = false;
    m_gate.setUnlocked(false);
    m_modeBoxShown = m_rights.testFlag(Right::Alis);
    // Unread is not empty: an empty password would let a cancelled box in.
    m_password = guarded(m_dialogs, lcSales, "reading the manager password",
                         [&] { return ManagerPassword::read(m_db); });
    emit changed();
}

bool SupervisorBand::open()
{
    // Also refuses before the first screenShown, since nothing has been read by then.
    if (!m_password) {
        m_dialogs.message(QStringLiteral("yetkili degilsiniz"));
        return false;
    }
    if (!ManagerPassword::check(m_dialogs, *m_password))
        return false;
    m_open = true;
    m_gate.setUnlocked(true);
    // Read before changed is emitted, so listeners find the new totals; after a failed read the
    // earlier ones stay.
    readTotals();
    emit changed();
    return true;
}

void SupervisorBand::close()
{
    m_open = false;
    m_gate.setUnlocked(false);
    m_modeBoxShown = m_rights.testFlag(Right::StokGirisi);
    emit changed();
}

void SupervisorBand::readTotals()
{
    guarded(m_dialogs, lcSales, "reading the cash totals",
            [&] { m_totals = CashBook(m_db, m_clock).newest(); });
}

bool SupervisorBand::visible(Control control) const
{
    // An open band answers before any right is looked at. This is the only way PasswordChange and
    // CashTotals become visible, as the switch refuses both.
    if (m_open)
        return true;
    switch (control) {
    case Control::StockEntry:
    case Control::GoodsReceiving:
        return m_gate.allows(Right::StokGirisi);
    case Control::Customers:
        return m_gate.allows(Right::Tahsilat);
    case Control::Suppliers:
        return m_gate.allows(Right::Alis);
    case Control::DayEnd:
        return m_gate.allows(Right::Guncelleme);
    case Control::CashBook:
        return m_gate.allows(Right::NakitGiris);
    case Control::Reports:
        return m_gate.allows(Right::SatisRaporu);
    case Control::ModeBox:
        return m_modeBoxShown;
    case Control::PasswordChange:
    case Control::CashTotals:
        return false;
    }
    return false;
}
