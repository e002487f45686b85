/*
 * Shows the login window and passes every action on to LoginScreen, which decides what happens.
 * Typed passwords and button clicks go to its slots, and its signals set the password box and move
 * the focus. The user name is not typed: it follows the current row of the shared user list, which
 * the two buttons and the navigator move. Escape, the exit button and a close by the system all
 * end in LoginScreen::cancel().
 */
#include "store/shell/windows/sifreiste.h"

#include "common/ui/windows/Buttons.h"
#include "common/ui/windows/RecordNavigator.h"
#include "store/shell/LoginScreen.h"
#include "store/shell/windows/Pictures.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QTimer>
#include <QVBoxLayout>

TPasswordDlg::TPasswordDlg(LoginScreen& login, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint), m_login(login)
{
    setObjectName(QStringLiteral("TPasswordDlg"));
    setWindowTitle(LoginScreen::caption());
    setModal(false);

    Img_Banner = productBanner(QStringLiteral("Img_Banner"), this);
    Lbl_Kullanici = new QLabel(QStringLiteral("Kullanıcı adınızı giriniz"), this);
    Lbl_Kullanici->setObjectName(QStringLiteral("Lbl_Kullanici"));
    Edt_Kullanici = new QLineEdit(this);
    Edt_Kullanici->setObjectName(QStringLiteral("Edt_Kullanici"));
    // Read-only, but it can still take the focus, and losing that focus is what eventFilter()
    // reports to the logic.
    Edt_Kullanici->setReadOnly(true);
    Lbl_Kullanici->setBuddy(Edt_Kullanici);
    Lbl_Sifre = new QLabel(QStringLiteral("Şifreyi giriniz"), this);
    Lbl_Sifre->setObjectName(QStringLiteral("Lbl_Sifre"));
    Edt_Sifre = new QLineEdit(this);
    Edt_Sifre->setObjectName(QStringLiteral("Edt_Sifre"));
    Edt_Sifre->setEchoMode(QLineEdit::Password);
    Lbl_Sifre->setBuddy(Edt_Sifre);
    Btn_Onceki = namedButton(QStringLiteral("Önceki Kullanıcı"), QStringLiteral("Btn_Onceki"), this);
    Btn_Sonraki = namedButton(QStringLiteral("Sonraki Kullanıcı"), QStringLiteral("Btn_Sonraki"), this);
    Nav_Kullanici = new RecordNavigator(dialogs, this);
    Nav_Kullanici->setObjectName(QStringLiteral("Nav_Kullanici"));
    Nav_Kullanici->setVisibleButtons(RecordNavigator::moveButtons() | RecordNavigator::Refresh);
    Nav_Kullanici->setList(&login.users());
    Btn_Tamam = namedButton(QStringLiteral("TAMAM"), QStringLiteral("Btn_Tamam"), this, ButtonKeys::Dialog);
    Btn_Tamam->setDefault(true);
    Btn_Cikis = namedButton(QStringLiteral("CIKIS"), QStringLiteral("Btn_Cikis"), this);
    Lbl_Ipucu = new QLabel(LoginScreen::noticeHint(), this);
    Lbl_Ipucu->setObjectName(QStringLiteral("Lbl_Ipucu"));
    Lbl_Ipucu->setWordWrap(true);
    Lbl_Ipucu->setAlignment(Qt::AlignCenter);
    Lbl_Ipucu2 = new QLabel(LoginScreen::enterHint(), this);
    Lbl_Ipucu2->setObjectName(QStringLiteral("Lbl_Ipucu2"));
    Lbl_Ipucu2->setAlignment(Qt::AlignCenter);
    Edt_Sifre->setToolTip(LoginScreen::enterHint());

    auto* grid = new QGridLayout;
    grid->addWidget(Lbl_Kullanici, 0, 0);
    grid->addWidget(Edt_Kullanici, 0, 1);
    grid->addWidget(Lbl_Sifre, 1, 0);
    grid->addWidget(Edt_Sifre, 1, 1);
    auto* moves = new QHBoxLayout;
    moves->addWidget(Btn_Onceki);
    moves->addWidget(Btn_Sonraki);
    auto* answers = new QHBoxLayout;
    answers->addWidget(Btn_Tamam);
    answers->addWidget(Btn_Cikis);
    auto* column = new QVBoxLayout(this);
    // The ellipse cuts the corners: keep the controls in its middle.
    column->setContentsMargins(110, 36, 110, 36);
    column->addWidget(Img_Banner);
    column->addLayout(grid);
    column->addLayout(moves);
    column->addWidget(Nav_Kullanici, 0, Qt::AlignCenter);
    column->addLayout(answers);
    column->addWidget(Lbl_Ipucu);
    column->addWidget(Lbl_Ipucu2);
    // With the margins above, 640 by 460 leaves 420 by 388 for the controls. A new size needs new
    // margins, because the ellipse grows and shrinks with the window.
    setFixedSize(640, 460);

    Edt_Kullanici->installEventFilter(this);

    connect(Edt_Sifre, &QLineEdit::textEdited, &login, &LoginScreen::setPasswordText);
    connect(&login, &LoginScreen::passwordTextChanged, this, [this](const QString& text) {
        // Text that is already in the box is not set again, as setText() would send the cursor to
        // the end.
        if (Edt_Sifre->text() != text)
            Edt_Sifre->setText(text);
    });
    connect(Btn_Sonraki, &QPushButton::clicked, &login, &LoginScreen::nextUser);
    connect(Btn_Onceki, &QPushButton::clicked, &login, &LoginScreen::previousUser);
    connect(Btn_Tamam, &QPushButton::clicked, &login, &LoginScreen::accept);
    connect(Btn_Cikis, &QPushButton::clicked, &login, &LoginScreen::cancel);
    connect(&login, &LoginScreen::focusPassword, Edt_Sifre, [this] { Edt_Sifre->setFocus(); });
    connect(&login, &LoginScreen::focusNextButton, Btn_Sonraki, [this] { Btn_Sonraki->setFocus(); });
    connect(&login, &LoginScreen::focusPreviousButton, Btn_Onceki, [this] { Btn_Onceki->setFocus(); });

    RecordList& users = login.users();
    // Moving to another user, rereading the rows and editing a value can each change the name on
    // display.
    connect(&users, &RecordList::currentChanged, this, &TPasswordDlg::showUserName);
    connect(&users, &RecordList::rowsChanged, this, &TPasswordDlg::showUserName);
    connect(&users, &RecordList::valueChanged, this, &TPasswordDlg::showUserName);
    showUserName();
}

