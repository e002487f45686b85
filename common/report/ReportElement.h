#pragma once

#include <QDateTime>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class BarcodeSlot;
class ReportData;

struct ReportFont {
    QString family = QStringLiteral("Arial");
    double pointSize = 8;
    bool bold = false;

    static ReportFont pixels(const QString& family, double px, bool bold = false);
    ReportFont withBold(bool b = true) const
    {
        ReportFont f = *this;
        f.bold = b;
        return f;
    }
    bool operator==(const ReportFont&) const = default;
};

enum class Align { Left, Right, Centre };

// What a band's elements see while the band is laid out: the page, the record
// it stands for (a page footer: the last record placed so far) and running values.
class BandContext {
public:
    struct State;
    explicit BandContext(const State& state) : m_state(state) {}

    int pageNumber() const;
    int recordNumber() const; // 1-based; 0 before the first record
    int recordCount() const;
    QDateTime printedAt() const;
    QVariant value(const QString& column) const; // of the current record; invalid where there is none
    // Sum of `column` over the records up to and including the current one.
    double runningSum(const QString& column) const;
    double total(const QString& column) const;

private:
    const State& m_state;
};

using ValueFn = std::function<QString(const BandContext&)>;

// Ready-made values for text elements.
namespace Values {
ValueFn fixed(const QString& text);
ValueFn text(const QString& column);  // the column as plain text (numbers as stored)
ValueFn money(const QString& column); // "0.00"
ValueFn dateTime(const QString& column);
ValueFn date(const QString& column);
ValueFn pageNumber();
ValueFn recordNumber();
ValueFn recordCount();
ValueFn runningSum(const QString& column); // "0.00"
ValueFn printedAt();                       // date and time of printing
ValueFn printedDate();
ValueFn printedTime();
} // namespace Values

// One element of a band, placed in millimetres from the band's left edge and top.
class ReportElement {
public:
    enum class Kind { Text, Line, Frame, Barcode };

    static ReportElement text(double x, double y, const QString& fixedText);
    static ReportElement value(double x, double y, ValueFn value);
    // Text centred across the whole band at height y.
    static ReportElement centred(double y, const QString& fixedText);
    static ReportElement line(double x1, double y1, double x2, double y2, double penMm = 0.2);
    static ReportElement frame(double x, double y, double width, double height, double penMm = 0.2);
    static ReportElement barcode(double x, double y, double width, double height, ValueFn value,
                                 std::shared_ptr<const BarcodeSlot> slot);

    // A box width makes the text a column: aligned inside it and cut at its edge.
    // Without one the box is as wide as the text (cut only at the page's edge).
    ReportElement& width(double mm);
    ReportElement& height(double mm);
    ReportElement& between(double fromMm, double toMm); // x and width from the two edges
    ReportElement& align(Align a);
    ReportElement& right() { return align(Align::Right); }
    ReportElement& centre() { return align(Align::Centre); }
    ReportElement& font(const ReportFont& f);
    ReportElement& bold(bool b = true);
    // Text wider than its box is set smaller, down to `minimumPointSize`,
    // before it is cut: for values that must print whole.
    ReportElement& shrinkToFit(double minimumPointSize = 5);

    Kind kind() const { return m_kind; }
    double x() const { return m_x; }
    double y() const { return m_y; }
    double boxWidth() const { return m_width; }
    double boxHeight() const { return m_height; }
    bool spansBand() const { return m_spansBand; }
    Align alignment() const { return m_align; }
    const std::optional<ReportFont>& ownFont() const { return m_font; }
    std::optional<bool> ownBold() const { return m_bold; }
    std::optional<double> smallestPointSize() const { return m_smallest; }
    const ValueFn& valueFn() const { return m_value; }
    QLineF lineMm() const { return m_line; }
    double pen() const { return m_pen; }
    const std::shared_ptr<const BarcodeSlot>& slot() const { return m_slot; }

private:
    ReportElement() = default;
    Kind m_kind = Kind::Text;
    double m_x = 0, m_y = 0, m_width = 0, m_height = 0;
    bool m_spansBand = false;
    Align m_align = Align::Left;
    std::optional<ReportFont> m_font;
    std::optional<bool> m_bold;
    std::optional<double> m_smallest;
    ValueFn m_value;
    QLineF m_line;
    double m_pen = 0.2;
    std::shared_ptr<const BarcodeSlot> m_slot;
};
