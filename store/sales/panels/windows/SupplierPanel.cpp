#include "store/sales/panels/windows/SupplierPanel.h"

#include "common/ui/windows/Buttons.h"
#include "common/ui/windows/RecordTableModel.h"
#include "store/sales/SaleScreen.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

SupplierPanel::SupplierPanel(Database& db, Dialogs& dialogs, const Clock& clock, SaleScreen& screen,
                             QWidget* parent)
    : QFrame(parent), m_picker(new SupplierPicker(db, dialogs, clock, screen, this))
{
    setObjectName(QStringLiteral("Pnl_FirmaSec"));
    setFrameShape(QFrame::Box);

    Lbl_FirmaSec = new QLabel(QStringLiteral("Firma Sec"), this);
    Lbl_FirmaSec->setObjectName(QStringLiteral("Lbl_FirmaSec"));
    QFont caption = Lbl_FirmaSec->font();
    caption.setBold(true);
    Lbl_FirmaSec->setFont(caption);
    auto* prompt = new QLabel(QStringLiteral("Firma Adını Girin"), this);
    Edt_FirmaAdi = new QLineEdit(this);
    Edt_FirmaAdi->setObjectName(QStringLiteral("Edt_FirmaAdi"));
    Edt_FirmaAdi->setAccessibleName(prompt->text());
    prompt->setBuddy(Edt_FirmaAdi);

    Grd_Firma = new QTableView(this);
    Grd_Firma->setObjectName(QStringLiteral("Grd_Firma"));
    Grd_Firma->setAccessibleName(Lbl_FirmaSec->text());
    Grd_Firma->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grd_Firma->setSelectionMode(QAbstractItemView::SingleSelection);
    Grd_Firma->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grd_Firma->horizontalHeader()->setStretchLastSection(true);
    Grd_Firma->verticalHeader()->hide();
    Grd_Firma->setMinimumHeight(100);
    auto* model =
        new RecordTableModel(m_picker->suppliers(), dialogs,
                             {RecordTableModel::Column{QStringLiteral("FIRMAID"), QStringLiteral("Firma No")},
                              RecordTableModel::Column{QStringLiteral("ADI"), QStringLiteral("Firma Adı")}},
                             this);
    model->attach(Grd_Firma);
    Grd_Firma->installEventFilter(this);

    Btn_Kapat = namedButton(QStringLiteral("Kapat"), QStringLiteral("Btn_Kapat"), this);

    auto* top = new QHBoxLayout;
    top->addWidget(Lbl_FirmaSec);
    top->addStretch();
    top->addWidget(Btn_Kapat);
    auto* search = new QHBoxLayout;
    search->addWidget(prompt);
    search->addWidget(Edt_FirmaAdi, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(search);
    layout->addWidget(Grd_Firma, 1);
    // The sale grid above keeps most of the room: a name is found by typing it.
    setMaximumHeight(210);
    hide();

    connect(&screen, &SaleScreen::panelRequested, m_picker, [this](SaleScreen::Panel panel) {
        if (panel == SaleScreen::Panel::SupplierPurchase)
            m_picker->show();
    });
    connect(m_picker, &SupplierPicker::shownChanged, this, &QWidget::setVisible);
    connect(m_picker, &SupplierPicker::searchTextChanged, Edt_FirmaAdi, [this](const QString& text) {
        if (Edt_FirmaAdi->text() != text)
            Edt_FirmaAdi->setText(text);
    });
    connect(m_picker, &SupplierPicker::focusSearch, Edt_FirmaAdi, [this] { Edt_FirmaAdi->setFocus(); });
    connect(Edt_FirmaAdi, &QLineEdit::textEdited, m_picker, &SupplierPicker::setSearchText);
    connect(Edt_FirmaAdi, &QLineEdit::returnPressed, m_picker,
            [this] { m_picker->confirm(SupplierPicker::Path::Typed); });
    connect(Grd_Firma, &QAbstractItemView::doubleClicked, m_picker,
            [this] { m_picker->confirm(SupplierPicker::Path::DoubleClick); });
    connect(Btn_Kapat, &QPushButton::clicked, m_picker, &SupplierPicker::hide);
}

bool SupplierPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Grd_Firma && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_picker->confirm(SupplierPicker::Path::ListEnter);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
