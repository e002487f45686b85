#include "TurkishText.h"

QString upperTurkish(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        if (c == u'i')
            c = QChar(0x0130); // İ
        else
            c = c.toUpper(); // ı -> I is the ordinary mapping
    }
    return out;
}

QString lowerTurkish(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        if (c == u'I')
            c = QChar(0x0131); // ı
        else if (c == QChar(0x0130))
            c = u'i'; // Qt's simple mapping leaves İ as it is
        else
            c = c.toLower();
    }
    return out;
}

QString upperAsciiLetters(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return out;
}

QString foldTurkish(const QString& text)
{
    QString out = upperTurkish(text);
    out.replace(QChar(0x0130), u'I');
    return out;
}

bool sameFolded(const QString& a, const QString& b)
{
    return foldTurkish(a) == foldTurkish(b);
}

QString foldedColumnSql(const QString& column)
{
    // The Turkish collation upper-cases i to İ and ı to I, as upperTurkish() does.
    return QStringLiteral("REPLACE(UPPER(%1 COLLATE PXW_TURK), '%2', 'I')").arg(column, QChar(0x0130));
}

bool startsFolded(const QString& text, const QString& prefix)
{
    return foldTurkish(text).startsWith(foldTurkish(prefix));
}

QStringList storedSpellings(const QString& text)
{
    QStringList forms{upperTurkish(text), upperAsciiLetters(lowerTurkish(text))};
    forms.removeDuplicates();
    return forms;
}
