/*
 * Drives the customers window: holds the part of the customer list read so far, its current row
 * and that customer's movements, and runs the editing and money operations behind the buttons. The
 * list grows a page at a time in either direction, with m_atStart and m_atEnd recording whether an
 * end has been reached. Moving goes through setCurrent(), which announces the row and loads its
 * movements. Writes run inside guarded() and commit there; afterwards the list is read again,
 * because its rows are copies that keep the old balances. A new or edited customer lives in
 * m_fields until save() writes it.
 */
#include "CustomerBook.h"

#include "CustomerReports.h"

#include "common/database/Database.h"
#include "common/database/Schema.h"
#include "common/platform/Clock.h"
#include "common/report/ReportOutput.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "common/ui/Numbers.h"
#include "common/ui/TurkishText.h"
#include "store/accounts/Logging.h"
#include "store/accounts/company/OwnCompany.h"

// m_accounts works on the same Database as m_db, so the m_db.commit() that follows an account
// operation commits what that operation wrote.
CustomerBook::CustomerBook(Database& db, Dialogs& dialogs, const Clock& clock, ReportOutput& output,
                           QString cashier, QObject* parent)
    : QObject(parent), m_db(db), m_dialogs(dialogs), m_clock(clock), m_output(output),
      m_cashier(std::move(cashier)), m_accounts(db, clock)
{
}

const QStringList& CustomerBook::fields()
{
    // save() also builds its SQL from this list and binds the values in the same order. A column
    // added here needs one more question mark in the INSERT there, while the UPDATE adjusts
    // itself.
    static const QStringList order{
        QStringLiteral("MUS_ADI"), QStringLiteral("MUS_TEL"), QStringLiteral("MUS_ADRES"),
        QStringLiteral("MUS_CEP"), QStringLiteral("LIMIT"),   QStringLiteral("MUS_EMAIL"),
        QStringLiteral("TELIS"),   QStringLiteral("ISYERI"),  QStringLiteral("ACIKLAMA")};
    return order;
}

// Tries first to rebuild the pages around the current customer, and falls back to the first page
// when there is no current row, the customer is gone or that read failed. Either way the movements
// are loaded again through setCurrent().
void CustomerBook::reload()
{
    const auto keep = m_current >= 0 && m_current < m_customers.size()
                          ? std::optional(m_accounts.pages().keyOf(m_customers.at(m_current)))
                          : std::nullopt;
    bool shown = false;
    guarded(m_dialogs, lcAccounts, "reading the customers", [&] { shown = showAround(keep); });
    if (shown)
        return;
    guarded(m_dialogs, lcAccounts, "reading the customers", [&] {
        m_customers = m_accounts.pages().from(std::nullopt, pageRows);
        m_atStart = true;
        m_atEnd = m_customers.size() < pageRows;
    });
    emit customersChanged();
    // No row has the index -2, so setCurrent() sees a change even if the new index equals the old
    // one. Without this it would return early and the movements of the previous list would stay on
    // show.
    m_current = -2;
    setCurrent(m_customers.isEmpty() ? -1 : 0);
}

// Reads up to a page before the key and up to a page from it on, the key's own row included. With
// 60 rows before, the customer stands at index 60; with 3 before, at index 3 and m_atStart becomes
// true.
bool CustomerBook::showAround(const std::optional<NamePages::Key>& key)
{
    if (!key)
        return false;
    NamePages& pages = m_accounts.pages();
    const QList<Row> before = pages.before(key, pageRows);
    const QList<Row> after = pages.from(key, pageRows);
    // When the customer is gone, from() begins with the next one in order, so the number has to be
    // compared. Returning here leaves the list, the flags and the current row as they were.
    if (after.isEmpty() || after.first().integer(QStringLiteral("MUSNO")) != key->id)
        return false;
    m_customers = before + after;
    m_atStart = before.size() < pageRows;
    m_atEnd = after.size() < pageRows;
    emit customersChanged();
    m_current = -2;
    setCurrent(int(before.size()));
    return true;
}

