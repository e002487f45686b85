#include "store/sales/windows/UntAnapas.h"

#include "store/sales/windows/SaleLinesModel.h"

#include "common/ui/Numbers.h"
#include "common/ui/windows/FocusColors.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

template <class W> W* named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

// Sets a button's caption smaller, down to a floor, where its room at the
// current window size is too narrow for the caption at its own size.
class CaptionFit : public QObject {
public:
    CaptionFit(QPushButton* button) : QObject(button), m_button(button), m_font(button->font())
    {
        button->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            fit();
        return false;
    }

private:
    void fit()
    {
        QStyleOptionButton option;
        option.initFrom(m_button);
        option.text = m_button->text();
        const int room =
            m_button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, m_button).width();
        const QString text = QString(m_button->text()).remove(u'&');
        QFont f = m_font;
        while (f.pointSizeF() > 7 && QFontMetrics(f).horizontalAdvance(text) > room)
            f.setPointSizeF(f.pointSizeF() - 0.5);
        if (f != m_button->font())
            m_button->setFont(f);
    }

    QPushButton* m_button;
    QFont m_font;
};

QFont sized(int points, bool bold = false)
{
    QFont f;
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

const QString shortcutTitle = QStringLiteral(
    "Kısayol Tuşları F1: anasatış ekranı& F2:hızlı satış ekranı& F3:çari müşteriden iade& F4:iade ürün al& "
    "F5:kendi "
    "tüketimim (eve giden)& F6:veresiye satış& F7:kredi kartı ile satış& F8:peşin satış& S:son satışı sil& "
    "Y:satışı komple sil& L:ürün listesi:    ");

} // namespace

