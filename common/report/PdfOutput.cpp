/*
 * Writes a laid-out document to PDF, one painted page after another, and picks numbered file names
 * in a folder. PdfFolder::write() creates the folder, asks nextPath() for a free number and hands
 * the path to writePdf(). Failures come back as false or an empty path, with a message where the
 * caller gave a place for it.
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

bool writePdf(const ReportDocument& document, const QString& path, QString* error)
{
    QPdfWriter writer(path);
    writer.setResolution(pdfDpi);
    writer.setCreator(QStringLiteral("Tezvan"));
    writer.setTitle(document.name);
    // The size is passed upright and the turn separately, as QPageLayout swaps the sides itself.
    // ExactMatch keeps odd sizes such as 57.4 mm from being replaced by a near standard sheet.
    const QPageSize pageSize(document.page.paperSize, QPageSize::Millimeter, document.name,
                             QPageSize::ExactMatch);
    const QPageLayout::Orientation orientation =
        document.page.orientation == PageSetup::Orientation::Landscape ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait;
    // Zero margins keep the painter's origin at the corner of the sheet.
    writer.setPageLayout(QPageLayout(pageSize, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error)
            *error = QStringLiteral("\"%1\" dosyası yazılamadı.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    // The writer starts with its first page open, so newPage() is called only from the second on;
    // calling it for the first would leave a blank sheet in front.
    for (int i = 0; i < document.pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        paintPage(painter, document.pages.at(i), pdfDpi, pdfDpi);
    }
    painter.end();
    // Looked at after end(), which finishes the file: a missing or empty one counts as a failure.
    if (!QFileInfo(path).exists() || QFileInfo(path).size() == 0) {
        if (error)
            *error = QStringLiteral("\"%1\" dosyası yazılamadı.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

QString PdfFolder::nextPath(const QString& documentName) const
{
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)-.*\\.pdf$"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Counts on from the highest number, whatever name follows it, and does not fill gaps: with
    // 0001-Fis.pdf and 0007-Fis.pdf the next is 0008. An empty or missing folder starts at 0001.
    int highest = 0;
    const QStringList files = QDir(m_folder).entryList(QDir::Files);
    for (const QString& f : files) {
        const auto m = numbered.match(f);
        if (m.hasMatch())
            highest = qMax(highest, m.captured(1).toInt());
    }
    QString name = documentName;
    static const QRegularExpression unsafe(QStringLiteral("[^\\w]+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    // Each run of other characters becomes one underscore, while letters of any script stay: "Fiş
    // 12/A" gives "Fiş_12_A". This also keeps path separators out of the file name.
    name.replace(unsafe, QStringLiteral("_"));
    if (name.isEmpty())
        name = QStringLiteral("belge");
    // Padded to four digits, not limited to them: 9999 is followed by 10000.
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
    const QString path = nextPath(document.name);
    return writePdf(document, path, error) ? path : QString();
}
