/*
 * Builds the sales window in its constructor and ties it to a SaleScreen, which holds the state of
 * the sale. Clicks go down to m_screen or its ReceiptSwitch. Their signals come back to set the
 * labels, checked buttons and captions, so the controls show what the screen holds and not what
 * was last clicked. Most handlers end by giving the focus back to the barcode box. The widgets
 * must exist before the connections that use them, so the constructor builds first, connects
 * afterwards, and starts the title timer last.
 */
#include "store/sales/windows/UntAnapas.h"
#include "common/ui/windows/WindowRole.h"

#include "store/sales/PictureKeys.h"
#include "store/sales/windows/TForm34.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QFont sized(int points, bool bold = false)
{
    QFont f;
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

// The spaces at the end are part of the text: rotateTitle() sends the title round in a circle, and
// they keep its end apart from its beginning.
const QString shortcutTitle = QStringLiteral(
    "Kısayol Tuşları F1: anasatış ekranı& F2:hızlı satış ekranı& F3:çari müşteriden iade& F4:iade ürün al& "
    "F5:kendi "
    "tüketimim (eve giden)& F6:veresiye satış& F7:kredi kartı ile satış& F8:peşin satış& S:son satışı sil& "
    "Y:satışı komple sil& L:ürün listesi:    ");

} // namespace

