/*
 * Finds customers and books what happens on their accounts, in CARILER for the current figures and
 * in CARIDETAY for the movements. The running balance BAKIYE is made of KALAN, the amount carried
 * over, plus TUTAR, the purchases since then, and the booking methods keep that sum intact.
 * Collections, account closings and dealer loans also change the cash through m_cash. Where a
 * booking takes several writes, they share a Savepoint that is released only after the last one
 * succeeds. CARIBAK is a separate dealer balance that takes no part in BAKIYE.
 */
#include "CustomerAccounts.h"

#include "common/database/Database.h"
#include "common/database/Schema.h"
#include "common/platform/Clock.h"
#include "common/ui/TurkishText.h"
#include "store/cash/InPlaceChange.h"

// Reads the columns by name, so the row must come from a query that selects them all, as
// customer() and byName() do with SELECT *.
Customer Customer::fromRow(const Row& row)
{
    Customer c;
    c.musno = row.integer(QStringLiteral("MUSNO"));
    c.name = row.text(QStringLiteral("MUS_ADI"));
    c.phone = row.text(QStringLiteral("MUS_TEL"));
    c.address = row.text(QStringLiteral("MUS_ADRES"));
    c.mobile = row.text(QStringLiteral("MUS_CEP"));
    c.balance = row.number(QStringLiteral("BAKIYE"));
    c.purchases = row.number(QStringLiteral("TUTAR"));
    c.carried = row.number(QStringLiteral("KALAN"));
    c.lastPayment = row.number(QStringLiteral("ODENEN"));
    c.lastPaymentAt = row.dateTime(QStringLiteral("TARIH"));
    c.dealerBalance = row.number(QStringLiteral("CARIBAK"));
    return c;
}

// A positive balance is owed to the store and a negative one is owed by it. Only exactly zero is
// neutral: 12.5 gives ALACAGIMIZ VAR and -3 gives BORCUMUZ VAR.
QString CustomerAccounts::status(double balance)
{
    if (balance < 0)
        return QStringLiteral("BORCUMUZ VAR");
    if (balance > 0)
        return QStringLiteral("ALACAGIMIZ VAR");
    return QStringLiteral("HESAP NÖTR");
}

CustomerAccounts::CustomerAccounts(Database& db, const Clock& clock)
    : m_db(db), m_clock(clock), m_cash(db, clock),
      m_pages(db, QStringLiteral("CARILER"), QStringLiteral("MUS_ADI"), QStringLiteral("MUSNO"),
              QStringLiteral("*"))
{
}

std::optional<NamePages::Key> CustomerAccounts::firstWithNamePrefix(const QString& prefix)
{
    return m_pages.firstWithPrefix(prefix);
}

std::optional<NamePages::Key> CustomerAccounts::keyByPhone(const QString& phone)
{
    // There is no index on the phone: this one is read on Enter, never on a keystroke.
    const auto row = m_db.queryOne(
        QStringLiteral("SELECT FIRST 1 MUS_ADI, MUSNO FROM CARILER WHERE %1 = ? ORDER BY %2, MUSNO")
            .arg(foldedColumnSql(u"MUS_TEL"_qs), turkishOrder(u"MUS_ADI"_qs)),
        {foldTurkish(phone)});
    return row ? std::optional(m_pages.keyOf(*row)) : std::nullopt;
}

std::optional<NamePages::Key> CustomerAccounts::keyOf(int musno)
{
    const auto row =
        m_db.queryOne(QStringLiteral("SELECT MUS_ADI, MUSNO FROM CARILER WHERE MUSNO = ?"), {musno});
    return row ? std::optional(m_pages.keyOf(*row)) : std::nullopt;
}

QList<Row> CustomerAccounts::customers()
{
    return m_db.query(QStringLiteral("SELECT * FROM CARILER ORDER BY MUS_ADI COLLATE PXW_TURK"));
}

std::optional<Customer> CustomerAccounts::customer(int musno)
{
    const auto row = m_db.queryOne(QStringLiteral("SELECT * FROM CARILER WHERE MUSNO = ?"), {musno});
    return row ? std::optional<Customer>(Customer::fromRow(*row)) : std::nullopt;
}

// Both sides of the comparison are folded, so the typed name matches regardless of the differences
// foldTurkish removes. Where several customers share a folded name, the first by MUS_ADI is
// returned.
std::optional<Customer> CustomerAccounts::byName(const QString& name)
{
    const auto row =
        m_db.queryOne(QStringLiteral("SELECT FIRST 1 * FROM CARILER WHERE %1 = ? ORDER BY MUS_ADI")
                          .arg(foldedColumnSql(u"MUS_ADI"_qs)),
                      {foldTurkish(name)});
    return row ? std::optional<Customer>(Customer::fromRow(*row)) : std::nullopt;
}

QString CustomerAccounts::movementsSql()
{
    return QStringLiteral("SELECT * FROM CARIDETAY WHERE MUSNO = ? ORDER BY MUSNO, CARIID");
}

