#pragma once

#include <QDialog>

class Dialogs;
class QPushButton;

// "kısayollar": the fixed page of keys, opened modally from the sales screen.
// "Yazdır" prints the page as it looks: into the PDF folder where one is in
// force, otherwise through the print dialog.
class TForm34 : public QDialog {
    Q_OBJECT
public:
    // pdfFolder: the folder in force, empty for the printer; dialogs: where a failure is told.
    explicit TForm34(QWidget* parent = nullptr, QString pdfFolder = {}, Dialogs* dialogs = nullptr);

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
