/*
 * Connects a supplier picker to a panel with a search box and a grid. When the screen requests the
 * supplier purchase panel the picker is shown, and its signals set the frame's visibility, the
 * search text and the focus. Typing, Enter, double clicks and the close button go back to the
 * picker, which does the choosing and booking.
 */
#include "store/sales/panels/windows/SupplierPanel.h"

#include "common/ui/windows/RecordTableModel.h"
#include "store/sales/SaleScreen.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

// The empty fifth name leaves the prompt label without an objectName. The picker is a child of the
// panel and is destroyed with it.
SupplierPanel::SupplierPanel(Database& db, Dialogs& dialogs, const Clock& clock, SaleScreen& screen,
                             QWidget* parent)
    : PickerPanel({QStringLiteral("Pnl_FirmaSec"),
                   QStringLiteral("Firma Sec"),
                   QStringLiteral("Lbl_FirmaSec"),
                   QStringLiteral("Firma Adını Girin"),
                   {},
                   QStringLiteral("Edt_FirmaAdi")},
                  new QTableView, CloseButton::BesideCaption, parent),
      m_picker(new SupplierPicker(db, dialogs, clock, screen, this))
{
    Lbl_FirmaSec = captionLabel();
    Edt_FirmaAdi = searchBox();
    Btn_Kapat = closeButton();
    Grd_Firma = grid();
    Grd_Firma->setObjectName(QStringLiteral("Grd_Firma"));
    Grd_Firma->setMinimumHeight(100);
    // The model works on the picker's own list, the one confirm() takes the supplier from.
    auto* model =
        new RecordTableModel(m_picker->suppliers(), dialogs,
                             {RecordTableModel::Column{QStringLiteral("FIRMAID"), QStringLiteral("Firma No")},
                              RecordTableModel::Column{QStringLiteral("ADI"), QStringLiteral("Firma Adı")}},
                             this);
    model->attach(Grd_Firma);
    // The sale grid above keeps most of the room: a name is found by typing it.
    setMaximumHeight(210);

    connect(&screen, &SaleScreen::panelRequested, m_picker, [this](SaleScreen::Panel panel) {
        if (panel == SaleScreen::Panel::SupplierPurchase)
            m_picker->show();
    });
    connect(m_picker, &SupplierPicker::shownChanged, this, &QWidget::setVisible);
    connect(m_picker, &SupplierPicker::searchTextChanged, Edt_FirmaAdi, [this](const QString& text) {
        // Text that is already there is not set again, because setText() would move the cursor to
        // the end while the user types in the middle.
        if (Edt_FirmaAdi->text() != text)
            Edt_FirmaAdi->setText(text);
    });
    connect(m_picker, &SupplierPicker::focusSearch, Edt_FirmaAdi, [this] { Edt_FirmaAdi->setFocus(); });
    // textEdited fires for the user's edits but not for setText(), so a text set by the picker is
    // not returned to it as typing.
    connect(Edt_FirmaAdi, &QLineEdit::textEdited, m_picker, &SupplierPicker::setSearchText);
    connect(Edt_FirmaAdi, &QLineEdit::returnPressed, m_picker,
            [this] { m_picker->confirm(SupplierPicker::Path::Typed); });
    connect(Grd_Firma, &QAbstractItemView::doubleClicked, m_picker,
            [this] { m_picker->confirm(SupplierPicker::Path::DoubleClick); });
    connect(this, &PickerPanel::gridEntered, m_picker,
            [this] { m_picker->confirm(SupplierPicker::Path::ListEnter); });
    connect(Btn_Kapat, &QPushButton::clicked, m_picker, &SupplierPicker::hide);
}
