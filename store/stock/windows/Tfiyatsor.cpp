/*
 * Looks up an item's name and price by its code and shows them in large type. What is typed, and
 * Enter, go to PriceCheck, which holds the code, name and price; its changed signal makes
 * refresh() copy all three back into the widgets. A timer blinks the prompt from the window's
 * showing until its closing.
 */
#include "store/stock/windows/Tfiyatsor.h"
#include "common/ui/windows/WindowRole.h"

#include "common/ui/windows/Buttons.h"
#include "common/ui/windows/FocusColors.h"
#include "store/stock/PriceCheck.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

Tfiyatsor::Tfiyatsor(Database& db, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), m_check(new PriceCheck(db, dialogs, this)), m_blink(new QTimer(this))
{
    announceAsWindow(this);
    setObjectName(u"Tfiyatsor"_s);
    setWindowTitle(u"Fiyat Sor"_s);
    auto* barkodLabel = new QLabel(u"Barkodu"_s, this);
    Edt_Barkod = new QLineEdit(this);
    Edt_Barkod->setObjectName(u"Edt_Barkod"_s);
    Edt_Barkod->setMaxLength(PriceCheck::maxBarcode());
    barkodLabel->setBuddy(Edt_Barkod);
    FocusColors::install(Edt_Barkod);
    auto* adiLabel = new QLabel(u"Ürün Adı"_s, this);
    auto* fiyatLabel = new QLabel(u"Satış Fiyatı"_s, this);
    Lbl_Adi = new QLabel(this);
    Lbl_Adi->setObjectName(u"Lbl_Adi"_s);
    Lbl_Fiyat = new QLabel(this);
    Lbl_Fiyat->setObjectName(u"Lbl_Fiyat"_s);
    QFont large = font();
    // Two and a half times the window's own font: 9 points become 22.5.
    large.setPointSizeF(large.pointSizeF() * 2.5);
    large.setBold(true);
    for (QLabel* l : {Lbl_Adi, Lbl_Fiyat, adiLabel, fiyatLabel})
        l->setFont(large);
    Lbl_Okut = new QLabel(u"Barkodu Okutunuz"_s, this);
    Lbl_Okut->setObjectName(u"Lbl_Okut"_s);
    Btn_Kapat = namedButton(u"Kapat"_s, u"Btn_Kapat"_s, this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Lbl_Okut, 0, 0, 1, 2);
    grid->addWidget(barkodLabel, 1, 0);
    grid->addWidget(Edt_Barkod, 1, 1);
    grid->addWidget(adiLabel, 2, 0);
    grid->addWidget(Lbl_Adi, 2, 1);
    grid->addWidget(fiyatLabel, 3, 0);
    grid->addWidget(Lbl_Fiyat, 3, 1);
    grid->addWidget(Btn_Kapat, 4, 1, Qt::AlignRight);

    // textEdited, not textChanged: refresh() writes the box with setText(), which must not return
    // to PriceCheck as if it had been typed.
    connect(Edt_Barkod, &QLineEdit::textEdited, m_check, &PriceCheck::setBarcodeText);
    connect(Edt_Barkod, &QLineEdit::returnPressed, m_check, &PriceCheck::enter);
    connect(m_check, &PriceCheck::changed, this, &Tfiyatsor::refresh);
    connect(m_check, &PriceCheck::focusBarcode, Edt_Barkod, [this] { Edt_Barkod->setFocus(); });
    connect(Btn_Kapat, &QPushButton::clicked, this, &QWidget::close);
    m_blink->setInterval(500);
    // Half a second on and half a second off, so one blink takes a second.
    connect(m_blink, &QTimer::timeout, Lbl_Okut, [this] { Lbl_Okut->setVisible(!Lbl_Okut->isVisible()); });
}

void Tfiyatsor::refresh()
{
    // The box is written too, so a code that PriceCheck changes or empties shows that way on
    // screen.
    Edt_Barkod->setText(m_check->barcodeText());
    Lbl_Adi->setText(m_check->name());
    Lbl_Fiyat->setText(m_check->price());
}

void Tfiyatsor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Called on every showing, since the same window and its PriceCheck can be shown again after a
    // close.
    m_check->open();
    m_blink->start();
}

void Tfiyatsor::closeEvent(QCloseEvent* event)
{
    // Otherwise the timer would go on toggling the label of a closed window, as it lives as long
    // as the window object.
    m_blink->stop();
    QWidget::closeEvent(event);
    emit closed();
}
