#include "Tmusteri.h"

#include "common/platform/Clock.h"
#include "common/ui/Numbers.h"
#include "common/ui/windows/ColumnWidth.h"
#include "common/ui/windows/FocusColors.h"
#include "common/ui/windows/RecordNavigator.h"
#include "store/accounts/customers/CustomerBook.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QPushButton* button(QWidget* parent, QPushButton*& member, const char* name, const QString& text)
{
    member = new QPushButton(text, parent);
    member->setObjectName(QLatin1String(name));
    member->setAutoDefault(false);
    return member;
}

QTableWidget* grid(QWidget* parent, const char* name, const QString& caption, const QStringList& headings)
{
    auto* g = new QTableWidget(0, int(headings.size()), parent);
    g->setObjectName(QLatin1String(name));
    g->setAccessibleName(caption);
    g->setHorizontalHeaderLabels(headings);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    return g;
}

// Each row's columns as the grids show them: money in "0.00", times with the date.
void fillGrid(QTableWidget* g, const QList<Row>& rows, const QStringList& columns)
{
    static const QStringList money{
        QStringLiteral("BAKIYE"),  QStringLiteral("LIMIT"),  QStringLiteral("FIYATI"),
        QStringLiteral("KDV"),     QStringLiteral("TUTARI"), QStringLiteral("GENELTOPLAM"),
        QStringLiteral("KALAN"),   QStringLiteral("TUTAR"),  QStringLiteral("KREDIKARTI"),
        QStringLiteral("HMIKTAR"), QStringLiteral("BORCVER")};
    const QSignalBlocker quiet(g);
    g->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i)
        for (int c = 0; c < columns.size(); ++c) {
            const Row& r = rows.at(i);
            const QString& col = columns.at(c);
            QString text;
            if (r.isNull(col))
                text = QString();
            else if (money.contains(col))
                text = formatMoney(r.number(col));
            else if (col == u"TARIH"_qs)
                text = r.dateTime(col).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
            else
                text = r.text(col);
            g->setItem(i, c, new QTableWidgetItem(text));
        }
}

} // namespace

