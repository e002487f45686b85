#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testpdf {

// Ligature glyphs as separate letters: a face that has them makes pdftotext
// return "ﬁş" where the page says "fiş".
inline QString withoutLigatures(QString text)
{
    static const std::pair<char16_t, const char*> ligatures[] = {
        {u'\uFB00', "ff"}, {u'\uFB01', "fi"}, {u'\uFB02', "fl"}, {u'\uFB03', "ffi"}, {u'\uFB04', "ffl"}};
    for (const auto& [glyph, letters] : ligatures)
        text.replace(QChar(glyph), QLatin1String(letters));
    return text;
}

// The text of a PDF file (of one page where page > 0) as pdftotext lays it
// out; empty where it cannot be read.
inline QString text(const QString& file, int page = 0)
{
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    args << file << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return withoutLigatures(QString::fromUtf8(p.readAllStandardOutput()));
}

} // namespace testpdf
