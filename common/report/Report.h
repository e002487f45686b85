#pragma once

#include "PageSetup.h"
#include "ReportElement.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

enum class BandKind {
    Title,        // first page only, at the top
    PageHeader,   // every page
    ColumnHeader, // every page, under the page header
    Detail,       // once per record
    Summary,      // once, after the records
    PageFooter,   // every page, at the bottom of the printable area
};

// Lines drawn along the edges of a band or of the printable area.
struct Edges {
    bool left = false, top = false, right = false, bottom = false;
    double pen = 0.2;
    bool any() const { return left || top || right || bottom; }
    static Edges around(double pen = 0.2) { return {true, true, true, true, pen}; }
};

class Band {
public:
    explicit Band(BandKind kind = BandKind::Detail) : m_kind(kind) {}

    BandKind kind() const { return m_kind; }
    double height() const { return m_height; }
    Band& setHeight(double mm);
    Band& setHeightPixels(double px); // pixels of the report at 100 %
    Band& setFont(const ReportFont& font);
    const std::optional<ReportFont>& font() const { return m_font; }
    Band& setEdges(const Edges& edges);
    const Edges& edges() const { return m_edges; }

    Band& add(const ReportElement& element);
    const QList<ReportElement>& elements() const { return m_elements; }
    void clear() { m_elements.clear(); }

private:
    BandKind m_kind;
    double m_height = 0;
    std::optional<ReportFont> m_font;
    Edges m_edges;
    QList<ReportElement> m_elements;
};

// A banded report: one page setup, at most one band of each kind.
class Report {
public:
    explicit Report(QString name = {}, PageSetup page = PageSetup::a4());

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    const PageSetup& page() const { return m_page; }
    void setPage(const PageSetup& page) { m_page = page; }
    const ReportFont& font() const { return m_font; }
    void setFont(const ReportFont& font) { m_font = font; }
    // Lines around the printable area of every page.
    const Edges& pageEdges() const { return m_pageEdges; }
    void setPageEdges(const Edges& edges) { m_pageEdges = edges; }

    // The band of that kind, created (0 mm high) on first use.
    Band& band(BandKind kind);
    const Band* findBand(BandKind kind) const;

private:
    QString m_name;
    PageSetup m_page;
    ReportFont m_font;
    Edges m_pageEdges;
    std::array<std::optional<Band>, 6> m_bands;
};
