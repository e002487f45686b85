#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <utility>

// The weight text of one scale frame, or nullopt when the frame holds no
// usable number. A frame signed "+" gives the 8 characters after the sign;
// an unsigned one the 8 from two characters before its point (so 123.456
// gives 23.456), with a "-" anywhere making it negative. A unit after the
// number (kg, g, lb) is dropped, and frames marked unstable ("US") or
// overloaded ("OL") give nothing. A text shorter than 5 characters counts
// as no number.
std::optional<QString> weightFromFrame(QByteArrayView frame);

// The grams a weight text stands for: with a decimal point (or comma) it is
// kilograms ("1.234", "0001.234", "01.250" are 1234 and 1250 g), without one
// grams ("01234"). Rounded to the gram; nullopt for a text that is no number.
std::optional<qint64> gramsFromWeight(const QString& text);

// Assembles frames from the bytes of successive reads. A frame ends at CR,
// LF or ETX; an STX starts it afresh. The tail after the last end is kept for
// the next read, and dropped when it grows longer than any frame.
class WeightParser {
public:
    static constexpr qsizetype maxFrame = 64;

    // The weight of the last usable frame completed by these bytes.
    std::optional<QString> feed(QByteArrayView bytes);
    void reset()
    {
        m_pending.clear();
        m_overflow = false;
        m_unreadable = 0;
    }
    qsizetype pending() const { return m_pending.size(); }
    // How many frames held no weight and no scale status (US, OL) since the
    // last call: what the scale sends is not understood.
    int takeUnreadable() { return std::exchange(m_unreadable, 0); }

private:
    void complete();

    QByteArray m_pending;
    bool m_overflow = false;
    int m_unreadable = 0;
    std::optional<QString> m_weight;
};
