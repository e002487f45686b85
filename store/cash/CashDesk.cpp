/*
 * Takes cash movements from the user and keeps what the cash window shows: the newest balances and
 * a list of KASASETAY rows. collect(), pay() and putIn() ask for their values in boxes and pass
 * them to book(), which writes through CashBook and commits. Whatever was written or refused by
 * the database, reread() then loads balances and list afresh and emits changed(). The list mode
 * and the two dates decide which rows that list holds.
 */
#include "CashDesk.h"

#include "Logging.h"
#include "common/database/Database.h"
#include "common/database/Schema.h"
#include "common/platform/Clock.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "common/ui/Numbers.h"
#include "store/users/ManagerPassword.h"

namespace {

// Writing would cut a longer name or reason to its column: it is refused aloud instead.
bool fitsDetail(Dialogs& dialogs, const QString& text, const QString& column, const QString& caption)
{
    // An empty refusal means the text fits, so the same string serves as both message and result.
    const QString refusal = tooLongForColumn(text, QStringLiteral("KASASETAY"), column, caption);
    if (!refusal.isEmpty())
        dialogs.message(refusal);
    return refusal.isEmpty();
}

} // namespace

QString listModeText(ListMode mode)
{
    return mode == ListMode::ByDate ? QStringLiteral("Tarihe Göre") : QStringLiteral("İki Tarih Arası");
}

// Cancelling, text that is no number and a zero all end quietly with no amount: typing 0 parses,
// but stops at the second test. Only a nonzero number that breaks the money rule gets a message.
std::optional<double> askAmount(Dialogs& dialogs, const QString& caption, const QString& prompt)
{
    const auto answer = dialogs.input(caption, prompt);
    if (!answer)
        return std::nullopt;
    const auto number = parseNumber(*answer);
    if (!number || *number == 0)
        return std::nullopt;
    const auto amount = readTyped(*answer, TypedNumber::Money);
    if (!amount) {
        dialogs.message(typedNumberRule(TypedNumber::Money));
        return std::nullopt;
    }
    return amount;
}

CashDesk::CashDesk(Database& db, const Clock& clock, Dialogs& dialogs, SignedInUser user,
                   QString managerPassword)
    : m_db(db), m_clock(clock), m_dialogs(dialogs), m_user(std::move(user)),
      m_managerPassword(std::move(managerPassword)), m_from(clock.today().addDays(-7)), m_to(clock.today())
{
}

// Looks up the row that m_balances was last read from, so it follows reread() and not the table's
// present state. Where no such row is found, as with an empty book, today is the answer. The query
// is not guarded, so a database error reaches the caller.
QDate CashDesk::balancesDate()
{
    const auto row =
        m_db.queryOne(QStringLiteral("SELECT TARIH FROM KASA WHERE KASID = ?"), {m_balances.kasid});
    return row ? row->dateTime(QStringLiteral("TARIH")).date() : m_clock.today();
}

void CashDesk::open(int receiptNo)
{
    // The result is not looked at: the window is filled even if the marker could not be written.
    // The commit also releases the newest row, which append() keeps locked for other tills.
    guarded(m_dialogs, lcCash, "marking the receipt in the cash book", [&] {
        CashBook(m_db, m_clock).append(CashMovement::marker(receiptNo));
        m_db.commit();
    });
    m_from = m_clock.today().addDays(-7);
    m_to = m_clock.today();
    m_mode = ListMode::ByDate;
    reread();
}

void CashDesk::reread()
{
    guarded(m_dialogs, lcCash, "reading the cash book", [&] {
        m_balances = CashBook(m_db, m_clock).newest();
        // By date, only m_to counts; between dates, both ends are included. With today 8 May,
        // open() sets 1 May to 8 May, yet the first list shows 8 May alone. Dates are bound as
        // midnight, which TARIH has to match.
        if (m_mode == ListMode::ByDate)
            m_detail = m_db.query(QStringLiteral("SELECT * FROM KASASETAY WHERE TARIH = ? ORDER BY KASDID"),
                                  {QDateTime(m_to, QTime(0, 0))});
        else
            m_detail = m_db.query(
                QStringLiteral("SELECT * FROM KASASETAY WHERE TARIH BETWEEN ? AND ? ORDER BY KASDID"),
                {QDateTime(m_from, QTime(0, 0)), QDateTime(m_to, QTime(0, 0))});
    });
    emit changed();
}

