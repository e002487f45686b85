/*
 * Tests the logic of the login window without a window: start-up, password attempts, moving
 * through the users and a database that goes missing. Login wires a LoginScreen to a fresh store
 * with scripted dialogs, and its signals are watched by spies or small lambdas. Start-up has a
 * fixed order, create(), firstShown(), firstActivated(), and the other calls on the screen come
 * after it. A request to exit travels by signal to ProgramExit, which ends up in the recorded end,
 * so a test can read the exit code and go on.
 */
#include "ScriptedDialogs.h"
#include "common/platform/Launcher.h"
#include "store/shell/LoginScreen.h"
#include "store/shell/ProgramExit.h"
#include "tests/store/shell/ShellTestSupport.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {
const QString kWarning = QStringLiteral("son hakkınız yanlış değer girerseniz\nprogram kapatılaçak !!!!");

// The login connection and its window's logic over a store with three users:
// YONETICI (ad123), AYSE (ay1), MEHMET (Me2), in this order.
struct Login {
    Login()
    {
        {
            // Hides the member db on purpose: this connection adds the users and is gone with the
            // block, while the member is left for the screen to use.
            Database db;
            db.open(store.database, testdb::password());
            addUser(db, 2, QStringLiteral("AYSE"), QStringLiteral("ay1"));
            addUser(db, 3, QStringLiteral("MEHMET"), QStringLiteral("Me2"), {QStringLiteral("ALIS")});
        }
        screen =
            std::make_unique<LoginScreen>(db, testdb::password(), store.installation, dialogs, launcher, end);
        // Needs the screen's user list, so it is made after the screen. The connection below is
        // what lets a third wrong password reach the recorded end.
        exit = std::make_unique<ProgramExit>(db, screen->users(), dialogs, end);
        QObject::connect(screen.get(), &LoginScreen::exitRequested, exit.get(), &ProgramExit::run);
    }
    // Stops at the first stage that fails, so a later stage is not run after a failed one.
    bool startUp() { return screen->create() && screen->firstShown() && screen->firstActivated(); }

    // Members are destroyed in reverse order: exit and screen go first, while the connection,
    // dialogs and recorders they were given still exist.
    StoreFolder store;
    Database db;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    RecordingEnd end;
    std::unique_ptr<LoginScreen> screen;
    std::unique_ptr<ProgramExit> exit;
};
} // namespace

class TestLoginScreen : public QObject {
    Q_OBJECT
private slots:
    void startUpOpensTheUserList();
    void passwordAttempts_data();
    void passwordAttempts();
    void noUserMeansNoLogin();
    void pastTheEnd_data();
    void pastTheEnd();
    void userNameBoxLocatesExactly();
    void failures_data();
    void failures();
    void notesTellWhereTheFirstPasswordComesFrom();
};

// A clean start shows no box, hides the splash once, puts the focus on the password once and
// stands on the first user. YONETICI comes with the store's template, the other two from Login.
void TestLoginScreen::startUpOpensTheUserList()
{
    Login l;
    QSignalSpy hideSplash(l.screen.get(), &LoginScreen::hideSplash);
    QSignalSpy focus(l.screen.get(), &LoginScreen::focusPassword);
    QVERIFY(l.startUp());
    QCOMPARE(l.screen->users().count(), 3);
    QCOMPARE(l.screen->userName(), QStringLiteral("YONETICI"));
    QCOMPARE(hideSplash.count(), 1);
    QCOMPARE(focus.count(), 1);
    QVERIFY(l.dialogs.shown().isEmpty());
    QVERIFY(!l.end.ended());
    QCOMPARE(l.db.path(), DatabasePath::resolveLocal(l.store.installation.localDatabase()));

    // Coming back from one of its own boxes does not connect again.
    l.screen->users().next();
    QVERIFY(l.screen->firstActivated());
    // Start-up stands on the first row, so finding AYSE still current shows that the second
    // activation left the list where it was.
    QCOMPARE(l.screen->userName(), QStringLiteral("AYSE"));
    QCOMPARE(hideSplash.count(), 1);
}

