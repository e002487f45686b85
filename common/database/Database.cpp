#include "Database.h"

#include "Logging.h"
#include "Win1254.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <clocale>
#include <cmath>
#include <cstring>
#include <firebird/Interface.h>
#include <limits>
#include <unordered_map>
#include <variant>
#include <vector>

#ifndef Q_OS_WIN
#include <langinfo.h>
#endif

using namespace Firebird;

namespace {

IMaster* master()
{
    static IMaster* m = fb_get_master_interface();
    return m;
}

QString decodeMessage(const char* text)
{
    const QByteArray bytes(text);
    const QString utf8 = QString::fromUtf8(bytes);
    return utf8.contains(QChar::ReplacementCharacter) ? fromWin1254(bytes) : utf8;
}

DatabaseError errorFrom(const IStatus* status)
{
    char text[4096] = {};
    master()->getUtilInterface()->formatStatus(text, sizeof text - 1, const_cast<IStatus*>(status));
    QList<long> codes;
    long systemError = 0;
    const intptr_t* v = status->getErrors();
    while (v && *v != isc_arg_end) {
        switch (v[0]) {
        case isc_arg_gds:
            codes << long(v[1]);
            v += 2;
            break;
        case isc_arg_unix:
        case isc_arg_win32:
            if (!systemError)
                systemError = long(v[1]);
            v += 2;
            break;
        case isc_arg_cstring:
            v += 3;
            break;
        default:
            v += 2;
        }
    }
    char state[FB_SQLSTATE_SIZE] = {};
    fb_sqlstate(state, status->getErrors());
    return DatabaseError::fromEngine(decodeMessage(text).trimmed(), codes, QString::fromLatin1(state),
                                     systemError);
}

// Runs `f`, turning the client library's exception into a DatabaseError.
template <typename F> auto guarded(F&& f) -> decltype(f())
{
    try {
        return f();
    } catch (const FbException& e) {
        throw errorFrom(e.getStatus());
    }
}

// ISC_DATE counts days from 17 November 1858; ISC_TIME tenths of milliseconds.
constexpr qint64 iscEpochJulianDay = 2400001;

ISC_TIMESTAMP toTimestamp(const QDateTime& dt)
{
    ISC_TIMESTAMP ts;
    ts.timestamp_date = ISC_DATE(dt.date().toJulianDay() - iscEpochJulianDay);
    ts.timestamp_time = ISC_TIME(dt.time().msecsSinceStartOfDay()) * 10;
    return ts;
}

QDateTime fromTimestamp(const ISC_TIMESTAMP& ts)
{
    return QDateTime(QDate::fromJulianDay(ts.timestamp_date + iscEpochJulianDay),
                     QTime::fromMSecsSinceStartOfDay(int(ts.timestamp_time / 10)));
}

QDateTime toDateTime(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

// A number bound for a numeric parameter could not be taken as the engine
// would take it; the caller names the parameter.
struct NumberProblem {
    enum Kind { OutOfRange, NotANumber } kind;
};

// Decimal text as people and programs write it: optional sign, digits with a
// point or a (Turkish) comma, optional exponent; blanks around it are allowed.
struct DecimalText {
    bool negative = false;
    QString digits;      // integer and fraction digits, leading zeros dropped
    qint64 exponent = 0; // value = digits * 10^exponent
};

std::optional<DecimalText> parseDecimal(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*([+-]?)([0-9]*)(?:[.,]([0-9]*))?(?:[eE]([+-]?[0-9]{1,9}))?\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch() || (m.capturedLength(2) == 0 && m.capturedLength(3) == 0))
        return std::nullopt;
    DecimalText d;
    d.negative = m.captured(1) == QLatin1String("-");
    d.digits = m.captured(2) + m.captured(3);
    d.exponent = m.captured(4).toLongLong() - m.capturedLength(3);
    qsizetype zeros = 0;
    while (zeros < d.digits.size() && d.digits.at(zeros) == QLatin1Char('0'))
        ++zeros;
    d.digits.remove(0, zeros);
    return d;
}

constexpr qint64 int64Max = std::numeric_limits<qint64>::max();

// digits * 10^shift, rounded half away from zero, exactly; nullopt beyond 64 bits.
std::optional<qint64> scaledDecimal(const DecimalText& d, qint64 shift)
{
    if (d.digits.isEmpty())
        return 0;
    QString kept = d.digits;
    bool roundUp = false;
    if (shift < 0) {
        const qint64 keep = d.digits.size() + shift;
        if (keep < 0)
            return 0;
        roundUp = d.digits.at(qsizetype(keep)) >= QLatin1Char('5');
        kept = d.digits.left(qsizetype(keep));
        shift = 0;
    }
    if (kept.size() + shift > 19)
        return std::nullopt;
    // At most 19 digits: below 10^19, which an unsigned 64-bit number holds.
    quint64 n = 0;
    for (QChar c : std::as_const(kept))
        n = n * 10 + unsigned(c.digitValue());
    for (qint64 i = 0; i < shift; ++i)
        n *= 10;
    if (roundUp)
        ++n;
    if (n > quint64(int64Max) + (d.negative ? 1 : 0))
        return std::nullopt;
    return d.negative ? qint64(0 - n) : qint64(n);
}

bool isIntegral(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
        return true;
    default:
        return false;
    }
}

