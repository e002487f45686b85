/*
 * Builds the sales screen's controls and ties them to SaleScreen, which holds the receipt and does
 * the work. The constructor makes the controls, the layout helpers such as topBand, entryRow and
 * totals arrange them, and finish() makes most of the connections and shows the current state, so
 * it comes last. User input goes to the screen as calls, and its signals bring back what to show.
 * After a button's work the keyboard returns to the barcode box, unless the edit panel or a side
 * panel holds it.
 */
#include "store/sales/windows/SaleWindow.h"

#include "store/sales/PictureKeys.h"
#include "store/sales/windows/SaleControls.h"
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

using salewindow::named;
using salewindow::sized;

// Most controls are made without a parent and get one when a layout holding them is set on the
// window. The grid's rows are not read here but in finish().
SaleWindow::SaleWindow(SaleScreen& screen, PictureKeys* pictures, int pictureKeys, KeyCase keyCase,
                       QWidget* parent)
    : QWidget(parent), m_screen(screen), m_pictures(pictures), m_keyCase(keyCase)
{
    resize(1024, 768);
    // The native window does not exist yet, so the frame counts as zero here; showEvent fits
    // again.
    fitToScreen();

    Pnl_Islem = named(new QLabel, QStringLiteral("Pnl_Islem"));
    Pnl_Islem->setFont(sized(20, true));
    Pnl_Islem->setAlignment(Qt::AlignCenter);
    Pnl_Islem->setMinimumWidth(260);
    Pnl_Islem->setAutoFillBackground(true);
    Cmb_Islem = named(new QComboBox, QStringLiteral("Cmb_Islem"));
    // The order matters: finish() and showMode() take index 0 as goods in and index 1 as sale.
    Cmb_Islem->addItems({QStringLiteral("giris"), QStringLiteral("satis")});
    Cmb_Islem->setFont(sized(14));
    // Taking no focus, the box leaves the keyboard with the barcode box when it is used.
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
    // Without a scroll bar the columns must fit by themselves: ColumnFit hides the barcode column
    // where the width is short.
    Grd_Satis->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grd_Satis->setFocusPolicy(Qt::NoFocus);
    Grd_Satis->verticalHeader()->hide();
    // Fixed columns: a long name or a large amount must not push the others about.
    QHeaderView* columns = Grd_Satis->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Fixed);
    // Section 1 is the name, which takes the width that the fixed columns leave.
    columns->setSectionResizeMode(1, QHeaderView::Stretch);
    // A name wider than its column goes on to a second line, never "ZEYTİN…".
    Grd_Satis->setWordWrap(true);
    Grd_Satis->setTextElideMode(Qt::ElideNone);
    // Rows follow their contents, so a name that wraps gets the height for its second line.
    Grd_Satis->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    const QFontMetrics cells(Grd_Satis->font());
    // The numbers keep to their width so that the name has the rest of a 1024-pixel screen.
    columns->setFont(sized(10, true));
    const QFontMetrics titles(columns->font());
    const int pad = 10;
    // Widths are measured from sample texts in the cells' font, so they follow a change of font:
    // here a barcode of 13 digits, below an amount of seven digits with two decimals.
    columns->resizeSection(0, cells.horizontalAdvance(QStringLiteral("8690000000000")) + pad);
    columns->resizeSection(2, cells.horizontalAdvance(QStringLiteral("9999999,99")) + pad);
    // The title and the cells have different fonts, so both are measured and the wider one counts.
    columns->resizeSection(3, std::max(titles.horizontalAdvance(QStringLiteral("Adet / Gram")),
                                       cells.horizontalAdvance(QStringLiteral("99999"))) +
                                  pad);
    columns->resizeSection(4, cells.horizontalAdvance(QStringLiteral("9999999,99")) + pad);
    // The grid becomes its parent and deletes it, so no pointer is kept.
    new ColumnFit(Grd_Satis);

    Pnl_Urunler = named(new QFrame, QStringLiteral("Pnl_Urunler"));
    Pnl_Urunler->setFrameShape(QFrame::StyledPanel);
    // Numbered from 1, as showPictures() expects: key n shows entry n - 1 of the list.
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
        // The caption is also what the screen receives as the key, so changing a caption changes
        // what keypadKey gets.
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
    // The 14 keys fill rows of four, so the count stands at 14 here: row 14 / 4 = 3, column 14 % 4
    // = 2. The close key spans two columns and fills the last row beside "Sil" and "Enter".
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
    // Strong focus lets Tab go on from the two boxes to this button.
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
        // Hidden before the edit is sent, so that refocus(), which runs after this handler, finds
        // the panel closed and goes to the barcode box. The boxes keep their texts while hidden.
        Pnl_Duzenle->hide();
        m_screen.editSelectedLine(Edt_DuzAdet->text(), Edt_DuzFiyat->text());
    });

    Btn_Tamekran = button(QStringLiteral("Btn_Tamekran"), QStringLiteral("Tamekran"));
    connect(Btn_Tamekran, &QPushButton::clicked, this, &SaleWindow::toggleFullScreen);

    // What other subsystems hand in goes below the grid, which gives up the
    // room: the screen must still fit 1024 x 768 with every key whole.
    m_extras = new QVBoxLayout;
}

