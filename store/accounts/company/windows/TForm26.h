#pragma once

#include <QPointer>
#include <QWidget>

class Database;
class Dialogs;
class FieldBinding;
class OwnCompanyForm;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordNavigator;

// The own-details window "Kendi Firma Bilgilerinizi Girin", opened without
// blocking from the suppliers window; closing it brings `returnTo` back to the front.
class TForm26 : public QWidget {
    Q_OBJECT
public:
    TForm26(Database& db, Dialogs& dialogs, QWidget* returnTo = nullptr, QWidget* parent = nullptr);

    OwnCompanyForm& form() { return *m_form; }

    QLabel* Lbl_Duzenle;
    QLineEdit* Edt_Adi;
    QLineEdit* Edt_Telefon;
    QLineEdit* Edt_Adres;
    QLineEdit* Edt_VergiNo;
    QLineEdit* Edt_VDairesi;
    RecordNavigator* Nav_Firma;
    QPushButton* Btn_Duzenle;
    QPushButton* Btn_Kapat;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void focusField(const QString& column);

    OwnCompanyForm* m_form;
    FieldBinding* m_fields;
    QPointer<QWidget> m_returnTo;
};
