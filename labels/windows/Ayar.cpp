/*
 * Builds the modal settings dialog and moves values between its widgets and LabelSettingsForm,
 * which does the checking, the file access and the error messages. The constructor lays out two
 * size boxes and a grid of X and Y spin boxes, filling Spn_Konum in the order of the form's
 * positions rather than the order on screen. load() and save() rely on that shared index. Each
 * showing reads the file again, so edits that were not saved are dropped once it loads.
 */
#include "labels/windows/Ayar.h"

#include "common/ui/windows/FocusColors.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmAyar::TfrmAyar(LabelSettingsForm& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_form(form)
{
    setObjectName(QStringLiteral("TfrmAyar"));
    setWindowTitle(QStringLiteral("Ayarlar"));
    setModal(true);

    auto* grid = new QGridLayout;
    // Makes one labelled size box. name.mid(4) drops the "Edt_" prefix, so Edt_BarkodGenislik gets
    // the label Lbl_BarkodGenislik.
    const auto sizeBox = [this, grid](const QString& caption, const QString& name, int row) {
        auto* label = new QLabel(caption, this);
        label->setObjectName(QStringLiteral("Lbl_") + name.mid(4));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setMaxLength(3);
        // Lets through at most three digits, so no sign can be typed; an empty box passes here and
        // is left to the form to judge.
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), edit));
        label->setBuddy(edit);
        FocusColors::install(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        return edit;
    };
    Edt_BarkodGenislik = sizeBox(QStringLiteral("Barkod Genişlik"), QStringLiteral("Edt_BarkodGenislik"), 0);
    Edt_BarkodYukseklik =
        sizeBox(QStringLiteral("Barkod Yükseklik"), QStringLiteral("Edt_BarkodYukseklik"), 1);

    auto* x = new QLabel(QStringLiteral("Soldan Uzaklık (X)"), this);
    x->setObjectName(QStringLiteral("Lbl_X"));
    auto* y = new QLabel(QStringLiteral("Üstten Uzaklık (Y)"), this);
    y->setObjectName(QStringLiteral("Lbl_Y"));
    grid->addWidget(x, 2, 1);
    grid->addWidget(y, 2, 2);
    struct Row {
        const char16_t* caption;
        const char16_t* name;
        // Counts from EtiketX as 0, two less than the LabelSettings key: BarkodX is key 10 and has
        // index 8. Y takes the next index.
        int firstIndex; // of its X in Spn_Konum
    };
    // Shown in the order of the label's parts; the settings file puts the label's own two first.
    static const Row rows[] = {{u"Stok Kodu", u"StokKodu", 2}, {u"Stok Adı", u"StokAdi", 4},
                               {u"Fiyat", u"Fiyat", 6},        {u"Barkod", u"Barkod", 8},
                               {u"Özel Mesaj", u"Mesaj", 10},  {u"Etiket", u"Etiket", 0}};
    // Below the two size boxes and the axis headings.
    int line = 3;
    for (const Row& r : rows) {
        const QString caption = QString::fromUtf16(r.caption);
        auto* label = new QLabel(caption, this);
        label->setObjectName(QStringLiteral("Lbl_") + QString::fromUtf16(r.name));
        grid->addWidget(label, line, 0);
        for (int axis = 0; axis < 2; ++axis) {
            auto* spin = new QSpinBox(this);
            spin->setObjectName(QStringLiteral("Spn_") + QString::fromUtf16(r.name) +
                                (axis == 0 ? u'X' : u'Y'));
            spin->setRange(LabelSettingsForm::lowest, LabelSettingsForm::highest);
            // The caption names only the row, so the description adds the axis heading to tell X
            // from Y.
            spin->setAccessibleName(caption);
            spin->setAccessibleDescription(axis == 0 ? x->text() : y->text());
            FocusColors::install(spin);
            Spn_Konum[r.firstIndex + axis] = spin;
            grid->addWidget(spin, line, 1 + axis);
        }
        ++line;
    }

    Btn_Kaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    Btn_Kaydet->setObjectName(QStringLiteral("Btn_Kaydet"));
    Btn_Kapat = new QPushButton(QStringLiteral("Kapat"), this);
    Btn_Kapat->setObjectName(QStringLiteral("Btn_Kapat"));
    // Keeps Enter from pressing Kapat when it has the focus; push buttons in a dialog are
    // auto-default otherwise.
    Btn_Kapat->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Btn_Kaydet);
    buttons->addWidget(Btn_Kapat);
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addLayout(buttons);

    connect(Btn_Kaydet, &QPushButton::clicked, this, &TfrmAyar::save);
    connect(Btn_Kapat, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmAyar::load()
{
    const std::optional<LabelSettingsForm::Shown> shown = m_form.load();
    // The form has already told the user; the widgets keep what they showed before.
    if (!shown)
        return;
    Edt_BarkodGenislik->setText(shown->width);
    Edt_BarkodYukseklik->setText(shown->height);
    for (int i = 0; i < LabelSettingsForm::positionCount; ++i)
        Spn_Konum[i]->setValue(shown->positions[i]);
}

void TfrmAyar::save()
{
    std::array<int, LabelSettingsForm::positionCount> positions{};
    for (int i = 0; i < LabelSettingsForm::positionCount; ++i)
        positions[i] = Spn_Konum[i]->value();
    // The result is not needed: the form reports failures itself, and the entries stay in the
    // widgets for another try.
    m_form.save(Edt_BarkodGenislik->text(), Edt_BarkodYukseklik->text(), positions);
}

void TfrmAyar::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    load();
}
