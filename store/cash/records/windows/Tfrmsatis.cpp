/*
 * Builds the sales-record window and keeps it in step with m_records, which does the listing, the
 * totalling and the deleting. A click on a listing button calls takeDates() and then asks
 * m_records for a listing; when m_records emits changed, showState() puts the current list behind
 * the grid and the navigator and rewrites the total. Each list gets its own table model, made once
 * in the constructor, so going from one listing to another only swaps models. The date boxes, the
 * date labels and m_models are inherited, but it is this constructor that fills them.
 */
#include "Tfrmsatis.h"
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
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// m_records is a member of this class, so it is built after the RecordWindow base and destroyed
// before it. The constructor and destructor of the base therefore cannot reach it through
// browser().
Tfrmsatis::Tfrmsatis(Database& db, const Clock& clock, Dialogs& dialogs, const QString& managerPassword,
                     ReportOutput& output, QWidget* parent)
    : RecordWindow(clock, output, dialogs, parent), m_records(db, dialogs, managerPassword)
{
    announceAsWindow(this);
    setObjectName(QStringLiteral("Tfrmsatis"));
    setWindowTitle(QStringLiteral("İşlem Kayıtları"));

    QLabel* heading = BrowserParts::heading(this, QStringLiteral("Satış Kayıtları"));

    auto* dates = new QGridLayout;
    // Spans four columns because the rows below use columns 0 to 3: the date boxes start at
    // columns 0 and 2, and Lbl_Tarihler covers columns 2 and 3.
    dates->addWidget(new QLabel(QStringLiteral("Görmek istediginiz tarihi ayarlayın"), this), 0, 0, 1, 4);
    Dt_Baslangic =
        BrowserParts::dateBox(this, "Dt_Baslangic", QStringLiteral("Başlangıc Tarihi"), dates, 1, 0);
    Dt_Bitis = BrowserParts::dateBox(this, "Dt_Bitis", QStringLiteral("Bitiş Tarihi"), dates, 1, 2);
    dates->addWidget(new QLabel(QStringLiteral("İşlem Şekli"), this), 2, 0);
    Lbl_IslemSekli = new QLabel(this);
    Lbl_IslemSekli->setObjectName(QStringLiteral("Lbl_IslemSekli"));
    dates->addWidget(Lbl_IslemSekli, 2, 1);
    Lbl_Tarihler = new QLabel(this);
    Lbl_Tarihler->setObjectName(QStringLiteral("Lbl_Tarihler"));
    dates->addWidget(Lbl_Tarihler, 2, 2, 1, 2);

    Grd_Satis = BrowserParts::grid(this, "Grd_Satis", heading->text());
    using C = RecordTableModel::Column;
    using F = RecordTableModel::Format;
    // One set of columns serves every list, so the headings stay the same when showState() swaps
    // the model.
    const QList<C> columns{C{u"FIS_NO"_qs, u"Fiş No"_qs},         C{u"TARIH"_qs, u"Tarih"_qs, F::Date},
                           C{u"TUTAR"_qs, u"Tutar"_qs, F::Money}, C{u"KIME"_qs, u"Kime Satıldı"_qs},
                           C{u"SAT_SEKLI"_qs, u"Satış Şekli"_qs}, C{u"SATIS_TKDV"_qs, u"Kdv"_qs, F::Money},
                           C{u"KASIYER"_qs, u"Kasiyer"_qs},       C{u"TUTAR"_qs, u"TUTAR"_qs, F::Money}};
    for (RecordList* list : m_records.lists())
        m_models.insert(list, new RecordTableModel(*list, dialogs, columns, this));
    // Needs lists() to hold at least one list, since constFirst() may not be called on an empty
    // one. The grid thus has a model before the first listing.
    m_models.value(m_records.lists().constFirst())->attach(Grd_Satis);

    Nav_Satis = new RecordNavigator(dialogs, this);
    Nav_Satis->setObjectName(QStringLiteral("Nav_Satis"));
    // Only moving and refreshing are offered, which keeps the grid's records read-only from the
    // navigator.
    Nav_Satis->setVisibleButtons(RecordNavigator::moveButtons() | RecordNavigator::Refresh);

    auto* totalCaption = new QLabel(QStringLiteral("Toplam Satıs"), this);
    Lbl_ToplamSatis = new QLabel(this);
    Lbl_ToplamSatis->setObjectName(QStringLiteral("Lbl_ToplamSatis"));
    // font() gives a copy, so the bold version has to be set back on the label.
    QFont bold = Lbl_ToplamSatis->font();
    bold.setBold(true);
    Lbl_ToplamSatis->setFont(bold);

    Lst_SatisSekli = new QListWidget(this);
    Lst_SatisSekli->setObjectName(QStringLiteral("Lst_SatisSekli"));
    Lst_SatisSekli->setAccessibleName(QStringLiteral("Satış Şekli"));
    Lst_SatisSekli->addItems(SalesRecords::kinds());
    // Room for seven rows, the rest scrolls: with rows 18 pixels high the limit is 126. The items
    // must be added first, because sizeHintForRow(0) is -1 for an empty list.
    Lst_SatisSekli->setMaximumHeight(Lst_SatisSekli->sizeHintForRow(0) * 7);

    Btn_TariheGore = namedButton(QStringLiteral("&Tarihe Göre"), QStringLiteral("Btn_TariheGore"), this);
    Btn_IkiTarihArasi =
        namedButton(QStringLiteral("İki Tarih Arası"), QStringLiteral("Btn_IkiTarihArasi"), this);
    Btn_SatisSekli = namedButton(QStringLiteral("&Satış Şekli"), QStringLiteral("Btn_SatisSekli"), this);
    Btn_SatisSekli->setToolTip(QStringLiteral("bu özelligi yanlızca ikitarih arasında kullanbilirsiniz"));
    Btn_ToplamSatis = namedButton(QStringLiteral("Toplam Satış"), QStringLiteral("Btn_ToplamSatis"), this);
    Btn_YaziciOzellikleri =
        namedButton(QStringLiteral("Yazıcı Özellikleri"), QStringLiteral("Btn_YaziciOzellikleri"), this);
    Btn_SayfayiYazdir =
        namedButton(QStringLiteral("Sayfayı Yazdir"), QStringLiteral("Btn_SayfayiYazdir"), this);
    Btn_TumunuSil = namedButton(QStringLiteral("TÜM Kayıtları sil"), QStringLiteral("Btn_TumunuSil"), this);
    Btn_TumunuSil->setToolTip(
        QStringLiteral("Bütün tarihlerin satış kayıtlarını siler; yetkili şifresi ister"));
    Btn_Kapat = namedButton(QStringLiteral("Kapat"), QStringLiteral("Btn_Kapat"), this);

    auto* side = new QVBoxLayout;
    for (QPushButton* b : {Btn_TariheGore, Btn_IkiTarihArasi})
        side->addWidget(b);
    side->addWidget(Lst_SatisSekli);
    for (QPushButton* b :
         {Btn_SatisSekli, Btn_ToplamSatis, Btn_YaziciOzellikleri, Btn_SayfayiYazdir, Btn_TumunuSil})
        side->addWidget(b);
    side->addStretch();
    side->addWidget(Btn_Kapat);

    auto* total = new QHBoxLayout;
    total->addWidget(Nav_Satis);
    total->addStretch();
    total->addWidget(totalCaption);
    total->addWidget(Lbl_ToplamSatis);

    auto* main = new QVBoxLayout;
    main->addWidget(heading, 0, Qt::AlignHCenter);
    main->addLayout(dates);
    main->addWidget(Grd_Satis, 1);
    main->addLayout(total);
    // Constructed with the window, this becomes its layout; the layouts made without a parent are
    // taken over as they are added.
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(main, 1);
    layout->addLayout(side);
    resize(900, 560);

    connect(&m_records, &RecordBrowser::changed, this, &Tfrmsatis::showState);
    connect(Btn_TariheGore, &QPushButton::clicked, this, [this] {
        // listByDate() is given no dates, so takeDates() has to run before it; the same order
        // holds for the other two listings.
        takeDates();
        m_records.listByDate();
    });
    connect(Btn_IkiTarihArasi, &QPushButton::clicked, this, [this] {
        takeDates();
        m_records.listBetween();
    });
    connect(Btn_SatisSekli, &QPushButton::clicked, this, [this] {
        takeDates();
        // currentItem() is null until a row is current; listKind() then gets an empty string.
        const QListWidgetItem* item = Lst_SatisSekli->currentItem();
        m_records.listKind(item ? item->text() : QString());
    });
    // Starts no new listing: it only shows the present state again, total included.
    connect(Btn_ToplamSatis, &QPushButton::clicked, this, &Tfrmsatis::showState);
    connect(Btn_YaziciOzellikleri, &QPushButton::clicked, this, &Tfrmsatis::setUpPrinter);
    connect(Btn_SayfayiYazdir, &QPushButton::clicked, this, &Tfrmsatis::printWindow);
    connect(Btn_TumunuSil, &QPushButton::clicked, &m_records, &SalesRecords::deleteAll);
    connect(Btn_Kapat, &QPushButton::clicked, this, &QWidget::close);
}

// Brings the window in line with m_records. With no current listing the grid and the navigator
// keep what they had, while the dates and the total are still rewritten.
void Tfrmsatis::showState()
{
    showDates();
    if (RecordList* list = m_records.listing()) {
        // value() gives null for a list without a model, and then the grid is left alone. A model
        // already on show is not attached again, since giving a Qt view a new model drops its
        // selection.
        if (RecordTableModel* model = m_models.value(list); model && Grd_Satis->model() != model)
            model->attach(Grd_Satis);
        Nav_Satis->setList(list);
    }
    Lbl_ToplamSatis->setText(m_records.totalText());
}
