#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// The weight text of one scale frame, or nullopt when the frame holds no
// usable number. A frame signed "+" gives the 8 characters after the sign;
// an unsigned one the 8 from two characters before its point (so 123.456
// gives 23.456), with a "-" anywhere making it negative. A unit after the
// number (kg, g, lb) is dropped, and frames marked unstable ("US") or
// overloaded ("OL") give nothing. A text shorter than 5 characters counts
// as no number.
std::optional<QString> weightFromFrame(QByteArrayView frame);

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
    }
    qsizetype pending() const { return m_pending.size(); }

private:
    QByteArray m_pending;
    bool m_overflow = false;
};
