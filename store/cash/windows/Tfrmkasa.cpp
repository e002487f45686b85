/*
 * Shows the cash book as nine balances, a date range and a grid of entries, with buttons to post
 * entries, end the day and print. The figures come from m_desk: the buttons call it, and its
 * changed signal makes showState() copy balances, mode, dates and rows into the widgets.
 * takeDates() carries the date boxes the other way, before a listing or a deletion. The day end
 * runs through m_dayEnd, which is given the same desk, and closes the window afterwards. Showing
 * the window lists the last week, and making it active rereads the desk.
 */
#include "Tfrmkasa.h"
#include "common/ui/windows/WindowRole.h"

#include "common/database/Database.h"
#include "common/platform/Clock.h"
#include "common/report/ReportOutput.h"
#include "common/report/windows/WindowPrint.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "common/ui/Numbers.h"
#include "common/ui/windows/Buttons.h"
#include "common/ui/windows/RecordNavigator.h"
#include "common/ui/windows/RowsModel.h"
#include "store/cash/DayEnd.h"
#include "store/cash/Logging.h"
#include "store/cash/report/CashReports.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QDateEdit* dateEdit(const char* name, QWidget* parent)
{
    auto* e = new QDateEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return e;
}

} // namespace

// m_dayEnd is built with m_desk, so the desk has to be constructed before it. Qt::Window makes
// this a window of its own even with the sales window as parent.
Tfrmkasa::Tfrmkasa(Database& db, const Clock& clock, Dialogs& dialogs, const SignedInUser& user,
                   const QString& managerPassword, ReportOutput& output, TillReceipts& receipts,
                   QWidget* parent)
    : QWidget(parent, Qt::Window), m_db(db), m_clock(clock), m_dialogs(dialogs), m_output(output),
      m_receipts(receipts), m_desk(db, clock, dialogs, user, managerPassword),
      m_dayEnd(new DayEnd(db, clock, dialogs, m_desk, receipts, user.userName)),
      m_windowPrint(std::make_unique<WindowPrint>(output, dialogs))
{
    announceAsWindow(this);
    setObjectName(QStringLiteral("Tfrmkasa"));
    setWindowTitle(QStringLiteral("Kasa İşlemleri"));

    auto* balances = new QGridLayout;
    // Makes one caption with its figure and stores the figure's label in the member passed by
    // reference. column counts pairs: 2 puts the caption in grid column 4 and the figure in column
    // 5. The accessible name repeats the caption, since the label's own text is just a number.
    const auto value = [&](QLabel*& member, const char* name, const QString& caption, int row, int column) {
        auto* label = new QLabel(caption, this);
        member = new QLabel(this);
        member->setObjectName(QLatin1String(name));
        member->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        member->setMinimumWidth(90);
        member->setAccessibleName(caption);
        balances->addWidget(label, row, column * 2);
        balances->addWidget(member, row, column * 2 + 1);
    };
    value(Lbl_Nakit, "Lbl_Nakit", QStringLiteral("Nakit"), 0, 0);
    value(Lbl_KrediKarti, "Lbl_KrediKarti", QStringLiteral("kredikartı"), 1, 0);
    value(Lbl_EveGiden, "Lbl_EveGiden", QStringLiteral("Eve Giden"), 2, 0);
    value(Lbl_Cari, "Lbl_Cari", QStringLiteral("Cari"), 0, 1);
    value(Lbl_Iade, "Lbl_Iade", QStringLiteral("İade"), 1, 1);
    value(Lbl_Toplam, "Lbl_Toplam", QStringLiteral("Toplam"), 2, 1);
    value(Lbl_OdemeToplami, "Lbl_OdemeToplami", QStringLiteral("Ödeme Toplamı"), 0, 2);
    value(Lbl_TahsilatToplami, "Lbl_TahsilatToplami", QStringLiteral("Tahsilat Toplamı"), 1, 2);
    value(Lbl_Kar, "Lbl_Kar", QStringLiteral("Kar"), 2, 2);

    Dt_Baslangic = dateEdit("Dt_Baslangic", this);
    Dt_Bitis = dateEdit("Dt_Bitis", this);
    auto* dates = new QGridLayout;
    dates->addWidget(new QLabel(QStringLiteral("Görmek istediginiz tarih araligini ayarlayın"), this), 0, 0,
                     1, 4);
    auto* fromLabel = new QLabel(QStringLiteral("Başlangıç Tarihi"), this);
    fromLabel->setBuddy(Dt_Baslangic);
    auto* toLabel = new QLabel(QStringLiteral("Bitiş Tarihi"), this);
    toLabel->setBuddy(Dt_Bitis);
    Dt_Baslangic->setAccessibleName(fromLabel->text());
    Dt_Bitis->setAccessibleName(toLabel->text());
    dates->addWidget(fromLabel, 1, 0);
    dates->addWidget(Dt_Baslangic, 1, 1);
    dates->addWidget(toLabel, 1, 2);
    dates->addWidget(Dt_Bitis, 1, 3);
    dates->addWidget(new QLabel(QStringLiteral("İşlem Şekli"), this), 2, 0);
    Lbl_IslemSekli = new QLabel(this);
    Lbl_IslemSekli->setObjectName(QStringLiteral("Lbl_IslemSekli"));
    Lbl_IslemSekli->setAccessibleName(QStringLiteral("İşlem Şekli"));
    dates->addWidget(Lbl_IslemSekli, 2, 1);

    using C = RowsModel::Column;
    using F = RowsModel::Format;
    // TARIH is formatted as a date and TUTAR as money; the other columns name no format and keep
    // the default.
    m_model = new RowsModel({C{u"KASDID"_qs, u"Kay No"_qs}, C{u"TARIH"_qs, u"Tarih"_qs, F::Date},
                             C{u"MUSNO"_qs, u"Müs No"_qs}, C{u"MUSADI"_qs, u"Müs Adı"_qs},
                             C{u"FIRMAID"_qs, u"Firma No"_qs}, C{u"FIRADI"_qs, u"Firma Adı"_qs},
                             C{u"ISLEMSEK"_qs, u"İslem Sek"_qs}, C{u"ISLEMTUR"_qs, u"İslem Tür"_qs},
                             C{u"TUTAR"_qs, u"Tutar"_qs, F::Money}, C{u"KASIYER"_qs, u"Kasiyer"_qs}},
                            this);
    auto* detailBox = new QGroupBox(QStringLiteral("Kasa Detayı "), this);
    auto* groups = new QHBoxLayout;
    // The four headings share the width equally and do not follow the widths of the grid's
    // columns. The literals hold Turkish letters in UTF-8, which fromUtf8() decodes.
    for (const char* g : {"Kayıt Bilgileri", "Müşteri Bilgileri", "Firma Bilgileri", "İşlem Bilgileri"})
        groups->addWidget(new QLabel(QString::fromUtf8(g), detailBox), 1, Qt::AlignHCenter);
    Grd_KasaDetay =
        rowsGrid(QStringLiteral("Grd_KasaDetay"), detailBox->title().trimmed(), m_model, detailBox);
    Grd_KasaDetay->horizontalHeader()->setStretchLastSection(true);
    Nav_KasaDetay = new RecordNavigator(dialogs, detailBox);
    Nav_KasaDetay->setObjectName(QStringLiteral("Nav_KasaDetay"));
    Nav_KasaDetay->setVisibleButtons(RecordNavigator::moveButtons() | RecordNavigator::Refresh);
    // The navigator works the grid through four functions: the number of rows, the current row, a
    // move to a row, and a reread. Without a current row the index is invalid and its row is -1. A
    // move sets the current cell as well as the selection, because the second function reads the
    // current cell.
    Nav_KasaDetay->setRows({[this] { return m_model->rowCount(); },
                            [this] { return Grd_KasaDetay->currentIndex().row(); },
                            [this](int row) {
                                Grd_KasaDetay->setCurrentIndex(m_model->index(row, 0));
                                Grd_KasaDetay->selectRow(row);
                            },
                            [this] { m_desk.reread(); }});
    // This connects to the selection model the grid has now. Giving the grid another model would
    // replace it, and the navigator would no longer hear of row changes.
    connect(Grd_KasaDetay->selectionModel(), &QItemSelectionModel::currentRowChanged, Nav_KasaDetay,
            &RecordNavigator::rowsChanged);
    // A reset drops the current row without a currentRowChanged signal, so the navigator has to
    // hear of new listings separately.
    connect(m_model, &QAbstractItemModel::modelReset, Nav_KasaDetay, &RecordNavigator::rowsChanged);
    auto* boxLayout = new QVBoxLayout(detailBox);
    boxLayout->addLayout(groups);
    boxLayout->addWidget(Grd_KasaDetay);
    boxLayout->addWidget(Nav_KasaDetay);

    Btn_Tahsilat = namedButton(QStringLiteral("&Tahsilat"), QStringLiteral("Btn_Tahsilat"), this);
    Btn_Odeme = namedButton(QStringLiteral("&Ödeme"), QStringLiteral("Btn_Odeme"), this);
    Btn_NakitGir = namedButton(QStringLiteral("Kasaya Nakit Gir"), QStringLiteral("Btn_NakitGir"), this);
    Btn_GunSonu = namedButton(QStringLiteral("&Gun Sonu Yap"), QStringLiteral("Btn_GunSonu"), this);
    Btn_KasaDokumu =
        namedButton(QStringLiteral("Kasa Dökümü  Yazdır"), QStringLiteral("Btn_KasaDokumu"), this);
    Btn_KasaDetayi =
        namedButton(QStringLiteral("Kasa Detayı Yazdir"), QStringLiteral("Btn_KasaDetayi"), this);
    Btn_YaziciOzellikleri =
        namedButton(QStringLiteral("Yazıcı Özellikleri"), QStringLiteral("Btn_YaziciOzellikleri"), this);
    Btn_SayfayiYazdir =
        namedButton(QStringLiteral("Sayfayı Yazdır"), QStringLiteral("Btn_SayfayiYazdir"), this);
    Btn_DetaySil = namedButton(QStringLiteral("Kasa detayını sil"), QStringLiteral("Btn_DetaySil"), this);
    Btn_TariheGore = namedButton(QStringLiteral("Tarihe Göre"), QStringLiteral("Btn_TariheGore"), this);
    Btn_IkiTarihArasi =
        namedButton(QStringLiteral("İki Tarih Arası"), QStringLiteral("Btn_IkiTarihArasi"), this);
    Btn_Kapat = namedButton(QStringLiteral("Kapat"), QStringLiteral("Btn_Kapat"), this);

    auto* entries = new QHBoxLayout;
    for (QPushButton* b : {Btn_Tahsilat, Btn_Odeme, Btn_NakitGir, Btn_GunSonu})
        entries->addWidget(b);
    auto* lists = new QHBoxLayout;
    for (QPushButton* b : {Btn_TariheGore, Btn_IkiTarihArasi, Btn_DetaySil})
        lists->addWidget(b);
    auto* prints = new QHBoxLayout;
    for (QPushButton* b : {Btn_KasaDokumu, Btn_KasaDetayi, Btn_YaziciOzellikleri, Btn_SayfayiYazdir})
        prints->addWidget(b);
    prints->addStretch();
    prints->addWidget(Btn_Kapat);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(balances);
    layout->addLayout(entries);
    layout->addLayout(dates);
    layout->addLayout(lists);
    layout->addWidget(detailBox, 1);
    layout->addLayout(prints);

    // The way by which the desk's figures reach the widgets: the button handlers below change the
    // desk and leave the display to this signal.
    connect(&m_desk, &CashDesk::changed, this, &Tfrmkasa::showState);
    // When putting in cash is declined, the keyboard goes to the listing button.
    connect(&m_desk, &CashDesk::putInDeclined, Btn_TariheGore, [this] { Btn_TariheGore->setFocus(); });
    connect(Btn_Tahsilat, &QPushButton::clicked, &m_desk, &CashDesk::collect);
    connect(Btn_Odeme, &QPushButton::clicked, &m_desk, &CashDesk::pay);
    connect(Btn_NakitGir, &QPushButton::clicked, &m_desk, &CashDesk::putIn);
    // "&Gun Sonu Yap" waits for the open receipts as the sales screen's button does.
    connect(Btn_GunSonu, &QPushButton::clicked, this, [this] {
        // runDayEnd() does not ask this itself. SalesCashButtons asks before it builds the window,
        // so the window's own button has to ask here.
        if (dayEndMayStart(m_receipts, m_dialogs))
            runDayEnd();
    });
    connect(Btn_DetaySil, &QPushButton::clicked, this, [this] {
        // Without this the desk would delete by the dates it was last given and not by those now
        // in the boxes. The two listing buttons do the same for the same reason.
        takeDates();
        m_desk.deleteDetail();
    });
    connect(Btn_TariheGore, &QPushButton::clicked, this, [this] {
        takeDates();
        m_desk.listByDate();
    });
    connect(Btn_IkiTarihArasi, &QPushButton::clicked, this, [this] {
        takeDates();
        m_desk.listBetween();
    });
    connect(Btn_KasaDokumu, &QPushButton::clicked, this, &Tfrmkasa::printListing);
    connect(Btn_KasaDetayi, &QPushButton::clicked, this, &Tfrmkasa::printDetail);
    connect(Btn_YaziciOzellikleri, &QPushButton::clicked, this, &Tfrmkasa::printerSetup);
    connect(Btn_SayfayiYazdir, &QPushButton::clicked, this, &Tfrmkasa::printWindow);
    connect(Btn_Kapat, &QPushButton::clicked, this, &QWidget::close);

    // The function captures this window. It cannot outlive it, because m_dayEnd holds it and is
    // deleted in the destructor.
    m_dayEnd->printZReport = [this](const CashBalances& b, const QList<RateVat>& vat, const QDateTime& at) {
        m_output.preview(CashReports::zReport(b, vat, at));
    };
}

