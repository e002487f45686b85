/*
 * Builds the window that books goods into stock: a barcode goes in, the matching item is shown,
 * and buttons receive, waste or zero its level. GoodsReceiving does the work and holds the current
 * item. The window passes it the typed text and the clicks, and showItem() copies the item back
 * into the boxes on currentChanged. A timer blinks the prompt while the window is open;
 * showEvent() starts it and closeEvent() stops it.
 */
#include "store/stock/windows/Tfrmmalgir.h"
#include "common/ui/windows/WindowRole.h"

#include "common/ui/windows/Buttons.h"
#include "common/ui/windows/ColumnWidth.h"
#include "common/ui/windows/FocusColors.h"
#include "common/ui/windows/RecordNavigator.h"
#include "store/stock/GoodsReceiving.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Tfrmmalgir::Tfrmmalgir(Database& db, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), m_receiving(new GoodsReceiving(db, dialogs, this)),
      m_blink(new QTimer(this))
{
    announceAsWindow(this);
    setObjectName(u"Tfrmmalgir"_s);
    setWindowTitle(u"STOK MAL GİR  (Kilo ile satılan ürünleri gram olarak girin)"_s);
    Lbl_Okut = new QLabel(u"Adet girmek istediginiz malın Barkodunu  Okutunuz"_s, this);
    Lbl_Okut->setObjectName(u"Lbl_Okut"_s);
    Edt_Barkod = new QLineEdit(this);
    Edt_Barkod->setObjectName(u"Edt_Barkod"_s);
    fitToColumn(Edt_Barkod, u"STOK"_s, u"STOK_BARKOD"_s);
    Edt_Barkod->setToolTip(u"adet girmek isteginiz malın barkodunu okutun"_s);
    // The prompt beside the box blinks, so the box carries it as its name.
    Edt_Barkod->setAccessibleName(Lbl_Okut->text());
    FocusColors::install(Edt_Barkod);

    auto* item = new QGroupBox(u"şu an işlem yapılan ürün"_s, this);
    auto* form = new QFormLayout(item);
    // Takes the member pointer by reference, so creating the box also fills the member. Box and
    // label belong to the group box, which must exist first.
    const auto field = [&](QLineEdit*& e, const QString& name, const QString& caption, bool readOnly) {
        e = new QLineEdit(item);
        e->setObjectName(name);
        e->setReadOnly(readOnly);
        auto* label = new QLabel(caption, item);
        label->setBuddy(e);
        form->addRow(label, e);
        FocusColors::install(e);
    };
    field(Edt_UrunBarkodu, u"Edt_UrunBarkodu"_s, u"Ürün Barkodu"_s, true);
    // The one box of the four that can be typed in; its text goes to rename() further down.
    field(Edt_UrunAdi, u"Edt_UrunAdi"_s, u"Ürün Adı"_s, false);
    field(Edt_StokMevcutu, u"Edt_StokMevcutu"_s, u"Stok Mevcutu"_s, true);
    field(Edt_AlisFiyati, u"Edt_AlisFiyati"_s, u"Alış Fiyatı"_s, true);
    fitToColumn(Edt_UrunAdi, u"STOK"_s, u"STK_ADI"_s);

    Nav_Stok = new RecordNavigator(dialogs, this);
    Nav_Stok->setObjectName(u"Nav_Stok"_s);
    Nav_Stok->setVisibleButtons(RecordNavigator::moveButtons() | RecordNavigator::Refresh);
    // Move, cancel, refresh and "is an edit open", in that order. Cancel stays empty because its
    // button is not among the visible ones, and the last answer is a fixed no, as this window has
    // no edit mode. Refresh chooses the current item again by its id.
    Nav_Stok->setSteps({[this](RecordNavigator::Button b) {
                            using S = StockCatalog::Step;
                            m_receiving->step(b == RecordNavigator::First   ? S::First
                                              : b == RecordNavigator::Prior ? S::Prior
                                              : b == RecordNavigator::Next  ? S::Next
                                                                            : S::Last);
                        },
                        {},
                        [this] { m_receiving->choose(m_receiving->currentId()); },
                        [] { return false; }});
    // The letter after & works with Alt: G receives, S zeroes and A searches. A new caption must
    // not take one of these letters.
    Btn_AdetGir = namedButton(u"Adet gram &Gir"_s, u"Btn_AdetGir"_s, this);
    Btn_FireGir = namedButton(u"Fire Gir"_s, u"Btn_FireGir"_s, this);
    Btn_Sifirla = namedButton(u"Stok &Sıfırla"_s, u"Btn_Sifirla"_s, this);
    Btn_UrunAra = namedButton(u"Ürün&Ara"_s, u"Btn_UrunAra"_s, this);
    Btn_Kapat = namedButton(u"Kapat"_s, u"Btn_Kapat"_s, this);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(Edt_Barkod);
    top->addWidget(Lbl_Okut);
    layout->addLayout(top);
    layout->addWidget(item);
    layout->addWidget(Nav_Stok);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Btn_AdetGir, Btn_FireGir, Btn_Sifirla, Btn_UrunAra, Btn_Kapat})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(Edt_Barkod, &QLineEdit::textEdited, m_receiving, &GoodsReceiving::setBarcodeText);
    connect(Edt_Barkod, &QLineEdit::returnPressed, m_receiving, &GoodsReceiving::enter);
    // setText() does not raise textEdited, so a text set by GoodsReceiving is not sent back to it
    // as typing.
    connect(m_receiving, &GoodsReceiving::barcodeTextChanged, Edt_Barkod, &QLineEdit::setText);
    connect(m_receiving, &GoodsReceiving::focusBarcode, Edt_Barkod, [this] { Edt_Barkod->setFocus(); });
    connect(m_receiving, &GoodsReceiving::currentChanged, this, &Tfrmmalgir::showItem);
    connect(Edt_UrunAdi, &QLineEdit::editingFinished, this, [this] {
        if (Edt_UrunAdi->isModified()) {
            // Cleared before rename(), so that leaving the box once more does not send the same
            // name twice.
            Edt_UrunAdi->setModified(false);
            m_receiving->rename(Edt_UrunAdi->text());
        }
    });
    connect(Btn_AdetGir, &QPushButton::clicked, m_receiving, &GoodsReceiving::receive);
    connect(Btn_FireGir, &QPushButton::clicked, m_receiving, &GoodsReceiving::waste);
    connect(Btn_Sifirla, &QPushButton::clicked, m_receiving, &GoodsReceiving::zero);
    connect(Btn_UrunAra, &QPushButton::clicked, m_receiving, &GoodsReceiving::search);
    connect(Btn_Kapat, &QPushButton::clicked, this, &QWidget::close);
    // Half a second shown and half a second hidden, so one full blink takes a second.
    m_blink->setInterval(500);
    connect(m_blink, &QTimer::timeout, Lbl_Okut, [this] { Lbl_Okut->setVisible(!Lbl_Okut->isVisible()); });
}

void Tfrmmalgir::showItem()
{
    // Read once, so that the four boxes describe the same item.
    const GoodsReceiving::Shown s = m_receiving->shown();
    Edt_UrunBarkodu->setText(s.barcode);
    Edt_UrunAdi->setText(s.name);
    // The loaded name does not count as typed; otherwise leaving the box could rename the item.
    Edt_UrunAdi->setModified(false);
    Edt_StokMevcutu->setText(s.level);
    Edt_AlisFiyati->setText(s.purchasePrice);
}

void Tfrmmalgir::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // No signal need have come since the last showing, so the boxes are filled here as well. The
    // focus is set last, leaving the window ready for a scan.
    showItem();
    m_blink->start();
    Edt_Barkod->setFocus();
}

void Tfrmmalgir::closeEvent(QCloseEvent* event)
{
    // A hidden window needs no blinking; the next showEvent() starts the timer again.
    m_blink->stop();
    QWidget::closeEvent(event);
    emit closed();
}
