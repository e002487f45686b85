#pragma once

#include <QFlags>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "common/database/RecordList.h"

class Dialogs;
class QToolButton;

// The row of record buttons under a list: first, previous, next, last,
// insert, delete, edit, post, cancel and refresh over a RecordList. Buttons
// are enabled as the list's position and state allow. A database error is
// shown in the standard error box and the list stays as it was.
class RecordNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button {
        First = 0x001,
        Prior = 0x002,
        Next = 0x004,
        Last = 0x008,
        Insert = 0x010,
        Delete = 0x020,
        Edit = 0x040,
        Post = 0x080,
        Cancel = 0x100,
        Refresh = 0x200,
    };
    Q_DECLARE_FLAGS(Buttons, Button)
    Q_FLAG(Buttons)
    static constexpr Buttons allButtons() { return Buttons(0x3ff); }
    static constexpr Buttons moveButtons() { return Buttons(First | Prior | Next | Last); }

    explicit RecordNavigator(Dialogs& dialogs, QWidget* parent = nullptr);

    void setList(RecordList* list);
    RecordList* list() const { return m_list; }

    // Rows that are no RecordList, such as a read-only grid over a listing:
    // the move buttons walk its current row and refresh reads it again; the
    // editing buttons stay disabled. Call rowsChanged() when the rows or the
    // current row changed from outside.
    struct Rows {
        std::function<int()> count;
        std::function<int()> current; // -1: none
        std::function<void(int)> moveTo;
        std::function<void()> refresh;
    };
    void setRows(Rows rows);
    void rowsChanged() { updateButtons(); }

    // Rows walked by steps where no position is known, such as a list read
    // page by page: the move buttons while nothing is being edited, cancel
    // while something is, refresh at any time. Call rowsChanged() when the
    // editing state changed.
    struct Steps {
        std::function<void(Button)> move; // First, Prior, Next, Last
        std::function<void()> cancel;
        std::function<void()> refresh;
        std::function<bool()> editing;
        // Optional: whether the row shown is the list's first or last, which
        // turns off the buttons that would go further.
        std::function<bool()> atFirst{};
        std::function<bool()> atLast{};
    };
    void setSteps(Steps steps);
    void setVisibleButtons(Buttons buttons);
    Buttons visibleButtons() const { return m_visible; }
    // Delete asks "Kayıt silinsin mi?" first; on by default.
    void setConfirmDelete(bool confirm) { m_confirmDelete = confirm; }

    // objectName of each button: "First", "Prior", ..., "Refresh".
    QToolButton* button(Button b) const { return m_buttons.value(b); }
    // What a click on the button does.
    void press(Button b);

signals:
    // After a button's action has run (not when it was refused or failed).
    void clicked(RecordNavigator::Button button);

private:
    void updateButtons();
    void pressOnRows(Button b);
    void pressOnSteps(Button b);
    void act(Button b, const std::function<bool()>& action);

    Dialogs& m_dialogs;
    QPointer<RecordList> m_list;
    std::optional<Rows> m_rows;
    std::optional<Steps> m_steps;
    QHash<Button, QToolButton*> m_buttons;
    Buttons m_visible = allButtons();
    bool m_confirmDelete = true;
    QList<QMetaObject::Connection> m_connections;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RecordNavigator::Buttons)
