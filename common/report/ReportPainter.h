#pragma once

#include "ReportElement.h"

#include <QFont>

class QPainter;
struct LaidOutPage;

QFont toQFont(const ReportFont& font);

// Paints one laid-out page on a painter whose device has `dpiX` x `dpiY`
// device pixels per inch, the page's top-left corner at the device origin.
void paintPage(QPainter& painter, const LaidOutPage& page, double dpiX, double dpiY);

class QImage;
struct ReportDocument;
// The page drawn on white at `dpi` (preview, tests).
QImage renderPage(const ReportDocument& document, int pageIndex, double dpi);
