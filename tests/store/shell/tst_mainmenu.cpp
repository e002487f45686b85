/*
 * Runs MainMenu without a window. Its services are scripted dialogs, a recording launcher and a
 * recording sales screen, and it reads its data paths from a database in a store folder made for
 * the test. A test builds a Menu, queues the dialog answers before the call that asks for them,
 * presses a button through a MainMenu method and then compares signals, recorded calls and stored
 * rows. Effects that come later are checked too: programs queued for after the exit, and the path
 * shown once restart() has built a new menu on the same database.
 */
#include "ScriptedDialogs.h"
#include "common/platform/Launcher.h"
#include "store/sales/SalesScreens.h"
#include "store/shell/LaunchAfterExit.h"
#include "store/shell/MainMenu.h"
#include "tests/store/shell/ShellTestSupport.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {
// Records each opening of the sales screens.
class RecordingSales : public SalesScreens {
public:
    // Copies capsLockOn at the moment of the call, so a test can tell whether the menu switched
    // caps lock on before opening the screen or after it. A test sets result to false to play a
    // failed opening.
    bool open(const QString& dataPath, const SignedInUser& user) override
    {
        paths << dataPath;
        users << user.userName;
        capsLockWasOn << capsLockOn;
        return result;
    }
    QStringList paths;
    QStringList users;
    QList<bool> capsLockWasOn;
    bool capsLockOn = false;
    bool result = true;
};

// The main menu over a store whose VERI table holds the given paths.
struct Menu {
    // The paths become the rows of VERI, numbered from 1: two paths give VERID 1 and 2 in list
    // order. An empty programFolder means the store folder serves as program folder too, so a test
    // that needs them apart must pass one.
    explicit Menu(const QStringList& paths = {QStringLiteral("/veri/bir.gdb")},
                  const QString& programFolder = {})
        : installation(store.folder, programFolder.isEmpty() ? store.folder : programFolder)
    {
        {
            // The rows the store came with are deleted, so only the given paths remain. This
            // connection goes out of scope with the block, before restart() opens the one the menu
            // works on.
            Database setup;
            setup.open(store.database, testdb::password());
            setup.execute(QStringLiteral("DELETE FROM VERI"));
            for (int i = 0; i < paths.size(); ++i)
                setup.execute(QStringLiteral("INSERT INTO VERI (VERID, YOL) VALUES (?, ?)"),
                              {i + 1, paths.at(i)});
        }
        restart();
    }
    // A new run of the program on the same store.
    void restart()
    {
        // The old menu was built on the old Database, so it is destroyed before db is replaced.
        menu.reset();
        db = std::make_unique<Database>();
        db->open(store.database, testdb::password());
        menu =
            std::make_unique<MainMenu>(*db, MainMenu::Services{dialogs, installation, launcher, atExit, sales,
                                                               [this] { sales.capsLockOn = true; }});
        menu->shown();
        menu->activated();
    }
    QStringList storedPaths() const
    {
        return column(store.database, QStringLiteral("select * from VERI order by VERID"),
                      QStringLiteral("YOL"));
    }

    // The order of these members matters: installation is built from store.folder, so store comes
    // first, and menu comes last so that it is destroyed before the database and services it was
    // given.
    StoreFolder store;
    Installation installation;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    LaunchAfterExit atExit;
    RecordingSales sales;
    std::unique_ptr<Database> db;
    std::unique_ptr<MainMenu> menu;
};

SignedInUser userWith(const QString& tanimlama)
{
    SignedInUser u;
    u.userName = QStringLiteral("AYSE");
    u.rights.setFlag(Right::Tanimlama, tanimlama == QStringLiteral("True"));
    return u;
}
} // namespace

// Each private slot without the _data ending is one test. Qt Test runs a test with a _data partner
// once per row, so outsidePrograms() runs six times.
class TestMainMenu : public QObject {
    Q_OBJECT
private slots:
    void userManagementNeedsTheRight_data();
    void userManagementNeedsTheRight();
    void outsidePrograms_data();
    void outsidePrograms();
    void labelProgramOfTheBuild();
    void openSales();
    void openSalesFailureKeepsTheMenu();
    void secondRowPathIsUsed();
    void editDataPath_data();
    void editDataPath();
    void typedPathIsUsedOnceAndNotStored();
    void networkHint();
};

