/*
 * Finishes the open receipt on a customer's account. open loads the list, search and setCurrent
 * move the current row, and confirm turns that row into a customer, asks the questions and hands
 * the receipt to the sales screen. In sale mode it passes along a callback that leads to post,
 * which writes the cash book, the account and, for a return, the stock and day rows. Both kinds
 * share this path and differ by m_kind.
 */
#include "CustomerSalePanel.h"

#include "common/database/Database.h"
#include "common/database/StoreSettings.h"
#include "common/platform/Clock.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "common/ui/Numbers.h"
#include "common/ui/TurkishText.h"
#include "store/accounts/Logging.h"
#include "store/sales/SaleScreen.h"
#include "store/stock/StockStore.h"
#include "store/users/ManagerPassword.h"

#include <QHash>
#include <cmath>

CustomerSalePanel::CustomerSalePanel(Kind kind, SaleScreen& screen, Database& db, Dialogs& dialogs,
                                     const Clock& clock, QObject* parent)
    : QObject(parent), m_kind(kind), m_screen(screen), m_db(db), m_dialogs(dialogs), m_clock(clock),
      m_accounts(db, clock)
{
}

QString CustomerSalePanel::caption() const
{
    return m_kind == Kind::Sale ? QStringLiteral("Müsteri Listesi") : QStringLiteral("Müşteriden İade");
}

QString CustomerSalePanel::prompt() const
{
    return m_kind == Kind::Sale ? QStringLiteral("Müşteri Adını /Barkod Girin")
                                : QStringLiteral("Müşteri  Adını/Barkod Girin");
}

// The list is emptied first, so a failed read leaves no customers and no current row instead of
// the old names.
void CustomerSalePanel::reload()
{
    m_customers.clear();
    guarded(m_dialogs, lcAccounts, "reading the customers", [&] { m_customers = m_accounts.customers(); });
    emit customersChanged();
    setCurrent(m_customers.isEmpty() ? -1 : 0);
}

// opened is emitted after the reload, so its listeners find the list already filled.
void CustomerSalePanel::open()
{
    m_open = true;
    reload();
    emit opened();
}

// closed is emitted only when the panel was open, but the barcode box is cleared on every call.
void CustomerSalePanel::close()
{
    if (m_open) {
        m_open = false;
        emit closed();
    }
    m_screen.clearBarcodeBox();
}

// A row past the end becomes -1, no selection. An unchanged row emits nothing, so a reload that
// lands on row 0 again is announced by customersChanged alone.
void CustomerSalePanel::setCurrent(int row)
{
    if (row >= m_customers.size())
        row = -1;
    if (row == m_current)
        return;
    m_current = row;
    emit currentChanged(row);
}

// The first match in list order wins; without a match the current row stays where it was.
void CustomerSalePanel::search(const QString& text)
{
    for (qsizetype i = 0; i < m_customers.size(); ++i) {
        if (startsFolded(m_customers.at(i).text(QStringLiteral("MUS_ADI")), text)) {
            setCurrent(int(i));
            return;
        }
    }
}

