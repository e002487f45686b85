/*
 * Shows the rows held by m_days and passes the user's choices back to it. Control runs in a
 * circle: a listing button hands the editors' dates to m_days and starts a listing, and the
 * changed signal brings showState, which copies mode, dates and rows into the widgets. Moving in
 * the grid refreshes only the VAT line. Showing the window starts a first listing; closed and
 * deactivated tell listeners when it closes or loses activation.
 */
#include "Tgungunsatis.h"
#include "common/ui/windows/WindowRole.h"

#include "common/platform/Clock.h"
#include "common/report/ReportOutput.h"
#include "common/ui/windows/Buttons.h"
#include "common/ui/windows/RowsModel.h"
#include "store/cash/report/CashReports.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Qt::Window keeps this a separate window even when it has a parent. The connections come last
// because showState and showVat use the grid, the labels and the model without checking them.
Tgungunsatis::Tgungunsatis(Database& db, const Clock& clock, Dialogs& dialogs, const QString& managerPassword,
                           ReportOutput& output, QWidget* parent)
    : QWidget(parent, Qt::Window), m_clock(clock), m_output(output),
      m_days(db, clock, dialogs, managerPassword)
{
    announceAsWindow(this);
    setObjectName(QStringLiteral("Tgungunsatis"));
    setWindowTitle(QStringLiteral("Gün Gün Satış Degerleri"));

    // member is a reference to the pointer, so the call itself fills Dt_Baslangic or Dt_Bitis.
    // Each pair takes two grid columns: column 2 puts the label in 2 and the editor in 3.
    const auto dateEdit = [this](QDateEdit*& member, const char* name, const QString& caption,
                                 QGridLayout* grid, int column) {
        member = new QDateEdit(this);
        member->setObjectName(QLatin1String(name));
        member->setCalendarPopup(true);
        member->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        member->setAccessibleName(caption);
        auto* label = new QLabel(caption, this);
        label->setBuddy(member);
        grid->addWidget(label, 0, column);
        grid->addWidget(member, 0, column + 1);
    };
    auto* dates = new QGridLayout;
    dateEdit(Dt_Baslangic, "Dt_Baslangic", QStringLiteral("Başlangıç Tarihi"), dates, 0);
    dateEdit(Dt_Bitis, "Dt_Bitis", QStringLiteral("Bitiş Tarihi"), dates, 2);
    dates->addWidget(new QLabel(QStringLiteral("İşlem Şekli"), this), 1, 0);
    Lbl_IslemSekli = new QLabel(this);
    Lbl_IslemSekli->setObjectName(QStringLiteral("Lbl_IslemSekli"));
    Lbl_IslemSekli->setAccessibleName(QStringLiteral("İşlem Şekli"));
    dates->addWidget(Lbl_IslemSekli, 1, 1);

    auto* heading = new QLabel(QStringLiteral("Gün Gün Satış Bilgileri"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    using C = RowsModel::Column;
    using F = RowsModel::Format;
    m_model = new RowsModel({C{u"TARIH"_qs, {}, F::Date}, C{u"KASIYER"_qs, {}}, C{u"TUTAR"_qs, {}, F::Money},
                             C{u"CARI"_qs, {}, F::Money}, C{u"KREDIKARTI"_qs, {}, F::Money},
                             C{u"NAKIT"_qs, {}, F::Money}, C{u"EVEGIDEN"_qs, {}, F::Money},
                             C{u"IADE"_qs, {}, F::Money}, C{u"ODTOP"_qs, u"ÖDEME"_qs, F::Money},
                             C{u"TAHTOP"_qs, u"TAHSİLAT"_qs, F::Money}, C{u"GUNBASI"_qs, {}, F::Money},
                             C{u"KAR"_qs, {}, F::Money}},
                            this);
    Grd_GunGun = rowsGrid(QStringLiteral("Grd_GunGun"), heading->text(), m_model, this);
    Grd_GunGun->horizontalHeader()->setStretchLastSection(true);

    Lbl_Kdv = new QLabel(this);
    Lbl_Kdv->setObjectName(QStringLiteral("Lbl_Kdv"));
    Lbl_Kdv->setAccessibleName(QStringLiteral("Günün KDV'si"));

    Btn_TariheGore = namedButton(QStringLiteral("&Tarihe Göre"), QStringLiteral("Btn_TariheGore"), this);
    Btn_IkiTarihArasi =
        namedButton(QStringLiteral("&İki Tarih Arası"), QStringLiteral("Btn_IkiTarihArasi"), this);
    Btn_Yazdir = namedButton(QStringLiteral("Yazdır"), QStringLiteral("Btn_Yazdir"), this);
    Btn_Sil = namedButton(QStringLiteral("Kayıtları sil"), QStringLiteral("Btn_Sil"), this);
    Btn_Kapat = namedButton(QStringLiteral("Kapat"), QStringLiteral("Btn_Kapat"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Btn_TariheGore, Btn_IkiTarihArasi, Btn_Yazdir, Btn_Sil})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Btn_Kapat);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    layout->addWidget(Grd_GunGun, 1);
    layout->addWidget(Lbl_Kdv);
    layout->addLayout(buttons);

    connect(&m_days, &DailySales::changed, this, &Tgungunsatis::showState);
    // A view gets a new selection model when its model is set, so m_model must already be in the
    // grid here.
    connect(Grd_GunGun->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Tgungunsatis::showVat);
    connect(Btn_TariheGore, &QPushButton::clicked, this, [this] {
        takeDates();
        m_days.listByDate();
    });
    connect(Btn_IkiTarihArasi, &QPushButton::clicked, this, [this] {
        takeDates();
        m_days.listBetween();
    });
    // Takes the rows as last listed and does not read the date editors, so an edited date changes
    // nothing in the print-out until the days are listed again.
    connect(Btn_Yazdir, &QPushButton::clicked, this,
            [this] { m_output.preview(CashReports::dailySales(m_days.rows(), m_clock.now())); });
    // As for the listings, m_days gets the editors' dates before it acts, so it does not work with
    // an older range than the one on screen.
    connect(Btn_Sil, &QPushButton::clicked, this, [this] {
        takeDates();
        m_days.deleteAll();
    });
    connect(Btn_Kapat, &QPushButton::clicked, this, &QWidget::close);
}

void Tgungunsatis::takeDates()
{
    m_days.setDates(Dt_Baslangic->date(), Dt_Bitis->date());
}

void Tgungunsatis::showState()
{
    Lbl_IslemSekli->setText(listModeText(m_days.mode()));
    Dt_Baslangic->setDate(m_days.from());
    Dt_Bitis->setDate(m_days.to());
    m_model->setRows(m_days.rows());
    if (!m_days.rows().isEmpty())
        Grd_GunGun->setCurrentIndex(m_model->index(0, 0));
    // Called although the row change is connected to it: an empty list makes no row current, and
    // row 0 may have been current already, so the signal might not come.
    showVat();
}

void Tgungunsatis::showVat()
{
    const int row = Grd_GunGun->currentIndex().row();
    QStringList parts;
    // The row is -1 while nothing is current. The upper bound keeps an index beyond the list from
    // being read; in both cases the label becomes empty.
    if (row >= 0 && row < m_days.rows().size()) {
        const QDate day = m_days.rows().at(row).dateTime(QStringLiteral("TARIH")).date();
        for (const RateVat& v : m_days.vatOf(day))
            parts << v.text();
    }
    Lbl_Kdv->setText(parts.join(QStringLiteral("   ")));
}

void Tgungunsatis::showEvent(QShowEvent* event)
{
    // Today and the seven days before it: on the 15th the range is the 8th to the 15th. It is set
    // before the listing that uses it, and replaces dates chosen at an earlier showing.
    m_days.setDates(m_clock.today().addDays(-7), m_clock.today());
    m_days.listByDate();
    QWidget::showEvent(event);
}

void Tgungunsatis::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit closed();
}

void Tgungunsatis::changeEvent(QEvent* event)
{
    // A window that is already hidden when it loses activation sends nothing, so the signal means
    // that this one was still on screen.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        emit deactivated();
    QWidget::changeEvent(event);
}
