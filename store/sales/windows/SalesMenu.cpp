/*
 * Builds the side menu of the sales screen: a column of buttons, five panels that open below it,
 * three background colours and the cash totals. Buttons reach other windows through openers
 * registered per target, or press function keys and letter commands on the SaleScreen. The
 * SupervisorBand has a say in two places: showBand shows or hides the guarded widgets whenever the
 * band changes, and a click on certain targets also asks it to admit the user. Nearly every action
 * ends in refocus, which gives the keyboard back to the barcode box so that the next scan lands
 * there.
 */
#include "store/sales/windows/SalesMenu.h"

#include "common/ui/Numbers.h"
#include "common/ui/windows/Buttons.h"
#include "store/sales/SaleScreen.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

using namespace Qt::StringLiterals;
using Control = SupervisorBand::Control;

namespace {
// The menu, its open panel and the cash totals share the screen's height with the grid.
constexpr int buttonHeight = 22;

// The right asked as a guarded window opens, whichever button or key reached it.
std::optional<Right> guardOf(SalesMenu::Target target)
{
    switch (target) {
    case SalesMenu::Target::StockWindow:
    case SalesMenu::Target::GoodsReceiving:
        return Right::StokGirisi;
    case SalesMenu::Target::Suppliers:
        return Right::Alis;
    case SalesMenu::Target::Customers:
        return Right::Tahsilat;
    // Targets not named above open without a right being asked.
    default:
        return std::nullopt;
    }
}
} // namespace

