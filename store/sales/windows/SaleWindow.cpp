#include "store/sales/windows/SaleWindow.h"

#include "store/sales/PictureKeys.h"
#include "store/sales/windows/SaleLinesModel.h"

#include "common/ui/Numbers.h"
#include "common/ui/TurkishText.h"
#include "common/ui/windows/FocusColors.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace {

template <class W> W* named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

QFont sized(int points, bool bold = false)
{
    QFont f;
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

} // namespace

QSize ElidedLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

QSize ElidedLabel::sizeHint() const
{
    return {0, QLabel::sizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    setToolTip(shown == text() ? QString() : text());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(room, int(alignment()), shown);
}

// Keeps a panel that opens over the line grid in the grid's lower right
// corner, whatever the grid's size.
class OverGrid : public QObject {
public:
    OverGrid(QWidget* panel, QTableView* grid)
        : QObject(panel), m_panel(panel), m_viewport(grid->viewport()), m_viewportAlive(grid->viewport())
    {
        panel->installEventFilter(this);
        m_viewport->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Compared as plain objects: while the window is taken down the grid and its viewport
        // may be half gone, and nothing of theirs is to be asked then.
        if (m_viewportAlive && ((watched == m_panel && event->type() == QEvent::Show) ||
                                (watched == m_viewport && event->type() == QEvent::Resize)))
            place();
        return false;
    }

private:
    void place()
    {
        m_panel->adjustSize();
        const QRect room = m_viewport->geometry();
        const QSize size = m_panel->size().boundedTo(room.size());
        m_panel->setGeometry(QRect(room.bottomRight() - QPoint(size.width() - 1, size.height() - 1), size));
        m_panel->raise();
    }
    QWidget* m_panel;
    QWidget* m_viewport;
    QPointer<QObject> m_viewportAlive;
};

// Keeps every column the cashier needs in sight without scrolling: the name
// takes what the numbers leave, and the barcode column shows only where the
// name keeps a readable width beside it.
class ColumnFit : public QObject {
public:
    ColumnFit(QTableView* grid) : QObject(grid), m_grid(grid) { grid->viewport()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            fit();
        return false;
    }

private:
    void fit()
    {
        const QHeaderView* columns = m_grid->horizontalHeader();
        int numbers = 0;
        for (int c = 2; c < columns->count(); ++c)
            numbers += columns->sectionSize(c);
        const int barcode = m_grid->fontMetrics().horizontalAdvance(QStringLiteral("8690000000000")) + 16;
        const int name = m_grid->fontMetrics().horizontalAdvance(QStringLiteral("ZEYTİNYAĞI SIZMA"));
        m_grid->setColumnHidden(0, m_grid->viewport()->width() < numbers + barcode + name);
    }
    QTableView* m_grid;
};

// A picture key: the picture above, as large as the key allows and in its
// own shape, the name below it on one line, cut with "…" where it is too
// long and then whole in the tool tip.
class PictureButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QPushButton::resizeEvent(event);
        caption();
    }
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        option.icon = QIcon();
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
        const QRect room = contentsRoom();
        QRect textRoom = room;
        if (!icon().isNull()) {
            const int line = fontMetrics().height();
            const QRect pictureRoom = room.adjusted(0, 0, 0, -line);
            QPixmap picture = icon().pixmap(icon().availableSizes().value(0, pictureRoom.size()));
            picture = picture.scaled(pictureRoom.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            QRect at(QPoint(), picture.size());
            at.moveCenter(pictureRoom.center());
            painter.drawPixmap(at, picture);
            textRoom.setTop(room.bottom() - line + 1);
        }
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(textRoom, Qt::AlignCenter, caption());
    }

private:
    QRect contentsRoom() const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    }
    // The caption as it fits, the tool tip set to match.
    QString caption()
    {
        QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, contentsRoom().width());
        setToolTip(shown == text() ? QString() : text());
        return shown;
    }
};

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

