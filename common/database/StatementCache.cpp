/*
 * Prepares SQL text once, records the message layout of its parameters and columns, and keeps the
 * result by its text. A caller tries find() first and passes a newly prepared statement to add(),
 * which takes ownership. Statements belong to their attachment, so the cache must be cleared when
 * it goes.
 */
#include "StatementCache.h"

#include "Win1254.h"

using namespace Firebird;

namespace {

std::vector<Statement::Field> fields(ThrowStatusWrapper& st, IMessageMetadata* meta)
{
    std::vector<Statement::Field> out;
    const unsigned n = meta->getCount(&st);
    for (unsigned i = 0; i < n; ++i) {
        Statement::Field f;
        // The lowest bit only marks a nullable field; without it the type compares equal to the
        // plain SQL type code.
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

} // namespace

// Any of the three may be null, since prepare() can throw halfway and destroy a partly filled
// statement.
Statement::~Statement()
{
    if (inMeta)
        inMeta->release();
    if (outMeta)
        outMeta->release();
    if (stmt)
        stmt->release();
}

std::unique_ptr<Statement> Statement::prepare(ThrowStatusWrapper& st, IAttachment* att, ITransaction* tra,
                                              const QString& sql)
{
    auto s = std::make_unique<Statement>();
    s->sql = sql;
    s->stmt = att->prepare(&st, tra, 0, toWin1254(sql).constData(), 1, IStatement::PREPARE_PREFETCH_METADATA);
    s->type = s->stmt->getType(&st);
    s->writes = s->type == isc_info_sql_stmt_insert || s->type == isc_info_sql_stmt_update ||
                s->type == isc_info_sql_stmt_delete || s->type == isc_info_sql_stmt_exec_procedure;
    s->inMeta = s->stmt->getInputMetadata(&st);
    s->inFields = fields(st, s->inMeta);
    s->inLength = s->inMeta->getMessageLength(&st);
    s->outMeta = s->stmt->getOutputMetadata(&st);
    s->outFields = fields(st, s->outMeta);
    s->outLength = s->outMeta->getMessageLength(&st);
    auto cols = QSharedPointer<Row::Columns>::create();
    for (unsigned i = 0; i < s->outFields.size(); ++i) {
        QString name = fromEngineText(s->outMeta->getAlias(&st, i)).toUpper();
        if (name.isEmpty())
            name = fromEngineText(s->outMeta->getField(&st, i)).toUpper();
        // With duplicate names the last position wins by name; the earlier ones stay reachable by
        // position.
        cols->index.insert(name, int(i));
        cols->names << name;
    }
    s->columns = cols;
    return s;
}

Statement* StatementCache::find(const QString& sql) const
{
    const auto it = m_statements.find(sql);
    return it == m_statements.end() ? nullptr : it->second.get();
}

Statement& StatementCache::add(std::unique_ptr<Statement> s)
{
    Statement& ref = *s;
    const QString sql = s->sql;
    // Replacing an entry destroys the old statement, and pointers that find() gave for it dangle.
    m_statements.insert_or_assign(sql, std::move(s));
    return ref;
}
