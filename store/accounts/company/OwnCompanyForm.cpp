/*
 * Edits the single company record through a RecordList, one field at a time. An edit runs from
 * startEditing() through setField() and enter() to post(), which writes the row, while the
 * transaction is committed in close(). Database calls go through guarded(), which reports failure
 * as false instead of letting the error reach the window.
 */
#include "OwnCompanyForm.h"

#include "common/database/Database.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "store/accounts/Logging.h"

OwnCompanyForm::OwnCompanyForm(Database& db, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_db(db), m_dialogs(dialogs),
      m_list(db, QStringLiteral("select * from TBL_TABLO1 order by KODU"), QStringLiteral("TBL_TABLO1"),
             QStringLiteral("KODU"))
{
}

// The order matters: startEditing() focuses the first entry and enter() steps to the next.
const QStringList& OwnCompanyForm::fields()
{
    static const QStringList f = {QStringLiteral("ADI"), QStringLiteral("TEL1"), QStringLiteral("ADRES"),
                                  QStringLiteral("VNUMARA"), QStringLiteral("VDAIRE")};
    return f;
}

void OwnCompanyForm::open()
{
    if (!m_db.isOpen())
        return;
    guarded(m_dialogs, lcAccounts, "opening the company's record", [this] {
        if (m_list.isOpen())
            m_list.refresh();
        else
            m_list.open();
    });
}

void OwnCompanyForm::startEditing()
{
    if (!m_list.isOpen())
        return;
    guarded(m_dialogs, lcAccounts, "editing the company's record", [this] {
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

void OwnCompanyForm::setField(const QString& column, const QString& text)
{
    // Text equal to the stored value is not written, so merely passing through a field changes
    // nothing.
    if (!m_list.isOpen() || m_list.isEmpty() || m_list.text(column) == text)
        return;
    guarded(m_dialogs, lcAccounts, "writing a field of the company's record",
            [&] { m_list.setValue(column, text); });
}

void OwnCompanyForm::enter(const QString& column)
{
    const qsizetype i = fields().indexOf(column);
    if (i < 0)
        return;
    // For example, ADRES at index 2 moves the focus to VNUMARA, while VDAIRE at index 4 is last
    // and falls through to the post.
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
    const bool ok = guarded(m_dialogs, lcAccounts, "saving the company's record", [this] {
        // post() can leave the row as a pending change, so applyUpdates() must follow it, and
        // refresh() comes last to show what was stored.
        m_list.post();
        if (m_list.hasPendingChanges())
            m_list.applyUpdates();
        m_list.refresh();
    });
    if (!ok) {
        // The row stays as stored; what was typed is given up rather than
        // applied later behind the user's back.
        guarded(m_dialogs, lcAccounts, "dropping the company's unsaved changes",
                [this] { m_list.cancelUpdates(); });
    }
    return ok;
}

void OwnCompanyForm::cancel()
{
    if (m_list.isOpen())
        guarded(m_dialogs, lcAccounts, "cancelling the company's edit", [this] { m_list.cancel(); });
}

void OwnCompanyForm::close()
{
    if (!m_list.isOpen())
        return;
    guarded(m_dialogs, lcAccounts, "closing the company's record", [this] {
        // The open edit is cancelled first, then posted but unapplied changes are dropped, so the
        // commit keeps only what was already written.
        m_list.cancel();
        if (m_list.hasPendingChanges())
            m_list.cancelUpdates();
        m_db.commit();
    });
}
