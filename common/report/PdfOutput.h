#pragma once

#include <QString>

struct ReportDocument;

// Writes the pages to a PDF file of the document's page size. On failure
// returns false and, where `error` is given, says why.
bool writePdf(const ReportDocument& document, const QString& path, QString* error = nullptr);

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

private:
    QString m_folder;
};
