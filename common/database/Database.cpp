/*
 * Runs SQL over one attachment and its one transaction, by way of the Firebird client's object
 * interface. Connecting attaches and starts a transaction, so work can begin at once. A statement
 * call takes its prepared statement from a cache keyed by SQL text, packs the parameters into a
 * message, executes inside run(), and copies the output buffer into rows. A commit point readies
 * this side and a joined partner, commits, then starts the next transaction. Savepoints are
 * ordinary statements sent through execute(), wrapped by a guard that rolls back unless released.
 */
#include "Database.h"

#include "DatabaseImpl.h"
#include "Logging.h"
#include "MessageBuffers.h"
#include "Win1254.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <clocale>

#ifndef Q_OS_WIN
#include <langinfo.h>
#endif

using namespace Firebird;

Database::Database() : d(std::make_unique<Impl>()) {}

Database::~Database()
{
    // Copied first because close() clears m_path before it throws; the warning would otherwise
    // name no database.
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
    // The file part of a server path belongs to the server's machine, so it must not be resolved
    // against this one's folders.
    if (DatabasePath::isServerPath(path))
        return path;
    // A file about to be created is not there to be looked up, so its name is only made absolute:
    // "a.fdb" in /srv becomes /srv/a.fdb.
    return creating ? QFileInfo(path).absoluteFilePath() : DatabasePath::resolveLocal(path);
}

// The client library converts a file name from UTF-8 to the character set of
// the locale before it opens the file. Qt names files in UTF-8 whatever the
// locale says; under a plain "C" locale the two would disagree on every
// Turkish letter, so the character type is made UTF-8 once.
void agreeOnUtf8FileNames()
{
#ifndef Q_OS_WIN
    // A static local is initialised once per process, also when several threads open databases at
    // the same moment, so the locale is not switched again under a running thread.
    static const bool agreed = [] {
        if (qstrcmp(nl_langinfo(CODESET), "UTF-8") == 0)
            return true;
        // Only the character type changes; number and date formats of the process stay as they
        // were.
        if (std::setlocale(LC_CTYPE, "C.UTF-8"))
            return true;
        // Not fatal: opening goes on, since plain ASCII names are the same bytes either way.
        qCWarning(lcDatabase, "no UTF-8 locale: file names with Turkish letters will not open");
        return false;
    }();
    Q_UNUSED(agreed);
#endif
}

} // namespace