// The value as the column's scaled integer (NUMERIC(9,2) holds 12.5 as 1250),
// or why it cannot be one. The caller checks the column's own range.
std::variant<qint64, NumberProblem> scaledInteger(const QVariant& v, int scale)
{
    const qint64 shift = -scale;
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        const auto d = parseDecimal(v.toString());
        if (!d)
            return NumberProblem{NumberProblem::NotANumber};
        const auto n = scaledDecimal(*d, d->exponent + shift);
        if (!n)
            return NumberProblem{NumberProblem::OutOfRange};
        return *n;
    }
    if (v.typeId() == QMetaType::ULongLong) {
        if (v.toULongLong() > quint64(int64Max))
            return NumberProblem{NumberProblem::OutOfRange};
    }
    if (isIntegral(v) || v.typeId() == QMetaType::ULongLong) {
        qint64 n = v.toLongLong();
        for (qint64 i = 0; i < shift; ++i) {
            if (n > int64Max / 10 || n < std::numeric_limits<qint64>::min() / 10)
                return NumberProblem{NumberProblem::OutOfRange};
            n *= 10;
        }
        return n;
    }
    bool ok = false;
    const double x = v.toDouble(&ok);
    if (!ok)
        return NumberProblem{NumberProblem::NotANumber};
    const double scaled = x * std::pow(10.0, double(shift));
    // 2^63 is exact as a double; anything at or beyond it cannot be rounded into 64 bits.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(scaled) || scaled >= limit || scaled < -limit)
        return NumberProblem{NumberProblem::OutOfRange};
    return qint64(std::llround(scaled));
}

std::variant<double, NumberProblem> floating(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        QString text = v.toString().trimmed();
        if (!parseDecimal(text))
            return NumberProblem{NumberProblem::NotANumber};
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double x = text.toDouble(&ok);
        if (!ok)
            return NumberProblem{NumberProblem::OutOfRange};
        return x;
    }
    bool ok = false;
    const double x = v.toDouble(&ok);
    if (!ok)
        return NumberProblem{NumberProblem::NotANumber};
    return x;
}

QByteArray toText(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QByteArrayLiteral("True") : QByteArrayLiteral("False");
    case QMetaType::QDate:
        return toWin1254(v.toDate().toString(QStringLiteral("dd.MM.yyyy")));
    case QMetaType::QDateTime:
        return toWin1254(v.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    default:
        return toWin1254(v.toString());
    }
}

bool isIdentifier(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return re.match(name).hasMatch();
}

} // namespace

// ---------------------------------------------------------------------------

class Statement {
public:
    struct Field {
        unsigned type = 0;
        unsigned length = 0;
        int scale = 0;
        unsigned subType = 0;
        unsigned offset = 0;
        unsigned nullOffset = 0;
    };

    IStatement* stmt = nullptr;
    unsigned type = 0;
    IMessageMetadata* inMeta = nullptr;
    IMessageMetadata* outMeta = nullptr;
    std::vector<Field> inFields, outFields;
    unsigned inLength = 0, outLength = 0;
    QSharedPointer<Row::Columns> columns;
    bool writes = false; // INSERT / UPDATE / DELETE: text is cut to its column
    QString sql;

    ~Statement()
    {
        if (inMeta)
            inMeta->release();
        if (outMeta)
            outMeta->release();
        if (stmt)
            stmt->release();
    }

    static std::vector<Field> fields(ThrowStatusWrapper& st, IMessageMetadata* meta)
    {
        std::vector<Field> out;
        const unsigned n = meta->getCount(&st);
        for (unsigned i = 0; i < n; ++i) {
            Field f;
            f.type = meta->getType(&st, i) & ~1u;
            f.length = meta->getLength(&st, i);
            f.scale = meta->getScale(&st, i);
            f.subType = unsigned(meta->getSubType(&st, i));
            f.offset = meta->getOffset(&st, i);
            f.nullOffset = meta->getNullOffset(&st, i);
            out.push_back(f);
        }
        return out;
    }
};

