/*
 * Looks up the workstation's address on request and announces it through textChanged, or shows the
 * lookup's error in a dialog.
 */
#include "LanAddress.h"

#include "common/ui/Dialogs.h"

LanAddress::LanAddress(Dialogs& dialogs, LookUp lookUp, QObject* parent)
    : QObject(parent), m_dialogs(dialogs), m_lookUp(std::move(lookUp))
{
    if (!m_lookUp)
        m_lookUp = [] { return HostAddress::lookUp(); };
}

void LanAddress::find()
{
    // Cleared first, so a failed lookup leaves no older address standing.
    setText(QString());
    const HostAddress found = m_lookUp();
    if (!found.ok()) {
        m_dialogs.error(found.error);
        return;
    }
    setText(found.address);
}

void LanAddress::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged(m_text);
}
