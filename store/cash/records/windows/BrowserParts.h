#pragma once

#include <QString>

class QDateEdit;
class QGridLayout;
class QLabel;
class QTableView;
class QWidget;

// Pieces the two record windows share.
namespace BrowserParts {

// The window's heading, large and bold above the dates.
QLabel* heading(QWidget* window, const QString& text);
// A read-only grid of whole rows, named for tests and screen readers.
QTableView* grid(QWidget* window, const char* name, const QString& accessibleName);

// A date box with its label in `grid` at (row, column), named for tests.
QDateEdit* dateBox(QWidget* window, const char* name, const QString& caption, QGridLayout* grid, int row,
                   int column);
// Whether the window that has just become active is another one than
// `window` and the boxes it opened.
bool otherWindowActive(const QWidget* window);

} // namespace BrowserParts
