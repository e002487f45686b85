/*
 * Builds the customer window and keeps it in step with a CustomerBook, which holds the customers,
 * the current row, the edit state and the movements. Clicks and keys are passed to the book, and
 * its signals come back to fillCustomers, showCustomer and fillMovements, which redraw the grids,
 * labels and title. The account and dealer panels show the same movements of the same current
 * customer, with different columns. When the window becomes active outside an edit, changeEvent
 * loads the movements again.
 */
#include "Tmusteri.h"

#include "common/platform/Clock.h"
#include "common/ui/Numbers.h"
#include "common/ui/windows/Buttons.h"
#include "common/ui/windows/ColumnWidth.h"
#include "common/ui/windows/FieldBinding.h"
#include "common/ui/windows/RecordNavigator.h"
#include "common/ui/windows/RowsModel.h"
#include "store/accounts/customers/CustomerBook.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The columns as the grids show them: money in "0.00", times with the date.
RowsModel* rowsOf(const QStringList& columns, const QStringList& titles, QObject* parent)
{
    // Matched against the column name, not the title, and shared by the four grids. A new money
    // column has to be added here or it is shown as plain text.
    static const QStringList money{
        QStringLiteral("BAKIYE"),  QStringLiteral("LIMIT"),  QStringLiteral("FIYATI"),
        QStringLiteral("KDV"),     QStringLiteral("TUTARI"), QStringLiteral("GENELTOPLAM"),
        QStringLiteral("KALAN"),   QStringLiteral("TUTAR"),  QStringLiteral("KREDIKARTI"),
        QStringLiteral("HMIKTAR"), QStringLiteral("BORCVER")};
    QList<RowsModel::Column> shown;
    // Columns and titles are paired by position, so the title list must be at least as long as the
    // column list. KDV, for example, becomes Money, TARIH becomes DateTime and ADEDI, found in
    // neither test, stays Text.
    for (int i = 0; i < columns.size(); ++i) {
        const QString& c = columns.at(i);
        shown.append({c, titles.at(i),
                      money.contains(c)  ? CellFormat::Money
                      : c == u"TARIH"_qs ? CellFormat::DateTime
                                         : CellFormat::Text});
    }
    return new RowsModel(shown, parent);
}

} // namespace

