/*
 * Builds the suppliers window and ties it to a SupplierForm, which makes the decisions; the window
 * only draws state and passes on input. Typed text and Enter go to the form through a
 * FieldBinding, clicks through direct connections. The form answers with signals, on which
 * showFields() and showState() read everything back from it. Both movement grids and their
 * navigator work on the form's one movements list. The constructor creates the widgets first, then
 * the connections, and opens the form last, because opening already sends signals to slots that
 * use the widgets.
 */
#include "store/accounts/suppliers/windows/Tfirma.h"

#include "common/ui/Numbers.h"
#include "common/ui/windows/Buttons.h"
#include "common/ui/windows/ColumnWidth.h"
#include "common/ui/windows/FieldBinding.h"
#include "common/ui/windows/RecordNavigator.h"
#include "common/ui/windows/RecordTableModel.h"
#include "common/ui/windows/RowsModel.h"
#include "store/accounts/company/windows/TForm26.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Makes a box for a value the user can't type. Without a focus policy it is skipped by Tab and by
// clicks, so the keyboard walk stays on the fields that can be changed.
QLineEdit* shownValue(const char* name, const QString& caption, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAccessibleName(caption);
    return e;
}

} // namespace

Tfirma::Tfirma(Database& db, Dialogs& dialogs, const Clock& clock, const SignedInUser& user,
               ReportOutput& output, QWidget* parent)
    : QDialog(parent), m_db(db), m_dialogs(dialogs),
      m_form(new SupplierForm(db, dialogs, clock, user, output, this))
{
    setObjectName(QStringLiteral("Tfirma"));
    setWindowTitle(QStringLiteral("FİRMA"));

    Lbl_Baslik = new QLabel(this);
    Lbl_Baslik->setObjectName(QStringLiteral("Lbl_Baslik"));
    QFont heading = Lbl_Baslik->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    Lbl_Baslik->setFont(heading);

    auto* card = new QFormLayout;
    // The buddy ties caption and box together, so that a shortcut in the caption or a screen
    // reader finds the box.
    const auto addRow = [&](const QString& caption, QWidget* w) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(w);
        card->addRow(label, w);
    };
    Edt_FirmaNo = shownValue("Edt_FirmaNo", QStringLiteral("FİRMA NO"), this);
    addRow(QStringLiteral("FİRMA NO"), Edt_FirmaNo);

    // Must follow the order of SupplierForm::Field: the loop below uses the same index for the
    // member, the column, the caption and the length limit. Each entry points to the member
    // pointer, which the loop then sets.
    const std::array<std::pair<QLineEdit**, const char*>, SupplierForm::fieldCount> members = {{
        {&Edt_Adi, "Edt_Adi"},
        {&Edt_Tel, "Edt_Tel"},
        {&Edt_Adres, "Edt_Adres"},
        {&Edt_VergiDairesi, "Edt_VergiDairesi"},
        {&Edt_VergiNo, "Edt_VergiNo"},
        {&Edt_Yetkili, "Edt_Yetkili"},
        {&Edt_HesapNo, "Edt_HesapNo"},
        {&Edt_SubeKodu, "Edt_SubeKodu"},
        {&Edt_YetkiliCep, "Edt_YetkiliCep"},
        {&Edt_Sehir, "Edt_Sehir"},
        {&Edt_Fax, "Edt_Fax"},
    }};
    using Field = SupplierForm::Field;
    // The three functions are the whole link between boxes and form: read a field's text, report
    // typed text, report Enter. The int they carry is the Field given to bind().
    m_fields = new FieldBinding({[this](int f) { return m_form->field(Field(f)); },
                                 [this](int f, const QString& t) { m_form->setField(Field(f), t); },
                                 [this](int f) { m_form->enter(Field(f)); }},
                                this);
    for (int i = 0; i < SupplierForm::fieldCount; ++i) {
        const auto f = Field(i);
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(members[i].second));
        fitToColumn(e, QStringLiteral("FIRMA"), SupplierForm::column(f), SupplierForm::maxLength(f));
        e->setAccessibleName(SupplierForm::caption(f));
        *members[i].first = e;
        m_fields->bind(f, e);
        addRow(SupplierForm::caption(f), e);
    }

    Edt_Bakiye = shownValue("Edt_Bakiye", QStringLiteral("BAKİYE"), this);
    Edt_Bakiye->setAlignment(Qt::AlignRight);
    Lbl_Durum = new QLabel(this);
    Lbl_Durum->setObjectName(QStringLiteral("Lbl_Durum"));
    QFont status = Lbl_Durum->font();
    status.setBold(true);
    Lbl_Durum->setFont(status);
    // The status stands beside the balance in one row. addRow above takes a single widget, so this
    // row's label and buddy are set by hand.
    auto* balanceRow = new QHBoxLayout;
    balanceRow->addWidget(Edt_Bakiye);
    balanceRow->addWidget(Lbl_Durum, 1);
    auto* balanceLabel = new QLabel(QStringLiteral("BAKİYE"), this);
    balanceLabel->setBuddy(Edt_Bakiye);
    card->addRow(balanceLabel, balanceRow);
    Edt_SonIslem = shownValue("Edt_SonIslem", QStringLiteral("SON İSLEM TAR"), this);
    addRow(QStringLiteral("SON İSLEM TAR"), Edt_SonIslem);

    Nav_Firma = new RecordNavigator(dialogs, this);
    Nav_Firma->setObjectName(QStringLiteral("Nav_Firma"));
    // Only the moving buttons are offered: adding and deleting go through the form, which checks
    // names and keeps the last supplier. A move changes the list's current row, and the form loads
    // that supplier's card and movements.
    Nav_Firma->setVisibleButtons(RecordNavigator::moveButtons());
    Nav_Firma->setList(&m_form->suppliers());

    Btn_FirmaGir = namedButton(QStringLiteral("Firma &Gir"), QStringLiteral("Btn_FirmaGir"), this);
    Btn_Kaydet = namedButton(QStringLiteral("Kaydet"), QStringLiteral("Btn_Kaydet"), this);
    Btn_OdemeYap = namedButton(QStringLiteral("&Ödeme Yap"), QStringLiteral("Btn_OdemeYap"), this);
    Btn_MalAlis = namedButton(QStringLiteral("&Mal Alıs"), QStringLiteral("Btn_MalAlis"), this);
    Btn_RaporAl = namedButton(QStringLiteral("&Rapor Al"), QStringLiteral("Btn_RaporAl"), this);
    Btn_FirmaSil = namedButton(QStringLiteral("Firma Sil"), QStringLiteral("Btn_FirmaSil"), this);
    Btn_FirmaBilgileri =
        namedButton(QStringLiteral("Firma bilgilerinizi girin"), QStringLiteral("Btn_FirmaBilgileri"), this);
    Btn_YaziciOzellikleri =
        namedButton(QStringLiteral("Yazıcı. Özellikleri"), QStringLiteral("Btn_YaziciOzellikleri"), this);
    Btn_Kapat = namedButton(QStringLiteral("&Kapat"), QStringLiteral("Btn_Kapat"), this);
    auto* buttons = new QGridLayout;
    const QList<QPushButton*> ordered = {
        Btn_FirmaGir, Btn_Kaydet,         Btn_OdemeYap,          Btn_MalAlis, Btn_RaporAl,
        Btn_FirmaSil, Btn_FirmaBilgileri, Btn_YaziciOzellikleri, Btn_Kapat};
    // Fills three buttons to a row: index 3, Btn_MalAlis, goes to row 1, column 0. A hidden button
    // keeps its cell, so the others don't shift.
    for (int i = 0; i < ordered.size(); ++i)
        buttons->addWidget(ordered.at(i), i / 3, i % 3);

    using C = RecordTableModel::Column;
    using F = RecordTableModel::Format;
    // Two models over one list: the same movements appear in both grids, once with the purchase
    // columns and once with the payment columns, and Nav_Hareket moves through that same list.
    RecordList& movements = m_form->movements();
    auto* purchases = new RecordTableModel(
        movements, dialogs,
        {C{u"FIRMAID"_qs, u"FirmaNo"_qs}, C{u"TARIH"_qs, u"Tarih"_qs, F::DateTime},
         C{u"ADI"_qs, u"Ürün Adı"_qs}, C{u"ADEDI"_qs, u"Adedi"_qs, F::Number},
         C{u"FIYATI"_qs, u"Fiyatı"_qs, F::Money}, C{u"KDV"_qs, u"Kdv"_qs, F::Money},
         C{u"FATURANO"_qs, u"Fatura no"_qs}, C{u"TUTARI"_qs, u"Tutarı"_qs, F::Money},
         C{u"GENELTOPLAM"_qs, u"Y.Ödeme"_qs, F::Money}, C{u"KALAN"_qs, u"Kalan"_qs, F::Money}},
        this);
    auto* payments = new RecordTableModel(
        movements, dialogs,
        {C{u"FCARIID"_qs, u"Firma No"_qs}, C{u"TARIH"_qs, u"Tarih"_qs, F::DateTime},
         C{u"KASIYER"_qs, u"Kasiyer"_qs}, C{u"TUTARI"_qs, u"Y. Alışveriş"_qs, F::Money},
         C{u"TUTAR"_qs, u"Nakit"_qs, F::Money}, C{u"KREDIKARTI"_qs, u"KrediKartıI"_qs, F::Money},
         C{u"SODEX"_qs, u"Senet"_qs, F::Money}, C{u"MULTINET"_qs, u"Çek"_qs, F::Money},
         C{u"GENELTOPLAM"_qs, u"Ödeme Toplamı"_qs, F::Money}, C{u"KALAN"_qs, u"Bakiye"_qs, F::Money}},
        this);

    Btn_MalAlislar = namedButton(QStringLiteral("Mal Alışlar"), QStringLiteral("Btn_MalAlislar"), this);
    Btn_OdemeDetayi = namedButton(QStringLiteral("Ödeme Detayı"), QStringLiteral("Btn_OdemeDetayi"), this);
    Stk_Hareketler = new QStackedWidget(this);
    Stk_Hareketler->setObjectName(QStringLiteral("Stk_Hareketler"));
    auto* purchasesPage = new QWidget(Stk_Hareketler);
    auto* purchasesHeading = new QLabel(QStringLiteral("FİRMADAN YAPILAN MAL ALIŞLARI"), purchasesPage);
    purchasesHeading->setFont(status);
    Grd_MalAlis =
        rowsGrid(QStringLiteral("Grd_MalAlis"), QStringLiteral("Mal Alışlar"), nullptr, purchasesPage);
    auto* purchasesLayout = new QVBoxLayout(purchasesPage);
    purchasesLayout->setContentsMargins(0, 0, 0, 0);
    purchasesLayout->addWidget(purchasesHeading);
    purchasesLayout->addWidget(Grd_MalAlis);
    Grd_Odeme =
        rowsGrid(QStringLiteral("Grd_Odeme"), QStringLiteral("Ödeme Detayı"), nullptr, Stk_Hareketler);
    // The order of these two calls gives the page numbers, 0 for purchases and 1 for payments,
    // that the two switch buttons use.
    Stk_Hareketler->addWidget(purchasesPage);
    Stk_Hareketler->addWidget(Grd_Odeme);
    purchases->attach(Grd_MalAlis);
    payments->attach(Grd_Odeme);
    for (QTableView* g : {Grd_MalAlis, Grd_Odeme}) {
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->horizontalHeader()->setStretchLastSection(true);
        g->setWordWrap(false);
        // Column 1 is TARIH in both models. The sample text has the length of a full date and
        // time, so the width follows the font; moving TARIH to another place would widen the wrong
        // column.
        g->setColumnWidth(1, g->fontMetrics().horizontalAdvance(u"00.00.0000 00:00:00"_qs) + 12);
    }
    Nav_Hareket = new RecordNavigator(dialogs, this);
    Nav_Hareket->setObjectName(QStringLiteral("Nav_Hareket"));
    Nav_Hareket->setVisibleButtons(RecordNavigator::moveButtons());
    Nav_Hareket->setList(&movements);

    auto* gridButtons = new QHBoxLayout;
    gridButtons->addWidget(Btn_MalAlislar);
    gridButtons->addWidget(Btn_OdemeDetayi);
    gridButtons->addStretch();
    gridButtons->addWidget(Nav_Hareket);

    auto* left = new QVBoxLayout;
    left->addLayout(card);
    left->addWidget(Nav_Firma);
    left->addLayout(buttons);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addLayout(gridButtons);
    right->addWidget(Stk_Hareketler, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Lbl_Baslik);
    layout->addLayout(body, 1);
    resize(1000, 600);

    connect(m_form, &SupplierForm::fieldsChanged, this, &Tfirma::showFields);
    connect(m_form, &SupplierForm::stateChanged, this, &Tfirma::showState);
    connect(m_form, &SupplierForm::focusField, this, &Tfirma::focusField);
    connect(m_form, &SupplierForm::focusTarget, this, &Tfirma::focusTarget);
    // Needed beside stateChanged, which is sent only when the mode changes: the list can become
    // empty or gain its first supplier while the mode stays Browsing. The form connected its own
    // handler earlier, in its constructor, so it has dealt with the move before this slot runs.
    connect(&m_form->suppliers(), &RecordList::currentChanged, this, &Tfirma::showState);
    connect(Btn_FirmaGir, &QPushButton::clicked, m_form, &SupplierForm::newSupplier);
    connect(Btn_Kaydet, &QPushButton::clicked, m_form, &SupplierForm::save);
    connect(Btn_OdemeYap, &QPushButton::clicked, m_form, &SupplierForm::pay);
    connect(Btn_MalAlis, &QPushButton::clicked, m_form, &SupplierForm::purchase);
    connect(Btn_RaporAl, &QPushButton::clicked, m_form, &SupplierForm::statement);
    connect(Btn_FirmaSil, &QPushButton::clicked, m_form, &SupplierForm::remove);
    connect(Btn_FirmaBilgileri, &QPushButton::clicked, this, &Tfirma::openOwnCompany);
    connect(Btn_YaziciOzellikleri, &QPushButton::clicked, this, &Tfirma::printerSetup);
    connect(Btn_Kapat, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_MalAlislar, &QPushButton::clicked, this, [this] { Stk_Hareketler->setCurrentIndex(0); });
    connect(Btn_OdemeDetayi, &QPushButton::clicked, this, [this] { Stk_Hareketler->setCurrentIndex(1); });

    // Opened after the connections are made. The form starts in Browsing, so opening sends no
    // stateChanged; without the explicit showState() the save button would stay visible and the
    // others would not be set.
    m_form->open();
    showFields();
    showState();
}

