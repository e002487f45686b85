/*
 * Backs up the store database under a dated name once the store program has ended, then deletes
 * the oldest backups beyond the number to keep. planFrom turns the settings into a Plan, and run
 * carries it out. The file name ties the steps together: run composes it, and backupName must
 * recognise it, or old backups would pile up unseen. Cleaning comes only after a successful
 * backup, so a failed run costs no earlier one.
 */
#include "AutoBackup.h"

#include "DatabaseBackup.h"
#include "Logging.h"
#include "common/database/Database.h"
#include "common/database/DatabasePath.h"
#include "common/platform/Clock.h"
#include "common/platform/Settings.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// For a server path only the part after the last colon counts, which drops a drive letter too:
// server:C:/store/DATA.FDB gives DATA.
QString baseName(const QString& database)
{
    QString file = database;
    if (DatabasePath::isServerPath(database))
        file = database.mid(database.lastIndexOf(u':') + 1);
    const QString name = QFileInfo(QDir::fromNativeSeparators(file)).completeBaseName();
    return name.isEmpty() ? u"yedek"_s : name;
}

// ending: what follows the dated name, "\\.fbk" for a whole backup.
QRegularExpression backupName(const QString& database, const QString& ending = u"\\.fbk"_s)
{
    // The optional number is the suffix run adds when a name is taken. The anchors and the escaped
    // base name keep backups of other databases in the same folder out of the match.
    return QRegularExpression(u"^%1_\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}(_\\d+)?%2$"_s.arg(
                                  QRegularExpression::escape(baseName(database)), ending),
                              QRegularExpression::CaseInsensitiveOption);
}

// What a backup that was stopped half-way (the machine switched off, the
// program killed) left under its unfinished name.
void removeUnfinished(const QString& folder, const QString& database)
{
    const QRegularExpression re = backupName(database, u"\\.fbk\\.part"_s);
    for (const QString& f : QDir(folder).entryList(QDir::Files))
        if (re.match(f).hasMatch())
            QFile::remove(QDir(folder).filePath(f));
}

} // namespace

AutoBackup::Plan AutoBackup::planFrom(const Settings& settings)
{
    const Installation installation = settings.installation();
    Plan plan;
    plan.login = settings.databaseLogin();
    plan.database = installation.storeDatabase();
    try {
        Database db;
        db.open(installation.storeDatabase(), plan.login);
        // Only the first row counts; if it is missing or blank, the installation's own database
        // stays in the plan.
        const std::optional<Row> row = db.queryOne(u"select YOL from VERI order by VERID"_s);
        if (row && !row->text(u"YOL"_s).trimmed().isEmpty())
            plan.database = installation.resolvePath(row->text(u"YOL"_s).trimmed());
    } catch (const DatabaseError&) {
        // No readable data path: the store database of the installation folder is backed up.
    }
    const QString folder = settings.value(folderSetting()).toString().trimmed();
    plan.folder = folder.isEmpty() ? installation.file(u"yedek"_s) : installation.resolvePath(folder);
    bool ok = false;
    const int keep = settings.value(keepSetting(), 10).toInt(&ok);
    // Text that is no number, zero and negative values all become 10. A keep of 0 would make run
    // delete the backup it has just written.
    plan.keep = ok && keep > 0 ? keep : 10;
    return plan;
}

AutoBackup::AutoBackup(Dialogs& dialogs, const Clock& clock, std::function<bool()> storeEnded,
                       std::function<void(int)> pause, int waitMs)
    : m_dialogs(dialogs), m_clock(clock), m_storeEnded(std::move(storeEnded)), m_pause(std::move(pause)),
      m_waitMs(waitMs)
{
}

// The date runs from year to second with leading zeros, so sorting by name puts the oldest first,
// which run relies on when deleting.
QStringList AutoBackup::backups(const QString& folder, const QString& database)
{
    const QRegularExpression re = backupName(database);
    QStringList found;
    for (const QString& f : QDir(folder).entryList(QDir::Files, QDir::Name))
        if (re.match(f).hasMatch())
            found << QDir(folder).filePath(f);
    return found;
}

std::optional<QString> AutoBackup::run(const Plan& plan)
{
    const int step = 250;
    // Time is counted in pauses, not measured. With m_waitMs at 1000 the program is checked five
    // times with four pauses between; with 0 it is checked once.
    for (int waited = 0; !m_storeEnded(); waited += step) {
        if (waited >= m_waitMs) {
            m_dialogs.error(
                u"Tezvan programı hâlâ açık; yedekleme yapılmadı. Programı kapatıp yeniden deneyin."_s);
            return std::nullopt;
        }
        m_pause(step);
    }
    if (!QDir().mkpath(plan.folder)) {
        m_dialogs.error(u"Yedek klasörü oluşturulamadı: %1"_s.arg(QDir::toNativeSeparators(plan.folder)));
        return std::nullopt;
    }
    const QString dated = baseName(plan.database) + m_clock.now().toString(u"_yyyy-MM-dd_HH-mm-ss"_s);
    QString path = QDir(plan.folder).filePath(dated + u".fbk"_s);
    // Two backups within one second do not overwrite each other: the second gets _2.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(plan.folder).filePath(u"%1_%2.fbk"_s.arg(dated).arg(n));
    if (!guarded(m_dialogs, lcBackup, "backing up", u"Yedekleme yapılamadı: "_s,
                 [&] { backup::backupDatabase(plan.database, path, plan.login, m_progress); }))
        return std::nullopt;
    removeUnfinished(plan.folder, plan.database);
    QStringList old = backups(plan.folder, plan.database);
    // The new backup is in the list and counts: 12 files with keep at 10 lose the first two.
    // takeFirst shortens the list even if a file cannot be removed, so the loop ends.
    while (old.size() > plan.keep)
        QFile::remove(old.takeFirst());
    m_dialogs.message(u"Yedekleme tamamlandı. Yedek dosyası: %1"_s.arg(QDir::toNativeSeparators(path)),
                      u"Yedekleme"_s);
    return path;
}
