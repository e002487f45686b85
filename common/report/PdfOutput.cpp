/*
 * Paints laid-out report pages into a PDF and picks numbered file names in a folder. Both
 * writePdf() overloads share paintPdf(), which asks a callback for page 0, 1, 2 and so on until it
 * gets a null pointer, so it need not know the page count. PdfFolder::write() creates the folder,
 * takes a path from nextPath() and returns it only if the writing succeeded.
 */
#include "PdfOutput.h"

#include "ReportLayout.h"
#include "ReportPainter.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace {
constexpr int pdfDpi = 600;
}

namespace {

// Paints the pages that `pageAt` gives, from the first until it gives none.
bool paintPdf(const QString& name, const PageSetup& setup, const QString& path, QString* error,
              const std::function<const LaidOutPage*(int)>& pageAt)
{
    QPdfWriter writer(path);
    writer.setResolution(pdfDpi);
    writer.setCreator(QStringLiteral("Tezvan"));
    writer.setTitle(name);
    // ExactMatch keeps odd sizes such as a 57.4 x 382.9 mm roll from snapping to a similar
    // standard sheet. The size goes in unturned because the page layout applies the orientation;
    // PageSetup::size() has already applied it, and a landscape sheet would be turned back.
    const QPageSize pageSize(setup.paperSize, QPageSize::Millimeter, name, QPageSize::ExactMatch);
    const QPageLayout::Orientation orientation = setup.orientation == PageSetup::Orientation::Landscape
                                                     ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait;
    writer.setPageLayout(QPageLayout(pageSize, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error)
            *error = QStringLiteral("\"%1\" dosyası yazılamadı.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    for (int i = 0;; ++i) {
        const LaidOutPage* page = pageAt(i);
        if (!page)
            break;
        // The writer starts with its first page open, and a further one is added only once there
        // is something to paint on it, so no blank page trails.
        if (i > 0)
            writer.newPage();
        paintPage(painter, *page, pdfDpi, pdfDpi);
    }
    painter.end();
    // Checked after end(), which finishes the PDF; a missing or zero-length file counts as a
    // failure.
    if (!QFileInfo(path).exists() || QFileInfo(path).size() == 0) {
        if (error)
            *error = QStringLiteral("\"%1\" dosyası yazılamadı.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

} // namespace

bool writePdf(const ReportDocument& document, const QString& path, QString* error)
{
    return paintPdf(document.name, document.page, path, error, [&document](int i) {
        return i < document.pages.size() ? &document.pages.at(i) : nullptr;
    });
}

bool writePdf(ReportPages& pages, const QString& path, QString* error,
              const std::function<void(const ReportPages&)>& step)
{
    return paintPdf(pages.name(), pages.pageSetup(), path, error, [&](int i) {
        // Asking for page i means page i-1 has been painted. With three pages, step runs at
        // requests 1, 2 and 3, the last just before the null that ends the loop.
        if (i > 0 && step)
            step(pages);
        return pages.page(i);
    });
}

QString PdfFolder::nextPath(const QString& documentName) const
{
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)-.*\\.pdf$"),
                                             QRegularExpression::CaseInsensitiveOption);
    int highest = 0;
    const QStringList files = QDir(m_folder).entryList(QDir::Files);
    for (const QString& f : files) {
        const auto m = numbered.match(f);
        // The highest number counts, not the number of files: with 0001 and 0007 present the next
        // is 0008, and gaps stay unfilled. Digits too long for an int convert to 0 and have no
        // effect.
        if (m.hasMatch())
            highest = qMax(highest, m.captured(1).toInt());
    }
    QString name = documentName;
    static const QRegularExpression unsafe(QStringLiteral("[^\\w]+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    // Each run of other characters becomes one underscore, so "Z / 12" gives "Z_12" and no path
    // separator survives. The Unicode option keeps Turkish letters.
    name.replace(unsafe, QStringLiteral("_"));
    if (name.isEmpty())
        name = QStringLiteral("belge");
    // Four digits is a minimum width: 8 gives "0008", while 12345 keeps its five digits.
    return QDir(m_folder).filePath(
        QStringLiteral("%1-%2.pdf").arg(highest + 1, 4, 10, QLatin1Char('0')).arg(name));
}

QString PdfFolder::write(const ReportDocument& document, QString* error) const
{
    if (!QDir().mkpath(m_folder)) {
        if (error)
            *error = QStringLiteral("\"%1\" klasörü açılamadı.").arg(QDir::toNativeSeparators(m_folder));
        return {};
    }
    // Taken once, since after the file is written nextPath() would give the following number.
    const QString path = nextPath(document.name);
    return writePdf(document, path, error) ? path : QString();
}

QString PdfFolder::write(ReportPages& pages, QString* error,
                         const std::function<void(const ReportPages&)>& step) const
{
    if (!QDir().mkpath(m_folder)) {
        if (error)
            *error = QStringLiteral("\"%1\" klasörü açılamadı.").arg(QDir::toNativeSeparators(m_folder));
        return {};
    }
    const QString path = nextPath(pages.name());
    return writePdf(pages, path, error, step) ? path : QString();
}
