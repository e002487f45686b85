/*
 * Shows the company record in five line edits and passes typing, Enter and button clicks to
 * OwnCompanyForm, which does the database work. FieldBinding ties each edit to a column by its
 * index in OwnCompanyForm::fields(), and the list's signals make it redraw the edits whenever the
 * rows, the current row or the state change. Focus requests come back from the form as column
 * names. Showing the window reads the record again, and closing it drops unsaved typing before the
 * return window comes forward.
 */
#include "store/accounts/company/windows/TForm26.h"
#include "common/ui/windows/WindowRole.h"

#include "common/ui/windows/Buttons.h"
#include "common/ui/windows/ColumnWidth.h"
#include "common/ui/windows/FieldBinding.h"
#include "common/ui/windows/RecordNavigator.h"
#include "store/accounts/company/OwnCompanyForm.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TForm26::TForm26(Database& db, Dialogs& dialogs, QWidget* returnTo, QWidget* parent)
    : QWidget(parent, Qt::Window), m_form(new OwnCompanyForm(db, dialogs, this)), m_returnTo(returnTo)
{
    announceAsWindow(this);
    setObjectName(QStringLiteral("TForm26"));
    setWindowTitle(QStringLiteral("Kendi Firma Bilgilerinizi Girin"));

    Lbl_Duzenle = new QLabel(QStringLiteral("DÜZENLE"), this);
    Lbl_Duzenle->setObjectName(QStringLiteral("Lbl_Duzenle"));
    QFont heading = Lbl_Duzenle->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.5);
    Lbl_Duzenle->setFont(heading);

    // The lambdas below capture this list by value, because they are called long after the
    // constructor's local reference is gone.
    const QStringList& columns = OwnCompanyForm::fields();
    m_fields =
        new FieldBinding({[this, columns](int i) { return m_form->field(columns.at(i)); },
                          [this, columns](int i, const QString& t) { m_form->setField(columns.at(i), t); },
                          [this, columns](int i) { m_form->enter(columns.at(i)); }},
                         this);
    auto* fields = new QFormLayout;
    // Creates one edit, sizes it for its column and binds it. The column must be one of
    // OwnCompanyForm::fields(), since its position there is the binding index: VNUMARA, for
    // instance, is bound as 3. m_fields must already exist when this runs.
    const auto edit = [&](QLineEdit*& member, const char* name, const QString& caption,
                          const QString& column) {
        member = new QLineEdit(this);
        member->setObjectName(QLatin1String(name));
        fitToColumn(member, QStringLiteral("TBL_TABLO1"), column);
        fields->addRow(caption, member);
        m_fields->bind(int(columns.indexOf(column)), member);
    };
    edit(Edt_Adi, "Edt_Adi", QStringLiteral("Adı"), QStringLiteral("ADI"));
    edit(Edt_Telefon, "Edt_Telefon", QStringLiteral("Telefon"), QStringLiteral("TEL1"));
    edit(Edt_Adres, "Edt_Adres", QStringLiteral("Adres"), QStringLiteral("ADRES"));
    edit(Edt_VergiNo, "Edt_VergiNo", QStringLiteral("Vergi No"), QStringLiteral("VNUMARA"));
    edit(Edt_VDairesi, "Edt_VDairesi", QStringLiteral("V.dairesi"), QStringLiteral("VDAIRE"));

    Nav_Firma = new RecordNavigator(dialogs, this);
    Nav_Firma->setObjectName(QStringLiteral("Nav_Firma"));
    Nav_Firma->setVisibleButtons(RecordNavigator::Edit | RecordNavigator::Post | RecordNavigator::Cancel |
                                 RecordNavigator::Refresh);
    Nav_Firma->setList(&m_form->list());

    Btn_Duzenle =
        namedButton(QStringLiteral("Firma bilgilerinizi Düzenleyin"), QStringLiteral("Btn_Duzenle"), this);
    Btn_Kapat = namedButton(QStringLiteral("Kapat"), QStringLiteral("Btn_Kapat"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Btn_Duzenle);
    buttons->addStretch();
    buttons->addWidget(Btn_Kapat);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Lbl_Duzenle, 0, Qt::AlignHCenter);
    layout->addLayout(fields);
    layout->addWidget(Nav_Firma);
    layout->addLayout(buttons);

    RecordList& list = m_form->list();
    connect(&list, &RecordList::rowsChanged, m_fields, &FieldBinding::show);
    connect(&list, &RecordList::currentChanged, m_fields, &FieldBinding::show);
    connect(&list, &RecordList::stateChanged, m_fields, &FieldBinding::show);
    connect(m_form, &OwnCompanyForm::focusField, this, &TForm26::focusField);
    // The navigator's post keeps the change pending; here it is written at once.
    connect(Nav_Firma, &RecordNavigator::clicked, this, [this](RecordNavigator::Button b) {
        // A button other than Post also saves if the list still holds posted but unapplied
        // changes. Clicking Edit with nothing pending writes nothing.
        if (b == RecordNavigator::Post || m_form->list().hasPendingChanges())
            m_form->post();
    });
    connect(Btn_Duzenle, &QPushButton::clicked, m_form, &OwnCompanyForm::startEditing);
    connect(Btn_Kapat, &QPushButton::clicked, this, &QWidget::close);

    // Opened after the connections are made, so the list's signals already reach the edits.
    m_form->open();
    m_fields->show();
}

void TForm26::focusField(const QString& column)
{
    // The empty name sent after the last field is not in the list, so indexOf gives -1 and the
    // focus goes to the edit button.
    if (const qsizetype i = OwnCompanyForm::fields().indexOf(column); i >= 0)
        m_fields->focus(int(i));
    else
        Btn_Duzenle->setFocus();
}

void TForm26::showEvent(QShowEvent* event)
{
    // Runs at each showing, so a window that was closed and shown again displays the stored row
    // and not its earlier contents.
    m_form->open();
    m_fields->show();
    QWidget::showEvent(event);
}

void TForm26::closeEvent(QCloseEvent* event)
{
    m_form->close();
    // Redrawn after the form has dropped unposted typing, so the edits match the record again.
    m_fields->show();
    QWidget::closeEvent(event);
    // The QPointer turns null if that window has been destroyed in the meantime, and then nothing
    // is brought forward.
    if (m_returnTo) {
        m_returnTo->show();
        m_returnTo->raise();
        m_returnTo->activateWindow();
    }
}
