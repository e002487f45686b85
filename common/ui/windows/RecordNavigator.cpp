/*
 * A bar of record buttons that drives one of three sources: a RecordList, or the callbacks of a
 * Rows or a Steps. setList(), setRows() and setSteps() each drop the former source, so one at most
 * is in use. A click goes to press(), which picks the source and runs the action inside act();
 * that shows database errors, brings the buttons up to date and emits clicked. updateButtons()
 * decides what is enabled, and press() obeys the same decision. A RecordList also triggers it by
 * its signals.
 */
#include "common/ui/windows/RecordNavigator.h"

#include "common/database/RecordList.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "common/ui/Logging.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct Spec {
    RecordNavigator::Button button;
    QString name;
    QString glyph;
    QString hint;
};

// The order of the rows is the order of the buttons on the bar. updateButtons() uses the buttons
// listed here without a null test, so a row taken out must go from there too.
const QList<Spec>& specs()
{
    static const QList<Spec> list = {
        {RecordNavigator::First, u"First"_s, u"|◀"_s, u"ilk kayıt"_s},
        {RecordNavigator::Prior, u"Prior"_s, u"◀"_s, u"önceki kayıt"_s},
        {RecordNavigator::Next, u"Next"_s, u"▶"_s, u"sonraki kayıt"_s},
        {RecordNavigator::Last, u"Last"_s, u"▶|"_s, u"son kayıt"_s},
        {RecordNavigator::Insert, u"Insert"_s, u"+"_s, u"kayıt ekle"_s},
        {RecordNavigator::Delete, u"Delete"_s, u"−"_s, u"kayıt sil"_s},
        {RecordNavigator::Edit, u"Edit"_s, u"▲"_s, u"kaydı düzenle"_s},
        {RecordNavigator::Post, u"Post"_s, u"✓"_s, u"kaydet"_s},
        {RecordNavigator::Cancel, u"Cancel"_s, u"✗"_s, u"iptal et"_s},
        {RecordNavigator::Refresh, u"Refresh"_s, u"↻"_s, u"güncelle"_s},
    };
    return list;
}

} // namespace

RecordNavigator::RecordNavigator(Dialogs& dialogs, QWidget* parent) : QWidget(parent), m_dialogs(dialogs)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const Spec& s : specs()) {
        auto* b = new QToolButton(this);
        b->setObjectName(s.name);
        b->setText(s.glyph);
        b->setToolTip(s.hint);
        // The glyph is a picture; read out, the button says what it does.
        b->setAccessibleName(s.hint);
        // The focus stays in the field being edited when a button is clicked.
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        const Button which = s.button;
        connect(b, &QToolButton::clicked, this, [this, which] { press(which); });
        layout->addWidget(b);
        m_buttons.insert(which, b);
    }
    updateButtons();
}