Tfrmkasa::~Tfrmkasa()
{
    // Deleted in the body, while m_desk, which it was given, still exists: members are destroyed
    // only after the body has run.
    delete m_dayEnd;
}

void Tfrmkasa::takeDates()
{
    m_desk.setDates(Dt_Baslangic->date(), Dt_Bitis->date());
}

// Copies from the desk to the widgets and never back. Setting the date boxes starts no listing,
// since the desk takes their dates only when a button is clicked, so this cannot set off another
// change by itself.
void Tfrmkasa::showState()
{
    const CashBalances& b = m_desk.balances();
    const QList<QPair<QLabel*, double>> values = {{Lbl_Nakit, b.cashBalance},
                                                  {Lbl_KrediKarti, b.cardBalance},
                                                  {Lbl_EveGiden, b.ownUse},
                                                  {Lbl_Cari, b.accountBalance},
                                                  {Lbl_Iade, b.returns},
                                                  {Lbl_Toplam, b.total},
                                                  {Lbl_OdemeToplami, b.payments},
                                                  {Lbl_TahsilatToplami, b.collections},
                                                  {Lbl_Kar, b.profit}};
    // Each amount goes through formatMoney(), so the nine figures look alike; a balance added to
    // the list above needs no further code here.
    for (const auto& [label, amount] : values)
        label->setText(formatMoney(amount));
    Lbl_IslemSekli->setText(listModeText(m_desk.mode()));
    Dt_Baslangic->setDate(m_desk.from());
    Dt_Bitis->setDate(m_desk.to());
    m_model->setRows(m_desk.detail());
}