// Every path ends up reading the current grid row; a typed name only moves that row first. A name
// that is not found or a failed lookup leaves the panel open for another try, while an empty name
// for a sale, a declined question or a refused limit closes it with the receipt unfinished.
void CustomerSalePanel::confirm(Path path, const QString& typed)
{
    // The receipt was emptied while the panel stood open: nothing to finish.
    if (m_screen.totals().lines == 0) {
        close();
        return;
    }
    if (path == Path::Typed) {
        if (m_kind == Kind::Sale && typed.isEmpty()) {
            m_dialogs.message(QStringLiteral(" müsteri ismini bos gecemezsiniz"));
            close();
            return;
        }
        std::optional<Customer> found;
        if (!guarded(m_dialogs, lcAccounts, "finding the customer by name",
                     [&] { found = m_accounts.byName(typed); }))
            return;
        if (!found) {
            m_dialogs.message(QStringLiteral("müşteri bulunamadı"));
            return;
        }
        // Matched by MUSNO, the customer's number, rather than by the typed text.
        for (qsizetype i = 0; i < m_customers.size(); ++i)
            if (m_customers.at(i).integer(QStringLiteral("MUSNO")) == found->musno)
                setCurrent(int(i));
    }
    if (m_current < 0)
        return;
    const Customer customer = Customer::fromRow(m_customers.at(m_current));
    const bool sale = m_kind == Kind::Sale;
    m_dialogs.message(customer.name + (sale ? QStringLiteral("  adlı müşteri seçildi")
                                            : QStringLiteral(" adlı müşteri seçildi")));
    if (!m_dialogs.confirm(sale ? QStringLiteral("Borc Olarak Kayit Et")
                                : QStringLiteral("İade  olarak Kayit Et"),
                           sale ? QStringLiteral("Borc Onaylama") : QStringLiteral("İade Onaylama"),
                           Dialogs::Icon::Warning)) {
        close();
        return;
    }
    // Only a sale on account in sale mode adds the receipt to the customer's debt, so returns and
    // goods-in receipts skip the limit.
    if (sale && m_screen.mode() == SaleMode::Sale && !limitAllows(customer)) {
        close();
        return;
    }
    SaleCompletion::AccountFinish finish;
    finish.to = customer.name;
    if (sale) {
        finish.saleKind = QStringLiteral("cari");
    } else {
        finish.saleKind =
            path == Path::Typed ? QStringLiteral("Müşteriden İade") : QStringLiteral("musteriden iade");
        finish.withVat = false;
    }
    // Outside sale mode rows stays unset, so post does not run and no account, cash book or stock
    // rows come from here. The customer and path are captured by value, so the callback does not
    // depend on the grid's row staying put.
    if (m_screen.mode() == SaleMode::Sale)
        finish.rows = [this, customer, path](const SaleTotals& totals, const QList<ReceiptLine>& lines) {
            post(customer, path, totals, lines);
        };
    m_screen.completeOnAccount(finish);
    // The list is read again when the panel next opens.
    close();
}

bool CustomerSalePanel::limitAllows(const Customer& customer)
{
    return guarded(m_dialogs, lcAccounts, "checking the customer's limit",
                   [&] {
                       // The balance as it stands now: another till may have sold to the customer meanwhile.
                       const auto row =
                           m_db.queryOne(QStringLiteral("SELECT BAKIYE, LIMIT FROM CARILER WHERE MUSNO = ?"),
                                         {customer.musno});
                       if (!row)
                           return true;
                       const double limit = row->number(QStringLiteral("LIMIT"));
                       const double after = row->number(QStringLiteral("BAKIYE")) + m_screen.totals().amount;
                       // Compared in whole kuruş, so fractions below that do not count: with a
                       // limit of 100, a balance of 80 and a sale of 20.004 give 10000 against
                       // 10000 and pass, while 20.01 gives 10001 and goes on to the password. A
                       // limit of 0 or less means no limit.
                       if (!(limit > 0) || std::llround(after * 100) <= std::llround(limit * 100))
                           return true;
                       if (!StoreSettings::isOn(m_db, StoreSettings::limitNeedsPassword))
                           return true;
                       m_dialogs.message(
                           QStringLiteral("%1 adlı müşterinin borcu bu satışla %2 TL olacak, limiti %3 TL.\n"
                                          "Satışı veresiye kaydetmek için yönetici şifresini girin.")
                               .arg(customer.name, formatMoney(after), formatMoney(limit)));
                       // The password is read inside the guarded call, so a database error here,
                       // as in the queries above, yields no value and the sale is refused.
                       return ManagerPassword::check(m_dialogs, ManagerPassword::read(m_db));
                   })
        .value_or(false);
}

