/*
 * Fills bands and reports through setters that return the band, so calls chain, and keeps at most
 * one band per kind.
 */
#include "Report.h"

Band& Band::setHeight(double mm)
{
    m_height = mm;
    return *this;
}

Band& Band::setHeightPixels(double px)
{
    return setHeight(mmFromPixels(px));
}

Band& Band::setFont(const ReportFont& font)
{
    m_font = font;
    return *this;
}

Band& Band::setEdges(const Edges& edges)
{
    m_edges = edges;
    return *this;
}

Band& Band::add(const ReportElement& element)
{
    m_elements.append(element);
    return *this;
}

Report::Report(QString name, PageSetup page) : m_name(std::move(name)), m_page(page) {}

Band& Report::band(BandKind kind)
{
    // The enum value is the index, so a new BandKind needs a larger m_bands.
    auto& slot = m_bands[size_t(kind)];
    if (!slot)
        slot.emplace(kind);
    return *slot;
}

const Band* Report::findBand(BandKind kind) const
{
    const auto& slot = m_bands[size_t(kind)];
    // Null for a kind not yet used; unlike band(), looking does not create it.
    return slot ? &*slot : nullptr;
}