// Nothing is read here; the dates apply from the next reread(). Their order is not checked, and
// BETWEEN finds no rows if from lies after to.
void CashDesk::setDates(const QDate& from, const QDate& to)
{
    m_from = from;
    m_to = to;
}

void CashDesk::listByDate()
{
    m_mode = ListMode::ByDate;
    reread();
}

void CashDesk::listBetween()
{
    m_mode = ListMode::Between;
    reread();
}

bool CashDesk::book(InPlaceOperation operation, double amount, const QString& reason, const QString& name)
{
    CashDetail detail;
    detail.amount = amount;
    detail.reason = reason;
    detail.cashier = m_user.userName;
    detail.payerName = name;
    // change() alters the balances and adds the detail row in one transaction, so a single commit
    // makes both last.
    const bool done = guarded(m_dialogs, lcCash, "booking a cash movement", [&] {
        CashBook(m_db, m_clock).change(InPlaceChange::of(operation, amount), detail);
        m_db.commit();
    });
    reread();
    return done;
}

bool CashDesk::collect()
{
    const auto amount =
        askAmount(m_dialogs, QStringLiteral("Alınan Miktar"), QStringLiteral("Tahsil Edilen Miktar"));
    if (!amount)
        return false;
    // Cancelling this box does not stop the collection: it is booked with an empty name. Only the
    // amount box can call it off.
    const QString payer =
        m_dialogs.input(QStringLiteral("tahsilat kimden"), QStringLiteral("tahsilat yapılan"))
            .value_or(QString());
    if (!fitsDetail(m_dialogs, payer, QStringLiteral("MUSADI"), QStringLiteral("tahsilat kimden")))
        return false;
    return book(InPlaceOperation::Collection, *amount, {}, payer);
}

bool CashDesk::pay()
{
    if (!canPay())
        return false;
    const auto amount =
        askAmount(m_dialogs, QStringLiteral("Verilen Miktar"), QStringLiteral("Ödenen Miktar"));
    if (!amount)
        return false;
    const QString payee =
        m_dialogs.input(QStringLiteral("ödeme kime"), QStringLiteral("ödeme yapılan")).value_or(QString());
    const QString reason =
        m_dialogs.input(QStringLiteral("neden ödeme yapıldı"), QStringLiteral("ödeme nedeni"))
            .value_or(QString());
    // Both texts are checked before anything is written. The test stops at the first refusal, so
    // the user sees one message even if both are too long.
    if (!fitsDetail(m_dialogs, payee, QStringLiteral("MUSADI"), QStringLiteral("ödeme kime")) ||
        !fitsDetail(m_dialogs, reason, QStringLiteral("ISLEMTUR"), QStringLiteral("neden ödeme yapıldı")))
        return false;
    return book(InPlaceOperation::Payment, *amount, reason, payee);
}

bool CashDesk::putIn()
{
    const auto amount =
        askAmount(m_dialogs, QStringLiteral("Koyulan Miktar"), QStringLiteral("Kasaya Nakit Koyulan Miktar"));
    // The signal goes out for every missing amount, a zero or a refused number as well as a
    // cancelled box.
    if (!amount) {
        emit putInDeclined();
        return false;
    }
    return book(InPlaceOperation::CashPutIn, *amount, {}, {});
}

// Asks for the password first, then stops if the list last read is empty. The delete has no
// condition, so it removes the rows of all dates and not just those listed; the balances in KASA
// stay as they are.
bool CashDesk::deleteDetail()
{
    if (!ManagerPassword::check(m_dialogs, m_managerPassword))
        return false;
    if (m_detail.isEmpty())
        return false;
    const bool done = guarded(m_dialogs, lcCash, "deleting the cash book's detail", [&] {
        m_db.execute(QStringLiteral("delete from KASASETAY"));
        m_db.commit();
    });
    // Switches back to the list by date, also after a failed delete.
    listByDate();
    return done;
}
