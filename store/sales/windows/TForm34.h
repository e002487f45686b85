#pragma once

#include <QDialog>
#include <functional>

class Dialogs;
class QPushButton;

// "kısayollar": the fixed page of keys, opened modally from the sales screen.
// "Yazdır" prints the page as it looks: into the PDF folder where one is in
// force, otherwise through the print dialog.
class TForm34 : public QDialog {
    Q_OBJECT
public:
    // pdfFolder: the folder in force, empty for the printer; dialogs: where a failure is told;
    // answers: whether a shown button of the screen takes Alt with the letter (the page lists
    // only those: a key that does nothing for this cashier is not offered).
    explicit TForm34(QWidget* parent = nullptr, QString pdfFolder = {}, Dialogs* dialogs = nullptr,
                     const std::function<bool(QChar)>& answers = {});

    QPushButton* Btn_Yazdir;
    QPushButton* Btn_Kapat;

    // The file the last print wrote to the PDF folder.
    const QString& lastPdf() const { return m_lastPdf; }

private:
    void print();
    bool paintPage(QPaintDevice& device);

    QString m_pdfFolder;
    Dialogs* m_dialogs;
    QString m_lastPdf;
};
