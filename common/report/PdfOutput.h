#pragma once

#include <QString>
#include <functional>

class ReportPages;
struct ReportDocument;

// Writes the pages to a PDF file of the document's page size. On failure
// returns false and, where `error` is given, says why.
bool writePdf(const ReportDocument& document, const QString& path, QString* error = nullptr);
// Each page is laid out just before it is written; `step` is called after each.
// A layout that fails leaves the pages before it in the file (see failure()).
bool writePdf(ReportPages& pages, const QString& path, QString* error = nullptr,
              const std::function<void(const ReportPages&)>& step = {});

// A folder that stands in for a printer: every document printed lands in it as
// the next numbered file ("0001-Fis.pdf", "0002-...").
class PdfFolder {
public:
    explicit PdfFolder(QString folder) : m_folder(std::move(folder)) {}
    const QString& folder() const { return m_folder; }
    // The path the next document would be written to.
    QString nextPath(const QString& documentName) const;
    // Writes the document; the path written, empty on failure.
    QString write(const ReportDocument& document, QString* error = nullptr) const;
    QString write(ReportPages& pages, QString* error = nullptr,
                  const std::function<void(const ReportPages&)>& step = {}) const;

private:
    QString m_folder;
};
