/*
 * Lays out the quick sale window from parts that its base SaleWindow supplies, such as the entry
 * row, the totals and the command buttons. The constructor stacks a banner, the top band, a middle
 * area with the picture keys, the commands and a row of function keys, then calls finish once all
 * of them are in place. The banner passes F1 to the screen's functionKey, and closing the window
 * is subject to mayClose.
 */
#include "store/sales/windows/Unit21.h"
#include "common/ui/windows/WindowRole.h"

#include "store/sales/PictureKeys.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TAnaform1::TAnaform1(SaleScreen& screen, PictureKeys* pictures, QWidget* parent)
    : SaleWindow(screen, pictures, PictureKeys::quickKeys, KeyCase::Lower, parent)
{
    announceAsWindow(this);
    setObjectName(QStringLiteral("Anaform1"));
    setWindowTitle(QStringLiteral("HIZLI SATIŞ EKRANI"));

    Btn_AnaEkran = button(QStringLiteral("Btn_AnaEkran"),
                          QStringLiteral("HIZLI SATIŞ EKRANINDASINIZ ANA EKRANA DÖNMEK İÇİN F1 BASIN VEYA  "
                                         "TIKLAYIN"));
    Btn_AnaEkran->setMinimumHeight(40);
    Btn_AnaEkran->setStyleSheet(
        QStringLiteral("background:#e0a000; color:black; font-weight:bold; font-size:14pt;"));
    connect(Btn_AnaEkran, &QPushButton::clicked, this, [this] { m_screen.functionKey(Qt::Key_F1); });

    // The keys in two groups, 1 to 7 with key 11 again beside them, and 8 to 31.
    auto* pictureGrid = new QGridLayout(Pnl_Urunler);
    pictureGrid->setSpacing(2);
    // Keys count from 1 but the list from 0, hence n - 1; at requires the list to hold at least
    // these seven.
    for (int n = 1; n <= 7; ++n)
        pictureGrid->addWidget(Btn_Resim.at(n - 1), 0, n - 1);
    // A second button for key 11, whose first one the loop below puts in row 1, column 3.
    Btn_Resim11b = pictureButton(QStringLiteral("Btn_Resim11b"), 11);
    pictureGrid->addWidget(Btn_Resim11b, 0, 7);
    for (int n = 8; n <= Btn_Resim.size(); ++n)
        pictureGrid->addWidget(Btn_Resim.at(n - 1), 1 + (n - 8) / 8, (n - 8) % 8);

    auto* left = new QVBoxLayout;
    left->addLayout(entryRow());
    left->addWidget(Grd_Satis, 1);
    left->addWidget(Pnl_Urunler);
    left->addLayout(extras());

    const int rightWidth = 300;
    auto* rightSide = new QWidget;
    rightSide->setFixedWidth(rightWidth);
    auto* right = new QVBoxLayout(rightSide);
    // Without margins the column offers its full fixed width, the same figure that totals is
    // given.
    right->setContentsMargins(0, 0, 0, 0);
    right->addLayout(totals(rightWidth));
    right->addLayout(quantityKeys());
    right->addLayout(lineButtons());
    right->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 1);
    middle->addWidget(rightSide);

    QGridLayout* commands = commandButtons();
    addCommand(Btn_Tamekran);

    auto* keys = new QHBoxLayout;
    keys->addWidget(
        keyButton(QStringLiteral("Btn_Pesin"), QStringLiteral("Peşin Satış yap  F8"), Qt::Key_F8));
    keys->addWidget(keyButton(QStringLiteral("Btn_Kredi"), QStringLiteral("Kredi Kartı ile F7"), Qt::Key_F7));
    keys->addWidget(keyButton(QStringLiteral("Btn_Iade"), QStringLiteral("İade ürün al"), Qt::Key_F4));
    keys->addWidget(
        keyButton(QStringLiteral("Btn_Tuketim"), QStringLiteral("Kendi  Tüketimim. F5"), Qt::Key_F5));
    keys->addWidget(
        keyButton(QStringLiteral("Btn_AnaEkranaDon"), QStringLiteral("1. EKRANA DÖN F1"), Qt::Key_F1));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Btn_AnaEkran);
    layout->addLayout(topBand({}));
    // The only row with a stretch factor, so it takes the spare height when the window grows.
    layout->addWidget(middleArea(middle), 1);
    layout->addLayout(commands);
    layout->addLayout(keys);

    finish();
}

void TAnaform1::closeEvent(QCloseEvent* event)
{
    // An unset mayClose lets the window close; one that returns false keeps it open, because the
    // event is ignored.
    if (mayClose && !mayClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