// Called without a window, so the sales screen can ask before it builds one. No answer counts as a
// no: if guarded() returns no value, the day end does not start.
bool Tfrmkasa::dayEndMayStart(TillReceipts& receipts, Dialogs& dialogs)
{
    return guarded(dialogs, lcCash, "checking the open receipt before the day end",
                   [&] { return DayEnd::mayStart(receipts, dialogs); })
        .value_or(false);
}

void Tfrmkasa::runDayEnd()
{
    // The outcome is kept so that the window can close first, whatever the result was.
    const bool closedDay = m_dayEnd->run() == DayEnd::Outcome::Closed;
    // closeEvent() emits closed() during this call, so listeners hear of the closing before
    // dayClosed. With WA_DeleteOnClose set, Qt deletes the window only later, from the event loop,
    // so emitting a signal afterwards still works.
    close();
    if (closedDay)
        emit dayClosed();
}

void Tfrmkasa::printListing()
{
    // The company's details are read from the database for the page, which is why the call is
    // guarded.
    guarded(m_dialogs, lcCash, "printing the cash listing", [&] {
        // Two dates go in: the one the balances belong to, and the present time from the clock.
        m_output.preview(CashReports::cashListing(m_desk.balances(), m_desk.balancesDate(),
                                                  OwnCompany::read(m_db), m_clock.now()));
    });
}

