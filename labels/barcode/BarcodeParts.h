#pragma once

#include "BarcodeCore.h"

// What the symbology files of the drawing core share; not for use outside labels/barcode.
namespace Barcode::Parts {

class Builder {
public:
    explicit Builder(Drawing& d) : m_d(d) {}
    void fill(int x, int y, int w, int h, bool bar)
    {
        if (w > 0 && h > 0)
            m_d.items.append({bar ? Item::Bar : Item::Space, QRect(x, y, w, h), {}});
    }
    void text(int x, int y, int cellHeight, const QString& t)
    {
        m_d.items.append({Item::Text, QRect(x, y, 0, cellHeight), t});
    }

private:
    Drawing& m_d;
};

inline bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

inline int digitValue(QChar c)
{
    return isDigit(c) ? c.unicode() - u'0' : 0;
}

// Code 128 and EAN-128 (Code128.cpp).
void drawCode128(Drawing& d, const QString& text, int W, int H, bool ean128);

} // namespace Barcode::Parts
