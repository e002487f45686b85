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