void TestLoginScreen::passwordAttempts_data()
{
    QTest::addColumn<int>("userRow");
    QTest::addColumn<QStringList>("attempts");
    // The messages shown after each attempt, joined with "|".
    QTest::addColumn<QStringList>("messagesAfter");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("ended");

    // The first wrong try passes in silence, the second brings this warning and the third ends the
    // program without another message. The warning therefore stays the only text in the rows that
    // go on to a third attempt.
    const QString w = kWarning;
    QTest::newRow("right at once") << 0 << QStringList{u"ad123"_s} << QStringList{u""_s} << true << false;
    QTest::newRow("wrong then right")
        << 0 << QStringList{u"ad12"_s, u"ad123"_s} << QStringList{u""_s, u""_s} << true << false;
    QTest::newRow("two wrong then right")
        << 0 << QStringList{u"x"_s, u"y"_s, u"ad123"_s} << QStringList{u""_s, w, w} << true << false;
    QTest::newRow("three wrong ends the program")
        << 0 << QStringList{u"x"_s, u"y"_s, u"z"_s} << QStringList{u""_s, w, w} << false << true;
    QTest::newRow("letter case counts")
        << 0 << QStringList{u"AD123"_s, u"Ad123"_s, u"aD123"_s} << QStringList{u""_s, w, w} << false << true;
    // Both attempts count as wrong because of their blanks, but two are not enough to end the
    // program: this row ends neither signed in nor closed.
    QTest::newRow("no trimming") << 0 << QStringList{u"ad123 "_s, u" ad123"_s} << QStringList{u""_s, w}
                                 << false << false;
    // The password is compared with the chosen row only: ad123 belongs to row 0 and fails on row
    // 1.
    QTest::newRow("another user's password")
        << 1 << QStringList{u"ad123"_s} << QStringList{u""_s} << false << false;
    QTest::newRow("the chosen user's password")
        << 2 << QStringList{u"Me2"_s} << QStringList{u""_s} << true << false;
}

void TestLoginScreen::passwordAttempts()
{
    QFETCH(int, userRow);
    QFETCH(QStringList, attempts);
    QFETCH(QStringList, messagesAfter);
    QFETCH(bool, signedIn);
    QFETCH(bool, ended);

    Login l;
    QVERIFY(l.startUp());
    l.screen->users().moveTo(userRow);
    // Read before the attempts, to be compared with the user who is signed in at the end.
    const QString expectedUser = l.screen->userName();
    QSignalSpy signedInSpy(l.screen.get(), &LoginScreen::signedIn);
    for (int i = 0; i < attempts.size(); ++i) {
        l.screen->setPasswordText(attempts.at(i));
        l.screen->accept();
        // The dialogs keep their messages from one attempt to the next, so the expected text is
        // the whole list so far, not what the last attempt added.
        QCOMPARE(l.dialogs.messages().join(QStringLiteral("|")), messagesAfter.at(i));
        // Only a wrong password that leaves the program running has to empty the box; after a
        // sign-in or the end its content is not checked.
        if (signedInSpy.isEmpty() && !l.end.ended())
            QVERIFY2(l.screen->passwordText().isEmpty(), "a wrong password empties the box");
    }
    QCOMPARE(signedInSpy.count(), signedIn ? 1 : 0);
    QCOMPARE(l.screen->signedInUser().has_value(), signedIn);
    if (signedIn) {
        QCOMPARE(l.screen->signedInUser()->userName, expectedUser);
        // The last attempt was the right one and the others failed: two wrong then right gives 3 -
        // 1 = 2. Signing in does not reset the count.
        QCOMPARE(l.screen->failedLogins(), attempts.size() - 1);
    }
    QCOMPARE(l.end.ended(), ended);
    if (ended) {
        // The program exit closed the login connection before the process ended.
        QCOMPARE(l.end.codes, QList<int>{0});
        QVERIFY(!l.db.isOpen());
    }
}

