#pragma once

#include "labels/layout/LabelForm.h"

#include <QDialog>

class Dialogs;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QWidget;
class RecordNavigator;

// The label window: the stock list's current item, the label fields, and
// the buttons that search, fill, preview and print.
class TfrmBarkod : public QDialog {
    Q_OBJECT
public:
    TfrmBarkod(LabelForm& form, Dialogs& dialogs, QWidget* parent = nullptr);

    // The item the stock list stands on.
    QLineEdit* Edt_DbStokAdi;
    QLineEdit* Edt_DbBarkod;
    QLineEdit* Edt_DbSatisTuru;
    QLineEdit* Edt_DbSatisFiyati;
    QLineEdit* Edt_DbStokMevcutu;
    RecordNavigator* Nav_Stok;

    // The area "Ayar Ekranını Aç" shows and hides.
    QWidget* Pnl_Ayar;
    QLineEdit* Edt_Barkod;
    QLineEdit* Edt_StokKodu;
    QLineEdit* Edt_StokAdi;
    QLineEdit* Edt_Fiyat;
    QLineEdit* Edt_Mesaj;
    // Worked out from the item; the label settings say whether they print.
    QLineEdit* Edt_KdvliFiyat;
    QLineEdit* Edt_BirimFiyat;
    QLineEdit* Edt_FiyatTarihi;
    QLineEdit* Edt_Mensei;
    QCheckBox* Chk_StokKodu;
    QCheckBox* Chk_StokAdi;
    QCheckBox* Chk_Fiyat;
    QCheckBox* Chk_Mesaj;
    QSpinBox* Spn_Kolon;
    QSpinBox* Spn_Adet;
    QComboBox* Cmb_IslemTuru;
    QLineEdit* Edt_Agirlik;
    QLineEdit* Edt_Tutar;
    QLineEdit* Edt_Adet;
    QLineEdit* Edt_Onek;

    // "Fiyatı değişenler": the items whose label no longer shows their price.
    QTreeWidget* Lst_FiyatDegisen;
    QPushButton* Btn_DegisenleriYazdir;
    QPushButton* Btn_DegisenleriYenile;

    QPushButton* Btn_BarkodaGoreAra;
    QPushButton* Btn_AdaGoreAra;
    QPushButton* Btn_Aktar;
    QPushButton* Btn_AyarEkrani;
    QPushButton* Btn_OnIzleme;
    QPushButton* Btn_Yazdir;
    QPushButton* Btn_ElleDegerGir;
    QPushButton* Btn_PrinterAyarlari;
    QPushButton* Btn_EtiketAyarlari;
    QPushButton* Btn_Kapat;

signals:
    void printerSettingsRequested();
    void labelSettingsRequested();
    void closed();

public slots:
    // Escape empties the item's fields for a label typed by hand.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showForm();
    void showItem();
    void showChanged();
    void bindList(RecordList* list);
    void focus(LabelForm::Focus focus);
    void toggleSettingsArea();

    LabelForm& m_form;
    QList<QMetaObject::Connection> m_listConnections;
};
