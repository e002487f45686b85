#include "ReceiptSwitch.h"

QString ReceiptSwitch::buttonCaption() const
{
    // Taken from the state rather than flipped on each press, so that the
    // caption stays right when the other control was used in between.
    return m_on ? QStringLiteral("Fiş Basılmasın") : QStringLiteral("Fiş Basılsın");
}

void ReceiptSwitch::toggle()
{
    m_on = !m_on;
    emit changed(m_on);
}
