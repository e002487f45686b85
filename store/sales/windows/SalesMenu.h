#pragma once

#include "store/sales/SupervisorBand.h"

#include <QHash>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class SaleScreen;

// The side menu of a sales screen and its pop-up panels, with the supervisor
// band's controls. It fits any window that has a barcode box: every button
// ends with the box focused, and a panel's buttons hide their panel first.
// What a button opens is handed in as an opener; a button without one stays
// disabled.
class SalesMenu : public QWidget {
    Q_OBJECT
public:
    enum class Target {
        StockWindow,    // "&Stok Ürün gir", "&Stok ürün gir"
        PriceCheck,     // "Fiyat Gör"
        DepositRefund,  // "Depozito Al"
        PictureChange,  // "Ürün Resmi Yükle"
        GoodsReceiving, // "Ürün adetlerini degiştir"
        Groups,         // "Ürün Grupu Gir"
        SoldItems,      // "Satılan ürünleri incele"
        Records,        // "Satışları incele"
        Suppliers,      // "&Firma/Tedarikçiler"
        Customers,      // "&Müşteriler"
        CustomerList,   // "Cari liste alacaklarımız"
        PasswordChange, // "Yetkili şif değiştir "
    };
    enum class Panel { Stock, SalesReview, Accounts, Settings, SalesOperations };

    SalesMenu(SaleScreen& screen, SupervisorBand& band, QLineEdit* barcodeBox, QWidget* parent = nullptr);

    void setOpener(Target target, std::function<void()> opener);
    // A button another subsystem builds (the cash desk's): on the side menu,
    // or in a panel, there hidden as the band decides when guard is given.
    void addToMenu(QPushButton* button, std::optional<SupervisorBand::Control> guard = std::nullopt);
    void addToPanel(Panel panel, QPushButton* button,
                    std::optional<SupervisorBand::Control> guard = std::nullopt);
    // The screen's transaction mode box, shown as the band decides.
    void setModeBox(QWidget* box);

    QFrame* panel(Panel panel) const { return m_panels.value(panel); }
    QList<QPushButton*> buttons(Target target) const { return m_targets.values(target); }
    // The band's state shown: guarded controls, the cash totals.
    void showBand();

    QPushButton* Btn_StokUrunGir;
    QPushButton* Btn_FiyatGor;
    QPushButton* Btn_DepozitoAl;
    QPushButton* Btn_SatislariIncele;
    QPushButton* Btn_StokIslemleri;
    QPushButton* Btn_MenuAyarlar;
    QPushButton* Btn_Cariler;
    QPushButton* Btn_SatisIslemleri;
    QPushButton* Btn_StokUrunGirPanel;
    QPushButton* Btn_UrunAdetleri;
    QPushButton* Btn_Musteriler;
    QPushButton* Btn_Firmalar;
    QPushButton* Btn_BantAc;
    QToolButton* Img_BantAc;
    QPushButton* Btn_BantKapat;
    QPushButton* Btn_SifreDegistir;
    QLabel* Lbl_IslemSekli;
    QFrame* Pnl_KasaToplam;
    QLabel* Lbl_KasaToplami;
    QLabel* Lbl_Kar;
    QLabel* Lbl_TahsilatTop;
    QLabel* Lbl_OdemeTop;

private:
    QPushButton* targetButton(const QString& name, const QString& caption, Target target);
    QFrame* makePanel(Panel panel, const QString& name);
    void panelButton(Panel panel, QPushButton* button);
    void showPanel(Panel panel);
    void hidePanels();
    void refocus();
    void openBand();
    void setBackground(const QColor& colour);

    SaleScreen& m_screen;
    SupervisorBand& m_band;
    QLineEdit* m_barcode;
    QVBoxLayout* m_menu;
    QVBoxLayout* m_panelArea;
    QHash<Panel, QFrame*> m_panels;
    QMultiHash<Target, QPushButton*> m_targets;
    QHash<Target, std::function<void()>> m_openers;
    QList<QPair<QWidget*, SupervisorBand::Control>> m_guarded;
};