// Each panel must be made before buttons are put in it, because panelButton looks the frame up in
// m_panels and uses it unchecked. The closing hidePanels and showBand calls need the panels, the
// guarded list and the total labels complete.
SalesMenu::SalesMenu(SaleScreen& screen, SupervisorBand& band, QLineEdit* barcodeBox, QWidget* parent)
    : QWidget(parent), m_screen(screen), m_band(band), m_barcode(barcodeBox)
{
    setObjectName(u"SalesMenu"_s);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    setFixedWidth(200);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_menu = new QVBoxLayout;
    m_menu->setSpacing(1);
    layout->addLayout(m_menu);

    // The same target also has a button in the stock panel. Both are listed under
    // Target::StockWindow, so one setOpener call enables the two together.
    Btn_StokUrunGir = targetButton(u"Btn_StokUrunGir"_s, u"&Stok Ürün gir"_s, Target::StockWindow);
    Btn_FiyatGor = targetButton(u"Btn_FiyatGor"_s, u"Fiyat Gör"_s, Target::PriceCheck);
    Btn_DepozitoAl = targetButton(u"Btn_DepozitoAl"_s, u"Depozito Al"_s, Target::DepositRefund);
    Btn_SatislariIncele =
        namedButton(u"Satışları İncele"_s, u"Btn_SatislariIncele"_s, this, ButtonKeys::Scanner, buttonHeight);
    Btn_StokIslemleri =
        namedButton(u"Stok İşlemleri"_s, u"Btn_StokIslemleri"_s, this, ButtonKeys::Scanner, buttonHeight);
    Btn_MenuAyarlar =
        namedButton(u"Ayarlar"_s, u"Btn_MenuAyarlar"_s, this, ButtonKeys::Scanner, buttonHeight);
    Btn_Cariler =
        namedButton(u"Çariler Tedarikçiler"_s, u"Btn_Cariler"_s, this, ButtonKeys::Scanner, buttonHeight);
    Btn_SatisIslemleri =
        namedButton(u"Satış İşlemleri"_s, u"Btn_SatisIslemleri"_s, this, ButtonKeys::Scanner, buttonHeight);
    for (QPushButton* b : {Btn_StokUrunGir, Btn_FiyatGor, Btn_DepozitoAl, Btn_SatislariIncele,
                           Btn_StokIslemleri, Btn_MenuAyarlar, Btn_Cariler, Btn_SatisIslemleri})
        m_menu->addWidget(b);
    // The guarded list only governs whether a widget is shown. The right needed to open the window
    // is asked separately, at the click.
    m_guarded.append({Btn_StokUrunGir, Control::StockEntry});
    connect(Btn_SatislariIncele, &QPushButton::clicked, this, [this] { showPanel(Panel::SalesReview); });
    connect(Btn_StokIslemleri, &QPushButton::clicked, this, [this] { showPanel(Panel::Stock); });
    connect(Btn_MenuAyarlar, &QPushButton::clicked, this, [this] { showPanel(Panel::Settings); });
    connect(Btn_Cariler, &QPushButton::clicked, this, [this] { showPanel(Panel::Accounts); });
    connect(Btn_SatisIslemleri, &QPushButton::clicked, this, [this] { showPanel(Panel::SalesOperations); });

    // The window's background: sky blue, lime or black.
    auto* colours = new QHBoxLayout;
    const std::tuple<const char16_t*, const char16_t*, QColor> squares[] = {
        {u"Btn_RenkMavi", u"gök mavisi", QColor(0x87, 0xce, 0xeb)},
        {u"Btn_RenkYesil", u"açık yeşil", QColor(0x00, 0xff, 0x00)},
        {u"Btn_RenkSiyah", u"siyah", QColor(Qt::black)}};
    for (const auto& [name, caption, colour] : squares) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromUtf16(name));
        b->setToolTip(QString::fromUtf16(caption));
        b->setAccessibleName(QString::fromUtf16(caption));
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(22, 22);
        b->setText(u"■"_s);
        // A grey edge keeps each square in sight on any of the three backgrounds.
        b->setStyleSheet(u"background:%1; color:%1; border:1px solid grey;"_s.arg(colour.name()));
        // The colour is copied into the lambda, as the table of squares is gone once the
        // constructor returns.
        connect(b, &QToolButton::clicked, this, [this, c = colour] {
            setBackground(c);
            refocus();
        });
        colours->addWidget(b);
    }
    colours->addStretch();
    layout->addLayout(colours);

    m_panelArea = new QVBoxLayout;
    layout->addLayout(m_panelArea);

    // Stock operations.
    makePanel(Panel::Stock, u"Pnl_StokIslemleri"_s);
    Btn_StokUrunGirPanel = targetButton(u"Btn_StokUrunGirPanel"_s, u"&Stok ürün gir"_s, Target::StockWindow);
    panelButton(Panel::Stock, Btn_StokUrunGirPanel);
    m_guarded.append({Btn_StokUrunGirPanel, Control::StockEntry});
    panelButton(Panel::Stock,
                targetButton(u"Btn_UrunResmiYukle"_s, u"Ürün Resmi Yükle"_s, Target::PictureChange));
    Btn_UrunAdetleri =
        targetButton(u"Btn_UrunAdetleri"_s, u"Ürün adetlerini degiştir"_s, Target::GoodsReceiving);
    panelButton(Panel::Stock, Btn_UrunAdetleri);
    m_guarded.append({Btn_UrunAdetleri, Control::GoodsReceiving});
    panelButton(Panel::Stock, targetButton(u"Btn_UrunGrupu"_s, u"Ürün Grupu Gir"_s, Target::Groups));
    // The button is created on the menu and moved into its panel by panelButton, so its parent at
    // the time of a click is the panel's frame. Without that move the click would hide the whole
    // menu. The panel closes before the key is pressed on the screen, and the focus returns last.
    const auto keyButton = [this](Panel panel, const QString& name, const QString& caption, int key) {
        QPushButton* b = namedButton(caption, name, this, ButtonKeys::Scanner, buttonHeight);
        connect(b, &QPushButton::clicked, this, [this, b, key] {
            b->parentWidget()->hide();
            m_screen.functionKey(key);
            refocus();
        });
        panelButton(panel, b);
    };
    keyButton(Panel::Stock, u"Btn_FaturasizPanel"_s, u"Faturasız mal girişiF9"_s, Qt::Key_F9);
    keyButton(Panel::Stock, u"Btn_FaturaliPanel"_s, u"Faturalı mal Mal alış F10"_s, Qt::Key_F10);

    // Sales review: the day end and the day-by-day window come from the cash desk.
    makePanel(Panel::SalesReview, u"Pnl_SatisInceleme"_s);
    panelButton(Panel::SalesReview,
                targetButton(u"Btn_SatilanUrunler"_s, u"Satılan ürünleri incele"_s, Target::SoldItems));
    panelButton(Panel::SalesReview, targetButton(u"Btn_Satislar"_s, u"Satışları incele"_s, Target::Records));

    // Accounts.
    makePanel(Panel::Accounts, u"Pnl_Cariler"_s);
    Btn_Firmalar = targetButton(u"Btn_Firmalar"_s, u"&Firma/Tedarikçiler"_s, Target::Suppliers);
    Btn_Musteriler = targetButton(u"Btn_Musteriler"_s, u"&Müşteriler"_s, Target::Customers);
    panelButton(Panel::Accounts, Btn_Firmalar);
    panelButton(Panel::Accounts, Btn_Musteriler);
    panelButton(Panel::Accounts,
                targetButton(u"Btn_CariListe"_s, u"Cari liste alacaklarımız"_s, Target::CustomerList));
    m_guarded.append({Btn_Firmalar, Control::Suppliers});
    m_guarded.append({Btn_Musteriler, Control::Customers});

    // Settings, with the band.
    QFrame* settings = makePanel(Panel::Settings, u"Pnl_Ayarlar"_s);
    Lbl_IslemSekli = new QLabel(u"İşlem Şeklini  Degiştirin"_s, settings);
    Lbl_IslemSekli->setObjectName(u"Lbl_IslemSekli"_s);
    // Positions count from the top of a panel that so far holds only its close button: the label
    // goes to 0 and the band row to 1. The buttons added below through panelButton then fall
    // between the band row and the close button.
    static_cast<QVBoxLayout*>(settings->layout())->insertWidget(0, Lbl_IslemSekli);
    m_guarded.append({Lbl_IslemSekli, Control::ModeBox});
    Btn_BantAc =
        namedButton(u"Yetkili girişi bantı aç"_s, u"Btn_BantAc"_s, this, ButtonKeys::Scanner, buttonHeight);
    Img_BantAc = new QToolButton(settings);
    Img_BantAc->setObjectName(u"Img_BantAc"_s);
    Img_BantAc->setText(u"🔑"_s);
    Img_BantAc->setToolTip(Btn_BantAc->text());
    Img_BantAc->setAccessibleName(Btn_BantAc->text());
    Img_BantAc->setFocusPolicy(Qt::NoFocus);
    Btn_BantKapat = namedButton(u"Yetkili çıkışı bantı kapat"_s, u"Btn_BantKapat"_s, this,
                                ButtonKeys::Scanner, buttonHeight);
    Btn_SifreDegistir =
        targetButton(u"Btn_SifreDegistir"_s, u"Yetkili şif değiştir "_s, Target::PasswordChange);
    m_guarded.append({Btn_SifreDegistir, Control::PasswordChange});
    QPushButton* notes = namedButton(u"Takvim not defteri alarm müzik"_s, u"Btn_Takvim"_s, this,
                                     ButtonKeys::Scanner, buttonHeight);
    auto* bandRow = new QHBoxLayout;
    bandRow->addWidget(Btn_BantAc, 1);
    bandRow->addWidget(Img_BantAc);
    // Inserting the row into the panel's layout also makes the settings frame the parent of
    // Btn_BantAc, which was created on the menu.
    static_cast<QVBoxLayout*>(settings->layout())->insertLayout(1, bandRow);
    panelButton(Panel::Settings, Btn_BantKapat);
    panelButton(Panel::Settings, Btn_SifreDegistir);
    panelButton(Panel::Settings, notes);
    connect(Btn_BantAc, &QPushButton::clicked, this, &SalesMenu::openBand);
    connect(Img_BantAc, &QToolButton::clicked, this, &SalesMenu::openBand);
    connect(Btn_BantKapat, &QPushButton::clicked, this, [this] {
        hidePanels();
        m_band.close();
        refocus();
    });
    connect(notes, &QPushButton::clicked, this, [this] { showPanel(Panel::Stock); });

    // Sales operations: keys and letter commands, each closing the panel.
    makePanel(Panel::SalesOperations, u"Pnl_SatisIslemleri"_s);
    keyButton(Panel::SalesOperations, u"Btn_PesinPanel"_s, u"Peşin satış  yap  (F8)"_s, Qt::Key_F8);
    keyButton(Panel::SalesOperations, u"Btn_KrediPanel"_s, u"Kredikartı ile satış F7"_s, Qt::Key_F7);
    keyButton(Panel::SalesOperations, u"Btn_VeresiyePanel"_s, u"Veresiye satış yap (F6)"_s, Qt::Key_F6);
    // Works like keyButton above, but sends a letter command and always fills the sales operations
    // panel.
    const auto letterButton = [this](const QString& name, const QString& caption, QChar letter) {
        QPushButton* b = namedButton(caption, name, this, ButtonKeys::Scanner, buttonHeight);
        connect(b, &QPushButton::clicked, this, [this, b, letter] {
            b->parentWidget()->hide();
            m_screen.letterButton(letter);
            refocus();
        });
        panelButton(Panel::SalesOperations, b);
    };
    letterButton(u"Btn_SonSilPanel"_s, u"Satılan son ürünü sil"_s, u'S');
    letterButton(u"Btn_IptalPanel"_s, u"Satışı  iptal et"_s, u'Y');

    // The cash totals, while the band is open.
    Pnl_KasaToplam = new QFrame(this);
    Pnl_KasaToplam->setObjectName(u"Pnl_KasaToplam"_s);
    Pnl_KasaToplam->setFrameShape(QFrame::StyledPanel);
    auto* totals = new QGridLayout(Pnl_KasaToplam);
    totals->setContentsMargins(4, 2, 4, 2);
    // Creates the caption and value labels on the next row of the grid and stores the value label
    // in the member passed by reference, where showBand later writes the amount.
    const auto total = [&](QLabel*& member, const QString& name, const QString& caption) {
        const int row = totals->rowCount();
        totals->addWidget(new QLabel(caption, Pnl_KasaToplam), row, 0);
        member = new QLabel(Pnl_KasaToplam);
        member->setObjectName(name);
        member->setAccessibleName(caption);
        member->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totals->addWidget(member, row, 1);
    };
    total(Lbl_KasaToplami, u"Lbl_KasaToplami"_s, u"Kasa Toplamı"_s);
    total(Lbl_Kar, u"Lbl_Kar"_s, u"Kar"_s);
    total(Lbl_TahsilatTop, u"Lbl_TahsilatTop"_s, u"Tahsilat top"_s);
    total(Lbl_OdemeTop, u"Lbl_OdemeTop"_s, u"Ödeme Topl"_s);
    layout->addWidget(Pnl_KasaToplam);
    m_guarded.append({Pnl_KasaToplam, Control::CashTotals});
    layout->addStretch();

    // The band's later changes arrive through this signal; the direct call below sets the first
    // state.
    connect(&m_band, &SupervisorBand::changed, this, &SalesMenu::showBand);
    hidePanels();
    showBand();
}

