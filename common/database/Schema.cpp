/*
 * Turns table definitions into Firebird DDL and checks a database against them through the RDB$
 * system tables. createSchema issues each statement without looking first, upgradeSchema looks up
 * each name and adds what is absent, and compareSchema only reads and reports. The two writers
 * share createTable and createIndex, so a new and an upgraded store get the same SQL for a table
 * or index. System table lookups use the names exactly as the definitions spell them, and the
 * engine stores unquoted names in upper case, so definitions must be upper case too.
 */
#include "Schema.h"

#include "Database.h"

#include <QRegularExpression>

QString ColumnDef::sqlType() const
{
    switch (type) {
    case ColumnType::Integer:
        return QStringLiteral("INTEGER");
    case ColumnType::SmallInt:
        return QStringLiteral("SMALLINT");
    case ColumnType::Double:
        return QStringLiteral("DOUBLE PRECISION");
    case ColumnType::String:
        return QStringLiteral("VARCHAR(%1)").arg(width);
    case ColumnType::Timestamp:
        return QStringLiteral("DATE"); // date and time in dialect 1
    }
    return {};
}

// The pointer leads into the columns list, so it is good only while that list lives unchanged.
// Case is ignored here, unlike in the lookups of upgradeSchema and compareSchema.
const ColumnDef* TableDef::column(const QString& n) const
{
    for (const ColumnDef& c : columns)
        if (c.name.compare(n, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

const TableDef* Schema::table(const QString& name) const
{
    for (const TableDef& t : tables)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const ColumnDef* Schema::column(const QString& t, const QString& c) const
{
    const TableDef* def = table(t);
    return def ? def->column(c) : nullptr;
}

int Schema::width(const QString& t, const QString& c) const
{
    const ColumnDef* def = column(t, c);
    return def && def->type == ColumnType::String ? def->width : 0;
}

namespace {

QString columnSql(const ColumnDef& c)
{
    return c.name + QLatin1Char(' ') + c.sqlType() + (c.required ? QStringLiteral(" NOT NULL") : QString());
}

void createTable(Database& db, const TableDef& t)
{
    QStringList parts;
    for (const ColumnDef& c : t.columns)
        parts << columnSql(c);
    // A table with an empty key, such as TAKAS, is created without a constraint.
    if (!t.key.isEmpty())
        parts << QStringLiteral("CONSTRAINT PK_%1 PRIMARY KEY (%2)")
                     .arg(t.name, t.key.join(QLatin1String(", ")));
    db.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(t.name, parts.join(QLatin1String(", "))));
}

void createIndex(Database& db, const TableDef& t, const IndexDef& ix)
{
    // The optional words carry their own trailing blank, so leaving one out leaves no gap: KASA's
    // index becomes CREATE DESCENDING INDEX IX_KASA_KASID_DESC ON KASA (KASID). An expression
    // takes precedence over columns.
    db.execute(QStringLiteral("CREATE %1%2INDEX %3 ON %4 %5")
                   .arg(ix.unique ? QStringLiteral("UNIQUE ") : QString(),
                        ix.descending ? QStringLiteral("DESCENDING ") : QString(), ix.name, t.name,
                        ix.expression.isEmpty()
                            ? QStringLiteral("(%1)").arg(ix.columns.join(QLatin1String(", ")))
                            : QStringLiteral("COMPUTED BY (%1)").arg(ix.expression)));
}

// An expression as the engine keeps its source, compared without its spacing, case and brackets.
QString plainExpression(QString text)
{
    // "(STK_ADI COLLATE PXW_TURK)" and "stk_adi collate pxw_turk" both become
    // STK_ADICOLLATEPXW_TURK, so the way the engine stores the source raises no false difference.
    text.remove(QRegularExpression(QStringLiteral("[\\s()]")));
    return text.toUpper();
}

// The SQL must have exactly one parameter, the name. System names are padded with blanks, which
// SQL comparison ignores, so the name is passed unpadded.
bool exists(Database& db, const char* sql, const QString& name)
{
    return db.queryOne(QString::fromLatin1(sql), {name}).has_value();
}

bool tableExists(Database& db, const QString& name)
{
    return exists(db, "SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?", name);
}

bool generatorExists(Database& db, const QString& name)
{
    return exists(db, "SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = ?", name);
}

bool indexExists(Database& db, const QString& name)
{
    return exists(db, "SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?", name);
}

} // namespace

// The engine uses a computed index only for a matching expression, so a query's ORDER BY must be
// built with this same function as the index was.
QString turkishOrder(const QString& column)
{
    return column + QStringLiteral(" COLLATE PXW_TURK");
}

QString IndexDef::describe() const
{
    return expression.isEmpty() ? columns.join(QLatin1String(", "))
                                : QStringLiteral("COMPUTED BY %1").arg(expression);
}

QString tooLongForColumn(const QString& text, const QString& table, const QString& column,
                         const QString& caption)
{
    // Width 0 means no limit, which is also what an unknown table or column name gives. For
    // STOK.STK_ADI, 32 wide, a text of 32 characters passes and one of 33 is refused; blanks in
    // the text count.
    const int width = storeSchema().width(table, column);
    if (width == 0 || text.size() <= width)
        return {};
    return QStringLiteral("%1 en çok %2 karakter olabilir; işlem yapılmadı.")
        .arg(caption.trimmed())
        .arg(width);
}

void createSchema(Database& db, const Schema& schema)
{
    for (const TableDef& t : schema.tables) {
        createTable(db, t);
        if (!t.generator.isEmpty())
            db.execute(QStringLiteral("CREATE GENERATOR %1").arg(t.generator));
        for (const IndexDef& ix : t.indexes)
            createIndex(db, t, ix);
    }
    db.commit();
}

// Each addition follows a lookup by name, so a second run finds nothing to add and returns an
// empty list. An existing column or index of another shape is left alone; compareSchema is what
// reports it. Work is committed table by table, so a failure further on leaves the earlier tables
// upgraded.
QStringList upgradeSchema(Database& db, const Schema& schema)
{
    QStringList added;
    for (const TableDef& t : schema.tables) {
        if (!tableExists(db, t.name)) {
            createTable(db, t);
            added << QStringLiteral("tablo eklendi: %1").arg(t.name);
        } else {
            for (const ColumnDef& c : t.columns)
                if (!db.queryOne(
                        QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? "
                                       "AND RDB$FIELD_NAME = ?"),
                        {t.name, c.name})) {
                    // An added column stays optional: the rows already there have no value for it.
                    ColumnDef optional = c;
                    // Only the copy is loosened. For a column the schema requires, compareSchema
                    // will afterwards report the missing NOT NULL.
                    optional.required = false;
                    db.execute(QStringLiteral("ALTER TABLE %1 ADD %2").arg(t.name, columnSql(optional)));
                    added << QStringLiteral("sütun eklendi: %1.%2").arg(t.name, c.name);
                }
        }
        // Outside the branch above, so that a table that was already there also gets a generator
        // it lacks.
        if (!t.generator.isEmpty() && !generatorExists(db, t.generator)) {
            db.execute(QStringLiteral("CREATE GENERATOR %1").arg(t.generator));
            added << QStringLiteral("üreteç eklendi: %1").arg(t.generator);
        }
        // The table's definition must be committed before an index can be built on it.
        db.commit();
        for (const IndexDef& ix : t.indexes)
            if (!indexExists(db, ix.name)) {
                // Building a unique index fails if the rows already there hold duplicates in its
                // columns; this concerns only STOK_BARKOD in the store schema.
                createIndex(db, t, ix);
                added << QStringLiteral("dizin eklendi: %1 (%2 %3)").arg(ix.name, t.name, ix.describe());
            }
    }
    // The commit inside the loop comes before each table's indexes, so those of the last table
    // still need this one.
    db.commit();
    return added;
}

namespace {

// A column as the database has it: the type is the engine's RDB$FIELD_TYPE code and the length is
// in characters for text.
struct FoundColumn {
    int type = 0;
    int length = 0;
    bool required = false;
};

// Used for the report only. It knows more types than the schema uses, because the database may
// hold others; an unlisted code is shown as its number, 23 as "tür 23".
QString describe(int fbType, int length)
{
    switch (fbType) {
    case 7:
        return QStringLiteral("SMALLINT");
    case 8:
        return QStringLiteral("INTEGER");
    case 10:
        return QStringLiteral("FLOAT");
    case 16:
        return QStringLiteral("BIGINT/NUMERIC");
    case 27:
        return QStringLiteral("DOUBLE PRECISION");
    case 35:
        return QStringLiteral("DATE");
    case 12:
        return QStringLiteral("DATE (only date)");
    case 13:
        return QStringLiteral("TIME");
    case 14:
        return QStringLiteral("CHAR(%1)").arg(length);
    case 37:
        return QStringLiteral("VARCHAR(%1)").arg(length);
    case 261:
        return QStringLiteral("BLOB");
    }
    return QStringLiteral("tür %1").arg(fbType);
}

// These codes must stay in step with what sqlType writes, or compareSchema would report columns
// that createSchema has just made.
int expectedType(ColumnType t)
{
    switch (t) {
    case ColumnType::Integer:
        return 8;
    case ColumnType::SmallInt:
        return 7;
    case ColumnType::Double:
        return 27;
    case ColumnType::String:
        return 37;
    // Dialect 1 makes a timestamp of the DATE that sqlType writes, hence 35 and not 12, the date
    // without a time.
    case ColumnType::Timestamp:
        return 35;
    }
    return 0;
}

} // namespace

// Looks only for what the schema asks for: extra tables, columns and indexes in the database are
// not reported. Indexes and generators are checked even when their table is missing, so an absent
// SATIS gives five lines: the table, its three indexes and its generator.
QStringList compareSchema(Database& db, const Schema& schema)
{
    QStringList diffs;
    for (const TableDef& t : schema.tables) {
        if (!tableExists(db, t.name)) {
            diffs << QStringLiteral("eksik tablo: %1").arg(t.name);
        } else {
            QHash<QString, FoundColumn> found;
            // A column's type is kept with its domain in RDB$FIELDS, reached through
            // RDB$FIELD_SOURCE. NOT NULL may be set on the column or on the domain, so both flags
            // are read.
            const QList<Row> cols = db.query(
                QStringLiteral(
                    "SELECT rf.RDB$FIELD_NAME NAME, f.RDB$FIELD_TYPE FTYPE, f.RDB$CHARACTER_LENGTH CLEN, "
                    "f.RDB$FIELD_LENGTH FLEN, rf.RDB$NULL_FLAG RNULL, f.RDB$NULL_FLAG FNULL "
                    "FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                    "WHERE rf.RDB$RELATION_NAME = ?"),
                {t.name});
            for (const Row& r : cols) {
                FoundColumn c;
                c.type = r.integer(QStringLiteral("FTYPE"));
                // The character length is null for columns that are not text. It is preferred
                // because the other length counts bytes: a VARCHAR(22) in UTF-8 would show 88.
                c.length = r.isNull(QStringLiteral("CLEN")) ? r.integer(QStringLiteral("FLEN"))
                                                            : r.integer(QStringLiteral("CLEN"));
                c.required =
                    r.integer(QStringLiteral("RNULL")) == 1 || r.integer(QStringLiteral("FNULL")) == 1;
                // System names come padded with blanks; untrimmed, they would not match the names
                // looked up below.
                found.insert(r.text(QStringLiteral("NAME")).trimmed(), c);
            }
            for (const ColumnDef& c : t.columns) {
                const auto it = found.constFind(c.name);
                if (it == found.constEnd()) {
                    diffs << QStringLiteral("eksik sütun: %1.%2").arg(t.name, c.name);
                    continue;
                }
                const int want = expectedType(c.type);
                const bool widthDiffers = c.type == ColumnType::String && it->length != c.width;
                // An STK_ADI found 40 wide gives "farklı tür: STOK.STK_ADI VARCHAR(40), beklenen
                // VARCHAR(32)". Width matters for text columns only.
                if (it->type != want || widthDiffers)
                    diffs << QStringLiteral("farklı tür: %1.%2 %3, beklenen %4")
                                 .arg(t.name, c.name, describe(it->type, it->length), c.sqlType());
                // One direction only: a column that is stricter in the database than in the schema
                // is accepted.
                if (c.required && !it->required)
                    diffs << QStringLiteral("zorunlu değil: %1.%2 (NOT NULL beklenir)").arg(t.name, c.name);
            }
            if (!t.key.isEmpty()) {
                QStringList key;
                const QList<Row> segs =
                    db.query(QStringLiteral(
                                 "SELECT s.RDB$FIELD_NAME NAME FROM RDB$RELATION_CONSTRAINTS rc "
                                 "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = rc.RDB$INDEX_NAME "
                                 "WHERE rc.RDB$RELATION_NAME = ? AND rc.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                                 "ORDER BY s.RDB$FIELD_POSITION"),
                             {t.name});
                for (const Row& r : segs)
                    key << r.text(QStringLiteral("NAME")).trimmed();
                // The lists are compared in order, which is why the query sorts by field position:
                // the same columns in another order make a different key.
                if (key != t.key)
                    diffs << QStringLiteral("anahtar farklı: %1 (%2), beklenen (%3)")
                                 .arg(t.name,
                                      key.isEmpty() ? QStringLiteral("yok") : key.join(QLatin1String(", ")),
                                      t.key.join(QLatin1String(", ")));
            }
        }
        for (const IndexDef& ix : t.indexes) {
            // An index on an expression has no segments. The LEFT JOIN still gives one row for it,
            // with a null NAME, where an inner join would make it look missing. The cast turns the
            // expression's blob into text of up to 200 characters.
            const QList<Row> segs = db.query(
                QStringLiteral("SELECT i.RDB$RELATION_NAME REL, i.RDB$INDEX_TYPE DIR, i.RDB$UNIQUE_FLAG "
                               "UNIQ, s.RDB$FIELD_NAME NAME, "
                               "CAST(i.RDB$EXPRESSION_SOURCE AS VARCHAR(200) CHARACTER SET WIN1254) EXPR "
                               "FROM RDB$INDICES i LEFT JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = "
                               "i.RDB$INDEX_NAME WHERE i.RDB$INDEX_NAME = ? ORDER BY s.RDB$FIELD_POSITION"),
                {ix.name});
            QStringList columns;
            for (const Row& r : segs)
                if (!r.isNull(QStringLiteral("NAME")))
                    columns << r.text(QStringLiteral("NAME")).trimmed();
            const QString wanted =
                QStringLiteral("%1 (%2)%3%4")
                    .arg(t.name, ix.describe(), ix.descending ? QStringLiteral(" azalan") : QString(),
                         ix.unique ? QStringLiteral(" tekil") : QString());
            // No row at all means no index of that name, and testing this first keeps first()
            // below off an empty list. Null direction and uniqueness flags read as 0, that is
            // ascending and not unique; a null expression reads as empty, matching an index on
            // columns.
            if (segs.isEmpty())
                diffs << QStringLiteral("eksik dizin: %1 %2").arg(ix.name, wanted);
            else if (segs.first().text(QStringLiteral("REL")).trimmed() != t.name || columns != ix.columns ||
                     plainExpression(segs.first().text(QStringLiteral("EXPR"))) !=
                         plainExpression(ix.expression) ||
                     (segs.first().integer(QStringLiteral("DIR")) == 1) != ix.descending ||
                     (segs.first().integer(QStringLiteral("UNIQ")) == 1) != ix.unique)
                diffs << QStringLiteral("farklı dizin: %1, beklenen %2").arg(ix.name, wanted);
        }
        if (!t.generator.isEmpty() && !generatorExists(db, t.generator))
            diffs << QStringLiteral("eksik üreteç: %1 (%2 tablosu için)").arg(t.generator, t.name);
    }
    return diffs;
}