bool CustomerBook::fetchMore()
{
    if (m_atEnd || m_customers.isEmpty())
        return false;
    QList<Row> more;
    if (!guarded(m_dialogs, lcAccounts, "reading the customers", [&] {
            // from() returns the row of its key as well, so one row more than a page is requested
            // and the first, already in the list, is dropped below.
            more = m_accounts.pages().from(m_accounts.pages().keyOf(m_customers.last()), pageRows + 1);
        }))
        return false;
    more = more.mid(1);
    // A full page leaves the end open: if exactly 60 rows followed, hasMore() stays true until the
    // next call finds nothing, sets m_atEnd and returns false.
    m_atEnd = more.size() < pageRows;
    if (more.isEmpty())
        return false;
    m_customers += more;
    emit customersChanged();
    return true;
}

bool CustomerBook::fetchEarlier()
{
    if (m_atStart || m_customers.isEmpty())
        return false;
    QList<Row> earlier;
    if (!guarded(m_dialogs, lcAccounts, "reading the customers", [&] {
            earlier = m_accounts.pages().before(m_accounts.pages().keyOf(m_customers.first()), pageRows);
        }))
        return false;
    m_atStart = earlier.size() < pageRows;
    if (earlier.isEmpty())
        return false;
    m_customers = earlier + m_customers;
    // The rows put in front shift the current customer, so the index moves with them: row 0
    // becomes row 60 after a full page. The customer is the same, so the new index is announced
    // without loading the movements again.
    if (m_current >= 0)
        m_current += int(earlier.size());
    emit customersChanged();
    emit currentChanged(m_current);
    return true;
}

void CustomerBook::step(Step step)
{
    switch (step) {
    case Step::First:
        if (!m_atStart) {
            // With no current row reload() has no customer to keep, so it reads the list from its
            // beginning.
            m_current = -1;
            reload();
        }
        setCurrent(m_customers.isEmpty() ? -1 : 0);
        break;
    case Step::Prior:
        // Reading earlier rows raises m_current by their number, so the test below then succeeds:
        // 0 becomes 60 and the step goes to 59. At the start of the list nothing is read and the
        // row stays.
        if (m_current == 0)
            fetchEarlier();
        if (m_current > 0)
            setCurrent(m_current - 1);
        break;
    case Step::Next:
        // At the last row read, the next page is appended first. If there is none, or reading it
        // fails, the second test keeps the current row where it is.
        if (m_current == m_customers.size() - 1)
            fetchMore();
        if (m_current >= 0 && m_current < m_customers.size() - 1)
            setCurrent(m_current + 1);
        break;
    case Step::Last:
        if (!m_atEnd) {
            guarded(m_dialogs, lcAccounts, "reading the customers", [&] {
                // Without a key, before() gives the last page of the whole list. It replaces the
                // rows read so far, since keeping them would leave a gap in between;
                // fetchEarlier() fills in backwards from here.
                m_customers = m_accounts.pages().before(std::nullopt, pageRows);
                m_atStart = m_customers.size() < pageRows;
                m_atEnd = true;
            });
            emit customersChanged();
            m_current = -2;
        }
        setCurrent(int(m_customers.size()) - 1);
        break;
    }
}

// A row past the end becomes the last one, or -1 in an empty list. Setting the row that is already
// current does nothing, so callers that replaced the list set m_current to -2 first.
void CustomerBook::setCurrent(int row)
{
    if (row >= m_customers.size())
        row = m_customers.isEmpty() ? -1 : int(m_customers.size()) - 1;
    if (row == m_current)
        return;
    m_current = row;
    emit currentChanged(row);
    loadMovements();
}

// Gives a copy, so the money operations can go on using it after their dialogs and after the list
// has been replaced. Negative indexes, both -1 and the temporary -2, count as no customer.
std::optional<Customer> CustomerBook::currentCustomer() const
{
    if (m_current < 0)
        return std::nullopt;
    return Customer::fromRow(m_customers.at(m_current));
}

