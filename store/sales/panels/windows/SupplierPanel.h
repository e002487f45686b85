#pragma once

#include "store/sales/panels/SupplierPicker.h"
#include "store/sales/panels/windows/PickerPanel.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The supplier panel "Firma Sec" of the sales screen, opened by F10: it shows
// itself when the screen asks for it and hands the keyboard back to the
// barcode box when it closes.
class SupplierPanel : public PickerPanel {
    Q_OBJECT
public:
    SupplierPanel(Database& db, Dialogs& dialogs, const Clock& clock, SaleScreen& screen,
                  QWidget* parent = nullptr);

    SupplierPicker& picker() { return *m_picker; }

    QLabel* Lbl_FirmaSec;
    QLineEdit* Edt_FirmaAdi;
    QTableView* Grd_Firma;
    QPushButton* Btn_Kapat;

private:
    SupplierPicker* m_picker;
};
