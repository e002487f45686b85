/*
 * Builds the manager password window and ties its life to the record list behind it. The
 * constructor opens the list, each showing writes and re-reads it, and done() closes it. Both the
 * text buttons and their picture twins lead to the same slots, and the logic reports back through
 * focusCloseButton.
 */
#include "store/shell/windows/TForm17.h"
#include "common/ui/windows/Buttons.h"

#include "store/shell/windows/Pictures.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

TForm17::TForm17(Database& salesDb, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_change(salesDb, dialogs)
{
    setObjectName(QStringLiteral("TForm17"));
    setWindowTitle(QStringLiteral("Şifre Degiştir"));

    Lbl_Baslik1 = new QLabel(QStringLiteral("YETKİLİ ŞİFRE DEGİŞTİRME"), this);
    Lbl_Baslik1->setObjectName(QStringLiteral("Lbl_Baslik1"));
    Lbl_Baslik2 = new QLabel(QStringLiteral("FORMU"), this);
    Lbl_Baslik2->setObjectName(QStringLiteral("Lbl_Baslik2"));
    for (QLabel* l : {Lbl_Baslik1, Lbl_Baslik2}) {
        // The headings grow from the label's own font, so they follow the desktop setting: 9
        // points become 13.
        QFont f = l->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 4);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
    }
    Btn_SifreDegistir =
        namedButton(QStringLiteral("Şifre Degiştir"), QStringLiteral("Btn_SifreDegistir"), this);
    Img_SifreDegistir = pictureButton(QStyle::SP_DialogApplyButton, QStringLiteral("Img_SifreDegistir"),
                                      Btn_SifreDegistir->text(), this);
    Btn_Kapat = namedButton(QStringLiteral("Kapat"), QStringLiteral("Btn_Kapat"), this);
    Img_Kapat =
        pictureButton(QStyle::SP_DialogCloseButton, QStringLiteral("Img_Kapat"), Btn_Kapat->text(), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Lbl_Baslik1, 0, 0, 1, 2);
    grid->addWidget(Lbl_Baslik2, 1, 0, 1, 2);
    grid->addWidget(Img_SifreDegistir, 2, 0);
    grid->addWidget(Btn_SifreDegistir, 2, 1);
    grid->addWidget(Img_Kapat, 3, 0);
    grid->addWidget(Btn_Kapat, 3, 1);

    connect(Btn_SifreDegistir, &QPushButton::clicked, &m_change, &ManagerPasswordChange::change);
    connect(Img_SifreDegistir, &QToolButton::clicked, &m_change, &ManagerPasswordChange::change);
    // Escape closes the window through QDialog::reject.
    connect(Btn_Kapat, &QPushButton::clicked, this, &QDialog::reject);
    connect(Img_Kapat, &QToolButton::clicked, this, &QDialog::reject);
    connect(&m_change, &ManagerPasswordChange::focusCloseButton, Btn_Kapat,
            [this] { Btn_Kapat->setFocus(); });

    // Comes last, when the widgets and connections that the logic reports to are in place.
    m_change.opened();
}

void TForm17::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_change.shown();
}

// The close buttons, Escape and the system's close all reach this point through QDialog::reject,
// so the list is closed on each of these ways out. Showing the same window again does not reopen
// the list; change() does that when it is needed.
void TForm17::done(int result)
{
    m_change.closed();
    QDialog::done(result);
    // Sent after QDialog::done has hidden the window, so the receiver can take the focus.
    emit focusLost();
}