QString CustomerBook::statusText() const
{
    const auto c = currentCustomer();
    return c ? CustomerAccounts::status(c->balance) : QString();
}

QString CustomerBook::title(bool afterMove) const
{
    const auto c = currentCustomer();
    return (c ? c->name : QString()) + QStringLiteral(" ") +
           (afterMove ? QStringLiteral("ADLI MÜSTERİNİN CARİ HESAP HAREKETLERİ")
                      : QStringLiteral("ADLI Müsterinin CARİ HESAP HAREKETLERİ"));
}

void CustomerBook::loadMovements(const std::optional<QDateTime>& after)
{
    const auto c = currentCustomer();
    // Cleared before reading, so that a failed read or a missing customer shows an empty list and
    // not the movements of the customer before. The signal goes out in each of these cases.
    m_movements.clear();
    if (c)
        guarded(m_dialogs, lcAccounts, "reading the customer's movements",
                [&] { m_movements = m_accounts.movements(c->musno, after); });
    emit movementsChanged();
}

bool CustomerBook::moveToRead(const std::optional<NamePages::Key>& key)
{
    if (!key)
        return false;
    // Looks among the rows already read first, which spares reading the pages again while a name
    // is being typed. Only a customer outside them makes showAround() replace the list.
    for (qsizetype i = 0; i < m_customers.size(); ++i)
        if (m_customers.at(i).integer(QStringLiteral("MUSNO")) == key->id) {
            setCurrent(int(i));
            return true;
        }
    return showAround(key);
}

// A text that matches nobody gives no key, and the current row stays where it was without a
// message.
void CustomerBook::searchByName(const QString& text)
{
    guarded(m_dialogs, lcAccounts, "reading the customers",
            [&] { moveToRead(m_accounts.firstWithNamePrefix(text)); });
}

bool CustomerBook::searchByPhone(const QString& text)
{
    bool found = false;
    guarded(m_dialogs, lcAccounts, "reading the customers",
            [&] { found = moveToRead(m_accounts.keyByPhone(text)); });
    if (found)
        return true;
    m_dialogs.message(QStringLiteral("Müşteri Bulunamadı"));
    return false;
}

QString CustomerBook::newCustomer()
{
    reload();
    const QString name =
        upperTurkish(m_dialogs.input(QStringLiteral("MUSTERİ GİR"), QStringLiteral("MUSTERİ ADI/BARKOD"))
                         .value_or(QString()));
    // A cancelled prompt arrives here as an empty name too, so it gets the same message and
    // nothing is begun.
    if (name.isEmpty()) {
        m_dialogs.message(QStringLiteral("Musteri adını bos\n Gecemezsiniz islem iptal edilecek"));
        return {};
    }
    if (const QString refusal = tooLongForColumn(name, QStringLiteral("CARILER"), QStringLiteral("MUS_ADI"),
                                                 QStringLiteral("MUSTERİ ADI/BARKOD"));
        !refusal.isEmpty()) {
        m_dialogs.message(refusal);
        return {};
    }
    m_fields.clear();
    // Names a-z-upper-cased by an older store are the same customer.
    bool same = false;
    guarded(m_dialogs, lcAccounts, "reading the customers", [&] {
        const auto stored = m_accounts.byName(name);
        // The existing customer has to become the current row before editCurrent(), which copies
        // its fields from there.
        same = stored && showAround(m_accounts.keyOf(stored->musno));
    });
    if (same) {
        m_dialogs.message(QStringLiteral("Bu Kayıt Zaten Var Yanlızca Düzeltme Yapabilirsiniz"));
        editCurrent();
        return QStringLiteral("MUS_ADI");
    }
    // The other columns are left out of m_fields and read as empty; save() takes an empty LIMIT as
    // 0. The name is already filled in, so the focus goes to the phone.
    m_fields.insert(QStringLiteral("MUS_ADI"), name);
    m_editedNo = 0;
    m_editing = true;
    emit editingChanged(true);
    return QStringLiteral("MUS_TEL");
}

