#include "BarcodeSymbol.h"

#include "BarcodePainter.h"

BarcodeSymbol::BarcodeSymbol(Style style, BoundText boundText)
    : m_style(style), m_boundText(std::move(boundText))
{
}

QString BarcodeSymbol::printedText(const QString& text) const
{
    // Only a field's text gets the leading zeros: a number field has lost them.
    // A text set on the element prints as it is, so that 8 digits stay an EAN-8.
    const std::optional<QString> bound = m_boundText ? m_boundText() : std::nullopt;
    return bound ? Barcode::printText(m_style.type, *bound) : text;
}

Barcode::Drawing BarcodeSymbol::drawing(const QSize& size, const QString& text) const
{
    return Barcode::draw(m_style.type, printedText(text), size.width(), size.height(), m_style.resolution,
                         m_style.clearZone);
}

void BarcodeSymbol::paint(QPainter& painter, const QRect& deviceRect, const QString& text) const
{
    // A printed page shows no outline for a text that cannot be drawn.
    Barcode::paint(painter, drawing(deviceRect.size(), text), deviceRect.topLeft(), m_style.barColor,
                   m_style.background, false);
}