SaleWindow::SaleWindow(SaleScreen& screen, PictureKeys* pictures, int pictureKeys, KeyCase keyCase,
                       QWidget* parent)
    : QWidget(parent), m_screen(screen), m_pictures(pictures), m_keyCase(keyCase)
{
    resize(1024, 768);
    fitToScreen();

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
    Edt_FisNum = named(new QLineEdit, QStringLiteral("Edt_FisNum"));
    Edt_FisNum->setReadOnly(true);
    Edt_FisNum->setFocusPolicy(Qt::NoFocus);
    Edt_FisNum->setFont(sized(16, true));
    Edt_FisNum->setMaximumWidth(110);
    Lbl_Tarih = named(new QLabel, QStringLiteral("Lbl_Tarih"));
    Lbl_Saat = named(new QLabel, QStringLiteral("Lbl_Saat"));
    Lbl_Tarih->setFont(sized(16));
    Lbl_Saat->setFont(sized(16, true));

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

    m_model = new SaleLinesModel(m_screen, this);
    Grd_Satis = named(new QTableView, QStringLiteral("Grd_Satis"));
    Grd_Satis->setModel(m_model);
    Grd_Satis->setFont(sized(12));
    Grd_Satis->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grd_Satis->setSelectionMode(QAbstractItemView::SingleSelection);
    // The price and quantity cells are typed into on a double click (a double touch), never on a
    // single one: a cell opened by a stray touch would take the scanner's next code as its value.
    Grd_Satis->setEditTriggers(QAbstractItemView::DoubleClicked);
    Grd_Satis->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grd_Satis->setFocusPolicy(Qt::NoFocus);
    Grd_Satis->verticalHeader()->hide();
    // Fixed columns: a long name or a large amount must not push the others about.
    QHeaderView* columns = Grd_Satis->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setSectionResizeMode(1, QHeaderView::Stretch);
    // A name wider than its column goes on to a second line, never "ZEYTİN…".
    Grd_Satis->setWordWrap(true);
    Grd_Satis->setTextElideMode(Qt::ElideNone);
    Grd_Satis->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    const QFontMetrics cells(Grd_Satis->font());
    // The numbers keep to their width so that the name has the rest of a 1024-pixel screen.
    columns->setFont(sized(10, true));
    const QFontMetrics titles(columns->font());
    const int pad = 10;
    columns->resizeSection(0, cells.horizontalAdvance(QStringLiteral("8690000000000")) + pad);
    columns->resizeSection(2, cells.horizontalAdvance(QStringLiteral("9999999,99")) + pad);
    columns->resizeSection(3, std::max(titles.horizontalAdvance(QStringLiteral("Adet / Gram")),
                                       cells.horizontalAdvance(QStringLiteral("99999"))) +
                                  pad);
    columns->resizeSection(4, cells.horizontalAdvance(QStringLiteral("9999999,99")) + pad);
    new ColumnFit(Grd_Satis);

    Pnl_Urunler = named(new QFrame, QStringLiteral("Pnl_Urunler"));
    Pnl_Urunler->setFrameShape(QFrame::StyledPanel);
    for (int n = 1; n <= pictureKeys; ++n)
        Btn_Resim.append(pictureButton(QStringLiteral("Btn_Resim%1").arg(n), n));

    Pnl_Toplam = named(new QLabel, QStringLiteral("Pnl_Toplam"));
    Lbl_Malzeme = named(new QLabel, QStringLiteral("Lbl_Malzeme"));
    Pnl_Kdv = named(new QLabel, QStringLiteral("Pnl_Kdv"));
    Pnl_Kar = named(new QLabel, QStringLiteral("Pnl_Kar"));

    // The on-screen keypad, opened by "Tuş Takımı".
    // The keypad and the edit panel open over the grid's corner: the rest of the screen keeps its place.
    Pnl_TusTakimi = named(new QFrame(Grd_Satis), QStringLiteral("Pnl_TusTakimi"));
    Pnl_TusTakimi->setFrameShape(QFrame::StyledPanel);
    Pnl_TusTakimi->setAutoFillBackground(true);
    new OverGrid(Pnl_TusTakimi, Grd_Satis);
    auto* keypad = new QGridLayout(Pnl_TusTakimi);
    keypad->setSpacing(2);
    const std::pair<const char16_t*, const char16_t*> keypadKeys[] = {
        {u"1", u"Btn_Tus1"},     {u"2", u"Btn_Tus2"},        {u"3", u"Btn_Tus3"}, {u"4", u"Btn_Tus4"},
        {u"5", u"Btn_Tus5"},     {u"6", u"Btn_Tus6"},        {u"7", u"Btn_Tus7"}, {u"8", u"Btn_Tus8"},
        {u"9", u"Btn_Tus9"},     {u",", u"Btn_TusVirgul"},   {u"0", u"Btn_Tus0"}, {u"C", u"Btn_TusC"},
        {u"Sil", u"Btn_TusSil"}, {u"Enter", u"Btn_TusEnter"}};
    int keypadCount = 0;
    for (const auto& [caption, name] : keypadKeys) {
        const QString key = QString::fromUtf16(caption);
        QPushButton* b = button(QString::fromUtf16(name), key);
        b->setMinimumHeight(36);
        connect(b, &QPushButton::clicked, this, [this, key] { m_screen.keypadKey(key); });
        keypad->addWidget(b, keypadCount / 4, keypadCount % 4);
        ++keypadCount;
    }
    QPushButton* keypadClose = button(QStringLiteral("Btn_TusKapat"), QStringLiteral("Kapat"));
    connect(keypadClose, &QPushButton::clicked, this, [this] {
        Pnl_TusTakimi->hide();
        Edt_Barkod->setFocus();
    });
    keypad->addWidget(keypadClose, keypadCount / 4, keypadCount % 4, 1, 2);
    Pnl_TusTakimi->hide();

    Pnl_Duzenle = named(new QFrame(Grd_Satis), QStringLiteral("Pnl_Duzenle"));
    Pnl_Duzenle->setFrameShape(QFrame::StyledPanel);
    Pnl_Duzenle->setAutoFillBackground(true);
    new OverGrid(Pnl_Duzenle, Grd_Satis);
    Edt_DuzAdet = named(new QLineEdit, QStringLiteral("Edt_DuzAdet"));
    Edt_DuzFiyat = named(new QLineEdit, QStringLiteral("Edt_DuzFiyat"));
    Lbl_DuzAdi = named(new QLabel, QStringLiteral("Lbl_DuzAdi"));
    QPushButton* store = button(QStringLiteral("Btn_Duzenle"), QStringLiteral("Kaydı Düzenle"));
    store->setFocusPolicy(Qt::StrongFocus);
    auto* edit = new QGridLayout(Pnl_Duzenle);
    edit->addWidget(Lbl_DuzAdi, 0, 0, 1, 2);
    const auto field = [edit](const QString& caption, QLineEdit* box, int row) {
        auto* label = new QLabel(caption);
        label->setBuddy(box);
        edit->addWidget(label, row, 0);
        edit->addWidget(box, row, 1);
    };
    field(QStringLiteral("Adet"), Edt_DuzAdet, 1);
    field(QStringLiteral("Fiyat"), Edt_DuzFiyat, 2);
    edit->addWidget(store, 3, 1);
    Pnl_Duzenle->hide();
    connect(store, &QPushButton::clicked, this, [this] {
        Pnl_Duzenle->hide();
        m_screen.editSelectedLine(Edt_DuzAdet->text(), Edt_DuzFiyat->text());
    });

    Btn_Tamekran = button(QStringLiteral("Btn_Tamekran"), QStringLiteral("Tamekran"));
    connect(Btn_Tamekran, &QPushButton::clicked, this, &SaleWindow::toggleFullScreen);

    // What other subsystems hand in goes below the grid, which gives up the
    // room: the screen must still fit 1024 x 768 with every key whole.
    m_extras = new QVBoxLayout;
}

