/*
 * Builds the stock dialog and ties its widgets to a StockItemForm, which holds the current item,
 * the mode and the operations. FieldBinding carries texts between the input boxes and the form's
 * fields, while buttons and navigator call the form directly. The form answers with signals, from
 * which showFields(), showState(), the focus methods and showProgress() update the window. Showing
 * the dialog reads the groups and then opens the form; leaving it runs through done(), which also
 * closes the stock list. Export, group and list windows are opened from here, and label printing
 * appears once offerLabels() has been called.
 */
#include "store/stock/windows/UntStok.h"

#include "common/platform/Settings.h"
#include "common/report/ReportOutput.h"
#include "common/ui/windows/Buttons.h"
#include "common/ui/windows/ColumnWidth.h"
#include "common/ui/windows/FieldBinding.h"
#include "common/ui/windows/RecordNavigator.h"
#include "labels/layout/LabelForm.h"
#include "store/cash/export/StockExport.h"
#include "store/cash/export/windows/DesktopFileOpener.h"
#include "store/cash/export/windows/TForm20.h"
#include "store/stock/GroupList.h"
#include "store/stock/windows/TForm15.h"
#include "store/stock/windows/Tfrmgrupgir.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using F = StockItemForm::Field;

TFrmStok::TFrmStok(Database& db, Dialogs& dialogs, const Clock& clock, CapsLock& capsLock,
                   QString pictureFolder, QWidget* parent)
    : QDialog(parent), m_form(new StockItemForm(db, dialogs, clock, std::move(pictureFolder), this)),
      m_db(db), m_dialogs(dialogs), m_caps(capsLock), m_clock(clock)
{
    setObjectName(u"TFrmStok"_s);
    setWindowTitle(u"Yeni ürün girişi ve  ürünlerde degişiklik yapmak için (Yeni Ürün Girişi ve "
                   "Düzenleme)tuşunu kullanın"_s);
    // Read, write and leave, each with the field number as an int. The lambdas look up m_fields
    // when they are called, so it may still be unset while they are being made.
    m_fields = new FieldBinding({[this](int f) { return m_form->field(F(f)); },
                                 [this](int f, const QString& t) { m_form->setField(F(f), t); },
                                 [this](int f) {
                                     // The box's present text is stored before leaveField() runs,
                                     // so the form judges what the user sees and not an older
                                     // value.
                                     m_form->setField(F(f), m_fields->text(f));
                                     m_form->leaveField(F(f));
                                 }},
                                this);
    auto* fields = new QGridLayout;
    // One validator shared by the digit fields. It accepts an empty box and 125, but refuses the
    // comma in 12,5. It limits typing, not texts set by the program.
    auto* digits = new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), this);
    const auto place = [&](QWidget* w, F f, const QString& name) {
        w->setObjectName(name);
        auto* label = new QLabel(StockItemForm::caption(f), this);
        label->setBuddy(w);
        // Taken once, before the label goes in. An empty grid already counts one row, so the first
        // field lands in row 1; asking again after adding its label would give 2 and put the box
        // one line too low.
        const int row = fields->rowCount();
        fields->addWidget(label, row, 0);
        fields->addWidget(w, row, 1);
    };
    // The Tab key follows the order in which widgets are created, so the order of the calls below
    // is also the user's path through the fields.
    const auto edit = [&](QLineEdit*& e, F f, const QString& name) {
        e = new QLineEdit(this);
        if (StockItemForm::digitsOnly(f))
            e->setValidator(digits);
        place(e, f, name);
        m_fields->bind(f, e);
    };
    const auto combo = [&](QComboBox*& c, F f, const QString& name, const QStringList& items) {
        c = new QComboBox(this);
        // Must come before the lineEdit() calls below, which return null for a box that is not
        // editable.
        c->setEditable(true);
        c->addItems(items);
        // Adding items to an empty box selects the first one. Index -1 undoes that, so no value
        // seems chosen before an item is loaded.
        c->setCurrentIndex(-1);
        if (StockItemForm::digitsOnly(f))
            c->lineEdit()->setValidator(digits);
        place(c, f, name);
        // What is typed goes into the box's own line, which a screen reader announces apart.
        c->lineEdit()->setAccessibleName(StockItemForm::caption(f));
        m_fields->bind(f, c);
    };
    edit(Edt_Barkod, F::Barcode, u"Edt_Barkod"_s);
    edit(Edt_Adi, F::Name, u"Edt_Adi"_s);
    edit(Edt_Alis, F::Purchase, u"Edt_Alis"_s);
    edit(Edt_Satis1, F::Sale1, u"Edt_Satis1"_s);
    edit(Edt_Satis2, F::Sale2, u"Edt_Satis2"_s);
    combo(Cmb_SatisTuru, F::SaleType, u"Cmb_SatisTuru"_s, {u"ADET"_s, u"KİLO"_s});
    // Switched off only after combo() is through, since that needs the line edit. From here on
    // just the two listed values can be chosen.
    Cmb_SatisTuru->setEditable(false);
    edit(Edt_MinStok, F::MinStock, u"Edt_MinStok"_s);
    edit(Edt_MaxStok, F::MaxStock, u"Edt_MaxStok"_s);
    edit(Edt_KolideAdet, F::PerCase, u"Edt_KolideAdet"_s);
    edit(Edt_StokMevcut, F::OnHand, u"Edt_StokMevcut"_s);
    // This box stays editable, so the list offers common values without ruling out others.
    combo(Cmb_Kdv, F::Vat, u"Cmb_Kdv"_s,
          {u"1"_s, u"3"_s, u"5"_s, u"8"_s, u"10"_s, u"12"_s, u"18"_s, u"20"_s, u"23"_s, u"25"_s, u"30"_s,
           u"0"_s});
    // Left empty here: readGroups() fills it at each showing and again after the group window
    // closes.
    combo(Cmb_Grup, F::Group, u"Cmb_Grup"_s, {});
    Cmb_Grup->setEditable(false);
    edit(Edt_NetMiktar, F::NetAmount, u"Edt_NetMiktar"_s);
    edit(Edt_Mensei, F::Origin, u"Edt_Mensei"_s);

    // These boxes are not bound to a form field, so FieldBinding neither fills nor reads them;
    // showFields() sets the stock number itself.
    const auto readOnly = [&](QLineEdit*& e, const QString& name, const QString& caption) {
        e = new QLineEdit(this);
        e->setObjectName(name);
        e->setReadOnly(true);
        auto* label = new QLabel(caption, this);
        label->setBuddy(e);
        const int row = fields->rowCount();
        fields->addWidget(label, row, 0);
        fields->addWidget(e, row, 1);
    };
    readOnly(Edt_StokNo, u"Edt_StokNo"_s, u"Stok No"_s);
    readOnly(Edt_SonGiris, u"Edt_SonGiris"_s, u"Son Giriş Tarihi"_s);
    // Beyond the last field a name or code would be cut on writing: the box stops the typing instead.
    fitToColumn(Edt_Barkod, u"STOK"_s, u"STOK_BARKOD"_s, StockItemForm::maxLength(F::Barcode));
    fitToColumn(Edt_Adi, u"STOK"_s, u"STK_ADI"_s, StockItemForm::maxLength(F::Name));

    auto* countLabel = new QLabel(u"Stogunuzda kayıtlı ürün sayısı"_s, this);
    Lbl_UrunSayisi = new QLabel(this);
    Lbl_UrunSayisi->setObjectName(u"Lbl_UrunSayisi"_s);
    auto* valueLabel = new QLabel(u"STOGUNUZUN TOPLAM DEGERİ"_s, this);
    Lbl_StokDegeri = new QLabel(this);
    Lbl_StokDegeri->setObjectName(u"Lbl_StokDegeri"_s);
    auto* keyLabel = new QLabel(u"tuş no"_s, this);
    Edt_TusNo = new QLineEdit(this);
    Edt_TusNo->setObjectName(u"Edt_TusNo"_s);
    Edt_TusNo->setReadOnly(true);
    keyLabel->setBuddy(Edt_TusNo);
    Prg_Islem = new QProgressBar(this);
    Prg_Islem->setObjectName(u"Prg_Islem"_s);
    Prg_Islem->hide();

    Btn_YeniUrun = namedButton(u"Yeni Ürün &Girisi ve ürün Düzenleme"_s, u"Btn_YeniUrun"_s, this);
    Btn_Kaydet = namedButton(u"Kaydet"_s, u"Btn_Kaydet"_s, this);
    Btn_UrunSil = namedButton(u"Ürünü Sil"_s, u"Btn_UrunSil"_s, this);
    Btn_StokSil = namedButton(u"Stok komple sil"_s, u"Btn_StokSil"_s, this);
    Btn_MevSifirla = namedButton(u"Stok mev sıfırla"_s, u"Btn_MevSifirla"_s, this);
    Btn_EksiSifirla = namedButton(u"Eksi stokları sıfırla Alış fiyatı satış fiyatından yüksek ürünleri bul"_s,
                                  u"Btn_EksiSifirla"_s, this);
    Btn_StokDegeri = namedButton(u"Stok degerini hesapla"_s, u"Btn_StokDegeri"_s, this);
    Btn_StokListesi = namedButton(u"Stok &Listesi"_s, u"Btn_StokListesi"_s, this);
    Btn_GrupGir = namedButton(u"Grup Gir"_s, u"Btn_GrupGir"_s, this);
    Btn_StokIncele = namedButton(u"Stok İncele"_s, u"Btn_StokIncele"_s, this);
    Btn_ResimliTus = namedButton(u"Resimli tuşlara ürün gir Resim Gir"_s, u"Btn_ResimliTus"_s, this);
    Btn_Kapat = namedButton(u"Kapat"_s, u"Btn_Kapat"_s, this);
    Btn_EtiketBas = namedButton(u"Etiket bas"_s, u"Btn_EtiketBas"_s, this);
    // Hidden until showFields() or showState() finds both a label form and a current item.
    Btn_EtiketBas->setVisible(false);

    auto* pictures = new QHBoxLayout;
    // Makes a picture that clicks an existing button, so both take the same path and a change to
    // the button's action covers the picture too. The button must therefore be created before this
    // call.
    const auto picture = [&](QToolButton*& member, const QString& name, QStyle::StandardPixmap icon,
                             QPushButton* standsFor) {
        member = new QToolButton(this);
        member->setObjectName(name);
        member->setIcon(style()->standardIcon(icon));
        member->setIconSize(QSize(32, 32));
        member->setAutoRaise(true);
        // Drops the shortcut mark for tooltip and screen reader: "Yeni Ürün &Girisi" is read as
        // "Yeni Ürün Girisi".
        const QString caption = QString(standsFor->text()).remove(u'&').simplified();
        member->setToolTip(caption);
        member->setAccessibleName(caption);
        connect(member, &QToolButton::clicked, standsFor, &QPushButton::click);
        pictures->addWidget(member);
    };
    picture(Img_YeniUrun, u"Img_YeniUrun"_s, QStyle::SP_FileIcon, Btn_YeniUrun);
    picture(Img_ResimliTus, u"Img_ResimliTus"_s, QStyle::SP_DirOpenIcon, Btn_ResimliTus);
    picture(Img_EksiSifirla, u"Img_EksiSifirla"_s, QStyle::SP_BrowserReload, Btn_EksiSifirla);
    picture(Img_Kaydet, u"Img_Kaydet"_s, QStyle::SP_DialogSaveButton, Btn_Kaydet);
    pictures->addStretch();

    Nav_Stok = new RecordNavigator(dialogs, this);
    Nav_Stok->setObjectName(u"Nav_Stok"_s);
    Nav_Stok->setVisibleButtons(RecordNavigator::moveButtons() | RecordNavigator::Cancel |
                                RecordNavigator::Refresh);
    // Move, cancel, refresh and "is an edit open", in that order. A button other than First, Prior
    // or Next counts as Last. An edit is open whenever the form is in a mode other than Browsing.
    Nav_Stok->setSteps({[this](RecordNavigator::Button b) {
                            using S = StockCatalog::Step;
                            m_form->navigate(b == RecordNavigator::First   ? S::First
                                             : b == RecordNavigator::Prior ? S::Prior
                                             : b == RecordNavigator::Next  ? S::Next
                                                                           : S::Last);
                        },
                        [this] { m_form->cancel(); }, [this] { m_form->refresh(); },
                        [this] { return m_form->mode() != StockItemForm::Mode::Browsing; }});

    auto* info = new QGridLayout;
    info->addWidget(countLabel, 0, 0);
    info->addWidget(Lbl_UrunSayisi, 0, 1);
    info->addWidget(valueLabel, 1, 0);
    info->addWidget(Lbl_StokDegeri, 1, 1);
    info->addWidget(keyLabel, 2, 0);
    info->addWidget(Edt_TusNo, 2, 1);
    auto* help = new QVBoxLayout;
    for (
        const QString& t :
        {u"satış türü terazi ile tartılıp satılan ürünler için kilo diger ürünler için adettir enter tuşuyla "
         "ilerleyeblirsiniz "_s,
         u"Ürün girişi işleminde mutlaka enter tuşu ile stok grubuna kadar gidip enter tuşu ile cıkış yapın !!!!!"_s,
         u"Kayıtlı ürünlerde degişiklik yaptıktan sonra aktif olan kaydet tuşuyla kaydı bitirebilirsiniz"_s}) {
        auto* l = new QLabel(t, this);
        l->setWordWrap(true);
        help->addWidget(l);
    }
    auto* buttons = new QGridLayout;
    const QList<QPushButton*> all = {Btn_YeniUrun,   Btn_Kaydet,      Btn_UrunSil,    Btn_StokSil,
                                     Btn_MevSifirla, Btn_EksiSifirla, Btn_StokDegeri, Btn_StokListesi,
                                     Btn_GrupGir,    Btn_StokIncele,  Btn_ResimliTus, Btn_EtiketBas,
                                     Btn_Kapat};
    // Two to a line: Btn_UrunSil at index 2 goes to row 1, column 0, and Btn_Kapat at index 12 to
    // row 6, column 0. A hidden button keeps its cell, so the others do not move when it comes or
    // goes.
    for (int i = 0; i < all.size(); ++i)
        buttons->addWidget(all[i], i / 2, i % 2);
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(Nav_Stok);
    auto* right = new QVBoxLayout;
    right->addLayout(pictures);
    right->addLayout(buttons);
    right->addLayout(info);
    right->addLayout(help);
    right->addWidget(Prg_Islem);
    right->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);

    connect(m_form, &StockItemForm::fieldsChanged, this, &TFrmStok::showFields);
    connect(m_form, &StockItemForm::stateChanged, this, &TFrmStok::showState);
    connect(m_form, &StockItemForm::focusField, this, &TFrmStok::focusField);
    connect(m_form, &StockItemForm::focusTarget, this, &TFrmStok::focusTarget);
    connect(m_form, &StockItemForm::openSaleTypeList, Cmb_SatisTuru, &QComboBox::showPopup);
    connect(m_form, &StockItemForm::countChanged, Lbl_UrunSayisi,
            [this](int n) { Lbl_UrunSayisi->setText(QString::number(n)); });
    connect(m_form, &StockItemForm::valueChanged, Lbl_StokDegeri, &QLabel::setText);
    connect(m_form, &StockItemForm::keyNumberChanged, Edt_TusNo, &QLineEdit::setText);
    connect(m_form, &StockItemForm::progress, this, &TFrmStok::showProgress);

    connect(Btn_YeniUrun, &QPushButton::clicked, m_form, &StockItemForm::startNewOrEdit);
    connect(Btn_Kaydet, &QPushButton::clicked, m_form, &StockItemForm::save);
    connect(Btn_UrunSil, &QPushButton::clicked, m_form, &StockItemForm::deleteCurrent);
    connect(Btn_StokSil, &QPushButton::clicked, m_form, &StockItemForm::deleteAll);
    connect(Btn_MevSifirla, &QPushButton::clicked, m_form, &StockItemForm::resetLevels);
    connect(Btn_EksiSifirla, &QPushButton::clicked, m_form, &StockItemForm::resetNegatives);
    connect(Btn_StokDegeri, &QPushButton::clicked, m_form, &StockItemForm::computeValue);
    connect(Btn_ResimliTus, &QPushButton::clicked, m_form, &StockItemForm::assignPictureKey);
    // The click is passed on as the window's own signal, which is answered just below and can be
    // heard outside as well.
    connect(Btn_StokIncele, &QPushButton::clicked, this, &TFrmStok::exportRequested);
    connect(Btn_EtiketBas, &QPushButton::clicked, this, [this] {
        // Null until offerLabels() has been called.
        if (m_labels)
            m_labels->printItem(m_form->field(F::Barcode).trimmed());
    });
    connect(this, &TFrmStok::exportRequested, this, [this] {
        // The opener is declared before the window that uses it, so it is destroyed after it.
        // Settings are read at each click, so a changed folder counts the next time.
        DesktopFileOpener opener;
        const Settings settings;
        TForm20 exportWindow(m_db, m_dialogs, opener, m_clock, StockExport::folderFor(settings), this);
        exportWindow.setPdfFolder(settings.value(ReportOutput::settingKey()).toString());
        exportWindow.exec();
    });
    connect(Btn_GrupGir, &QPushButton::clicked, this, [this] {
        Tfrmgrupgir groups(m_db, m_dialogs, this);
        // Modality takes effect only if set before the window is shown.
        groups.setWindowModality(Qt::ApplicationModal);
        groups.show();
        // The group window is a plain widget without exec(), so a local event loop holds this
        // function until closed() arrives. The connection must be in place before exec(), or
        // nothing would end the loop. The window lives on the stack and is gone when the block
        // ends.
        QEventLoop loop;
        connect(&groups, &Tfrmgrupgir::closed, &loop, &QEventLoop::quit);
        loop.exec();
        // Groups may have been added, renamed or removed meanwhile, so the group box is filled
        // again.
        readGroups();
    });
    connect(Btn_StokListesi, &QPushButton::clicked, this, [this] {
        // Made at the first click, when its PDF folder is also read, and then kept as a child of
        // the dialog. Later clicks show the same list and bring it to the front.
        if (!m_list) {
            m_list = new TForm15(m_db, m_dialogs, m_caps, this);
            m_list->setPdfFolder(Settings().value(ReportOutput::settingKey()).toString());
        }
        m_list->show();
        m_list->raise();
    });
    // reject() ends in done(), so this button also closes the list and emits closed().
    connect(Btn_Kapat, &QPushButton::clicked, this, &QDialog::reject);
    // Needs the buttons, the save picture and the navigator, so it stays at the end of the
    // constructor.
    showState();
}

