/*
 * Hands the active mark between the sales and quick-sale screens and keeps their receipt numbers
 * apart. Requests from either screen lead to toQuick() or toSales(), which do nothing unless the
 * screen being left is active. Two flags, first visit and first return, decide whether the item is
 * cleared, the quick window hidden or a marker row written.
 */
#include "ScreenSwitch.h"

#include "SaleScreen.h"

#include "common/ui/Dialogs.h"

ScreenSwitch::ScreenSwitch(SaleScreen& sales, SaleScreen& quick, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_sales(sales), m_quick(quick), m_dialogs(dialogs)
{
    m_sales.setActive(true);
    m_quick.setActive(false);
    connect(&m_sales, &SaleScreen::otherScreenRequested, this, &ScreenSwitch::toQuick);
    connect(&m_quick, &SaleScreen::otherScreenRequested, this, &ScreenSwitch::toSales);
    for (SaleScreen* s : {&m_sales, &m_quick}) {
        connect(s, &SaleScreen::totalsChanged, this, &ScreenSwitch::tellEachOther);
        connect(s, &SaleScreen::receiptNoChanged, this, &ScreenSwitch::tellEachOther);
    }
    // The signals report later changes only, so the starting state is passed on here.
    tellEachOther();
}

void ScreenSwitch::tellEachOther()
{
    m_sales.setOtherScreen({m_quick.hasOpenLines(), m_quick.receiptNo()});
    m_quick.setOtherScreen({m_sales.hasOpenLines(), m_sales.receiptNo()});
}

void ScreenSwitch::show()
{
    m_sales.show();
    m_quick.show();
}

void ScreenSwitch::restartReceipts()
{
    // show() comes first so that keepReceiptAbove() works from the sales number of the restarted
    // counter.
    show();
    m_quick.keepReceiptAbove(m_sales.receiptNo());
}

void ScreenSwitch::toQuick()
{
    if (!m_sales.isActive())
        return;
    if (!m_visited) {
        m_visited = true;
        m_sales.clearItem();
    } else if (!m_returned) {
        return;
    }
    m_sales.setActive(false);
    m_quick.setActive(true);
    m_quick.activated();
    // The sales screen's choices apply to the lines entered here too.
    m_quick.followPriceList(m_sales.priceList());
    m_quick.setCalculatesChange(m_sales.calculatesChange());
    // An empty quick receipt takes a number the sales screen has not reached,
    // on every visit: the two open receipts never share a number.
    m_quick.keepReceiptAbove(m_sales.receiptNo());
    m_quick.clearBarcodeBox();
    emit quickShown();
}

void ScreenSwitch::toSales()
{
    if (!m_quick.isActive())
        return;
    if (!m_visited) {
        // The quick-sale screen was reached without F2: it keeps the keys.
        if (m_sales.hasOpenLines())
            m_quick.writeMarkerRow();
        return;
    }
    // Taken before the flag is set, because the signal and the marker row below both depend on it.
    const bool first = !m_returned;
    m_returned = true;
    m_quick.setActive(false);
    m_sales.setActive(true);
    m_sales.activated();
    m_sales.clearBarcodeBox();
    // Asks to hide the quick window only on the first return with no open lines there.
    emit salesShown(first && !m_quick.hasOpenLines());
    if (!first)
        m_quick.writeMarkerRow();
}

bool ScreenSwitch::closeQuick()
{
    if (m_quick.hasOpenLines()) {
        m_dialogs.message(QStringLiteral("Acik Fisi Kapatin islem Gecersiz "));
        m_quick.clearBarcodeBox();
        return false;
    }
    if (!m_dialogs.confirm(QStringLiteral("Programdan cikmak İstiyormusunuz"), QStringLiteral("Dikkat"))) {
        m_quick.clearBarcodeBox();
        return false;
    }
    if (!m_quick.storeReceiptNo())
        return false;
    if (m_quick.isActive()) {
        // Closing counts as the return from a visit. If no visit was made, both flags stay false
        // and the next toQuick() is still the first.
        m_returned = m_visited;
        m_quick.setActive(false);
        m_sales.setActive(true);
        m_sales.clearBarcodeBox();
        emit salesShown(true);
    }
    return true;
}

void ScreenSwitch::closeWithProgram()
{
    m_quick.storeReceiptNo();
}