void TPasswordDlg::showUserName()
{
    Edt_Kullanici->setText(m_login.userName());
}

// QDialog::reject() is deliberately not called, so Escape does not hide the dialog by itself;
// cancel() decides.
void TPasswordDlg::reject()
{
    m_login.cancel();
}

void TPasswordDlg::closeEvent(QCloseEvent* event)
{
    // Closed by the system: the program ends, through its exit.
    event->ignore();
    m_login.cancel();
}

void TPasswordDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    // Set before firstShown() is called, so that a further showing caused by it would return
    // early. It also opens the gate in event(), which ignores activations until now.
    m_shown = true;
    centreOnDesktop(this);
    if (!m_login.firstShown())
        return;
    activateWindow();
    // Where the platform does not report the activation (no window manager),
    // the first activation still happens right after the first showing.
    QTimer::singleShot(0, this, [this] {
        // The window may have been hidden again before this queued call runs, and then there is
        // nothing to activate.
        if (isVisible())
            m_login.firstActivated();
    });
}

bool TPasswordDlg::event(QEvent* event)
{
    // Tests only that the window has been shown, so each later activation calls firstActivated()
    // as well, in addition to the queued call from showEvent().
    if (event->type() == QEvent::WindowActivate && m_shown)
        m_login.firstActivated();
    return QDialog::event(event);
}

void TPasswordDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The mask does not follow the size by itself, so it is rebuilt from the current rectangle.
    // Outside it the window is neither drawn nor clickable.
    setMask(QRegion(rect(), QRegion::Ellipse));
}

bool TPasswordDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Only watches: the event is passed on to the base class, so the box still handles its own
    // loss of focus.
    if (watched == Edt_Kullanici && event->type() == QEvent::FocusOut)
        m_login.userNameLeft(Edt_Kullanici->text());
    return QDialog::eventFilter(watched, event);
}
