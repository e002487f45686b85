/*
 * Adds, edits, deletes and stores users in a record list that is shared with the login window. The
 * editing methods work on the list's current row and leave their changes pending; save() posts
 * that row, sends the pending changes on and commits them. Signals tell the window where to put
 * the focus after a step. Rights are kept as the texts "True" and "False" in one column per right,
 * found through columnOf().
 */
#include "UserManagement.h"

#include "Logging.h"

#include "common/database/Database.h"
#include "common/database/RecordList.h"
#include "common/database/Schema.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"

#include <algorithm>

namespace {
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QString kSifid = QStringLiteral("SIFID");
const QString kUserName = QStringLiteral("KULLANICIADI");
} // namespace

// Built at the first call and shared from then on. The window makes one check box per entry, and
// each entry carries its right, so a new order here moves the boxes without changing what they
// write. An entry without a hint gives an empty tool tip.
const QList<UserManagement::RightBox>& UserManagement::rightBoxes()
{
    static const QList<RightBox> boxes = {
        {Right::Tanimlama, QStringLiteral("Kullanici Tanımla"),
         QStringLiteral("eger onaylanırsa  yeni kullanıcılar tanımlayabilir")},
        {Right::StokGirisi, QStringLiteral("Stok"), {}},
        {Right::NakitGiris, QStringLiteral("Kasa"), {}},
        {Right::Alis, QStringLiteral("Mal Alış"), {}},
        {Right::Tahsilat, QStringLiteral("Müşteriler"), {}},
        {Right::Guncelleme, QStringLiteral("Gunsonu"), {}},
        {Right::Odeme, QStringLiteral("Ödeme "), {}},
        {Right::SatisRaporu, QStringLiteral("Raporlar"),
         QStringLiteral("eger onaylanırsa Günün Özeti penceresini açabilir")},
    };
    return boxes;
}

UserManagement::UserManagement(Database& db, RecordList& users, Dialogs& dialogs,
                               const SignedInUser& signedIn, QObject* parent)
    : QObject(parent), m_db(db), m_users(users), m_dialogs(dialogs), m_signedIn(signedIn)
{
}

// The answer comes from the copy of the signed-in user, so changing this right in the list does
// not show or hide the buttons.
bool UserManagement::editButtonsVisible() const
{
    return m_signedIn.can(Right::Tanimlama);
}

int UserManagement::numberForNewUser() const
{
    // The row count plus one; where that number is already held (a row was
    // deleted before), the next number above the highest, so that the new row
    // can be stored at all.
    const int byCount = m_users.count() + 1;
    int highest = 0;
    bool taken = false;
    for (int i = 0; i < m_users.count(); ++i) {
        const int id = m_users.row(i).integer(kSifid);
        highest = std::max(highest, id);
        taken = taken || id == byCount;
    }
    // Ids 1, 2 and 4 make byCount 4, which is taken, so the result is 5. Ids 1, 2 and 7 also make
    // it 4, which is free and is used although 7 is higher. An empty list gives 1.
    return taken ? highest + 1 : byCount;
}

void UserManagement::newUser()
{
    QString name =
        m_dialogs.input(QStringLiteral("ismi giriniz"), QStringLiteral("isim")).value_or(QString());
    // Cancelling the prompt also arrives here as an empty name.
    if (name.isEmpty()) {
        m_dialogs.message(QStringLiteral("ismi boş geçemezsiniz"));
        emit focusNewUserButton();
        return;
    }
    // Compared as it will be stored, so that a long name cannot slip past the check.
    if (const int width = storeSchema().width(QStringLiteral("SIFRE"), kUserName); width > 0)
        name.truncate(width);
    const auto added = guarded(m_dialogs, lcShell, "adding a user", [&] {
        if (!m_users.isOpen())
            m_users.open();
        for (int i = 0; i < m_users.count(); ++i) {
            if (m_users.row(i).text(kUserName) == name) {
                m_dialogs.message(QStringLiteral("Aynı isimde kullanıcı var"));
                emit focusNewUserButton();
                return false;
            }
        }
        m_users.last();
        // Worked out before append(), so that the count covers only the rows already there.
        const int number = numberForNewUser();
        m_users.append();
        m_users.setValue(kSifid, number);
        // The row is not posted here: the window's boxes fill in the rest, and save() posts it.
        m_users.setValue(kUserName, name);
        return true;
    });
    // A name already in use returns false and a failed step may leave no value; neither moves the
    // focus to the name box.
    if (!added.value_or(false))
        return;
    emit focusFirstName();
}

void UserManagement::editUser()
{
    if (!guarded(m_dialogs, lcShell, "editing a user", [&] {
            if (!m_users.isOpen())
                m_users.open();
            // An empty list has no row to edit, yet the focus still moves to the name box.
            if (!m_users.isEmpty())
                m_users.edit();
        }))
        return;
    emit focusFirstName();
}

void UserManagement::removeUser()
{
    // Without a current row there is nothing to delete, so the question is not asked.
    if (!m_users.isOpen() || m_users.isEmpty())
        return;
    if (!m_dialogs.confirmDelete(QStringLiteral("Kayıt Silinecek"), QStringLiteral("Eminmisiniz"),
                                 Dialogs::Icon::Question))
        return;
    m_users.remove();
}

void UserManagement::save()
{
    guarded(m_dialogs, lcShell, "saving the users", [&] {
        if (!m_users.isOpen())
            m_users.open();
        // Only a row being edited or inserted needs its empty rights filled and a post().
        if (m_users.state() == RecordList::State::Edit || m_users.state() == RecordList::State::Insert) {
            // A box never clicked wrote nothing; a right is stored as "True" or "False".
            for (const RightColumn& c : rightColumns())
                if (m_users.text(c.column).isEmpty())
                    m_users.setValue(c.column, kFalse);
            m_users.post();
        }
        // Runs in every state, because a deletion left pending by removeUser() has no row in edit
        // but must be sent too.
        m_users.applyUpdates();
        // Stored users must outlive a power cut, not only a clean exit.
        m_db.commit();
        m_users.refresh();
        m_users.close();
        m_users.open();
    });
}

// Reminds the user to tick the rights the account is to have. The window calls it once the focus
// has left the password box.
void UserManagement::passwordLeft()
{
    m_dialogs.message(QStringLiteral("vermek istediniz yetkileri tıklayarak\naktif hale getirin"));
}

void UserManagement::setField(const QString& column, const QString& text)
{
    // Text equal to the stored value is dropped, so a box that only reports what the row already
    // holds does not mark it as changed.
    if (!m_users.isOpen() || m_users.isEmpty() || m_users.text(column) == text)
        return;
    m_users.setValue(column, text);
}

void UserManagement::setRight(Right right, bool granted)
{
    setField(columnOf(right), granted ? kTrue : kFalse);
}

// Only the exact text "True" grants a right; an empty value, as in a new row, reads as not
// granted.
bool UserManagement::right(Right right) const
{
    return m_users.text(columnOf(right)) == kTrue;
}
