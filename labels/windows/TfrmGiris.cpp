/*
 * Shows an elliptical start window with a title, two buttons and a caption that scrolls on a
 * timer. "Tamam" hands over to LabelStart, which decides whether the label window opens, while
 * "Kapat" or Escape rejects the dialog.
 */
#include "labels/windows/TfrmGiris.h"

#include "labels/layout/LabelStart.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

TfrmGiris::TfrmGiris(LabelStart& start, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TfrmGiris"));
    setWindowTitle(LabelStart::banner());
    setModal(false);

    Lbl_Baslik = new QLabel(QStringLiteral("Tezvan\nTARTIMLI BARKOD PROGRAMI"), this);
    Lbl_Baslik->setObjectName(QStringLiteral("Lbl_Baslik"));
    Lbl_Baslik->setAlignment(Qt::AlignCenter);
    QFont big = Lbl_Baslik->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    Lbl_Baslik->setFont(big);
    Btn_Tamam = new QPushButton(QStringLiteral("Tamam"), this);
    Btn_Tamam->setObjectName(QStringLiteral("Btn_Tamam"));
    Btn_Tamam->setDefault(true);
    Btn_Kapat = new QPushButton(QStringLiteral("Kapat"), this);
    Btn_Kapat->setObjectName(QStringLiteral("Btn_Kapat"));
    // Keeps "Kapat" from becoming the default button when it gets the focus, so Enter stays with
    // "Tamam".
    Btn_Kapat->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Btn_Tamam);
    buttons->addWidget(Btn_Kapat);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    // The ellipse cuts the corners: the controls keep to its middle.
    column->setContentsMargins(70, 60, 70, 60);
    column->addWidget(Lbl_Baslik);
    column->addLayout(buttons);
    // With the margins above, 460 by 300 leaves 320 by 180 for the controls. Change size and
    // margins together, or the ellipse may cut into them.
    setFixedSize(460, 300);

    Tmr_Baslik = new QTimer(this);
    Tmr_Baslik->setObjectName(QStringLiteral("Tmr_Baslik"));
    Tmr_Baslik->setInterval(250);
    // Each tick, four a second, feeds the current caption back into scrolled, so the caption
    // itself holds the scroll position.
    connect(Tmr_Baslik, &QTimer::timeout, this,
            [this] { setWindowTitle(LabelStart::scrolled(windowTitle())); });
    Tmr_Baslik->start();

    connect(Btn_Tamam, &QPushButton::clicked, &start, &LabelStart::ok);
    // Escape and "Kapat" both reject: the program ends with the start window.
    connect(Btn_Kapat, &QPushButton::clicked, this, &QDialog::reject);
}

// The mask is made from the current rectangle, so it has to be rebuilt whenever the size changes.
void TfrmGiris::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    setMask(QRegion(rect(), QRegion::Ellipse));
}

// Centres the window at each show within the area left free by task bars. For a centre of (960,
// 520), the 460 by 300 window moves to (730, 370).
void TfrmGiris::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}
