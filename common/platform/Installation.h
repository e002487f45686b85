#pragma once

#include <QString>

// The installation folder and the fixed files below it. The programs were
// written for a fixed Windows folder; here the folder is a setting and every
// fixed file keeps its Windows-style name relative to it ("resim\resim.bmp").
//
// Names are matched case-insensitively against what exists, as Windows does
// (FileLookup), so that "TEZVANPRO.GDB" and "TezvanPro.gdb" are one file.
// Where nothing exists yet the name is used as given.
class Installation {
public:
    // programFolder: where the running executable lives (the application's
    // folder where empty and an application object exists).
    explicit Installation(QString folder, QString programFolder = {});

    // Linux and other Unix: ~/.local/share/Tezvan; Windows: C:/Tezvan.
    static QString defaultFolder();

    const QString& folder() const { return m_folder; }
    const QString& programFolder() const { return m_programFolder; }

    // A fixed file below the installation folder, e.g. file("resim\\resim.bmp").
    QString file(const QString& windowsName) const;
    // A program below the installation folder; ".exe" is dropped where
    // programs have no extension.
    QString program(const QString& windowsName) const;

    // A stored path (data path, picture path): "C:\Tezvan\..." is taken to
    // mean the installation folder, a relative path is taken below it, any
    // other local path is matched case-insensitively. Server paths
    // ("host/3050:/path") are returned unchanged.
    QString resolvePath(const QString& path) const;

    QString storeDatabase() const; // the default data path, "TezvanPro.gdb"
    // The local database file: beside the program if one is there, else the
    // store database of the installation folder (so both meet in one file).
    QString localDatabase() const;
    QString errorSound() const;        // "hata.wav"
    QString pictureFolder() const;     // "resim"
    QString defaultPicture() const;    // "resim\resim.bmp"
    QString databaseInstaller() const; // "fbcl.exe"
    // "otoyedek\otoyedek.exe"; where that is missing, the backup program
    // beside the running program.
    QString backupTool() const;
    QString cameraProgram() const; // "kameraky\kamera.exe"
    // "Barkod\Narvo\Etikon.exe"; where that is missing, the label program
    // beside the running program (a build tree or a package install).
    QString labelProgram() const;

private:
    QString installedOrBeside(const QString& windowsName, const QString& besideName) const;

    QString m_folder;
    QString m_programFolder;
};
