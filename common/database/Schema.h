#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The store database as data: every table, column, type, width, required flag,
// key and generator that the programs expect to find.
enum class ColumnType { Integer, SmallInt, Double, String, Timestamp };

struct ColumnDef {
    QString name;
    ColumnType type;
    int width = 0; // characters, for String
    bool required = false;
    QString sqlType() const; // as written in CREATE TABLE (dialect 1)
};

// A secondary index; a descending one lets the engine walk a key from its newest end.
// With an expression the index holds its value (COMPUTED BY) and has no columns: a name
// in the Turkish alphabet's order is such a value.
struct IndexDef {
    QString name;
    QStringList columns;
    bool descending = false;
    bool unique = false;
    QString expression{};
    QString describe() const; // what it indexes, as the store tool prints it
};

struct TableDef {
    QString name;
    QList<ColumnDef> columns;
    QStringList key;   // primary key columns; empty: no key
    QString generator; // empty: the key comes from the writing window
    QList<IndexDef> indexes;
    const ColumnDef* column(const QString& name) const;
};

struct Schema {
    QList<TableDef> tables;
    const TableDef* table(const QString& name) const;
    const ColumnDef* column(const QString& table, const QString& column) const;
    // Width of a string column, 0 for other columns or unknown names.
    int width(const QString& table, const QString& column) const;
};

const Schema& storeSchema();

// A text column as lists order it, the Turkish alphabet's order; the store indexes this
// expression for the names that lists are read by pages of.
QString turkishOrder(const QString& column);

// Writing cuts a text to its column without a word: a text asked for in a box is
// checked first. The refusal to show, naming the box by its caption; empty: it fits.
QString tooLongForColumn(const QString& text, const QString& table, const QString& column,
                         const QString& caption);

// Creates the tables, keys, indexes and generators of the schema in an empty database.
void createSchema(Database& db, const Schema& schema);

// Adds to an older store what the schema has and it lacks: tables, columns (optional, as the
// rows already there have no value for them), generators and indexes. Changes nothing that is
// there. One readable line for each addition; empty: nothing was missing.
QStringList upgradeSchema(Database& db, const Schema& schema);

// Every difference between the database and the schema, one readable line each
// (missing table, column, key, index, generator; another type or width). Empty: they match.
QStringList compareSchema(Database& db, const Schema& schema);