void TestMainMenu::userManagementNeedsTheRight_data()
{
    QTest::addColumn<QString>("tanimlama");
    QTest::addColumn<bool>("opens");
    QTest::newRow("True") << QStringLiteral("True") << true;
    QTest::newRow("False") << QStringLiteral("False") << false;
    QTest::newRow("empty") << QString() << false;
}

// With the right, the signal comes once and no box is shown; without it there is no signal and one
// refusal message.
void TestMainMenu::userManagementNeedsTheRight()
{
    QFETCH(QString, tanimlama);
    QFETCH(bool, opens);
    Menu m;
    m.menu->setSignedInUser(userWith(tanimlama));
    QSignalSpy open(m.menu.get(), &MainMenu::openUserManagement);
    m.menu->userManagement();
    QCOMPARE(open.count(), opens ? 1 : 0);
    QCOMPARE(m.dialogs.messages(),
             opens ? QStringList{} : QStringList{QStringLiteral(" Yetkili değilsiniz")});
}

// Each button has a row with its program in place and one without. Message and endsProgram are the
// same in both, because a missing program changes neither what the user is told nor whether the
// store program ends.
void TestMainMenu::outsidePrograms_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("program"); // below the installation folder
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("endsProgram");

    const QString camera = QStringLiteral("kameraky/kamera");
    const QString backup = QStringLiteral("otoyedek/otoyedek");
    const QString labels = QStringLiteral("Barkod/Narvo/Etikon");
    const QString webcamText = QStringLiteral("program minimize edilecek simge durumunda olacak ");
    const QString backupText = QStringLiteral("Program kapatılacak Program açıken yedekleme yapılamaz");
    const QString labelText = QStringLiteral("program KAPATILACAK RAF ETİKETİ PROGRAMI AÇILAÇAK ");
    QTest::newRow("WEBCAM") << QStringLiteral("webcam") << camera << true << webcamText << false;
    QTest::newRow("WEBCAM, not installed")
        << QStringLiteral("webcam") << camera << false << webcamText << false;
    QTest::newRow("YEDEKLE") << QStringLiteral("backup") << backup << true << backupText << true;
    QTest::newRow("YEDEKLE, not installed")
        << QStringLiteral("backup") << backup << false << backupText << true;
    QTest::newRow("RAF ETİKETİ") << QStringLiteral("labels") << labels << true << labelText << true;
    QTest::newRow("RAF ETİKETİ, not installed")
        << QStringLiteral("labels") << labels << false << labelText << true;
}

void TestMainMenu::outsidePrograms()
{
    QFETCH(QString, button);
    QFETCH(QString, program);
    QFETCH(bool, installed);
    QFETCH(QString, message);
    QFETCH(bool, endsProgram);

    // The program folder is empty, so the label program is only looked for below the installation folder.
    Menu m({QStringLiteral("/veri/bir.gdb")}, testdb::tempFolder());
    const QString path = installed ? m.store.placeProgram(program) : QString();
    QSignalSpy exit(m.menu.get(), &MainMenu::exitRequested);
    QSignalSpy minimise(m.menu.get(), &MainMenu::minimise);
    QStringList order;
    QObject::connect(m.menu.get(), &MainMenu::exitRequested, [&] { order << QStringLiteral("exit"); });

    if (button == QStringLiteral("webcam"))
        m.menu->webcam();
    else if (button == QStringLiteral("backup"))
        m.menu->backup();
    else
        m.menu->labels();

    QCOMPARE(m.dialogs.messages(), QStringList{message});
    QCOMPARE(exit.count(), endsProgram ? 1 : 0);
    if (endsProgram) {
        // Taking over once the store program has let go of the database.
        QVERIFY(m.launcher.started().isEmpty());
        QCOMPARE(m.atExit.queued().size(), installed ? 1 : 0);
        if (installed)
            QCOMPARE(m.atExit.queued().first().program, path);
        // A second launcher plays the moment after the exit: startAll() hands it the queued
        // program, or nothing when none was installed.
        RecordingLauncher later;
        m.atExit.startAll(later);
        QCOMPARE(later.programs(), installed ? QStringList{path} : QStringList{});
    } else {
        // The camera program goes to the launcher even when it is not installed. The store program
        // stays open and asks once to be minimised.
        QCOMPARE(minimise.count(), 1);
        QCOMPARE(m.launcher.programs(), QStringList{m.installation.cameraProgram()});
        QCOMPARE(m.installation.cameraProgram(), QDir(m.store.folder).filePath(program));
    }
}

