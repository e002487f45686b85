/*
 * Ties the customer panels and the product picker to their models and builds them for a sales
 * screen. Typing, row changes, Enter, double clicks and the close button go to the model, and the
 * model's signals fill the grid, mark the current row and show or hide the widget. The choice and
 * its state therefore live in the model, with the widget following. What the model changes in a
 * grid is written with the grid's signals blocked, so that it does not come back as user input.
 */
#include "CustomerPanelWidget.h"

#include "common/ui/Numbers.h"
#include "store/sales/SaleScreen.h"
#include "store/sales/panels/CustomerSalePanel.h"
#include "store/sales/panels/ProductPicker.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// Serves both kinds: the kind picks the frame's objectName, while caption and prompt come from the
// panel. The base is built from the parameter `panel`, because m_panel is not initialised until
// the base exists.
CustomerPanelWidget::CustomerPanelWidget(CustomerSalePanel& panel, std::function<void()> focusBarcode,
                                         QWidget* parent)
    : PickerPanel({panel.kind() == CustomerSalePanel::Kind::Sale ? QStringLiteral("Pnl_MusteriListesi")
                                                                 : QStringLiteral("Pnl_MusteridenIade"),
                   panel.caption(), QStringLiteral("Lbl_Baslik"), panel.prompt(), QStringLiteral("Lbl_Ara"),
                   QStringLiteral("Edt_Ara")},
                  new QTableWidget(0, 3), CloseButton::UnderGrid, parent),
      m_panel(panel), m_focusBarcode(std::move(focusBarcode))
{
    Lbl_Baslik = captionLabel();
    Lbl_Ara = promptLabel();
    Edt_Ara = searchBox();
    Btn_Kapat = closeButton();
    // The cast holds because this constructor gave the base a QTableWidget.
    Grd_Musteri = static_cast<QTableWidget*>(grid());
    Grd_Musteri->setObjectName(QStringLiteral("Grd_Musteri"));
    Grd_Musteri->setHorizontalHeaderLabels(
        {QStringLiteral("Mus No"), QStringLiteral("Adı /Barkod"), QStringLiteral("MUS_TEL")});

    // Clearing a box that still holds text emits textChanged, so the panel's search() runs with an
    // empty text before the widget is shown.
    connect(&panel, &CustomerSalePanel::opened, this, [this] {
        Edt_Ara->clear();
        show();
        raise();
        Edt_Ara->setFocus();
    });
    // The callback runs after hide(), since Qt may move the focus on when a focused widget is
    // hidden. An empty callback is skipped: calling it would throw.
    connect(&panel, &CustomerSalePanel::closed, this, [this] {
        hide();
        if (m_focusBarcode)
            m_focusBarcode();
    });
    connect(&panel, &CustomerSalePanel::customersChanged, this, &CustomerPanelWidget::fill);
    connect(&panel, &CustomerSalePanel::currentChanged, this, &CustomerPanelWidget::showCurrent);
    connect(Edt_Ara, &QLineEdit::textChanged, &panel, &CustomerSalePanel::search);
    connect(Edt_Ara, &QLineEdit::returnPressed, this,
            [this] { m_panel.confirm(CustomerSalePanel::Path::Typed, Edt_Ara->text()); });
    // The signal also carries the column and the previous cell; the lambda takes just its first
    // argument, the new row.
    connect(Grd_Musteri, &QTableWidget::currentCellChanged, this,
            [this](int row) { m_panel.setCurrent(row); });
    connect(Grd_Musteri, &QTableWidget::cellDoubleClicked, this,
            [this] { m_panel.confirm(CustomerSalePanel::Path::DoubleClick); });
    connect(this, &PickerPanel::gridEntered, this,
            [this] { m_panel.confirm(CustomerSalePanel::Path::List); });
    connect(Btn_Kapat, &QPushButton::clicked, &panel, &CustomerSalePanel::close);
}

void CustomerPanelWidget::fill()
{
    // Shrinking the table can move its current cell, which would otherwise reach the panel as a
    // setCurrent() call.
    const QSignalBlocker quiet(Grd_Musteri);
    const QList<Row>& rows = m_panel.customers();
    Grd_Musteri->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const Row& r = rows.at(i);
        const QStringList cells{r.text(QStringLiteral("MUSNO")), r.text(QStringLiteral("MUS_ADI")),
                                r.text(QStringLiteral("MUS_TEL"))};
        for (int c = 0; c < cells.size(); ++c)
            Grd_Musteri->setItem(i, c, new QTableWidgetItem(cells.at(c)));
    }
}

void CustomerPanelWidget::showCurrent(int row)
{
    // Blocked because setCurrentCell() would report the row back to the panel it came from.
    // clearSelection() removes the highlight but leaves the table's current cell as it is.
    const QSignalBlocker quiet(Grd_Musteri);
    if (row >= 0)
        Grd_Musteri->setCurrentCell(row, 1);
    else
        Grd_Musteri->clearSelection();
}

