/*
 * Edits the store's own row through a RecordList and reports database errors in a dialog. Typing
 * changes the list's row, post writes it and reads it back, and close drops what was not posted
 * before it commits. The form moves the focus by emitting column names, so it needs no knowledge
 * of the window.
 */
#include "OwnCompanyForm.h"

#include "common/database/Database.h"
#include "common/ui/Dialogs.h"

OwnCompanyForm::OwnCompanyForm(Database& db, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_db(db), m_dialogs(dialogs),
      m_list(db, QStringLiteral("select * from TBL_TABLO1 order by KODU"), QStringLiteral("TBL_TABLO1"),
             QStringLiteral("KODU"))
{
}

const QStringList& OwnCompanyForm::fields()
{
    static const QStringList f = {QStringLiteral("ADI"), QStringLiteral("TEL1"), QStringLiteral("ADRES"),
                                  QStringLiteral("VNUMARA"), QStringLiteral("VDAIRE")};
    return f;
}

// Catches DatabaseError alone; other exceptions pass through. The rest of a failed step is
// skipped.
bool OwnCompanyForm::guarded(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const DatabaseError& e) {
        m_dialogs.error(e.text());
        return false;
    }
}

void OwnCompanyForm::open()
{
    if (!m_db.isOpen())
        return;
    guarded([this] {
        if (m_list.isOpen())
            m_list.refresh();
        else
            m_list.open();
    });
}

// The new row gets its key and a zero balance here because neither is among the fields the user
// can edit.
void OwnCompanyForm::startEditing()
{
    if (!m_list.isOpen())
        return;
    guarded([this] {
        if (m_list.isEmpty()) {
            m_list.append();
            m_list.setValue(QStringLiteral("KODU"), 1);
            m_list.setValue(QStringLiteral("BAKIYE"), 0.0);
        } else {
            m_list.edit();
        }
    });
    emit focusField(fields().first());
}

// Equal text is ignored, so showing a value again does not count as a change.
void OwnCompanyForm::setField(const QString& column, const QString& text)
{
    if (!m_list.isOpen() || m_list.isEmpty() || m_list.text(column) == text)
        return;
    guarded([&] { m_list.setValue(column, text); });
}

// "ADI" moves the focus to "TEL1". "VDAIRE" is last at index 4, so an empty name is sent and the
// row is posted. Unknown columns do nothing.
void OwnCompanyForm::enter(const QString& column)
{
    const qsizetype i = fields().indexOf(column);
    if (i < 0)
        return;
    if (i + 1 < fields().size()) {
        emit focusField(fields().at(i + 1));
        return;
    }
    emit focusField(QString());
    post();
}

bool OwnCompanyForm::post()
{
    if (!m_list.isOpen())
        return false;
    // post ends the edit, applyUpdates writes the pending change, and refresh shows what was
    // stored. The order is fixed, since each step builds on the one before.
    const bool ok = guarded([this] {
        m_list.post();
        if (m_list.hasPendingChanges())
            m_list.applyUpdates();
        m_list.refresh();
    });
    if (!ok) {
        // The row stays as stored; what was typed is given up rather than
        // applied later behind the user's back.
        guarded([this] { m_list.cancelUpdates(); });
    }
    return ok;
}

void OwnCompanyForm::cancel()
{
    if (m_list.isOpen())
        guarded([this] { m_list.cancel(); });
}

// The open edit is cancelled before pending changes are dropped, so the commit takes no unposted
// typing with it.
void OwnCompanyForm::close()
{
    if (!m_list.isOpen())
        return;
    guarded([this] {
        m_list.cancel();
        if (m_list.hasPendingChanges())
            m_list.cancelUpdates();
        m_db.commit();
    });
}
