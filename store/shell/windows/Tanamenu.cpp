/*
 * Builds the main menu window and wires it to MainMenu, which holds the logic. Clicks go to
 * MainMenu slots, and its signals come back here to open windows, hide or minimise this one, or
 * switch the splash. The data path boxes, the navigator and MainMenu work on one shared
 * RecordList, so a change of row reaches the boxes through that list's signals. The menu, the
 * login logic and the dialogs are held by reference and must outlive the window. The splash
 * pointer may be null and is tested before each use.
 */
#include "store/shell/windows/Tanamenu.h"

#include "common/ui/windows/Buttons.h"
#include "common/ui/windows/RecordNavigator.h"
#include "store/shell/LoginScreen.h"
#include "store/shell/MainMenu.h"
#include "store/shell/windows/Pictures.h"
#include "store/shell/windows/TForm22.h"
#include "store/shell/windows/TForm25.h"
#include "store/shell/windows/TForm33.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// With CustomizeWindowHint the title bar gets only what is listed, here a title and a minimise
// button, so there is no close button. A close request from the system still arrives and is
// handled in closeEvent().
Tanamenu::Tanamenu(MainMenu& menu, LoginScreen& login, Dialogs& dialogs, TForm22* splash, QWidget* parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      m_menu(menu), m_login(login), m_dialogs(dialogs), m_splash(splash)
{
    setObjectName(QStringLiteral("Tanamenu"));
    setWindowTitle(MainMenu::banner());

    auto* central = new QWidget(this);
    // This grid has no parent yet; column->addLayout() below adopts it, and the widgets in it
    // already belong to the central widget.
    auto* buttons = new QGridLayout;
    int row = 0;
    // Both pointers are taken by reference, so each call fills the members themselves, which hold
    // nothing usable before it. The row counter is captured by reference too, so the order of the
    // calls is the order on screen: the first call takes row 0, Btn_Satis row 6 and Btn_Kapat row
    // 7.
    const auto add = [&](QPushButton*& button, QToolButton*& picture, const QString& caption,
                         const QString& name, QStyle::StandardPixmap icon, const QString& hint) {
        button = namedButton(caption, QStringLiteral("Btn_") + name, central);
        button->setMinimumHeight(44);
        QFont f = button->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 2);
        button->setFont(f);
        button->setToolTip(hint);
        picture = pictureButton(icon, QStringLiteral("Img_") + name, caption, central);
        buttons->addWidget(picture, row, 0);
        buttons->addWidget(button, row, 1);
        ++row;
    };
    add(Btn_Kullanici, Img_Kullanici, QStringLiteral("KULLANICI ISLEMLERİ"), QStringLiteral("Kullanici"),
        QStyle::SP_DirHomeIcon, QStringLiteral("Kullanıcı tanımlana bilir kullanıcı bilgileri düzenlenir"));
    add(Btn_Webcam, Img_Webcam, QStringLiteral("WEBCAM"), QStringLiteral("Webcam"), QStyle::SP_DesktopIcon,
        {});
    add(Btn_Raporlar, Img_Raporlar, QStringLiteral("&RAPORLAR"), QStringLiteral("Raporlar"),
        QStyle::SP_FileDialogDetailedView, QStringLiteral("Çeşitli raporlar görülür"));
    add(Btn_Hakkinda, Img_Hakkinda, QStringLiteral("HAKKINDA"), QStringLiteral("Hakkinda"),
        QStyle::SP_MessageBoxInformation, {});
    add(Btn_Yedekle, Img_Yedekle, QStringLiteral("YEDEKLE"), QStringLiteral("Yedekle"),
        QStyle::SP_DriveHDIcon, QStringLiteral("Bilgilerinizi düzenli olarak yedekleyin"));
    add(Btn_RafEtiketi, Img_RafEtiketi, QStringLiteral("RAF ETİKETİ"), QStringLiteral("RafEtiketi"),
        QStyle::SP_FileIcon, {});
    add(Btn_Satis, Img_Satis, QStringLiteral("ŞATIS YAP (SATIŞ EKRANINI AÇAR)"), QStringLiteral("Satis"),
        QStyle::SP_DialogApplyButton, {});
    add(Btn_Kapat, Img_Kapat, QStringLiteral("KAPAT "), QStringLiteral("Kapat"), QStyle::SP_DialogCloseButton,
        {});
    // Qt carries out the default button's Enter key in QDialog, and this is a QMainWindow, so here
    // the setting does not make Enter work. keyPressEvent() does that.
    Btn_Satis->setDefault(true);

    // Data path panel.
    Pnl_Veriyolu = new QGroupBox(central);
    Pnl_Veriyolu->setObjectName(QStringLiteral("Pnl_Veriyolu"));
    Lbl_Yol = new QLabel(QStringLiteral("Veri yolu"), Pnl_Veriyolu);
    Lbl_Yol->setObjectName(QStringLiteral("Lbl_Yol"));
    Edt_Yol = new QLineEdit(Pnl_Veriyolu);
    Edt_Yol->setObjectName(QStringLiteral("Edt_Yol"));
    Lbl_Verid = new QLabel(QStringLiteral("Veriyolu id"), Pnl_Veriyolu);
    Lbl_Verid->setObjectName(QStringLiteral("Lbl_Verid"));
    Edt_Verid = new QLineEdit(Pnl_Veriyolu);
    Edt_Verid->setObjectName(QStringLiteral("Edt_Verid"));
    Lbl_Yol->setBuddy(Edt_Yol);
    Lbl_Verid->setBuddy(Edt_Verid);
    Nav_Veri = new RecordNavigator(dialogs, Pnl_Veriyolu);
    Nav_Veri->setObjectName(QStringLiteral("Nav_Veri"));
    // The navigator moves through the same list that showPathRow() listens to further down, so the
    // two need no direct connection.
    Nav_Veri->setList(&menu.dataPaths());
    Btn_VeriyoluDuzenle =
        namedButton(QStringLiteral("Veriyolu Düzenle"), QStringLiteral("Btn_VeriyoluDuzenle"), Pnl_Veriyolu);
    Btn_AgIpucu =
        namedButton(QStringLiteral("Ağ da kullanım için ipuçu"), QStringLiteral("Btn_AgIpucu"), Pnl_Veriyolu);
    auto* panel = new QGridLayout(Pnl_Veriyolu);
    panel->addWidget(Lbl_Yol, 0, 0);
    panel->addWidget(Edt_Yol, 0, 1, 1, 2);
    panel->addWidget(Lbl_Verid, 1, 0);
    panel->addWidget(Edt_Verid, 1, 1);
    panel->addWidget(Nav_Veri, 2, 0, 1, 3);
    panel->addWidget(Btn_VeriyoluDuzenle, 3, 1);
    panel->addWidget(Btn_AgIpucu, 3, 2);

    auto* column = new QVBoxLayout(central);
    column->addWidget(productBanner(QStringLiteral("Img_Banner"), central));
    column->addLayout(buttons);
    column->addWidget(Pnl_Veriyolu);
    setCentralWidget(central);

    // Menu bar.
    Mnu_ParakendeSatis = menuBar()->addMenu(QStringLiteral("PARAKENDE SATIS"));
    Mnu_ParakendeSatis->setObjectName(QStringLiteral("Mnu_ParakendeSatis"));
    Mnu_Raporlar1 = Mnu_ParakendeSatis->addAction(QStringLiteral("RAPORLAR"));
    Mnu_Raporlar1->setObjectName(QStringLiteral("Mnu_Raporlar1"));
    Mnu_Yazarkasa = Mnu_ParakendeSatis->addAction(QStringLiteral("YAZARKASA"));
    Mnu_Yazarkasa->setObjectName(QStringLiteral("Mnu_Yazarkasa"));
    const auto topAction = [this](const QString& caption, const QString& name) {
        QAction* a = menuBar()->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    Mnu_StokListesi = topAction(QStringLiteral("STOK LİSTESİ"), QStringLiteral("Mnu_StokListesi"));
    Mnu_SifreDeg = topAction(QStringLiteral("SİFRE DEG"), QStringLiteral("Mnu_SifreDeg"));
    Mnu_KulAdDeg = topAction(QStringLiteral("KUL AD DEG"), QStringLiteral("Mnu_KulAdDeg"));
    Mnu_Yedekle = topAction(QStringLiteral("YEDEKLE"), QStringLiteral("Mnu_Yedekle"));
    Mnu_Raporlar = topAction(QStringLiteral("RAPORLAR"), QStringLiteral("Mnu_Raporlar"));
    // Every entry of the bar stays in sight, none behind an extension button.
    setMinimumWidth(menuBar()->sizeHint().width());

    // Buttons and their pictures.
    connect(Btn_Kullanici, &QPushButton::clicked, &menu, &MainMenu::userManagement);
    connect(Btn_Webcam, &QPushButton::clicked, &menu, &MainMenu::webcam);
    connect(Img_Webcam, &QToolButton::clicked, &menu, &MainMenu::webcam);
    connect(Btn_Raporlar, &QPushButton::clicked, &menu, &MainMenu::reports);
    connect(Img_Raporlar, &QToolButton::clicked, &menu, &MainMenu::reports);
    connect(Btn_Hakkinda, &QPushButton::clicked, &menu, &MainMenu::about);
    connect(Img_Hakkinda, &QToolButton::clicked, &menu, &MainMenu::about);
    connect(Btn_Yedekle, &QPushButton::clicked, &menu, &MainMenu::backup);
    connect(Img_Yedekle, &QToolButton::clicked, &menu, &MainMenu::backup);
    connect(Btn_RafEtiketi, &QPushButton::clicked, &menu, &MainMenu::labels);
    connect(Img_RafEtiketi, &QToolButton::clicked, &menu, &MainMenu::labels);
    connect(Btn_Satis, &QPushButton::clicked, &menu, &MainMenu::openSales);
    connect(Img_Satis, &QToolButton::clicked, &menu, &MainMenu::openSales);
    connect(Btn_Kapat, &QPushButton::clicked, &menu, &MainMenu::exit);
    connect(Img_Kapat, &QToolButton::clicked, &menu, &MainMenu::exit);
    // Its sub-menu must not stay open over the sales screen and take the
    // scanner's keys: it closes once it has shown, and the sales screen opens
    // after it, with the keyboard. "RAPORLAR" is on the bar and the buttons too.
    connect(Mnu_ParakendeSatis, &QMenu::aboutToShow, this, [this] {
        // aboutToShow is emitted before the menu is on screen, so a close() made directly here
        // would come too early. The queued call runs from the event loop after the signal has
        // returned, and is dropped if this window is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                Mnu_ParakendeSatis->close();
                m_menu.openSales();
            },
            Qt::QueuedConnection);
    });
    connect(Mnu_Raporlar1, &QAction::triggered, &menu, &MainMenu::reports);
    connect(Mnu_Yedekle, &QAction::triggered, &menu, &MainMenu::backup);
    connect(Mnu_Raporlar, &QAction::triggered, &menu, &MainMenu::reports);
    connect(Btn_VeriyoluDuzenle, &QPushButton::clicked, &menu, &MainMenu::editDataPath);
    connect(Btn_AgIpucu, &QPushButton::clicked, &menu, &MainMenu::networkHint);

    // What the logic asks of the window.
    connect(&menu, &MainMenu::openUserManagement, this, &Tanamenu::openUserManagement);
    connect(&menu, &MainMenu::openAbout, this, &Tanamenu::openAbout);
    connect(&menu, &MainMenu::openReports, this, [this] {
        // Without an opener the window must stay visible; hiding it first would leave the user
        // with no window to return to.
        if (!m_openReports)
            return;
        // The opener receives this window as a pointer because it is hidden from here on, and this
        // handler does not show it again.
        hide();
        m_openReports(this);
    });
    connect(&menu, &MainMenu::minimise, this, &QWidget::showMinimized);
    connect(&menu, &MainMenu::hideMenu, this, &QWidget::hide);
    connect(&menu, &MainMenu::hideSplash, this, [this] {
        if (m_splash)
            m_splash->hide();
    });
    connect(&menu, &MainMenu::showCover, this, [this] {
        if (m_splash)
            m_splash->showCover();
    });
    // Cover and splash are the same TForm22 object, so this does the same as the hideSplash
    // handler, and hiding one hides the other.
    connect(&menu, &MainMenu::hideCover, this, [this] {
        if (m_splash)
            m_splash->hide();
    });
    connect(&menu, &MainMenu::userManagementVisibleChanged, this, [this](bool visible) {
        // Button and picture share one grid row and have to change together, or half an entry
        // would remain.
        Btn_Kullanici->setVisible(visible);
        Img_Kullanici->setVisible(visible);
    });
    connect(&menu, &MainMenu::dataPathEditVisibleChanged, Btn_VeriyoluDuzenle, &QWidget::setVisible);

    // The data path boxes.
    connect(&menu, &MainMenu::pathTextChanged, this, [this](const QString& text) {
        // setText() moves the cursor to the end even when the text is the same. The comparison
        // keeps an echo of the user's own typing from making the cursor jump while they edit in
        // the middle.
        if (Edt_Yol->text() != text)
            Edt_Yol->setText(text);
    });
    // textEdited is emitted for typing only, not for setText(), so texts written by the handlers
    // here do not travel back to the logic as if the user had entered them.
    connect(Edt_Yol, &QLineEdit::textEdited, &menu, &MainMenu::setPathText);
    connect(Edt_Verid, &QLineEdit::textEdited, &menu, &MainMenu::setIdText);
    // A move to another row, a reread of the rows and a changed value can each alter what the
    // boxes should show, so all three signals lead to showPathRow().
    RecordList& paths = menu.dataPaths();
    connect(&paths, &RecordList::currentChanged, this, &Tanamenu::showPathRow);
    connect(&paths, &RecordList::rowsChanged, this, &Tanamenu::showPathRow);
    connect(&paths, &RecordList::valueChanged, this, &Tanamenu::showPathRow);
    // The signals report later changes only; this call fills the boxes for the row that is current
    // now.
    showPathRow();
}

