#pragma once

// Inside the database layer only: the engine's input and output messages.

#include "Row.h"
#include "StatementCache.h"

#include <QVariantList>
#include <vector>

// The input message of one execution. Written text is cut to its column; in
// a comparison a longer text is passed whole, so that the engine refuses it
// (string truncation) instead of matching a row by the text's first part.
struct InputMessage {
    std::vector<unsigned char> buffer;
    Firebird::IMessageMetadata* meta = nullptr;

    void build(Statement& s, const QVariantList& params);

private:
    void put(const Statement& s, unsigned index, const QVariant& v, const QByteArray& text);
};

// One row of the output message `buffer` of `s`.
Row readRow(const Statement& s, const unsigned char* buffer);
