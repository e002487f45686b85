/*
 * Converts text between QString and code page 1254 by table lookup, one byte per UTF-16 unit. The
 * first conversion builds both tables through iconv, and later ones share them unchanged. Text
 * from the engine is tried as UTF-8 first and goes through the table only when that fails.
 */
#include "Win1254.h"

#include <QHash>
#include <array>
#include <iconv.h>

namespace {

// The code page is single-byte: both directions are tables, built once from
// the C library's own converter.
struct Tables {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, char> fromUnicode;

    Tables()
    {
        iconv_t cd = iconv_open("UTF-16LE", "CP1254");
        for (int b = 0; b < 256; ++b) {
            char in = char(b);
            char out[4] = {};
            char* ip = &in;
            char* op = out;
            size_t il = 1, ol = sizeof out;
            char16_t u = u'?';
            // Two of the four output bytes left means exactly one UTF-16 unit was written.
            // Otherwise bytes below 128 stand for themselves and the rest become '?'.
            if (cd != iconv_t(-1) && iconv(cd, &ip, &il, &op, &ol) != size_t(-1) && ol == 2)
                u = char16_t(uchar(out[0]) | (uchar(out[1]) << 8));
            else if (b < 128)
                u = char16_t(b);
            toUnicode[size_t(b)] = u;
            // A '?' standing in for an unmapped byte stays out of the reverse table; only the real
            // '?' goes in.
            if (u != u'?' || b == '?')
                fromUnicode.insert(u, char(b));
        }
        if (cd != iconv_t(-1))
            iconv_close(cd);
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

} // namespace

QByteArray toWin1254(const QString& text)
{
    const Tables& t = tables();
    QByteArray out;
    out.resize(text.size());
    char* p = out.data();
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 128)
            *p++ = char(u);
        else
            *p++ = t.fromUnicode.value(u, '?');
    }
    return out;
}

QString fromWin1254(const char* data, qsizetype size)
{
    const Tables& t = tables();
    QString out(size, Qt::Uninitialized);
    QChar* p = out.data();
    for (qsizetype i = 0; i < size; ++i)
        *p++ = QChar(t.toUnicode[uchar(data[i])]);
    return out;
}

QString fromEngineText(const char* text)
{
    const QByteArray bytes(text);
    const QString utf8 = QString::fromUtf8(bytes);
    // Invalid UTF-8 decodes to the replacement character: a lone 0xFE, the code page's ş, sends
    // the whole text through the table.
    return utf8.contains(QChar::ReplacementCharacter) ? fromWin1254(bytes) : utf8;
}