struct Database::Impl {
    IStatus* statusObject = master()->getStatus();
    ThrowStatusWrapper st{statusObject};
    IAttachment* att = nullptr;
    ITransaction* tra = nullptr;
    // The attachment whose transaction commits together with this one's.
    Impl* partner = nullptr;
    bool first = false;    // this side is prepared and committed first
    QByteArray commitMark; // written with each prepare: names the pair in RDB$TRANSACTIONS
    std::unordered_map<QString, std::unique_ptr<Statement>> statements;

    ~Impl() { statusObject->dispose(); }

    static constexpr unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                            isc_tpb_rec_version, isc_tpb_nowait};

    // A transaction whose work failed and whose rollback the engine refused
    // (a full disk, a server that lost its file): it still holds its rows, so
    // nothing else runs until it is rolled back. `doomedCommits`: it is the
    // own side of a pair whose shared side has committed, so it is committed.
    ITransaction* doomed = nullptr;
    bool doomedCommits = false;
    quint64 undone = 0;

    void startTransaction() { tra = att->startTransaction(&st, sizeof tpb, tpb); }

    // Undoes the work of the open transaction after a failure.
    void undo()
    {
        if (!tra)
            return;
        ++undone;
        try {
            tra->rollback(&st);
        } catch (const FbException& e) {
            // Kept aside to be rolled back before anything else runs, unless the server has
            // ended it with the connection or one is kept aside already.
            if (!lost(e.getStatus()) && !doomed)
                doomed = tra;
            else
                tra->release();
        }
        tra = nullptr;
    }

    // A live transaction to work in: the doomed one rolled back first.
    void ready()
    {
        if (doomed) {
            try {
                if (doomedCommits)
                    doomed->commit(&st);
                else
                    doomed->rollback(&st);
            } catch (const FbException& e) {
                if (!lost(e.getStatus()))
                    throw;
                doomed->release();
            }
            doomed = nullptr;
            doomedCommits = false;
        }
        if (!tra)
            startTransaction();
    }

    static bool lost(const IStatus* status)
    {
        for (const intptr_t* v = status->getErrors(); v && *v != isc_arg_end; v += 2)
            if (v[0] == isc_arg_gds &&
                (v[1] == isc_network_error || v[1] == isc_lost_db_connection || v[1] == isc_net_read_err ||
                 v[1] == isc_net_write_err || v[1] == isc_conn_lost || v[1] == isc_att_shutdown))
                return true;
        return false;
    }

    // Both sides land or neither: each is prepared (from then on it survives a
    // crash in limbo), then each is committed, the shared side first both
    // times. Its prepare carries the mark that tells this till's transactions
    // from other tills' on the server; the till's own file needs none. The
    // shared side's locks (an item's stock, the cash book) go with its commit,
    // before the own file's. A crash in between is settled when the two are
    // joined again (shareTransactionWith).
    void commitBoth()
    {
        Impl* shared = first ? this : partner;
        Impl* own = first ? partner : this;
        try {
            shared->tra->prepare(&shared->st, unsigned(commitMark.size()),
                                 reinterpret_cast<const unsigned char*>(commitMark.constData()));
            own->tra->prepare(&own->st, 0, nullptr);
        } catch (...) {
            // Neither side has committed: both are undone, and both go on.
            own->undo();
            shared->undo();
            throw;
        }
        try {
            shared->tra->commit(&shared->st);
        } catch (...) {
            own->undo();
            shared->undo();
            throw;
        }
        shared->tra = nullptr;
        try {
            own->tra->commit(&own->st);
        } catch (const FbException&) {
            // The shared side stands: the own side follows it as soon as the
            // engine lets it, before anything else runs on the own file.
            if (!own->doomed) {
                own->doomed = own->tra;
                own->doomedCommits = true;
            } else {
                own->tra->release(); // in limbo: settled as committed when the two are joined again
            }
        }
        own->tra = nullptr;
    }

    // The transactions in limbo: those prepared with `mark`, and those without
    // a description (the own file's, and on a server other programs').
    struct Limbo {
        std::vector<ISC_UINT64> marked, undescribed;
    };
    Limbo limbo(const QByteArray& mark)
    {
        std::vector<ISC_UINT64> all;
        {
            const unsigned char items[] = {isc_info_limbo, isc_info_end};
            std::vector<unsigned char> info(32768);
            att->getInfo(&st, sizeof items, items, unsigned(info.size()), info.data());
            for (const unsigned char* p = info.data(); *p != isc_info_end && *p != isc_info_truncated;) {
                const unsigned char item = *p++;
                const unsigned length = unsigned(p[0]) | unsigned(p[1]) << 8;
                p += 2;
                if (item == isc_info_limbo) {
                    ISC_UINT64 id = 0;
                    std::memcpy(&id, p, std::min<unsigned>(length, sizeof id));
                    all.push_back(id);
                }
                p += length;
            }
        }
        Limbo out;
        if (all.empty())
            return out;
        std::unordered_map<ISC_UINT64, QByteArray> described;
        // A limbo transaction's own record versions cannot be read: they are passed over.
        static const unsigned char readerTpb[] = {isc_tpb_version3,    isc_tpb_read,   isc_tpb_read_committed,
                                                  isc_tpb_rec_version, isc_tpb_nowait, isc_tpb_ignore_limbo};
        ITransaction* reader = att->startTransaction(&st, sizeof readerTpb, readerTpb);
        try {
            const QByteArray sql =
                "SELECT CAST(RDB$TRANSACTION_ID AS VARCHAR(24)), CAST(RDB$TRANSACTION_DESCRIPTION "
                "AS VARCHAR(250) CHARACTER SET OCTETS) FROM RDB$TRANSACTIONS";
            IStatement* stmt =
                att->prepare(&st, reader, 0, sql.constData(), 1, IStatement::PREPARE_PREFETCH_METADATA);
            IMessageMetadata* meta = stmt->getOutputMetadata(&st);
            std::vector<unsigned char> buffer(meta->getMessageLength(&st));
            IResultSet* rs = stmt->openCursor(&st, reader, nullptr, nullptr, meta, 0);
            const auto varying = [&](unsigned field) {
                if (*reinterpret_cast<const short*>(buffer.data() + meta->getNullOffset(&st, field)))
                    return QByteArray();
                const unsigned offset = meta->getOffset(&st, field);
                unsigned short length = 0;
                std::memcpy(&length, buffer.data() + offset, sizeof length);
                return QByteArray(reinterpret_cast<const char*>(buffer.data() + offset + 2), length);
            };
            while (rs->fetchNext(&st, buffer.data()) == IStatus::RESULT_OK)
                described[varying(0).trimmed().toULongLong()] = varying(1);
            rs->close(&st);
            meta->release();
            stmt->free(&st);
            reader->commit(&st);
        } catch (...) {
            reader->release();
            throw;
        }
        for (const ISC_UINT64 id : all) {
            const auto it = described.find(id);
            if (it == described.end())
                out.undescribed.push_back(id);
            else if (it->second == mark)
                out.marked.push_back(id);
        }
        return out;
    }

    void settle(ISC_UINT64 id, bool commit)
    {
        unsigned char bytes[8];
        std::memcpy(bytes, &id, sizeof bytes);
        ITransaction* t = att->reconnectTransaction(&st, id <= 0xFFFFFFFFu ? 4 : 8, bytes);
        if (commit)
            t->commit(&st);
        else
            t->rollback(&st);
    }

    IXpbBuilder* connectionParams(const QString& user, const QString& password, bool creating, int pageSize)
    {
        IXpbBuilder* dpb = master()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        // File names travel as UTF-8 whatever the client's character set:
        // the connection's WIN1254 is for the data, not for the path.
        dpb->insertTag(&st, isc_dpb_utf8_filename);
        dpb->insertString(&st, isc_dpb_user_name, user.toUtf8().constData());
        dpb->insertString(&st, isc_dpb_password, password.toUtf8().constData());
        dpb->insertString(&st, isc_dpb_lc_ctype, "WIN1254");
        dpb->insertInt(&st, isc_dpb_sql_dialect, 1);
        if (creating) {
            dpb->insertString(&st, isc_dpb_set_db_charset, "WIN1254");
            dpb->insertInt(&st, isc_dpb_page_size, pageSize);
        }
        return dpb;
    }

    void releaseStatements() { statements.clear(); }
};

