#pragma once

#include "BarcodeCore.h"
#include "common/report/BarcodeSlot.h"

#include <QColor>

#include <functional>
#include <optional>

// A barcode as the report engine prints it: the element's settings without
// the widget, so that layouts built without widgets can place barcodes too.
class BarcodeSymbol : public BarcodeSlot {
public:
    struct Style {
        Barcode::Type type = Barcode::Type::Code39;
        bool clearZone = true;
        QColor barColor = Qt::black;
        QColor background = Qt::white;
        int resolution = 96; // the screen's pixels per inch: widths are chosen as on screen
    };
    // boundText: the text of a bound data field, read at print time; nullopt when
    // no field is bound.
    using BoundText = std::function<std::optional<QString>()>;

    explicit BarcodeSymbol(Style style, BoundText boundText = {});

    const Style& style() const { return m_style; }
    // The text that is printed for `text`: the bound field's text, with the
    // leading zeros of EAN13, ITF14 and EAN8, where a field is bound.
    QString printedText(const QString& text) const;
    Barcode::Drawing drawing(const QSize& size, const QString& text) const;

    void paint(QPainter& painter, const QRect& deviceRect, const QString& text) const override;

private:
    Style m_style;
    BoundText m_boundText;
};