// Redraws the whole card from the form. Number 0 shows as blank, as does an invalid date. The
// balance is blank only when there is no supplier at all; a new card shows a balance of 0.
void Tfirma::showFields()
{
    m_fields->show();
    const int no = m_form->supplierNo();
    Edt_FirmaNo->setText(no ? QString::number(no) : QString());
    const bool shown = m_form->hasSupplier();
    Edt_Bakiye->setText(shown ? formatMoney(m_form->balance()) : QString());
    const QDateTime last = m_form->lastMovement();
    Edt_SonIslem->setText(last.isValid() ? last.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) : QString());
    Lbl_Durum->setText(m_form->status());
    Lbl_Baslik->setText(m_form->title());
}

// The cast holds because the constructor binds nothing but QLineEdit boxes.
QLineEdit* Tfirma::fieldEdit(SupplierForm::Field f) const
{
    return static_cast<QLineEdit*>(m_fields->widget(f));
}

// The four buttons need a stored supplier, so they are off for a new card and for an empty list,
// but stay on while a card is being corrected. Whether Btn_OdemeYap is visible is a matter of the
// user's right and is set in showEvent().
void Tfirma::showState()
{
    Btn_Kaydet->setVisible(m_form->saveVisible());
    const bool browsingOne =
        m_form->mode() != SupplierForm::Mode::Inserting && !m_form->suppliers().current().isEmpty();
    for (QPushButton* b : {Btn_OdemeYap, Btn_MalAlis, Btn_RaporAl, Btn_FirmaSil})
        b->setEnabled(browsingOne);
}

