#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>

#include <optional>

// The drawing core of the barcode element: from a type, a text and a space in
// device pixels to the rectangles and texts that make the symbol. It paints
// nothing itself, so that the screen, the printer page and the PNG tool all
// draw exactly the same whole-pixel rectangles.
namespace Barcode {
Q_NAMESPACE

// The values are stored in layouts; keep the order.
enum class Type {
    Code39,
    Interleaved2Of5,
    Code128,
    PostNet,
    PostnetZip,
    PostNetZipPlus4,
    Postnet11,
    EAN,
    EAN8,
    EAN13,
    ITF14,
    FIMA,
    FIMB,
    FIMC,
    EAN128
};
Q_ENUM_NS(Type)

QString typeName(Type type);
std::optional<Type> typeFromName(const QString& name); // case-insensitive

struct Item {
    enum Kind { Bar, Space, Text };
    Kind kind;
    QRect rect;   // Bar/Space: the filled rectangle. Text: top left of the character cell and its height.
    QString text; // Text only
};

struct Drawing {
    // false: this type cannot draw this text in this space; a screen shows the outline only.
    bool drawn = false;
    QSize size;         // the W x H it was drawn for
    QList<Item> items;  // in painting order; later items cover earlier ones
    QString fontFamily; // for Text items
    bool fontBold = false;
};

// Draws at the origin (0, 0) into width x height. resolution: pixels per inch of
// the target, already resolved by the caller (used by POSTNET and FIM only).
Drawing draw(Type type, const QString& text, int width, int height, int resolution, bool clearZone = true);

// Check digit of a 12- or 7-character EAN body (weights 1,3,... or 3,1,... from
// the left); a character that is not a digit counts as 0.
QChar eanCheckDigit(const QString& body);

// Code 128 symbol values: start, FNC1 for EAN-128, data, check. No stop.
QList<int> code128Symbols(const QString& text, bool ean128);
// The byte a character stands for in Code 128 (the store's WIN1254 code page);
// '?' where it has none.
int code128Byte(char32_t c);

// A data field's text as it is printed: leading zeros for EAN13 and ITF14 (up
// to 12 characters) and EAN8 (up to 7).
QString printText(Type type, const QString& text);

// A rectangle in report units placed at a band offset, converted edge by edge to
// device pixels, so that neighbouring elements meet without gaps or overlaps.
QRect devicePixels(const QRectF& rect, const QPointF& bandOffset, double pixelsPerUnit);

} // namespace Barcode