Tmusteri::Tmusteri(Database& db, Dialogs& dialogs, const Clock& clock, ReportOutput& output,
                   const QString& cashier, QWidget* parent)
    : QDialog(parent), m_book(new CustomerBook(db, dialogs, clock, output, cashier, this)), m_clock(clock)
{
    setObjectName(QStringLiteral("Tmusteri"));
    setWindowTitle(QStringLiteral("Müşteriler"));

    auto* fields = new QFormLayout;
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
    for (int i = 0; i < columns.size(); ++i) {
        const QString column = columns.at(i);
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(captions.at(i).first));
        fitToColumn(e, QStringLiteral("CARILER"), column);
        FocusColors::install(e);
        fields->addRow(captions.at(i).second, e);
        edits.insert(column, e);
        connect(e, &QLineEdit::textEdited, this,
                [this, column](const QString& t) { m_book->setField(column, t); });
        connect(e, &QLineEdit::returnPressed, this, [this, i, columns] {
            if (i + 1 < columns.size()) {
                edits.value(columns.at(i + 1))->setFocus();
            } else if (m_book->isEditing() && m_book->save()) {
                Btn_MusteriGir->setFocus();
            }
        });
    }
    Lbl_Bakiye = new QLabel(this);
    Lbl_Bakiye->setObjectName(QStringLiteral("Lbl_Bakiye"));
    Lbl_Durum = new QLabel(this);
    Lbl_Durum->setObjectName(QStringLiteral("Lbl_Durum"));
    fields->addRow(QStringLiteral("Bakiye"), Lbl_Bakiye);
    fields->addRow(QString(), Lbl_Durum);

    Grd_Musteri = grid(this, "Grd_Musteri", QStringLiteral("Müşteriler"),
                       {QStringLiteral("MUSNO"), QStringLiteral("MUS_ADI/Barkod"),
                        QStringLiteral("MUS_TEL/Müs Adı"), QStringLiteral("MUS TEL CEP"),
                        QStringLiteral("ISYERI"), QStringLiteral("MUS_EMAIL"), QStringLiteral("TELIS"),
                        QStringLiteral("LIMIT"), QStringLiteral("İşlem Tarihi"), QStringLiteral("BAKIYE")});

    Nav_Musteri = customerNavigator(dialogs, this, "Nav_Musteri", true);

    auto* records = new QHBoxLayout;
    for (QPushButton* b : {button(this, Btn_KayitKaydet, "Btn_KayitKaydet", QStringLiteral("KAYDET")),
                           button(this, Btn_Duzenle, "Btn_Duzenle", QStringLiteral("DÜZENLE")),
                           button(this, Btn_Onceki, "Btn_Onceki", QStringLiteral("ÖNCEKİ")),
                           button(this, Btn_Sonraki, "Btn_Sonraki", QStringLiteral("SONRAKİ")),
                           button(this, Btn_SonKayit, "Btn_SonKayit", QStringLiteral("SON KAYIT")),
                           button(this, Btn_Guncelle, "Btn_Guncelle", QStringLiteral("GÜNCELLE"))})
        records->addWidget(b);

    auto* actions = new QHBoxLayout;
    actions->addWidget(button(this, Btn_MusteriGir, "Btn_MusteriGir", QStringLiteral("Müşteri GİR")));
    actions->addWidget(button(this, Btn_Kaydet, "Btn_Kaydet", QStringLiteral("Kaydet")));
    actions->addWidget(button(this, Btn_MusteriSil, "Btn_MusteriSil", QStringLiteral("Müşteri Sil")));
    actions->addWidget(button(this, Btn_CariIslemler, "Btn_CariIslemler",
                              QStringLiteral("Cari İşlemler Tahsilat Yap  işlemleri incele")));
    actions->addWidget(button(this, Btn_Bayiler, "Btn_Bayiler", QStringLiteral("Bayiler")));
    actions->addStretch();
    actions->addWidget(button(this, Btn_Kapat, "Btn_Kapat", QStringLiteral("Kapat")));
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
    searches->addWidget(
        button(this, Btn_AdaGoreAra, "Btn_AdaGoreAra", QStringLiteral("Ada Göre /barkoda ara")));
    searches->addWidget(phoneLabel);
    searches->addWidget(Edt_TelAra);
    searches->addWidget(button(this, Btn_TelAra, "Btn_TelAra", QStringLiteral("Müs Tel/Ada Göre ARA")));

    // Account panel.
    Pnl_Cari = new QFrame(this);
    Pnl_Cari->setObjectName(QStringLiteral("Pnl_Cari"));
    Pnl_Cari->setFrameShape(QFrame::Box);
    Lbl_CariBilgi = new QLabel(Pnl_Cari);
    Lbl_CariBilgi->setObjectName(QStringLiteral("Lbl_CariBilgi"));
    Lbl_CariDurum = new QLabel(Pnl_Cari);
    Lbl_CariDurum->setObjectName(QStringLiteral("Lbl_CariDurum"));
    auto* saleHeading = new QLabel(QStringLiteral("Müşteriye Şatışı Yapılan Ürünler"), Pnl_Cari);
    Grd_Alisveris = grid(Pnl_Cari, "Grd_Alisveris", saleHeading->text(),
                         {QStringLiteral("Müş No"), QStringLiteral("Ürün Adı"), QStringLiteral("Tarih  Saat"),
                          QStringLiteral("Fiyatı"), QStringLiteral("Adedi"), QStringLiteral("Kdv"),
                          QStringLiteral("TUTARI"), QStringLiteral("GENELTOPLAM"), QStringLiteral("Bakiye")});
    Grd_Odeme =
        grid(Pnl_Cari, "Grd_Odeme", QStringLiteral("Ödeme Detayı"),
             {QStringLiteral("Müşteri No"), QStringLiteral("TARIH  SAAT"), QStringLiteral("Kasiyer"),
              QStringLiteral("Yapılan Alışveriş"), QStringLiteral("Nakit"), QStringLiteral("Kredikartı"),
              QStringLiteral("Alınan Ödeme"), QStringLiteral("Bakiye")});
    Grd_Odeme->hide();
    Edt_Tarih = new QDateTimeEdit(Pnl_Cari);
    Edt_Tarih->setObjectName(QStringLiteral("Edt_Tarih"));
    Edt_Tarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    Edt_Tarih->setAccessibleName(QStringLiteral("Tarihten sonra"));
    auto* cariButtons = new QHBoxLayout;
    for (QPushButton* b :
         {button(Pnl_Cari, Btn_AlisverisDetayi, "Btn_AlisverisDetayi", QStringLiteral("Alışveriş Detayı")),
          button(Pnl_Cari, Btn_OdemeDetayi, "Btn_OdemeDetayi", QStringLiteral("Ödeme Detayı")),
          button(Pnl_Cari, Btn_Tahsilat, "Btn_Tahsilat", QStringLiteral("&Tahsilat")),
          button(Pnl_Cari, Btn_BorcuSifirla, "Btn_BorcuSifirla", QStringLiteral("Borcu sıfırla")),
          button(Pnl_Cari, Btn_Yazdir, "Btn_Yazdir", QStringLiteral("Yazdır")),
          button(Pnl_Cari, Btn_MalAlislari, "Btn_MalAlislari",
                 QStringLiteral("&Mal Alısları raporunu hazırla"))})
        cariButtons->addWidget(b);
    auto* cariMove = new QHBoxLayout;
    cariMove->addWidget(Edt_Tarih);
    cariMove->addWidget(
        button(Pnl_Cari, Btn_TarihtenSonra, "Btn_TarihtenSonra", QStringLiteral("Tarihten sonra")));
    Nav_Cari = customerNavigator(dialogs, Pnl_Cari, "Nav_Cari", false);
    cariMove->addWidget(Nav_Cari);
    cariMove->addStretch();
    cariMove->addWidget(button(Pnl_Cari, Btn_CariKapat, "Btn_CariKapat", QStringLiteral("Kapat")));
    auto* cari = new QVBoxLayout(Pnl_Cari);
    cari->addWidget(Lbl_CariBilgi);
    cari->addWidget(Lbl_CariDurum);
    cari->addWidget(saleHeading);
    cari->addWidget(Grd_Alisveris, 1);
    cari->addWidget(Grd_Odeme, 1);
    cari->addLayout(cariButtons);
    cari->addLayout(cariMove);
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
    Grd_Bayi =
        grid(Pnl_Bayi, "Grd_Bayi", QStringLiteral("Bayiler"),
             {QStringLiteral("Müş No"), QStringLiteral("Ürün Adı"), QStringLiteral("Tarih  Saat"),
              QStringLiteral("Fiyatı"), QStringLiteral("Adedi"), QStringLiteral("Kdv"),
              QStringLiteral("TUTARI"), QStringLiteral("GENELTOPLAM"), QStringLiteral("Harcanan Miktar"),
              QStringLiteral("Elden Verilen"), QStringLiteral("Bakiye")});
    auto* dealerRow = new QHBoxLayout;
    dealerRow->addWidget(dealerLabel);
    dealerRow->addWidget(Edt_CariBak);
    for (QPushButton* b : {button(Pnl_Bayi, Btn_ParaVer, "Btn_ParaVer", QStringLiteral("Para Ver")),
                           button(Pnl_Bayi, Btn_CaridenTah, "Btn_CaridenTah", QStringLiteral("caridentah")),
                           button(Pnl_Bayi, Btn_Masraf, "Btn_Masraf", QStringLiteral("masraf"))})
        dealerRow->addWidget(b);
    Nav_Bayi = customerNavigator(dialogs, Pnl_Bayi, "Nav_Bayi", false);
    dealerRow->addWidget(Nav_Bayi);
    dealerRow->addStretch();
    dealerRow->addWidget(button(Pnl_Bayi, Btn_BayiKapat, "Btn_BayiKapat", QStringLiteral("Kapat")));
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

    connect(m_book, &CustomerBook::customersChanged, this, &Tmusteri::fillCustomers);
    connect(m_book, &CustomerBook::currentChanged, this, &Tmusteri::showCustomer);
    connect(m_book, &CustomerBook::movementsChanged, this, &Tmusteri::fillMovements);
    connect(m_book, &CustomerBook::editingChanged, this, [this](bool editing) {
        Btn_Kaydet->setVisible(editing);
        showCustomer();
    });
    connect(m_book, &CustomerBook::focusField, this, [this](const QString& column) {
        if (QLineEdit* e = edits.value(column))
            e->setFocus();
    });
    connect(Grd_Musteri, &QTableWidget::currentCellChanged, this,
            [this](int row) { m_book->setCurrent(row); });
    // The grid holds the pages read so far: scrolling to either end reads the next.
    connect(Grd_Musteri->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value == Grd_Musteri->verticalScrollBar()->maximum())
            m_book->fetchMore();
        else if (value == Grd_Musteri->verticalScrollBar()->minimum())
            m_book->fetchEarlier();
    });
    connect(Btn_Onceki, &QPushButton::clicked, this, [this] { moveBy(CustomerBook::Step::Prior); });
    connect(Btn_Sonraki, &QPushButton::clicked, this, [this] { moveBy(CustomerBook::Step::Next); });
    connect(Btn_SonKayit, &QPushButton::clicked, this, [this] { m_book->step(CustomerBook::Step::Last); });
    connect(Btn_Guncelle, &QPushButton::clicked, m_book, &CustomerBook::reload);
    connect(Btn_MusteriGir, &QPushButton::clicked, this, [this] {
        const QString focus = m_book->newCustomer();
        if (focus.isEmpty())
            Btn_MusteriGir->setFocus();
        else
            edits.value(focus)->setFocus();
    });
    connect(Btn_Kaydet, &QPushButton::clicked, this, [this] {
        if (m_book->save())
            Btn_MusteriGir->setFocus();
    });
    connect(Btn_Duzenle, &QPushButton::clicked, this, [this] {
        m_book->editCurrent();
        edits.value(u"MUS_ADI"_qs)->setFocus();
    });
    connect(Btn_KayitKaydet, &QPushButton::clicked, m_book, &CustomerBook::save);
    connect(Btn_MusteriSil, &QPushButton::clicked, m_book, &CustomerBook::deleteCurrent);
    connect(Edt_AdaGoreAra, &QLineEdit::textEdited, m_book, &CustomerBook::searchByName);
    connect(Edt_AdaGoreAra, &QLineEdit::returnPressed, this, [this] {
        Edt_AdaGoreAra->clear();
        Btn_CariIslemler->setFocus();
    });
    connect(Btn_AdaGoreAra, &QPushButton::clicked, this, [this] { Edt_AdaGoreAra->setFocus(); });
    connect(Edt_TelAra, &QLineEdit::returnPressed, this, [this] {
        m_book->searchByPhone(Edt_TelAra->text());
        Edt_TelAra->clear();
        Edt_TelAra->setFocus();
    });
    connect(Btn_TelAra, &QPushButton::clicked, this, [this] { Edt_TelAra->setFocus(); });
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
        m_book->collect();
        Btn_CariKapat->setFocus();
    });
    connect(Btn_BorcuSifirla, &QPushButton::clicked, this, [this] {
        m_book->closeAccount();
        Btn_CariKapat->setFocus();
    });
    connect(Btn_Yazdir, &QPushButton::clicked, m_book, &CustomerBook::printStatement);
    connect(Btn_MalAlislari, &QPushButton::clicked, m_book, &CustomerBook::printStatement);
    connect(Btn_TarihtenSonra, &QPushButton::clicked, this,
            [this] { m_book->loadMovements(Edt_Tarih->dateTime()); });
    connect(Btn_ParaVer, &QPushButton::clicked, this, [this] {
        m_book->giveCash();
        Btn_BayiKapat->setFocus();
    });
    connect(Btn_CaridenTah, &QPushButton::clicked, m_book, &CustomerBook::collectFromDealerBalance);
    connect(Btn_Masraf, &QPushButton::clicked, m_book, &CustomerBook::expense);
    connect(Edt_CariBak, &QLineEdit::editingFinished, this, [this] {
        if (Edt_CariBak->isModified()) {
            Edt_CariBak->setModified(false);
            m_book->setDealerBalance(Edt_CariBak->text());
        }
    });
    connect(Btn_Kapat, &QPushButton::clicked, this, &QDialog::accept);

    m_book->reload();
    if (!m_book->customers().isEmpty())
        m_book->setCurrent(0);
}

