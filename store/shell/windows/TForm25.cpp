/*
 * Shows the about window, whose text is supplied by m_typing rather than set here. Activating the
 * window notifies m_typing, each text it reports replaces the label's content, and the close
 * buttons end it before the dialog is accepted.
 */
#include "store/shell/windows/TForm25.h"
#include "common/ui/windows/Buttons.h"

#include "store/shell/windows/Pictures.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TForm25::TForm25(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm25"));
    setWindowTitle(QStringLiteral("hakkında"));

    Lbl_Hakkinda = new QLabel(this);
    Lbl_Hakkinda->setObjectName(QStringLiteral("Lbl_Hakkinda"));
    Lbl_Hakkinda->setWordWrap(true);
    Lbl_Hakkinda->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label starts empty, so this reserves room for the text before any of it arrives.
    Lbl_Hakkinda->setMinimumSize(420, 220);
    Btn_Kapat = namedButton(QStringLiteral("Kapat"), QStringLiteral("Btn_Kapat"), this, ButtonKeys::Dialog);
    Img_Kapat =
        pictureButton(QStyle::SP_DialogCloseButton, QStringLiteral("Img_Kapat"), Btn_Kapat->text(), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Img_Kapat);
    buttons->addWidget(Btn_Kapat);
    auto* column = new QVBoxLayout(this);
    column->addWidget(productBanner(QStringLiteral("Img_Banner"), this));
    column->addWidget(Lbl_Hakkinda, 1);
    column->addLayout(buttons);

    connect(&m_typing, &AboutTyping::shownTextChanged, Lbl_Hakkinda, &QLabel::setText);
    connect(Btn_Kapat, &QPushButton::clicked, this, &TForm25::closeWindow);
    connect(Img_Kapat, &QToolButton::clicked, this, &TForm25::closeWindow);
}

bool TForm25::event(QEvent* event)
{
    // This event comes each time the window becomes active, also on returning from another window,
    // so activated() can be called more than once.
    if (event->type() == QEvent::WindowActivate)
        m_typing.activated();
    return QDialog::event(event);
}

void TForm25::closeWindow()
{
    // Ended before accept(), so that m_typing is told while the dialog is still open.
    m_typing.close();
    accept();
}