QList<Row> CustomerAccounts::movements(int musno, const std::optional<QDateTime>& after)
{
    // The comparison is strict: a movement stamped exactly at `after` is left out.
    if (after)
        return m_db.query(QStringLiteral("SELECT * FROM CARIDETAY WHERE MUSNO = ? AND TARIH > ? "
                                         "ORDER BY MUSNO, CARIID"),
                          {musno, *after});
    return m_db.query(movementsSql(), {musno});
}

double CustomerAccounts::totalBalance()
{
    // An aggregate without GROUP BY returns one row even for an empty table, so there is a row to
    // read. COALESCE counts a missing balance as 0.
    return m_db.queryOne(QStringLiteral("SELECT SUM(COALESCE(BAKIYE, 0)) FROM CARILER"))->at(0).toDouble();
}

// Turns a missing customer into a DatabaseError. Callers run it before their first write, so an
// unknown number books nothing and their RETURNING results have a row to read.
Customer CustomerAccounts::lockedCustomer(int musno)
{
    const auto c = customer(musno);
    if (!c)
        throw DatabaseError(QStringLiteral("Müşteri bulunamadı"));
    return *c;
}

// The values must stand in the same order as the names in `columns`, without CARIID, which is put
// in front here. A key of 0 draws a new one from the generator; bookReceipt() passes keys it has
// already reserved.
int CustomerAccounts::addMovement(const QString& columns, const QVariantList& values, int key)
{
    const int id = key ? key : m_db.nextKey(QStringLiteral("CARIDETAY_CARIID_GEN"));
    // Starts with the mark for CARIID and adds one for each value, so the eight values of
    // collect() give nine marks.
    QString marks = QStringLiteral("?");
    for (qsizetype i = 0; i < values.size(); ++i)
        marks += QStringLiteral(", ?");
    QVariantList all{id};
    all += values;
    m_db.execute(QStringLiteral("INSERT INTO CARIDETAY (CARIID, %1) VALUES (%2)").arg(columns, marks), all);
    return id;
}

int CustomerAccounts::collect(int musno, double cash, double card, const QString& cashier)
{
    const double total = cash + card;
    Savepoint together(m_db);
    const Customer c = lockedCustomer(musno);
    const QDateTime now = m_clock.now();
    // The payment comes off the whole balance, and the rest becomes the new carried amount with
    // purchases back at 0. With BAKIYE 150, 50 in cash and 30 by card, the total is 80, and both
    // KALAN and BAKIYE become 70.
    const double balance =
        m_db.executeReturning(
                QStringLiteral("UPDATE CARILER SET ODENEN = ?, TARIH = ?, TUTAR = 0, "
                               "KALAN = COALESCE(BAKIYE, 0) - ?, BAKIYE = COALESCE(BAKIYE, 0) - ? "
                               "WHERE MUSNO = ? RETURNING BAKIYE"),
                {total, now, total, total, musno})
            ->number(u"BAKIYE"_qs);
    const int id =
        addMovement(QStringLiteral("MUSNO, ADI, TARIH, TUTAR, KREDIKARTI, GENELTOPLAM, KALAN, KASIYER"),
                    {musno, QStringLiteral("Tahsil Edilen"), now, cash, card, total, balance, cashier});
    // The cash change takes cash and card separately, while its detail records their sum.
    m_cash.change(InPlaceChange::of(InPlaceOperation::CustomerCollection, cash, card),
                  CashDetail{.amount = total, .cashier = cashier, .payerName = c.name, .customerNo = musno});
    together.release();
    return id;
}

int CustomerAccounts::closeAccount(int musno, const QString& cashier)
{
    Savepoint together(m_db);
    const Customer c = lockedCustomer(musno);
    const QDateTime now = m_clock.now();
    // ODENEN takes the old balance in the same statement that sets BAKIYE to 0. It is therefore
    // the column to return: a balance of 70 comes back as 70, whereas BAKIYE would already read 0.
    const double closed =
        m_db.executeReturning(
                QStringLiteral("UPDATE CARILER SET ODENEN = COALESCE(BAKIYE, 0), TARIH = ?, "
                               "TUTAR = 0, BAKIYE = 0, KALAN = 0 WHERE MUSNO = ? RETURNING ODENEN"),
                {now, musno})
            ->number(u"ODENEN"_qs);
    const int id = addMovement(QStringLiteral("MUSNO, ADI, TARIH, TUTAR, GENELTOPLAM, KALAN, KASIYER"),
                               {musno, QStringLiteral("Hesap Kapama"), now, closed, closed, 0.0, cashier});
    m_cash.change(InPlaceChange::of(InPlaceOperation::AccountClosing, closed),
                  CashDetail{.amount = closed, .cashier = cashier, .payerName = c.name, .customerNo = musno});
    together.release();
    return id;
}