TAnaform::TAnaform(SaleScreen& screen, PictureKeys* pictures, QWidget* parent)
    : SaleWindow(screen, pictures, PictureKeys::salesKeys, KeyCase::Upper, parent)
{
    announceAsWindow(this);
    setObjectName(QStringLiteral("Anaform"));
    setWindowTitle(shortcutTitle);

    // Top band: the mode, unmistakable, then price list, receipt number, date and clock.
    Btn_Fiyat1 = button(QStringLiteral("Btn_Fiyat1"), QStringLiteral("1"));
    Btn_Fiyat2 = button(QStringLiteral("Btn_Fiyat2"), QStringLiteral("2"));
    for (QPushButton* b : {Btn_Fiyat1, Btn_Fiyat2}) {
        b->setCheckable(true);
        b->setFixedSize(48, 40);
        b->setFont(sized(16, true));
    }
    // Price list 1 is shown as chosen until priceListChanged tells of another.
    Btn_Fiyat1->setChecked(true);
    Edt_HizliFisNum = new QLineEdit;
    Edt_HizliFisNum->setObjectName(QStringLiteral("Edt_HizliFisNum"));
    Edt_HizliFisNum->setReadOnly(true);
    // Without focus the box can't take the keyboard away from the barcode box, neither by Tab nor
    // by a click.
    Edt_HizliFisNum->setFocusPolicy(Qt::NoFocus);
    Edt_HizliFisNum->setMaximumWidth(70);
    auto* quickLabel = new QLabel(QStringLiteral("Hızlı Fiş"));
    quickLabel->setBuddy(Edt_HizliFisNum);
    QHBoxLayout* top =
        topBand({new QLabel(QStringLiteral("Fiyat")), Btn_Fiyat1, Btn_Fiyat2, quickLabel, Edt_HizliFisNum});

    Lbl_UrunAdi = new ElidedLabel;
    Lbl_UrunAdi->setObjectName(QStringLiteral("Lbl_UrunAdi"));
    Lbl_UrunBarkod = new QLabel;
    Lbl_UrunBarkod->setObjectName(QStringLiteral("Lbl_UrunBarkod"));
    Lbl_UrunStok = new QLabel;
    Lbl_UrunStok->setObjectName(QStringLiteral("Lbl_UrunStok"));
    // The fonts are set before the minimum widths below are measured. fontMetrics() reads the
    // label's current font, so a font set later would leave the reserved room wrong.
    Lbl_UrunAdi->setFont(sized(16, true));
    Lbl_UrunBarkod->setFont(sized(12));
    Lbl_UrunStok->setFont(sized(12));
    // Room kept for the longest barcode and stock, so that nothing moves from one item to the next.
    Lbl_UrunBarkod->setMinimumWidth(
        Lbl_UrunBarkod->fontMetrics().horizontalAdvance(QStringLiteral("8690000000000 ")));
    Lbl_UrunStok->setMinimumWidth(
        Lbl_UrunStok->fontMetrics().horizontalAdvance(QStringLiteral("Stok: 999999")));
    auto* item = new QHBoxLayout;
    // The name takes what the barcode and the stock leave.
    item->addWidget(Lbl_UrunAdi, 1);
    item->addWidget(Lbl_UrunBarkod);
    item->addWidget(Lbl_UrunStok);

    // The picture keys, below the grid while a group is open.
    auto* pictureGrid = new QGridLayout(Pnl_Urunler);
    // Keys 1-21 fill three rows of seven, and key 22 starts again at the first cell, so the two
    // groups share cells. Key 9 has place 8, which is row 1, column 1; key 30 has place 8 as well.
    // This works because showPictureGroup() leaves only one group visible at a time.
    for (int n = 1; n <= Btn_Resim.size(); ++n) {
        const int place = n <= 21 ? n - 1 : n - 22;
        pictureGrid->addWidget(Btn_Resim.at(n - 1), place / 7, place % 7);
    }
    QPushButton* pictureChange = button(QStringLiteral("Btn_ResimYukle"), QStringLiteral("Ürün Resmi Yükle"));
    QPushButton* picturesClose = button(QStringLiteral("Btn_UrunlerKapat"), QStringLiteral("Paneli Kapat"));
    // Row 3 is the first one free below the keys. Each button spans three of the seven columns,
    // and column 3 between them stays empty.
    pictureGrid->addWidget(pictureChange, 3, 0, 1, 3);
    pictureGrid->addWidget(picturesClose, 3, 4, 1, 3);
    // changePicture() may return no number, and the number it returns counts from 1, hence the
    // bound check and the -1. Only that one button gets its new picture; the others keep theirs.
    // Without picture keys the click just closes the panel and clears the barcode box.
    connect(pictureChange, &QPushButton::clicked, this, [this] {
        Pnl_Urunler->hide();
        if (m_pictures)
            if (const auto n = m_pictures->changePicture(); n && *n <= Btn_Resim.size())
                if (const auto key = m_pictures->key(*n))
                    showPicture(Btn_Resim.at(*n - 1), key->picture);
        m_screen.clearBarcodeBox();
    });
    connect(picturesClose, &QPushButton::clicked, this, [this] {
        Pnl_Urunler->hide();
        Edt_Barkod->setFocus();
    });
    // The panel starts hidden and takes no room in the left column until showPictureGroup() opens
    // it.
    Pnl_Urunler->hide();

    auto* left = new QVBoxLayout;
    left->addLayout(entryRow());
    left->addLayout(item);
    // The grid alone has a stretch here, so it takes the spare height and gives it up when the
    // picture panel opens below.
    left->addWidget(Grd_Satis, 1);
    left->addWidget(Pnl_Urunler);
    left->addLayout(extras());

    // The right-hand side keeps its width.
    const int rightWidth = 360;
    Cmb_ParaUstu = new QComboBox;
    Cmb_ParaUstu->setObjectName(QStringLiteral("Cmb_ParaUstu"));
    Cmb_ParaUstu->addItems({QStringLiteral("paraustu hesapla"), QStringLiteral("hesaplama")});
    // Index 1, no change calculation, is the starting choice. The handler further down treats
    // index 0 as "calculate", so the order of the two entries matters.
    Cmb_ParaUstu->setCurrentIndex(1);
    Cmb_ParaUstu->setFocusPolicy(Qt::NoFocus);
    Btn_Yazici =
        button(QStringLiteral("Btn_Yazici"), QStringLiteral("&Pos yazıcıdan fiş almak için tıklayın"));
    // A click flips the check mark by itself before the switch has answered; the handler of
    // ReceiptSwitch::changed then sets it to the switch's real state.
    Btn_Yazici->setCheckable(true);
    Btn_FisBas = button(QStringLiteral("Btn_FisBas"), m_screen.receiptSwitch().buttonCaption());
    auto* printingRow = new QHBoxLayout;
    printingRow->addWidget(Btn_Yazici, 1);
    printingRow->addWidget(Btn_FisBas);

    auto* notes = new QGridLayout;
    const int banknotes[] = {5, 10, 20, 50, 100, 200};
    for (int i = 0; i < 6; ++i) {
        QPushButton* b =
            button(QStringLiteral("Btn_Para%1").arg(banknotes[i]), QStringLiteral("%1 tl").arg(banknotes[i]));
        b->setMinimumHeight(36);
        // The lambda runs long after the loop has ended, so it keeps its own copy of the amount.
        const int amount = banknotes[i];
        connect(b, &QPushButton::clicked, this, [this, amount] { m_screen.banknote(amount); });
        // Three notes to a row: 50 has i = 3 and lands in row 1, column 0. Row 2 is left for the
        // wide button for the money received.
        notes->addWidget(b, i / 3, i % 3);
    }
    QPushButton* received = button(QStringLiteral("Btn_AlinanPara"), QStringLiteral(" Alınan Parayı Girin"));
    connect(received, &QPushButton::clicked, &m_screen, &SaleScreen::askMoneyReceived);
    notes->addWidget(received, 2, 0, 1, 3);

    auto* rightSide = new QWidget;
    // The fixed width and the width given to totals() are the same value, so change them together.
    // A wider window gives its extra room to the left column.
    rightSide->setFixedWidth(rightWidth);
    auto* right = new QVBoxLayout(rightSide);
    right->setContentsMargins(0, 0, 0, 0);
    right->addLayout(totals(rightWidth));
    right->addWidget(Cmb_ParaUstu);
    right->addLayout(printingRow);
    right->addLayout(notes);
    right->addLayout(quantityKeys());
    right->addLayout(lineButtons());
    right->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 3);
    middle->addWidget(rightSide);

    // The completion keys along the bottom.
    auto* keys = new QGridLayout;
    int keyCount = 0;
    // Places the keys six to a row in the order of the calls. The seventh, Btn_CariIade, opens row
    // 1, and Btn_Kapat as the eleventh has index 10: row 1, column 4. A key added in between moves
    // all those after it.
    auto addKey = [&](QPushButton* b) {
        keys->addWidget(b, keyCount / 6, keyCount % 6);
        ++keyCount;
    };
    addKey(keyButton(QStringLiteral("Btn_Pesin"), QStringLiteral("Peşin Satış     (F8)"), Qt::Key_F8));
    addKey(keyButton(QStringLiteral("Btn_Kredi"), QStringLiteral("Kredi Kartlı Satış (F7)"), Qt::Key_F7));
    addKey(keyButton(QStringLiteral("Btn_Karisik"), QStringLiteral("Karışık Tahsilat"), Qt::Key_F11));
    addKey(keyButton(QStringLiteral("Btn_Veresiye"), QStringLiteral("Veresiye Satis   (F6)"), Qt::Key_F6));
    addKey(keyButton(QStringLiteral("Btn_Tuketim"), QStringLiteral("Kendi  Tüketimim. F5"), Qt::Key_F5));
    addKey(keyButton(QStringLiteral("Btn_Iade"), QStringLiteral("İade ürün al  F4"), Qt::Key_F4));
    addKey(keyButton(QStringLiteral("Btn_CariIade"), QStringLiteral("Çariden İad al f3"), Qt::Key_F3));
    addKey(keyButton(QStringLiteral("Btn_Faturasiz"), QStringLiteral("Faturasız mal girişiF9"), Qt::Key_F9));
    addKey(
        keyButton(QStringLiteral("Btn_Faturali"), QStringLiteral("Faturalı mal Mal alış F10"), Qt::Key_F10));
    addKey(keyButton(QStringLiteral("Btn_Hizli"), QStringLiteral("Hızlısatış Ekranı  (F2)"), Qt::Key_F2));
    // Made with button() and not keyButton(), because it stands for no F-key: its click goes to
    // closeClicked().
    Btn_Kapat = button(QStringLiteral("Btn_Kapat"), QStringLiteral("KAPAT  "));
    Btn_Kapat->setMinimumHeight(56);
    // With the Ignored policy the caption's width doesn't count in the layout, so the column isn't
    // widened by it.
    Btn_Kapat->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    Btn_Kapat->setStyleSheet(QStringLiteral("background:#a02020; color:white; font-weight:bold;"));
    connect(Btn_Kapat, &QPushButton::clicked, this, &TAnaform::closeClicked);
    addKey(Btn_Kapat);

    // The letter commands and the screen's own tools, a row above the keys.
    QGridLayout* commands = commandButtons();
    QPushButton* group1 = button(QStringLiteral("Btn_Urunler1"), QStringLiteral("Ürünler 1"));
    QPushButton* group2 = button(QStringLiteral("Btn_Urunler2"), QStringLiteral("Ürünler 2"));
    connect(group1, &QPushButton::clicked, this, [this] { showPictureGroup(1); });
    connect(group2, &QPushButton::clicked, this, [this] { showPictureGroup(2); });
    addCommand(group1);
    addCommand(group2);
    QPushButton* shortcuts = button(QStringLiteral("Btn_Kisayol"), QStringLiteral("Kısayol Tuşları"));
    connect(shortcuts, &QPushButton::clicked, this, &TAnaform::showShortcuts);
    addCommand(shortcuts);
    addCommand(Btn_Tamekran);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(middleArea(middle), 1);
    layout->addLayout(commands);
    layout->addLayout(keys);

    connect(Btn_Fiyat1, &QPushButton::clicked, this, [this] { m_screen.setPriceList(1); });
    connect(Btn_Fiyat2, &QPushButton::clicked, this, [this] { m_screen.setPriceList(2); });
    // activated comes only from a choice by the user, not from setCurrentIndex(), so setting the
    // box in code doesn't reach the SaleScreen.
    connect(Cmb_ParaUstu, &QComboBox::activated, this, [this](int index) {
        m_screen.setCalculatesChange(index == 0);
        Edt_Barkod->setFocus();
    });
    // Both printing controls toggle the one switch; each then shows its state.
    ReceiptSwitch& printing = m_screen.receiptSwitch();
    // The starting state has to be read here, since changed tells only of later switches.
    Btn_Yazici->setChecked(printing.isOn());
    connect(Btn_Yazici, &QPushButton::clicked, &printing, &ReceiptSwitch::toggle);
    connect(Btn_FisBas, &QPushButton::clicked, &printing, &ReceiptSwitch::toggle);
    // Runs for a toggle from either control or from elsewhere. setChecked() doesn't raise clicked,
    // so bringing the button into line can't toggle the switch again.
    connect(&printing, &ReceiptSwitch::changed, this, [this](bool on) {
        Btn_Yazici->setChecked(on);
        Btn_FisBas->setText(m_screen.receiptSwitch().buttonCaption());
        Edt_Barkod->setFocus();
    });
    connect(&m_screen, &SaleScreen::itemDisplayChanged, this, &TAnaform::showItem);
    // Both buttons are set each time: a click on the list already chosen unchecks its button, and
    // a click on the other leaves two checked until this runs. setChecked() raises no clicked, so
    // setPriceList() isn't called again from here.
    connect(&m_screen, &SaleScreen::priceListChanged, this, [this](int list) {
        Btn_Fiyat1->setChecked(list == 1);
        Btn_Fiyat2->setChecked(list == 2);
    });

    finish();

    // One character every 250 ms moves the title by four characters a second. The window owns the
    // timer, so it ends with the window.
    m_title = new QTimer(this);
    m_title->setInterval(250);
    connect(m_title, &QTimer::timeout, this, &TAnaform::rotateTitle);
    m_title->start();
}

