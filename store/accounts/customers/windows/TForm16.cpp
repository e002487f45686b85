/*
 * Shows the customer table read-only in a grid, with a navigator and a total of all balances on
 * request. One RecordList feeds both the grid's model and the navigator, so both work on the same
 * rows. The constructor wires the two to the list before opening it. The total is computed apart
 * from the list, by CustomerAccounts, when its button is clicked.
 */
#include "TForm16.h"

#include "common/database/Database.h"
#include "common/database/RecordList.h"
#include "common/platform/Clock.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "common/ui/Numbers.h"
#include "common/ui/windows/Buttons.h"
#include "common/ui/windows/RecordNavigator.h"
#include "common/ui/windows/RecordTableModel.h"
#include "store/accounts/Logging.h"
#include "store/accounts/customers/CustomerAccounts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TForm16::TForm16(Database& db, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_db(db), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("TForm16"));
    setWindowTitle(QStringLiteral("Müşteri Listesi"));
    // The six columns selected here are the ones named again in the table model below, so a column
    // added or dropped must change in both places. MUSNO is passed as the key column of CARILER.
    m_list = new RecordList(
        db, QStringLiteral("SELECT MUSNO, MUS_ADI, MUS_TEL, MUS_CEP, BAKIYE, LIMIT FROM CARILER"),
        QStringLiteral("CARILER"), QStringLiteral("MUSNO"), {}, this);
    Lbl_Musteriler = new QLabel(QStringLiteral("MÜŞTERİLER"), this);
    Lbl_Musteriler->setObjectName(QStringLiteral("Lbl_Musteriler"));
    QFont heading = Lbl_Musteriler->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    Lbl_Musteriler->setFont(heading);
    Grd_Musteri = new QTableView(this);
    Grd_Musteri->setObjectName(QStringLiteral("Grd_Musteri"));
    Grd_Musteri->setAccessibleName(QStringLiteral("MÜŞTERİLER"));
    // Keeps the grid from opening a cell editor on a click or key.
    Grd_Musteri->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grd_Musteri->verticalHeader()->hide();
    using C = RecordTableModel::Column;
    using F = RecordTableModel::Format;
    auto* model = new RecordTableModel(*m_list, dialogs,
                                       {C{QStringLiteral("MUSNO"), {}}, C{QStringLiteral("MUS_ADI"), {}},
                                        C{QStringLiteral("MUS_TEL"), {}}, C{QStringLiteral("MUS_CEP"), {}},
                                        C{QStringLiteral("BAKIYE"), {}, F::Money},
                                        C{QStringLiteral("LIMIT"), {}, F::Money}},
                                       this);
    model->attach(Grd_Musteri);
    Nav_Musteri = new RecordNavigator(dialogs, this);
    Nav_Musteri->setObjectName(QStringLiteral("Nav_Musteri"));
    Nav_Musteri->setVisibleButtons(RecordNavigator::moveButtons() | RecordNavigator::Cancel |
                                   RecordNavigator::Refresh);
    Nav_Musteri->setList(m_list);
    Btn_ToplamCari = namedButton(QStringLiteral("Toplam Cari"), QStringLiteral("Btn_ToplamCari"), this);
    Lbl_ToplamCari = new QLabel(QStringLiteral("Toplam çari"), this);
    Lbl_ToplamCari->setObjectName(QStringLiteral("Lbl_ToplamCari"));
    // Stays empty until showTotal() fills it, since no total is computed on opening.
    Lbl_Toplam = new QLabel(this);
    Lbl_Toplam->setObjectName(QStringLiteral("Lbl_Toplam"));
    Btn_Kapat = namedButton(QStringLiteral("Kapat"), QStringLiteral("Btn_Kapat"), this);

    auto* total = new QHBoxLayout;
    total->addWidget(Btn_ToplamCari);
    total->addWidget(Lbl_ToplamCari);
    total->addWidget(Lbl_Toplam, 1);
    total->addWidget(Btn_Kapat);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Lbl_Musteriler, 0, Qt::AlignHCenter);
    layout->addWidget(Grd_Musteri, 1);
    layout->addWidget(Nav_Musteri);
    layout->addLayout(total);
    resize(720, 480);

    connect(Btn_ToplamCari, &QPushButton::clicked, this, &TForm16::showTotal);
    connect(Btn_Kapat, &QPushButton::clicked, this, &QDialog::accept);
    // Opened last, once the model and the navigator are attached to the list and the widgets
    // exist.
    guarded(dialogs, lcAccounts, "opening the customer list", [&] { m_list->open(); });
}

// Asks for the sum afresh at each click and writes it as text, so the figure shown does not follow
// later changes of balance until the button is clicked again.
void TForm16::showTotal()
{
    guarded(m_dialogs, lcAccounts, "adding up the balances", [&] {
        // CustomerAccounts needs a clock and this window is not given one, so a local one serves
        // for the single call.
        SystemClock clock;
        Lbl_Toplam->setText(formatNumber(CustomerAccounts(m_db, clock).totalBalance()));
    });
}