QHBoxLayout* SaleWindow::topBand(const QList<QWidget*>& afterMode)
{
    auto* top = new QHBoxLayout;
    top->addWidget(Pnl_Islem);
    top->addWidget(Cmb_Islem);
    for (QWidget* w : afterMode)
        top->addWidget(w);
    top->addStretch();
    auto* receiptLabel = new QLabel(QStringLiteral("Fiş No"));
    receiptLabel->setBuddy(Edt_FisNum);
    top->addWidget(receiptLabel);
    top->addWidget(Edt_FisNum);
    top->addSpacing(12);
    top->addWidget(Lbl_Tarih);
    top->addWidget(Lbl_Saat);
    return top;
}

QHBoxLayout* SaleWindow::entryRow()
{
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
    return entry;
}

QVBoxLayout* SaleWindow::totals(int width)
{
    // The total, readable from a step away; the face is the largest that
    // holds seven digits in the room the window gives it.
    Pnl_Toplam->setFont(sized(44, true));
    Pnl_Toplam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Pnl_Toplam->setMinimumHeight(110);
    Pnl_Toplam->setStyleSheet(QStringLiteral("background:#102030; color:#40ff70; padding:8px;"));
    QFont f = Pnl_Toplam->font();
    const int room = width - 2 * 8 - 16;
    while (f.pointSize() > 12 && QFontMetrics(f).horizontalAdvance(QStringLiteral("9999999,99 TL.")) > room)
        f.setPointSize(f.pointSize() - 1);
    Pnl_Toplam->setFont(f);
    // The count line likewise: a long receipt of weighed items runs to five digits of grams.
    QFont count = sized(12);
    while (count.pointSize() > 8 && QFontMetrics(count).horizontalAdvance(
                                        QStringLiteral("99 Kalem Malzeme, Toplam 99999 Parça/gram")) > width)
        count.setPointSize(count.pointSize() - 1);
    Lbl_Malzeme->setFont(count);
    Pnl_Kdv->setFont(sized(14));
    Pnl_Kar->hide();

    auto* box = new QVBoxLayout;
    box->addWidget(Pnl_Toplam);
    box->addWidget(Lbl_Malzeme);
    auto* vat = new QHBoxLayout;
    vat->addWidget(new QLabel(QStringLiteral("KDV")));
    vat->addWidget(Pnl_Kdv, 1, Qt::AlignRight);
    box->addLayout(vat);
    box->addWidget(Pnl_Kar);
    return box;
}

