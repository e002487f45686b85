/*
 * Builds a named push button and sets its focus and Enter behaviour from ButtonKeys.
 */
#include "Buttons.h"

#include <QPushButton>

QPushButton* namedButton(const QString& caption, const QString& name, QWidget* parent, ButtonKeys keys,
                         int height)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Qt makes buttons inside a dialog auto-default, so Enter in a field could press one.
    if (keys != ButtonKeys::Dialog)
        b->setAutoDefault(false);
    if (keys == ButtonKeys::Scanner)
        b->setFocusPolicy(Qt::NoFocus);
    if (height > 0)
        b->setFixedHeight(height);
    return b;
}