void TAnaform::showQuickReceiptNo(int receiptNo)
{
    Edt_HizliFisNum->setText(QString::number(receiptNo));
}

// The index counts from 0, so i < 21 means keys 1-21. Any group other than 1 shows keys 22 and up.
// The visibility is set before the panel opens, because the two groups lie on the same cells.
void TAnaform::showPictureGroup(int group)
{
    for (int i = 0; i < Btn_Resim.size(); ++i)
        Btn_Resim.at(i)->setVisible(group == 1 ? i < 21 : i >= 21);
    Pnl_Urunler->show();
    Edt_Barkod->setFocus();
}

// Moves the first character to the end: "ABC" becomes "BCA", and after as many steps as there are
// characters the title is back where it began. It works on the title the window has now, so a
// title set elsewhere would rotate too. front() needs at least one character, hence the check.
void TAnaform::rotateTitle()
{
    const QString title = windowTitle();
    if (!title.isEmpty())
        setWindowTitle(title.mid(1) + title.front());
}

void TAnaform::showShortcuts()
{
    // Tells whether a button on this window can be reached by a letter: visible, enabled, and with
    // "&" before that letter in its caption, in either case. For 'p' the caption "&Pos
    // yazıcıdan..." matches. The buttons are looked up on each call, so the answer follows their
    // present state.
    const auto answers = [this](QChar letter) {
        const QList<QAbstractButton*> buttons = findChildren<QAbstractButton*>();
        return std::any_of(buttons.begin(), buttons.end(), [&](const QAbstractButton* b) {
            return b->isVisible() && b->isEnabled() &&
                   b->text().contains(u'&' + QString(letter), Qt::CaseInsensitive);
        });
    };
    // pdfFolder may be unset; an empty folder is passed then, which stands for the printer.
    TForm34 shortcuts(this, pdfFolder ? pdfFolder() : QString(), dialogs, answers);
    shortcuts.exec();
    Edt_Barkod->setFocus();
}

void TAnaform::showItem()
{
    const SaleScreen::ItemDisplay& item = m_screen.itemDisplay();
    Lbl_UrunAdi->setText(item.name);
    Lbl_UrunBarkod->setText(item.barcode);
    // An item without a stock text leaves the label blank instead of showing a bare "Stok: ".
    Lbl_UrunStok->setText(item.stock.isEmpty() ? QString() : QStringLiteral("Stok: ") + item.stock);
}

// The SaleScreen decides first. If its close() returns false, the window stays open and no exit is
// requested; otherwise the window closes before programExitRequested goes out.
void TAnaform::closeClicked()
{
    if (m_screen.close()) {
        close();
        emit programExitRequested();
    }
}
