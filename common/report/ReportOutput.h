#pragma once

#include <QString>
#include <functional>
#include <memory>

class Dialogs;
class ReportPages;
struct ReportDocument;

// A real printer: the system's default one, printed to without a dialog.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;
    virtual bool available() const = 0; // a default printer exists
    // false on failure, with the reason in `error`.
    virtual bool print(const ReportDocument& document, QString* error) = 0;
};

// A preview window from which the user prints.
class ReportViewer {
public:
    virtual ~ReportViewer() = default;
    virtual void show(const ReportDocument& document) = 0;
    // A report laid out as it is paged; a viewer that cannot wait shows it whole.
    virtual void showPages(const std::shared_ptr<ReportPages>& pages);
};

// Where printed documents go. With a PDF folder set (the setting, or the
// environment variable TEZVAN_PDF_DIR, which wins) every print lands there as
// a numbered PDF file; otherwise it goes to the default printer. With neither,
// the user is told and the caller carries on: nothing it did is undone.
class ReportOutput {
public:
    explicit ReportOutput(Dialogs& dialogs, ReportPrinter* printer = nullptr, ReportViewer* viewer = nullptr);

    static QString environmentFolder(); // TEZVAN_PDF_DIR, empty where unset
    // Where the program's settings keep the folder (read by whoever builds the output).
    static QString settingKey() { return QStringLiteral("Printing/PdfFolder"); }

    void setPdfFolderSetting(const QString& folder) { m_folderSetting = folder; }
    const QString& pdfFolderSetting() const { return m_folderSetting; }
    QString pdfFolder() const; // the folder in force, empty: print to the printer
    void setPrinter(ReportPrinter* printer) { m_printer = printer; }
    void setViewer(ReportViewer* viewer) { m_viewer = viewer; }

    // Prints without a dialog. false: nothing printed, the user has been told.
    bool print(const ReportDocument& document);
    // The same for a report laid out as it prints: to a PDF file each page is
    // written as soon as it is laid out. `step` is called after each page.
    bool print(ReportPages& pages, const std::function<void(const ReportPages&)>& step = {});
    // The preview window; without one, the document is printed.
    void preview(const ReportDocument& document);
    void preview(const std::shared_ptr<ReportPages>& pages);

    // The file the last print wrote to the PDF folder.
    const QString& lastPdf() const { return m_lastPdf; }

private:
    Dialogs& m_dialogs;
    ReportPrinter* m_printer;
    ReportViewer* m_viewer;
    QString m_folderSetting;
    QString m_lastPdf;
};
