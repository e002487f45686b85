#pragma once

// Inside the database layer only: prepared statements and their message layout.

#include "Row.h"

#include <QString>
#include <firebird/Interface.h>
#include <memory>
#include <unordered_map>
#include <vector>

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

    Firebird::IStatement* stmt = nullptr;
    unsigned type = 0;
    Firebird::IMessageMetadata* inMeta = nullptr;
    Firebird::IMessageMetadata* outMeta = nullptr;
    std::vector<Field> inFields, outFields;
    unsigned inLength = 0, outLength = 0;
    QSharedPointer<Row::Columns> columns;
    bool writes = false; // INSERT / UPDATE / DELETE: text is cut to its column
    QString sql;

    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    // Prepares `sql` in `tra` and reads its parameters' and columns' layout.
    static std::unique_ptr<Statement> prepare(Firebird::ThrowStatusWrapper& st, Firebird::IAttachment* att,
                                              Firebird::ITransaction* tra, const QString& sql);
};

// Statements are prepared once per SQL text and kept for the life of the attachment.
class StatementCache {
public:
    Statement* find(const QString& sql) const;
    Statement& add(std::unique_ptr<Statement> s);
    void clear() { m_statements.clear(); }

private:
    std::unordered_map<QString, std::unique_ptr<Statement>> m_statements;
};
