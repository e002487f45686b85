#pragma once

#include "common/report/BarcodeSlot.h"
#include "labels/barcode/BarcodeCore.h"
#include "labels/barcode/BarcodeSymbol.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <memory>

class RecordList;

// The barcode element: shows its symbol on screen while a label is designed
// and prints it on a report page at whole device pixels.
class TQRBarcode : public QWidget, public BarcodeSlot {
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(Barcode::Type BarCodeType READ barCodeType WRITE setBarCodeType)
    Q_PROPERTY(bool ClearZone READ clearZone WRITE setClearZone)
    Q_PROPERTY(double HeightInInches READ heightInInches WRITE setHeightInInches)
    Q_PROPERTY(double WidthInInches READ widthInInches WRITE setWidthInInches)
    Q_PROPERTY(double TopInInches READ topInInches WRITE setTopInInches)
    Q_PROPERTY(double LeftInInches READ leftInInches WRITE setLeftInInches)
    Q_PROPERTY(QColor BarColor READ barColor WRITE setBarColor)
    Q_PROPERTY(QString DataField READ dataField WRITE setDataField)
public:
    static constexpr int maxTextLength = 280;

    explicit TQRBarcode(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text); // keeps the first 280 characters
    Barcode::Type barCodeType() const { return m_type; }
    void setBarCodeType(Barcode::Type type);
    bool clearZone() const { return m_clearZone; }
    void setClearZone(bool on);
    QColor barColor() const { return m_barColor; }
    void setBarColor(const QColor& color);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor& color);

    // Size and place in inches through the screen's pixels per inch.
    double heightInInches() const;
    void setHeightInInches(double inches);
    double widthInInches() const;
    void setWidthInInches(double inches);
    double topInInches() const;
    void setTopInInches(double inches);
    double leftInInches() const;
    void setLeftInInches(double inches);

    // When both name an existing field, printing takes the text from the
    // dataset's current row. The dataset must outlive the printing.
    const RecordList* dataSet() const;
    void setDataSet(const RecordList* dataSet);
    QString dataField() const { return m_dataField; }
    void setDataField(const QString& field) { m_dataField = field; }

    // What the element shows on screen.
    Barcode::Drawing screenDrawing() const;
    // The element's print settings, for a report engine that keeps them
    // beyond the widget.
    std::shared_ptr<const BarcodeSymbol> symbol() const;

    // Report side: `text` (or the bound field) printed into deviceRect.
    void paint(QPainter& painter, const QRect& deviceRect, const QString& text) const override;
    // Prints the element placed at rect (report units) in a band at
    // bandOffset, each edge converted to device pixels separately.
    void print(QPainter& painter, const QRectF& rect, const QPointF& bandOffset, double pixelsPerUnit) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int screenResolution() const;
    BarcodeSymbol::Style style() const;

    QString m_text = QStringLiteral("12");
    Barcode::Type m_type = Barcode::Type::Code39;
    bool m_clearZone = true;
    QColor m_barColor = Qt::black;
    QPointer<const RecordList> m_dataSet;
    QString m_dataField;
};
