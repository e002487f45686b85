/*
 * Sets up the database user the tills sign in as, and reads Firebird's system tables to learn
 * which rights it already holds. createOrAlter and grant write the name into the statement text
 * without checking it, so refusal has to accept it first. Names are upper-cased before use, the
 * way Firebird stores unquoted ones. holders looks the other way, from the recorded rights to the
 * users, and its result can be fed to grant after an upgrade.
 */
#include "StoreUser.h"

#include "common/database/Database.h"
#include "common/database/DatabaseLogin.h"
#include "common/database/Schema.h"

#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace StoreUser {
namespace {

// The table rights a till uses: it reads, adds, changes and removes rows.
const QList<std::pair<QChar, QString>> tableRights = {
    {u'S', u"SELECT"_s}, {u'I', u"INSERT"_s}, {u'U', u"UPDATE"_s}, {u'D', u"DELETE"_s}};

constexpr int userType = 8; // RDB$USER_TYPE of a user
constexpr int tableType = 0;
constexpr int generatorType = 14;

// Firebird keeps one row per right, with a one-letter code in a padded column, hence the trim.
// Names are compared exactly, so name must already be in upper case. Rights that reach the user
// through PUBLIC or a role are not counted.
QSet<QString> held(Database& db, const QString& name, const QString& object, int objectType)
{
    QSet<QString> rights;
    for (const Row& r : db.query(u"SELECT RDB$PRIVILEGE FROM RDB$USER_PRIVILEGES WHERE RDB$USER = ? AND "
                                 "RDB$USER_TYPE = ? AND RDB$RELATION_NAME = ? AND RDB$OBJECT_TYPE = ?"_s,
                                 {name, userType, object, objectType}))
        rights.insert(r.text(u"RDB$PRIVILEGE"_s).trimmed());
    return rights;
}

} // namespace

QString refusal(const QString& name)
{
    // One letter plus at most 30 more characters makes the limit of 31.
    static const QRegularExpression identifier(u"^[A-Za-z][A-Za-z0-9_]{0,30}$"_s);
    if (!identifier.match(name).hasMatch())
        return u"Mağaza kullanıcısının adı bir harfle başlar; yalnızca A-Z harfleri, rakamlar ve _ "
               "taşır, en çok 31 karakterdir: %1"_s.arg(name);
    // Compared in upper case, so that public is refused just like PUBLIC.
    const QString upper = name.toUpper();
    if (upper == DatabaseLogin::administrator() || upper == u"PUBLIC"_s)
        return u"%1 mağaza kullanıcısı olamaz: kasalar yöneticiyle bağlanmaz. Başka bir ad verin "
               "(örneğin TEZVAN)."_s.arg(upper);
    return {};
}

void createOrAlter(Database& db, const QString& name, const QString& password)
{
    // A password cannot be a parameter of this statement: it goes in as a quoted literal.
    QString quoted = password;
    // Doubling keeps a quote inside the literal: a'b is sent as 'a''b'.
    quoted.replace(u'\'', u"''"_s);
    // Both values go into one arg call, which replaces in a single pass. With chained calls a
    // password containing %2 would be altered.
    db.execute(u"CREATE OR ALTER USER %1 PASSWORD '%2' USING PLUGIN Srp"_s.arg(name.toUpper(), quoted));
    // This also commits whatever else was pending on the connection.
    db.commit();
}

QStringList grant(Database& db, const Schema& schema, const QString& name)
{
    const QString user = name.toUpper();
    QStringList granted;
    for (const TableDef& t : schema.tables) {
        // What an older store lacks is granted once an upgrade has added it.
        if (!db.queryOne(u"SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"_s, {t.name}))
            continue;
        const QSet<QString> has = held(db, user, t.name, tableType);
        QStringList missing;
        for (const auto& [code, right] : tableRights)
            if (!has.contains(code))
                missing << right;
        if (!missing.isEmpty()) {
            db.execute(u"GRANT %1 ON %2 TO USER %3"_s.arg(missing.join(u", "_s), t.name, user));
            granted << u"tablo hakları verildi: %1 (%2)"_s.arg(t.name, missing.join(u", "_s));
        }
        if (!t.generator.isEmpty() &&
            db.queryOne(u"SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = ?"_s, {t.generator}) &&
            !held(db, user, t.generator, generatorType).contains(u"G"_s)) {
            db.execute(u"GRANT USAGE ON GENERATOR %1 TO USER %2"_s.arg(t.generator, user));
            granted << u"üreteç hakkı verildi: %1 (%2 tablosu için)"_s.arg(t.generator, t.name);
        }
    }
    // One commit covers all tables; an exception before it leaves the grants uncommitted.
    db.commit();
    return granted;
}

QStringList holders(Database& db, const Schema& schema)
{
    QSet<QString> tables;
    for (const TableDef& t : schema.tables)
        tables.insert(t.name);
    QStringList users;
    for (const Row& r : db.query(
             u"SELECT DISTINCT TRIM(p.RDB$USER) AS HOLDER, TRIM(p.RDB$RELATION_NAME) AS TABLE_NAME "
             "FROM RDB$USER_PRIVILEGES p JOIN RDB$RELATIONS r ON r.RDB$RELATION_NAME = p.RDB$RELATION_NAME "
             "WHERE p.RDB$USER_TYPE = ? AND p.RDB$OBJECT_TYPE = ? AND p.RDB$USER <> r.RDB$OWNER_NAME "
             "AND p.RDB$USER NOT IN ('SYSDBA', 'PUBLIC') ORDER BY 1"_s,
             {userType, tableType})) {
        // The query gives one row per user and table, so a user repeats. Tables outside the schema
        // are passed over here.
        const QString user = r.text(u"HOLDER"_s);
        if (tables.contains(r.text(u"TABLE_NAME"_s)) && !users.contains(user))
            users << user;
    }
    return users;
}

} // namespace StoreUser