Database::Database() : d(std::make_unique<Impl>()) {}

Database::~Database()
{
    const QString path = m_path;
    try {
        close();
    } catch (const DatabaseError& e) {
        // The destructor cannot report to the user; the engine keeps what was committed.
        qCWarning(lcDatabase, "closing %s: %s", qPrintable(path), qPrintable(e.text()));
    }
}

namespace {

QString clientPath(const QString& path, bool creating)
{
    if (DatabasePath::isServerPath(path))
        return path;
    return creating ? QFileInfo(path).absoluteFilePath() : DatabasePath::resolveLocal(path);
}

// The client library converts a file name from UTF-8 to the character set of
// the locale before it opens the file. Qt names files in UTF-8 whatever the
// locale says; under a plain "C" locale the two would disagree on every
// Turkish letter, so the character type is made UTF-8 once.
void agreeOnUtf8FileNames()
{
#ifndef Q_OS_WIN
    static const bool agreed = [] {
        if (qstrcmp(nl_langinfo(CODESET), "UTF-8") == 0)
            return true;
        if (std::setlocale(LC_CTYPE, "C.UTF-8"))
            return true;
        qCWarning(lcDatabase, "no UTF-8 locale: file names with Turkish letters will not open");
        return false;
    }();
    Q_UNUSED(agreed);
#endif
}

} // namespace

