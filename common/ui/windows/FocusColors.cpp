#include "common/ui/windows/FocusColors.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace {

void paint(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
}

} // namespace

void FocusColors::install(QWidget* widget)
{
    if (!widget || widget->findChild<FocusColors*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new FocusColors(widget);
    widget->installEventFilter(filter);
    // A field left while a box was over the window hears of it only when the focus
    // comes back to the window, to whichever widget the program chose meanwhile.
    connect(qApp, &QApplication::focusChanged, filter, [widget](QWidget*, QWidget* now) {
        if (now && now != widget && !widget->isAncestorOf(now) && now->window() == widget->window())
            paint(widget, Qt::white);
    });
    paint(widget, widget->hasFocus() ? QColor(Qt::yellow) : QColor(Qt::white));
}

bool FocusColors::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && event->type() == QEvent::FocusIn) {
        paint(w, Qt::yellow);
    } else if (w && event->type() == QEvent::FocusOut) {
        // A message box or a menu over the window does not leave the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            paint(w, Qt::white);
    }
    return QObject::eventFilter(watched, event);
}
