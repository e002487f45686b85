#pragma once

#include "store/sales/panels/windows/PickerPanel.h"

#include <functional>

class Clock;
class Database;
class Dialogs;
class CustomerSalePanel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class SaleScreen;

// The sales screen's customer list panel (F6) or customer return panel (F3):
// a search box, the customers and "Kapat". Hidden until its key asks for it.
class CustomerPanelWidget : public PickerPanel {
    Q_OBJECT
public:
    CustomerPanelWidget(CustomerSalePanel& panel, std::function<void()> focusBarcode,
                        QWidget* parent = nullptr);

    CustomerSalePanel& panel() { return m_panel; }

    QLabel* Lbl_Baslik = nullptr;
    QLabel* Lbl_Ara = nullptr;
    QLineEdit* Edt_Ara = nullptr;
    QTableWidget* Grd_Musteri = nullptr;
    QPushButton* Btn_Kapat = nullptr;

private:
    void fill();
    void showCurrent(int row);

    CustomerSalePanel& m_panel;
    std::function<void()> m_focusBarcode;
};

class ProductPicker;

// The product picker of the sales screen ("L"): a search box, the items with
// their prices, the current item's barcode and sale type, and "Kapat".
class ProductPickerWidget : public PickerPanel {
    Q_OBJECT
public:
    ProductPickerWidget(ProductPicker& picker, std::function<void()> focusBarcode, QWidget* parent = nullptr);

    ProductPicker& picker() { return m_picker; }

    QLabel* Lbl_Baslik = nullptr;
    QLabel* Lbl_Ara = nullptr;
    QLineEdit* Edt_Ara = nullptr;
    QTableWidget* Grd_Urun = nullptr;
    QLabel* Lbl_Barkod = nullptr;
    QLabel* Lbl_SatisTuru = nullptr;
    QPushButton* Btn_Kapat = nullptr;

private:
    void fill();
    void showCurrent(int row);

    ProductPicker& m_picker;
    std::function<void()> m_focusBarcode;
};

// Builds the customer panels and the product picker of a sales screen, each
// added with `addPanel`, and opens them on the screen's F6, F3 and "L".
void attachSalePanels(SaleScreen& screen, Database& db, Dialogs& dialogs, const Clock& clock,
                      const std::function<void(QWidget*)>& addPanel, std::function<void()> focusBarcode);