QWidget* TFrmStok::fieldWidget(F f) const
{
    return m_fields->widget(f);
}

void TFrmStok::readGroups()
{
    // A short-lived list of its own, used just to read the names; the group window works on a
    // different GroupList.
    GroupList groups(m_db, m_dialogs);
    groups.reread();
    QStringList names;
    for (const auto& g : groups.groups())
        names.append(g.name);
    m_fields->setItems(F::Group, names);
}

void TFrmStok::showFields()
{
    m_fields->show();
    // Id 0 means no current item and leaves the box empty, while id 17 shows as 17.
    Edt_StokNo->setText(m_form->currentId() ? QString::number(m_form->currentId()) : QString());
    // Repeated from showState(), because the current item can change without the form's state
    // changing.
    Btn_EtiketBas->setVisible(m_labels && m_form->currentId() > 0);
}

// Defined here, where LabelForm is a complete type. The header only declares that class, and
// unique_ptr could not delete it there.
TFrmStok::~TFrmStok() = default;

void TFrmStok::offerLabels(ReportOutput& output, LabelSettingsFile settings)
{
    // Calling this again replaces the earlier label form. The showState() after it brings up the
    // button at once if an item is current.
    m_labels = std::make_unique<LabelForm>(LabelForm::Services{m_db, m_dialogs, output, std::move(settings)});
    showState();
}