// The button starts disabled and stays so until setOpener supplies something to open. Its target
// may already have other buttons, since m_targets keeps several per target.
QPushButton* SalesMenu::targetButton(const QString& name, const QString& caption, Target target)
{
    QPushButton* b = namedButton(caption, name, this, ButtonKeys::Scanner, buttonHeight);
    b->setEnabled(false);
    m_targets.insert(target, b);
    connect(b, &QPushButton::clicked, this, [this, b, target] {
        // The parent is looked up at the click because panelButton may have moved the button
        // since. A button in the menu column has the menu itself as parent, which is not among the
        // panels and must stay shown.
        if (m_panels.values().contains(b->parentWidget()))
            b->parentWidget()->hide();
        const std::optional<Right> right = guardOf(target);
        // The opener is checked first, so no right is asked when there is nothing to open. A
        // target without a guard opens directly; a refused one opens nothing, and the focus still
        // goes back.
        if (const auto opener = m_openers.value(target); opener && (!right || m_band.admit(*right)))
            opener();
        refocus();
    });
    return b;
}

// The close button is the first thing in the layout, and panelButton counts on it being there. Its
// object name is the panel's name with "Kapat" added, as in "Pnl_CarilerKapat".
QFrame* SalesMenu::makePanel(Panel panel, const QString& name)
{
    auto* frame = new QFrame(this);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    QPushButton* close =
        namedButton(u"Paneli Kapat"_s, name + u"Kapat"_s, frame, ButtonKeys::Scanner, buttonHeight);
    layout->addWidget(close);
    connect(close, &QPushButton::clicked, this, [this, frame] {
        frame->hide();
        refocus();
    });
    m_panels.insert(panel, frame);
    m_panelArea->addWidget(frame);
    return frame;
}

