/*
 * Builds the window of the sold lines and keeps it in step with SoldLines. A button hands over the
 * dates and starts a listing; the browser answers with changed(), and showState then refreshes the
 * labels, shows one of the three grids and attaches the model of the list on show. Every list gets
 * its own model when the window is built, so changing the listing only changes which model a grid
 * uses.
 */
#include "Tfrmkayit.h"
#include "common/ui/windows/WindowRole.h"

#include "BrowserParts.h"
#include "common/database/RecordList.h"
#include "common/ui/windows/Buttons.h"
#include "common/ui/windows/RecordNavigator.h"
#include "common/ui/windows/RecordTableModel.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Chooses how a sum column is shown from its name alone. TOPLAMMIKTAR has to be tested before the
// prefix, or the quantity would be formatted as money; TOPLAMTUTAR and TOPLAMKDV reach the prefix
// test, while ADI and ISLEM fall through to text.
RecordTableModel::Format formatOf(const QString& column)
{
    if (column == u"TARIH")
        return RecordTableModel::Format::Date;
    if (column == u"TOPLAMMIKTAR")
        return RecordTableModel::Format::Number;
    if (column.startsWith(u"TOPLAM"))
        return RecordTableModel::Format::Money;
    return RecordTableModel::Format::Text;
}

} // namespace

Tfrmkayit::Tfrmkayit(Database& db, const Clock& clock, Dialogs& dialogs, const QString& managerPassword,
                     ReportOutput& output, QWidget* parent)
    : RecordWindow(clock, output, dialogs, parent), m_lines(db, dialogs, managerPassword)
{
    announceAsWindow(this);
    setObjectName(QStringLiteral("Tfrmkayit"));
    setWindowTitle(QStringLiteral("KAYIT"));

    QLabel* heading = BrowserParts::heading(this, QStringLiteral("Kayıtlar"));

    // Row 0 holds two label and box pairs in columns 0 to 3. Row 1 has the mode in column 0 and
    // the listed days across the other three.
    auto* dates = new QGridLayout;
    Dt_Baslangic =
        BrowserParts::dateBox(this, "Dt_Baslangic", QStringLiteral("Başlangıc Tarihi"), dates, 0, 0);
    Dt_Bitis = BrowserParts::dateBox(this, "Dt_Bitis", QStringLiteral("Bitiş Tarihi"), dates, 0, 2);
    Lbl_IslemSekli = new QLabel(this);
    Lbl_IslemSekli->setObjectName(QStringLiteral("Lbl_IslemSekli"));
    QFont bold = Lbl_IslemSekli->font();
    bold.setBold(true);
    Lbl_IslemSekli->setFont(bold);
    dates->addWidget(Lbl_IslemSekli, 1, 0);
    Lbl_Tarihler = new QLabel(this);
    Lbl_Tarihler->setObjectName(QStringLiteral("Lbl_Tarihler"));
    dates->addWidget(Lbl_Tarihler, 1, 1, 1, 3);

    Grd_Kayitlar = BrowserParts::grid(this, "Grd_Kayitlar", heading->text());
    Grd_Toplam = BrowserParts::grid(this, "Grd_Toplam", QStringLiteral("Toplam"));
    Grd_Kdv = BrowserParts::grid(this, "Grd_Kdv", QStringLiteral("Toplam Kdv"));
    using C = RecordTableModel::Column;
    using F = RecordTableModel::Format;
    // The caption does not always follow the field: KASIYER appears as "giris/cikis" and GRUBU as
    // "Kasiyer". Go by the field name when changing a column.
    const QList<C> lineColumns{C{u"TARIH"_qs, u"TARIH"_qs, F::Date},
                               C{u"BARKODNO"_qs, u"Barkod"_qs},
                               C{u"ADI"_qs, u"Adı"_qs},
                               C{u"SATIS_ADEDI"_qs, u"Adedi"_qs, F::Number},
                               C{u"SATIS_FIYATI"_qs, u"Fiyatı"_qs, F::Money},
                               C{u"SATISTUTARI"_qs, u"Tutarı"_qs, F::Money},
                               C{u"KASIYER"_qs, u"giris/cikis"_qs},
                               C{u"STK_GRUBU"_qs, u"Stok Grubu"_qs},
                               C{u"STOKMEVCUTU"_qs, u"Stok Mev"_qs, F::Number},
                               C{u"KDV"_qs, u"Kdv"_qs, F::Money},
                               C{u"GRUBU"_qs, u"Kasiyer"_qs}};
    // m_lines was built in the initialiser list, so all its lists exist by now. A list added to
    // SoldLines gets its model here without further work, provided m_shape has an entry for it.
    for (RecordList* list : m_lines.lists()) {
        QList<C> columns = lineColumns;
        if (m_lines.viewOf(list) != SoldLines::View::Lines) {
            columns.clear();
            // Sum columns use the query's own names as captions, so renaming one in the SQL also
            // changes the heading and perhaps the format.
            for (const QString& name : m_lines.sumColumns(list))
                columns.append(C{name, name, formatOf(name)});
        }
        // The models wait here under their list; none is attached to a grid until showState meets
        // that list as the listing.
        m_models.insert(list, new RecordTableModel(*list, dialogs, columns, this));
    }
    // The line grid is the one left visible, matching the view SoldLines starts with.
    for (QTableView* g : {Grd_Toplam, Grd_Kdv})
        g->hide();

    Nav_Kayitlar = new RecordNavigator(dialogs, this);
    Nav_Kayitlar->setObjectName(QStringLiteral("Nav_Kayitlar"));
    // Only moving and refreshing are offered, as the rows are not edited here.
    Nav_Kayitlar->setVisibleButtons(RecordNavigator::moveButtons() | RecordNavigator::Refresh);

    Btn_TariheGore = namedButton(QStringLiteral("Tarihe &Göre"), QStringLiteral("Btn_TariheGore"), this);
    Btn_IkiTarihArasi =
        namedButton(QStringLiteral("İki Tarih Arası"), QStringLiteral("Btn_IkiTarihArasi"), this);
    Btn_ToplamTutar = namedButton(QStringLiteral("Toplam &Tutar"), QStringLiteral("Btn_ToplamTutar"), this);
    Btn_ToplamMiktar =
        namedButton(QStringLiteral("Toplam& Miktar"), QStringLiteral("Btn_ToplamMiktar"), this);
    Btn_ToplamKdv = namedButton(QStringLiteral("Toplam Kdv"), QStringLiteral("Btn_ToplamKdv"), this);
    Btn_YazdirmaOzellikleri =
        namedButton(QStringLiteral("Yazdırma özellikleri"), QStringLiteral("Btn_YazdirmaOzellikleri"), this);
    Btn_Yazdir = namedButton(QStringLiteral("Yazdır"), QStringLiteral("Btn_Yazdir"), this);
    Btn_TumunuSil = namedButton(QStringLiteral("Tüm Kayıtları Sil"), QStringLiteral("Btn_TumunuSil"), this);
    Btn_TumunuSil->setToolTip(
        QStringLiteral("Bütün tarihlerin satılan ürün kayıtlarını siler; yetkili şifresi ister"));
    Btn_Kapat = namedButton(QStringLiteral("KAPAT"), QStringLiteral("Btn_Kapat"), this);

    auto* side = new QVBoxLayout;
    for (QPushButton* b : {Btn_TariheGore, Btn_IkiTarihArasi, Btn_ToplamTutar, Btn_ToplamMiktar,
                           Btn_ToplamKdv, Btn_YazdirmaOzellikleri, Btn_Yazdir, Btn_TumunuSil})
        side->addWidget(b);
    // The stretch takes up the spare height and keeps the close button at the bottom, away from
    // the delete button.
    side->addStretch();
    side->addWidget(Btn_Kapat);

    auto* main = new QVBoxLayout;
    main->addWidget(heading, 0, Qt::AlignHCenter);
    main->addLayout(dates);
    // The three grids share one column with equal stretch. Hidden widgets take no room in a
    // layout, so the visible one fills the whole space.
    for (QTableView* g : {Grd_Kayitlar, Grd_Toplam, Grd_Kdv})
        main->addWidget(g, 1);
    main->addWidget(Nav_Kayitlar, 0, Qt::AlignLeft);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(main, 1);
    layout->addLayout(side);
    resize(1000, 560);

    // Connected after the widgets exist, because showState uses the labels, the grids and the
    // navigator.
    connect(&m_lines, &RecordBrowser::changed, this, &Tfrmkayit::showState);
    // Wires a button to a listing method of SoldLines that takes no arguments.
    const auto action = [this](QPushButton* button, void (SoldLines::*call)()) {
        connect(button, &QPushButton::clicked, this, [this, call] {
            // The dates must be taken first: the listing reads them from the browser, and the
            // changed() it emits writes the browser's dates back into the boxes. The other way
            // round, a newly entered date would be lost.
            takeDates();
            (m_lines.*call)();
        });
    };
    action(Btn_TariheGore, &SoldLines::listByDate);
    action(Btn_IkiTarihArasi, &SoldLines::listBetween);
    action(Btn_ToplamTutar, &SoldLines::totalAmount);
    action(Btn_ToplamMiktar, &SoldLines::totalQuantity);
    action(Btn_ToplamKdv, &SoldLines::totalVat);
    connect(Btn_YazdirmaOzellikleri, &QPushButton::clicked, this, &Tfrmkayit::setUpPrinter);
    connect(Btn_Yazdir, &QPushButton::clicked, this, &Tfrmkayit::printWindow);
    // Goes straight to the browser without taking the dates, since the deletion covers every day
    // and the listing is reopened with the parameters it already has.
    connect(Btn_TumunuSil, &QPushButton::clicked, &m_lines, &SoldLines::deleteAll);
    connect(Btn_Kapat, &QPushButton::clicked, this, &QWidget::close);
}