// An empty SIFRE table does not stop start-up, but nobody may get in. The empty box must not match
// the missing row's password, and the try counts as a failed one.
void TestLoginScreen::noUserMeansNoLogin()
{
    Login l;
    {
        Database db;
        db.open(l.store.database, testdb::password());
        db.execute(QStringLiteral("DELETE FROM SIFRE"));
    }
    QVERIFY(l.startUp());
    QVERIFY(l.screen->users().isEmpty());
    QSignalSpy signedIn(l.screen.get(), &LoginScreen::signedIn);
    l.screen->accept(); // an empty box and no row to compare it with
    QCOMPARE(signedIn.count(), 0);
    QCOMPARE(l.screen->failedLogins(), 1);
}

void TestLoginScreen::pastTheEnd_data()
{
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focusedButton");
    QTest::newRow("Sonraki on the last row")
        << true << 2 << QStringLiteral("son kayıttasınız ") << QStringLiteral("previous");
    QTest::newRow("Önceki on the first row")
        << false << 0 << QStringLiteral("ilk kayıttasınız") << QStringLiteral("next");
}

// Moving beyond either end takes two presses to get a message: the first only empties the password
// box and returns the focus to it. The second shows the message and sends the focus to the button
// for the other direction, then to the password. The current row stays the same throughout.
void TestLoginScreen::pastTheEnd()
{
    QFETCH(bool, forward);
    QFETCH(int, startRow);
    QFETCH(QString, message);
    QFETCH(QString, focusedButton);

    Login l;
    QVERIFY(l.startUp());
    l.screen->users().moveTo(startRow);
    QStringList focus;
    QObject::connect(l.screen.get(), &LoginScreen::focusPassword,
                     [&] { focus << QStringLiteral("password"); });
    QObject::connect(l.screen.get(), &LoginScreen::focusNextButton, [&] { focus << QStringLiteral("next"); });
    QObject::connect(l.screen.get(), &LoginScreen::focusPreviousButton,
                     [&] { focus << QStringLiteral("previous"); });
    // Repeats the same button, so that one body serves both ends of the list.
    const auto press = [&] { forward ? l.screen->nextUser() : l.screen->previousUser(); };

    l.screen->setPasswordText(QStringLiteral("yarım"));
    press();
    QVERIFY2(l.dialogs.shown().isEmpty(), "the first press beyond the end shows nothing");
    QCOMPARE(l.screen->users().currentIndex(), startRow);
    QCOMPARE(l.screen->passwordText(), QString());
    QCOMPARE(focus, QStringList{QStringLiteral("password")});

    // Emptied so that the next comparison holds the second press alone, in its exact order.
    focus.clear();
    l.screen->setPasswordText(QStringLiteral("yarım"));
    press();
    QCOMPARE(l.dialogs.shown().size(), 1);
    QCOMPARE(l.dialogs.shown().first().text, message);
    QCOMPARE(l.dialogs.shown().first().caption, QStringLiteral("dikkat"));
    QCOMPARE(focus, (QStringList{focusedButton, QStringLiteral("password")}));
    QCOMPARE(l.screen->passwordText(), QString());
    QCOMPARE(l.screen->users().currentIndex(), startRow);

    // A real move clears the state: back and forth again needs two presses.
    l.dialogs.clear();
    // From the last row this goes back from 2 to 1 and press() returns to 2. Both are real moves,
    // so no message may appear, although the end was passed twice before.
    forward ? l.screen->previousUser() : l.screen->nextUser();
    press();
    QCOMPARE(l.screen->users().currentIndex(), startRow);
    QVERIFY(l.dialogs.shown().isEmpty());
}

// A name in another letter case finds nothing and leaves the current user in place; only the exact
// spelling moves to the row.
void TestLoginScreen::userNameBoxLocatesExactly()
{
    Login l;
    QVERIFY(l.startUp());
    l.screen->userNameLeft(QStringLiteral("mehmet"));
    QCOMPARE(l.screen->userName(), QStringLiteral("YONETICI"));
    l.screen->userNameLeft(QStringLiteral("MEHMET"));
    QCOMPARE(l.screen->userName(), QStringLiteral("MEHMET"));
}