void Database::connect(const QString& path, const DatabaseLogin& login, bool creating, int pageSize)
{
    close();
    if (path.trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("Veri yolu boş: açılacak veritabanı belirtilmedi."));
    agreeOnUtf8FileNames();
    guarded([&] {
        IXpbBuilder* dpb = d->connectionParams(login.userFor(path), login.password, creating, pageSize);
        IProvider* provider = master()->getDispatcher();
        const QByteArray target = clientPath(path, creating).toUtf8();
        try {
            const unsigned length = dpb->getBufferLength(&d->st);
            const unsigned char* buffer = dpb->getBuffer(&d->st);
            d->att = creating ? provider->createDatabase(&d->st, target.constData(), length, buffer)
                              : provider->attachDatabase(&d->st, target.constData(), length, buffer);
        } catch (...) {
            dpb->dispose();
            provider->release();
            throw;
        }
        dpb->dispose();
        provider->release();
        d->startTransaction();
    });
    m_path = path;
}

void Database::open(const QString& path, const DatabaseLogin& login)
{
    connect(path, login, false, 0);
}

void Database::create(const QString& path, const DatabaseLogin& login, int pageSize)
{
    connect(path, login, true, pageSize);
}

bool Database::isOpen() const
{
    return d->att != nullptr;
}

namespace {

// Names the pair of a till's two files among the transactions of a shared server.
QByteArray markFor(const QString& firstPath, const QString& secondPath)
{
    const QByteArray who = QSysInfo::machineUniqueId() + '|' + QSysInfo::machineHostName().toUtf8() + '|' +
                           firstPath.toUtf8() + '|' + secondPath.toUtf8();
    return "tezvan " + QCryptographicHash::hash(who, QCryptographicHash::Sha1).toHex();
}

} // namespace

void Database::shareTransactionWith(Database& own)
{
    if (&own == this || d->partner == own.d.get())
        return;
    if (!isOpen() || !own.isOpen())
        throw DatabaseError(QStringLiteral("Veritabanı bağlantısı açık değil."));
    if (d->partner || own.d->partner)
        throw DatabaseError(QStringLiteral("Bağlantı zaten başka bir bağlantıyla ortak çalışıyor."));
    commit();
    own.commit();
    const QByteArray mark = markFor(m_path, own.m_path);
    guarded([&] {
        // What a crash inside a commit left behind. The own file is prepared
        // only once the shared side is, and committed only after it: an own
        // transaction in limbo was committed on the shared side unless that
        // side still has one of this till's in limbo too.
        //
        // A server keeps the description of a prepare it has carried out, so
        // there only this till's marked transactions are touched: one without
        // a description is another program's. A file the engine opens in this
        // process is this till's alone, and a crash in the middle of a prepare
        // can leave it without the description.
        const Impl::Limbo shared = d->limbo(mark);
        const Impl::Limbo ownLimbo = own.d->limbo(mark);
        std::vector<ISC_UINT64> ours = shared.marked;
        if (!DatabasePath::isServerPath(m_path))
            ours.insert(ours.end(), shared.undescribed.begin(), shared.undescribed.end());
        const bool committed = ours.empty();
        for (const auto* ids : {&ownLimbo.marked, &ownLimbo.undescribed})
            for (const ISC_UINT64 id : *ids)
                own.d->settle(id, committed);
        for (const ISC_UINT64 id : ours)
            d->settle(id, false);
    });
    d->partner = own.d.get();
    own.d->partner = d.get();
    d->first = true;
    own.d->first = false;
    d->commitMark = mark;
    own.d->commitMark = mark;
}

bool Database::sharesTransaction() const
{
    return d->partner != nullptr;
}

// Commits both sides and lets each go on alone.
void Database::endSharing()
{
    Impl* other = d->partner;
    if (!other)
        return;
    std::optional<DatabaseError> failure;
    try {
        guarded([&] {
            d->ready();
            other->ready();
            d->commitBoth();
        });
    } catch (const DatabaseError& e) {
        failure = e;
    }
    other->partner = nullptr;
    d->partner = nullptr;
    guarded([&] {
        other->ready();
        d->ready();
    });
    if (failure)
        throw *failure;
}

