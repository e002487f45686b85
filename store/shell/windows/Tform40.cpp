/*
 * Shows the LAN address in a small dialog and leaves finding it to the LanAddress member. The
 * button calls find(), and the answer comes back through textChanged into the label, so the dialog
 * never reads a result itself. The look-up function is passed in by the caller and moved into that
 * member.
 */
#include "store/shell/windows/Tform40.h"
#include "common/ui/windows/Buttons.h"

#include "store/shell/windows/Pictures.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

Tform40::Tform40(Dialogs& dialogs, LanAddress::LookUp lookUp, QWidget* parent)
    : QDialog(parent), m_address(dialogs, std::move(lookUp))
{
    setObjectName(QStringLiteral("Tform40"));
    setWindowTitle(QStringLiteral("lanipögren"));

    Btn_LanIp =
        namedButton(QStringLiteral("Lan ip ögren"), QStringLiteral("Btn_LanIp"), this, ButtonKeys::Dialog);
    Lbl_LanIp = new QLabel(QStringLiteral("lan ip"), this);
    Lbl_LanIp->setObjectName(QStringLiteral("Lbl_LanIp"));
    Lbl_Adres = new QLabel(this);
    Lbl_Adres->setObjectName(QStringLiteral("Lbl_Adres"));
    // A plain label cannot be selected; this lets the user copy the address.
    Lbl_Adres->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Lbl_Adres->setMinimumWidth(180);
    Btn_Kapat = namedButton(QStringLiteral("Kapat"), QStringLiteral("Btn_Kapat"), this);
    // Btn_Kapat must exist before this line, since the picture takes its caption from it.
    Img_Kapat =
        pictureButton(QStyle::SP_DialogCloseButton, QStringLiteral("Img_Kapat"), Btn_Kapat->text(), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Lbl_LanIp, 0, 0);
    grid->addWidget(Lbl_Adres, 0, 1);
    grid->addWidget(Btn_LanIp, 1, 0, 1, 2);
    grid->addWidget(Img_Kapat, 2, 0);
    grid->addWidget(Btn_Kapat, 2, 1);

    connect(Btn_LanIp, &QPushButton::clicked, &m_address, &LanAddress::find);
    connect(&m_address, &LanAddress::textChanged, Lbl_Adres, &QLabel::setText);
    connect(Btn_Kapat, &QPushButton::clicked, this, &QDialog::accept);
    connect(Img_Kapat, &QToolButton::clicked, this, &QDialog::accept);
}
