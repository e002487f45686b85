#include "LabelSettingsForm.h"

#include "common/ui/Dialogs.h"
#include "common/ui/Numbers.h"

LabelSettings::Key LabelSettingsForm::positionKey(int i)
{
    constexpr int first = LabelSettings::EtiketX, ownCount = LabelSettings::KdvliFiyat - first;
    if (i < ownCount)
        return LabelSettings::Key(first + i);
    const int extra = (i - ownCount) / 2;
    return LabelSettings::Key(LabelSettings::xOf(LabelSettings::Extra(extra)) + (i - ownCount) % 2);
}

int LabelSettingsForm::positionOf(LabelSettings::Key key)
{
    for (int i = 0; i < positionCount; ++i)
        if (positionKey(i) == key)
            return i;
    return -1;
}

// The file and the dialogs are kept by reference and must outlive this object.
LabelSettingsForm::LabelSettingsForm(const LabelSettingsFile& file, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_file(file), m_dialogs(dialogs)
{
}

std::optional<LabelSettingsForm::Shown> LabelSettingsForm::load()
{
    const LabelSettingsFile::Read read = m_file.read();
    if (!read.settings) {
        m_dialogs.error(read.error);
        return std::nullopt;
    }
    const LabelSettings& s = *read.settings;
    Shown shown;
    shown.width = QString::number(s[LabelSettings::BarkodGenislik]);
    shown.height = QString::number(s[LabelSettings::BarkodYukseklik]);
    for (int i = 0; i < positionCount; ++i)
        shown.positions[i] = qBound(lowest, s[positionKey(i)], highest);
    for (int e = 0; e < LabelSettings::extraCount; ++e)
        shown.printed[e] = s.printed(LabelSettings::Extra(e));
    return shown;
}

bool LabelSettingsForm::save(const QString& width, const QString& height,
                             const std::array<int, positionCount>& positions,
                             const std::array<bool, LabelSettings::extraCount>& printed)
{
    LabelSettings s;
    for (const auto& [text, key] : {std::pair{width, LabelSettings::BarkodGenislik},
                                    std::pair{height, LabelSettings::BarkodYukseklik}}) {
        const std::optional<int> n = parseInteger(text.trimmed());
        if (!n || *n < 0) {
            m_dialogs.error(QStringLiteral("'%1' geçerli bir tam sayı değil (%2)")
                                .arg(text, key == LabelSettings::BarkodGenislik
                                               ? QStringLiteral("Barkod Genişlik")
                                               : QStringLiteral("Barkod Yükseklik")));
            return false;
        }
        s[key] = *n;
    }
    for (int i = 0; i < positionCount; ++i)
        s[positionKey(i)] = qBound(lowest, positions[i], highest);
    for (int e = 0; e < LabelSettings::extraCount; ++e)
        s[LabelSettings::switchOf(LabelSettings::Extra(e))] = printed[e] ? 1 : 0;
    QString error;
    if (!m_file.write(s, &error)) {
        m_dialogs.error(error);
        return false;
    }
    emit saved();
    return true;
}