// In a new panel the layout counts 1, so the first button goes to index 0; the second finds a
// count of 2 and goes to index 1, below the first. Buttons therefore keep the order in which they
// are added.
void SalesMenu::panelButton(Panel panel, QPushButton* button)
{
    QFrame* frame = m_panels.value(panel);
    button->setParent(frame);
    auto* layout = static_cast<QVBoxLayout*>(frame->layout());
    // Above "Paneli Kapat", which stays last.
    layout->insertWidget(layout->count() - 1, button);
}

// Replaces the target's earlier opener, if it had one. An empty function disables the target's
// buttons again.
void SalesMenu::setOpener(Target target, std::function<void()> opener)
{
    // Tested before the move, after which the parameter's content can no longer be relied on.
    const bool set = bool(opener);
    m_openers[target] = std::move(opener);
    for (QPushButton* b : m_targets.values(target))
        b->setEnabled(set);
}

// Qt calls slots in the order they were connected, so what the button's owner connected before
// handing it in runs first and refocus after it. A slot connected later would run once the focus
// has already moved.
void SalesMenu::addToMenu(QPushButton* button, std::optional<Control> guard)
{
    button->setParent(this);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedHeight(buttonHeight);
    m_menu->addWidget(button);
    connect(button, &QPushButton::clicked, this, &SalesMenu::refocus);
    // Qt hides a widget when its parent changes, so it has to be shown again. If a guard is given,
    // showBand below may hide it once more.
    button->show();
    if (guard) {
        m_guarded.append({button, *guard});
        showBand();
    }
}

