/*
 * Builds page descriptions in millimetres, with the named sheets all made through custom(), and
 * derives the turned size and the printable area from them. Two helpers convert report pixels to
 * millimetres and points.
 */
#include "PageSetup.h"

PageSetup PageSetup::custom(double widthMm, double heightMm, PageMargins margins, Orientation orientation)
{
    PageSetup p;
    p.paperSize = QSizeF(widthMm, heightMm);
    p.margins = margins;
    p.orientation = orientation;
    return p;
}

PageSetup PageSetup::receipt()
{
    return custom(57.4, 382.9);
}

PageSetup PageSetup::zReport()
{
    return custom(58, 100, PageMargins::all(1));
}

PageSetup PageSetup::label()
{
    return custom(58, 37, PageMargins::all(2));
}

PageSetup PageSetup::halfA4()
{
    // Already wider than it is high, so it stays Portrait; Landscape would turn it upright.
    return custom(210, 148);
}

PageSetup PageSetup::a4(PageMargins margins, Orientation orientation)
{
    return custom(210, 297, margins, orientation);
}

QSizeF PageSetup::size() const
{
    return orientation == Orientation::Landscape ? paperSize.transposed() : paperSize;
}

QRectF PageSetup::contentRect() const
{
    const QSizeF s = size();
    // Margins belong to the page as it lies and do not turn with the paper. A 58 x 37 label with 2
    // mm margins gives 54 x 33 at (2, 2).
    return QRectF(margins.left, margins.top, s.width() - margins.left - margins.right,
                  s.height() - margins.top - margins.bottom);
}

double mmFromPixels(double px)
{
    return px * 25.4 / 96.0;
}

double pointsFromPixels(double px)
{
    // 96 pixels are one inch or 72 points, so 12 pixels give 9 points.
    return px * 72.0 / 96.0;
}
