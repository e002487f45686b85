#pragma once

// Inside the database layer only: one attachment, its transaction and the
// partner it may commit with. The transaction's life is in
// DatabaseTransaction.cpp, the two-phase commit with a partner in
// TwoPhaseCommit.cpp.

#include "Database.h"
#include "EngineStatus.h"
#include "StatementCache.h"

#include <QByteArray>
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

    // The attachment's parameters: user, password, character set, dialect.
    Firebird::IXpbBuilder* connectionParams(const QString& user, const QString& password, bool creating,
                                            int pageSize);
};
