/*
 * Builds the widgets the record windows have in common and tells whether the user has moved to
 * another window of the program. The builders give each widget the window as its parent, so the
 * window owns what they return.
 */
#include "BrowserParts.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace BrowserParts {

QLabel* heading(QWidget* window, const QString& text)
{
    auto* label = new QLabel(text, window);
    QFont big = label->font();
    big.setBold(true);
    // The size is relative to the label's own font: 10 points become 14.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    label->setFont(big);
    return label;
}

QTableView* grid(QWidget* window, const char* name, const QString& accessibleName)
{
    auto* g = new QTableView(window);
    g->setObjectName(QLatin1String(name));
    g->setAccessibleName(accessibleName);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->horizontalHeader()->setStretchLastSection(true);
    g->verticalHeader()->hide();
    return g;
}

// Takes two cells, the label at `column` and the box beside it, so a second pair in the same row
// starts two columns further on.
QDateEdit* dateBox(QWidget* window, const char* name, const QString& caption, QGridLayout* grid, int row,
                   int column)
{
    auto* box = new QDateEdit(window);
    box->setObjectName(QLatin1String(name));
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    box->setAccessibleName(caption);
    auto* label = new QLabel(caption, window);
    label->setBuddy(box);
    grid->addWidget(label, row, column);
    grid->addWidget(box, row, column + 1);
    return box;
}

bool otherWindowActive(const QWidget* window)
{
    const QWidget* active = QApplication::activeWindow();
    // parentWidget() also leads out of a dialog to the window that opened it, so a message box of
    // `window` does not count as another one.
    for (const QWidget* w = active; w; w = w->parentWidget())
        if (w == window)
            return false;
    // No active window means that the user went to another program, which does not count either.
    return active != nullptr;
}

} // namespace BrowserParts
