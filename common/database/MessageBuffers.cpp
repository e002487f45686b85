/*
 * Carries values between QVariant and the raw message buffers the engine exchanges. On the way in,
 * a statement's field descriptions give each parameter's type, length, scale and offset, and the
 * value is checked and written there with its null flag. On the way out, the same kind of
 * description drives the reverse conversion, one row at a time. Both directions must agree on
 * layout, scale and date epoch, so a type changed on one side needs the matching change on the
 * other.
 */
#include "MessageBuffers.h"

#include "DatabaseError.h"
#include "ParameterNames.h"
#include "ParameterValues.h"
#include "Win1254.h"

#include <QDateTime>
#include <cmath>
#include <cstring>
#include <limits>

using namespace Firebird;

namespace {

// ISC_DATE counts days from 17 November 1858; ISC_TIME tenths of milliseconds.
constexpr qint64 iscEpochJulianDay = 2400001;

// Midnight on 18 November 1858 gives date 1 and time 0; one second past midnight gives time 1000 *
// 10 = 10000.
ISC_TIMESTAMP toTimestamp(const QDateTime& dt)
{
    ISC_TIMESTAMP ts;
    ts.timestamp_date = ISC_DATE(dt.date().toJulianDay() - iscEpochJulianDay);
    ts.timestamp_time = ISC_TIME(dt.time().msecsSinceStartOfDay()) * 10;
    return ts;
}

QDateTime fromTimestamp(const ISC_TIMESTAMP& ts)
{
    // Dividing by 10 drops the tenths of a millisecond, which QTime cannot hold.
    return QDateTime(QDate::fromJulianDay(ts.timestamp_date + iscEpochJulianDay),
                     QTime::fromMSecsSinceStartOfDay(int(ts.timestamp_time / 10)));
}

QDateTime toDateTime(const QVariant& v)
{
    // A bare date stands for midnight of that day, so binding it to a timestamp gives time 0.
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

} // namespace

// The parameter count must match before anything is written, because put() indexes fields and
// values together. The buffer starts zeroed, so the bytes of a null value and any gaps between
// fields hold zeros.
void InputMessage::build(Statement& s, const QVariantList& params)
{
    if (unsigned(params.size()) != s.inFields.size())
        throw DatabaseError(QStringLiteral("Parametre sayısı uyuşmuyor: %1 beklenen, %2 verilen")
                                .arg(s.inFields.size())
                                .arg(params.size()));
    meta = s.inMeta;
    buffer.assign(s.inLength, 0);
    for (unsigned i = 0; i < s.inFields.size(); ++i) {
        const Statement::Field& f = s.inFields[i];
        const QVariant& v = params[int(i)];
        QByteArray text;
        if ((f.type == SQL_VARYING || f.type == SQL_TEXT) && !v.isNull()) {
            text = toText(v);
            if (unsigned(text.size()) > f.length) {
                // Text that is too long is an error in a statement that only reads: cut to a
                // length of 4, a search for "ABCDEF" would look for "ABCD" and could find another
                // row. A statement that writes stores the cut text instead.
                if (!s.writes)
                    throw DatabaseError(
                        QStringLiteral("Aranan metin sütundan uzun (%1 karakter, en çok %2): %3")
                            .arg(text.size())
                            .arg(f.length)
                            .arg(fromWin1254(text)),
                        {isc_arith_except, isc_string_truncation}, QStringLiteral("22001"));
                text.truncate(f.length);
            }
        }
        put(s, i, v, text);
    }
}

void InputMessage::put(const Statement& s, unsigned index, const QVariant& v, const QByteArray& text)
{
    const Statement::Field& f = s.inFields[index];
    unsigned char* p = buffer.data() + f.offset;
    auto* null = reinterpret_cast<short*>(buffer.data() + f.nullOffset);
    // The engine takes -1 in the indicator as null and 0 as a value; the field's own bytes are
    // then left as build() zeroed them.
    if (v.isNull()) {
        *null = -1;
        return;
    }
    *null = 0;
    switch (f.type) {
    // A varying field is a two-byte length followed by the text, so the text starts at p + 2 and
    // needs no padding.
    case SQL_VARYING: {
        const unsigned short n = ushort(std::min<qsizetype>(text.size(), f.length));
        std::memcpy(p, &n, 2);
        std::memcpy(p + 2, text.constData(), n);
        break;
    }
    case SQL_TEXT: {
        const unsigned n = unsigned(std::min<qsizetype>(text.size(), f.length));
        // A fixed-length field has no length of its own, so the rest is filled with blanks;
        // readField() strips them again.
        std::memset(p, ' ', f.length);
        std::memcpy(p, text.constData(), n);
        break;
    }
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        // The limits hold for the stored integer, before its scale is applied: at scale -2 the
        // largest SQL_SHORT, 32767, stands for 327.67.
        const qint64 low = f.type == SQL_SHORT  ? std::numeric_limits<qint16>::min()
                           : f.type == SQL_LONG ? std::numeric_limits<qint32>::min()
                                                : std::numeric_limits<qint64>::min();
        const qint64 high = f.type == SQL_SHORT  ? std::numeric_limits<qint16>::max()
                            : f.type == SQL_LONG ? std::numeric_limits<qint32>::max()
                                                 : std::numeric_limits<qint64>::max();
        const auto value = scaledInteger(v, f.scale);
        const qint64* n = std::get_if<qint64>(&value);
        // A null n means the conversion itself failed and the variant holds the problem; otherwise
        // the number was converted but does not fit the column. The range must be checked here,
        // since the narrowing casts below would silently change the value.
        if (!n || *n < low || *n > high)
            throw numberError(n ? NumberProblem{NumberProblem::OutOfRange} : std::get<NumberProblem>(value),
                              parameterName(s.sql, index), v, rangeText(low, high, f.scale));
        if (f.type == SQL_SHORT) {
            const qint16 x = qint16(*n);
            std::memcpy(p, &x, sizeof x);
        } else if (f.type == SQL_LONG) {
            const qint32 x = qint32(*n);
            std::memcpy(p, &x, sizeof x);
        } else {
            std::memcpy(p, n, sizeof *n);
        }
        break;
    }
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        const auto value = floating(v);
        const double* x = std::get_if<double>(&value);
        if (!x)
            throw numberError(std::get<NumberProblem>(value), parameterName(s.sql, index), v,
                              QStringLiteral("kayan noktalı sayı"));
        if (f.type == SQL_FLOAT) {
            const float y = float(*x);
            std::memcpy(p, &y, sizeof y);
        } else {
            std::memcpy(p, x, sizeof *x);
        }
        break;
    }
    case SQL_TIMESTAMP: {
        const ISC_TIMESTAMP ts = toTimestamp(toDateTime(v));
        std::memcpy(p, &ts, sizeof ts);
        break;
    }
    // Only the day part is copied; a time of day in the value is dropped.
    case SQL_TYPE_DATE: {
        const ISC_TIMESTAMP ts = toTimestamp(toDateTime(v));
        std::memcpy(p, &ts.timestamp_date, sizeof ts.timestamp_date);
        break;
    }
    case SQL_TYPE_TIME: {
        const ISC_TIME t = ISC_TIME(v.toTime().msecsSinceStartOfDay()) * 10;
        std::memcpy(p, &t, sizeof t);
        break;
    }
    case SQL_BOOLEAN:
        *p = v.toBool() ? 1 : 0;
        break;
    default:
        throw DatabaseError(QStringLiteral("Desteklenmeyen parametre türü %1").arg(f.type));
    }
}

