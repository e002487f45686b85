/*
 * Builds the button rows of the sales windows and connects each press to the sale logic in
 * m_screen. The buttons start in one helper that gives them an object name and keeps them out of
 * the focus chain; picture keys do the same for themselves. Row builders return layouts for the
 * window to place, and the command row also stays reachable through m_commands so that buttons can
 * be added to it later.
 */
#include "store/sales/windows/SaleWindow.h"

#include "store/sales/PictureKeys.h"
#include "store/sales/windows/SaleControls.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

// The key rows of the sales windows: the quantity keys, the line buttons, the
// letter commands, the function keys and the picture keys.

using salewindow::named;
using salewindow::sized;

// Eight keys to a row: n = 2 gives row 0, column 0; n = 9 the last column of row 0; n = 10 starts
// row 1; n = 16 ends at row 1, column 6. The two wider buttons then split row 2, four columns
// each, so changing the range of n means moving them too.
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

// Has to run before any addCommand call, because it creates the grid that addCommand writes to.
QGridLayout* SaleWindow::commandButtons()
{
    m_commands = new QGridLayout;
    const std::tuple<const char16_t*, const char16_t*, char16_t> letters[] = {
        {u"Btn_UrunListesi", u"Ürün Listesi", u'L'},     {u"Btn_Tanimsiz", u"Tanımsız Ürün (T)", u'T'},
        {u"Btn_Fiyatla", u"Fiyatla Ürün Sat (F)", u'F'}, {u"Btn_Gramla", u"Gramla Ürün Sat (G)", u'G'},
        {u"Btn_SonSil", u"Son Satışı Sil(S)", u'S'},     {u"Btn_SatisIptal", u"Satışı İptal Et", u'Y'}};
    for (const auto& [name, caption, letter] : letters) {
        QPushButton* b = button(QString::fromUtf16(name), QString::fromUtf16(caption));
        // A copy for the lambda to keep, since the table it comes from ends with this method.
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

// Places buttons six to a row in the order they come. The six letter commands fill row 0, the
// keypad's opener has count 6 and starts row 1, and a button the window adds afterwards goes to
// row 1, column 1.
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
    // Focus goes through focusBarcodeBox after the key has run, so a panel below the grid that
    // took the keyboard on purpose keeps it.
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
    // The barcode is looked up at the press, not when the button is built. Without picture keys,
    // or with nothing stored under this number, nothing is sold and only the focus moves.
    connect(b, &QPushButton::clicked, this, [this, key] {
        if (m_pictures)
            if (const auto k = m_pictures->key(key))
                m_screen.pictureKey(k->barcode);
        Edt_Barkod->setFocus();
    });
    return b;
}
