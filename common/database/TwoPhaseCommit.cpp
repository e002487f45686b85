#include "DatabaseImpl.h"

#include <QCryptographicHash>
#include <QSysInfo>
#include <cstring>
#include <optional>
#include <unordered_map>

using namespace Firebird;

// Both sides land or neither: each is prepared (from then on it survives a
// crash in limbo), then each is committed, the shared side first both
// times. Its prepare carries the mark that tells this till's transactions
// from other tills' on the server; the till's own file needs none. The
// shared side's locks (an item's stock, the cash book) go with its commit,
// before the own file's. A crash in between is settled when the two are
// joined again (shareTransactionWith).
void Database::Impl::commitBoth()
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
    } catch (const FbException& e) {
        if (isConnectionLoss(e.getStatus()) || (shared->link && shared->link->fired())) {
            // Whether the server committed is not known: the own side stays
            // prepared and follows the server's outcome once the link is back.
            ++own->undone;
            std::exchange(own->tra, nullptr)->release();
        } else {
            own->undo();
        }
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

Database::Impl::Limbo Database::Impl::limbo(const QByteArray& mark)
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

void Database::Impl::settle(ISC_UINT64 id, bool commit)
{
    unsigned char bytes[8];
    std::memcpy(bytes, &id, sizeof bytes);
    ITransaction* t = att->reconnectTransaction(&st, id <= 0xFFFFFFFFu ? 4 : 8, bytes);
    if (commit)
        t->commit(&st);
    else
        t->rollback(&st);
}

// What a crash inside a commit left behind. The own file is prepared only
// once the shared side is, and committed only after it: an own transaction in
// limbo was committed on the shared side unless that side still has one of
// this till's in limbo too.
//
// A server keeps the description of a prepare it has carried out, so there
// only this till's marked transactions are touched: one without a description
// is another program's. A file the engine opens in this process is this
// till's alone, and a crash in the middle of a prepare can leave it without
// the description.
void Database::Impl::settlePair(Impl& own, bool server)
{
    const Limbo sharedLimbo = limbo(commitMark);
    const Limbo ownLimbo = own.limbo(commitMark);
    std::vector<ISC_UINT64> ours = sharedLimbo.marked;
    if (!server)
        ours.insert(ours.end(), sharedLimbo.undescribed.begin(), sharedLimbo.undescribed.end());
    const bool committed = ours.empty();
    for (const auto* ids : {&ownLimbo.marked, &ownLimbo.undescribed})
        for (const ISC_UINT64 id : *ids)
            own.settle(id, committed);
    for (const ISC_UINT64 id : ours)
        settle(id, false);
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
    d->commitMark = markFor(m_path, own.m_path);
    d->run([&] { d->settlePair(*own.d, DatabasePath::isServerPath(m_path)); });
    d->partner = own.d.get();
    own.d->partner = d.get();
    d->first = true;
    own.d->first = false;
    own.d->commitMark = d->commitMark;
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
        d->run([&] {
            d->ready();
            other->ready();
            d->commitBoth();
        });
    } catch (const DatabaseError& e) {
        failure = e;
    }
    other->partner = nullptr;
    d->partner = nullptr;
    if (failure)
        throw *failure;
    d->run([&] {
        other->ready();
        d->ready();
    });
}