namespace {

QVariant readField(const Statement::Field& f, const unsigned char* buffer)
{
    // Any nonzero indicator means null and gives an invalid QVariant, whatever the field's bytes
    // hold.
    if (*reinterpret_cast<const short*>(buffer + f.nullOffset))
        return {};
    const unsigned char* p = buffer + f.offset;
    // Without a scale the number stays an integer, qlonglong for SQL_INT64 and int for the smaller
    // types. With one it becomes a double: 1234 at scale -2 reads as 12.34, so a wide scaled
    // SQL_INT64 can lose its last digits.
    auto scaled = [&](qint64 n) -> QVariant {
        if (f.scale == 0)
            return f.type == SQL_INT64 ? QVariant(qlonglong(n)) : QVariant(int(n));
        return double(n) * std::pow(10.0, f.scale);
    };
    switch (f.type) {
    case SQL_VARYING: {
        unsigned short n;
        std::memcpy(&n, p, 2);
        return fromWin1254(reinterpret_cast<const char*>(p + 2), n);
    }
    // The padding cannot be told from blanks that were part of the text, so all trailing ones go:
    // "AB  " reads as "AB", and a field of blanks alone as length 0.
    case SQL_TEXT: {
        qsizetype n = f.length;
        while (n > 0 && p[n - 1] == ' ')
            --n;
        return fromWin1254(reinterpret_cast<const char*>(p), n);
    }
    case SQL_SHORT: {
        short x;
        std::memcpy(&x, p, sizeof x);
        return scaled(x);
    }
    case SQL_LONG: {
        qint32 x;
        std::memcpy(&x, p, sizeof x);
        return scaled(x);
    }
    case SQL_INT64: {
        qint64 x;
        std::memcpy(&x, p, sizeof x);
        return scaled(x);
    }
    case SQL_FLOAT: {
        float x;
        std::memcpy(&x, p, sizeof x);
        return double(x);
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double x;
        std::memcpy(&x, p, sizeof x);
        return x;
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP ts;
        std::memcpy(&ts, p, sizeof ts);
        return fromTimestamp(ts);
    }
    case SQL_TYPE_DATE: {
        ISC_DATE date;
        std::memcpy(&date, p, sizeof date);
        return QDate::fromJulianDay(date + iscEpochJulianDay);
    }
    case SQL_TYPE_TIME: {
        ISC_TIME t;
        std::memcpy(&t, p, sizeof t);
        return QTime::fromMSecsSinceStartOfDay(int(t / 10));
    }
    case SQL_BOOLEAN:
        return bool(*p);
    default:
        return {}; // blobs and arrays are not part of the store database
    }
}

} // namespace

// Values are added in the order of outFields, one for each field even when null, so that positions
// stay in step with the columns handed to Row.
Row readRow(const Statement& s, const unsigned char* buffer)
{
    QVariantList values;
    values.reserve(qsizetype(s.outFields.size()));
    for (const Statement::Field& f : s.outFields)
        values << readField(f, buffer);
    return Row(s.columns, std::move(values));
}
