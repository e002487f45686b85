#include "labels/windows/Barkod.h"

#include "common/database/RecordList.h"
#include "common/ui/Numbers.h"
#include "common/ui/windows/Buttons.h"
#include "common/ui/windows/FocusColors.h"
#include "common/ui/windows/RecordNavigator.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmBarkod::TfrmBarkod(LabelForm& form, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_form(form)
{
    setObjectName(QStringLiteral("TfrmBarkod"));
    setWindowTitle(QStringLiteral("Etikon"));
    setModal(false);

    const auto edit = [this](const QString& name, QFormLayout* layout, const QString& caption) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        auto* label = new QLabel(caption, this);
        label->setObjectName(QStringLiteral("Lbl_") + name.mid(4));
        label->setBuddy(e);
        layout->addRow(label, e);
        return e;
    };

    // The current item of the stock list, read only.
    auto* item = new QGroupBox(this);
    item->setObjectName(QStringLiteral("Grp_Stok"));
    auto* itemForm = new QFormLayout(item);
    Edt_DbStokAdi = edit(QStringLiteral("Edt_DbStokAdi"), itemForm, QStringLiteral("Stok Adı"));
    Edt_DbBarkod = edit(QStringLiteral("Edt_DbBarkod"), itemForm, QStringLiteral(" Barkod"));
    Edt_DbSatisTuru = edit(QStringLiteral("Edt_DbSatisTuru"), itemForm, QStringLiteral("Satış Türü"));
    Edt_DbSatisFiyati = edit(QStringLiteral("Edt_DbSatisFiyati"), itemForm, QStringLiteral("Satış Fiyatı"));
    Edt_DbStokMevcutu = edit(QStringLiteral("Edt_DbStokMevcutu"), itemForm, QStringLiteral("Stok Mevcutu"));
    for (QLineEdit* e : {Edt_DbStokAdi, Edt_DbBarkod, Edt_DbSatisTuru, Edt_DbSatisFiyati, Edt_DbStokMevcutu})
        e->setReadOnly(true);
    Nav_Stok = new RecordNavigator(dialogs, item);
    Nav_Stok->setObjectName(QStringLiteral("Nav_Stok"));
    Nav_Stok->setVisibleButtons(RecordNavigator::moveButtons() | RecordNavigator::Cancel |
                                RecordNavigator::Refresh);
    itemForm->addRow(Nav_Stok);

    // The label's fields and how many labels print.
    Pnl_Ayar = new QGroupBox(this);
    Pnl_Ayar->setObjectName(QStringLiteral("Pnl_Ayar"));
    auto* fields = new QFormLayout;
    Edt_Barkod = edit(QStringLiteral("Edt_Barkod"), fields, QStringLiteral("Barkod"));
    Edt_StokKodu = edit(QStringLiteral("Edt_StokKodu"), fields, QStringLiteral("Stok Kodu"));
    Edt_StokAdi = edit(QStringLiteral("Edt_StokAdi"), fields, QStringLiteral("Stok Adı"));
    Edt_Fiyat = edit(QStringLiteral("Edt_Fiyat"), fields, QStringLiteral("Fiyat"));
    Edt_Mesaj = edit(QStringLiteral("Edt_Mesaj"), fields, QStringLiteral("Özel Mesaj"));
    // A column of their own: the window stays as low as before.
    auto* worked = new QFormLayout;
    using E = LabelSettings::Extra;
    Edt_KdvliFiyat = edit(QStringLiteral("Edt_KdvliFiyat"), worked, LabelSettings::caption(E::GrossPrice));
    Edt_BirimFiyat = edit(QStringLiteral("Edt_BirimFiyat"), worked, LabelSettings::caption(E::UnitPrice));
    Edt_FiyatTarihi = edit(QStringLiteral("Edt_FiyatTarihi"), worked, LabelSettings::caption(E::PriceDate));
    Edt_Mensei = edit(QStringLiteral("Edt_Mensei"), worked, LabelSettings::caption(E::Origin));
    for (QLineEdit* e : {Edt_KdvliFiyat, Edt_BirimFiyat, Edt_FiyatTarihi, Edt_Mensei})
        e->setReadOnly(true);
    // Wide enough for a whole code, name or price text, the window still within a 1024 x 768 screen.
    for (QLineEdit* e : {Edt_Barkod, Edt_StokKodu, Edt_StokAdi, Edt_Fiyat, Edt_Mesaj, Edt_KdvliFiyat,
                         Edt_BirimFiyat, Edt_FiyatTarihi, Edt_Mensei})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("Birim Fiyat 999,99 TL/adet")));

    const auto check = [this](const QString& caption, const QString& name) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(name);
        return c;
    };
    Chk_StokKodu = check(QStringLiteral("Stok Kodu"), QStringLiteral("Chk_StokKodu"));
    Chk_StokAdi = check(QStringLiteral("Stok Adı"), QStringLiteral("Chk_StokAdi"));
    Chk_Fiyat = check(QStringLiteral("Fiyat"), QStringLiteral("Chk_Fiyat"));
    Chk_Mesaj = check(QStringLiteral("Özel Mesaj"), QStringLiteral("Chk_Mesaj"));
    auto* checks = new QVBoxLayout;
    for (QCheckBox* c : {Chk_StokKodu, Chk_StokAdi, Chk_Fiyat, Chk_Mesaj})
        checks->addWidget(c);

    auto* counts = new QFormLayout;
    const auto spin = [this, counts](const QString& name, const QString& caption, int highest) {
        auto* s = new QSpinBox(this);
        s->setObjectName(name);
        s->setRange(1, highest);
        auto* label = new QLabel(caption, this);
        label->setObjectName(QStringLiteral("Lbl_") + name.mid(4));
        label->setBuddy(s);
        counts->addRow(label, s);
        return s;
    };
    Spn_Kolon = spin(QStringLiteral("Spn_Kolon"), QStringLiteral("Kolon Sayısı"), 10);
    Spn_Adet = spin(QStringLiteral("Spn_Adet"), QStringLiteral("Adet"), 1000);
    Cmb_IslemTuru = new QComboBox(this);
    Cmb_IslemTuru->setObjectName(QStringLiteral("Cmb_IslemTuru"));
    Cmb_IslemTuru->setEditable(true); // "Adetli" is typed, it is not in the list
    Cmb_IslemTuru->setInsertPolicy(QComboBox::NoInsert);
    Cmb_IslemTuru->addItems(LabelForm::modes());
    auto* modeLabel = new QLabel(QStringLiteral("İŞLEM TÜRÜ"), this);
    modeLabel->setObjectName(QStringLiteral("Lbl_IslemTuru"));
    modeLabel->setBuddy(Cmb_IslemTuru);
    Cmb_IslemTuru->lineEdit()->setAccessibleName(modeLabel->text());
    counts->addRow(modeLabel, Cmb_IslemTuru);
    Edt_Agirlik = edit(QStringLiteral("Edt_Agirlik"), counts, QStringLiteral("Agırlık"));
    Edt_Tutar = edit(QStringLiteral("Edt_Tutar"), counts, QStringLiteral("Tutar"));
    Edt_Adet = edit(QStringLiteral("Edt_Adet"), counts, QStringLiteral("Adet"));
    Edt_Onek = edit(QStringLiteral("Edt_Onek"), counts, QStringLiteral("Ön Ek"));
    Edt_Onek->setReadOnly(true);

    auto* area = new QHBoxLayout(Pnl_Ayar);
    area->addLayout(fields, 3);
    area->addLayout(worked, 3);
    area->addLayout(checks, 1);
    area->addLayout(counts, 2);

    Btn_BarkodaGoreAra = namedButton(QStringLiteral("Barkoda Göre Ara"), QStringLiteral("Btn_BarkodaGoreAra"),
                                     this, ButtonKeys::Dialog);
    Btn_AdaGoreAra = namedButton(QStringLiteral("Ada Göre Ara"), QStringLiteral("Btn_AdaGoreAra"), this,
                                 ButtonKeys::Dialog);
    Btn_Aktar = namedButton(QStringLiteral("Aktar"), QStringLiteral("Btn_Aktar"), this, ButtonKeys::Dialog);
    Btn_AyarEkrani = namedButton(QStringLiteral("Ayar Ekranını Kapat"), QStringLiteral("Btn_AyarEkrani"),
                                 this, ButtonKeys::Dialog);
    Btn_OnIzleme =
        namedButton(QStringLiteral("Ön izleme"), QStringLiteral("Btn_OnIzleme"), this, ButtonKeys::Dialog);
    Btn_OnIzleme->setDefault(true);
    Btn_Yazdir =
        namedButton(QStringLiteral("Yazdır"), QStringLiteral("Btn_Yazdir"), this, ButtonKeys::Dialog);
    Btn_ElleDegerGir = namedButton(QStringLiteral("Elle Deger Gir"), QStringLiteral("Btn_ElleDegerGir"), this,
                                   ButtonKeys::Dialog);
    Btn_PrinterAyarlari = namedButton(QStringLiteral("Printer Ayarları"),
                                      QStringLiteral("Btn_PrinterAyarlari"), this, ButtonKeys::Dialog);
    Btn_EtiketAyarlari = namedButton(QStringLiteral("Etiket Ayarları"), QStringLiteral("Btn_EtiketAyarlari"),
                                     this, ButtonKeys::Dialog);
    Btn_Kapat = namedButton(QStringLiteral("Kapat"), QStringLiteral("Btn_Kapat"), this, ButtonKeys::Dialog);
    auto* buttons = new QGridLayout;
    const QList<QPushButton*> all{Btn_BarkodaGoreAra, Btn_AdaGoreAra, Btn_Aktar,        Btn_AyarEkrani,
                                  Btn_OnIzleme,       Btn_Yazdir,     Btn_ElleDegerGir, Btn_PrinterAyarlari,
                                  Btn_EtiketAyarlari, Btn_Kapat};
    for (int i = 0; i < all.size(); ++i)
        buttons->addWidget(all.at(i), i / 5, i % 5);

    auto* changedBox = new QGroupBox(this);
    changedBox->setObjectName(QStringLiteral("Grp_FiyatDegisen"));
    auto* changedColumn = new QVBoxLayout(changedBox);
    auto* changedLabel = new QLabel(QStringLiteral("Fiyatı değişenler"), changedBox);
    changedLabel->setObjectName(QStringLiteral("Lbl_FiyatDegisen"));
    Lst_FiyatDegisen = new QTreeWidget(changedBox);
    Lst_FiyatDegisen->setObjectName(QStringLiteral("Lst_FiyatDegisen"));
    Lst_FiyatDegisen->setRootIsDecorated(false);
    Lst_FiyatDegisen->setHeaderLabels({QStringLiteral("Stok Adı"), QStringLiteral("Barkod"),
                                       QStringLiteral("Eski Fiyat"), QStringLiteral("Yeni Fiyat"),
                                       QStringLiteral("Değiştiği Tarih")});
    changedLabel->setBuddy(Lst_FiyatDegisen);
    Lst_FiyatDegisen->setAccessibleName(changedLabel->text());
    Btn_DegisenleriYazdir =
        namedButton(QStringLiteral("Fiyatı Değişenleri Yazdır"), QStringLiteral("Btn_DegisenleriYazdir"),
                    changedBox, ButtonKeys::Dialog);
    Btn_DegisenleriYenile =
        namedButton(QStringLiteral("Listeyi Yenile"), QStringLiteral("Btn_DegisenleriYenile"), changedBox,
                    ButtonKeys::Dialog);
    auto* changedButtons = new QHBoxLayout;
    changedButtons->addWidget(Btn_DegisenleriYazdir);
    changedButtons->addWidget(Btn_DegisenleriYenile);
    changedColumn->addWidget(changedLabel);
    changedColumn->addWidget(Lst_FiyatDegisen);
    changedColumn->addLayout(changedButtons);

    auto* column = new QVBoxLayout(this);
    column->addWidget(item);
    column->addWidget(changedBox);
    column->addWidget(Pnl_Ayar);
    column->addLayout(buttons);

    FocusColors::install(Edt_Barkod, Edt_StokKodu, Edt_StokAdi, Edt_Fiyat, Edt_Mesaj, Edt_Agirlik, Edt_Tutar,
                         Edt_Adet);

    using F = LabelForm::Field;
    using B = LabelForm::Box;
    const auto typed = [this](QLineEdit* e, F f) {
        connect(e, &QLineEdit::textEdited, this, [this, f](const QString& t) { m_form.setField(f, t); });
    };
    typed(Edt_Barkod, F::Barcode);
    typed(Edt_StokKodu, F::StockCode);
    typed(Edt_StokAdi, F::Name);
    typed(Edt_Fiyat, F::Price);
    typed(Edt_Mesaj, F::Message);
    const auto typedBox = [this](QLineEdit* e, B b) {
        connect(e, &QLineEdit::textEdited, this, [this, b](const QString& t) { m_form.setBox(b, t); });
    };
    typedBox(Edt_Agirlik, B::Weight);
    typedBox(Edt_Tutar, B::Amount);
    typedBox(Edt_Adet, B::Quantity);
    const auto ticked = [this](QCheckBox* c, F f) {
        connect(c, &QCheckBox::toggled, this, [this, f](bool on) { m_form.setPrinted(f, on); });
    };
    ticked(Chk_StokKodu, F::StockCode);
    ticked(Chk_StokAdi, F::Name);
    ticked(Chk_Fiyat, F::Price);
    ticked(Chk_Mesaj, F::Message);
    connect(Spn_Kolon, &QSpinBox::valueChanged, &m_form, &LabelForm::setColumns);
    connect(Spn_Adet, &QSpinBox::valueChanged, &m_form, &LabelForm::setRows);
    connect(Cmb_IslemTuru, &QComboBox::currentTextChanged, &m_form, &LabelForm::setMode);

    connect(Btn_BarkodaGoreAra, &QPushButton::clicked, &m_form, &LabelForm::searchByBarcode);
    connect(Btn_AdaGoreAra, &QPushButton::clicked, &m_form, &LabelForm::searchByName);
    connect(Btn_Aktar, &QPushButton::clicked, &m_form, &LabelForm::transfer);
    connect(Btn_AyarEkrani, &QPushButton::clicked, this, &TfrmBarkod::toggleSettingsArea);
    connect(Btn_OnIzleme, &QPushButton::clicked, &m_form, &LabelForm::preview);
    connect(Btn_Yazdir, &QPushButton::clicked, &m_form, &LabelForm::print);
    connect(Btn_ElleDegerGir, &QPushButton::clicked, &m_form, &LabelForm::manualEntry);
    connect(Btn_PrinterAyarlari, &QPushButton::clicked, this, &TfrmBarkod::printerSettingsRequested);
    connect(Btn_EtiketAyarlari, &QPushButton::clicked, this, &TfrmBarkod::labelSettingsRequested);
    connect(Btn_Kapat, &QPushButton::clicked, this, &QWidget::close);
    connect(Nav_Stok, &RecordNavigator::clicked, this, [this](RecordNavigator::Button b) {
        if (RecordNavigator::moveButtons().testFlag(b))
            m_form.transfer();
    });

    connect(&m_form, &LabelForm::changed, this, &TfrmBarkod::showForm);
    connect(&m_form, &LabelForm::focusRequested, this, &TfrmBarkod::focus);
    connect(&m_form, &LabelForm::stockListReplaced, this, &TfrmBarkod::bindList);
    connect(&m_form, &LabelForm::changedItemsRead, this, &TfrmBarkod::showChanged);
    connect(Btn_DegisenleriYazdir, &QPushButton::clicked, &m_form, &LabelForm::printChanged);
    connect(Btn_DegisenleriYenile, &QPushButton::clicked, &m_form, &LabelForm::readChanged);
    showChanged();
    bindList(&m_form.stock());
    showForm();
}