void Tmusteri::moveBy(CustomerBook::Step step)
{
    if (m_book->current() >= 0) {
        m_moved = true;
        m_book->step(step);
    }
}

RecordNavigator* Tmusteri::customerNavigator(Dialogs& dialogs, QWidget* parent, const char* name,
                                             bool refresh)
{
    auto* nav = new RecordNavigator(dialogs, parent);
    nav->setObjectName(QLatin1String(name));
    nav->setVisibleButtons(refresh ? RecordNavigator::moveButtons() | RecordNavigator::Refresh
                                   : RecordNavigator::moveButtons());
    const auto step = [this](RecordNavigator::Button b) {
        moveBy(b == RecordNavigator::First   ? CustomerBook::Step::First
               : b == RecordNavigator::Prior ? CustomerBook::Step::Prior
               : b == RecordNavigator::Next  ? CustomerBook::Step::Next
                                             : CustomerBook::Step::Last);
    };
    nav->setSteps(
        {step,
         {},
         [this] { m_book->reload(); },
         [this] { return m_book->isEditing(); },
         [this] { return m_book->current() < 0 || (m_book->current() == 0 && !m_book->hasEarlier()); },
         [this] { return m_book->current() == int(m_book->customers().size()) - 1 && !m_book->hasMore(); }});
    connect(m_book, &CustomerBook::customersChanged, nav, &RecordNavigator::rowsChanged);
    connect(m_book, &CustomerBook::currentChanged, nav, &RecordNavigator::rowsChanged);
    connect(m_book, &CustomerBook::editingChanged, nav, &RecordNavigator::rowsChanged);
    return nav;
}

