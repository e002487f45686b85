/*
 * Reads and writes the label settings as plain text lines. Both directions split the file with
 * fileLines() and recognise headers and keys with the same two helpers, so they agree on what
 * counts as a match. read() yields either a complete set or an error, and write() edits the
 * existing lines before replacing the file. Nothing but the path is kept between calls.
 */
#include "LabelSettingsFile.h"

#include "common/platform/Installation.h"
#include "common/ui/Numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace {

const QString section = QStringLiteral("Options");

QStringList fileLines(const QString& path, bool* exists)
{
    QFile f(path);
    *exists = f.open(QIODevice::ReadOnly);
    if (!*exists)
        return {};
    QString text = QString::fromUtf8(f.readAll());
    text.remove(u'\r');
    QStringList lines = text.split(u'\n');
    // A final line break leaves one empty piece after the split. Dropping it keeps write(), which
    // ends the file with a line break of its own, from adding a blank line each time.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The section a header line opens, or nullopt for another line.
std::optional<QString> sectionOf(const QString& line)
{
    const QString t = line.trimmed();
    if (t.startsWith(u'[') && t.endsWith(u']'))
        return t.mid(1, t.size() - 2).trimmed();
    return std::nullopt;
}

// Splits at the first equals sign, so "EtiketX = 30" matches EtiketX with the value 30, and a
// value may itself contain the sign. A line starting with a semicolon is a comment and never
// matches.
bool isKeyLine(const QString& line, const QString& key, QString* value = nullptr)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0 || line.trimmed().startsWith(u';'))
        return false;
    if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0)
        return false;
    if (value)
        *value = line.mid(eq + 1).trimmed();
    return true;
}

} // namespace

LabelSettingsFile LabelSettingsFile::of(const Installation& installation)
{
    return LabelSettingsFile(installation.file(QStringLiteral("Barkod\\Narvo\\Settings.ini")));
}

LabelSettingsFile::Read LabelSettingsFile::read() const
{
    bool exists = false;
    const QStringList lines = fileLines(m_path, &exists);
    LabelSettings s;
    // Each key scans the lines anew, so keys may stand in any order and one not found keeps its 0.
    for (int k = 0; k < LabelSettings::KeyCount; ++k) {
        const auto key = LabelSettings::Key(k);
        bool inSection = false;
        for (const QString& line : lines) {
            if (const auto name = sectionOf(line)) {
                inSection = name->compare(section, Qt::CaseInsensitive) == 0;
                continue;
            }
            QString value;
            if (!inSection || !isKeyLine(line, LabelSettings::keyName(key), &value))
                continue;
            const std::optional<int> number = parseInteger(value);
            if (!number)
                return {std::nullopt,
                        QStringLiteral("'%1' geçerli bir tam sayı değil (%2, %3)")
                            .arg(value, LabelSettings::keyName(key), QDir::toNativeSeparators(m_path))};
            s[key] = *number;
            // The first occurrence wins, so later duplicates have no effect.
            break;
        }
    }
    return {s, {}};
}

bool LabelSettingsFile::write(const LabelSettings& settings, QString* error) const
{
    bool exists = false;
    QStringList lines = fileLines(m_path, &exists);
    qsizetype start = -1; // the line after the section's header
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (const auto name = sectionOf(lines.at(i));
            name && name->compare(section, Qt::CaseInsensitive) == 0) {
            start = i + 1;
            break;
        }
    if (start < 0) {
        lines.append(u'[' + section + u']');
        start = lines.size();
    }
    for (int k = 0; k < LabelSettings::KeyCount; ++k) {
        const auto key = LabelSettings::Key(k);
        const QString line = LabelSettings::keyName(key) + u'=' + QString::number(settings[key]);
        // Insertions happen at or after start, so start stays valid for the next key while the
        // list grows.
        qsizetype end = start;
        bool replaced = false;
        for (; end < lines.size() && !sectionOf(lines.at(end)); ++end)
            if (isKeyLine(lines.at(end), LabelSettings::keyName(key))) {
                lines[end] = line;
                replaced = true;
                break;
            }
        if (!replaced) {
            // After the section's last key, before the blank lines that part it from the next.
            qsizetype at = end;
            // With [Options], EtiketX=30, a blank line and [Other], start is 1 and end is 3; at
            // moves back to 2, so the new key follows EtiketX directly.
            while (at > start && lines.at(at - 1).trimmed().isEmpty())
                --at;
            lines.insert(at, line);
        }
    }
    // QSaveFile writes to a temporary file and commit() puts it in place, so a failed write leaves
    // the old settings intact.
    QSaveFile f(m_path);
    if (QDir().mkpath(QFileInfo(m_path).absolutePath()) && f.open(QIODevice::WriteOnly)) {
        f.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
        if (f.commit())
            return true;
    }
    if (error)
        *error =
            QStringLiteral("\"%1\" yazılamadı: %2").arg(QDir::toNativeSeparators(m_path), f.errorString());
    return false;
}