TAnaform::TAnaform(SaleScreen& screen, QWidget* parent) : QWidget(parent), m_screen(screen)
{
    setObjectName(QStringLiteral("Anaform"));
    setWindowTitle(shortcutTitle);
    resize(1024, 768);

    // Top band: the mode, unmistakable, then price list, receipt number, date and clock.
    Pnl_Islem = named(new QLabel, QStringLiteral("Pnl_Islem"));
    Pnl_Islem->setFont(sized(20, true));
    Pnl_Islem->setAlignment(Qt::AlignCenter);
    Pnl_Islem->setMinimumWidth(260);
    Pnl_Islem->setAutoFillBackground(true);
    Cmb_Islem = named(new QComboBox, QStringLiteral("Cmb_Islem"));
    Cmb_Islem->addItems({QStringLiteral("giris"), QStringLiteral("satis")});
    Cmb_Islem->setFont(sized(14));
    Cmb_Islem->setFocusPolicy(Qt::NoFocus);
    Cmb_Islem->setVisible(m_screen.canChangeMode());
    Btn_Fiyat1 = button(QStringLiteral("Btn_Fiyat1"), QStringLiteral("1"));
    Btn_Fiyat2 = button(QStringLiteral("Btn_Fiyat2"), QStringLiteral("2"));
    for (QPushButton* b : {Btn_Fiyat1, Btn_Fiyat2}) {
        b->setCheckable(true);
        b->setFixedSize(48, 40);
        b->setFont(sized(16, true));
    }
    Btn_Fiyat1->setChecked(true);
    Edt_FisNum = named(new QLineEdit, QStringLiteral("Edt_FisNum"));
    Edt_FisNum->setReadOnly(true);
    Edt_FisNum->setFocusPolicy(Qt::NoFocus);
    Edt_FisNum->setFont(sized(16, true));
    Edt_FisNum->setMaximumWidth(110);
    Lbl_Tarih = named(new QLabel, QStringLiteral("Lbl_Tarih"));
    Lbl_Saat = named(new QLabel, QStringLiteral("Lbl_Saat"));
    Lbl_Tarih->setFont(sized(16));
    Lbl_Saat->setFont(sized(16, true));

    auto* top = new QHBoxLayout;
    top->addWidget(Pnl_Islem);
    top->addWidget(Cmb_Islem);
    top->addSpacing(12);
    top->addWidget(new QLabel(QStringLiteral("Fiyat")));
    top->addWidget(Btn_Fiyat1);
    top->addWidget(Btn_Fiyat2);
    top->addStretch();
    auto* receiptLabel = new QLabel(QStringLiteral("Fiş No"));
    receiptLabel->setBuddy(Edt_FisNum);
    top->addWidget(receiptLabel);
    top->addWidget(Edt_FisNum);
    top->addSpacing(12);
    top->addWidget(Lbl_Tarih);
    top->addWidget(Lbl_Saat);

    // The barcode box, big, with the quantity beside it.
    Edt_Barkod = named(new QLineEdit, QStringLiteral("Edt_Barkod"));
    Edt_Barkod->setFont(sized(28, true));
    Edt_Barkod->setMinimumHeight(64);
    Edt_Adedi = named(new QLineEdit, QStringLiteral("Edt_Adedi"));
    Edt_Adedi->setReadOnly(true);
    Edt_Adedi->setFocusPolicy(Qt::NoFocus);
    Edt_Adedi->setFont(sized(28, true));
    Edt_Adedi->setMinimumHeight(64);
    Edt_Adedi->setMaximumWidth(110);
    Edt_Adedi->setAlignment(Qt::AlignCenter);
    auto* entry = new QHBoxLayout;
    auto* barcodeLabel = new QLabel(QStringLiteral("Barkod"));
    barcodeLabel->setFont(sized(14));
    barcodeLabel->setBuddy(Edt_Barkod);
    entry->addWidget(barcodeLabel);
    entry->addWidget(Edt_Barkod, 1);
    auto* quantityLabel = new QLabel(QStringLiteral("Adet"));
    quantityLabel->setFont(sized(14));
    quantityLabel->setBuddy(Edt_Adedi);
    entry->addWidget(quantityLabel);
    entry->addWidget(Edt_Adedi);

    Lbl_UrunAdi = named(new QLabel, QStringLiteral("Lbl_UrunAdi"));
    Lbl_UrunBarkod = named(new QLabel, QStringLiteral("Lbl_UrunBarkod"));
    Lbl_UrunStok = named(new QLabel, QStringLiteral("Lbl_UrunStok"));
    Lbl_UrunAdi->setFont(sized(16, true));
    Lbl_UrunBarkod->setFont(sized(12));
    Lbl_UrunStok->setFont(sized(12));
    auto* item = new QHBoxLayout;
    item->addWidget(Lbl_UrunAdi, 3);
    item->addWidget(Lbl_UrunBarkod, 2);
    item->addWidget(Lbl_UrunStok, 1);

    m_model = new SaleLinesModel(m_screen, this);
    Grd_Satis = named(new QTableView, QStringLiteral("Grd_Satis"));
    Grd_Satis->setModel(m_model);
    Grd_Satis->setFont(sized(13));
    Grd_Satis->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grd_Satis->setSelectionMode(QAbstractItemView::SingleSelection);
    Grd_Satis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grd_Satis->setFocusPolicy(Qt::NoFocus);
    Grd_Satis->verticalHeader()->hide();
    Grd_Satis->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Grd_Satis->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    auto* left = new QVBoxLayout;
    left->addLayout(entry);
    left->addLayout(item);
    left->addWidget(Grd_Satis, 1);

    // The total, readable from a step away.
    Pnl_Toplam = named(new QLabel, QStringLiteral("Pnl_Toplam"));
    Pnl_Toplam->setFont(sized(44, true));
    Pnl_Toplam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Pnl_Toplam->setMinimumHeight(110);
    Pnl_Toplam->setStyleSheet(QStringLiteral("background:#102030; color:#40ff70; padding:8px;"));
    Lbl_Malzeme = named(new QLabel, QStringLiteral("Lbl_Malzeme"));
    Lbl_Malzeme->setFont(sized(12));
    Pnl_Kdv = named(new QLabel, QStringLiteral("Pnl_Kdv"));
    Pnl_Kdv->setFont(sized(14));
    Pnl_Kar = named(new QLabel, QStringLiteral("Pnl_Kar"));
    Pnl_Kar->hide();
    auto* vat = new QHBoxLayout;
    vat->addWidget(new QLabel(QStringLiteral("KDV")));
    vat->addWidget(Pnl_Kdv, 1, Qt::AlignRight);

    Cmb_ParaUstu = named(new QComboBox, QStringLiteral("Cmb_ParaUstu"));
    Cmb_ParaUstu->addItems({QStringLiteral("paraustu hesapla"), QStringLiteral("hesaplama")});
    Cmb_ParaUstu->setCurrentIndex(1);
    Cmb_ParaUstu->setFocusPolicy(Qt::NoFocus);
    Btn_Yazici =
        button(QStringLiteral("Btn_Yazici"), QStringLiteral("&Pos yazıcıdan fiş almak için tıklayın"));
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
        const int amount = banknotes[i];
        connect(b, &QPushButton::clicked, this, [this, amount] { m_screen.banknote(amount); });
        notes->addWidget(b, i / 3, i % 3);
    }

    QPushButton* deleteLine = button(QStringLiteral("Btn_SeciliSil"), QStringLiteral("Şeçili kaydı sil"));
    QPushButton* editLine = button(QStringLiteral("Btn_KayitDuzenle"), QStringLiteral("Kaydı Düzenle"));
    QPushButton* addOne = button(QStringLiteral("Btn_AdetArtir"), QStringLiteral("    Adedi Artır    "));
    connect(deleteLine, &QPushButton::clicked, &m_screen, &SaleScreen::deleteSelectedLine);
    connect(editLine, &QPushButton::clicked, this, &TAnaform::openEditPanel);
    connect(addOne, &QPushButton::clicked, &m_screen, &SaleScreen::increaseSelectedLine);
    auto* lineButtons = new QHBoxLayout;
    lineButtons->addWidget(deleteLine);
    lineButtons->addWidget(editLine);
    lineButtons->addWidget(addOne);

    Pnl_Duzenle = named(new QFrame, QStringLiteral("Pnl_Duzenle"));
    Pnl_Duzenle->setFrameShape(QFrame::StyledPanel);
    Edt_DuzAdet = named(new QLineEdit, QStringLiteral("Edt_DuzAdet"));
    Edt_DuzFiyat = named(new QLineEdit, QStringLiteral("Edt_DuzFiyat"));
    Lbl_DuzAdi = named(new QLabel, QStringLiteral("Lbl_DuzAdi"));
    QPushButton* store = button(QStringLiteral("Btn_Duzenle"), QStringLiteral("Kaydı Düzenle"));
    store->setFocusPolicy(Qt::StrongFocus);
    auto* edit = new QGridLayout(Pnl_Duzenle);
    edit->addWidget(Lbl_DuzAdi, 0, 0, 1, 2);
    edit->addWidget(new QLabel(QStringLiteral("Adet")), 1, 0);
    edit->addWidget(Edt_DuzAdet, 1, 1);
    edit->addWidget(new QLabel(QStringLiteral("Fiyat")), 2, 0);
    edit->addWidget(Edt_DuzFiyat, 2, 1);
    edit->addWidget(store, 3, 1);
    Pnl_Duzenle->hide();
    connect(store, &QPushButton::clicked, this, [this] {
        Pnl_Duzenle->hide();
        m_screen.editSelectedLine(Edt_DuzAdet->text(), Edt_DuzFiyat->text());
    });

    auto* right = new QVBoxLayout;
    right->addWidget(Pnl_Toplam);
    right->addWidget(Lbl_Malzeme);
    right->addLayout(vat);
    right->addWidget(Pnl_Kar);
    right->addWidget(Cmb_ParaUstu);
    right->addLayout(printingRow);
    right->addLayout(notes);
    right->addLayout(lineButtons);
    right->addWidget(Pnl_Duzenle);
    right->addStretch();
    m_side = right;

    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 3);
    middle->addLayout(right, 2);

    // The completion keys along the bottom.
    auto* keys = new QGridLayout;
    int keyCount = 0;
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
    Btn_Kapat = button(QStringLiteral("Btn_Kapat"), QStringLiteral("KAPAT  "));
    Btn_Kapat->setMinimumHeight(56);
    Btn_Kapat->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    Btn_Kapat->setStyleSheet(QStringLiteral("background:#a02020; color:white; font-weight:bold;"));
    connect(Btn_Kapat, &QPushButton::clicked, this, &TAnaform::closeClicked);
    addKey(Btn_Kapat);

    auto* layout = new QVBoxLayout(this);
    m_layout = layout;
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(keys);

    // Controls -> logic.
    connect(Edt_Barkod, &QLineEdit::textEdited, &m_screen, &SaleScreen::setBarcodeText);
    connect(Edt_Barkod, &QLineEdit::returnPressed, &m_screen, &SaleScreen::enter);
    connect(Grd_Satis, &QTableView::clicked, this, [this](const QModelIndex& index) {
        m_screen.selectLine(m_model->lineId(index.row()));
        Edt_Barkod->setFocus();
    });
    connect(Cmb_Islem, &QComboBox::activated, this, [this](int index) {
        m_screen.setMode(index == 0 ? SaleScreen::Mode::GoodsIn : SaleScreen::Mode::Sale);
    });
    connect(Btn_Fiyat1, &QPushButton::clicked, this, [this] { m_screen.setPriceList(1); });
    connect(Btn_Fiyat2, &QPushButton::clicked, this, [this] { m_screen.setPriceList(2); });
    connect(Cmb_ParaUstu, &QComboBox::activated, this, [this](int index) {
        m_screen.setCalculatesChange(index == 0);
        Edt_Barkod->setFocus();
    });
    // Both printing controls toggle the one switch; each then shows its state.
    ReceiptSwitch& printing = m_screen.receiptSwitch();
    Btn_Yazici->setChecked(printing.isOn());
    connect(Btn_Yazici, &QPushButton::clicked, &printing, &ReceiptSwitch::toggle);
    connect(Btn_FisBas, &QPushButton::clicked, &printing, &ReceiptSwitch::toggle);
    connect(&printing, &ReceiptSwitch::changed, this, [this](bool on) {
        Btn_Yazici->setChecked(on);
        Btn_FisBas->setText(m_screen.receiptSwitch().buttonCaption());
        Edt_Barkod->setFocus();
    });

    // Logic -> controls.
    connect(&m_screen, &SaleScreen::barcodeTextChanged, this, [this](const QString& text) {
        if (Edt_Barkod->text() != text)
            Edt_Barkod->setText(text);
    });
    connect(&m_screen, &SaleScreen::quantityTextChanged, Edt_Adedi, &QLineEdit::setText);
    connect(&m_screen, &SaleScreen::currentLineChanged, this, &TAnaform::showCurrentLine);
    connect(&m_screen, &SaleScreen::totalsChanged, this, &TAnaform::showTotals);
    connect(&m_screen, &SaleScreen::itemDisplayChanged, this, &TAnaform::showItem);
    connect(&m_screen, &SaleScreen::receiptNoChanged, this,
            [this](int n) { Edt_FisNum->setText(QString::number(n)); });
    connect(&m_screen, &SaleScreen::modeChanged, this, &TAnaform::showMode);
    connect(&m_screen, &SaleScreen::priceListChanged, this, [this](int list) {
        Btn_Fiyat1->setChecked(list == 1);
        Btn_Fiyat2->setChecked(list == 2);
    });
    connect(&m_screen, &SaleScreen::notFound, this, &TAnaform::flashRed);
    connect(&m_screen, &SaleScreen::focusBarcode, Edt_Barkod, [this] { Edt_Barkod->setFocus(); });

    FocusColors::install(Edt_Barkod, Edt_DuzAdet, Edt_DuzFiyat);

    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &TAnaform::tick);
    m_clock->start();
    tick();

    showMode(m_screen.mode());
    showTotals(m_screen.totals());
    Edt_FisNum->setText(QString::number(m_screen.receiptNo()));
    m_model->reload();
    if (m_screen.currentLine())
        showCurrentLine(*m_screen.currentLine());
    Edt_Barkod->setFocus();
}

