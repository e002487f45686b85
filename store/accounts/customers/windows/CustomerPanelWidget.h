#pragma once

#include <QFrame>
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
class CustomerPanelWidget : public QFrame {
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

// Builds both customer panels of a sales screen, each added with `addPanel`,
// and opens them on the screen's F6 and F3.
void attachCustomerPanels(SaleScreen& screen, Database& db, Dialogs& dialogs, const Clock& clock,
                          const std::function<void(QWidget*)>& addPanel, std::function<void()> focusBarcode);