// For buttons handed in by others, which bring their own click action. An action connected before
// this call runs while the panel is still open; the panel then closes and the focus returns.
void SalesMenu::addToPanel(Panel panel, QPushButton* button, std::optional<Control> guard)
{
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedHeight(buttonHeight);
    panelButton(panel, button);
    QFrame* frame = m_panels.value(panel);
    connect(button, &QPushButton::clicked, this, [this, frame] {
        frame->hide();
        refocus();
    });
    if (guard)
        m_guarded.append({button, *guard});
    showBand();
}

// The box belongs to the window, not to this menu; from here on it is shown and hidden with the
// band like the guarded buttons.
void SalesMenu::setModeBox(QWidget* box)
{
    m_guarded.append({box, Control::ModeBox});
    showBand();
}

// Brings everything that depends on the band up to date, and can be called at any time once the
// constructor has built the labels. Making a guarded button visible does not open its panel:
// inside a hidden frame it appears only when the frame is shown.
void SalesMenu::showBand()
{
    for (const auto& [widget, control] : std::as_const(m_guarded))
        widget->setVisible(m_band.visible(control));
    // The screen gets the same answer as the mode box, so the permission and the visible control
    // stay in step.
    m_screen.setModeChangeAllowed(m_band.visible(Control::ModeBox));
    const CashBalances& t = m_band.totals();
    Lbl_KasaToplami->setText(formatMoney(t.total));
    Lbl_Kar->setText(formatMoney(t.profit));
    Lbl_TahsilatTop->setText(formatMoney(t.collections));
    Lbl_OdemeTop->setText(formatMoney(t.payments));
}

// Hiding all panels first keeps at most one open. Pressing the button of the panel that is already
// open leaves it open.
void SalesMenu::showPanel(Panel panel)
{
    hidePanels();
    m_panels.value(panel)->show();
    refocus();
}

void SalesMenu::hidePanels()
{
    for (QFrame* p : std::as_const(m_panels))
        p->hide();
}

// The settings panel is closed before the band is asked to open, and the focus returns whatever
// comes of it.
void SalesMenu::openBand()
{
    m_panels.value(Panel::Settings)->hide();
    m_band.open();
    refocus();
}

// Changes the whole window, not just the menu, and only two roles of its palette, leaving the
// other colours as they were.
void SalesMenu::setBackground(const QColor& colour)
{
    QWidget* w = window();
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), colour);
    // The labels on it in the one of black and white that reads on it.
    const bool light = 0.2126 * colour.redF() + 0.7152 * colour.greenF() + 0.0722 * colour.blueF() > 0.4;
    p.setColor(w->foregroundRole(), light ? QColor(Qt::black) : QColor(Qt::white));
    w->setPalette(p);
    // Without this a child-style widget would not paint the new background colour itself.
    w->setAutoFillBackground(true);
}

// Does nothing while the sales window is hidden, so a late click cannot bring it forward.
void SalesMenu::refocus()
{
    QWidget* w = m_barcode->window();
    if (!w->isVisible())
        return;
    // A box that closed may leave no window active; a window the button
    // opened beside the screen keeps the keyboard until it closes.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Tooltips and popups such as an open combo list do not count as other windows; they are
    // top-level widgets in Qt but would wrongly stop the sales window from being activated.
    const bool otherShown = std::any_of(windows.cbegin(), windows.cend(), [w](const QWidget* other) {
        return other != w && other->isVisible() && other->windowType() != Qt::ToolTip &&
               other->windowType() != Qt::Popup;
    });
    if (!otherShown && !w->isActiveWindow())
        w->activateWindow();
    // Runs even when another window keeps the keyboard: the barcode box is then the sales window's
    // focus widget and receives the keys once that window is active again.
    m_barcode->setFocus();
}
