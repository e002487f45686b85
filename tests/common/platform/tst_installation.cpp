/*
 * Checks which path Installation answers for the files of an installation, for paths stored in
 * Windows form and for programs that may lie in either of two folders. Each data row names the
 * files to create; createAll() puts them into temporary folders before the Installation is asked,
 * and the answer is compared with the spelling found on disk. Rows use paths relative to a folder
 * or placeholders, since the temporary folders are known only at run time. The file system has to
 * be case-sensitive, as one row keeps two spellings of a name side by side.
 */
#include "common/platform/Installation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Creates the files (and their folders) below root; "x/" names a folder.
void createAll(const QString& root, const QStringList& entries)
{
    // A failed QVERIFY marks the test as failed but returns only from this function, so the
    // calling test runs on.
    for (const QString& entry : entries) {
        const QString path = QDir(root).filePath(entry);
        if (entry.endsWith(u'/')) {
            QVERIFY(QDir().mkpath(path));
            continue;
        }
        // QFile::open() does not create missing folders, so the parent has to exist first.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(entry.toUtf8());
    }
}

} // namespace

class TestInstallation : public QObject {
    Q_OBJECT
private slots:
    void fixedFiles_data();
    void fixedFiles();
    void storedPaths_data();
    void storedPaths();
    void localAndDefaultDatabaseMeet_data();
    void localAndDefaultDatabaseMeet();
    void labelProgramFallsBackToProgramFolder_data();
    void labelProgramFallsBackToProgramFolder();
};

// The column "which" picks the method that fixedFiles() calls. A missing file still gives a path,
// so each row expects one, even where nothing was created.
void TestInstallation::fixedFiles_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("expected"); // below the installation folder

    QTest::newRow("store database, nothing there: canonical spelling")
        << QStringList() << u"store"_s << u"TezvanPro.gdb"_s;
    QTest::newRow("store database in capitals")
        << QStringList{u"TEZVANPRO.GDB"_s} << u"store"_s << u"TEZVANPRO.GDB"_s;
    QTest::newRow("store database in lower case")
        << QStringList{u"tezvanpro.gdb"_s} << u"store"_s << u"tezvanpro.gdb"_s;
    // An exact match goes before one that differs in case.
    QTest::newRow("both spellings: the canonical one")
        << QStringList{u"TEZVANPRO.GDB"_s, u"TezvanPro.gdb"_s} << u"store"_s << u"TezvanPro.gdb"_s;
    QTest::newRow("error sound") << QStringList{u"HATA.WAV"_s} << u"sound"_s << u"HATA.WAV"_s;
    QTest::newRow("picture in a folder of another case")
        << QStringList{u"Resim/RESIM.BMP"_s} << u"picture"_s << u"Resim/RESIM.BMP"_s;
    // Folder and file are matched one after the other: the folder is there and keeps its spelling
    // RESIM, while the missing file gets the built-in spelling resim.bmp.
    QTest::newRow("picture folder there, file missing")
        << QStringList{u"RESIM/"_s} << u"picture"_s << u"RESIM/resim.bmp"_s;
    QTest::newRow("installer drops .exe") << QStringList{u"FBCL"_s} << u"installer"_s << u"FBCL"_s;
    QTest::newRow("backup tool missing: given spelling, no .exe")
        << QStringList() << u"backup"_s << u"otoyedek/otoyedek"_s;
    QTest::newRow("camera program, folder in capitals")
        << QStringList{u"KAMERAKY/kamera"_s} << u"camera"_s << u"KAMERAKY/kamera"_s;
    QTest::newRow("label program deep below")
        << QStringList{u"barkod/narvo/etikon"_s} << u"label"_s << u"barkod/narvo/etikon"_s;
    // Only a name without the ending counts as the program, so the answer is the path of fbcl
    // although just fbcl.exe exists.
    QTest::newRow("a file is not taken for its .exe twin")
        << QStringList{u"fbcl.exe"_s} << u"installer"_s << u"fbcl"_s;
}

void TestInstallation::fixedFiles()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, which);
    QFETCH(QString, expected);
    // The program folder stays empty, so no fallback to it can hide a wrong answer for the
    // installation folder.
    QTemporaryDir home, programDir;
    createAll(home.path(), existing);
    const Installation inst(home.path(), programDir.path());
    QString got;
    // An unknown word in "which" leaves the result empty, and the comparison at the end fails.
    if (which == u"store"_s)
        got = inst.storeDatabase();
    else if (which == u"sound"_s)
        got = inst.errorSound();
    else if (which == u"picture"_s)
        got = inst.defaultPicture();
    else if (which == u"installer"_s)
        got = inst.databaseInstaller();
    else if (which == u"backup"_s)
        got = inst.backupTool();
    else if (which == u"camera"_s)
        got = inst.cameraProgram();
    else if (which == u"label"_s)
        got = inst.labelProgram();
    QCOMPARE(got, QDir(home.path()).filePath(expected));
}