int CustomerAccounts::giveToDealer(int musno, double amount)
{
    Savepoint together(m_db);
    const Customer c = lockedCustomer(musno);
    const QDateTime now = m_clock.now();
    // The loan raises KALAN and BAKIYE alike and leaves TUTAR alone, so the sum still holds. With
    // TUTAR 20, KALAN 50 and BAKIYE 70, lending 30 gives KALAN 80 and BAKIYE 100.
    const double balance =
        m_db.executeReturning(
                QStringLiteral("UPDATE CARILER SET ODENEN = ?, TARIH = ?, "
                               "KALAN = COALESCE(KALAN, 0) + ?, BAKIYE = COALESCE(BAKIYE, 0) + ? "
                               "WHERE MUSNO = ? RETURNING BAKIYE"),
                {amount, now, amount, amount, musno})
            ->number(u"BAKIYE"_qs);
    const int id = addMovement(QStringLiteral("MUSNO, ADI, TARIH, BORCVER, KALAN"),
                               {musno, QStringLiteral("Borç Verilen"), now, amount, balance});
    m_cash.change(InPlaceChange::of(InPlaceOperation::DealerLoan, amount),
                  CashDetail{.amount = amount, .payerName = c.name, .customerNo = musno});
    together.release();
    return id;
}

// Lowers only CARIBAK and records the amount in CARITAH. BAKIYE and the cash stay unchanged.
int CustomerAccounts::collectFromDealer(int musno, double amount)
{
    Savepoint together(m_db);
    lockedCustomer(musno);
    m_db.execute(QStringLiteral("UPDATE CARILER SET CARIBAK = COALESCE(CARIBAK, 0) - ? WHERE MUSNO = ?"),
                 {amount, musno});
    const int id = addMovement(QStringLiteral("MUSNO, ADI, TARIH, CARITAH"),
                               {musno, QStringLiteral("Cariden Tahsil Edilen"), m_clock.now(), amount});
    together.release();
    return id;
}

// A single insert that changes no balance, so it needs no Savepoint of its own.
int CustomerAccounts::recordExpense(int musno, double amount, const QString& reason)
{
    lockedCustomer(musno);
    return addMovement(QStringLiteral("MUSNO, TARIH, HMIKTAR, HARCAMASEB"),
                       {musno, m_clock.now(), amount, reason});
}

// Overwrites the dealer balance with an absolute value and adds no movement, unlike
// collectFromDealer(), which subtracts and records.
void CustomerAccounts::setDealerBalance(int musno, double value)
{
    m_db.execute(QStringLiteral("UPDATE CARILER SET CARIBAK = ? WHERE MUSNO = ?"), {value, musno});
}

// Adds a sale to the customer's purchases, or takes a return off them, then writes one movement
// for each receipt line and returns the new balance. Without lines the balance still changes, but
// no movement is written.
double CustomerAccounts::bookReceipt(int musno, const Receipt& receipt, double total,
                                     const QList<AccountLine>& lines)
{
    const double signedTotal = receipt.isReturn ? -total : total;
    Savepoint together(m_db);
    // The right-hand sides read TUTAR as it was before the update, which is why the total is added
    // in both. With TUTAR 40, KALAN 100 and a sale of 25, TUTAR becomes 65 and BAKIYE 165; a
    // return of 25 gives 15 and 115.
    const auto changed =
        m_db.executeReturning(QStringLiteral("UPDATE CARILER SET TUTAR = COALESCE(TUTAR, 0) + ?, "
                                             "BAKIYE = COALESCE(TUTAR, 0) + ? + COALESCE(KALAN, 0) "
                                             "WHERE MUSNO = ? RETURNING BAKIYE"),
                              {signedTotal, signedTotal, musno});
    if (!changed)
        throw DatabaseError(QStringLiteral("Müşteri bulunamadı"));
    const double balance = changed->number(u"BAKIYE"_qs);
    // A sale always carries the cashier, a return only when cashierOnReturn is set.
    const QString cashier = !receipt.isReturn || receipt.cashierOnReturn ? receipt.cashier : QString();
    // The receipt's keys drawn at once.
    const int count = int(lines.size());
    // nextKey() with a count yields the last key of the block, so the first is worked back from
    // it: three lines and a result of 57 give 55, 56 and 57.
    const int firstKey = count ? m_db.nextKey(QStringLiteral("CARIDETAY_CARIID_GEN"), count) - count + 1 : 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const AccountLine& l = lines.at(i);
        const QDateTime now = m_clock.now();
        const bool last = i == lines.size() - 1;
        // Return lines get a suffix on the name and no KDV. The balance goes only on the last
        // line, since it is the state after the whole receipt; earlier lines leave KALAN null.
        addMovement(
            QStringLiteral("MUSNO, ADI, BARKOD, SATNO, TARIH, SAAT, TUTARI, KDV, ADEDI, FIYATI, KASIYER, "
                           "KALAN"),
            {musno, receipt.isReturn ? l.name + QStringLiteral(" İade") : l.name, l.barcode,
             receipt.receiptNo, now, now, l.amount, receipt.isReturn ? QVariant() : l.vat, l.quantity,
             l.price, cashier, last ? QVariant(balance) : QVariant()},
            firstKey + int(i));
    }
    together.release();
    return balance;
}