void Database::close()
{
    if (!d->att)
        return;
    std::optional<DatabaseError> shared;
    try {
        endSharing();
    } catch (const DatabaseError& e) {
        shared = e;
    }
    d->releaseStatements();
    m_savepoints = 0;
    std::optional<DatabaseError> failure;
    try {
        guarded([&] {
            if (d->tra) {
                d->tra->commit(&d->st);
                d->tra = nullptr;
            }
        });
    } catch (const DatabaseError& e) {
        failure = e;
    }
    try {
        guarded([&] {
            if (d->tra) {
                d->tra->rollback(&d->st);
                d->tra = nullptr;
            }
            if (d->doomed) {
                if (d->doomedCommits)
                    d->doomed->commit(&d->st);
                else
                    d->doomed->rollback(&d->st);
                d->doomed = nullptr;
            }
            d->att->detach(&d->st);
            d->att = nullptr;
        });
    } catch (const DatabaseError&) {
        for (ITransaction* t : {d->tra, d->doomed})
            if (t)
                t->release();
        d->att->release();
        d->tra = nullptr;
        d->doomed = nullptr;
        d->att = nullptr;
    }
    m_path.clear();
    if (shared)
        throw *shared;
    if (failure)
        throw *failure;
}

void Database::commit()
{
    if (!d->att)
        throw DatabaseError(QStringLiteral("Veritabanı bağlantısı açık değil."));
    guarded([&] {
        d->ready();
        if (d->partner)
            d->partner->ready();
    });
    m_savepoints = 0;
    try {
        guarded([&] {
            m_engineCalls += 2;
            if (d->partner) {
                d->commitBoth();
            } else {
                d->tra->commit(&d->st);
                d->tra = nullptr;
            }
        });
    } catch (const DatabaseError&) {
        // The unit that failed is undone before anyone is told: a later commit
        // must not write out what the user was told had failed.
        d->undo();
        throw;
    }
    // The work stands; a new transaction that cannot start yet is started by
    // the next statement.
    try {
        guarded([&] {
            if (d->partner)
                d->partner->ready();
            d->ready();
        });
    } catch (const DatabaseError& e) {
        qCWarning(lcDatabase, "after a commit: %s", qPrintable(e.text()));
    }
}

quint64 Database::undoneUnits() const
{
    return d->undone + (d->partner ? d->partner->undone : 0);
}

Statement& Database::statement(const QString& sql)
{
    if (!d->att)
        throw DatabaseError(QStringLiteral("Veritabanı bağlantısı açık değil."));
    guarded([&] { d->ready(); });
    auto it = d->statements.find(sql);
    if (it != d->statements.end())
        return *it->second;
    auto s = std::make_unique<Statement>();
    s->sql = sql;
    guarded([&] {
        ThrowStatusWrapper& st = d->st;
        ++m_engineCalls;
        s->stmt = d->att->prepare(&st, d->tra, 0, toWin1254(sql).constData(), 1,
                                  IStatement::PREPARE_PREFETCH_METADATA);
        s->type = s->stmt->getType(&st);
        s->writes = s->type == isc_info_sql_stmt_insert || s->type == isc_info_sql_stmt_update ||
                    s->type == isc_info_sql_stmt_delete || s->type == isc_info_sql_stmt_exec_procedure;
        s->inMeta = s->stmt->getInputMetadata(&st);
        s->inFields = Statement::fields(st, s->inMeta);
        s->inLength = s->inMeta->getMessageLength(&st);
        s->outMeta = s->stmt->getOutputMetadata(&st);
        s->outFields = Statement::fields(st, s->outMeta);
        s->outLength = s->outMeta->getMessageLength(&st);
        auto cols = QSharedPointer<Row::Columns>::create();
        for (unsigned i = 0; i < s->outFields.size(); ++i) {
            QString name = decodeMessage(s->outMeta->getAlias(&st, i)).toUpper();
            if (name.isEmpty())
                name = decodeMessage(s->outMeta->getField(&st, i)).toUpper();
            cols->index.insert(name, int(i));
            cols->names << name;
        }
        s->columns = cols;
    });
    Statement& ref = *s;
    d->statements.emplace(sql, std::move(s));
    return ref;
}

namespace {

// The SQL text with its string literals blanked, so that a '?' or a comma
// inside quotes is not taken for a parameter or a separator.
QString withoutLiterals(const QString& sql)
{
    QString out = sql;
    bool quoted = false;
    for (QChar& c : out) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (quoted)
            c = QLatin1Char(' ');
    }
    return out;
}

// Splits at the commas that are not inside parentheses.
QStringList topLevelItems(const QString& list)
{
    QStringList items;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QChar c = list.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            items << list.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    items << list.mid(start).trimmed();
    return items;
}