void Tmusteri::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Active again after one of the entry's own boxes: the entry goes on where the box left it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_book->isEditing()) {
        m_moved = false;
        Edt_Tarih->setDateTime(m_clock.now());
        m_book->loadMovements();
        showCustomer();
        Btn_CariIslemler->setFocus();
    }
}

void Tmusteri::fillCustomers()
{
    fillGrid(Grd_Musteri, m_book->customers(),
             {QStringLiteral("MUSNO"), QStringLiteral("MUS_ADI"), QStringLiteral("MUS_TEL"),
              QStringLiteral("MUS_CEP"), QStringLiteral("ISYERI"), QStringLiteral("MUS_EMAIL"),
              QStringLiteral("TELIS"), QStringLiteral("LIMIT"), QStringLiteral("TARIH"),
              QStringLiteral("BAKIYE")});
}

void Tmusteri::showCustomer()
{
    for (auto it = edits.cbegin(); it != edits.cend(); ++it)
        it.value()->setText(m_book->field(it.key()));
    {
        const QSignalBlocker quiet(Grd_Musteri);
        if (m_book->current() >= 0)
            Grd_Musteri->setCurrentCell(m_book->current(), 1);
    }
    const auto c = m_book->currentCustomer();
    const QString balance = c ? formatMoney(c->balance) : QString();
    Lbl_Bakiye->setText(balance);
    Lbl_Durum->setText(m_book->statusText());
    Lbl_CariDurum->setText(m_book->statusText());
    if (c) {
        const QString info =
            QStringLiteral(
                "%1  %2  %3  Bakiye: %4  Yapılan Alışveriş: %5  Kalan Hesap: %6  Son Yapılan Ödeme: %7  "
                "Son Ödeme Yapılan Tarih: %8")
                .arg(QString::number(c->musno), c->name, c->phone, balance, formatMoney(c->purchases),
                     formatMoney(c->carried), formatMoney(c->lastPayment),
                     c->lastPaymentAt.toString(QStringLiteral("dd.MM.yyyy hh:mm")));
        Lbl_CariBilgi->setText(info);
        Lbl_BayiBilgi->setText(info);
        Edt_CariBak->setText(formatMoney(c->dealerBalance));
    }
    setWindowTitle(c ? m_book->title(m_moved) : QStringLiteral("Müşteriler"));
}

