/*
 * Opens each shell window in turn and collects cut captions, controls without a name and, for a
 * main window, hidden menu entries. The login window and the main menu come from a started
 * program, while the other five are built directly on its store and dialogs. All faults of a
 * window are joined into one failure text, so a single run shows the whole list.
 */
#include "WidgetChecks.h"
#include "store/shell/windows/TForm17.h"
#include "store/shell/windows/TForm22.h"
#include "store/shell/windows/TForm25.h"
#include "store/shell/windows/TForm33.h"
#include "store/shell/windows/Tform40.h"
#include "tests/store/shell/ProgramHarness.h"

#include <QMenuBar>

using namespace shelltest;
using namespace Qt::StringLiterals;

// Every shell window at the store's 1024 x 768 screen: each caption whole,
// each control named for a screen reader by the caption the user reads.
class TestShellWindows : public QObject {
    Q_OBJECT
private slots:
    void captionsWholeAndControlsNamed_data();
    void captionsWholeAndControlsNamed();
};

void TestShellWindows::captionsWholeAndControlsNamed_data()
{
    QTest::addColumn<QString>("window");
    for (const char* w :
         {"login", "main menu", "user management", "manager password", "about", "LAN address", "splash"})
        QTest::newRow(w) << QString::fromLatin1(w);
}

void TestShellWindows::captionsWholeAndControlsNamed()
{
    QFETCH(QString, window);
    Program p;
    QVERIFY(p.start());
    Database db;
    // Declared after p and db and before own, so that the window is destroyed first, then the
    // records it shows, then the connection.
    std::unique_ptr<RecordList> users;
    std::unique_ptr<QWidget> own;
    QWidget* w = nullptr;
    if (window == u"login"_s) {
        w = p.login();
    } else if (window == u"main menu"_s) {
        p.signIn();
        QTRY_VERIFY(p.menu()->isVisible());
        w = p.menu();
    } else {
        db.open(p.store.database, testdb::password());
        if (window == u"user management"_s) {
            users = std::make_unique<RecordList>(db, u"select * from SIFRE"_s, u"SIFRE"_s, u"SIFID"_s,
                                                 u"SIFID"_s);
            users->open();
            own = std::make_unique<TForm33>(db, *users, p.dialogs, SignedInUser::fromRow(users->current()));
        } else if (window == u"manager password"_s) {
            own = std::make_unique<TForm17>(db, p.dialogs);
        } else if (window == u"about"_s) {
            own = std::make_unique<TForm25>();
        } else if (window == u"LAN address"_s) {
            own = std::make_unique<Tform40>(p.dialogs);
        } else {
            // The last branch takes the splash row, and also a name that matches none above, so a
            // new row in the data needs its own branch.
            own = std::make_unique<TForm22>();
        }
        w = own.get();
    }
    QVERIFY(w);
    // Only a window that is too large is resized. If its minimum size is beyond 1024 x 768 it
    // stays larger, and the size check further down fails.
    if (w->width() > 1024 || w->height() > 768)
        w->resize(1024, 768);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();
    QVERIFY(w->width() <= 1024 && w->height() <= 768);

    QStringList faults = widgetcheck::cutCaptions(w) + widgetcheck::unnamedControls(w);
    if (auto* main = qobject_cast<QMainWindow*>(w))
        faults += widgetcheck::hiddenMenuEntries(main->menuBar());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
}

QTEST_MAIN(TestShellWindows)
#include "tst_shellwindows.moc"
