/*
 * Provides the start window's banner text and the step before the labels open: Caps Lock is
 * checked and, if off, the user is told and it is switched on; openLabels() follows even when that
 * fails.
 */
#include "LabelStart.h"

#include "common/platform/CapsLockKeeper.h"
#include "common/ui/Dialogs.h"
#include "labels/Logging.h"

LabelStart::LabelStart(Dialogs& dialogs, CapsLock& capsLock, CapsLockKeeper& keeper, QObject* parent)
    : QObject(parent), m_dialogs(dialogs), m_capsLock(capsLock), m_keeper(keeper)
{
}

QString LabelStart::banner()
{
    return QStringLiteral("          Tezvan TARTIMLI BARKOD PROGRAMI          ");
}

QString LabelStart::scrolled(const QString& caption)
{
    // Turns ABC into BCA; as many steps as there are characters restore the text. front() needs a
    // non-empty string.
    return caption.isEmpty() ? caption : caption.mid(1) + caption.front();
}

void LabelStart::ok()
{
    // Where the state cannot be read there is nothing to tell the user.
    if (m_capsLock.isCapsLockOn() == false) {
        m_dialogs.message(
            QStringLiteral("program BÜYÜK küçük harfe duyarlıdır caps lock u etkin  hale getirilecek"));
        const CapsLock::Result r = m_keeper.switchOn();
        if (!r.done)
            qCInfo(lcLabels, "Caps Lock left as it is (%s)", qPrintable(r.reason));
    }
    emit openLabels();
}