// The order of the work matters: the widgets come first, then the connections, then the first
// reload(), because the slots write to nearly all of these widgets. The book is created in the
// initializer list, as the field callbacks, navigators and connections below use it.
Tmusteri::Tmusteri(Database& db, Dialogs& dialogs, const Clock& clock, ReportOutput& output,
                   const QString& cashier, QWidget* parent)
    : QDialog(parent), m_book(new CustomerBook(db, dialogs, clock, output, cashier, this)), m_clock(clock)
{
    setObjectName(QStringLiteral("Tmusteri"));
    setWindowTitle(QStringLiteral("Müşteriler"));

    auto* fields = new QFormLayout;
    // Paired by position with CustomerBook::fields(): caption i names and labels the box of column
    // i. The two lists must keep the same order, and there may be no more fields than the nine
    // captions here.
    const QList<std::pair<const char*, QString>> captions{
        {"Edt_MusAdi", QStringLiteral("Müşteri Adı/Barkod")},
        {"Edt_MusTel", QStringLiteral("Müşteri Tel/M. Adı")},
        {"Edt_MusAdres", QStringLiteral("Müşteri Adres")},
        {"Edt_MusCep", QStringLiteral("Müşteri ÇepTel")},
        {"Edt_Limit", QStringLiteral("Müşteri Limit")},
        {"Edt_MusEmail", QStringLiteral("Müşteri  Email")},
        {"Edt_Telis", QStringLiteral("İşyeri Tel")},
        {"Edt_Isyeri", QStringLiteral("İşyeri")},
        {"Edt_Aciklama", QStringLiteral("ACIKLAMA")}};
    const QStringList& columns = CustomerBook::fields();
    // The callbacks read a field, write a field and move on from a field, each by its index in the
    // column list. They outlive this constructor, so they hold their own copy of the list. They
    // reach m_fields through `this`, which is why the third one may use it although it is not
    // assigned yet when the lambda is made.
    m_fields =
        new FieldBinding({[this, columns](int i) { return m_book->field(columns.at(i)); },
                          [this, columns](int i, const QString& t) { m_book->setField(columns.at(i), t); },
                          [this, columns](int i) {
                              // Goes to the next box, or saves on the last one. With nine fields,
                              // index 7 moves to 8, and index 8 saves if an edit is open. The
                              // focus goes on to Btn_MusteriGir only if save() succeeds, otherwise
                              // it stays where it is.
                              if (i + 1 < columns.size())
                                  m_fields->focus(i + 1);
                              else if (m_book->isEditing() && m_book->save())
                                  Btn_MusteriGir->setFocus();
                          }},
                         this);
    for (int i = 0; i < columns.size(); ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(captions.at(i).first));
        fitToColumn(e, QStringLiteral("CARILER"), columns.at(i));
        fields->addRow(captions.at(i).second, e);
        m_fields->bind(i, e);
        // Lets a box be found by its column name as well as by its index in m_fields.
        edits.insert(columns.at(i), e);
    }
    Lbl_Bakiye = new QLabel(this);
    Lbl_Bakiye->setObjectName(QStringLiteral("Lbl_Bakiye"));
    Lbl_Durum = new QLabel(this);
    Lbl_Durum->setObjectName(QStringLiteral("Lbl_Durum"));
    fields->addRow(QStringLiteral("Bakiye"), Lbl_Bakiye);
    fields->addRow(QString(), Lbl_Durum);

    // Kept as a member because fillCustomers() replaces its rows and showCustomer() asks it for
    // the index of the current one. The movement models are reached through their grids instead.
    m_customerRows = rowsOf(
        {QStringLiteral("MUSNO"), QStringLiteral("MUS_ADI"), QStringLiteral("MUS_TEL"),
         QStringLiteral("MUS_CEP"), QStringLiteral("ISYERI"), QStringLiteral("MUS_EMAIL"),
         QStringLiteral("TELIS"), QStringLiteral("LIMIT"), QStringLiteral("TARIH"), QStringLiteral("BAKIYE")},
        {QStringLiteral("MUSNO"), QStringLiteral("MUS_ADI/Barkod"), QStringLiteral("MUS_TEL/Müs Adı"),
         QStringLiteral("MUS TEL CEP"), QStringLiteral("ISYERI"), QStringLiteral("MUS_EMAIL"),
         QStringLiteral("TELIS"), QStringLiteral("LIMIT"), QStringLiteral("İşlem Tarihi"),
         QStringLiteral("BAKIYE")},
        this);
    Grd_Musteri = rowsGrid(QStringLiteral("Grd_Musteri"), QStringLiteral("Müşteriler"), m_customerRows, this);

    // The only one of the three navigators with a refresh button; those of the two panels just
    // move.
    Nav_Musteri = customerNavigator(dialogs, this, "Nav_Musteri", true);

    auto* records = new QHBoxLayout;
    Btn_KayitKaydet = namedButton(QStringLiteral("KAYDET"), QStringLiteral("Btn_KayitKaydet"), this);
    Btn_Duzenle = namedButton(QStringLiteral("DÜZENLE"), QStringLiteral("Btn_Duzenle"), this);
    Btn_Onceki = namedButton(QStringLiteral("ÖNCEKİ"), QStringLiteral("Btn_Onceki"), this);
    Btn_Sonraki = namedButton(QStringLiteral("SONRAKİ"), QStringLiteral("Btn_Sonraki"), this);
    Btn_SonKayit = namedButton(QStringLiteral("SON KAYIT"), QStringLiteral("Btn_SonKayit"), this);
    Btn_Guncelle = namedButton(QStringLiteral("GÜNCELLE"), QStringLiteral("Btn_Guncelle"), this);
    for (QPushButton* b : {Btn_KayitKaydet, Btn_Duzenle, Btn_Onceki, Btn_Sonraki, Btn_SonKayit, Btn_Guncelle})
        records->addWidget(b);

    auto* actions = new QHBoxLayout;
    Btn_MusteriGir = namedButton(QStringLiteral("Müşteri GİR"), QStringLiteral("Btn_MusteriGir"), this);
    actions->addWidget(Btn_MusteriGir);
    Btn_Kaydet = namedButton(QStringLiteral("Kaydet"), QStringLiteral("Btn_Kaydet"), this);
    actions->addWidget(Btn_Kaydet);
    Btn_MusteriSil = namedButton(QStringLiteral("Müşteri Sil"), QStringLiteral("Btn_MusteriSil"), this);
    actions->addWidget(Btn_MusteriSil);
    Btn_CariIslemler = namedButton(QStringLiteral("Cari İşlemler Tahsilat Yap  işlemleri incele"),
                                   QStringLiteral("Btn_CariIslemler"), this);
    actions->addWidget(Btn_CariIslemler);
    Btn_Bayiler = namedButton(QStringLiteral("Bayiler"), QStringLiteral("Btn_Bayiler"), this);
    actions->addWidget(Btn_Bayiler);
    actions->addStretch();
    Btn_Kapat = namedButton(QStringLiteral("Kapat"), QStringLiteral("Btn_Kapat"), this);
    actions->addWidget(Btn_Kapat);
    // Visible only during an edit: the editingChanged handler below shows and hides it.
    // Btn_KayitKaydet also saves but stays visible.
    Btn_Kaydet->hide();

    auto* searches = new QHBoxLayout;
    auto* nameLabel = new QLabel(QStringLiteral("Ada Göre Ara"), this);
    Edt_AdaGoreAra = new QLineEdit(this);
    Edt_AdaGoreAra->setObjectName(QStringLiteral("Edt_AdaGoreAra"));
    nameLabel->setBuddy(Edt_AdaGoreAra);
    Edt_AdaGoreAra->setAccessibleName(nameLabel->text());
    auto* phoneLabel = new QLabel(QStringLiteral("Müs Tel/Ada Göre ARA"), this);
    Edt_TelAra = new QLineEdit(this);
    Edt_TelAra->setObjectName(QStringLiteral("Edt_TelAra"));
    Edt_TelAra->setAccessibleName(phoneLabel->text());
    searches->addWidget(nameLabel);
    searches->addWidget(Edt_AdaGoreAra);
    Btn_AdaGoreAra =
        namedButton(QStringLiteral("Ada Göre /barkoda ara"), QStringLiteral("Btn_AdaGoreAra"), this);
    searches->addWidget(Btn_AdaGoreAra);
    searches->addWidget(phoneLabel);
    searches->addWidget(Edt_TelAra);
    Btn_TelAra = namedButton(QStringLiteral("Müs Tel/Ada Göre ARA"), QStringLiteral("Btn_TelAra"), this);
    searches->addWidget(Btn_TelAra);

    // Account panel.
    Pnl_Cari = new QFrame(this);
    Pnl_Cari->setObjectName(QStringLiteral("Pnl_Cari"));
    Pnl_Cari->setFrameShape(QFrame::Box);
    Lbl_CariBilgi = new QLabel(Pnl_Cari);
    Lbl_CariBilgi->setObjectName(QStringLiteral("Lbl_CariBilgi"));
    Lbl_CariDurum = new QLabel(Pnl_Cari);
    Lbl_CariDurum->setObjectName(QStringLiteral("Lbl_CariDurum"));
    auto* saleHeading = new QLabel(QStringLiteral("Müşteriye Şatışı Yapılan Ürünler"), Pnl_Cari);
    RowsModel* purchaseRows =
        rowsOf({QStringLiteral("MUSNO"), QStringLiteral("ADI"), QStringLiteral("TARIH"),
                QStringLiteral("FIYATI"), QStringLiteral("ADEDI"), QStringLiteral("KDV"),
                QStringLiteral("TUTARI"), QStringLiteral("GENELTOPLAM"), QStringLiteral("KALAN")},
               {QStringLiteral("Müş No"), QStringLiteral("Ürün Adı"), QStringLiteral("Tarih  Saat"),
                QStringLiteral("Fiyatı"), QStringLiteral("Adedi"), QStringLiteral("Kdv"),
                QStringLiteral("TUTARI"), QStringLiteral("GENELTOPLAM"), QStringLiteral("Bakiye")},
               this);
    Grd_Alisveris = rowsGrid(QStringLiteral("Grd_Alisveris"), saleHeading->text(), purchaseRows, Pnl_Cari);
    // Fed with the same movement rows as the purchase grid; only the choice of columns and titles
    // differs. TUTARI, for instance, is headed "TUTARI" there and "Yapılan Alışveriş" here.
    RowsModel* paymentRows =
        rowsOf({QStringLiteral("MUSNO"), QStringLiteral("TARIH"), QStringLiteral("KASIYER"),
                QStringLiteral("TUTARI"), QStringLiteral("TUTAR"), QStringLiteral("KREDIKARTI"),
                QStringLiteral("GENELTOPLAM"), QStringLiteral("KALAN")},
               {QStringLiteral("Müşteri No"), QStringLiteral("TARIH  SAAT"), QStringLiteral("Kasiyer"),
                QStringLiteral("Yapılan Alışveriş"), QStringLiteral("Nakit"), QStringLiteral("Kredikartı"),
                QStringLiteral("Alınan Ödeme"), QStringLiteral("Bakiye")},
               this);
    Grd_Odeme = rowsGrid(QStringLiteral("Grd_Odeme"), QStringLiteral("Ödeme Detayı"), paymentRows, Pnl_Cari);
    // Shares its place with Grd_Alisveris: the two detail buttons show one and hide the other, so
    // the purchases are what is seen first.
    Grd_Odeme->hide();
    Edt_Tarih = new QDateTimeEdit(Pnl_Cari);
    Edt_Tarih->setObjectName(QStringLiteral("Edt_Tarih"));
    Edt_Tarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    Edt_Tarih->setAccessibleName(QStringLiteral("Tarihten sonra"));
    auto* cariButtons = new QHBoxLayout;
    Btn_AlisverisDetayi =
        namedButton(QStringLiteral("Alışveriş Detayı"), QStringLiteral("Btn_AlisverisDetayi"), Pnl_Cari);
    Btn_OdemeDetayi =
        namedButton(QStringLiteral("Ödeme Detayı"), QStringLiteral("Btn_OdemeDetayi"), Pnl_Cari);
    Btn_Tahsilat = namedButton(QStringLiteral("&Tahsilat"), QStringLiteral("Btn_Tahsilat"), Pnl_Cari);
    Btn_BorcuSifirla =
        namedButton(QStringLiteral("Borcu sıfırla"), QStringLiteral("Btn_BorcuSifirla"), Pnl_Cari);
    Btn_Yazdir = namedButton(QStringLiteral("Yazdır"), QStringLiteral("Btn_Yazdir"), Pnl_Cari);
    Btn_MalAlislari = namedButton(QStringLiteral("&Mal Alısları raporunu hazırla"),
                                  QStringLiteral("Btn_MalAlislari"), Pnl_Cari);
    for (QPushButton* b :
         {Btn_AlisverisDetayi, Btn_OdemeDetayi, Btn_Tahsilat, Btn_BorcuSifirla, Btn_Yazdir, Btn_MalAlislari})
        cariButtons->addWidget(b);
    auto* cariMove = new QHBoxLayout;
    cariMove->addWidget(Edt_Tarih);
    Btn_TarihtenSonra =
        namedButton(QStringLiteral("Tarihten sonra"), QStringLiteral("Btn_TarihtenSonra"), Pnl_Cari);
    cariMove->addWidget(Btn_TarihtenSonra);
    // Steps through the customers, not through the movements in the grids above it. Moving here
    // therefore changes the customer of the whole window.
    Nav_Cari = customerNavigator(dialogs, Pnl_Cari, "Nav_Cari", false);
    cariMove->addWidget(Nav_Cari);
    cariMove->addStretch();
    Btn_CariKapat = namedButton(QStringLiteral("Kapat"), QStringLiteral("Btn_CariKapat"), Pnl_Cari);
    cariMove->addWidget(Btn_CariKapat);
    auto* cari = new QVBoxLayout(Pnl_Cari);
    cari->addWidget(Lbl_CariBilgi);
    cari->addWidget(Lbl_CariDurum);
    cari->addWidget(saleHeading);
    cari->addWidget(Grd_Alisveris, 1);
    cari->addWidget(Grd_Odeme, 1);
    cari->addLayout(cariButtons);
    cari->addLayout(cariMove);
    // Hidden until Btn_CariIslemler asks for it. A hidden widget takes no room in a Qt layout, so
    // the customer grid has the space until then.
    Pnl_Cari->hide();

    // Dealer panel.
    Pnl_Bayi = new QFrame(this);
    Pnl_Bayi->setObjectName(QStringLiteral("Pnl_Bayi"));
    Pnl_Bayi->setFrameShape(QFrame::Box);
    Lbl_BayiBilgi = new QLabel(Pnl_Bayi);
    Lbl_BayiBilgi->setObjectName(QStringLiteral("Lbl_BayiBilgi"));
    auto* dealerLabel = new QLabel(QStringLiteral("Çari Bakiye"), Pnl_Bayi);
    Edt_CariBak = new QLineEdit(Pnl_Bayi);
    Edt_CariBak->setObjectName(QStringLiteral("Edt_CariBak"));
    dealerLabel->setBuddy(Edt_CariBak);
    Edt_CariBak->setAccessibleName(dealerLabel->text());
    // The purchase columns plus HMIKTAR and BORCVER, again over the same movement rows.
    RowsModel* dealerRows =
        rowsOf({QStringLiteral("MUSNO"), QStringLiteral("ADI"), QStringLiteral("TARIH"),
                QStringLiteral("FIYATI"), QStringLiteral("ADEDI"), QStringLiteral("KDV"),
                QStringLiteral("TUTARI"), QStringLiteral("GENELTOPLAM"), QStringLiteral("HMIKTAR"),
                QStringLiteral("BORCVER"), QStringLiteral("KALAN")},
               {QStringLiteral("Müş No"), QStringLiteral("Ürün Adı"), QStringLiteral("Tarih  Saat"),
                QStringLiteral("Fiyatı"), QStringLiteral("Adedi"), QStringLiteral("Kdv"),
                QStringLiteral("TUTARI"), QStringLiteral("GENELTOPLAM"), QStringLiteral("Harcanan Miktar"),
                QStringLiteral("Elden Verilen"), QStringLiteral("Bakiye")},
               this);
    Grd_Bayi = rowsGrid(QStringLiteral("Grd_Bayi"), QStringLiteral("Bayiler"), dealerRows, Pnl_Bayi);
    auto* dealerRow = new QHBoxLayout;
    dealerRow->addWidget(dealerLabel);
    dealerRow->addWidget(Edt_CariBak);
    Btn_ParaVer = namedButton(QStringLiteral("Para Ver"), QStringLiteral("Btn_ParaVer"), Pnl_Bayi);
    Btn_CaridenTah = namedButton(QStringLiteral("caridentah"), QStringLiteral("Btn_CaridenTah"), Pnl_Bayi);
    Btn_Masraf = namedButton(QStringLiteral("masraf"), QStringLiteral("Btn_Masraf"), Pnl_Bayi);
    for (QPushButton* b : {Btn_ParaVer, Btn_CaridenTah, Btn_Masraf})
        dealerRow->addWidget(b);
    Nav_Bayi = customerNavigator(dialogs, Pnl_Bayi, "Nav_Bayi", false);
    dealerRow->addWidget(Nav_Bayi);
    dealerRow->addStretch();
    Btn_BayiKapat = namedButton(QStringLiteral("Kapat"), QStringLiteral("Btn_BayiKapat"), Pnl_Bayi);
    dealerRow->addWidget(Btn_BayiKapat);
    auto* dealer = new QVBoxLayout(Pnl_Bayi);
    dealer->addWidget(Lbl_BayiBilgi);
    dealer->addWidget(Grd_Bayi, 1);
    dealer->addLayout(dealerRow);
    Pnl_Bayi->hide();

    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addWidget(Grd_Musteri, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(Nav_Musteri);
    layout->addLayout(records);
    layout->addLayout(searches);
    layout->addLayout(actions);
    layout->addWidget(Pnl_Cari, 1);
    layout->addWidget(Pnl_Bayi, 1);
    resize(1000, 700);

    // Connected before the reload() at the end of the constructor, so that what the book signals
    // during the first load already reaches the window.
    connect(m_book, &CustomerBook::customersChanged, this, &Tmusteri::fillCustomers);
    connect(m_book, &CustomerBook::currentChanged, this, &Tmusteri::showCustomer);
    connect(m_book, &CustomerBook::movementsChanged, this, &Tmusteri::fillMovements);
    // Besides the save button, the fields and status texts are redrawn, because they can differ
    // once an edit starts or ends.
    connect(m_book, &CustomerBook::editingChanged, this, [this](bool editing) {
        Btn_Kaydet->setVisible(editing);
        showCustomer();
    });
    connect(m_book, &CustomerBook::focusField, this, &Tmusteri::focusField);
    // Tells the book when the user moves to another row. The test ends the round trip: after a
    // click on row 3 the book gets setCurrent(3), and when showCustomer() then puts the cursor on
    // row 3, the numbers agree and nothing is sent. The connection is to the selection model the
    // grid has now; giving the grid another model would replace it and leave this connection
    // behind.
    connect(Grd_Musteri->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) {
                // Showing the current customer puts the grid's cursor on it: nothing to tell the book.
                if (now.row() != m_book->current())
                    m_book->setCurrent(now.row());
            });
    // The grid holds the pages read so far: scrolling to either end reads the next.
    connect(Grd_Musteri->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // The lower end is tested first, so if minimum and maximum are equal, it is the later page
        // that is read.
        if (value == Grd_Musteri->verticalScrollBar()->maximum())
            m_book->fetchMore();
        else if (value == Grd_Musteri->verticalScrollBar()->minimum())
            m_book->fetchEarlier();
    });
    connect(Btn_Onceki, &QPushButton::clicked, this, [this] { moveBy(CustomerBook::Step::Prior); });
    connect(Btn_Sonraki, &QPushButton::clicked, this, [this] { moveBy(CustomerBook::Step::Next); });
    // Goes straight to the book rather than through moveBy(), so m_moved keeps its value.
    connect(Btn_SonKayit, &QPushButton::clicked, this, [this] { m_book->step(CustomerBook::Step::Last); });
    connect(Btn_Guncelle, &QPushButton::clicked, m_book, &CustomerBook::reload);
    connect(Btn_MusteriGir, &QPushButton::clicked, this, [this] {
        // The book answers with the column where typing should begin, or with an empty string when
        // there is none; then the focus returns to the button.
        const QString focus = m_book->newCustomer();
        if (focus.isEmpty())
            Btn_MusteriGir->setFocus();
        else
            focusField(focus);
    });
    connect(Btn_Kaydet, &QPushButton::clicked, this, [this] {
        // On a failed save the focus is left alone, so the user stays with the entry.
        if (m_book->save())
            Btn_MusteriGir->setFocus();
    });
    connect(Btn_Duzenle, &QPushButton::clicked, this, [this] {
        m_book->editCurrent();
        focusField(u"MUS_ADI"_qs);
    });
    connect(Btn_KayitKaydet, &QPushButton::clicked, m_book, &CustomerBook::save);
    connect(Btn_MusteriSil, &QPushButton::clicked, m_book, &CustomerBook::deleteCurrent);
    // Searches while the user types. textEdited is not sent for changes made by the program, so
    // the clear() on Return below empties the box without starting a new search, and the rows
    // found stay in the grid.
    connect(Edt_AdaGoreAra, &QLineEdit::textEdited, m_book, &CustomerBook::searchByName);
    connect(Edt_AdaGoreAra, &QLineEdit::returnPressed, this, [this] {
        Edt_AdaGoreAra->clear();
        Btn_CariIslemler->setFocus();
    });
    // Only leads to the box, as the search itself runs with the typing.
    connect(Btn_AdaGoreAra, &QPushButton::clicked, this, [this] { Edt_AdaGoreAra->setFocus(); });
    connect(Edt_TelAra, &QLineEdit::returnPressed, this, [this] {
        // The text has to be read before the box is cleared. Unlike the name search, this one runs
        // on Return only, and the focus stays here for the next number.
        m_book->searchByPhone(Edt_TelAra->text());
        Edt_TelAra->clear();
        Edt_TelAra->setFocus();
    });
    connect(Btn_TelAra, &QPushButton::clicked, this, [this] { Edt_TelAra->setFocus(); });
    // Opening the panel asks for the movements without a date. They arrive through
    // movementsChanged in fillMovements(), which fills the dealer grid as well.
    connect(Btn_CariIslemler, &QPushButton::clicked, this, [this] {
        Pnl_Cari->show();
        m_book->loadMovements();
    });
    connect(Btn_Bayiler, &QPushButton::clicked, this, [this] {
        Pnl_Bayi->show();
        m_book->loadMovements();
    });
    connect(Btn_CariKapat, &QPushButton::clicked, Pnl_Cari, &QWidget::hide);
    connect(Btn_BayiKapat, &QPushButton::clicked, Pnl_Bayi, &QWidget::hide);
    // Only swaps the visible grid. Both already hold the current rows, so nothing is loaded.
    connect(Btn_AlisverisDetayi, &QPushButton::clicked, this, [this] {
        Grd_Odeme->hide();
        Grd_Alisveris->show();
    });
    connect(Btn_OdemeDetayi, &QPushButton::clicked, this, [this] {
        Grd_Alisveris->hide();
        Grd_Odeme->show();
    });
    // Plain lambdas: GCC 12's undefined-behaviour check takes `this` in a lambda made by a lambda for null.
    connect(Btn_Tahsilat, &QPushButton::clicked, this, [this] {
        // The focus is moved after collect() has returned, whatever came of it, so that Return or
        // Space next acts on the panel's close button.
        m_book->collect();
        Btn_CariKapat->setFocus();
    });
    connect(Btn_BorcuSifirla, &QPushButton::clicked, this, [this] {
        m_book->closeAccount();
        Btn_CariKapat->setFocus();
    });
    connect(Btn_Yazdir, &QPushButton::clicked, m_book, &CustomerBook::printStatement);
    connect(Btn_MalAlislari, &QPushButton::clicked, m_book, &CustomerBook::printStatement);
    // Loads the movements with the picked time as a limit. The limit lasts only until the next
    // load without one, such as the one changeEvent() makes when the window becomes active again.
    connect(Btn_TarihtenSonra, &QPushButton::clicked, this,
            [this] { m_book->loadMovements(Edt_Tarih->dateTime()); });
    connect(Btn_ParaVer, &QPushButton::clicked, this, [this] {
        m_book->giveCash();
        Btn_BayiKapat->setFocus();
    });
    connect(Btn_CaridenTah, &QPushButton::clicked, m_book, &CustomerBook::collectFromDealerBalance);
    connect(Btn_Masraf, &QPushButton::clicked, m_book, &CustomerBook::expense);
    // editingFinished comes on Return and also when the box merely loses the focus, so the
    // modified flag decides whether the user typed anything. showCustomer() fills the box with
    // setText(), which clears the flag, so passing through it writes nothing. The flag is cleared
    // before the book is called: if that call takes the focus away and the signal comes again, the
    // balance is not set twice.
    connect(Edt_CariBak, &QLineEdit::editingFinished, this, [this] {
        if (Edt_CariBak->isModified()) {
            Edt_CariBak->setModified(false);
            m_book->setDealerBalance(Edt_CariBak->text());
        }
    });
    connect(Btn_Kapat, &QPushButton::clicked, this, &QDialog::accept);

    // Comes last, as the slots it sets off need the finished widgets. The first customer is then
    // chosen, unless the list is empty and there is no row 0.
    m_book->reload();
    if (!m_book->customers().isEmpty())
        m_book->setCurrent(0);
}