void CustomerBook::editCurrent()
{
    if (m_current < 0 || m_editing)
        return;
    const Row& r = m_customers.at(m_current);
    m_fields.clear();
    for (const QString& f : fields())
        m_fields.insert(f, f == u"LIMIT"_qs ? formatNumber(r.number(f)) : r.text(f));
    // save() updates the customer with this number, not the current row, so moving through the
    // list during the edit does not change which record is written.
    m_editedNo = r.integer(QStringLiteral("MUSNO"));
    m_editing = true;
    emit editingChanged(true);
}

// While editing, the typed values are shown whichever row is current; otherwise the value comes
// from the current row, and is empty when there is none.
QString CustomerBook::field(const QString& column) const
{
    if (m_editing)
        return m_fields.value(column);
    const auto c = m_current >= 0 ? std::optional<Row>(m_customers.at(m_current)) : std::nullopt;
    if (!c)
        return {};
    return column == u"LIMIT"_qs ? formatNumber(c->number(column)) : c->text(column);
}

void CustomerBook::setField(const QString& column, const QString& text)
{
    if (!m_editing)
        return;
    // These columns and the name are kept in Turkish upper case. The rest of fields(), such as
    // LIMIT and ACIKLAMA, stays as typed.
    static const QStringList upper{QStringLiteral("MUS_TEL"), QStringLiteral("MUS_ADRES"),
                                   QStringLiteral("MUS_CEP"), QStringLiteral("MUS_EMAIL")};
    QString value = text;
    if (column == u"MUS_ADI"_qs || upper.contains(column))
        value = upperTurkish(text);
    m_fields.insert(column, value);
}

