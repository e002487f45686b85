/*
 * Makes a named push button with auto-default off, owned by any given parent.
 */
#include "Buttons.h"

#include <QPushButton>

QPushButton* namedButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}
