#pragma once

#include "store/accounts/suppliers/SupplierForm.h"

#include <QDialog>
#include <QPointer>
#include <array>

class FieldBinding;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class RecordNavigator;
class TForm26;

// The suppliers window "FİRMA": the supplier cards, their purchases and
// payments, the statement and the payment receipt. The sales screen opens it
// modally (exec()) and gives the barcode box the keyboard back on closed().
class Tfirma : public QDialog {
    Q_OBJECT
public:
    Tfirma(Database& db, Dialogs& dialogs, const Clock& clock, const SignedInUser& user, ReportOutput& output,
           QWidget* parent = nullptr);

    SupplierForm& form() { return *m_form; }
    QLineEdit* fieldEdit(SupplierForm::Field f) const;

    QLabel* Lbl_Baslik;
    QLineEdit* Edt_FirmaNo;
    QLineEdit* Edt_Adi;
    QLineEdit* Edt_Tel;
    QLineEdit* Edt_Adres;
    QLineEdit* Edt_VergiDairesi;
    QLineEdit* Edt_VergiNo;
    QLineEdit* Edt_Yetkili;
    QLineEdit* Edt_HesapNo;
    QLineEdit* Edt_SubeKodu;
    QLineEdit* Edt_YetkiliCep;
    QLineEdit* Edt_Sehir;
    QLineEdit* Edt_Fax;
    QLineEdit* Edt_Bakiye;
    QLabel* Lbl_Durum;
    QLineEdit* Edt_SonIslem;
    RecordNavigator* Nav_Firma;
    QPushButton* Btn_FirmaGir;
    QPushButton* Btn_Kaydet;
    QPushButton* Btn_OdemeYap;
    QPushButton* Btn_MalAlis;
    QPushButton* Btn_RaporAl;
    QPushButton* Btn_FirmaSil;
    QPushButton* Btn_FirmaBilgileri;
    QPushButton* Btn_YaziciOzellikleri;
    QPushButton* Btn_Kapat;
    QPushButton* Btn_MalAlislar;
    QPushButton* Btn_OdemeDetayi;
    QStackedWidget* Stk_Hareketler;
    QTableView* Grd_MalAlis;
    QTableView* Grd_Odeme;
    RecordNavigator* Nav_Hareket;

signals:
    // The window closed: the sales screen's barcode box takes the next character.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    void showFields();
    void showState();
    void focusField(SupplierForm::Field f);
    void focusTarget(SupplierForm::Target t);
    void openOwnCompany();
    void printerSetup();

    Database& m_db;
    Dialogs& m_dialogs;
    SupplierForm* m_form;
    FieldBinding* m_fields;
    QPointer<TForm26> m_ownCompany;
};