// What a person reading an error should call parameter `index`: the column it
// is written to or compared with where the SQL says so, else its number.
QString parameterName(const QString& sql, unsigned index)
{
    const QString text = withoutLiterals(sql);
    static const QRegularExpression insert(
        QStringLiteral("^\\s*INSERT\\s+INTO\\s+(\\w+)\\s*\\(([^)]*)\\)\\s*VALUES\\s*\\((.*)\\)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = insert.match(text);
    if (m.hasMatch()) {
        const QStringList columns = topLevelItems(m.captured(2));
        const QStringList values = topLevelItems(m.captured(3));
        unsigned seen = 0;
        for (qsizetype i = 0; i < values.size() && i < columns.size(); ++i) {
            const unsigned marks = unsigned(values.at(i).count(QLatin1Char('?')));
            if (index < seen + marks)
                return marks == 1 && values.at(i) == QLatin1String("?")
                           ? m.captured(1).toUpper() + QLatin1Char('.') + columns.at(i).toUpper()
                           : QStringLiteral("%1. parametre").arg(index + 1);
            seen += marks;
        }
    }
    qsizetype at = -1;
    for (unsigned i = 0; i <= index; ++i) {
        at = text.indexOf(QLatin1Char('?'), at + 1);
        if (at < 0)
            return QStringLiteral("%1. parametre").arg(index + 1);
    }
    static const QRegularExpression compared(
        QStringLiteral("([A-Za-z_][\\w$.]*)\\s*(=|<>|!=|<=|>=|<|>)\\s*$"));
    const QRegularExpressionMatch c = compared.match(text.left(at));
    if (c.hasMatch())
        return c.captured(1).toUpper();
    return QStringLiteral("%1. parametre").arg(index + 1);
}

// The range of a scaled integer column as text: "-327.68 .. 327.67".
QString rangeText(qint64 low, qint64 high, int scale)
{
    auto show = [scale](qint64 n) {
        if (scale == 0)
            return QString::number(n);
        const QString digits = QString::number(n < 0 ? -(n + 1) + 1ULL : quint64(n))
                                   .rightJustified(-scale + 1, QLatin1Char('0'));
        return (n < 0 ? QStringLiteral("-") : QString()) + digits.left(digits.size() + scale) +
               QLatin1Char('.') + digits.right(-scale);
    };
    return show(low) + QStringLiteral(" .. ") + show(high);
}

DatabaseError numberError(const NumberProblem& p, const QString& name, const QVariant& v,
                          const QString& range)
{
    if (p.kind == NumberProblem::NotANumber)
        return DatabaseError(QStringLiteral("Sayı değil: %1 için verilen \"%2\"").arg(name, v.toString()),
                             {isc_convert_error}, QStringLiteral("22018"));
    return DatabaseError(QStringLiteral("Sayı sütuna sığmıyor: %1 için verilen %2 (alabileceği: %3)")
                             .arg(name, v.toString(), range),
                         {isc_arith_except, isc_numeric_out_of_range}, QStringLiteral("22003"));
}

// The input message of one execution. Written text is cut to its column; in
// a comparison a longer text is passed whole, so that the engine refuses it
// (string truncation) instead of matching a row by the text's first part.
struct InputMessage {
    std::vector<unsigned char> buffer;
    IMessageMetadata* meta = nullptr;

    void build(Statement& s, const QVariantList& params)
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

    void put(const Statement& s, unsigned index, const QVariant& v, const QByteArray& text)
    {
        const Statement::Field& f = s.inFields[index];
        unsigned char* p = buffer.data() + f.offset;
        auto* null = reinterpret_cast<short*>(buffer.data() + f.nullOffset);
        if (v.isNull()) {
            *null = -1;
            return;
        }
        *null = 0;
        switch (f.type) {
        case SQL_VARYING: {
            const unsigned short n = ushort(std::min<qsizetype>(text.size(), f.length));
            std::memcpy(p, &n, 2);
            std::memcpy(p + 2, text.constData(), n);
            break;
        }
        case SQL_TEXT: {
            const unsigned n = unsigned(std::min<qsizetype>(text.size(), f.length));
            std::memset(p, ' ', f.length);
            std::memcpy(p, text.constData(), n);
            break;
        }
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            const qint64 low = f.type == SQL_SHORT  ? std::numeric_limits<qint16>::min()
                               : f.type == SQL_LONG ? std::numeric_limits<qint32>::min()
                                                    : std::numeric_limits<qint64>::min();
            const qint64 high = f.type == SQL_SHORT  ? std::numeric_limits<qint16>::max()
                                : f.type == SQL_LONG ? std::numeric_limits<qint32>::max()
                                                     : std::numeric_limits<qint64>::max();
            const auto value = scaledInteger(v, f.scale);
            const qint64* n = std::get_if<qint64>(&value);
            if (!n || *n < low || *n > high)
                throw numberError(n ? NumberProblem{NumberProblem::OutOfRange}
                                    : std::get<NumberProblem>(value),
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
};

QVariant readField(const Statement::Field& f, const unsigned char* buffer)
{
    if (*reinterpret_cast<const short*>(buffer + f.nullOffset))
        return {};
    const unsigned char* p = buffer + f.offset;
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

Row readRow(const Statement& s, const unsigned char* buffer)
{
    QVariantList values;
    values.reserve(qsizetype(s.outFields.size()));
    for (const Statement::Field& f : s.outFields)
        values << readField(f, buffer);
    return Row(s.columns, std::move(values));
}

} // namespace

QList<Row> Database::query(const QString& sql, const QVariantList& params)
{
    Statement& s = statement(sql);
    return guarded([&] {
        QList<Row> rows;
        InputMessage in;
        in.build(s, params);
        std::vector<unsigned char> out(s.outLength);
        if (s.type == isc_info_sql_stmt_select || s.type == isc_info_sql_stmt_select_for_upd) {
            ++m_engineCalls;
            IResultSet* rs = s.stmt->openCursor(&d->st, d->tra, in.meta, in.buffer.data(), s.outMeta, 0);
            try {
                while (++m_engineCalls, rs->fetchNext(&d->st, out.data()) == IStatus::RESULT_OK)
                    rows << readRow(s, out.data());
                ++m_engineCalls;
                rs->close(&d->st);
            } catch (...) {
                rs->release();
                throw;
            }
        } else {
            ++m_engineCalls;
            s.stmt->execute(&d->st, d->tra, in.meta, in.buffer.data(),
                            s.outFields.empty() ? nullptr : s.outMeta,
                            s.outFields.empty() ? nullptr : out.data());
            if (!s.outFields.empty())
                rows << readRow(s, out.data());
        }
        return rows;
    });
}

std::optional<Row> Database::queryOne(const QString& sql, const QVariantList& params)
{
    const QList<Row> rows = query(sql, params);
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

int Database::execute(const QString& sql, const QVariantList& params)
{
    Statement& s = statement(sql);
    return guarded([&] {
        InputMessage in;
        in.build(s, params);
        std::vector<unsigned char> out(s.outLength);
        m_engineCalls += 2;
        s.stmt->execute(&d->st, d->tra, in.meta, in.buffer.data(), s.outFields.empty() ? nullptr : s.outMeta,
                        s.outFields.empty() ? nullptr : out.data());
        return int(s.stmt->getAffectedRecords(&d->st));
    });
}

std::optional<Row> Database::executeReturning(const QString& sql, const QVariantList& params)
{
    Statement& s = statement(sql);
    return guarded([&]() -> std::optional<Row> {
        InputMessage in;
        in.build(s, params);
        std::vector<unsigned char> out(s.outLength);
        m_engineCalls += 2;
        s.stmt->execute(&d->st, d->tra, in.meta, in.buffer.data(), s.outMeta, out.data());
        if (s.stmt->getAffectedRecords(&d->st) == 0)
            return std::nullopt;
        return readRow(s, out.data());
    });
}

QSharedPointer<const Row::Columns> Database::columns(const QString& sql)
{
    return statement(sql).columns;
}

QString Database::plan(const QString& sql)
{
    Statement& s = statement(sql);
    return guarded([&] { return decodeMessage(s.stmt->getPlan(&d->st, false)).trimmed(); });
}

int Database::nextKey(const QString& generator, int increment)
{
    if (!isIdentifier(generator))
        throw DatabaseError(QStringLiteral("Geçersiz üreteç adı: %1").arg(generator));
    const auto row =
        queryOne(QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(generator).arg(increment));
    return row ? row->at(0).toInt() : 0;
}

QString Database::beginSavepoint()
{
    QString name = QStringLiteral("TZ_SP%1").arg(++m_savepoints);
    execute(QStringLiteral("SAVEPOINT %1").arg(name));
    return name;
}

void Database::releaseSavepoint(const QString& name)
{
    execute(QStringLiteral("RELEASE SAVEPOINT %1 ONLY").arg(name));
}

void Database::rollbackToSavepoint(const QString& name)
{
    try {
        execute(QStringLiteral("ROLLBACK TO SAVEPOINT %1").arg(name));
        // Rolling back keeps the savepoint itself; it is not needed any more.
        execute(QStringLiteral("RELEASE SAVEPOINT %1 ONLY").arg(name));
    } catch (const DatabaseError&) {
        // Half a unit must not stay behind for the next commit: all of the
        // transaction goes.
        d->undo();
        m_savepoints = 0;
        throw;
    }
}

// ---------------------------------------------------------------------------

Savepoint::Savepoint(Database& db) : m_db(db), m_name(db.beginSavepoint()) {}

Savepoint::~Savepoint()
{
    if (m_done)
        return;
    try {
        m_db.rollbackToSavepoint(m_name);
    } catch (const DatabaseError&) {
        // The connection is gone; nothing of the operation can land any more.
    }
}

void Savepoint::release()
{
    m_db.releaseSavepoint(m_name);
    m_done = true;
}
