#include "StockListSearch.h"

#include "common/database/Database.h"
#include "common/platform/CapsLock.h"
#include "common/ui/Dialogs.h"
#include "common/ui/TurkishText.h"

using namespace Qt::StringLiterals;

StockListSearch::StockListSearch(Database& db, Dialogs& dialogs, CapsLock& capsLock, QObject* parent)
    : QObject(parent), m_catalog(db), m_db(db), m_dialogs(dialogs), m_caps(capsLock)
{
}

bool StockListSearch::capsOn()
{
    // Where the state cannot be read the search goes on: the box upper-cases anyway.
    if (m_caps.isCapsLockOn().value_or(true)) {
        m_warned = false;
        return true;
    }
    // Clearing the box is itself a change: the message comes once.
    if (!m_warned) {
        m_warned = true;
        m_dialogs.message(u"Arama büyük harfe duyarlıdır caps lock u etkim hale getirin"_s);
    }
    emit clearBox();
    return false;
}

QString StockListSearch::nameChanged(const QString& text)
{
    if (text.isEmpty())
        return text;
    if (!capsOn())
        return {};
    // Names are stored in capitals as a Turkish keyboard writes them.
    QString upper = upperTurkish(text);
    if (const auto key = m_catalog.firstWithNamePrefix(upper))
        emit found(*key);
    return upper;
}

QString StockListSearch::barcodeChanged(const QString& text)
{
    if (text.isEmpty())
        return text;
    if (!capsOn())
        return {};
    if (const auto key = m_catalog.firstWithBarcodePrefix(text))
        emit found(*key);
    return text;
}

void StockListSearch::nameEnter(const QString& text)
{
    if (const auto id = m_catalog.idByBarcodeAnyCase(text)) {
        const auto row = m_db.queryOne(u"SELECT STK_ADI, STK_IDN FROM STOK WHERE STK_IDN = ?"_s, {*id});
        if (row)
            emit found(StockCatalog::keyOf(*row));
    }
    emit clearBox();
}
