#pragma once

#include "ScriptedDialogs.h"
#include "common/platform/Launcher.h"
#include "common/platform/SingleInstance.h"
#include "store/app/StoreProgram.h"
#include "store/shell/LaunchAfterExit.h"
#include "store/shell/windows/Tanamenu.h"
#include "store/shell/windows/sifreiste.h"
#include "tests/store/shell/ShellTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace shelltest {
using namespace Qt::StringLiterals;

// Scripted boxes that also note, for each message and error, whether an
// always-on-top window of the program (the splash) stood on screen over it.
class CoverWatchingDialogs : public ScriptedDialogs {
public:
    QList<bool> covered;
    void message(const QString& text, const QString& caption = {}) override
    {
        note();
        ScriptedDialogs::message(text, caption);
    }
    void error(const QString& text) override
    {
        note();
        ScriptedDialogs::error(text);
    }

private:
    void note()
    {
        bool over = false;
        for (const QWidget* w : QApplication::topLevelWidgets())
            over = over || (w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        covered << over;
    }
};

// The store program on a fresh store, with scripted boxes and a recorded end.
struct Program {
    // `lock`: the single-copy guard's folder, another program's to meet it.
    explicit Program(const QString& lock = testdb::tempFolder()) : lockFolder(lock)
    {
        Database db;
        db.open(store.database, testdb::password());
        // The template's data path names the template itself: point it at this store.
        db.execute(u"UPDATE VERI SET YOL = ?"_s, {store.database});
        addUser(db, 2, u"AYSE"_s, u"ay1"_s);
    }
    bool start(bool caps = true)
    {
        program = std::make_unique<StoreProgram>(StoreProgram::Services{
            dialogs, launcher, atExit, end, guard, store.installation, testdb::password(),
            [this, caps] { capsLockCalls += caps ? 1 : 0; }, nullptr, pdfFolder, keyboard});
        return program->start();
    }
    TPasswordDlg* login() const { return program->loginWindow(); }
    Tanamenu* menu() const { return program->mainMenuWindow(); }
    void signIn(const QString& password = testdb::adminPassword)
    {
        QTRY_VERIFY(login()->Edt_Sifre->hasFocus());
        QTest::keyClicks(login()->Edt_Sifre, password);
        QTest::keyClick(login()->Edt_Sifre, Qt::Key_Return);
    }

    StoreFolder store;
    QString lockFolder;
    SingleInstance guard{u"Tezvan"_s, lockFolder};
    CoverWatchingDialogs dialogs;
    RecordingLauncher launcher;
    LaunchAfterExit atExit;
    RecordingEnd end;
    int capsLockCalls = 0;
    QString pdfFolder; // the setting; empty: the printer
    CapsLock* keyboard = nullptr;
    std::unique_ptr<StoreProgram> program;
};
} // namespace shelltest
