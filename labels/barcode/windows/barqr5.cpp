/*
 * Holds a barcode's settings in a widget and passes them to the shared drawing core along two
 * paths. On screen, paintEvent draws the element's own text; for a report, paint goes through a
 * BarcodeSymbol built from the current settings, which prefers the bound field's text. Setters
 * that change the look call update(), which queues a repaint.
 */
#include "labels/barcode/windows/barqr5.h"

#include "common/database/RecordList.h"
#include "labels/barcode/BarcodePainter.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

// Rounding to thousandths is off by at most 0.0005 inch, under half a pixel below 1000 ppi, so
// sizes survive the way back: 100 pixels at 96 ppi read as 1.042, and 1.042 * 96 rounds to 100.
double toInches(int pixels, int ppi)
{
    return std::round(double(pixels) / ppi * 1000.0) / 1000.0;
}

int toPixels(double inches, int ppi)
{
    return int(std::lround(inches * ppi));
}

} // namespace

TQRBarcode::TQRBarcode(QWidget* parent) : QWidget(parent)
{
    // Qt fills the widget with the palette's Window colour before paintEvent, so that palette
    // entry is the one place where the background colour is kept.
    setAutoFillBackground(true);
    setBackgroundColor(Qt::white);
    resize(120, 60);
}

void TQRBarcode::setText(const QString& text)
{
    m_text = text.left(maxTextLength);
    update();
}

void TQRBarcode::setBarCodeType(Barcode::Type type)
{
    m_type = type;
    update();
}

void TQRBarcode::setClearZone(bool on)
{
    m_clearZone = on;
    update();
}

void TQRBarcode::setBarColor(const QColor& color)
{
    m_barColor = color;
    update();
}

QColor TQRBarcode::backgroundColor() const
{
    return palette().color(QPalette::Window);
}

void TQRBarcode::setBackgroundColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    update();
}

double TQRBarcode::heightInInches() const
{
    return toInches(height(), logicalDpiY());
}

void TQRBarcode::setHeightInInches(double inches)
{
    resize(width(), toPixels(inches, logicalDpiY()));
}

double TQRBarcode::widthInInches() const
{
    return toInches(width(), logicalDpiX());
}

void TQRBarcode::setWidthInInches(double inches)
{
    resize(toPixels(inches, logicalDpiX()), height());
}

double TQRBarcode::topInInches() const
{
    return toInches(y(), logicalDpiY());
}

void TQRBarcode::setTopInInches(double inches)
{
    move(x(), toPixels(inches, logicalDpiY()));
}

double TQRBarcode::leftInInches() const
{
    return toInches(x(), logicalDpiX());
}

void TQRBarcode::setLeftInInches(double inches)
{
    move(toPixels(inches, logicalDpiX()), y());
}

const RecordList* TQRBarcode::dataSet() const
{
    return m_dataSet;
}

void TQRBarcode::setDataSet(const RecordList* dataSet)
{
    m_dataSet = dataSet;
}

int TQRBarcode::screenResolution() const
{
    return logicalDpiX();
}

BarcodeSymbol::Style TQRBarcode::style() const
{
    // Aggregate initialisation goes by position: this order must match the fields of
    // BarcodeSymbol::Style.
    return {m_type, m_clearZone, m_barColor, backgroundColor(), screenResolution()};
}

Barcode::Drawing TQRBarcode::screenDrawing() const
{
    // Uses the element's own text without printText, so neither a bound field nor added leading
    // zeros appear on screen.
    return Barcode::draw(m_type, m_text, width(), height(), screenResolution(), m_clearZone);
}

std::shared_ptr<const BarcodeSymbol> TQRBarcode::symbol() const
{
    // The lambda captures copies instead of this, so the symbol can outlive the widget. The
    // QPointer turns null if the list is destroyed, and the symbol then falls back to the text
    // passed to it.
    QPointer<const RecordList> dataSet = m_dataSet;
    const QString field = m_dataField;
    auto bound = [dataSet, field]() -> std::optional<QString> {
        if (!dataSet || field.isEmpty() || !dataSet->current().has(field))
            return std::nullopt;
        return dataSet->current().text(field);
    };
    return std::make_shared<const BarcodeSymbol>(style(), bound);
}

void TQRBarcode::paint(QPainter& painter, const QRect& deviceRect, const QString& text) const
{
    symbol()->paint(painter, deviceRect, text);
}

void TQRBarcode::print(QPainter& painter, const QRectF& rect, const QPointF& bandOffset,
                       double pixelsPerUnit) const
{
    paint(painter, Barcode::devicePixels(rect, bandOffset, pixelsPerUnit), m_text);
}

void TQRBarcode::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Barcode::paint(painter, screenDrawing(), QPoint(0, 0), m_barColor, backgroundColor(), true);
}