// Returns a layout with no parent, which the caller must put into the window's layout. Widgets in
// afterMode stand right of the mode box, in the order given.
QHBoxLayout* SaleWindow::topBand(const QList<QWidget*>& afterMode)
{
    auto* top = new QHBoxLayout;
    top->addWidget(Pnl_Islem);
    top->addWidget(Cmb_Islem);
    for (QWidget* w : afterMode)
        top->addWidget(w);
    // The stretch takes the spare width and pushes the receipt number and the clock to the right
    // edge.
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
    // The stretch factor gives the barcode box the width that the labels and the quantity leave.
    entry->addWidget(Edt_Barkod, 1);
    auto* quantityLabel = new QLabel(QStringLiteral("Adet"));
    quantityLabel->setFont(sized(14));
    quantityLabel->setBuddy(Edt_Adedi);
    entry->addWidget(quantityLabel);
    entry->addWidget(Edt_Adedi);
    return entry;
}

// The width is the room in pixels that the caller will give this block; the fonts are chosen for
// it once, here, and do not follow a later resize.
QVBoxLayout* SaleWindow::totals(int width)
{
    // The total, readable from a step away; the face is the largest that
    // holds seven digits in the room the window gives it.
    Pnl_Toplam->setFont(sized(44, true));
    Pnl_Toplam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Pnl_Toplam->setMinimumHeight(110);
    Pnl_Toplam->setStyleSheet(QStringLiteral("background:#102030; color:#40ff70; padding:8px;"));
    QFont f = Pnl_Toplam->font();
    // Taken off are the style sheet's 8 pixels of padding on each side and 16 more: a width of 400
    // leaves 400 - 16 - 16 = 368. A change to the padding must be made here too.
    const int room = width - 2 * 8 - 16;
    // Goes down from 44 one point at a time until the sample fits, and stops at 12 even where it
    // still does not.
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
    // Starts hidden, but showTotals() sets its text all the same, so it is current whenever it is
    // shown.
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

// Call it once, after the layouts are set on the window: the loop over the buttons finds only
// those that are already its children, and a button added later would not give the focus back. A
// second call would double the connections.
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
    // The activated signal comes from the user's choice and not from setCurrentIndex, so
    // showMode() can set the box without calling setMode again.
    connect(Cmb_Islem, &QComboBox::activated, this, [this](int index) {
        m_screen.setMode(index == 0 ? SaleScreen::Mode::GoodsIn : SaleScreen::Mode::Sale);
    });

    // Logic -> controls.
    connect(&m_screen, &SaleScreen::barcodeTextChanged, this, [this](const QString& text) {
        // Setting the text moves the cursor to its end and drops the undo history, so an equal
        // text is left alone while the user types. setText does not emit textEdited, so nothing
        // goes back to the screen.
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
    // Called at once, or the date and time would stay empty for the first second.
    tick();

    // The signals tell of changes only, so what the screen held before they were connected is
    // fetched here.
    showMode(m_screen.mode());
    showTotals(m_screen.totals());
    Edt_FisNum->setText(QString::number(m_screen.receiptNo()));
    // Must come before showCurrentLine(), which looks the line up among the model's rows.
    m_model->reload();
    if (m_screen.currentLine())
        showCurrentLine(*m_screen.currentLine());
    Edt_Barkod->setFocus();
}

QWidget* SaleWindow::middleArea(QHBoxLayout* middle)
{
    // Kept for addSideMenu(), which can be called only after this.
    m_middle = middle;
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("Pnl_Orta"));
    middle->setContentsMargins(0, 0, 0, 0);
    area->setLayout(middle);
    // An ignored size policy keeps the area's own wishes out of the window's minimum size.
    // fitToScreen() grows the window to that minimum, so a crowded middle would otherwise push it
    // past the screen.
    area->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return area;
}

// Besides placing the panel, this enters it in the list that focusBarcodeBox() consults, so typing
// in the panel is not interrupted.
void SaleWindow::addSidePanel(QWidget* panel)
{
    m_extras->addWidget(panel);
    m_sidePanels.append(panel);
}

// Leaves the focus where it is while it lies inside a visible side panel; in any other case, also
// when nothing has the focus, the barcode box takes it.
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
    // Index 0 is the left end, so a menu added later stands left of an earlier one.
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
    // The event comes when the window gains activation and when it loses it; the check lets only
    // the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        refitIfFramed();
        m_screen.activated();
        emit cameToFront();
    }
    QWidget::changeEvent(event);
}