QGridLayout* SaleWindow::quantityKeys()
{
    auto* quantities = new QGridLayout;
    quantities->setSpacing(2);
    for (int n = 2; n <= 16; ++n) {
        QPushButton* b = button(QStringLiteral("Btn_Adet%1").arg(n), QString::number(n));
        b->setMinimumHeight(30);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        connect(b, &QPushButton::clicked, this, [this, n] { m_screen.setQuantity(n); });
        quantities->addWidget(b, (n - 2) / 8, (n - 2) % 8);
    }
    QPushButton* plusOne = button(QStringLiteral("Btn_AdetArti"), QStringLiteral("+&Adedi"));
    QPushButton* askQuantity = button(QStringLiteral("Btn_AdetGir"), QStringLiteral(" Adet Girin"));
    connect(plusOne, &QPushButton::clicked, &m_screen, &SaleScreen::addOneToQuantity);
    connect(askQuantity, &QPushButton::clicked, &m_screen, &SaleScreen::askQuantity);
    quantities->addWidget(plusOne, 2, 0, 1, 4);
    quantities->addWidget(askQuantity, 2, 4, 1, 4);
    return quantities;
}

QHBoxLayout* SaleWindow::lineButtons()
{
    QPushButton* deleteLine = button(QStringLiteral("Btn_SeciliSil"), QStringLiteral("Şeçili kaydı sil"));
    QPushButton* editLine = button(QStringLiteral("Btn_KayitDuzenle"), QStringLiteral("Kaydı Düzenle"));
    QPushButton* addOne = button(QStringLiteral("Btn_AdetArtir"), QStringLiteral("    Adedi Artır    "));
    connect(deleteLine, &QPushButton::clicked, &m_screen, &SaleScreen::deleteSelectedLine);
    connect(editLine, &QPushButton::clicked, this, &SaleWindow::openEditPanel);
    connect(addOne, &QPushButton::clicked, &m_screen, &SaleScreen::increaseSelectedLine);
    auto* row = new QHBoxLayout;
    row->addWidget(deleteLine);
    row->addWidget(editLine);
    row->addWidget(addOne);
    return row;
}

QGridLayout* SaleWindow::commandButtons()
{
    m_commands = new QGridLayout;
    const std::tuple<const char16_t*, const char16_t*, char16_t> letters[] = {
        {u"Btn_UrunListesi", u"Ürün Listesi", u'L'},     {u"Btn_Tanimsiz", u"Tanımsız Ürün (T)", u'T'},
        {u"Btn_Fiyatla", u"Fiyatla Ürün Sat (F)", u'F'}, {u"Btn_Gramla", u"Gramla Ürün Sat (G)", u'G'},
        {u"Btn_SonSil", u"Son Satışı Sil(S)", u'S'},     {u"Btn_SatisIptal", u"Satışı İptal Et", u'Y'}};
    for (const auto& [name, caption, letter] : letters) {
        QPushButton* b = button(QString::fromUtf16(name), QString::fromUtf16(caption));
        const QChar command(letter);
        connect(b, &QPushButton::clicked, this, [this, command] { m_screen.letterButton(command); });
        addCommand(b);
    }
    QPushButton* keypadOpen = button(QStringLiteral("Btn_TusTakimi"), QStringLiteral("Tuş Takımı"));
    connect(keypadOpen, &QPushButton::clicked, this, [this] {
        Pnl_TusTakimi->setVisible(!Pnl_TusTakimi->isVisible());
        Edt_Barkod->setFocus();
    });
    addCommand(keypadOpen);
    return m_commands;
}