QPushButton* TAnaform::button(const QString& name, const QString& caption)
{
    auto* b = named(new QPushButton(caption), name);
    // The scanner's input must always land in the barcode box.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QPushButton* TAnaform::keyButton(const QString& name, const QString& caption, int key)
{
    QPushButton* b = button(name, caption);
    b->setMinimumHeight(56);
    b->setFont(sized(10, true));
    // Six keys share a row of the 1024 pixels whatever their captions.
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    new CaptionFit(b);
    if (key == Qt::Key_F8)
        b->setStyleSheet(QStringLiteral("background:#1f7a1f; color:white;"));
    connect(b, &QPushButton::clicked, this, [this, key] {
        m_screen.functionKey(key);
        Edt_Barkod->setFocus();
    });
    return b;
}

void TAnaform::addSidePanel(QWidget* panel)
{
    m_side->insertWidget(m_side->count() - 1, panel);
}

void TAnaform::addButtonRow(const QList<QPushButton*>& buttons)
{
    auto* row = new QHBoxLayout;
    for (QPushButton* b : buttons)
        row->addWidget(b);
    m_layout->insertLayout(m_layout->count() - 1, row);
}

void TAnaform::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_screen.activated();
    QWidget::changeEvent(event);
}

void TAnaform::showTotals(const SaleTotals& totals)
{
    Pnl_Toplam->setText(totals.amountText());
    Lbl_Malzeme->setText(totals.materialText());
    Pnl_Kdv->setText(totals.vatText());
    Pnl_Kar->setText(totals.profitText());
}