void Tmusteri::fillMovements()
{
    const QList<Row>& rows = m_book->movements();
    fillGrid(Grd_Alisveris, rows,
             {QStringLiteral("MUSNO"), QStringLiteral("ADI"), QStringLiteral("TARIH"),
              QStringLiteral("FIYATI"), QStringLiteral("ADEDI"), QStringLiteral("KDV"),
              QStringLiteral("TUTARI"), QStringLiteral("GENELTOPLAM"), QStringLiteral("KALAN")});
    fillGrid(Grd_Odeme, rows,
             {QStringLiteral("MUSNO"), QStringLiteral("TARIH"), QStringLiteral("KASIYER"),
              QStringLiteral("TUTARI"), QStringLiteral("TUTAR"), QStringLiteral("KREDIKARTI"),
              QStringLiteral("GENELTOPLAM"), QStringLiteral("KALAN")});
    fillGrid(Grd_Bayi, rows,
             {QStringLiteral("MUSNO"), QStringLiteral("ADI"), QStringLiteral("TARIH"),
              QStringLiteral("FIYATI"), QStringLiteral("ADEDI"), QStringLiteral("KDV"),
              QStringLiteral("TUTARI"), QStringLiteral("GENELTOPLAM"), QStringLiteral("HMIKTAR"),
              QStringLiteral("BORCVER"), QStringLiteral("KALAN")});
    // The cursor stands on the newest movement.
    for (QTableWidget* g : {Grd_Alisveris, Grd_Odeme, Grd_Bayi})
        if (g->rowCount() > 0)
            g->setCurrentCell(g->rowCount() - 1, 0);
    showCustomer();
}