// Here the label program is found in the program folder itself, as nothing is placed below the
// store folder. Without a runnable build of it the test is skipped, not failed.
void TestMainMenu::labelProgramOfTheBuild()
{
    const QString bin = qEnvironmentVariable("TEZVAN_BIN_DIR");
    const QString built = QDir(bin).filePath(QStringLiteral("Etikon"));
    if (bin.isEmpty() || !QFileInfo(built).isExecutable())
        QSKIP("the label program is not built in this tree");
    Menu m({QStringLiteral("/veri/bir.gdb")}, bin);
    m.menu->labels();
    QCOMPARE(m.atExit.queued().size(), 1);
    QCOMPARE(m.atExit.queued().first().program, built);
}

void TestMainMenu::openSales()
{
    Menu m;
    // Signing in comes before the connections below, so events holds only what openSales() causes.
    // The right is granted so that the user management button is there to be hidden.
    m.menu->setSignedInUser(userWith(QStringLiteral("True")));
    QStringList events;
    QObject::connect(m.menu.get(), &MainMenu::userManagementVisibleChanged, [&](bool v) {
        events << (v ? QStringLiteral("user shown") : QStringLiteral("user hidden"));
    });
    QObject::connect(m.menu.get(), &MainMenu::showCover, [&] { events << QStringLiteral("cover"); });
    QObject::connect(m.menu.get(), &MainMenu::hideCover, [&] { events << QStringLiteral("uncover"); });
    QObject::connect(m.menu.get(), &MainMenu::hideMenu, [&] { events << QStringLiteral("menu hidden"); });

    m.menu->openSales();
    QCOMPARE(m.sales.paths, QStringList{QStringLiteral("/veri/bir.gdb")});
    QCOMPARE(m.sales.users, QStringList{QStringLiteral("AYSE")});
    // True means caps lock was switched on before sales.open() ran, as the flag is copied at the
    // call.
    QCOMPARE(m.sales.capsLockWasOn, QList<bool>{true});
    QCOMPARE(events, (QStringList{u"user hidden"_s, u"cover"_s, u"uncover"_s, u"menu hidden"_s}));
    QVERIFY(!m.menu->userManagementVisible());
    QVERIFY(m.menu->salesOpened());
}

// A failed opening still takes the cover away and hides the user management button, but the menu
// itself must not be hidden.
void TestMainMenu::openSalesFailureKeepsTheMenu()
{
    Menu m;
    m.sales.result = false;
    QSignalSpy hidden(m.menu.get(), &MainMenu::hideMenu);
    QSignalSpy uncover(m.menu.get(), &MainMenu::hideCover);
    m.menu->openSales();
    QCOMPARE(hidden.count(), 0);
    QCOMPARE(uncover.count(), 1);
    QVERIFY(!m.menu->salesOpened());
    QVERIFY(!m.menu->userManagementVisible());
    // The menu stays and the cashier may try again, with another path.
    m.sales.result = true;
    // The second try uses the typed path, so the recorded paths are bir and then iki, while hidden
    // counts one over both tries.
    m.menu->setPathText(QStringLiteral("/veri/iki.gdb"));
    m.menu->openSales();
    QCOMPARE(m.sales.paths, (QStringList{u"/veri/bir.gdb"_s, u"/veri/iki.gdb"_s}));
    QCOMPARE(hidden.count(), 1);
}

// Moving dataPaths() to the next row carries pathText() and idText() along, and openSales() then
// passes on the row on show, here VERID 2.
void TestMainMenu::secondRowPathIsUsed()
{
    Menu m({QStringLiteral("/veri/bir.gdb"), QStringLiteral("127.0.0.1/3050:/veri/iki.fdb")});
    QCOMPARE(m.menu->pathText(), QStringLiteral("/veri/bir.gdb"));
    m.menu->dataPaths().next();
    QCOMPARE(m.menu->pathText(), QStringLiteral("127.0.0.1/3050:/veri/iki.fdb"));
    QCOMPARE(m.menu->idText(), QStringLiteral("2"));
    m.menu->openSales();
    QCOMPARE(m.sales.paths, QStringList{QStringLiteral("127.0.0.1/3050:/veri/iki.fdb")});
}