void TAnaform::showMode(SaleScreen::Mode mode)
{
    const bool sale = mode == SaleScreen::Mode::Sale;
    Cmb_Islem->setCurrentIndex(sale ? 1 : 0);
    Pnl_Islem->setText(sale ? QStringLiteral("SATIŞ") : QStringLiteral("MAL GİRİŞİ"));
    Pnl_Islem->setStyleSheet(sale ? QStringLiteral("background:#1f7a1f; color:white; padding:6px;")
                                  : QStringLiteral("background:#e07000; color:black; padding:6px;"));
}

void TAnaform::showItem()
{
    const SaleScreen::ItemDisplay& item = m_screen.itemDisplay();
    Lbl_UrunAdi->setText(item.name);
    Lbl_UrunBarkod->setText(item.barcode);
    Lbl_UrunStok->setText(item.stock.isEmpty() ? QString() : QStringLiteral("Stok: ") + item.stock);
}

void TAnaform::showCurrentLine(int lineId)
{
    const int row = m_model->rowOf(lineId);
    if (row < 0) {
        Grd_Satis->clearSelection();
        return;
    }
    Grd_Satis->selectRow(row);
    Grd_Satis->scrollTo(m_model->index(row, 0));
}

void TAnaform::flashRed()
{
    // Only the window's own background changes: a style sheet would re-polish
    // every child and drop the fonts they were given.
    if (!m_unflashed) {
        m_unflashed = Unflashed{palette(), autoFillBackground()};
        QTimer::singleShot(600, this, [this] {
            setPalette(m_unflashed->palette);
            setAutoFillBackground(m_unflashed->autoFill);
            m_unflashed.reset();
        });
    }
    QPalette red = m_unflashed->palette;
    red.setColor(backgroundRole(), QColor(0xd0, 0x10, 0x10));
    setPalette(red);
    setAutoFillBackground(true);
}

void TAnaform::tick()
{
    Lbl_Tarih->setText(m_screen.dateText());
    Lbl_Saat->setText(m_screen.clockText());
}

void TAnaform::openEditPanel()
{
    if (!m_screen.currentLine() || m_screen.totals().lines == 0)
        return;
    // The line's own numbers: the grid's cells are rounded for reading.
    const OpenLine* line = m_model->line(m_model->rowOf(*m_screen.currentLine()));
    if (!line)
        return;
    Lbl_DuzAdi->setText(line->name);
    Edt_DuzAdet->setText(formatNumber(line->quantity));
    Edt_DuzFiyat->setText(formatNumber(line->price));
    Pnl_Duzenle->show();
    Edt_DuzAdet->setFocus();
}

void TAnaform::closeClicked()
{
    if (m_screen.close()) {
        close();
        emit programExitRequested();
    }
}