void attachSalePanels(SaleScreen& screen, Database& db, Dialogs& dialogs, const Clock& clock,
                      const std::function<void(QWidget*)>& addPanel, std::function<void()> focusBarcode)
{
    QList<CustomerSalePanel*> panels;
    // The order fixes the indexes used below: 0 is the sale panel, 1 the return panel.
    for (const auto kind : {CustomerSalePanel::Kind::Sale, CustomerSalePanel::Kind::Return}) {
        auto* panel = new CustomerSalePanel(kind, screen, db, dialogs, clock);
        auto* widget = new CustomerPanelWidget(*panel, focusBarcode);
        // The model has to exist before its widget, so it gets its parent afterwards; from then on
        // deleting the widget deletes the model too.
        panel->setParent(widget);
        addPanel(widget);
        panels << panel;
    }
    // The lambda keeps its own copy of the pointer list, as `panels` ends with this function. The
    // sale panel is the context object, so its destruction ends the connection. Other panel
    // requests are ignored here.
    QObject::connect(&screen, &SaleScreen::panelRequested, panels.at(0), [panels](SaleScreen::Panel p) {
        if (p == SaleScreen::Panel::AccountSale)
            panels.at(0)->open();
        else if (p == SaleScreen::Panel::AccountReturn)
            panels.at(1)->open();
    });
    auto* picker = new ProductPicker(screen, db, dialogs);
    auto* pickerWidget = new ProductPickerWidget(*picker, focusBarcode);
    picker->setParent(pickerWidget);
    addPanel(pickerWidget);
    QObject::connect(&screen, &SaleScreen::productPickerRequested, picker, &ProductPicker::open);
}

// Follows the same pattern as the customer widget, with two labels beside the grid for details of
// the current item.
ProductPickerWidget::ProductPickerWidget(ProductPicker& picker, std::function<void()> focusBarcode,
                                         QWidget* parent)
    : PickerPanel({QStringLiteral("Pnl_UrunSec"), QStringLiteral("Urun Sec"), QStringLiteral("Lbl_Baslik"),
                   QStringLiteral("Ürün Adını Girin"), QStringLiteral("Lbl_Ara"), QStringLiteral("Edt_Ara")},
                  new QTableWidget(0, 2), CloseButton::UnderGrid, parent),
      m_picker(picker), m_focusBarcode(std::move(focusBarcode))
{
    Lbl_Baslik = captionLabel();
    Lbl_Ara = promptLabel();
    Edt_Ara = searchBox();
    Btn_Kapat = closeButton();
    Grd_Urun = static_cast<QTableWidget*>(grid());
    Grd_Urun->setObjectName(QStringLiteral("Grd_Urun"));
    Grd_Urun->setHorizontalHeaderLabels({QStringLiteral("Adı"), QStringLiteral("Fiyatı")});
    Lbl_Barkod = new QLabel(this);
    Lbl_Barkod->setObjectName(QStringLiteral("Lbl_Barkod"));
    Lbl_SatisTuru = new QLabel(this);
    Lbl_SatisTuru->setObjectName(QStringLiteral("Lbl_SatisTuru"));
    auto* side = new QVBoxLayout;
    side->addWidget(Lbl_Barkod);
    side->addWidget(Lbl_SatisTuru);
    side->addStretch();
    gridRow()->addLayout(side);

    // The box is cleared silently: textChanged would call search() with an empty text and could
    // move the row that open() has just set. The inner scope ends the blocking before the widget
    // is shown and focused.
    connect(&picker, &ProductPicker::opened, this, [this] {
        {
            const QSignalBlocker quiet(Edt_Ara);
            Edt_Ara->clear();
        }
        show();
        raise();
        Edt_Ara->setFocus();
    });
    // Cleared silently again, so that closing does not start a search; focus is handed on once the
    // widget is hidden.
    connect(&picker, &ProductPicker::closed, this, [this] {
        {
            const QSignalBlocker quiet(Edt_Ara);
            Edt_Ara->clear();
        }
        hide();
        if (m_focusBarcode)
            m_focusBarcode();
    });
    connect(&picker, &ProductPicker::focusSearch, Edt_Ara, [this] { Edt_Ara->setFocus(); });
    connect(&picker, &ProductPicker::itemsChanged, this, &ProductPickerWidget::fill);
    connect(&picker, &ProductPicker::currentChanged, this, &ProductPickerWidget::showCurrent);
    connect(Edt_Ara, &QLineEdit::textChanged, &picker, &ProductPicker::search);
    connect(Edt_Ara, &QLineEdit::returnPressed, this,
            [this] { m_picker.confirm(ProductPicker::Path::Typed, Edt_Ara->text()); });
    connect(Grd_Urun, &QTableWidget::currentCellChanged, this, [this](int row) { m_picker.setCurrent(row); });
    connect(Grd_Urun, &QTableWidget::cellDoubleClicked, this,
            [this] { m_picker.confirm(ProductPicker::Path::DoubleClick); });
    connect(this, &PickerPanel::gridEntered, this, [this] { m_picker.confirm(ProductPicker::Path::List); });
    connect(Btn_Kapat, &QPushButton::clicked, &picker, &ProductPicker::close);
}

// Runs on itemsChanged, which open() emits before it sets the current row, so showCurrent() finds
// the new rows in place.
void ProductPickerWidget::fill()
{
    const QSignalBlocker quiet(Grd_Urun);
    const QList<StockItem>& items = m_picker.items();
    Grd_Urun->setRowCount(int(items.size()));
    for (int i = 0; i < items.size(); ++i) {
        Grd_Urun->setItem(i, 0, new QTableWidgetItem(items.at(i).name));
        auto* price = new QTableWidgetItem(formatMoney(items.at(i).salePrice1));
        price->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Grd_Urun->setItem(i, 1, price);
    }
}

void ProductPickerWidget::showCurrent(int row)
{
    {
        // Blocks the grid for this one step, as the row comes from the picker and must not be sent
        // back to it.
        const QSignalBlocker quiet(Grd_Urun);
        if (row >= 0)
            Grd_Urun->setCurrentCell(row, 0);
    }
    // Row -1 empties both labels. saleTypeText() reads the picker's own current row, which
    // setCurrent() stores before it emits the signal, so both labels describe the same item.
    Lbl_Barkod->setText(row >= 0 ? m_picker.items().at(row).barcode : QString());
    Lbl_SatisTuru->setText(m_picker.saleTypeText());
}
