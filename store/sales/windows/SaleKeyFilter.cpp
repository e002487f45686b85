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

bool SaleKeyFilter::inSalesWindow(QObject* watched) const
{
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget && qobject_cast<QWindow*>(watched))
        widget = QApplication::focusWidget();
    for (; widget; widget = widget->parentWidget())
        for (const Entry& e : m_screens)
            if (e.window && widget == e.window)
                return true;
    return false;
}

bool SaleKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // A shown button's accelerator has taken its key before the key is
    // pressed into a control; what arrives here answered to none. Ctrl with
    // Alt is AltGr on some keyboards, and types its character.
    const Qt::KeyboardModifiers held = key->modifiers();
    if (event->type() == QEvent::KeyPress && (held & Qt::AltModifier) &&
        !(held & (Qt::ControlModifier | Qt::MetaModifier)) && !key->text().isEmpty() &&
        key->text().front().isPrint() && inSalesWindow(watched))
        return true;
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
