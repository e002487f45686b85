/*
 * Works out where the store's files and programs lie on this machine, starting from Windows-style
 * names and stored paths. Data files go through file() and programs through program(), which also
 * adapts the name to the platform; both leave the search that ignores case to FileLookup. Some
 * lookups also consider the folder of the running program, and resolvePath() maps stored paths
 * onto the installation folder.
 */
#include "Installation.h"

#include "FileLookup.h"
#include "common/database/DatabasePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

QString programName(const QString& windowsName)
{
#ifdef Q_OS_WIN
    return windowsName;
#else
    // Outside Windows "kameraky\kamera.exe" is looked up as "kameraky\kamera"; a name without the
    // ending stays as it is.
    if (windowsName.endsWith(u".exe"_s, Qt::CaseInsensitive))
        return windowsName.chopped(4);
    return windowsName;
#endif
}

const QRegularExpression& windowsDrivePath()
{
    static const QRegularExpression re(u"^[A-Za-z]:[\\\\/]"_s);
    return re;
}

// The fixed folder the stored paths were written for.
const QRegularExpression& originalFolder()
{
    // The folder name must end at a separator or at the end of the text, so "C:\Tezvan2\a.bmp"
    // does not match.
    static const QRegularExpression re(u"^[Cc]:[\\\\/]+tezvan(?:[\\\\/]+|$)"_s,
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

} // namespace

Installation::Installation(QString folder, QString programFolder)
    : m_folder(QDir::cleanPath(folder)), m_programFolder(std::move(programFolder))
{
    // Qt knows the program's folder only once an application object exists; without one the folder
    // stays empty and the lookups beside the program are skipped.
    if (m_programFolder.isEmpty() && QCoreApplication::instance())
        m_programFolder = QCoreApplication::applicationDirPath();
}

QString Installation::defaultFolder()
{
#ifdef Q_OS_WIN
    return u"C:/Tezvan"_s;
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Tezvan"_s;
#endif
}

QString Installation::file(const QString& windowsName) const
{
    return FileLookup::below(m_folder, windowsName);
}

QString Installation::program(const QString& windowsName) const
{
    return FileLookup::below(m_folder, programName(windowsName));
}

QString Installation::resolvePath(const QString& path) const
{
    const QString trimmed = path.trimmed();
    // Empty and server paths go back exactly as given, untrimmed, since neither names a local
    // file.
    if (trimmed.isEmpty() || DatabasePath::isServerPath(trimmed))
        return path;
    const QRegularExpressionMatch m = originalFolder().match(trimmed);
    // "C:\Tezvan\resim\a.bmp" loses "C:\Tezvan\" and becomes "resim\a.bmp" below the installation
    // folder, wherever that is.
    if (m.hasMatch())
        return file(trimmed.mid(m.capturedLength()));
    // This must come before the relative test: outside Windows Qt takes "D:\x" for a relative
    // path, which would then land below the installation folder.
    if (windowsDrivePath().match(trimmed).hasMatch()) {
#ifdef Q_OS_WIN
        return FileLookup::resolve(trimmed);
#else
        return path; // another drive of a Windows machine: nothing to map it to here
#endif
    }
    if (QDir::isRelativePath(QDir::fromNativeSeparators(trimmed)))
        return file(trimmed);
    return FileLookup::resolve(trimmed);
}

QString Installation::storeDatabase() const
{
    return file(u"TezvanPro.gdb"_s);
}

QString Installation::localDatabase() const
{
    // Here the copy beside the program wins over the installed one, the reverse of
    // installedOrBeside().
    if (!m_programFolder.isEmpty()) {
        // Looked up with the store database's own spelling, so that where both
        // spellings exist the two connections still open the same file.
        QString beside = FileLookup::below(m_programFolder, u"TezvanPro.gdb"_s);
        if (QFileInfo(beside).isFile())
            return beside;
    }
    return storeDatabase();
}

QString Installation::errorSound() const
{
    return file(u"hata.wav"_s);
}

QString Installation::pictureFolder() const
{
    return file(u"resim"_s);
}

QString Installation::defaultPicture() const
{
    return file(u"resim\\resim.bmp"_s);
}

QString Installation::databaseInstaller() const
{
    return program(u"fbcl.exe"_s);
}

QString Installation::backupTool() const
{
    return installedOrBeside(u"otoyedek\\otoyedek.exe"_s, u"otoyedek.exe"_s);
}

QString Installation::cameraProgram() const
{
    return program(u"kameraky\\kamera.exe"_s);
}

QString Installation::labelProgram() const
{
    return installedOrBeside(u"Barkod\\Narvo\\Etikon.exe"_s, u"Etikon.exe"_s);
}

QString Installation::installedOrBeside(const QString& windowsName, const QString& besideName) const
{
    QString installed = program(windowsName);
    // The installed program comes first. When neither file exists the installed path is still
    // returned, so a result does not prove that the program is there.
    if (QFileInfo(installed).isFile() || m_programFolder.isEmpty())
        return installed;
    const QString beside = FileLookup::below(m_programFolder, programName(besideName));
    return QFileInfo(beside).isFile() ? beside : installed;
}
