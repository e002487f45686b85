#include "store/sales/windows/SaleKeyFilter.h"

#include "store/sales/SaleScreen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

void SaleKeyFilter::addScreen(SaleScreen* screen, QWidget* window)
{
    m_screens.append({screen, window});
}

SaleScreen* SaleKeyFilter::screenFor(QObject* watched) const
{
    // A key pressed in a sales window is that screen's, even where a window
    // manager put the screen that does not take keys in front: it is refused
    // there aloud rather than acting on the receipt out of sight.
    const auto* widget = qobject_cast<QWidget*>(watched);
    const auto* window = qobject_cast<QWindow*>(watched);
    for (const Entry& e : m_screens) {
        if (!e.screen || !e.window)
            continue;
        if ((widget && widget->window() == e.window) || (window && window == e.window->windowHandle()))
            return e.screen;
    }
    for (const Entry& e : m_screens)
        if (e.screen && e.screen->isActive())
            return e.screen;
    return nullptr;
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
    SaleScreen* screen = screenFor(watched);
    if (!screen)
        return false;
    if (event->type() == QEvent::KeyPress)
        screen->functionKey(key->key());
    event->accept();
    return true;
}
