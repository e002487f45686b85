#pragma once

#include "DatabaseError.h"
#include "DatabaseLogin.h"
#include "DatabasePath.h"
#include "Row.h"

#include <QString>
#include <QVariantList>
#include <chrono>
#include <memory>
#include <optional>

class Statement;

// One attachment with its one transaction (read_committed, rec_version,
// nowait), signed in as the login's user (see DatabaseLogin), character set
// WIN1254, dialect 1.
//
// Statements are prepared once per SQL text and kept for the life of the
// attachment. Text parameters are cut to the width of the column they are
// written to; in a comparison a longer text keeps its full length.
// How long a till's sales connection lets one server action run.
inline constexpr std::chrono::milliseconds tillActionLimit{3000};

class Database {
public:
    Database();
    ~Database(); // commits
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void open(const QString& path, const DatabaseLogin& login);
    void close(); // commits what is open
    // Open also while the link to a server is lost: the attachment is then
    // made again in the background (after 0.5 s, 1 s, 2 s ... then every 4 s)
    // and taken up by the next action. Until then every action is refused
    // with a DatabaseError whose isConnectionLost() holds; the first one says
    // the link broke, the unit it was part of is undone on both sides.
    bool isOpen() const;
    bool connectionLost() const;
    // Through a server, an action (a statement with its fetches, a commit)
    // that takes longer is aborted and counts as a lost link. 30 s unless set,
    // so that a long report or an upgrade's index is not cut off; the till's
    // sales connection sets 3 s (tillActionLimit), so a scan never waits long.
    void setActionTimeout(std::chrono::milliseconds limit);
    const QString& path() const { return m_path; }

    // The commit point: the work so far is committed for good and a fresh
    // transaction with the same parameters is started. A commit the engine
    // refuses undoes the work since the last commit point before it throws.
    void commit();
    // How often a failure undid the open transaction's work (a refused
    // commit, a savepoint that could not be rolled back): a caller that shows
    // what the database holds reads it again when this changed.
    quint64 undoneUnits() const;

    // Makes this attachment (the data path other tills share) and `own` (a
    // file of this till's alone) share one transaction: a commit() of either
    // commits the work of both or of neither (two-phase), and both go on in a
    // new shared transaction. What is open on either is committed first, and
    // what a crash left half committed between the same two is settled.
    // Closing either ends the sharing; the other keeps its own transaction.
    // Joining an attachment with itself does nothing.
    void shareTransactionWith(Database& own);
    bool sharesTransaction() const;

    QList<Row> query(const QString& sql, const QVariantList& params = {});
    std::optional<Row> queryOne(const QString& sql, const QVariantList& params = {});
    // For statements without a result set; the number of rows changed.
    int execute(const QString& sql, const QVariantList& params = {});
    // For "... RETURNING" statements: the returned row, if any row was changed.
    std::optional<Row> executeReturning(const QString& sql, const QVariantList& params = {});

    // The result columns of a query, also when it returns no row.
    QSharedPointer<const Row::Columns> columns(const QString& sql);

    // The engine's access plan of a query (to check that a lookup uses its index).
    QString plan(const QString& sql);

    // Calls that reached the engine so far (prepare, execute, open, fetch,
    // close, info, commit, start): through a server each is a round trip.
    quint64 engineCalls() const { return m_engineCalls; }

    // Draws a key: SELECT GEN_ID(generator, increment) FROM RDB$DATABASE.
    int nextKey(const QString& generator, int increment = 1);

    // Savepoints, for operations whose rows must land together (see Savepoint).
    QString beginSavepoint();
    void releaseSavepoint(const QString& name);
    void rollbackToSavepoint(const QString& name);

    // Creates a new, empty database file (dialect 1, default character set
    // WIN1254) and leaves this object attached to it.
    void create(const QString& path, const DatabaseLogin& login, int pageSize = 8192);

    struct Impl;

private:
    void endSharing();
    void connect(const QString& path, const DatabaseLogin& login, bool creating, int pageSize);
    Statement& statement(const QString& sql);
    std::unique_ptr<Impl> d;
    QString m_path;
    int m_savepoints = 0;
    quint64 m_engineCalls = 0;
};

// The rows written inside a guard land together or not at all: unless release()
// is called, the destructor rolls back to the savepoint taken at construction.
class Savepoint {
public:
    explicit Savepoint(Database& db);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    void release(); // keep the rows (they are committed by the next commit point)

private:
    Database& m_db;
    QString m_name;
    bool m_done = false;
};