// Selecting the text lets the next key replace it, which suits the walk from field to field with
// Enter.
void Tfirma::focusField(SupplierForm::Field f)
{
    m_fields->focus(f);
    fieldEdit(f)->selectAll();
}

void Tfirma::focusTarget(SupplierForm::Target t)
{
    switch (t) {
    case SupplierForm::Target::NewButton:
        Btn_FirmaGir->setFocus();
        break;
    case SupplierForm::Target::PayButton:
        Btn_OdemeYap->setFocus();
        break;
    case SupplierForm::Target::PurchaseButton:
        Btn_MalAlis->setFocus();
        break;
    case SupplierForm::Target::CloseButton:
        Btn_Kapat->setFocus();
        break;
    }
}

// The window is made on first use and kept, so later clicks bring the same one forward. show()
// does not block, so this window can be used beside it; raise and activate matter when it is
// already open but covered.
void Tfirma::openOwnCompany()
{
    if (!m_ownCompany)
        m_ownCompany = new TForm26(m_db, m_dialogs, this, this);
    m_ownCompany->show();
    m_ownCompany->raise();
    m_ownCompany->activateWindow();
}

void Tfirma::printerSetup()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.exec();
}

// Runs each time the window is shown. The constructor has already opened the lists, so activated()
// normally rereads them, which brings a reused window up to date.
void Tfirma::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Btn_OdemeYap->setVisible(m_form->canPay());
    m_form->activated();
}

// ActivationChange is also sent when the window loses activation, hence the test for being active;
// a hidden window is left alone. Coming back from another window thus rereads the lists, while a
// card being typed keeps its text.
void Tfirma::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        m_form->activated();
    QDialog::changeEvent(event);
}

// Accept, reject and Esc all end here, so closed() is sent however the dialog is left. It is sent
// last, after the dialog has hidden itself and stored its result, and no member is used after it.
void Tfirma::done(int result)
{
    QDialog::done(result);
    emit closed();
}
