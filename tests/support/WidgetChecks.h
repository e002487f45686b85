#pragma once

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStringList>
#include <QStyleOptionButton>
#include <QToolButton>

namespace widgetcheck {

// A caption as the user reads it: no mnemonic marks, no runs of spaces.
inline QString read(QString text)
{
    return text.remove(QLatin1Char('&')).simplified();
}

inline bool shown(const QWidget* w, const QWidget* window)
{
    return w->isVisibleTo(window) && w->width() > 0;
}

// Buttons whose caption is wider than the room the style gives it.
inline QStringList cutCaptions(const QWidget* window)
{
    QStringList cut;
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!shown(b, window) || b->text().isEmpty())
            continue;
        int room = b->contentsRect().width();
        if (const auto* push = qobject_cast<const QPushButton*>(b)) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            option.icon = push->icon();
            option.iconSize = push->iconSize();
            room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
            if (!push->icon().isNull())
                room -= push->iconSize().width() + 4;
        }
        QString text = b->text();
        text.remove(QLatin1Char('&'));
        const int needed = b->fontMetrics().horizontalAdvance(text);
        if (needed > room)
            cut << QStringLiteral("%1 \"%2\": %3 px in %4")
                       .arg(b->objectName(), b->text())
                       .arg(needed)
                       .arg(room);
    }
    return cut;
}

// One-line labels whose text is wider than the label: the end of it is not shown.
inline QStringList cutLabels(const QWidget* window)
{
    QStringList cut;
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (!shown(l, window) || l->wordWrap() || l->text().isEmpty() || l->textFormat() == Qt::RichText ||
            l->text().contains(QLatin1Char('\n')))
            continue;
        const int needed = l->fontMetrics().horizontalAdvance(l->text());
        const int room = l->contentsRect().width() - 2 * l->margin() - 2 * qMax(l->indent(), 0);
        if (needed > room)
            cut << QStringLiteral("%1 \"%2\": %3 px in %4")
                       .arg(l->objectName(), l->text())
                       .arg(needed)
                       .arg(room);
    }
    return cut;
}

// Menu bar entries that do not fit and went behind the extension button.
inline QStringList hiddenMenuEntries(const QMenuBar* bar)
{
    QStringList hidden;
    for (QAction* a : bar->actions())
        if (a->isVisible() && !a->isSeparator() && bar->actionGeometry(a).isEmpty())
            hidden << a->text();
    if (const auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        extension && extension->isVisible())
        hidden << QStringLiteral("(extension button shown)");
    return hidden;
}

inline QString accessibleName(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// A window a screen reader would not announce as a window or dialog, or not by its caption.
inline QString windowFault(QWidget* window)
{
    if (!window->isWindow())
        return {};
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
    const QAccessible::Role role = iface ? iface->role() : QAccessible::NoRole;
    // A message box is a dialog that reads as an alert.
    if (role != QAccessible::Window && role != QAccessible::Dialog && role != QAccessible::AlertMessage)
        return QStringLiteral("%1 (%2): window of role %3")
            .arg(window->objectName(), QString::fromLatin1(window->metaObject()->className()))
            .arg(int(role), 0, 16);
    if (read(iface->text(QAccessible::Name)) != read(window->windowTitle()))
        return QStringLiteral("%1: window named \"%2\", captioned \"%3\"")
            .arg(window->objectName(), iface->text(QAccessible::Name), window->windowTitle());
    return {};
}

// Controls a screen reader would announce without a name, or by another name
// than the caption the user reads: buttons by their text (a glyph button by
// its tool tip), edits, spin boxes
// and combo boxes by a caption shown in the window (their label's); and the
// window itself, by its role and caption.
inline QStringList unnamedControls(QWidget* window)
{
    QSet<QString> captions;
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (shown(l, window))
            captions.insert(read(l->text()));
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (shown(b, window))
            captions.insert(read(b->text()));
    captions.remove(QString());

    QStringList faults;
    if (const QString fault = windowFault(window); !fault.isEmpty())
        faults << fault;
    const auto check = [&](QWidget* w) {
        if (!shown(w, window))
            return;
        const QString name = read(accessibleName(w));
        const auto* button = qobject_cast<QAbstractButton*>(w);
        QString caption = button ? read(button->text()) : QString();
        // A combo box without a label is read by the item it shows.
        if (const auto* combo = qobject_cast<QComboBox*>(w); combo && !captions.contains(name))
            caption = read(combo->currentText());
        if (name.isEmpty())
            faults << QStringLiteral("%1 (%2): no name")
                          .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
        else if (!caption.isEmpty() ? name != caption && name != read(w->toolTip())
                                    : !captions.contains(name))
            faults << QStringLiteral("%1: named \"%2\", which the window does not show")
                          .arg(w->objectName(), name);
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // The line edit inside a spin box is named by its owner; the one of an
        // editable combo box is announced apart and carries the caption itself.
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
            qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w))
            check(w);
    }
    return faults;
}

// The fields of a window painted as having the focus (yellow), by object name; Qt's own parts left out.
inline QStringList yellowFields(const QWidget* window)
{
    QStringList yellow;
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")) &&
            w->palette().color(QPalette::Base) == QColor(Qt::yellow))
            yellow << w->objectName();
    return yellow;
}

} // namespace widgetcheck
