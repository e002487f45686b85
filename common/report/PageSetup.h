#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

struct PageMargins {
    double left = 0, top = 0, right = 0, bottom = 0;
    static PageMargins all(double mm) { return {mm, mm, mm, mm}; }
};

// A sheet in millimetres. `paperSize` is given upright (width <= height for the
// usual sheets); landscape turns it.
struct PageSetup {
    enum class Orientation { Portrait, Landscape };

    QSizeF paperSize;
    PageMargins margins;
    Orientation orientation = Orientation::Portrait;

    static PageSetup custom(double widthMm, double heightMm, PageMargins margins = {},
                            Orientation orientation = Orientation::Portrait);
    static PageSetup receipt(); // 57.4 x 382.9 mm roll
    static PageSetup zReport(); // 58 x 100 mm, 1 mm margins
    static PageSetup label();   // 58 x 37 mm, 2 mm margins
    static PageSetup halfA4();  // 210 x 148 mm
    static PageSetup a4(PageMargins margins = PageMargins::all(10),
                        Orientation orientation = Orientation::Portrait);

    // The page as it lies when printed (orientation applied).
    QSizeF size() const;
    // The printable area inside the margins, in page coordinates.
    QRectF contentRect() const;
};

// Sizes given in pixels of the report at 100 % (96 pixels to the inch).
double mmFromPixels(double px);
double pointsFromPixels(double px);