void TestMainMenu::editDataPath_data()
{
    QTest::addColumn<QVariant>("answer"); // null: cancelled
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("stored");

    const QString old = QStringLiteral("/veri/bir.gdb");
    const QString fresh = QStringLiteral("192.168.1.20/3050:/srv/tezvan/TezvanPro.gdb");
    const QString empty = QStringLiteral("Veri yolunu boş gecemezsiniz işlem iptal edilecek");
    QTest::newRow("cancelled") << QVariant() << false << QStringList{empty} << old;
    // A QVariant holding an empty QString is not null here, so this row answers with empty text
    // where the one above cancels. The menu treats both alike.
    QTest::newRow("empty") << QVariant(QString()) << false << QStringList{empty} << old;
    QTest::newRow("No") << QVariant(fresh) << false
                        << QStringList{QStringLiteral("seçtiginiz veri yolu ") + fresh} << old;
    QTest::newRow("Yes") << QVariant(fresh) << true
                         << QStringList{QStringLiteral("seçtiginiz veri yolu ") + fresh} << fresh;
}

void TestMainMenu::editDataPath()
{
    QFETCH(QVariant, answer);
    QFETCH(bool, yes);
    QFETCH(QStringList, messages);
    QFETCH(QString, stored);

    Menu m;
    QSignalSpy hidden(m.menu.get(), &MainMenu::dataPathEditVisibleChanged);
    // The answers are queued first because editDataPath() asks for them while it runs. Yes or No
    // is queued only for a non-empty path, since an empty or cancelled answer ends the edit before
    // that question.
    answer.isNull() ? m.dialogs.answerCancel() : m.dialogs.answerText(answer.toString());
    if (!answer.toString().isEmpty())
        yes ? m.dialogs.answerYes() : m.dialogs.answerNo();
    m.menu->editDataPath();

    QCOMPARE(m.dialogs.shown().first().caption, QStringLiteral("veriyolu girin"));
    QCOMPARE(m.dialogs.shown().first().text, QStringLiteral("veri yolu"));
    // messages() holds neither the input box nor the yes/no question; those two are checked
    // through shown().
    QCOMPARE(m.dialogs.messages(), messages);
    if (!answer.toString().isEmpty()) {
        QCOMPARE(m.dialogs.shown().last().text, QStringLiteral("seçtiginiz veri yolunu onaylıyormusunuz"));
        QCOMPARE(m.dialogs.shown().last().caption, QStringLiteral("veri yolu onaylama"));
    }
    QCOMPARE(m.storedPaths(), QStringList{stored});
    QCOMPARE(m.menu->pathText(), stored);
    // Only Yes stores the path and takes the edit button away, with one signal. The other three
    // rows leave button and table as they were.
    QCOMPARE(m.menu->dataPathEditVisible(), !yes);
    QCOMPARE(hidden.count(), yes ? 1 : 0);

    // After a restart the menu shows the stored path, and the button is back.
    m.restart();
    QCOMPARE(m.menu->pathText(), stored);
    QVERIFY(m.menu->dataPathEditVisible());
}

// A path typed into the menu serves this run alone: after restart() the menu shows the row of VERI
// again, which has not changed.
void TestMainMenu::typedPathIsUsedOnceAndNotStored()
{
    Menu m;
    m.menu->setPathText(QStringLiteral("/baska/yol.gdb"));
    m.menu->openSales();
    QCOMPARE(m.sales.paths, QStringList{QStringLiteral("/baska/yol.gdb")});
    m.restart();
    QCOMPARE(m.menu->pathText(), QStringLiteral("/veri/bir.gdb"));
    QCOMPARE(m.storedPaths(), QStringList{QStringLiteral("/veri/bir.gdb")});
}

void TestMainMenu::networkHint()
{
    Menu m;
    m.menu->networkHint();
    const QStringList lines = m.dialogs.lastMessage().split(u'\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QStringLiteral("Programı ağda kullanmak için Tezvan klasörünü paylaşıma açın "));
    QCOMPARE(lines.at(1),
             QStringLiteral(" windows güvenlik duvarından  bağlantı noktası 3050 porta erişim izni  verin"));
    QVERIFY(lines.at(2).contains(QStringLiteral("örnek yazılması gereken")));
    QVERIFY(lines.at(2).contains(QStringLiteral("/3050:")));
}

// No widgets are used, so no GUI application is set up. The moc include has to follow because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