void SaleWindow::refocus()
{
    // The button's own handler may have hidden the window, and activating it then would take the
    // keyboard from whatever came next.
    if (!isVisible())
        return;
    // A box or window that closed may leave no window active.
    if (!isActiveWindow())
        activateWindow();
    // The edit panel is the one place a button sends the typing to on purpose.
    if (!Pnl_Duzenle->isVisible())
        focusBarcodeBox();
}

// The picture keys are read anew on each show, so changes to them appear the next time the window
// opens. The fit follows the base call, when the window can have a native handle and a frame.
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

// Comparing with the frame of the last fit is what ends the cycle: fitToScreen() stores the new
// margins and may move the window, which leads back here through moveEvent, where the margins are
// now equal.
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
        // A button without the property gives 0 and is passed over, so ordinary buttons keep their
        // captions. Picture keys beyond the end of the list are left as they are.
        const int n = b->property("pictureKey").toInt();
        if (n < 1 || n > keys.size())
            continue;
        const PictureKeys::Key& key = keys.at(n - 1);
        const QString name =
            (m_keyCase == KeyCase::Upper ? upperTurkish(key.name) : lowerTurkish(key.name)).trimmed();
        // An empty name, or one of blanks alone, would leave the key bare, so its number stands
        // in.
        b->setText(name.isEmpty() ? QString::number(key.number) : name);
        showPicture(b, key.picture);
    }
}

void SaleWindow::showPicture(QPushButton* button, const QString& file)
{
    // A picture that cannot be read leaves the key with its name alone.
    const QPixmap picture(file);
    // The empty icon also removes a picture shown earlier, which would otherwise stay beside the
    // new name.
    button->setIcon(picture.isNull() ? QIcon() : QIcon(picture));
}

// Places the window so that its frame and contents together fill the target area, since
// setGeometry counts the contents alone. With a frame of 30 pixels above and 1 on each other side,
// 1024 x 768 leaves 1022 x 737 for the contents.
void SaleWindow::fitToScreen()
{
    const QScreen* s = QWidget::screen();
    if (!s)
        return;
    // Remembered so that refitIfFramed() can tell when the frame has changed.
    m_frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect desktop = s->availableGeometry();
    QRect outer = desktop;
    if (!m_fullScreen) {
        outer.setSize(QSize(1024, 768));
        outer.moveCenter(desktop.center());
    }
    QRect inner = outer.marginsRemoved(m_frame);
    // The contents are not made smaller than the layout's minimum; what is missing is added at the
    // right and the bottom, as the top left corner stays.
    inner.setSize(inner.size().expandedTo(minimumSizeHint()));
    if (geometry() != inner)
        setGeometry(inner);
}

void SaleWindow::toggleFullScreen()
{
    // The caption doubles as the state: "Tamekran" means the window is at its normal size and the
    // press enlarges it. Changing the caption's text here or in setFullScreen() alone would break
    // the toggle.
    const bool full = Btn_Tamekran->text() == u"Tamekran";
    setFullScreen(full);
    emit fullScreenChanged(full);
    m_screen.clearBarcodeBox();
}

// Fills the available desktop rather than using the window system's full-screen state, so a task
// bar stays visible. It emits no signal, so a caller can set the size without being told of it as
// a user's change.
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
    // A line id that has no row clears the selection, so the grid does not go on marking an
    // earlier line.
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
        // Saved only when no flash is running. A second miss within the 600 ms would otherwise
        // save the red as the normal look, and the window would stay red.
        m_unflashed = Unflashed{palette(), autoFillBackground()};
        // With the window as context, the call is dropped if the window is destroyed first. A
        // second miss starts no new timer, so the red ends 600 ms after the first.
        QTimer::singleShot(600, this, [this] {
            setPalette(m_unflashed->palette);
            setAutoFillBackground(m_unflashed->autoFill);
            m_unflashed.reset();
        });
    }
    // Built from the saved palette, so every colour but the background stays as it was.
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

// Opens the panel for the screen's current line and does nothing where there is none or the
// receipt is empty. The values are copied in once; the panel does not follow later changes to the
// line.
void SaleWindow::openEditPanel()
{
    if (!m_screen.currentLine() || m_screen.totals().lines == 0)
        return;
    // The line's own numbers: the grid's cells are rounded for reading.
    const OpenLine* line = m_model->line(m_model->rowOf(*m_screen.currentLine()));
    // An id that the grid does not hold gives row -1 and so no line.
    if (!line)
        return;
    Lbl_DuzAdi->setText(line->name);
    Edt_DuzAdet->setText(formatNumber(line->quantity));
    Edt_DuzFiyat->setText(formatNumber(line->price));
    Pnl_Duzenle->show();
    // Opened by a button, the panel keeps this focus: refocus() runs afterwards, sees the panel
    // and leaves the keyboard alone.
    Edt_DuzAdet->setFocus();
}
