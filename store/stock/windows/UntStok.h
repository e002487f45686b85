#pragma once

#include "store/stock/StockItemForm.h"

#include "labels/layout/LabelSettingsFile.h"

#include <QDialog>
#include <memory>

class CapsLock;
class Clock;
class Database;
class Dialogs;
class FieldBinding;
class LabelForm;
class ReportOutput;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class RecordNavigator;
class TForm15;

// The stock window: items created, corrected and deleted, the operations on
// the whole stock and the picture keys. Opened modally by the sales screen.
class TFrmStok : public QDialog {
    Q_OBJECT
public:
    TFrmStok(Database& db, Dialogs& dialogs, const Clock& clock, CapsLock& capsLock, QString pictureFolder,
             QWidget* parent = nullptr);

    ~TFrmStok() override;
    StockItemForm& form() { return *m_form; }
    // "Etiket bas": the current item's shelf label, laid out as the label program does.
    void offerLabels(ReportOutput& output, LabelSettingsFile settings);
    QWidget* fieldWidget(StockItemForm::Field f) const;

    QLineEdit* Edt_Barkod;
    QLineEdit* Edt_Adi;
    QLineEdit* Edt_Alis;
    QLineEdit* Edt_Satis1;
    QLineEdit* Edt_Satis2;
    QComboBox* Cmb_SatisTuru;
    QLineEdit* Edt_MinStok;
    QLineEdit* Edt_MaxStok;
    QLineEdit* Edt_KolideAdet;
    QLineEdit* Edt_StokMevcut;
    QComboBox* Cmb_Kdv;
    QComboBox* Cmb_Grup;
    QLineEdit* Edt_NetMiktar;
    QLineEdit* Edt_Mensei;
    QLineEdit* Edt_StokNo;
    QLineEdit* Edt_SonGiris;
    QLabel* Lbl_UrunSayisi;
    QLabel* Lbl_StokDegeri;
    QLineEdit* Edt_TusNo;
    QProgressBar* Prg_Islem;
    QPushButton* Btn_YeniUrun;
    QPushButton* Btn_Kaydet;
    QPushButton* Btn_UrunSil;
    QPushButton* Btn_StokSil;
    QPushButton* Btn_MevSifirla;
    QPushButton* Btn_EksiSifirla;
    QPushButton* Btn_StokDegeri;
    QPushButton* Btn_StokListesi;
    QPushButton* Btn_GrupGir;
    QPushButton* Btn_StokIncele;
    QPushButton* Btn_ResimliTus;
    QPushButton* Btn_Kapat;
    QPushButton* Btn_EtiketBas;
    RecordNavigator* Nav_Stok;
    // Pictures standing for the new/edit, picture-key, negative-stock and save buttons.
    QToolButton* Img_YeniUrun;
    QToolButton* Img_ResimliTus;
    QToolButton* Img_EksiSifirla;
    QToolButton* Img_Kaydet;

signals:
    void closed();          // the sales screen re-reads its stock and takes the keyboard back
    void exportRequested(); // "Stok İncele"

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void showFields();
    void showState();
    void focusField(StockItemForm::Field f);
    void focusTarget(StockItemForm::Target t);
    void readGroups();
    void showProgress(int done, int total);

    StockItemForm* m_form;
    Database& m_db;
    Dialogs& m_dialogs;
    CapsLock& m_caps;
    const Clock& m_clock;
    FieldBinding* m_fields;
    TForm15* m_list = nullptr;
    std::unique_ptr<LabelForm> m_labels;
};
