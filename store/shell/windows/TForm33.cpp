/*
 * Puts the user list on screen as text boxes, check boxes for the rights and a navigator, all
 * working on the same current row. Input goes through UserManagement into the list, and the list's
 * signals bring showRow() back to redraw every control from the row. The window keeps no copy of
 * the data, so the row is the one place where values are held. An event filter adds the keyboard
 * handling and the reminder that follows the password box.
 */
#include "store/shell/windows/TForm33.h"
#include "common/ui/windows/Buttons.h"

#include "common/database/RecordList.h"
#include "common/ui/windows/FieldBinding.h"
#include "common/ui/windows/RecordNavigator.h"
#include "store/shell/windows/Tform40.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TForm33::TForm33(Database& db, RecordList& users, Dialogs& dialogs, const SignedInUser& signedIn,
                 QWidget* parent)
    : QDialog(parent), m_logic(db, users, dialogs, signedIn), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("TForm33"));
    setWindowTitle(QStringLiteral("kullanıcı işlemleri"));

    Nav_Kullanici = new RecordNavigator(dialogs, this);
    Nav_Kullanici->setObjectName(QStringLiteral("Nav_Kullanici"));
    Nav_Kullanici->setList(&users);
    Lbl_KayitSirano = new QLabel(QStringLiteral("kayıt sırano"), this);
    Lbl_KayitSirano->setObjectName(QStringLiteral("Lbl_KayitSirano"));
    Lbl_Sirano = new QLabel(this);
    Lbl_Sirano->setObjectName(QStringLiteral("Lbl_Sirano"));

    auto* fields = new QGridLayout;
    fields->addWidget(Lbl_KayitSirano, 0, 0);
    fields->addWidget(Lbl_Sirano, 0, 1);
    // Row 0 of the grid holds the record number, so the five text boxes fill rows 1 to 5.
    int row = 1;
    // Static because the lambdas below use it without capturing it and run long after the
    // constructor has returned.
    static const QStringList columns = {QStringLiteral("SIFID"), QStringLiteral("AD"),
                                        QStringLiteral("SOYAD"), QStringLiteral("KULLANICIADI"),
                                        QStringLiteral("SIFRE")};
    // The binding gets three functions: one reads a column of the current row, one writes it
    // through setField(), and one moves the focus on. The index they receive is the position in
    // `columns`.
    m_fields = new FieldBinding({[&users](int i) { return users.text(columns.at(i)); },
                                 [this](int i, const QString& t) { m_logic.setField(columns.at(i), t); },
                                 [this](int) { focusNextChild(); }},
                                this);
    const auto field = [&](const QString& caption, const QString& name) {
        auto* label = new QLabel(caption, this);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        label->setBuddy(edit);
        fields->addWidget(label, row, 0);
        fields->addWidget(edit, row, 1);
        ++row;
        return edit;
    };
    Edt_Sifid = field(QStringLiteral("Kullanıcı id"), QStringLiteral("Edt_Sifid"));
    // The number is given by UserManagement when a user is added and is not meant to be typed.
    Edt_Sifid->setReadOnly(true);
    Edt_Ad = field(QStringLiteral("Ad"), QStringLiteral("Edt_Ad"));
    Edt_Soyad = field(QStringLiteral("Soyad"), QStringLiteral("Edt_Soyad"));
    Edt_KullaniciAdi = field(QStringLiteral("Kullanici Adı"), QStringLiteral("Edt_KullaniciAdi"));
    Edt_Sifre = field(QStringLiteral("Sifre"), QStringLiteral("Edt_Sifre"));
    Edt_Sifre->setEchoMode(QLineEdit::Password);
    int i = 0; // in the order of `columns`
    // Box and column meet only through this index: 0 joins Edt_Sifid to SIFID and 3 joins
    // Edt_KullaniciAdi to KULLANICIADI. Changing the order in one list alone would write texts
    // into the wrong columns.
    for (QLineEdit* e : {Edt_Sifid, Edt_Ad, Edt_Soyad, Edt_KullaniciAdi, Edt_Sifre})
        m_fields->bind(i++, e);
    // Leaving the password box has a rule of its own.
    Edt_Sifre->installEventFilter(this);

    auto* rights = new QVBoxLayout;
    for (const UserManagement::RightBox& r : UserManagement::rightBoxes()) {
        auto* box = new QCheckBox(r.caption, this);
        box->setObjectName(QStringLiteral("Chk_") + columnOf(r.right));
        box->setToolTip(r.hint);
        rights->addWidget(box);
        m_rightBoxes.append({r.right, box});
        // Every way of ticking writes, a screen reader's toggle too; showing a row does not.
        connect(box, &QCheckBox::toggled, this, [this, right = r.right](bool checked) {
            // showRow() ticks boxes with setChecked(), which emits toggled as well. Comparing with
            // the row first tells a user's tick from a redraw: a box that already agrees with the
            // row writes nothing.
            if (checked != m_logic.right(right))
                m_logic.setRight(right, checked);
        });
        // The filter makes Enter step to the next control; the NakitGiris box is left out of it.
        if (r.right != Right::NakitGiris)
            box->installEventFilter(this);
    }

    Btn_YeniKayit = namedButton(QStringLiteral("Yeni Kayıt"), QStringLiteral("Btn_YeniKayit"), this);
    Btn_Duzenle = namedButton(QStringLiteral("DÜZENLE"), QStringLiteral("Btn_Duzenle"), this);
    Btn_Sil = namedButton(QStringLiteral("Sil"), QStringLiteral("Btn_Sil"), this);
    Btn_Kaydet = namedButton(QStringLiteral("Kaydet"), QStringLiteral("Btn_Kaydet"), this);
    Btn_LanIp = namedButton(QStringLiteral("Lan ip ögren"), QStringLiteral("Btn_LanIp"), this);
    Btn_Kapat = namedButton(QStringLiteral("Kapat"), QStringLiteral("Btn_Kapat"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Btn_YeniKayit, Btn_Duzenle, Btn_Sil, Btn_Kaydet, Btn_LanIp, Btn_Kapat})
        buttons->addWidget(b);

    auto* body = new QHBoxLayout;
    body->addLayout(fields, 2);
    body->addLayout(rights, 1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Nav_Kullanici);
    column->addLayout(body);
    column->addLayout(buttons);

    connect(Btn_YeniKayit, &QPushButton::clicked, &m_logic, &UserManagement::newUser);
    connect(Btn_Duzenle, &QPushButton::clicked, &m_logic, &UserManagement::editUser);
    connect(Btn_Sil, &QPushButton::clicked, &m_logic, &UserManagement::removeUser);
    connect(Btn_Kaydet, &QPushButton::clicked, &m_logic, &UserManagement::save);
    // The window lives on the stack and exec() blocks until it closes, so the capture-free
    // lifetime needs no further care.
    connect(Btn_LanIp, &QPushButton::clicked, this, [this] {
        Tform40 lan(m_dialogs, {}, this);
        lan.exec();
    });
    // Closing does not save. Pending changes stay in the shared list until Kaydet or the end of
    // the program writes them.
    connect(Btn_Kapat, &QPushButton::clicked, this, &QDialog::accept);
    connect(&m_logic, &UserManagement::focusNewUserButton, Btn_YeniKayit,
            [this] { Btn_YeniKayit->setFocus(); });
    connect(&m_logic, &UserManagement::focusFirstName, Edt_Ad, [this] { Edt_Ad->setFocus(); });

    // The list is shared and outlives this window, and the navigator moves it too, so the display
    // follows its signals rather than the buttons. With this window as the receiver, the
    // connections end when it is destroyed.
    connect(&users, &RecordList::currentChanged, this, &TForm33::showRow);
    connect(&users, &RecordList::rowsChanged, this, &TForm33::showRow);
    connect(&users, &RecordList::valueChanged, this, &TForm33::showRow);
    connect(&users, &RecordList::stateChanged, this, &TForm33::showRow);
    // The list may already stand on a row and will not signal that again, so the first display is
    // drawn by hand.
    showRow();
}

