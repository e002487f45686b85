/*
 * Lets the user choose a supplier and books the open goods-in receipt to it. The record list holds
 * both the rows and the position: typing moves the position with locate(), and confirm() takes the
 * row it stands on. After the user agrees, book() hands the screen's completeFromPanel() a
 * callback that writes the supplier's goods-in and the sales book entry. Whether the user agrees
 * or declines, the panel ends in hide().
 */
#include "SupplierPicker.h"

#include "store/accounts/suppliers/SupplierAccount.h"

#include "common/database/Database.h"
#include "common/platform/Clock.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "store/accounts/Logging.h"
#include "store/sales/SaleScreen.h"
#include "store/sales/SalesBook.h"
#include "store/stock/StockStore.h"

SupplierPicker::SupplierPicker(Database& db, Dialogs& dialogs, const Clock& clock, SaleScreen& screen,
                               QObject* parent)
    : QObject(parent), m_db(db), m_dialogs(dialogs), m_clock(clock), m_screen(screen),
      m_suppliers(db, QStringLiteral("select FIRMAID, ADI from FIRMA"), QStringLiteral("FIRMA"),
                  QStringLiteral("FIRMAID"))
{
}

// The first call opens the list and later ones refresh it, so show() and hide() can both use it.
void SupplierPicker::reread()
{
    guarded(m_dialogs, lcAccounts, "reading the suppliers", [&] {
        if (m_suppliers.isOpen())
            m_suppliers.refresh();
        else
            m_suppliers.open();
    });
}

void SupplierPicker::show()
{
    reread();
    // Reset directly: setSearchText() would return early on a text already empty, and otherwise
    // run its lookups.
    m_search.clear();
    emit searchTextChanged(m_search);
    m_shown = true;
    emit shownChanged(true);
    emit focusSearch();
}

void SupplierPicker::hide()
{
    m_shown = false;
    emit shownChanged(false);
    reread();
    m_screen.clearBarcodeBox();
}

void SupplierPicker::setSearchText(const QString& text)
{
    if (text == m_search)
        return;
    m_search = text;
    emit searchTextChanged(m_search);
    const QString adi = QStringLiteral("ADI");
    // Both results are ignored, since a miss is normal while typing; confirm() checks the typed
    // name.
    m_suppliers.locate(adi, text, RecordList::Match::Prefix);
    m_suppliers.locate(adi, text, RecordList::Match::CaseInsensitive);
}

void SupplierPicker::confirm(Path path)
{
    if (!m_shown)
        return;
    if (path == Path::Typed &&
        !m_suppliers.locate(QStringLiteral("ADI"), m_search, RecordList::Match::CaseInsensitive)) {
        m_dialogs.message(QStringLiteral("firma bulunamadı"));
        emit focusSearch();
        return;
    }
    const Row& chosen = m_suppliers.current();
    if (chosen.isEmpty())
        return;
    // Both values are copied out before the dialogs and the reread in hide(), because `chosen`
    // refers into the list.
    const int firmaId = chosen.integer(QStringLiteral("FIRMAID"));
    const QString name = chosen.text(QStringLiteral("ADI"));
    m_dialogs.message(name + QStringLiteral(" adlı firma seçildi"));
    if (!m_dialogs.confirm(QStringLiteral("Borc Olarak Kayit Et"), QStringLiteral("Borc Onaylama"),
                           Dialogs::Icon::Warning)) {
        hide();
        return;
    }
    book(path, firmaId, name);
    hide();
}

void SupplierPicker::book(Path path, int firmaId, const QString& name)
{
    SaleScreen& s = m_screen;
    if (s.mode() != SaleMode::GoodsIn) {
        // Nothing is booked outside goods-in, yet the receipt still ends.
        s.completeFromPanel([](const SaleTotals&) { return 0; });
        return;
    }
    // Asked before the completion starts. A cancelled input gives an empty invoice number and the
    // booking goes on.
    const QString invoice =
        m_dialogs.input(QStringLiteral("Fatura no"), QStringLiteral("Faturano giriniz")).value_or(QString());
    const QString user = s.user().userName;
    // Read before completeFromPanel() runs, so the goods-in and the sales book entry carry the
    // same number.
    const int receiptNo = s.receiptNo();
    s.completeFromPanel([&](const SaleTotals& sums) {
        StockStore stock(m_db);
        QList<GoodsInLine> lines;
        for (const ReceiptLine& r : s.openReceipt().receiptLines()) {
            GoodsInLine l;
            const auto item = stock.findByBarcode(r.line.barcode);
            // A line whose item is gone keeps what the line itself says.
            l.name = item ? item->name : r.line.name;
            l.barcode = item ? item->barcode : r.line.barcode;
            l.quantity = r.line.quantity;
            l.price = r.line.price;
            l.vat = r.vat.toDouble();
            l.amount = r.line.amount;
            lines << l;
        }
        SupplierAccount(m_db, m_clock, user).goodsIn(firmaId, sums.amount, lines, invoice, receiptNo);
        // The VAT is written negated while the amount keeps its sign: sums.vat of 18 is stored as
        // -18. Only a double click has its own kind text; the two Enter paths share the other.
        const int satisId = SalesBook(m_db).write({.receiptNo = receiptNo,
                                                   .date = m_clock.workingDate(),
                                                   .time = m_clock.now(),
                                                   .amount = sums.amount,
                                                   .kind = path == Path::DoubleClick
                                                               ? QStringLiteral("Barkod okutarak mal alış")
                                                               : QStringLiteral("Barkod okutarak mal alımı"),
                                                   .to = name,
                                                   .vat = -sums.vat,
                                                   .cashier = user});
        return satisId;
    });
}
