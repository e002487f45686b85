#pragma once

#include "PageSetup.h"
#include "Report.h"

#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

class ReportData;
class BarcodeSlot;

// An element as it stands on a page; every position is in millimetres from the
// page's top-left corner.
struct PlacedElement {
    ReportElement::Kind kind = ReportElement::Kind::Text;
    BandKind band = BandKind::Detail;
    int record = 0;   // 1-based record the band stood for; 0 where none
    QRectF box;       // the element's box (text: column or own width)
    QRectF textRect;  // text: where the printed text itself stands inside the box
    QString text;     // text as printed (cut to the box); barcode: the data
    bool cut = false; // the text was wider than its box
    Align align = Align::Left;
    ReportFont font;
    QLineF line;    // lines
    double pen = 0; // lines and frames
    std::shared_ptr<const BarcodeSlot> slot;

    bool isText() const { return kind == ReportElement::Kind::Text; }
};

struct PlacedBand {
    BandKind kind;
    int record = 0;
    QRectF rect;
};

struct LaidOutPage {
    int number = 1;
    QList<PlacedBand> bands;
    QList<PlacedElement> elements;

    // The first text element reading exactly `text`, nullptr where none.
    const PlacedElement* findText(const QString& text) const;
    QList<const PlacedElement*> texts(BandKind band) const;
    QList<const PlacedElement*> textsOfRecord(int record) const;
    QStringList allTexts() const;
    int bandCount(BandKind kind) const;
};

struct ReportDocument {
    QString name;
    PageSetup page;
    QDateTime printedAt;
    QList<LaidOutPage> pages;
};

// Width of a single line of text in millimetres, as the painter will print it.
double textWidthMm(const ReportFont& font, const QString& text);
double lineHeightMm(const ReportFont& font);
// The longest start of `text` that fits in `widthMm`.
QString cutToWidth(const ReportFont& font, const QString& text, double widthMm);

// Lays the report out over the records: title on the first page; page header,
// column header and page footer on every page; a detail band per record, moved
// to the next page when it does not fit above the footer; the summary after the
// last record. Without records the other bands still print.
ReportDocument layoutReport(const Report& report, const ReportData& data, const QDateTime& printedAt);

// The same layout a page at a time, as the pages are asked for: the first page
// stands at once whatever the number of records, and the records are read as
// the layout reaches them. A record source that fails (a database error) ends
// the layout; failure() says why.
class ReportPages {
public:
    ReportPages(Report report, std::shared_ptr<const ReportData> data, const QDateTime& printedAt);
    explicit ReportPages(ReportDocument laidOut); // every page already laid out
    ~ReportPages();
    ReportPages(const ReportPages&) = delete;
    ReportPages& operator=(const ReportPages&) = delete;

    const QString& name() const { return m_doc.name; }
    const PageSetup& pageSetup() const { return m_doc.page; }
    const QDateTime& printedAt() const { return m_doc.printedAt; }

    int laidOut() const { return int(m_doc.pages.size()); } // pages so far
    bool finished() const { return !m_engine; }
    const QString& failure() const { return m_failure; }
    int recordCount() const { return m_records; }
    int recordsPlaced() const; // records on the pages so far

    bool layOutNext(); // one page more; false once every page is laid out
    // Page `index` (0-based), laid out up to it where needed; nullptr past the last.
    const LaidOutPage* page(int index);
    // Lays out every page that is left (calling `step` after each) and gives them all.
    const ReportDocument& document(const std::function<void(const ReportPages&)>& step = {});

    class Engine;

private:
    std::unique_ptr<Engine> m_engine;
    std::shared_ptr<const ReportData> m_data;
    std::unique_ptr<Report> m_report;
    ReportDocument m_doc;
    QString m_failure;
    int m_records = 0;
    int m_placed = 0;
};
