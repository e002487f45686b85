/*
 * Keeps one chosen stock item by its id and changes its level or name in the database. A barcode,
 * a search or a navigator step leads to choose(), which announces the id; the window is then
 * expected to call shown() for the texts. No item data is cached here, so after a change
 * currentChanged is emitted again with the same id to have the display refreshed.
 */
#include "GoodsReceiving.h"

#include "Logging.h"

#include "StockCatalog.h"

#include "common/database/Database.h"
#include "common/database/Schema.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "common/ui/Numbers.h"

using namespace Qt::StringLiterals;

GoodsReceiving::GoodsReceiving(Database& db, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_db(db), m_dialogs(dialogs)
{
}

void GoodsReceiving::setBarcodeText(const QString& text)
{
    m_barcode = text;
}

// Emits the empty text, which setBarcodeText() does not do, so the box on screen is emptied along
// with the member.
void GoodsReceiving::clearBarcode()
{
    m_barcode.clear();
    emit barcodeTextChanged(m_barcode);
    emit focusBarcode();
}

void GoodsReceiving::choose(int id)
{
    m_id = id;
    emit currentChanged(m_id);
}

void GoodsReceiving::step(StockCatalog::Step step)
{
    // Stays empty if no item is chosen or its row is gone, so step() gets no starting point. The
    // id accompanies the name because two items may share a name.
    std::optional<StockCatalog::ListKey> at;
    if (m_id)
        if (const auto r =
                m_db.queryOne(QStringLiteral("SELECT STK_ADI FROM STOK WHERE STK_IDN = ?"), {m_id}))
            at = StockCatalog::ListKey{r->text(QStringLiteral("STK_ADI")), m_id};
    if (const auto id = StockCatalog(m_db).step(step, at))
        choose(*id);
}

void GoodsReceiving::enter()
{
    if (const auto id = StockCatalog(m_db).idByBarcode(m_barcode))
        choose(*id);
    else
        m_dialogs.message(u"STOK BULUNAMADi"_s);
    // Cleared after a hit and a miss alike, which leaves the box ready for the next code.
    clearBarcode();
}

void GoodsReceiving::search()
{
    const QString code = m_dialogs.input(u"barkod girisi"_s, u"barkod"_s).value_or(QString());
    if (code.isEmpty())
        return;
    if (const auto id = StockCatalog(m_db).idByBarcode(code))
        choose(*id);
    else
        m_dialogs.message(u"Stok Bulunamadı"_s);
}

// Shared by receive() and waste(), which differ in texts and sign: 12 typed in waste() becomes
// moveLevel(m_id, -12).
void GoodsReceiving::move(const QString& caption, const QString& prompt, int sign)
{
    if (!m_id)
        return;
    const QString typed = m_dialogs.input(caption, prompt).value_or(QString());
    // Decimals and text count as 0: a level is kept in whole pieces or grams.
    const int n = integerOrZero(typed.trimmed());
    if (!guarded(m_dialogs, lcStock, "changing the stock level",
                 [&] { StockCatalog(m_db).moveLevel(m_id, sign * n); }))
        return;
    emit currentChanged(m_id);
    clearBarcode();
}

void GoodsReceiving::receive()
{
    move(u"Adet  Girin "_s, u"Adet&Gram gir Stokmev eklenir "_s, 1);
}

void GoodsReceiving::waste()
{
    move(u"Fire Miktari Gir "_s, u"Adet&Gram gir Stokmev Dusulur "_s, -1);
}

void GoodsReceiving::zero()
{
    if (!m_id)
        return;
    if (!guarded(m_dialogs, lcStock, "zeroing the stock level", [&] { StockCatalog(m_db).zeroLevel(m_id); }))
        return;
    emit currentChanged(m_id);
}

void GoodsReceiving::rename(const QString& name)
{
    if (!m_id)
        return;
    if (name.trimmed().isEmpty() || name.size() > storeSchema().width(u"STOK"_s, u"STK_ADI"_s)) {
        m_dialogs.message(u"Ürün adı boş olamaz, en çok %1 karakter olabilir"_s.arg(
            storeSchema().width(u"STOK"_s, u"STK_ADI"_s)));
        // The id is unchanged; the signal lets the window replace the refused text with the stored
        // name.
        emit currentChanged(m_id);
        return;
    }
    guarded(m_dialogs, lcStock, "renaming the item", [&] {
        m_db.execute(u"UPDATE STOK SET STK_ADI = ? WHERE STK_IDN = ?"_s, {name, m_id});
        m_db.commit();
    });
    // Sent whether or not the update succeeded, so after a failure the old name can be shown
    // again.
    emit currentChanged(m_id);
}

GoodsReceiving::Shown GoodsReceiving::shown()
{
    if (!m_id)
        return {};
    const auto r = m_db.queryOne(
        u"SELECT STOK_BARKOD, STK_ADI, STOK_MEVCUTU, STK_ALIS FROM STOK WHERE STK_IDN = ?"_s, {m_id});
    // The row may have been deleted since it was chosen; the result is then empty, as with no
    // choice.
    if (!r)
        return {};
    return {r->text(u"STOK_BARKOD"_s).trimmed(), r->text(u"STK_ADI"_s),
            formatNumber(r->number(u"STOK_MEVCUTU"_s)), formatMoney(r->number(u"STK_ALIS"_s))};
}