void Tanamenu::showPathRow()
{
    // Both texts come from MainMenu and not from the list directly, so the boxes show what the
    // logic holds. As above, a box is written only if its text differs, which spares the cursor.
    const QString id = m_menu.idText();
    if (Edt_Verid->text() != id)
        Edt_Verid->setText(id);
    if (Edt_Yol->text() != m_menu.pathText())
        Edt_Yol->setText(m_menu.pathText());
}

// Runs at each showing, not just the first, for example when openUserManagement() brings the
// window back. The logic is told each time, the window is centred again, and the focus returns to
// the sales button.
void Tanamenu::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    m_menu.shown();
    centreOnDesktop(this);
    Btn_Satis->setFocus();
}

bool Tanamenu::event(QEvent* event)
{
    // Activation comes again whenever the window regains the foreground, such as after a dialog
    // closes, so activated() is called many times in one session. The event still goes on to the
    // base class.
    if (event->type() == QEvent::WindowActivate)
        m_menu.activated();
    return QMainWindow::event(event);
}

void Tanamenu::closeEvent(QCloseEvent* event)
{
    // Closed by the system (Alt+F4): the program ends.
    event->ignore();
    // Ignoring the event keeps Qt from hiding the window on its own. What happens next is left to
    // exit(), the same slot the "KAPAT" button calls.
    m_menu.exit();
}

void Tanamenu::keyPressEvent(QKeyEvent* event)
{
    // "ŞATIS YAP" is the default button: Enter presses it unless another button has the focus.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // With the focus on Btn_Raporlar, Enter opens the reports. With the focus in Edt_Yol the
        // cast gives null, because a line edit is no button, and the sales screen opens instead.
        // The picture buttons count as buttons here too.
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget()))
            button->click();
        else
            Btn_Satis->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// The dialog lives on the stack and exec() blocks until it is closed, so show() runs only
// afterwards. It works on the login window's own user list, which means edits made there are seen
// by both. Showing the menu again passes through showEvent().
void Tanamenu::openUserManagement()
{
    TForm33 window(m_login.database(), m_login.users(), m_dialogs, m_menu.signedInUser(), this);
    hide();
    window.exec();
    show();
}

// Unlike user management, this leaves the menu visible behind the modal dialog.
void Tanamenu::openAbout()
{
    TForm25 window(this);
    window.exec();
}
