/*
 * Turns raw scale bytes into weight text, and weight text into grams. feed() collects bytes up to
 * a frame end and hands the frame to complete(), which keeps the weight found by weightFromFrame()
 * or counts the frame as unreadable. The pending bytes and overflow flag outlive a call, so a
 * frame may be split over several reads.
 */
#include "WeightParser.h"

#include <QRegularExpression>

namespace {

bool isNumberChar(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == ' ';
}

// Up to 8 characters from start, cut where the number ends, blanks trimmed.
QByteArray candidate(QByteArrayView frame, qsizetype start)
{
    QByteArrayView part = frame.sliced(start, std::min<qsizetype>(8, frame.size() - start));
    qsizetype end = 0;
    if (end < part.size() && part[end] == '-')
        ++end;
    while (end < part.size() && isNumberChar(part[end]))
        ++end;
    return part.first(end).toByteArray().trimmed();
}

bool marked(QByteArrayView frame)
{
    const QByteArray head = frame.toByteArray().trimmed();
    return head.startsWith("US") || head.startsWith("OL");
}

} // namespace

std::optional<QString> weightFromFrame(QByteArrayView frame)
{
    if (marked(frame))
        return std::nullopt;
    const qsizetype plus = frame.indexOf('+');
    const qsizetype minus = frame.indexOf('-');
    const qsizetype point = frame.indexOf('.');
    QByteArray text;
    if (plus >= 0) {
        text = candidate(frame, plus + 1);
    } else if (point >= 0) {
        // "-12.345" starts at the 1, giving "12.345", and gets its sign back below; "-1.234"
        // starts at the sign itself, which must not be doubled.
        text = candidate(frame, std::max<qsizetype>(0, point - 2));
        if (text.size() >= 5 && minus >= 0 && !text.startsWith('-'))
            text.prepend('-');
    } else if (minus >= 0) {
        // The sign is added after the length test: "-01234" passes, while "-1234" leaves four
        // digits and gives nothing.
        text = candidate(frame, minus + 1);
        if (text.size() >= 5)
            text.prepend('-');
    }
    if (text.size() < 5)
        return std::nullopt;
    return QString::fromLatin1(text);
}

std::optional<qint64> gramsFromWeight(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression number(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!number.match(t).hasMatch())
        return std::nullopt;
    const double value = t.toDouble();
    return qRound64(t.contains(QLatin1Char('.')) ? value * 1000 : value);
}

void WeightParser::complete()
{
    // Blank frames are ignored, so the LF of a CR LF pair does not count as unreadable.
    if (!m_overflow && !m_pending.trimmed().isEmpty()) {
        if (auto w = weightFromFrame(m_pending))
            m_weight = std::move(w);
        else if (!marked(m_pending))
            ++m_unreadable;
    } else if (m_overflow) {
        ++m_unreadable;
    }
    m_pending.clear();
    m_overflow = false;
}

std::optional<QString> WeightParser::feed(QByteArrayView bytes)
{
    // A later usable frame in the same bytes replaces an earlier one.
    m_weight.reset();
    for (const char c : bytes) {
        if (c == '\r' || c == '\n' || c == '\x03') {
            complete();
        } else if (c == '\x02') {
            m_pending.clear();
            m_overflow = false;
        } else if (m_overflow) {
            continue;
        } else if (m_pending.size() < maxFrame) {
            m_pending.append(c);
        } else {
            // Noise with no frame end in sight: skip to the next end.
            m_pending.clear();
            // The 65th byte without an end drops the frame, which counts once as unreadable when
            // its end comes.
            m_overflow = true;
        }
    }
    return std::exchange(m_weight, std::nullopt);
}