// Redraws everything from the current row, and may run while a box's own change is being written.
// That does not loop, because setChecked() emits toggled only when the state really changes.
void TForm33::showRow()
{
    RecordList& users = m_logic.users();
    m_fields->show();
    Lbl_Sirano->setText(users.text(QStringLiteral("SIFID")));
    for (const auto& [right, box] : m_rightBoxes)
        box->setChecked(m_logic.right(right));
}

void TForm33::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Decided at each showing. Without the right to define users the four editing buttons are
    // hidden, while Btn_LanIp and Btn_Kapat stay.
    const bool editing = m_logic.editButtonsVisible();
    for (QPushButton* b : {Btn_YeniKayit, Btn_Duzenle, Btn_Sil, Btn_Kaydet})
        b->setVisible(editing);
}

// Watches the password box and the check boxes that had the filter installed.
bool TForm33::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Moving on from the password box causes a FocusOut with the tab reason, which passes
            // through this filter in turn, so Enter brings up the reminder just as Tab does.
            focusNextChild();
            // Swallows the key, so that QDialog does not take Enter as a press of its default
            // button.
            return true;
        }
    }
    // Leaving the password box for another control of this window, not for a box it opens.
    if (watched == Edt_Sifre && event->type() == QEvent::FocusOut) {
        // A change of active window or an opening popup has a different reason and is ignored. The
        // reminder is itself a message that takes the activation, so counting that reason could
        // bring it up again. OtherFocusReason covers setFocus() calls from code, such as the one
        // behind focusFirstName.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::MouseFocusReason || reason == Qt::OtherFocusReason)
            // Shown once the focus has moved on, not from inside the focus change.
            QMetaObject::invokeMethod(&m_logic, &UserManagement::passwordLeft, Qt::QueuedConnection);
    }
    // FocusOut is passed on even after the reminder is queued, because the text box still has to
    // handle losing the focus.
    return QDialog::eventFilter(watched, event);
}
