/*
 * Fetches the manager password from the USERS table and asks the user for it in two separate
 * steps: the caller takes the value from read() and hands it to check(), which itself never
 * touches the database.
 */
#include "ManagerPassword.h"

#include "common/database/Database.h"
#include "common/ui/Dialogs.h"

namespace ManagerPassword {

QString read(Database& db)
{
    const QList<Row> rows = db.query(QStringLiteral("select * from USERS"));
    return rows.isEmpty() ? QString() : rows.first().text(QStringLiteral("PASS"));
}

bool check(Dialogs& dialogs, const QString& managerPassword)
{
    const QString answer = dialogs
                               .input(QStringLiteral("Kullanıcı sifre"), QStringLiteral("sifre"), QString(),
                                      Dialogs::Echo::Password)
                               .value_or(QString());
    if (answer == managerPassword)
        return true;
    dialogs.message(QStringLiteral("yetkili degilsiniz"));
    return false;
}

} // namespace ManagerPassword