// Runs once from the constructor and again for every list the form puts in place of the old one.
void TfrmBarkod::bindList(RecordList* list)
{
    // Drops the links to the previous list first; otherwise binding the same list twice would run
    // showItem twice per signal. Working from the stored handles means the old list itself need
    // not be touched.
    for (const QMetaObject::Connection& c : std::as_const(m_listConnections))
        disconnect(c);
    m_listConnections = {connect(list, &RecordList::currentChanged, this, &TfrmBarkod::showItem),
                         connect(list, &RecordList::rowsChanged, this, &TfrmBarkod::showItem)};
    Nav_Stok->setList(list);
    showItem();
}

// Reads through the form's stock() rather than a kept pointer, so it shows the list the form holds
// at that moment.
void TfrmBarkod::showItem()
{
    const RecordList& list = m_form.stock();
    const auto number = [&list](const char* column) {
        const QVariant v = list.value(QLatin1String(column));
        return v.isNull() ? QString() : formatNumber(v.toDouble());
    };
    Edt_DbStokAdi->setText(list.text(QStringLiteral("STK_ADI")));
    Edt_DbBarkod->setText(list.text(QStringLiteral("STOK_BARKOD")));
    Edt_DbSatisTuru->setText(list.text(QStringLiteral("SATISTURU")));
    Edt_DbSatisFiyati->setText(number("STK_SATIS"));
    Edt_DbStokMevcutu->setText(number("STOK_MEVCUTU"));
}

