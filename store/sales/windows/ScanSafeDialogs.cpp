/*
 * Wraps another Dialogs and puts scanner keystrokes aside while one of its guarded boxes is open.
 * The message, error and confirm calls run the inner dialog inside guarded, which installs this
 * object as an application-wide event filter for as long as the box lasts. The filter collects key
 * presses in m_held, and when the outermost box has closed, replay posts them to m_target in the
 * order they were typed. QuestionsOnly shares the same object and sends just its confirm calls
 * through the guard.
 */
#include "store/sales/windows/ScanSafeDialogs.h"

#include <QApplication>
#include <QTimer>

ScanSafeDialogs::ScanSafeDialogs(Dialogs& inner, QObject* parent) : QObject(parent), m_inner(inner) {}

void ScanSafeDialogs::message(const QString& text, const QString& caption)
{
    guarded([&] { m_inner.message(text, caption); });
}

void ScanSafeDialogs::error(const QString& text)
{
    guarded([&] { m_inner.error(text); });
}

bool ScanSafeDialogs::confirm(const QString& text, const QString& caption, Icon icon)
{
    // Stays false unless the inner dialog answers; the lambda writes it by reference, which works
    // because guarded runs the lambda before it returns.
    bool yes = false;
    guarded([&] { yes = m_inner.confirm(text, caption, icon); });
    return yes;
}

bool ScanSafeDialogs::confirmDelete(const QString& text, const QString& caption, Icon icon)
{
    bool yes = false;
    guarded([&] { yes = m_inner.confirmDelete(text, caption, icon); });
    return yes;
}

std::optional<QString> ScanSafeDialogs::input(const QString& caption, const QString& prompt,
                                              const QString& initial, Echo echo)
{
    // Not guarded: the filter would take the very characters the user has to type into this box.
    return m_inner.input(caption, prompt, initial, echo);
}

std::optional<QString> ScanSafeDialogs::openFile(const QString& title, const QString& folder,
                                                 const QString& filter)
{
    return m_inner.openFile(title, folder, filter);
}

void ScanSafeDialogs::QuestionsOnly::message(const QString& text, const QString& caption)
{
    // Goes to the inner dialog directly, past the guard, so that Enter still closes the box.
    m_safe.m_inner.message(text, caption);
}

void ScanSafeDialogs::QuestionsOnly::error(const QString& text)
{
    m_safe.m_inner.error(text);
}

bool ScanSafeDialogs::QuestionsOnly::confirm(const QString& text, const QString& caption, Icon icon)
{
    // Takes the guarded way through the outer object, so its depth count and held keys are shared
    // with the screen's own boxes.
    return m_safe.confirm(text, caption, icon);
}

bool ScanSafeDialogs::QuestionsOnly::confirmDelete(const QString& text, const QString& caption, Icon icon)
{
    return m_safe.confirmDelete(text, caption, icon);
}

std::optional<QString> ScanSafeDialogs::QuestionsOnly::input(const QString& caption, const QString& prompt,
                                                             const QString& initial, Echo echo)
{
    return m_safe.m_inner.input(caption, prompt, initial, echo);
}

std::optional<QString> ScanSafeDialogs::QuestionsOnly::openFile(const QString& title, const QString& folder,
                                                                const QString& filter)
{
    return m_safe.m_inner.openFile(title, folder, filter);
}

void ScanSafeDialogs::guarded(const std::function<void()>& show)
{
    // Boxes can nest, so the filter goes in with the first and comes out with the last; keys held
    // by an inner box wait for the outer one too.
    if (m_depth++ == 0)
        qApp->installEventFilter(this);
    // A destructor does the leaving, so that the count and the filter are restored even if show
    // throws.
    struct Leave {
        ScanSafeDialogs* d;
        ~Leave()
        {
            if (--d->m_depth == 0) {
                qApp->removeEventFilter(d);
                // The timer runs replay from the event loop, after guarded has returned, so the
                // caller has its answer before the keys arrive.
                if (!d->m_held.isEmpty())
                    QTimer::singleShot(0, d, &ScanSafeDialogs::replay);
            }
        }
    } leave{this};
    show();
}

namespace {

// What a barcode scanner sends: characters and its Enter or Tab. Space and
// Escape, which close a box, are not among them; neither are keys held with
// Ctrl or Alt.
bool scannerKey(const QKeyEvent* key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Enter and Tab carry control characters as text and Space a printable one, so the default
    // test would sort all of them wrongly. Arrows have no text and pass to the box.
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        return true;
    case Qt::Key_Space:
    case Qt::Key_Escape:
        return false;
    default:
        return !key->text().isEmpty() && key->text().front().isPrint();
    }
}

} // namespace

bool ScanSafeDialogs::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (m_depth == 0 ||
        (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride))
        return QObject::eventFilter(watched, event);
    // Key events also pass through the QWindow, which is no QWidget; widget is then null and the
    // event goes on, to be judged when it reaches the widget itself.
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* box = QApplication::activeModalWidget();
    // The box's keys, and keys given back to the barcode box earlier that
    // arrive while a new box is open: both wait their turn.
    const bool forBox = widget && box && (widget == box || box->isAncestorOf(widget));
    const bool forTarget = widget && widget == m_target;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!(forBox || forTarget) || !scannerKey(key))
        return QObject::eventFilter(watched, event);
    // Only presses are recorded, since replay makes a release for each; the real releases and
    // shortcut overrides are swallowed.
    if (type == QEvent::KeyPress)
        m_held.append({key->key(), key->modifiers(), key->text()});
    return true;
}

void ScanSafeDialogs::replay()
{
    // With another guarded box open nothing is lost: the keys stay held, and its closing schedules
    // replay again.
    if (m_depth > 0 || m_held.isEmpty())
        return;
    if (QApplication::activeModalWidget()) {
        // Another box of someone else's: wait until it has gone.
        QTimer::singleShot(50, this, &ScanSafeDialogs::replay);
        return;
    }
    // The target was never set or has been destroyed, so the held keys have nowhere to go and are
    // dropped.
    if (!m_target) {
        m_held.clear();
        return;
    }
    // Emptied before posting, so that keys caught from here on start a new list.
    const QList<HeldKey> keys = std::exchange(m_held, {});
    m_target->setFocus();
    for (const HeldKey& k : keys) {
        // Posted, not sent: if one of these keys opens a box, the filter catches the rest on their
        // way to m_target. A scan of 869 and Enter becomes eight events, a press and a release for
        // each key.
        QCoreApplication::postEvent(m_target, new QKeyEvent(QEvent::KeyPress, k.key, k.modifiers, k.text));
        QCoreApplication::postEvent(m_target, new QKeyEvent(QEvent::KeyRelease, k.key, k.modifiers, k.text));
    }
}
