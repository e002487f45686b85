#pragma once

#include "labels/layout/LabelSettingsForm.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Ayarlar": the barcode's size and where each part of the label stands.
class TfrmAyar : public QDialog {
    Q_OBJECT
public:
    TfrmAyar(LabelSettingsForm& form, QWidget* parent = nullptr);

    QLineEdit* Edt_BarkodGenislik;
    QLineEdit* Edt_BarkodYukseklik;
    // EtiketX, EtiketY, StokKoduX, ... MesajY, KdvliFiyatX ... MenseiY: the order of the settings file.
    std::array<QSpinBox*, LabelSettingsForm::positionCount> Spn_Konum{};
    // Whether the parts of the price-label rules print, by LabelSettings::Extra.
    std::array<QCheckBox*, LabelSettings::extraCount> Chk_Ekle{};
    QPushButton* Btn_Kaydet;
    QPushButton* Btn_Kapat;

    // Reads every value of the file into the window.
    void load();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void save();

    LabelSettingsForm& m_form;
};