void TfrmBarkod::showChanged()
{
    const auto price = [](const QVariant& v) { return v.isNull() ? QString() : formatMoney(v.toDouble()); };
    Lst_FiyatDegisen->clear();
    for (const ChangedItem& i : m_form.changedItems())
        new QTreeWidgetItem(Lst_FiyatDegisen,
                            {i.name, i.barcode, price(i.oldPrice), price(i.price),
                             QLocale(QLocale::Turkish).toString(i.changedAt, u"dd.MM.yyyy HH:mm")});
    for (int c = 0; c < Lst_FiyatDegisen->columnCount(); ++c)
        Lst_FiyatDegisen->resizeColumnToContents(c);
    Btn_DegisenleriYazdir->setEnabled(!m_form.changedItems().isEmpty());
}

void TfrmBarkod::showForm()
{
    using F = LabelForm::Field;
    using B = LabelForm::Box;
    const auto show = [](QLineEdit* e, const QString& text) {
        if (e->text() != text)
            e->setText(text);
    };
    show(Edt_Barkod, m_form.field(F::Barcode));
    show(Edt_StokKodu, m_form.field(F::StockCode));
    show(Edt_StokAdi, m_form.field(F::Name));
    show(Edt_Fiyat, m_form.field(F::Price));
    show(Edt_Mesaj, m_form.field(F::Message));
    show(Edt_KdvliFiyat, m_form.field(F::GrossPrice));
    show(Edt_BirimFiyat, m_form.field(F::UnitPrice));
    show(Edt_FiyatTarihi, m_form.field(F::PriceDate));
    show(Edt_Mensei, m_form.field(F::Origin));
    show(Edt_Agirlik, m_form.box(B::Weight));
    show(Edt_Tutar, m_form.box(B::Amount));
    show(Edt_Adet, m_form.box(B::Quantity));
    show(Edt_Onek, m_form.box(B::Prefix));
    Chk_StokKodu->setChecked(m_form.printed(F::StockCode));
    Chk_StokAdi->setChecked(m_form.printed(F::Name));
    Chk_Fiyat->setChecked(m_form.printed(F::Price));
    Chk_Mesaj->setChecked(m_form.printed(F::Message));
    Spn_Kolon->setValue(m_form.columns());
    Spn_Adet->setValue(m_form.rows());
    if (Cmb_IslemTuru->currentText() != m_form.mode())
        Cmb_IslemTuru->setCurrentText(m_form.mode());
}