// Returns true when there was nothing to save or the record was written. A refused value or a
// failed write returns false and leaves the edit open with its texts intact.
bool CustomerBook::save()
{
    if (!m_editing)
        return true;
    const QString limitText = m_fields.value(QStringLiteral("LIMIT")).trimmed();
    const auto limit =
        limitText.isEmpty() ? std::optional<double>(0) : readTyped(limitText, TypedNumber::Money);
    if (!limit) {
        m_dialogs.message(QStringLiteral("Müşteri Limit: ") + typedNumberRule(TypedNumber::Money));
        emit focusField(QStringLiteral("LIMIT"));
        return false;
    }
    if (m_fields.value(QStringLiteral("MUS_ADI")).isEmpty()) {
        m_dialogs.message(QStringLiteral("Musteri adını bos\n Gecemezsiniz islem iptal edilecek"));
        emit focusField(QStringLiteral("MUS_ADI"));
        return false;
    }
    QVariantList values;
    for (const QString& f : fields())
        values << (f == u"LIMIT"_qs ? QVariant(*limit) : QVariant(m_fields.value(f)));
    // The new key goes into a local variable, so that m_editedNo is still 0 if the INSERT or the
    // commit fails. Trying again then inserts once more under a fresh key and does not update a
    // row that was never stored.
    int saved = m_editedNo;
    const bool ok = guarded(m_dialogs, lcAccounts, "saving the customer", [&] {
        if (saved == 0) {
            saved = m_db.nextKey(QStringLiteral("CARILER_MUSNO_GEN2"));
            m_db.execute(
                QStringLiteral("INSERT INTO CARILER (MUSNO, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                    .arg(fields().join(u", ")),
                QVariantList{saved} + values);
        } else {
            // Joining with " = ?, " puts a mark after each column but the last, whose mark comes
            // from the text around it: "MUS_ADI = ?, ... ACIKLAMA = ? WHERE MUSNO = ?". The number
            // therefore has to follow the values.
            m_db.execute(
                QStringLiteral("UPDATE CARILER SET %1 = ? WHERE MUSNO = ?").arg(fields().join(u" = ?, ")),
                values + QVariantList{saved});
        }
        m_db.commit();
    });
    if (!ok)
        return false;
    m_editing = false;
    emit editingChanged(false);
    // The key is looked up by number because the name, and with it the place in the list, may have
    // changed in the edit.
    bool shown = false;
    guarded(m_dialogs, lcAccounts, "reading the customers",
            [&] { shown = showAround(m_accounts.keyOf(saved)); });
    if (!shown)
        reload();
    return true;
}

void CustomerBook::deleteCurrent()
{
    const auto c = currentCustomer();
    if (!c)
        return;
    // A single row counts as the last customer only when both ends of the list have been reached;
    // otherwise there may be others not yet read.
    if (m_customers.size() == 1 && m_atStart && m_atEnd) {
        m_dialogs.message(QStringLiteral("Son Kaydı Silemezsiniz"));
        return;
    }
    if (!m_dialogs.confirmDelete(QStringLiteral("kayıt silinsinmi"), QStringLiteral("kayıt sil"),
                                 Dialogs::Icon::Error)) {
        m_dialogs.message(QStringLiteral("kaydın silinmesi iptal edildi"));
        return;
    }
    if (!guarded(m_dialogs, lcAccounts, "deleting the customer", [&] {
            m_db.execute(QStringLiteral("DELETE FROM CARILER WHERE MUSNO = ?"), {c->musno});
            m_db.commit();
        }))
        return;
    m_dialogs.message(QStringLiteral("Kayıt Silindi"));
    // The deleted customer is still the current row here, so showAround() does not find it and the
    // list begins again at its first customer.
    reload();
}

// An empty or cancelled prompt counts as 0. No value means the text could not be read as an
// amount, which the user has been told, so callers just stop.
std::optional<double> CustomerBook::askAmount(const QString& caption, const QString& prompt)
{
    const QString text = m_dialogs.input(caption, prompt).value_or(QString()).trimmed();
    if (text.isEmpty())
        return 0.0;
    const auto value = readTyped(text, TypedNumber::Money);
    if (!value)
        m_dialogs.message(typedNumberRule(TypedNumber::Money));
    return value;
}

void CustomerBook::afterMoney()
{
    reload();
    loadMovements();
}

void CustomerBook::collect()
{
    const auto c = currentCustomer();
    if (!c)
        return;
    const auto cash = askAmount(QStringLiteral("Nakit tahsil edilen "), QStringLiteral("Nakit miktar "));
    if (!cash)
        return;
    const auto card =
        askAmount(QStringLiteral("kredi kartı "), QStringLiteral("kredi kartı ile tahil edilen "));
    if (!card)
        return;
    // Each part was checked alone, but two amounts within the range can add up to one beyond it.
    if (!withinTypedRange(*cash + *card, TypedNumber::Money)) {
        m_dialogs.message(typedNumberRule(TypedNumber::Money));
        return;
    }
    // One part may be left blank: no cash and 50 by card goes through, while two blanks are
    // refused here.
    if (*cash + *card == 0) {
        m_dialogs.message(QStringLiteral("Gecerli bir deger\ngirmediniz islem iptal edilecek"));
        return;
    }
    int id = 0;
    if (!guarded(m_dialogs, lcAccounts, "collecting from the customer", [&] {
            id = m_accounts.collect(c->musno, *cash, *card, m_cashier);
            m_db.commit();
        }))
        return;
    // The collection is committed before the question, so declining the receipt or failing to
    // produce it leaves the money booked.
    if (m_dialogs.confirm(QStringLiteral("tahsilat fişi yazdırılsınmı"),
                          QStringLiteral("tahsilat fişi yazdır"))) {
        guarded(m_dialogs, lcAccounts, "reading the customer after a collection", [&] {
            const auto movement =
                m_db.queryOne(QStringLiteral("SELECT * FROM CARIDETAY WHERE CARIID = ?"), {id});
            // The customer is read again for the receipt; the copy taken before the prompts serves
            // if the record can no longer be found.
            const auto paid = m_accounts.customer(c->musno);
            m_output.preview(CustomerReports::collectionReceipt(*movement, paid.value_or(*c),
                                                                OwnCompany::read(m_db), m_clock.now()));
        });
    }
    afterMoney();
}

void CustomerBook::closeAccount()
{
    const auto c = currentCustomer();
    if (!c)
        return;
    if (guarded(m_dialogs, lcAccounts, "closing the customer's account", [&] {
            m_accounts.closeAccount(c->musno, m_cashier);
            m_db.commit();
        }))
        afterMoney();
}

void CustomerBook::giveCash()
{
    const auto c = currentCustomer();
    if (!c)
        return;
    const auto amount = askAmount(QStringLiteral("Verilen Miktar"), QStringLiteral("Ödenen Miktar"));
    if (amount && guarded(m_dialogs, lcAccounts, "giving the customer cash", [&] {
            m_accounts.giveToDealer(c->musno, *amount);
            m_db.commit();
        }))
        afterMoney();
}

void CustomerBook::collectFromDealerBalance()
{
    const auto c = currentCustomer();
    if (!c)
        return;
    const auto amount = askAmount(QStringLiteral("Cariden tahsil edilen "), QStringLiteral("Nakit miktar "));
    if (amount && guarded(m_dialogs, lcAccounts, "collecting from the dealer balance", [&] {
            m_accounts.collectFromDealer(c->musno, *amount);
            m_db.commit();
        }))
        afterMoney();
}

void CustomerBook::expense()
{
    const auto c = currentCustomer();
    if (!c)
        return;
    const auto amount = askAmount(QStringLiteral("Masraf Tutarı"), QStringLiteral("Harcanan Miktar"));
    if (!amount)
        return;
    const QString reason =
        m_dialogs.input(QStringLiteral("Masraf Sebebi"), QStringLiteral("Nereye Ödendi")).value_or(QString());
    // Checked before anything is booked, so a reason too long for HARCAMASEB stops the whole
    // expense and is not cut short.
    if (const QString refusal =
            tooLongForColumn(reason, QStringLiteral("CARIDETAY"), QStringLiteral("HARCAMASEB"),
                             QStringLiteral("Masraf Sebebi"));
        !refusal.isEmpty()) {
        m_dialogs.message(refusal);
        return;
    }
    if (guarded(m_dialogs, lcAccounts, "booking an expense", [&] {
            m_accounts.recordExpense(c->musno, *amount, reason);
            m_db.commit();
        }))
        afterMoney();
}

void CustomerBook::setDealerBalance(const QString& typed)
{
    const auto c = currentCustomer();
    if (!c)
        return;
    // Collections from the dealer balance can take it below zero, so the box shows and takes a sign.
    QString text = typed.trimmed();
    // The sign is taken off before the number is read and put back afterwards: "-12" is read as 12
    // and stored as -12. An empty box sets the balance to 0.
    const bool negative = text.startsWith(u'-');
    if (negative)
        text = text.mid(1).trimmed();
    auto value = text.isEmpty() ? std::optional<double>(0) : readTyped(text, TypedNumber::Money);
    if (!value) {
        m_dialogs.message(typedNumberRule(TypedNumber::Money));
        return;
    }
    if (negative)
        *value = -*value;
    if (guarded(m_dialogs, lcAccounts, "setting the dealer balance", [&] {
            m_accounts.setDealerBalance(c->musno, *value);
            m_db.commit();
        }))
        reload();
}

void CustomerBook::printStatement()
{
    const auto c = currentCustomer();
    if (!c)
        return;
    // Loaded without a date, so the statement covers all movements even if the window was showing
    // only those after a certain time. The window's list changes along with it.
    loadMovements();
    m_output.preview(CustomerReports::statement(*c, m_movements, m_clock.now()));
}