void RecordNavigator::setList(RecordList* list)
{
    // press() and updateButtons() look at these two before the list, so a leftover one would hide
    // the new list.
    m_rows.reset();
    m_steps.reset();
    // Without this the former list would go on updating the bar, and setting the same list twice
    // would double each update.
    for (const QMetaObject::Connection& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_list = list;
    if (list) {
        m_connections = {
            connect(list, &RecordList::currentChanged, this, &RecordNavigator::updateButtons),
            connect(list, &RecordList::stateChanged, this, &RecordNavigator::updateButtons),
            connect(list, &RecordList::rowsChanged, this, &RecordNavigator::updateButtons),
        };
    }
    updateButtons();
}

void RecordNavigator::setRows(Rows rows)
{
    // Must come before the assignment, because setList() resets m_rows. It also lets go of a list
    // or steps set earlier.
    setList(nullptr);
    m_rows = std::move(rows);
    updateButtons();
}

void RecordNavigator::setSteps(Steps steps)
{
    // As in setRows(), this clears m_steps and so has to run first.
    setList(nullptr);
    m_steps = std::move(steps);
    updateButtons();
}

void RecordNavigator::pressOnSteps(Button b)
{
    act(b, [&] {
        switch (b) {
        case First:
        case Prior:
        case Next:
        case Last:
            m_steps->move(b);
            break;
        case Cancel:
            // cancel may be empty. updateButtons() then keeps the button disabled, and press()
            // does not get here.
            m_steps->cancel();
            break;
        case Refresh:
            m_steps->refresh();
            break;
        default:
            // Steps have no insert, delete, edit or post; false makes act() skip the clicked
            // signal.
            return false;
        }
        return true;
    });
}

void RecordNavigator::pressOnRows(Button b)
{
    const int count = m_rows->count();
    const int current = m_rows->current();
    act(b, [&] {
        switch (b) {
        case First:
            m_rows->moveTo(0);
            break;
        case Prior:
            m_rows->moveTo(std::max(current - 1, 0));
            break;
        case Next:
            // With 5 rows and row 4 current, min(5, 4) stays on the last row. With current at -1,
            // it moves to row 0.
            m_rows->moveTo(std::min(current + 1, count - 1));
            break;
        case Last:
            m_rows->moveTo(count - 1);
            break;
        case Refresh:
            m_rows->refresh();
            break;
        default:
            return false;
        }
        return true;
    });
}

void RecordNavigator::setVisibleButtons(Buttons buttons)
{
    m_visible = buttons;
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.value()->setVisible(buttons.testFlag(it.key()));
}

void RecordNavigator::press(Button b)
{
    if (m_rows || m_steps) {
        // A disabled button sends no click, but the test also covers a press() called in another
        // way, so the actions can rely on the conditions set in updateButtons().
        if (m_buttons.value(b)->isEnabled())
            m_rows ? pressOnRows(b) : pressOnSteps(b);
        return;
    }
    RecordList* list = m_list;
    if (!list || !m_buttons.value(b)->isEnabled())
        return;
    act(b, [&] {
        switch (b) {
        case First:
            list->first();
            break;
        case Prior:
            list->previous();
            break;
        case Next:
            list->next();
            break;
        case Last:
            list->last();
            break;
        case Insert:
            list->insert();
            break;
        case Delete:
            // A declined question returns false, so act() neither updates the buttons nor emits
            // clicked.
            if (m_confirmDelete && !m_dialogs.confirm(u"Kayıt silinsin mi?"_s, u"Onay"_s))
                return false;
            list->remove();
            break;
        case Edit:
            list->edit();
            break;
        case Post:
            list->post();
            break;
        case Cancel:
            list->cancel();
            break;
        case Refresh:
            // Open changes are posted before the rows are read again. If the post throws a
            // DatabaseError, the refresh is skipped and act() shows the error.
            if (list->state() == RecordList::State::Edit || list->state() == RecordList::State::Insert)
                list->post();
            list->refresh();
            break;
        }
        return true;
    });
}

// One press: a refusal of the database is shown; false from the action means nothing was done.
void RecordNavigator::act(Button b, const std::function<bool()>& action)
{
    // There are three outcomes: nullopt for an error already shown, false for nothing done, true
    // for done. After an error the buttons are still updated, since the action may have changed
    // the state before it failed, but clicked is not emitted.
    const auto acted = guarded(m_dialogs, lcUi, "a record button", action);
    if (acted && !*acted)
        return;
    updateButtons();
    if (acted)
        emit clicked(b);
}

void RecordNavigator::updateButtons()
{
    if (m_rows) {
        const int count = m_rows->count();
        const int current = m_rows->current();
        // Rows without a current one (index -1) leave First, Next and Last enabled, so the person
        // can get onto a row. Prior also asks for current > 0 and stays off.
        const bool notFirst = count > 0 && current != 0;
        const bool notLast = count > 0 && current != count - 1;
        // Everything goes off first, so the editing buttons, which a Rows has no action for, stay
        // off.
        for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
            it.value()->setEnabled(false);
        m_buttons[First]->setEnabled(notFirst);
        m_buttons[Prior]->setEnabled(notFirst && current > 0);
        m_buttons[Next]->setEnabled(notLast);
        m_buttons[Last]->setEnabled(notLast);
        m_buttons[Refresh]->setEnabled(true);
        return;
    }
    if (m_steps) {
        const bool editing = m_steps->editing();
        for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
            it.value()->setEnabled(false);
        // atFirst and atLast may be empty. A missing one counts as "not at the end", which leaves
        // its buttons enabled.
        const bool first = m_steps->atFirst && m_steps->atFirst();
        const bool last = m_steps->atLast && m_steps->atLast();
        // Moving is closed while an edit is open; Cancel takes its turn then, and Refresh stays on
        // throughout.
        for (Button b : {First, Prior})
            m_buttons[b]->setEnabled(!editing && !first);
        for (Button b : {Next, Last})
            m_buttons[b]->setEnabled(!editing && !last);
        m_buttons[Cancel]->setEnabled(editing && m_steps->cancel);
        m_buttons[Refresh]->setEnabled(true);
        return;
    }
    RecordList* list = m_list;
    // Without a list, or with a closed one, this is false and so are the conditions built on it,
    // which disables the whole bar.
    const bool open = list && list->isOpen();
    const bool editing =
        open && (list->state() == RecordList::State::Edit || list->state() == RecordList::State::Insert);
    const bool rows = open && !list->isEmpty();
    const bool notFirst = rows && !list->atFirst();
    const bool notLast = rows && !list->atLast();
    m_buttons[First]->setEnabled(notFirst);
    m_buttons[Prior]->setEnabled(notFirst);
    m_buttons[Next]->setEnabled(notLast);
    m_buttons[Last]->setEnabled(notLast);
    // An open, empty list that is not being edited has just Insert and Refresh enabled. Delete
    // needs a row but, unlike Edit, stays on during an edit.
    m_buttons[Insert]->setEnabled(open);
    m_buttons[Delete]->setEnabled(rows);
    m_buttons[Edit]->setEnabled(rows && !editing);
    m_buttons[Post]->setEnabled(editing);
    m_buttons[Cancel]->setEnabled(editing);
    m_buttons[Refresh]->setEnabled(open);
}