// Shared by open() and create(). m_path is set last, after the attach and the first transaction
// have both succeeded, so path() does not name a database that could not be opened.
void Database::connect(const QString& path, const DatabaseLogin& login, bool creating, int pageSize)
{
    // Comes before the check of the new path: what was open is committed and detached even when
    // the new path turns out to be empty. If closing throws, the new database is not tried.
    close();
    if (path.trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("Veri yolu boş: açılacak veritabanı belirtilmedi."));
    agreeOnUtf8FileNames();
    engineCall([&] {
        IXpbBuilder* dpb = d->connectionParams(login.userFor(path), login.password, creating, pageSize);
        IProvider* provider = engineMaster()->getDispatcher();
        const QByteArray target = clientPath(path, creating).toUtf8();
        try {
            const unsigned length = dpb->getBufferLength(&d->st);
            const unsigned char* buffer = dpb->getBuffer(&d->st);
            // The link gets its own copy of the target and the parameter bytes, because the
            // builder that owns the buffer is disposed of below. Local files and databases being
            // created get no link.
            if (DatabasePath::isServerPath(path) && !creating)
                d->link =
                    std::make_unique<ServerLink>(target, std::vector<unsigned char>(buffer, buffer + length));
            d->att = creating ? provider->createDatabase(&d->st, target.constData(), length, buffer)
                              : provider->attachDatabase(&d->st, target.constData(), length, buffer);
        } catch (...) {
            // The builder and the provider are given back on this way out as on the normal one,
            // and the link goes too, so that none stays behind for an attachment that was never
            // made.
            dpb->dispose();
            provider->release();
            d->link.reset();
            throw;
        }
        dpb->dispose();
        provider->release();
        // Only now is there an attachment to watch; close() hands the link a null before dropping
        // it.
        if (d->link)
            d->link->watch(d->att);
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
    // The lost flag counts as open so that commit() and statement() do not report a closed
    // database while the attachment is only being made again.
    return d->att != nullptr || d->lost;
}

bool Database::connectionLost() const
{
    return d->lost;
}

void Database::setActionTimeout(std::chrono::milliseconds limit)
{
    d->actionLimit = limit;
}

// Tears down in a fixed order and holds errors back until the end, so the object is closed and can
// be opened again even when this throws. Of two held errors the one from ending the sharing is
// thrown, else that of the commit. Does nothing when already closed.
void Database::close()
{
    if (!isOpen())
        return;
    std::optional<DatabaseError> shared;
    try {
        endSharing();
    } catch (const DatabaseError& e) {
        shared = e;
    }
    // Prepared statements belong to the attachment and have to go before it is detached.
    d->statements.clear();
    m_savepoints = 0;
    std::optional<DatabaseError> failure;
    try {
        // A commit that succeeds frees the transaction, hence the null. One that throws leaves the
        // pointer set, and the next block rolls that transaction back.
        d->run([&] {
            if (d->tra) {
                d->tra->commit(&d->st);
                d->tra = nullptr;
            }
        });
    } catch (const DatabaseError& e) {
        failure = e;
    }
    try {
        d->run([&] {
            if (d->tra) {
                d->tra->rollback(&d->st);
                d->tra = nullptr;
            }
            // A transaction set aside earlier is ended the way doomedCommits says, before the
            // detach, since an attachment cannot be left with a transaction still running.
            if (d->doomed) {
                if (d->doomedCommits)
                    d->doomed->commit(&d->st);
                else
                    d->doomed->rollback(&d->st);
                d->doomed = nullptr;
            }
            if (d->att) {
                d->att->detach(&d->st);
                d->att = nullptr;
            }
        });
    } catch (const DatabaseError&) {
        // When the engine can no longer be asked to roll back or detach, only the client's handles
        // are released. The error is not passed on: a failed commit has already been kept in
        // `failure`.
        for (ITransaction* t : {d->tra, d->doomed})
            if (t)
                t->release();
        if (d->att)
            d->att->release();
        d->tra = nullptr;
        d->doomed = nullptr;
        d->att = nullptr;
    }
    if (d->link) {
        d->link->watch(nullptr);
        d->link.reset();
    }
    d->lost = false;
    m_path.clear();
    if (shared)
        throw *shared;
    if (failure)
        throw *failure;
}

// Works in three phases: make both sides ready, commit, start anew. A failure in the first two
// undoes the unit and is thrown; one in the third is only logged, because the work is by then
// committed and a caller told of an error would enter it twice.
void Database::commit()
{
    if (!isOpen())
        throw DatabaseError(QStringLiteral("Veritabanı bağlantısı açık değil."));
    // While the link is being made again a commit point with nothing written
    // has nothing to lose: a screen that reads its lines again after a
    // refused action is not refused a second time.
    if (const Impl* r = d->remote(); r && r->lost && !d->wrote && !(d->partner && d->partner->wrote))
        return;
    try {
        // Both sides are checked before either commits, so a partner that cannot go on is found
        // while everything can still be undone.
        d->run([&] {
            d->ready();
            if (d->partner)
                d->partner->ready();
        });
    } catch (const DatabaseError&) {
        // A side that cannot go on: what the other holds of the unit goes too.
        d->undo();
        if (d->partner)
            d->partner->undo();
        throw;
    }
    // Savepoints end with their transaction, so numbering restarts at TZ_SP1; the same few texts
    // then recur and can be found in the statement cache.
    m_savepoints = 0;
    try {
        d->run([&] {
            m_engineCalls += 2;
            if (d->partner) {
                d->commitBoth();
            } else {
                // The pointer is cleared only after the commit returned; if it throws, undo()
                // still finds the transaction.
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
        d->run([&] {
            if (Impl* r = d->remote();
                r && r->partner && r->first && std::chrono::steady_clock::now() < r->settleUntil)
                r->settlePair(*r->partner, true);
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
    // Meant to be compared with an earlier value, not read as a total: 1 here and 2 at the partner
    // give 3, and the sum also changes when a partner with failures joins or leaves.
    return d->undone + (d->partner ? d->partner->undone : 0);
}

// The key is the exact SQL text, so values belong in parameters: each literal written into the
// text would prepare and keep another statement. The reference is good until close() clears the
// cache. ready() runs before the lookup because a cached statement needs a live transaction as
// much as a new one.
Statement& Database::statement(const QString& sql)
{
    if (!isOpen())
        throw DatabaseError(QStringLiteral("Veritabanı bağlantısı açık değil."));
    d->run([&] { d->ready(); });
    if (Statement* known = d->statements.find(sql))
        return *known;
    ++m_engineCalls;
    return d->statements.add(d->run([&] { return Statement::prepare(d->st, d->att, d->tra, sql); }));
}

// Reads the whole result before returning, so no cursor is left open across a commit. One output
// buffer serves all rows; readRow() takes each out before the next fetch overwrites it.
QList<Row> Database::query(const QString& sql, const QVariantList& params)
{
    Statement& s = statement(sql);
    return d->run([&] {
        QList<Row> rows;
        InputMessage in;
        in.build(s, params);
        std::vector<unsigned char> out(s.outLength);
        if (s.type == isc_info_sql_stmt_select || s.type == isc_info_sql_stmt_select_for_upd) {
            ++m_engineCalls;
            IResultSet* rs = s.stmt->openCursor(&d->st, d->tra, in.meta, in.buffer.data(), s.outMeta, 0);
            try {
                // The comma counts each fetch, also the last one that finds no row: three rows
                // make four fetches, and with open and close six calls.
                while (++m_engineCalls, rs->fetchNext(&d->st, out.data()) == IStatus::RESULT_OK)
                    rows << readRow(s, out.data());
                ++m_engineCalls;
                rs->close(&d->st);
            } catch (...) {
                // A cursor that failed is released, not closed; a close could fail again and hide
                // the first error.
                rs->release();
                throw;
            }
        } else {
            // Without a cursor there is at most one row, delivered in the output message; a
            // statement with no output fields gets nulls in its place.
            ++m_engineCalls;
            s.stmt->execute(&d->st, d->tra, in.meta, in.buffer.data(),
                            s.outFields.empty() ? nullptr : s.outMeta,
                            s.outFields.empty() ? nullptr : out.data());
            if (!s.outFields.empty())
                rows << readRow(s, out.data());
            d->wrote = true;
        }
        return rows;
    });
}

// Fetches the full result and drops all but the first row, so a query that may match many should
// limit itself.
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
    return d->run([&] {
        InputMessage in;
        in.build(s, params);
        std::vector<unsigned char> out(s.outLength);
        m_engineCalls += 2;
        // Set before the engine is called, so even a statement that fails marks the unit as
        // written. SAVEPOINT statements come through here and mark it too.
        d->wrote = true;
        s.stmt->execute(&d->st, d->tra, in.meta, in.buffer.data(), s.outFields.empty() ? nullptr : s.outMeta,
                        s.outFields.empty() ? nullptr : out.data());
        return int(s.stmt->getAffectedRecords(&d->st));
    });
}

std::optional<Row> Database::executeReturning(const QString& sql, const QVariantList& params)
{
    Statement& s = statement(sql);
    return d->run([&]() -> std::optional<Row> {
        InputMessage in;
        in.build(s, params);
        std::vector<unsigned char> out(s.outLength);
        m_engineCalls += 2;
        d->wrote = true;
        s.stmt->execute(&d->st, d->tra, in.meta, in.buffer.data(), s.outMeta, out.data());
        // With no row changed the buffer holds no returned values, so it must not be read.
        if (s.stmt->getAffectedRecords(&d->st) == 0)
            return std::nullopt;
        return readRow(s, out.data());
    });
}

QSharedPointer<const Row::Columns> Database::columns(const QString& sql)
{
    // Prepares the statement if need be but does not run it.
    return statement(sql).columns;
}

QString Database::plan(const QString& sql)
{
    Statement& s = statement(sql);
    return d->run([&] { return fromEngineText(s.stmt->getPlan(&d->st, false)).trimmed(); });
}

namespace {

bool isIdentifier(const QString& name)
{
    // A name cannot be sent as a parameter and goes into the SQL text, so it is held to one letter
    // and up to 62 letters, digits, _ or $: 63 characters at most. "FIS-NO" is refused.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return re.match(name).hasMatch();
}

} // namespace

// GEN_ID returns the value after the step, so an increment above 1 reserves a block: from 40 with
// increment 10 it gives 50, and 41 to 50 are the caller's. Generators stand outside transactions;
// a rollback leaves a gap and does not give the number back.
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
    // The number only rises within a transaction, so nested savepoints get different names
    // (TZ_SP1, then TZ_SP2). Reusing a name would replace the outer savepoint.
    QString name = QStringLiteral("TZ_SP%1").arg(++m_savepoints);
    execute(QStringLiteral("SAVEPOINT %1").arg(name));
    return name;
}

void Database::releaseSavepoint(const QString& name)
{
    // Without ONLY the engine would also release the savepoints taken after this one.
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

// Swallows errors because it may run while another exception unwinds, where a second one would end
// the program. The Database has to outlive the guard.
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
    // Marked done only after the engine agreed: if the release throws, the destructor still rolls
    // the rows back.
    m_db.releaseSavepoint(m_name);
    m_done = true;
}
