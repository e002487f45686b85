#include "labels/windows/Ayar.h"

#include "common/ui/windows/FocusColors.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <optional>

TfrmAyar::TfrmAyar(LabelSettingsForm& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_form(form)
{
    setObjectName(QStringLiteral("TfrmAyar"));
    setWindowTitle(QStringLiteral("Ayarlar"));
    setModal(true);

    auto* grid = new QGridLayout;
    const auto sizeBox = [this, grid](const QString& caption, const QString& name, int row) {
        auto* label = new QLabel(caption, this);
        label->setObjectName(QStringLiteral("Lbl_") + name.mid(4));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setMaxLength(3);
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
    using K = LabelSettings;
    using E = LabelSettings::Extra;
    struct Row {
        QString caption;
        QString name;
        K::Key x;
        std::optional<E> extra; // a part that is ticked to print
    };
    // Shown in the order of the label's parts; the settings file puts the label's own two first.
    const Row rows[] = {
        {QStringLiteral("Stok Kodu"), QStringLiteral("StokKodu"), K::StokKoduX, {}},
        {QStringLiteral("Stok Adı"), QStringLiteral("StokAdi"), K::StokAdiX, {}},
        {QStringLiteral("Fiyat"), QStringLiteral("Fiyat"), K::FiyatX, {}},
        {QStringLiteral("Barkod"), QStringLiteral("Barkod"), K::BarkodX, {}},
        {QStringLiteral("Özel Mesaj"), QStringLiteral("Mesaj"), K::MesajX, {}},
        {K::caption(E::GrossPrice), QStringLiteral("KdvliFiyat"), K::xOf(E::GrossPrice), E::GrossPrice},
        {K::caption(E::UnitPrice), QStringLiteral("BirimFiyat"), K::xOf(E::UnitPrice), E::UnitPrice},
        {K::caption(E::PriceDate), QStringLiteral("FiyatTarihi"), K::xOf(E::PriceDate), E::PriceDate},
        {K::caption(E::Origin), QStringLiteral("Mensei"), K::xOf(E::Origin), E::Origin},
        {QStringLiteral("Etiket"), QStringLiteral("Etiket"), K::EtiketX, {}}};
    int line = 3;
    for (const Row& r : rows) {
        const QString& caption = r.caption;
        if (r.extra) {
            auto* tick = new QCheckBox(caption, this);
            tick->setObjectName(QStringLiteral("Chk_") + r.name);
            Chk_Ekle[int(*r.extra)] = tick;
            grid->addWidget(tick, line, 0);
        } else {
            auto* label = new QLabel(caption, this);
            label->setObjectName(QStringLiteral("Lbl_") + r.name);
            grid->addWidget(label, line, 0);
        }
        for (int axis = 0; axis < 2; ++axis) {
            auto* spin = new QSpinBox(this);
            spin->setObjectName(QStringLiteral("Spn_") + r.name + (axis == 0 ? u'X' : u'Y'));
            spin->setRange(LabelSettingsForm::lowest, LabelSettingsForm::highest);
            spin->setAccessibleName(caption);
            spin->setAccessibleDescription(axis == 0 ? x->text() : y->text());
            FocusColors::install(spin);
            Spn_Konum[LabelSettingsForm::positionOf(K::Key(r.x + axis))] = spin;
            grid->addWidget(spin, line, 1 + axis);
        }
        ++line;
    }

    Btn_Kaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    Btn_Kaydet->setObjectName(QStringLiteral("Btn_Kaydet"));
    Btn_Kapat = new QPushButton(QStringLiteral("Kapat"), this);
    Btn_Kapat->setObjectName(QStringLiteral("Btn_Kapat"));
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
    if (!shown)
        return;
    Edt_BarkodGenislik->setText(shown->width);
    Edt_BarkodYukseklik->setText(shown->height);
    for (int i = 0; i < LabelSettingsForm::positionCount; ++i)
        Spn_Konum[i]->setValue(shown->positions[i]);
    for (int e = 0; e < LabelSettings::extraCount; ++e)
        Chk_Ekle[e]->setChecked(shown->printed[e]);
}

void TfrmAyar::save()
{
    std::array<int, LabelSettingsForm::positionCount> positions{};
    for (int i = 0; i < LabelSettingsForm::positionCount; ++i)
        positions[i] = Spn_Konum[i]->value();
    std::array<bool, LabelSettings::extraCount> printed{};
    for (int e = 0; e < LabelSettings::extraCount; ++e)
        printed[e] = Chk_Ekle[e]->isChecked();
    m_form.save(Edt_BarkodGenislik->text(), Edt_BarkodYukseklik->text(), positions, printed);
}

void TfrmAyar::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    load();
}
