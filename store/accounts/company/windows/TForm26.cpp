#include "store/accounts/company/windows/TForm26.h"
#include "common/ui/windows/WindowRole.h"

#include "common/ui/windows/ColumnWidth.h"
#include "common/ui/windows/FocusColors.h"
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

    auto* fields = new QFormLayout;
    const auto edit = [&](QLineEdit*& member, const char* name, const QString& caption,
                          const QString& column) {
        member = new QLineEdit(this);
        member->setObjectName(QLatin1String(name));
        fitToColumn(member, QStringLiteral("TBL_TABLO1"), column);
        fields->addRow(caption, member);
        m_edits.insert(column, member);
        FocusColors::install(member);
        connect(member, &QLineEdit::textEdited, this, [this, column](const QString& text) {
            // Entering edit state re-shows the row; the text being typed must survive it.
            m_typing = true;
            m_form->setField(column, text);
            m_typing = false;
        });
        connect(member, &QLineEdit::returnPressed, this, [this, column] { m_form->enter(column); });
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

    Btn_Duzenle = new QPushButton(QStringLiteral("Firma bilgilerinizi Düzenleyin"), this);
    Btn_Duzenle->setObjectName(QStringLiteral("Btn_Duzenle"));
    Btn_Kapat = new QPushButton(QStringLiteral("Kapat"), this);
    Btn_Kapat->setObjectName(QStringLiteral("Btn_Kapat"));
    for (QPushButton* b : {Btn_Duzenle, Btn_Kapat})
        b->setAutoDefault(false);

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
    connect(&list, &RecordList::rowsChanged, this, &TForm26::showRow);
    connect(&list, &RecordList::currentChanged, this, &TForm26::showRow);
    connect(&list, &RecordList::stateChanged, this, &TForm26::showRow);
    connect(m_form, &OwnCompanyForm::focusField, this, &TForm26::focusField);
    // The navigator's post keeps the change pending; here it is written at once.
    connect(Nav_Firma, &RecordNavigator::clicked, this, [this](RecordNavigator::Button b) {
        if (b == RecordNavigator::Post || m_form->list().hasPendingChanges())
            m_form->post();
    });
    connect(Btn_Duzenle, &QPushButton::clicked, m_form, &OwnCompanyForm::startEditing);
    connect(Btn_Kapat, &QPushButton::clicked, this, &QWidget::close);

    m_form->open();
    showRow();
}

void TForm26::showRow()
{
    if (m_typing)
        return;
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        const QString text = m_form->field(it.key());
        if (it.value()->text() != text)
            it.value()->setText(text);
    }
}

void TForm26::focusField(const QString& column)
{
    if (QLineEdit* e = m_edits.value(column))
        e->setFocus();
    else
        Btn_Duzenle->setFocus();
}

void TForm26::showEvent(QShowEvent* event)
{
    m_form->open();
    showRow();
    QWidget::showEvent(event);
}

void TForm26::closeEvent(QCloseEvent* event)
{
    m_form->close();
    showRow();
    QWidget::closeEvent(event);
    if (m_returnTo) {
        m_returnTo->show();
        m_returnTo->raise();
        m_returnTo->activateWindow();
    }
}
