#pragma once

// Inside the database layer only: one attachment, its transaction and the
// partner it may commit with. The transaction's life is in
// DatabaseTransaction.cpp, the two-phase commit with a partner in
// TwoPhaseCommit.cpp.

#include "Database.h"
#include "EngineStatus.h"
#include "ServerLink.h"
#include "StatementCache.h"

#include <QByteArray>
#include <chrono>
#include <vector>

struct Database::Impl {
    Firebird::IStatus* statusObject = engineMaster()->getStatus();
    Firebird::ThrowStatusWrapper st{statusObject};
    Firebird::IAttachment* att = nullptr;
    Firebird::ITransaction* tra = nullptr;
    // The attachment whose transaction commits together with this one's.
    Impl* partner = nullptr;
    bool first = false;    // this side is prepared and committed first
    QByteArray commitMark; // written with each prepare: names the pair in RDB$TRANSACTIONS
    StatementCache statements;

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() { statusObject->dispose(); }

    // A transaction whose work failed and whose rollback the engine refused
    // (a full disk, a server that lost its file): it still holds its rows, so
    // nothing else runs until it is rolled back. `doomedCommits`: it is the
    // own side of a pair whose shared side has committed, so it is committed.
    Firebird::ITransaction* doomed = nullptr;
    bool doomedCommits = false;
    quint64 undone = 0;

    // Through a server: the watchdog and the reconnection (ServerLink.h).
    // `lost`: the attachment is gone and a new one is being made.
    std::unique_ptr<ServerLink> link;
    bool lost = false;
    bool lostTold = false;
    int actionDepth = 0;
    // A prepare the broken link held back can still reach the server after
    // the attachment is made again: the pair is settled at every commit
    // point until then.
    std::chrono::steady_clock::time_point settleUntil{};
    bool wrote = false; // the open transaction has written (cleared when it ends)
    std::chrono::milliseconds actionLimit{30000};

    // The side of this attachment or of its partner that goes through a server.
    Impl* remote();
    // Runs an action's engine calls under the action's time limit; a call the
    // watchdog aborted, or one that found the link gone, ends the attachment
    // (the open unit is undone on both sides) and starts the reconnection.
    template <typename F> auto run(F&& f) -> decltype(f());
    DatabaseError connectionLost(const DatabaseError& cause);
    // Takes the attachment the reconnection made, or says the link is not back.
    void revive();

    // read_committed, rec_version, nowait.
    void startTransaction();
    // Undoes the work of the open transaction after a failure.
    void undo();
    // A live transaction to work in: the doomed one rolled back first.
    void ready();

    // Both sides land or neither (see TwoPhaseCommit.cpp).
    void commitBoth();

    // The transactions in limbo: those prepared with `mark`, and those without
    // a description (the own file's, and on a server other programs').
    struct Limbo {
        std::vector<ISC_UINT64> marked, undescribed;
    };
    Limbo limbo(const QByteArray& mark);
    void settle(ISC_UINT64 id, bool commit);
    // Settles what a crash or a lost link left prepared between this shared
    // side and `own` (see shareTransactionWith).
    void settlePair(Impl& own, bool server);

    // The attachment's parameters: user, password, character set, dialect.
    Firebird::IXpbBuilder* connectionParams(const QString& user, const QString& password, bool creating,
                                            int pageSize);
};

// Arms the watchdog for the outermost action only.
class ActionClock {
public:
    explicit ActionClock(Database::Impl* remote) : m_remote(remote && remote->link ? remote : nullptr)
    {
        if (m_remote && m_remote->actionDepth++ == 0)
            m_remote->link->arm(m_remote->actionLimit);
    }
    ~ActionClock()
    {
        if (m_remote && --m_remote->actionDepth == 0)
            m_remote->link->disarm();
    }
    ActionClock(const ActionClock&) = delete;
    ActionClock& operator=(const ActionClock&) = delete;
    bool fired() const { return m_remote && m_remote->link->fired(); }

private:
    Database::Impl* m_remote;
};

template <typename F> auto Database::Impl::run(F&& f) -> decltype(f())
{
    ActionClock clock(remote());
    try {
        return f();
    } catch (const Firebird::FbException& e) {
        DatabaseError error = errorFromStatus(e.getStatus());
        if (clock.fired() || isConnectionLoss(e.getStatus()))
            throw connectionLost(error);
        throw error;
    }
}
