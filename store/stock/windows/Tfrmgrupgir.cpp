/*
 * Builds the window where stock groups are listed, renamed, added and removed. GroupList holds the
 * groups and the current row, and the window keeps only the texts shown in its grid and name box.
 * Button clicks, grid moves and typed names go to GroupList; its changed and currentChanged
 * signals bring the outcome back through fill() and showCurrent(). Showing the window rereads the
 * groups, and closing it ends with closed(), on which an opener can wait.
 */
#include "store/stock/windows/Tfrmgrupgir.h"
#include "common/ui/windows/WindowRole.h"

#include "common/ui/TurkishText.h"
#include "common/ui/windows/Buttons.h"
#include "common/ui/windows/ColumnWidth.h"
#include "common/ui/windows/FocusColors.h"
#include "common/ui/windows/RecordNavigator.h"
#include "common/ui/windows/RowsModel.h"
#include "store/stock/GroupList.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Tfrmgrupgir::Tfrmgrupgir(Database& db, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), m_groups(new GroupList(db, dialogs, this))
{
    announceAsWindow(this);
    setObjectName(u"Tfrmgrupgir"_s);
    setWindowTitle(u"Grup Gir"_s);
    auto* nameLabel = new QLabel(u"Grup Adı"_s, this);
    Edt_GrupAdi = new QLineEdit(this);
    Edt_GrupAdi->setObjectName(u"Edt_GrupAdi"_s);
    fitToColumn(Edt_GrupAdi, u"GRUB"_s, u"GRUP_ADI"_s, GroupList::maxTyped());
    nameLabel->setBuddy(Edt_GrupAdi);
    FocusColors::install(Edt_GrupAdi);
    auto* gridLabel = new QLabel(u"Gruplar"_s, this);
    m_rows = new RowsModel({{u"GRUP_ADI"_s, u"GRUP ADI"_s}}, this);
    Grd_Gruplar = rowsGrid(u"Grd_Gruplar"_s, u"Gruplar"_s, m_rows, this);
    Grd_Gruplar->verticalHeader()->show();
    Grd_Gruplar->setSelectionMode(QAbstractItemView::SingleSelection);
    Grd_Gruplar->horizontalHeader()->setStretchLastSection(true);
    Nav_Gruplar = new RecordNavigator(dialogs, this);
    Nav_Gruplar->setObjectName(u"Nav_Gruplar"_s);
    Nav_Gruplar->setVisibleButtons(RecordNavigator::moveButtons() | RecordNavigator::Refresh);
    // Count, current row, move and refresh, in the order the navigator takes them. A row number is
    // a position in groups(), the same one fill() gives the grid, so the three agree without
    // translation.
    Nav_Gruplar->setRows({[this] { return int(m_groups->groups().size()); },
                          [this] { return m_groups->current(); },
                          [this](int row) { m_groups->setCurrent(row); }, [this] { m_groups->reread(); }});
    Btn_GrupGir = namedButton(u"&GRUP GİR"_s, u"Btn_GrupGir"_s, this);
    Btn_GrupSil = namedButton(u"GRUP SİL"_s, u"Btn_GrupSil"_s, this);
    Btn_Kapat = namedButton(u"KAPAT"_s, u"Btn_Kapat"_s, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameLabel);
    layout->addWidget(Edt_GrupAdi);
    layout->addWidget(gridLabel);
    layout->addWidget(Grd_Gruplar);
    layout->addWidget(Nav_Gruplar);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Btn_GrupGir, Btn_GrupSil, Btn_Kapat})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(m_groups, &GroupList::changed, this, &Tfrmgrupgir::fill);
    connect(m_groups, &GroupList::currentChanged, this, &Tfrmgrupgir::showCurrent);
    // Slots run in the order they were connected, so the grid is filled before the navigator hears
    // of the change.
    connect(m_groups, &GroupList::changed, Nav_Gruplar, &RecordNavigator::rowsChanged);
    connect(m_groups, &GroupList::currentChanged, Nav_Gruplar, &RecordNavigator::rowsChanged);
    connect(Grd_Gruplar->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) {
                // Breaks a circle: setCurrent() leads to showCurrent(), which moves the grid
                // cursor and comes back here with a row that is already current.
                if (now.row() != m_groups->current())
                    m_groups->setCurrent(now.row());
            });
    connect(Edt_GrupAdi, &QLineEdit::textEdited, this, [this](const QString& text) {
        // setText() sends the cursor to the end. An x typed between A and B leaves it at 2, the
        // new text would put it at 3, and the saved position brings it back to 2.
        const int pos = Edt_GrupAdi->cursorPosition();
        Edt_GrupAdi->setText(upperTurkish(text));
        // setText() clears the flag that tells editingFinished a rename was typed.
        Edt_GrupAdi->setModified(true);
        Edt_GrupAdi->setCursorPosition(pos);
    });
    connect(Edt_GrupAdi, &QLineEdit::editingFinished, this, [this] {
        if (Edt_GrupAdi->isModified()) {
            // Cleared before rename(), so that a second editingFinished, such as one raised by
            // losing the focus after Enter, does not send the same name again.
            Edt_GrupAdi->setModified(false);
            m_groups->rename(Edt_GrupAdi->text());
        }
    });
    connect(Btn_GrupGir, &QPushButton::clicked, m_groups, &GroupList::add);
    connect(Btn_GrupSil, &QPushButton::clicked, m_groups, &GroupList::removeCurrent);
    connect(Btn_Kapat, &QPushButton::clicked, this, &QWidget::close);
}

void Tfrmgrupgir::fill()
{
    QList<QStringList> names;
    for (const GroupList::Group& g : m_groups->groups())
        names.append({g.name});
    m_rows->setTexts(names);
    // Filled anew, the grid keeps its cursor on the current group.
    if (m_groups->current() >= 0)
        Grd_Gruplar->setCurrentIndex(m_rows->index(m_groups->current(), 0));
}

void Tfrmgrupgir::showCurrent(int row)
{
    const auto& list = m_groups->groups();
    // A row outside the list, such as -1 when no group is current, empties the box.
    Edt_GrupAdi->setText(row >= 0 && row < list.size() ? list[row].name : QString());
    // A name loaded from the list is not a typed one; leaving the box untouched must not rename
    // the group.
    Edt_GrupAdi->setModified(false);
    if (Grd_Gruplar->currentIndex().row() != row)
        Grd_Gruplar->setCurrentIndex(m_rows->index(row, 0));
}

void Tfrmgrupgir::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_groups->reread();
    // A group that is still current after the reread is kept; the first one is chosen only when
    // there is none and the list is not empty.
    if (m_groups->current() < 0 && !m_groups->groups().isEmpty())
        m_groups->setCurrent(0);
}

void Tfrmgrupgir::closeEvent(QCloseEvent* event)
{
    m_groups->reread();
    QWidget::closeEvent(event);
    emit closed();
}

Tfrmgrupgir::~Tfrmgrupgir()
{
    // The name box loses the keyboard as the window is taken down: its "left the field" must
    // not reach a window that is half gone.
    disconnect(Edt_GrupAdi, nullptr, this, nullptr);
}