void TFrmStok::showState()
{
    Btn_EtiketBas->setVisible(m_labels && m_form->currentId() > 0);
    Btn_Kaydet->setVisible(m_form->saveVisible());
    Nav_Stok->rowsChanged();
    // Button and picture follow the same answer, so saving is never offered by one and withheld by
    // the other.
    Img_Kaydet->setVisible(m_form->saveVisible());
    Btn_GrupGir->setVisible(m_form->groupButtonVisible());
}

void TFrmStok::focusField(F f)
{
    m_fields->focus(f);
}

void TFrmStok::focusTarget(StockItemForm::Target t)
{
    // There is no default, so a compiler that checks switches can point to a new Target without a
    // case.
    switch (t) {
    case StockItemForm::Target::NewEditButton:
        Btn_YeniUrun->setFocus();
        break;
    case StockItemForm::Target::CloseButton:
        Btn_Kapat->setFocus();
        break;
    case StockItemForm::Target::PictureKeyButton:
        Btn_ResimliTus->setFocus();
        break;
    }
}

void TFrmStok::showProgress(int done, int total)
{
    Prg_Islem->setRange(0, total);
    Prg_Islem->setValue(done);
    // At 30 of 120 the bar stands at a quarter; at 120 of 120 it disappears. With a total of 0 it
    // stays hidden too, so a last call with done equal to total is what removes it.
    Prg_Islem->setVisible(done < total);
    // Between two slices of the work the window repaints; the user's keys wait.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFrmStok::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The groups come before open(): the group box is not editable and can show only a name
    // already in its list.
    readGroups();
    m_form->open();
}

void TFrmStok::done(int result)
{
    // The Kapat button, Escape and the title bar's close all come through here, so the list is
    // closed on each of these ways out. It is null if it was never opened.
    if (m_list)
        m_list->close();
    QDialog::done(result);
    // Sent after the dialog is hidden and its result set, but before exec() returns to the opener.
    emit closed();
}