// Builds the account's copy of the receipt, with quantities, prices and VAT from the lines and
// names from the stock where it has them.
QList<AccountLine> CustomerSalePanel::accountLines(const QList<ReceiptLine>& lines)
{
    // The name of the item each barcode finds, read once per barcode.
    QHash<QString, QString> names;
    QList<AccountLine> out;
    for (const ReceiptLine& r : lines) {
        const OpenLine& l = r.line;
        AccountLine a;
        a.quantity = l.quantity;
        a.price = l.price;
        a.amount = l.amount;
        a.vat = r.vat;
        // Lines with this marker in place of a barcode get a fixed name and no barcode, and skip
        // the stock query.
        if (l.barcode == QStringLiteral("Tanımlanmamıs")) {
            a.name = QStringLiteral("Tanımlanmamış");
        } else {
            if (!names.contains(l.barcode)) {
                const auto item = m_db.queryOne(
                    QStringLiteral(
                        "SELECT FIRST 1 STK_ADI FROM STOK WHERE STOK_BARKOD = ? ORDER BY STK_ADI || ''"),
                    {l.barcode});
                // An item that is missing or has no name is stored as an empty string, so its
                // barcode is not queried again; the line's own name is used below.
                names.insert(l.barcode, item && !item->isNull(QStringLiteral("STK_ADI"))
                                            ? item->text(QStringLiteral("STK_ADI"))
                                            : QString());
            }
            const QString name = names.value(l.barcode);
            a.name = name.isEmpty() ? l.name : name;
            a.barcode = l.barcode;
        }
        out << a;
    }
    return out;
}

// Runs as the callback of the screen's completion. It catches no database error itself, so a
// failure reaches the caller instead of leaving part of the rows behind as if all had been
// written. A sale writes one cash book row; a return writes one per line; both book the receipt on
// the account once, at the end.
void CustomerSalePanel::post(const Customer& customer, Path path, const SaleTotals& totals,
                             const QList<ReceiptLine>& lines)
{
    const int receiptNo = m_screen.receiptNo();
    const QString cashier = m_screen.user().userName;
    CustomerAccounts::Receipt receipt{receiptNo, cashier, m_kind == Kind::Return, path == Path::Typed};
    if (m_kind == Kind::Sale) {
        m_accounts.cashBook().append(CashMovement::accountSale(receiptNo, totals.amount, totals.profit));
        m_accounts.bookReceipt(customer.musno, receipt, totals.amount, accountLines(lines));
        return;
    }
    StockStore stock(m_db);
    bool first = true;
    for (const ReceiptLine& r : lines) {
        const OpenLine& l = r.line;
        const auto item = stock.findByBarcode(l.barcode);
        QVariant onHand;
        // Moved by twice the quantity because sale mode's stock sign is -1: for a returned 3, the
        // 6 added offset the 3 a sale takes away and bring 3 back. Without a stock item nothing
        // moves and STOKMEVCUTU stays null.
        if (item)
            onHand = stock.move(item->id, 2 * l.quantity).value_or(0);
        // Name, barcode and price come from the stock item when there is one, but quantity and
        // amount are the line's, so the price need not equal amount divided by quantity.
        m_db.execute(
            QStringLiteral("INSERT INTO GUNLUKSATIS (KAY_IDN, ADI, BARKODNO, SATIS_FIYATI, SATIS_ADEDI, "
                           "SATISTUTARI, STOKMEVCUTU, TARIH, KASIYER) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {m_db.nextKey(QStringLiteral("GUNLUKSATIS_KAY_IDN_GEN")),
             (item ? item->name : l.name) + QStringLiteral("Müşteriden İade"),
             item ? item->barcode : l.barcode, item ? item->salePrice1 : l.price, l.quantity, l.amount,
             onHand, m_clock.now(), QStringLiteral(" M.İade")});
        // One row per returned line, each carrying the same balances; the
        // profit leaves the book once.
        m_accounts.cashBook().append(
            CashMovement::customerReturn(receiptNo, totals.amount, first ? totals.profit : 0));
        first = false;
    }
    // Outside the loop, so the account is credited once with the receipt's whole amount, however
    // many lines it has.
    m_accounts.bookReceipt(customer.musno, receipt, totals.amount, accountLines(lines));
}
