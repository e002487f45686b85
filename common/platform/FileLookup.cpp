/*
 * Finds existing files without regard to case. resolve() first tries the path as spelled, then
 * picks a root (slash, drive or current folder) and lets below() walk the components from there,
 * with matchEntry() choosing the real spelling of each.
 */
#include "FileLookup.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

QString matchEntry(const QDir& dir, const QString& name)
{
    if (QFileInfo::exists(dir.filePath(name)))
        return name;
    // Hidden and system entries are included, and sorting by name makes the choice repeatable when
    // several entries differ only in case.
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

} // namespace

namespace FileLookup {

QString below(const QString& folder, const QString& relative)
{
    QString path = folder;
    bool walking = true;
    for (const QString& part : QString(relative).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts)) {
        QString name = part;
        if (walking) {
            const QString found = matchEntry(QDir(path), part);
            // Below a missing folder nothing can match, so the remaining components are joined
            // without further directory reads.
            if (found.isEmpty())
                walking = false;
            else
                name = found;
        }
        path = QDir(path).filePath(name);
    }
    return QDir::cleanPath(path);
}

QString resolve(const QString& path)
{
    const QString clean = QString(path).replace(u'\\', u'/');
    if (QFileInfo::exists(clean))
        return QFileInfo(clean).absoluteFilePath();
    static const QRegularExpression drive(u"^[A-Za-z]:/"_s);
    if (clean.startsWith(u'/'))
        return below(u"/"_s, clean.mid(1));
    if (drive.match(clean).hasMatch())
        return below(clean.left(3), clean.mid(3));
    return below(QDir::currentPath(), clean);
}

} // namespace FileLookup