void TestLoginScreen::failures_data()
{
    QTest::addColumn<QString>("stage"); // where the database goes missing
    QTest::addColumn<bool>("installer");
    QTest::addColumn<QString>("messageStart");
    QTest::addColumn<bool>("anyError");
    QTest::addColumn<bool>("installerStarted");

    QTest::newRow("missing at creation") << QStringLiteral("create") << false << QString() << true << false;
    // The silent case: no message and no error, only the exit code tells of the failure.
    QTest::newRow("missing at first showing")
        << QStringLiteral("shown") << false << QString() << false << false;
    QTest::newRow("missing at activation, installer there")
        << QStringLiteral("activated") << true
        << QStringLiteral("BİLGİSAYARINIZA ÖNCE FİREBİRD VERİ TABANI KURULACAK !!\n"
                          "VERİTABANI KURULDUKTAN SONRA TEZVAN PROGRAMINI TEKRAR "
                          "ÇALIŞTIRIN !!")
        << false << true;
    QTest::newRow("missing at activation, no installer")
        << QStringLiteral("activated") << false
        << QStringLiteral("BİLGİSAYARINIZDA FİREBİRD VERİTABANI İSTEMCİSİ EKSİK !!\n"
                          "README DOSYASINDAKİ KURULUM KOMUTUYLA KURUN")
        << false << false;
}

// Takes the database away just before the stage named in the row and expects that stage to fail.
// The stages before it must succeed, which the comparisons of created and shown make sure of.
void TestLoginScreen::failures()
{
    QFETCH(QString, stage);
    QFETCH(bool, installer);
    QFETCH(QString, messageStart);
    QFETCH(bool, anyError);
    QFETCH(bool, installerStarted);

    Login l;
    // The installer has to lie in the store's folder, which also counts as the installation
    // folder, before the stages run. Without one the path stays empty and no program may be
    // started.
    const QString installerPath = installer ? l.store.placeProgram(QStringLiteral("fbcl")) : QString();
    // A failing QVERIFY in here leaves only the lambda: the test is marked as failed but its body
    // runs on.
    const auto lose = [&] {
        QVERIFY(QFile::rename(l.store.database, l.store.database + QStringLiteral(".yok")));
    };

    if (stage == QStringLiteral("create"))
        lose();
    const bool created = l.screen->create();
    QCOMPARE(created, stage != QStringLiteral("create"));
    if (created) {
        if (stage == QStringLiteral("shown"))
            lose();
        const bool shown = l.screen->firstShown();
        QCOMPARE(shown, stage != QStringLiteral("shown"));
        if (shown) {
            // Reached only in the "activated" rows, since the other two stages have already failed
            // by now.
            lose();
            QVERIFY(!l.screen->firstActivated());
        }
    }

    // Comparing the whole list also proves that the process was ended once and not twice.
    QCOMPARE(l.end.codes, QList<int>{1});
    QCOMPARE(!l.dialogs.errors().isEmpty(), anyError);
    const QStringList messages = l.dialogs.messages();
    if (messageStart.isEmpty()) {
        // Errors are counted among the messages too, so the row with an error expects one message
        // even though it names no text.
        QCOMPARE(messages.size(), anyError ? 1 : 0);
    } else {
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(messageStart), qPrintable(messages.first()));
    }
    QCOMPARE(l.launcher.programs(), installerStarted ? QStringList{installerPath} : QStringList{});
}

void TestLoginScreen::notesTellWhereTheFirstPasswordComesFrom()
{
    // No password is written into the windows; they say who set it.
    for (const QString& text : {LoginScreen::caption(), LoginScreen::noticeHint()}) {
        QVERIFY(!text.contains(testdb::adminPassword));
        // The letter case is ignored because the hint is all small letters, as checked below,
        // while the caption is free to use capitals.
        QVERIFY(text.contains(QStringLiteral("tezvan-db"), Qt::CaseInsensitive));
    }
    QVERIFY(LoginScreen::caption().startsWith(QStringLiteral("Kullanıcı Şifre Girişi")));
    QCOMPARE(LoginScreen::noticeHint(), LoginScreen::noticeHint().toLower());
    QVERIFY(LoginScreen::noticeHint().contains(QStringLiteral("veritabanını")));
}

// Runs without a GUI application, which is enough while the dialogs are scripted and no window is
// made; a test that shows a widget would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestLoginScreen)
#include "tst_loginscreen.moc"