void SaleWindow::addCommand(QPushButton* b)
{
    b->setMinimumHeight(36);
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    new CaptionFit(b);
    m_commands->addWidget(b, m_commandCount / 6, m_commandCount % 6);
    ++m_commandCount;
}

QPushButton* SaleWindow::button(const QString& name, const QString& caption)
{
    auto* b = named(new QPushButton(caption), name);
    // The scanner's input must always land in the barcode box.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QPushButton* SaleWindow::keyButton(const QString& name, const QString& caption, int key)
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
        focusBarcodeBox();
    });
    return b;
}

QPushButton* SaleWindow::pictureButton(const QString& name, int key)
{
    auto* b = named<QPushButton>(new PictureButton(QString::number(key)), name);
    b->setFocusPolicy(Qt::NoFocus);
    b->setProperty("pictureKey", key);
    b->setMinimumHeight(48);
    b->setIconSize(QSize(32, 32));
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    new CaptionFit(b);
    connect(b, &QPushButton::clicked, this, [this, key] {
        if (m_pictures)
            if (const auto k = m_pictures->key(key))
                m_screen.pictureKey(k->barcode);
        Edt_Barkod->setFocus();
    });
    return b;
}

void SaleWindow::finish()
{
    // Controls -> logic.
    connect(Edt_Barkod, &QLineEdit::textEdited, &m_screen, &SaleScreen::setBarcodeText);
    connect(Edt_Barkod, &QLineEdit::returnPressed, &m_screen, &SaleScreen::enter);
    connect(Grd_Satis, &QTableView::clicked, this, [this](const QModelIndex& index) {
        m_screen.selectLine(m_model->lineId(index.row()));
        Edt_Barkod->setFocus();
    });
    // A cell typed into gives the keyboard back to the barcode box once it closes.
    connect(Grd_Satis->itemDelegate(), &QAbstractItemDelegate::closeEditor, Edt_Barkod,
            [this] { Edt_Barkod->setFocus(); });
    connect(Cmb_Islem, &QComboBox::activated, this, [this](int index) {
        m_screen.setMode(index == 0 ? SaleScreen::Mode::GoodsIn : SaleScreen::Mode::Sale);
    });

    // Logic -> controls.
    connect(&m_screen, &SaleScreen::barcodeTextChanged, this, [this](const QString& text) {
        if (Edt_Barkod->text() != text)
            Edt_Barkod->setText(text);
    });
    connect(&m_screen, &SaleScreen::quantityTextChanged, Edt_Adedi, &QLineEdit::setText);
    connect(&m_screen, &SaleScreen::currentLineChanged, this, &SaleWindow::showCurrentLine);
    connect(&m_screen, &SaleScreen::totalsChanged, this, &SaleWindow::showTotals);
    connect(&m_screen, &SaleScreen::receiptNoChanged, this,
            [this](int n) { Edt_FisNum->setText(QString::number(n)); });
    connect(&m_screen, &SaleScreen::modeChanged, this, &SaleWindow::showMode);
    connect(&m_screen, &SaleScreen::notFound, this, &SaleWindow::flashRed);
    connect(&m_screen, &SaleScreen::focusBarcode, Edt_Barkod, [this] { focusBarcodeBox(); });

    FocusColors::install(Edt_Barkod, Edt_DuzAdet, Edt_DuzFiyat);

    // The focus rule, for every button at once: whatever a button did, the
    // scanner's next character lands in the barcode box. Connected last, so
    // it runs after the button's own handler and any box that handler showed.
    for (QPushButton* b : findChildren<QPushButton*>())
        connect(b, &QPushButton::clicked, this, &SaleWindow::refocus);

    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &SaleWindow::tick);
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

QWidget* SaleWindow::middleArea(QHBoxLayout* middle)
{
    m_middle = middle;
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("Pnl_Orta"));
    middle->setContentsMargins(0, 0, 0, 0);
    area->setLayout(middle);
    area->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return area;
}

void SaleWindow::addSidePanel(QWidget* panel)
{
    m_extras->addWidget(panel);
    m_sidePanels.append(panel);
}

void SaleWindow::focusBarcodeBox()
{
    const QWidget* focused = QApplication::focusWidget();
    for (const QWidget* panel : std::as_const(m_sidePanels))
        if (focused && panel->isVisible() && panel->isAncestorOf(focused))
            return;
    Edt_Barkod->setFocus();
}

void SaleWindow::addSideMenu(QWidget* menu)
{
    m_middle->insertWidget(0, menu);
}