// Steps to another customer on the user's request; without a current one it does nothing. m_moved
// is set before step(), because the signals sent during the step run showCustomer(), which passes
// the flag to the book for the window title.
void Tmusteri::moveBy(CustomerBook::Step step)
{
    if (m_book->current() >= 0) {
        m_moved = true;
        m_book->step(step);
    }
}

// Makes a navigator that works on the book through callbacks, where the plain customer list hands
// its navigator a RecordList. Those callbacks capture `this` and ask the book anew each time, so
// they hold no row number that could go stale.
RecordNavigator* Tmusteri::customerNavigator(Dialogs& dialogs, QWidget* parent, const char* name,
                                             bool refresh)
{
    auto* nav = new RecordNavigator(dialogs, parent);
    nav->setObjectName(QLatin1String(name));
    nav->setVisibleButtons(refresh ? RecordNavigator::moveButtons() | RecordNavigator::Refresh
                                   : RecordNavigator::moveButtons());
    // Whatever is not First, Prior or Next counts as Last. That is enough because refresh has a
    // callback of its own and no other buttons are made visible.
    const auto step = [this](RecordNavigator::Button b) {
        moveBy(b == RecordNavigator::First   ? CustomerBook::Step::First
               : b == RecordNavigator::Prior ? CustomerBook::Step::Prior
               : b == RecordNavigator::Next  ? CustomerBook::Step::Next
                                             : CustomerBook::Step::Last);
    };
    // The last two answer whether the current row is the very first or very last, counting pages
    // not read yet. With 50 rows read and row 49 current, the end is reached only if hasMore() is
    // false; row 0 is the start only if hasEarlier() is false. In an empty list with current() at
    // -1 both ends hold, since -1 equals 0 - 1, provided no more rows wait.
    nav->setSteps(
        {step,
         {},
         [this] { m_book->reload(); },
         [this] { return m_book->isEditing(); },
         [this] { return m_book->current() < 0 || (m_book->current() == 0 && !m_book->hasEarlier()); },
         [this] { return m_book->current() == int(m_book->customers().size()) - 1 && !m_book->hasMore(); }});
    // The ends and the edit state depend on the rows, the current row and editing, so the
    // navigator is told after a change of any of the three.
    connect(m_book, &CustomerBook::customersChanged, nav, &RecordNavigator::rowsChanged);
    connect(m_book, &CustomerBook::currentChanged, nav, &RecordNavigator::rowsChanged);
    connect(m_book, &CustomerBook::editingChanged, nav, &RecordNavigator::rowsChanged);
    return nav;
}

