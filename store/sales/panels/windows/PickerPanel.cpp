/*
 * Builds the frame shared by the picking panels and leaves the rows and the effect of a choice to
 * the derived class. The constructor takes over the grid, creates the other parts and lays them
 * out; a derived constructor then reaches them through the accessors to name and connect them. An
 * event filter on the grid turns Enter into gridEntered().
 */
#include "store/sales/panels/windows/PickerPanel.h"

#include "common/ui/windows/Buttons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

PickerPanel::PickerPanel(const Names& names, QTableView* grid, CloseButton close, QWidget* parent)
    : QFrame(parent), m_grid(grid)
{
    setObjectName(names.panel);
    setFrameShape(QFrame::Box);
    m_caption = new QLabel(names.caption, this);
    m_caption->setObjectName(names.captionName);
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    m_prompt = new QLabel(names.prompt, this);
    if (!names.promptName.isEmpty())
        m_prompt->setObjectName(names.promptName);
    m_search = new QLineEdit(this);
    m_search->setObjectName(names.search);
    m_prompt->setBuddy(m_search);
    m_search->setAccessibleName(names.prompt);

    // From here the frame owns the grid and deletes it with its other children.
    grid->setParent(this);
    grid->setAccessibleName(names.caption);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    // Key presses go to the focused grid, not to this frame, so they have to be caught there.
    grid->installEventFilter(this);
    m_close = namedButton(QStringLiteral("Kapat"), QStringLiteral("Btn_Kapat"), this);

    auto* layout = new QVBoxLayout(this);
    if (close == CloseButton::BesideCaption) {
        auto* top = new QHBoxLayout;
        top->addWidget(m_caption);
        top->addStretch();
        top->addWidget(m_close);
        layout->addLayout(top);
    } else {
        layout->addWidget(m_caption);
    }
    auto* search = new QHBoxLayout;
    search->addWidget(m_prompt);
    search->addWidget(m_search, 1);
    layout->addLayout(search);
    // The grid gets a row of its own so that a derived panel can add a column beside it through
    // gridRow().
    m_gridRow = new QHBoxLayout;
    m_gridRow->addWidget(grid, 1);
    layout->addLayout(m_gridRow, 1);
    if (close == CloseButton::UnderGrid)
        layout->addWidget(m_close, 0, Qt::AlignRight);
    // An explicitly hidden child stays hidden when its parent is shown.
    hide();
}

bool PickerPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the keypad's. Returning true keeps the grid
        // from handling the key as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit gridEntered();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
