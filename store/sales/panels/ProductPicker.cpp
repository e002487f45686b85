/*
 * Loads the stock list, keeps track of the current row and hands the chosen item to the sales
 * screen. open() fills the list and selects its first row; search() and setCurrent() then move the
 * selection, and confirm() acts on whatever row is current. Changes go out as signals, so a view
 * can follow without being known here.
 */
#include "ProductPicker.h"

#include "common/database/Database.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "common/ui/TurkishText.h"
#include "store/accounts/Logging.h"
#include "store/sales/SaleScreen.h"

ProductPicker::ProductPicker(SaleScreen& screen, Database& db, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_screen(screen), m_db(db), m_dialogs(dialogs)
{
}

void ProductPicker::open()
{
    m_items.clear();
    guarded(m_dialogs, lcAccounts, "reading the items", [&] {
        for (const Row& r : m_db.query(QStringLiteral("SELECT %1 FROM STOK ORDER BY STK_ADI COLLATE PXW_TURK")
                                           .arg(StockItem::columns())))
            m_items << StockItem::fromRow(r);
    });
    m_open = true;
    emit itemsChanged();
    // -2 differs from both 0 and -1, so setCurrent() emits currentChanged on every opening, even
    // for an empty list or when row 0 was current before.
    m_current = -2;
    setCurrent(m_items.isEmpty() ? -1 : 0);
    emit opened();
}

void ProductPicker::close()
{
    // closed is emitted once per opening, while the barcode box is cleared on each call.
    if (m_open) {
        m_open = false;
        emit closed();
    }
    m_screen.clearBarcodeBox();
}

void ProductPicker::setCurrent(int row)
{
    if (row >= m_items.size())
        row = -1;
    if (row == m_current)
        return;
    m_current = row;
    emit currentChanged(row);
}

QString ProductPicker::saleTypeText() const
{
    if (m_current < 0)
        return {};
    const QString type = m_items.at(m_current).saleType;
    return type.isEmpty() ? QStringLiteral("ADET") : type;
}

void ProductPicker::search(const QString& text)
{
    // Without a match the current row stays where it was.
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (startsFolded(m_items.at(i).name, text)) {
            setCurrent(int(i));
            return;
        }
}

void ProductPicker::confirm(Path path, const QString& typed)
{
    if (m_current < 0)
        return;
    if (m_items.at(m_current).weighed()) {
        m_dialogs.message(QStringLiteral("bu fonksiyonu  tartılan ürünlerde kullanamazsınız"));
        close();
        return;
    }
    if (path == Path::Typed && m_screen.mode() == SaleMode::Sale) {
        const auto same = std::find_if(m_items.cbegin(), m_items.cend(),
                                       [&](const StockItem& i) { return sameFolded(i.name, typed); });
        if (same == m_items.cend()) {
            m_dialogs.message(QStringLiteral("stok bulunamadı"));
            emit focusSearch();
            return;
        }
    }
    // A copy, because close() runs the slots connected to closed and a reference would depend on
    // m_items staying unchanged.
    const StockItem item = m_items.at(m_current);
    close();
    m_screen.addPickedItem(item);
}
