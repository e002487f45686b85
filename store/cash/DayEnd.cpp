/*
 * Closes the business day and lists the days already closed. A close asks for confirmation,
 * refuses a day that already has its row or lies before the newest booking, then restarts the
 * receipt counter, zeroes the newest cash-book row and stores the former balances as the day row,
 * all under one savepoint. After the commit come the optional Z report and the question for the
 * new day's float. The list keeps a mode and two dates, and reads its rows and their VAT together.
 */
#include "DayEnd.h"

#include "Logging.h"
#include "common/database/ConflictRetry.h"
#include "common/database/Database.h"
#include "common/platform/Clock.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "store/users/ManagerPassword.h"

#include <algorithm>

namespace {

QString dateText(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// The newest date a receipt or a day end was booked under.
QDate newestBooked(Database& db)
{
    // Starts invalid, which QDate orders before every valid date, so the first date found wins the
    // max. It stays invalid when neither table holds a date, and callers test for that.
    QDate newest;
    for (const QString& sql :
         {DayEnd::newestSaleSql(), QStringLiteral("SELECT MAX(TARIH) FROM GUNGUNSATIS")}) {
        const auto row = db.queryOne(sql);
        // MAX over an empty table still gives one row, holding NULL, so finding a row is not
        // enough.
        if (row && !row->at(0).isNull())
            newest = std::max(newest, row->at(0).toDateTime().date());
    }
    return newest;
}

// Ends in a space because both callers append their own sentence on what to do next.
QString clockText(const QDate& today, const QDate& booked)
{
    return QStringLiteral("Bilgisayarın tarihi son satıştan önce görünüyor: bilgisayarın tarihi %1, "
                          "mağazanın son satışı ya da gün sonu %2 tarihli. ")
        .arg(dateText(today), dateText(booked));
}

} // namespace

DayEnd::DayEnd(Database& db, const Clock& clock, Dialogs& dialogs, CashDesk& desk, TillReceipts& receipts,
               QString cashier)
    : m_db(db), m_receipts(receipts), m_clock(clock), m_dialogs(dialogs), m_desk(desk),
      m_cashier(std::move(cashier))
{
}

QString DayEnd::newestSaleSql()
{
    return QStringLiteral("SELECT MAX(TARIH) FROM SATIS");
}

bool DayEnd::mayStart(Dialogs& dialogs, bool saleOpen, bool quickSaleOpen)
{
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

bool DayEnd::mayStart(TillReceipts& receipts, Dialogs& dialogs)
{
    // Asked into a local first, since C++ leaves the order in which arguments are evaluated open.
    // Both screens are asked even when the first has lines; the refusal for the sales screen then
    // wins.
    const bool saleOpen = receipts.saleOpen();
    return mayStart(dialogs, saleOpen, receipts.quickSaleOpen());
}

DayEnd::Outcome DayEnd::run()
{
    // Opens on "Hayır": a scan made while it stands open must not close the day, which cannot be undone.
    if (!m_dialogs.confirmDelete(QStringLiteral(" Gun Sonu Onaylama"), QStringLiteral("Gun bası yabılsınmı"),
                                 Dialogs::Icon::Question))
        return Outcome::Declined;

    // Both times are taken once, outside the retried block, so an attempt repeated after midnight
    // still closes the same day. The first keys the day row; the second stamps the counter restart
    // and the Z report.
    const QDateTime day = m_clock.workingDate();
    const QDateTime at = m_clock.now();
    const QString closedText =
        QStringLiteral("%1 tarihli gün sonu zaten yapılmış; gün ikinci kez kapatılamaz. "
                       "O günün kaydını \"Gün gün şatışları    incele\" penceresinden inceleyin.")
            .arg(dateText(day.date()));
    try {
        // Tills closing together meet on the receipt counter and the cash
        // book; the one that comes second finds the day closed.
        const std::optional<CashBalances> closed = retryingConflicts(
            [&]() -> std::optional<CashBalances> {
                // The day row is keyed by its date: a second close of the same
                // day is refused before the receipt counter is touched.
                if (m_db.queryOne(QStringLiteral("SELECT 1 FROM GUNGUNSATIS WHERE TARIH = ?"), {day})) {
                    m_dialogs.message(closedText);
                    return std::nullopt;
                }
                // A clock set back would close a day that is over, under a date
                // before the day's own sales.
                const QDate booked = newestBooked(m_db);
                // Only an earlier date is refused. With the newest sale on the 5th, a clock on the
                // 4th stops here, while the 5th and the 6th pass. With nothing booked there is
                // nothing to compare.
                if (booked.isValid() && day.date() < booked) {
                    m_dialogs.message(clockText(day.date(), booked) +
                                      QStringLiteral("Gün sonu yapılmadı: bilgisayarın tarihini ve saatini "
                                                     "düzeltip gün sonunu yeniden yapın."));
                    return std::nullopt;
                }
                Savepoint together(m_db);
                m_receipts.restartCounter(at);
                // The balances returned here are the ones from before the zeroing; they fill the
                // day row below and later the Z report.
                const CashBalances b = CashBook(m_db, m_clock).zeroNewest();
                m_db.execute(QStringLiteral(
                                 "INSERT INTO GUNGUNSATIS (TARIH, NAKIT, KREDIKARTI, CARI, TUTAR, EVEGIDEN, "
                                 "IADE, TAHTOP, ODTOP, GUNBASI, KAR, KASIYER) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             {day, b.cashBalance, b.cardBalance, b.accountBalance, b.total, b.ownUse,
                              b.returns, b.collections, b.payments, b.dayStart, b.profit, m_cashier});
                // Released only after the insert, so an exception from any of the three writes
                // leaves the block before the savepoint is given up.
                together.release();
                return b;
            },
            QStringLiteral("Gün sonu şu anda başka bir kasada yapılıyor ya da kasa defteri yazılıyor. "
                           "Birkaç saniye sonra yeniden deneyin."));
        // The block has already told the user why, so no second message follows and nothing was
        // written.
        if (!closed)
            return Outcome::Refused;
        const CashBalances& b = *closed;
        // Commits before asking about the report, so the transaction does not stay open while the
        // question waits for an answer.
        m_db.commit();
        if (m_dialogs.confirm(QStringLiteral("bilgi fişi basılsınmı"),
                              QStringLiteral("gün sonu deger toplamları"), Dialogs::Icon::Question) &&
            printZReport)
            printZReport(b, VatByRate::ofDays(m_db, day.date(), day.date()), at);
    } catch (const DatabaseError& e) {
        // Another till closed the same day a moment before: its day row won.
        if (e.isDuplicateKey()) {
            // Two tills can both pass the SELECT above before either has committed. The key on the
            // date then rejects the second insert, and the user reads that the day is closed, not
            // that the close failed.
            logDatabaseError(lcCash, "closing the day", e);
            m_dialogs.error(QStringLiteral("Gün sonu aynı anda başka bir kasada yapıldı; bu kasada hiçbir "
                                           "şey değişmedi. ") +
                            closedText);
        } else {
            showDatabaseError(m_dialogs, lcCash, "closing the day", e,
                              QStringLiteral("Gün sonu yapılmadı, hiçbir şey değişmedi: "));
        }
        m_desk.reread();
        return Outcome::Refused;
    }
    // Stands outside the try so that trouble while taking the float is not reported as a failed
    // day end.
    openDay();
    return Outcome::Closed;
}

bool DayEnd::openingCashPending(Database& db, const Clock& clock)
{
    if (!db.queryOne(QStringLiteral("SELECT FIRST 1 1 FROM GUNGUNSATIS")))
        return false;
    // Every column must be exactly 0. The collections and payments are tested as well as the
    // balances, because 50 taken in and 50 paid out bring the cash back to 0 although money has
    // moved. A float of 200 in dayStart is enough to end the pending state.
    const CashBalances b = CashBook(db, clock).newest();
    return b.kasid != 0 && b.cashBalance == 0 && b.cardBalance == 0 && b.accountBalance == 0 &&
           b.returns == 0 && b.ownUse == 0 && b.collections == 0 && b.payments == 0 && b.dayStart == 0 &&
           b.profit == 0 && b.total == 0;
}

void DayEnd::openDay()
{
    // Reads first, so the desk shows the zeroed balances while the amount is asked. The result of
    // putIn is ignored: declining the float does not undo the close.
    m_desk.reread();
    m_desk.putIn();
}

std::optional<QString> DayEnd::clockBehind(Database& db, const Clock& clock)
{
    const QDate booked = newestBooked(db);
    // The same day counts as sound, since sales and a day end normally carry today's date.
    if (!booked.isValid() || clock.today() >= booked)
        return std::nullopt;
    return clockText(clock.today(), booked) +
           QStringLiteral("Bilgisayarın tarihini ve saatini düzeltip programı yeniden açın; tarih "
                          "düzelmeden yapılan satışlar yanlış günün satışı olarak kaydedilir.");
}

DailySales::DailySales(Database& db, const Clock& clock, Dialogs& dialogs, QString managerPassword)
    : m_db(db), m_dialogs(dialogs), m_managerPassword(std::move(managerPassword)),
      m_from(clock.today().addDays(-7)), m_to(clock.today())
{
}

// Only stores the dates; the next listing uses them. They are not put in order, and BETWEEN finds
// nothing when the first is later than the second.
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

void DailySales::reread()
{
    guarded(m_dialogs, lcCash, "listing the days", [&] {
        // Cleared before the queries, so an empty listing does not keep the VAT of the one before.
        m_vat.clear();
        // Listing by date looks at the single day m_to and ignores m_from; the VAT must cover the
        // same span as the rows.
        const QDate from = m_mode == ListMode::ByDate ? m_to : m_from;
        if (m_mode == ListMode::ByDate)
            m_rows = m_db.query(QStringLiteral("SELECT * FROM GUNGUNSATIS WHERE TARIH = ? ORDER BY TARIH"),
                                {QDateTime(m_to, QTime(0, 0))});
        else
            m_rows = m_db.query(
                QStringLiteral("SELECT * FROM GUNGUNSATIS WHERE TARIH BETWEEN ? AND ? ORDER BY TARIH"),
                {QDateTime(m_from, QTime(0, 0)), QDateTime(m_to, QTime(0, 0))});
        if (!m_rows.isEmpty())
            m_vat = VatByRate::ofDays(m_db, from, m_to);
    });
    emit changed();
}

bool DailySales::deleteAll()
{
    if (!ManagerPassword::check(m_dialogs, m_managerPassword))
        return false;
    if (m_rows.isEmpty())
        return false;
    if (!guarded(m_dialogs, lcCash, "deleting the day rows", [&] {
            // Has no WHERE, so closed days outside the listed range go too. Afterwards
            // newestBooked has only the sales to go by, and openingCashPending answers false until
            // the next day end.
            m_db.execute(QStringLiteral("delete from GUNGUNSATIS"));
            m_db.commit();
        }))
        return false;
    listByDate();
    return true;
}
