#include "store/sales/windows/SaleKeyFilter.h"

#include "store/sales/SaleScreen.h"

#include <QApplication>
#include <QKeyEvent>

void SaleKeyFilter::addScreen(SaleScreen* screen)
{
    m_screens.append(screen);
}

bool SaleKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() < Qt::Key_F1 || key->key() > Qt::Key_F11 || key->modifiers() != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    // Never while a question box waits for its answer. The key is taken on
    // its first delivery, so it does not travel on up the parent chain.
    if (QApplication::activeModalWidget())
        return false;
    for (const QPointer<SaleScreen>& screen : std::as_const(m_screens)) {
        if (screen && screen->isActive()) {
            if (event->type() == QEvent::KeyPress)
                screen->functionKey(key->key());
            event->accept();
            return true;
        }
    }
    return false;
}