// Takes a column name as the book gives it and finds the box by its position. A name that is not
// among the fields gives -1 and leaves the focus where it is.
void Tmusteri::focusField(const QString& column)
{
    if (const qsizetype i = CustomerBook::fields().indexOf(column); i >= 0)
        m_fields->focus(int(i));
}

// This event comes on losing activation too, hence the isActiveWindow() test. During an edit
// nothing below runs, so a half-typed entry and its focus survive a switch to another window and
// back.
void Tmusteri::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Active again after one of the entry's own boxes: the entry goes on where the box left it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_book->isEditing()) {
        // Reset before the loading and showing below, so the title is made as for a customer not
        // reached by stepping.
        m_moved = false;
        // Moves the date box to the present, replacing a date picked earlier; the load that
        // follows has no date limit either.
        Edt_Tarih->setDateTime(m_clock.now());
        m_book->loadMovements();
        showCustomer();
        Btn_CariIslemler->setFocus();
    }
}

// Gives the grid the book's list in the same order, so a row number means the same customer in
// both. showCustomer(), the grid's cursor handler and the navigators' end tests rely on that.
void Tmusteri::fillCustomers()
{
    m_customerRows->setRows(m_book->customers());
}

// Redraws what depends on the current customer: the boxes, the grid's cursor, balance, status,
// panel headings and title. It runs after a change of customer, edit state or movements and on
// activation, so it must be harmless to repeat.
void Tmusteri::showCustomer()
{
    m_fields->show();
    if (m_book->current() >= 0)
        Grd_Musteri->setCurrentIndex(m_customerRows->index(m_book->current(), 1));
    // Empty when there is no current customer; the balance is then blank and the title falls back
    // to the plain window name.
    const auto c = m_book->currentCustomer();
    const QString balance = c ? formatMoney(c->balance) : QString();
    Lbl_Bakiye->setText(balance);
    Lbl_Durum->setText(m_book->statusText());
    Lbl_CariDurum->setText(m_book->statusText());
    if (c) {
        // All eight values go into one arg() call, which replaces the markers in a single pass.
        // With chained calls, a name containing "%4" would have been taken for a marker and filled
        // with the balance.
        const QString info =
            QStringLiteral(
                "%1  %2  %3  Bakiye: %4  Yapılan Alışveriş: %5  Kalan Hesap: %6  Son Yapılan Ödeme: %7  "
                "Son Ödeme Yapılan Tarih: %8")
                .arg(QString::number(c->musno), c->name, c->phone, balance, formatMoney(c->purchases),
                     formatMoney(c->carried), formatMoney(c->lastPayment),
                     c->lastPaymentAt.toString(QStringLiteral("dd.MM.yyyy hh:mm")));
        Lbl_CariBilgi->setText(info);
        Lbl_BayiBilgi->setText(info);
        // setText() also clears the modified flag, which is how the editingFinished handler tells
        // this text from a typed one.
        Edt_CariBak->setText(formatMoney(c->dealerBalance));
    }
    setWindowTitle(c ? m_book->title(m_moved) : QStringLiteral("Müşteriler"));
}

// Hands the same rows to the three movement grids, visible or not, so opening a panel or swapping
// its grids needs no further copying.
void Tmusteri::fillMovements()
{
    const QList<Row>& rows = m_book->movements();
    // The cursor stands on the newest movement.
    for (QTableView* g : {Grd_Alisveris, Grd_Odeme, Grd_Bayi}) {
        // The cast is unchecked and holds because these grids are built over models from rowsOf().
        // A proxy model put on one of them would break it.
        auto* model = static_cast<RowsModel*>(g->model());
        // The rows go in first, since the cursor's row is counted from the new content: with 3
        // movements it lands on row 2, and with none it is not set.
        model->setRows(rows);
        if (model->rowCount() > 0)
            g->setCurrentIndex(model->index(model->rowCount() - 1, 0));
    }
    // The headings show balance, purchases and last payment, so they are redrawn along with the
    // movements.
    showCustomer();
}