// A stored path below the Windows installation folder, or a relative one, is moved to the real
// installation folder and then matched with the disk regardless of case. Server paths and other
// Windows folders come back as they were stored.
void TestInstallation::storedPaths_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected"); // "@/" stands for the installation folder

    QTest::newRow("default data path")
        << QStringList{u"TEZVANPRO.GDB"_s} << u"C:\\Tezvan\\TezvanPro.gdb"_s << u"@/TEZVANPRO.GDB"_s;
    // The Windows prefix is recognised in any case and with either kind of slash.
    QTest::newRow("lower-case drive and folder, forward slashes")
        << QStringList{u"resim/kola.bmp"_s} << u"c:/tezvan/RESIM/KOLA.BMP"_s << u"@/resim/kola.bmp"_s;
    QTest::newRow("picture folder as stored")
        << QStringList{u"resim/"_s} << u"c:\\tezvan\\resim"_s << u"@/resim"_s;
    QTest::newRow("relative name") << QStringList{u"Resim/a.bmp"_s} << u"resim\\A.BMP"_s
                                   << u"@/Resim/a.bmp"_s;
    // The part after the host looks just like the default data path. It belongs to the server's
    // disk, though, so it must not be mapped to the local folder.
    QTest::newRow("server path unchanged")
        << QStringList() << u"192.168.1.20/3050:C:\\Tezvan\\TezvanPro.gdb"_s
        << u"192.168.1.20/3050:C:\\Tezvan\\TezvanPro.gdb"_s;
    QTest::newRow("server path with a Unix file")
        << QStringList() << u"dukkan/3050:/srv/tezvan.fdb"_s << u"dukkan/3050:/srv/tezvan.fdb"_s;
    QTest::newRow("another Windows drive is left alone")
        << QStringList() << u"D:\\Veri\\TezvanPro.gdb"_s << u"D:\\Veri\\TezvanPro.gdb"_s;
    // The prefix has to end at a folder boundary. A plain text comparison would accept this path
    // and leave "2\x.gdb" as the rest.
    QTest::newRow("folder named like the installation is not it")
        << QStringList() << u"C:\\Tezvan2\\x.gdb"_s << u"C:\\Tezvan2\\x.gdb"_s;
    // Absolute local paths get the same matching in each part below the folder: DATA is found as
    // data, and magaza.fdb as Magaza.FDB.
    QTest::newRow("absolute local path, name in another case")
        << QStringList{u"data/Magaza.FDB"_s} << u"@/DATA/magaza.fdb"_s << u"@/data/Magaza.FDB"_s;
}

void TestInstallation::storedPaths()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QTemporaryDir home;
    createAll(home.path(), existing);
    const Installation inst(home.path(), home.path());
    // Rows without the placeholder pass through unchanged, which the server and foreign drive rows
    // need.
    stored.replace(u"@"_s, home.path());
    expected.replace(u"@"_s, home.path());
    QCOMPARE(inst.resolvePath(stored), expected);
}

void TestInstallation::localAndDefaultDatabaseMeet_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("besideProgram");
    QTest::addColumn<QString>("expected"); // "@/" installation folder, "#/" program folder

    QTest::newRow("only the default file, other spelling")
        << QStringList{u"TezvanPro.gdb"_s} << QStringList() << u"@/TezvanPro.gdb"_s;
    QTest::newRow("only the local spelling")
        << QStringList{u"TEZVANPRO.GDB"_s} << QStringList() << u"@/TEZVANPRO.GDB"_s;
    QTest::newRow("none yet") << QStringList() << QStringList() << u"@/TezvanPro.gdb"_s;
    // The program folder is searched first, so its file is chosen even though the installation
    // folder has one in the canonical spelling.
    QTest::newRow("a file beside the program wins")
        << QStringList{u"TezvanPro.gdb"_s} << QStringList{u"TEZVANPRO.GDB"_s} << u"#/TEZVANPRO.GDB"_s;
}

void TestInstallation::localAndDefaultDatabaseMeet()
{
    QFETCH(QStringList, installed);
    QFETCH(QStringList, besideProgram);
    QFETCH(QString, expected);
    QTemporaryDir home, programDir;
    createAll(home.path(), installed);
    createAll(programDir.path(), besideProgram);
    const Installation inst(home.path(), programDir.path());
    expected.replace(u"@"_s, home.path()).replace(u"#"_s, programDir.path());
    QCOMPARE(inst.localDatabase(), expected);
    // With nothing beside the program, both methods must name the same file whatever its spelling;
    // otherwise two parts of the program could work on different databases.
    if (besideProgram.isEmpty())
        QCOMPARE(inst.localDatabase(), inst.storeDatabase());
}

// "beside" is a bare file name and "installed" has its subfolders: next to the program the tool is
// looked for directly, without the folders it has in an installation.
void TestInstallation::labelProgramFallsBackToProgramFolder_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("beside");
    QTest::addColumn<QString>("installed");
    QTest::newRow("label program") << u"label"_s << u"Etikon"_s << u"Barkod/Narvo/Etikon"_s;
    QTest::newRow("backup program") << u"backup"_s << u"otoyedek"_s << u"otoyedek/otoyedek"_s;
}

// The order of the two steps matters. First the tool exists only beside the program and has to be
// found there; then an installed copy is added and has to take over.
void TestInstallation::labelProgramFallsBackToProgramFolder()
{
    QFETCH(QString, which);
    QFETCH(QString, beside);
    QFETCH(QString, installed);
    // Each check passes in a newly built Installation, so the second answer cannot rest on
    // anything remembered from the first.
    const auto program = [&](const Installation& inst) {
        return which == u"label"_s ? inst.labelProgram() : inst.backupTool();
    };
    QTemporaryDir home, programDir;
    createAll(programDir.path(), {beside});
    QCOMPARE(program(Installation(home.path(), programDir.path())), QDir(programDir.path()).filePath(beside));
    // An installed program is preferred to the one beside us.
    createAll(home.path(), {installed});
    QCOMPARE(program(Installation(home.path(), programDir.path())), QDir(home.path()).filePath(installed));
}

QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
