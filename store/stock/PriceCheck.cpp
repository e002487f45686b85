/*
 * Looks up an item by barcode and keeps its name and sale price as text for display. Every lookup
 * ends in changed, and an unknown code also blanks the previous result.
 */
#include "PriceCheck.h"

#include "StockCatalog.h"

#include "common/database/Database.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Numbers.h"

using namespace Qt::StringLiterals;

PriceCheck::PriceCheck(Database& db, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_db(db), m_dialogs(dialogs)
{
}

void PriceCheck::open()
{
    m_barcode.clear();
    m_name.clear();
    m_price.clear();
    emit changed();
    emit focusBarcode();
}

void PriceCheck::setBarcodeText(const QString& text)
{
    m_barcode = text;
}

void PriceCheck::enter()
{
    const auto id = StockCatalog(m_db).idByBarcodeAnyCase(m_barcode);
    const auto row =
        id ? m_db.queryOne(u"SELECT STK_ADI, STK_SATIS FROM STOK WHERE STK_IDN = ?"_s, {*id}) : std::nullopt;
    // Cleared whether or not the item was found, so the next code does not append to this one.
    m_barcode.clear();
    if (row) {
        m_name = row->text(u"STK_ADI"_s);
        m_price = formatMoney(row->number(u"STK_SATIS"_s));
        emit changed();
        return;
    }
    m_name.clear();
    m_price.clear();
    emit changed();
    emit focusBarcode();
    // Comes last, so the old price is already gone when the message appears.
    m_dialogs.message(u"STOK BULUNAMADI"_s);
}