// The form names a target without knowing any widget; this is where it is matched to one. With no
// default branch, compilers can warn when a Focus value is added but not handled.
void TfrmBarkod::focus(LabelForm::Focus f)
{
    switch (f) {
    case LabelForm::Focus::Preview:
        Btn_OnIzleme->setFocus();
        break;
    case LabelForm::Focus::SearchByName:
        Btn_AdaGoreAra->setFocus();
        break;
    case LabelForm::Focus::SearchByBarcode:
        Btn_BarkodaGoreAra->setFocus();
        break;
    case LabelForm::Focus::BarcodeField:
        Edt_Barkod->setFocus();
        break;
    case LabelForm::Focus::Transfer:
        Btn_Aktar->setFocus();
        break;
    }
}

// isHidden looks at the panel's own hidden flag, whereas isVisible would also be false while the
// whole window is not shown. The caption names what the next click does, so it reads "Kapat" while
// the area is open.
void TfrmBarkod::toggleSettingsArea()
{
    const bool show = Pnl_Ayar->isHidden();
    Pnl_Ayar->setVisible(show);
    Btn_AyarEkrani->setText(show ? QStringLiteral("Ayar Ekranını Kapat")
                                 : QStringLiteral("Ayar Ekranını Aç"));
}

// The base method is not called, so Escape leaves the window open and does the same as
// Btn_ElleDegerGir.
void TfrmBarkod::reject()
{
    m_form.manualEntry();
}

// Spontaneous events come from the window system, such as restoring a minimized window, and must
// not count as a new start. Each show() by the program does count, including the one after the
// settings window closes.
void TfrmBarkod::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        m_form.shown();
}

// Btn_Kapat and the caption's close button both arrive here. LabelProgram turns closed into its
// own ended signal.
void TfrmBarkod::closeEvent(QCloseEvent* event)
{
    // Not the dialog's own close, which would reject and so empty the fields instead.
    event->accept();
    emit closed();
}