void SaleWindow::addButtonRow(const QList<QPushButton*>& buttons)
{
    auto* row = new QHBoxLayout;
    for (QPushButton* b : buttons)
        row->addWidget(b);
    m_extras->addLayout(row);
}

void SaleWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        refitIfFramed();
        m_screen.activated();
        emit cameToFront();
    }
    QWidget::changeEvent(event);
}

void SaleWindow::refocus()
{
    if (!isVisible())
        return;
    // A box or window that closed may leave no window active.
    if (!isActiveWindow())
        activateWindow();
    // The edit panel is the one place a button sends the typing to on purpose.
    if (!Pnl_Duzenle->isVisible())
        focusBarcodeBox();
}

void SaleWindow::showEvent(QShowEvent* event)
{
    showPictures();
    QWidget::showEvent(event);
    fitToScreen();
}

void SaleWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    refitIfFramed();
}

void SaleWindow::refitIfFramed()
{
    // The window manager framed the window, or framed it anew: fit again with that frame.
    if (const QWindow* w = windowHandle(); w && isVisible() && w->frameMargins() != m_frame)
        fitToScreen();
}

void SaleWindow::showPictures()
{
    if (!m_pictures)
        return;
    const QList<PictureKeys::Key> keys = m_pictures->keys(int(Btn_Resim.size()));
    for (QPushButton* b : findChildren<QPushButton*>()) {
        const int n = b->property("pictureKey").toInt();
        if (n < 1 || n > keys.size())
            continue;
        const PictureKeys::Key& key = keys.at(n - 1);
        const QString name =
            (m_keyCase == KeyCase::Upper ? upperTurkish(key.name) : lowerTurkish(key.name)).trimmed();
        b->setText(name.isEmpty() ? QString::number(key.number) : name);
        showPicture(b, key.picture);
    }
}

void SaleWindow::showPicture(QPushButton* button, const QString& file)
{
    // A picture that cannot be read leaves the key with its name alone.
    const QPixmap picture(file);
    button->setIcon(picture.isNull() ? QIcon() : QIcon(picture));
}

void SaleWindow::fitToScreen()
{
    const QScreen* s = QWidget::screen();
    if (!s)
        return;
    m_frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect desktop = s->availableGeometry();
    QRect outer = desktop;
    if (!m_fullScreen) {
        outer.setSize(QSize(1024, 768));
        outer.moveCenter(desktop.center());
    }
    QRect inner = outer.marginsRemoved(m_frame);
    inner.setSize(inner.size().expandedTo(minimumSizeHint()));
    if (geometry() != inner)
        setGeometry(inner);
}

void SaleWindow::toggleFullScreen()
{
    const bool full = Btn_Tamekran->text() == u"Tamekran";
    setFullScreen(full);
    emit fullScreenChanged(full);
    m_screen.clearBarcodeBox();
}

void SaleWindow::setFullScreen(bool full)
{
    m_fullScreen = full;
    fitToScreen();
    Btn_Tamekran->setText(full ? QStringLiteral("Kckekran") : QStringLiteral("Tamekran"));
}

void SaleWindow::showTotals(const SaleTotals& totals)
{
    Pnl_Toplam->setText(totals.amountText());
    Lbl_Malzeme->setText(totals.materialText());
    Pnl_Kdv->setText(totals.vatText());
    Pnl_Kar->setText(totals.profitText());
}

void SaleWindow::showMode(SaleScreen::Mode mode)
{
    const bool sale = mode == SaleScreen::Mode::Sale;
    Cmb_Islem->setCurrentIndex(sale ? 1 : 0);
    Pnl_Islem->setText(sale ? QStringLiteral("SATIŞ") : QStringLiteral("MAL GİRİŞİ"));
    Pnl_Islem->setStyleSheet(sale ? QStringLiteral("background:#1f7a1f; color:white; padding:6px;")
                                  : QStringLiteral("background:#e07000; color:black; padding:6px;"));
}

void SaleWindow::showCurrentLine(int lineId)
{
    const int row = m_model->rowOf(lineId);
    if (row < 0) {
        Grd_Satis->clearSelection();
        return;
    }
    Grd_Satis->selectRow(row);
    Grd_Satis->scrollTo(m_model->index(row, 0));
}

void SaleWindow::flashRed()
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

void SaleWindow::tick()
{
    Lbl_Tarih->setText(m_screen.dateText());
    Lbl_Saat->setText(m_screen.clockText());
}

void SaleWindow::openEditPanel()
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
