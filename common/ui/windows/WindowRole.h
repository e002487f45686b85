#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

// A window built on a plain widget is otherwise announced to screen readers
// and automation as a mere area ("filler"): this makes it a window, named by
// its caption, as a dialog is announced as a dialog. Called first thing in the
// constructor of the window's own class, not of a base class: the interface
// is kept for the object as the class it is then.
inline void announceAsWindow(QWidget* window)
{
    QAccessible::registerAccessibleInterface(new QAccessibleWidget(window, QAccessible::Window));
}
