/*
 * Keeps widgets and the logic object's fields in step both ways, through the Form's callbacks.
 * Typing runs through typedIn() to the object, and the object's answer comes back through
 * showField(); show() refreshes the widgets from the object. m_showing marks changes the binding
 * makes itself, so they are not taken for typing. m_typing names the field whose text is on its
 * way to the object; until that is done, show() only sets m_showPending.
 */
#include "common/ui/windows/FieldBinding.h"

#include "common/ui/windows/FocusColors.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

FieldBinding::FieldBinding(Form form, QObject* parent) : QObject(parent), m_form(std::move(form)) {}

void FieldBinding::bind(int field, QLineEdit* edit)
{
    m_widgets.insert(field, edit);
    FocusColors::install(edit);
    edit->installEventFilter(this);
    if (!edit->isReadOnly())
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& t) { typedIn(field, t); });
}

void FieldBinding::bind(int field, QComboBox* box)
{
    m_widgets.insert(field, box);
    FocusColors::install(box);
    box->installEventFilter(this);
    // Unlike textEdited, this signal also comes from changes made in code, so typedIn() needs
    // m_showing to drop the binding's own.
    connect(box, &QComboBox::currentTextChanged, this,
            [this, field](const QString& t) { typedIn(field, t); });
}

QString FieldBinding::text(int field) const
{
    QWidget* w = m_widgets.value(field);
    if (auto* box = qobject_cast<QComboBox*>(w))
        return box->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    return {};
}

void FieldBinding::show()
{
    // Typing may change the object's state, which asks for the fields again
    // before the typed text has reached it: the fields are shown once it has.
    if (m_typing >= 0) {
        m_showPending = true;
        return;
    }
    showAll(-1);
}

void FieldBinding::focus(int field) const
{
    if (QWidget* w = m_widgets.value(field))
        w->setFocus();
}

void FieldBinding::setItems(int field, const QStringList& items)
{
    auto* box = qobject_cast<QComboBox*>(m_widgets.value(field));
    if (!box)
        return;
    m_showing = true;
    const QString kept = box->currentText();
    box->clear();
    box->addItems(items);
    // A kept text that is not among the new items gives -1, which leaves nothing chosen.
    box->setCurrentIndex(box->findText(kept));
    m_showing = false;
}

void FieldBinding::typedIn(int field, const QString& text)
{
    if (m_showing)
        return;
    // Read before the object gets the text, to tell afterwards whether it took it.
    const QString before = m_form.text(field);
    m_typing = field;
    m_form.typed(field, text);
    if (m_showPending) {
        m_showPending = false;
        showAll(field);
    }
    // What the object made of the text is shown; what it refused stays as typed.
    const QString now = m_form.text(field);
    // With "A" held and "b" typed, an object that upper-cases now holds "AB" while the edit shows
    // "Ab", so the edit is rewritten. If the object refused the text, now equals before and the
    // edit is left alone.
    if (now != before && now != this->text(field)) {
        m_showing = true;
        showField(field, m_widgets.value(field));
        m_showing = false;
    }
    // Cleared last, because showField() above needs it to keep the cursor in place.
    m_typing = -1;
}

void FieldBinding::showAll(int except)
{
    m_showing = true;
    for (auto it = m_widgets.cbegin(); it != m_widgets.cend(); ++it)
        if (it.key() != except)
            showField(it.key(), it.value());
    m_showing = false;
}

void FieldBinding::showField(int field, QWidget* w)
{
    const QString t = m_form.text(field);
    if (auto* box = qobject_cast<QComboBox*>(w)) {
        // A stored text that is not among the choices is added, or the box could not select it.
        if (box->findText(t) < 0 && !t.isEmpty())
            box->addItem(t);
        box->setCurrentIndex(box->findText(t));
        if (box->isEditable())
            box->setEditText(t);
        return;
    }
    // bind() takes only the two widget types, so what is not a box is a line edit.
    auto* edit = static_cast<QLineEdit*>(w);
    if (edit->text() == t)
        return;
    // setText() moves the cursor to the end; putting it back lets a correction in the middle of
    // the text go on.
    const int cursor = edit->cursorPosition();
    edit->setText(t);
    if (field == m_typing)
        edit->setCursorPosition(cursor);
}

bool FieldBinding::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (auto it = m_widgets.cbegin(); it != m_widgets.cend(); ++it)
                if (it.value() == watched) {
                    m_form.enter(it.key());
                    // The key stops here, so it cannot go on to press a dialog's default button.
                    return true;
                }
        }
    }
    return QObject::eventFilter(watched, event);
}