void Tfrmkasa::printDetail()
{
    // Takes the same detail() that showState() puts into the grid, so the page follows the listing
    // chosen last.
    m_output.preview(CashReports::cashDetail(m_desk.detail(), m_clock.now()));
}

void Tfrmkasa::setPrinterSetup(PrinterSetup* setup)
{
    m_windowPrint->setPrinterSetup(setup);
}

void Tfrmkasa::printerSetup()
{
    m_windowPrint->setUp(*this);
}

void Tfrmkasa::printWindow()
{
    m_windowPrint->print(*this, windowTitle());
}

void Tfrmkasa::showEvent(QShowEvent* event)
{
    // Seven days back through today: on the 15th the range runs from the 8th to the 15th. This
    // replaces the dates the desk had before, at each show event.
    m_desk.setDates(m_clock.today().addDays(-7), m_clock.today());
    // The dates have to be set first, as the listing works from the dates the desk holds.
    m_desk.listByDate();
    // Decided again each time the window is shown, since the desk answers whether this user may
    // pay.
    Btn_Odeme->setVisible(m_desk.canPay());
    QWidget::showEvent(event);
}

// ActivationChange comes when the window gains activation and also when it loses it;
// isActiveWindow() keeps only the gain, so leaving the window rereads nothing.
void Tfrmkasa::changeEvent(QEvent* event)
{
    // Another till or window may have moved money since this one was last active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_desk.reread();
    QWidget::changeEvent(event);
}

// The base class accepts the event, so closed() is sent only for a close that goes ahead. The
// window still exists at that moment, and listeners may use it.
void Tfrmkasa::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit closed();
}
