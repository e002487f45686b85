/*
 * Closes the business day and lists the closed days. DayEnd::run resets the receipt counter,
 * zeroes the newest cash-book row and stores its former balances as the day's row inside one
 * savepoint, commits, and only then offers the report and asks for the next float through the
 * shared CashDesk. DailySales reads those day rows back by date or range and can delete them after
 * a password check.
 */
#include "DayEnd.h"

#include "Logging.h"
#include "common/database/Database.h"
#include "common/platform/Clock.h"
#include "common/ui/Dialogs.h"
#include "store/shell/ManagerPassword.h"

DayEnd::DayEnd(Database& db, const Clock& clock, Dialogs& dialogs, CashDesk& desk, QString cashier)
    : m_db(db), m_clock(clock), m_dialogs(dialogs), m_desk(desk), m_cashier(std::move(cashier))
{
}

bool DayEnd::mayStart(Dialogs& dialogs, bool saleOpen, bool quickSaleOpen)
{
    // The first refusal wins: with both screens open, only this message appears.
    if (saleOpen) {
        dialogs.message(QStringLiteral("lütfen önce acık fişi kapatın "));
        return false;
    }
    if (quickSaleOpen) {
        dialogs.message(QStringLiteral("lütfen önce HIZLI SATIŞ EKRANINI KAPATIN FİŞ  AÇIK"));
        return false;
    }
    return true;
}

bool DayEnd::mayStart(Database& db, Dialogs& dialogs)
{
    // One row in GECICI or GCR is enough to count as open, so neither table is read further.
    const bool saleOpen = db.queryOne(QStringLiteral("SELECT FIRST 1 1 FROM GECICI")).has_value();
    const bool quickSaleOpen = db.queryOne(QStringLiteral("SELECT FIRST 1 1 FROM GCR")).has_value();
    return mayStart(dialogs, saleOpen, quickSaleOpen);
}

DayEnd::Outcome DayEnd::run()
{
    if (!m_dialogs.confirm(QStringLiteral(" Gun Sonu Onaylama"), QStringLiteral("Gun bası yabılsınmı"),
                           Dialogs::Icon::Question))
        return Outcome::Declined;

    // The working date keys the day row; the clock's time goes to a new counter row and the
    // report. Both are read once, before further dialogs can take up time.
    const QDateTime day = m_clock.workingDate();
    const QDateTime at = m_clock.now();
    try {
        // The day row is keyed by its date: a second close of the same day is
        // refused before the receipt counter is touched.
        if (m_db.queryOne(QStringLiteral("SELECT 1 FROM GUNGUNSATIS WHERE TARIH = ?"), {day})) {
            m_dialogs.message(
                QStringLiteral("%1 tarihli gün sonu zaten yapılmış; gün ikinci kez kapatılamaz. "
                               "O günün kaydını \"Gün gün şatışları    incele\" penceresinden "
                               "inceleyin.")
                    .arg(day.date().toString(QStringLiteral("dd.MM.yyyy"))));
            return Outcome::Refused;
        }
        Savepoint together(m_db);
        // The update has no condition, so a count of 0 means that FIS is empty and needs its first
        // row.
        if (m_db.execute(QStringLiteral("UPDATE FIS SET FISNO = 1")) == 0)
            m_db.execute(QStringLiteral("INSERT INTO FIS (TARIH, FISNO) VALUES (?, 1)"), {at});
        CashBook book(m_db, m_clock);
        // Zeroing hands back the old balances. The insert below must use this copy, as the row
        // itself already holds 0.
        const CashBalances b = book.zeroNewest();
        // The values are bound by position: TUTAR takes the total and EVEGIDEN the own use, so a
        // change to the column list must move both together.
        m_db.execute(
            QStringLiteral("INSERT INTO GUNGUNSATIS (TARIH, NAKIT, KREDIKARTI, CARI, TUTAR, EVEGIDEN, "
                           "IADE, TAHTOP, ODTOP, GUNBASI, KAR, KASIYER) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {day, b.cashBalance, b.cardBalance, b.accountBalance, b.total, b.ownUse, b.returns, b.collections,
             b.payments, b.dayStart, b.profit, m_cashier});
        together.release();
        // Committed before the next question, so no transaction stays open while the user decides.
        // Answering no skips just the report; the day is closed.
        m_db.commit();
        if (m_dialogs.confirm(QStringLiteral("bilgi fişi basılsınmı"),
                              QStringLiteral("gün sonu deger toplamları"), Dialogs::Icon::Question) &&
            printZReport)
            printZReport(b, at);
    } catch (const DatabaseError& e) {
        qCWarning(lcCash) << "day end refused:" << e.text();
        m_dialogs.error(e.text());
        m_desk.reread();
        return Outcome::Refused;
    }
    m_desk.reread();
    // Books the float on the zeroed row: 200 gives BAKIYE, TAHTOP and GUNBASI 200 each. The result
    // is ignored, so the day counts as closed without a float too.
    m_desk.putIn();
    return Outcome::Closed;
}

DailySales::DailySales(Database& db, const Clock& clock, Dialogs& dialogs, QString managerPassword)
    : m_db(db), m_dialogs(dialogs), m_managerPassword(std::move(managerPassword)),
      m_from(clock.today().addDays(-7)), m_to(clock.today())
{
}

void DailySales::setDates(const QDate& from, const QDate& to)
{
    m_from = from;
    m_to = to;
}

void DailySales::listByDate()
{
    m_mode = ListMode::ByDate;
    reread();
}

void DailySales::listBetween()
{
    m_mode = ListMode::Between;
    reread();
}

// As in the cash window, by date means m_to alone. After an error the former rows stay and changed
// is still emitted.
void DailySales::reread()
{
    try {
        if (m_mode == ListMode::ByDate)
            m_rows = m_db.query(QStringLiteral("SELECT * FROM GUNGUNSATIS WHERE TARIH = ? ORDER BY TARIH"),
                                {QDateTime(m_to, QTime(0, 0))});
        else
            m_rows = m_db.query(
                QStringLiteral("SELECT * FROM GUNGUNSATIS WHERE TARIH BETWEEN ? AND ? ORDER BY TARIH"),
                {QDateTime(m_from, QTime(0, 0)), QDateTime(m_to, QTime(0, 0))});
    } catch (const DatabaseError& e) {
        m_dialogs.error(e.text());
    }
    emit changed();
}

bool DailySales::deleteAll()
{
    if (!ManagerPassword::check(m_dialogs, m_managerPassword))
        return false;
    // Tests the rows listed now, not the table: an empty listing ends here with nothing deleted.
    if (m_rows.isEmpty())
        return false;
    try {
        m_db.execute(QStringLiteral("delete from GUNGUNSATIS"));
        m_db.commit();
    } catch (const DatabaseError& e) {
        m_dialogs.error(e.text());
        return false;
    }
    listByDate();
    return true;
}