QTableView* Tfrmkayit::gridFor(SoldLines::View view) const
{
    switch (view) {
    case SoldLines::View::Sums:
        return Grd_Toplam;
    case SoldLines::View::Vat:
        return Grd_Kdv;
    case SoldLines::View::Lines:
        break;
    }
    // The line view leaves the switch and ends here. There is no default branch, so a compiler
    // that checks switches over an enum can point out a view added later.
    return Grd_Kayitlar;
}

QTableView* Tfrmkayit::shownGrid() const
{
    // The choice follows the view the browser was last asked for, which is set before the listing
    // is opened.
    return gridFor(m_lines.view());
}

void Tfrmkayit::showState()
{
    // Runs on every changed(), also after a failed listing, so the labels name the days that were
    // asked for even when no rows came.
    showDates();
    QTableView* shown = shownGrid();
    for (QTableView* g : {Grd_Kayitlar, Grd_Toplam, Grd_Kdv})
        g->setVisible(g == shown);
    // After clear() there is no listing; the grid and the navigator then keep the list they had.
    if (RecordList* list = m_lines.listing()) {
        // The by-date and between lists of one view share a grid, so its model changes with the
        // mode. Repeating the same listing finds its model in place and does not attach it again.
        if (RecordTableModel* model = m_models.value(list); model && shown->model() != model)
            model->attach(shown);
        // The navigator gets the same list as the grid, so that its buttons move through the rows
        // on show.
        Nav_Kayitlar->setList(list);
    }
}
