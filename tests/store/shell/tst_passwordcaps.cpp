#include "common/database/RecordList.h"
#include "common/ui/windows/PasswordCapsLock.h"
#include "common/ui/windows/QtDialogs.h"
#include "store/shell/windows/TForm33.h"
#include "store/users/ManagerPassword.h"
#include "tests/store/shell/ProgramHarness.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

// The desktop's keyboard: a lock that inverts the letters typed while it is
// on, as the keyboard of the session does with Caps Lock (Turkish letters
// included: i gives İ, ı gives I).
class LockedKeyboard : public QObject, public CapsLock {
public:
    bool on = true;
    bool onWhileTyping = false; // the lock's state as the last letter arrived

    std::optional<bool> isCapsLockOn() override { return on; }
    Result setCapsLock(bool state) override
    {
        on = state;
        return {true, {}};
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_sending || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text().size() != 1 || !key->text().front().isLetter())
            return false;
        onWhileTyping = on;
        if (!on)
            return false;
        QKeyEvent inverted(key->type(), key->key(), key->modifiers(), invert(key->text().front()),
                           key->isAutoRepeat(), key->count());
        m_sending = true;
        QCoreApplication::sendEvent(watched, &inverted);
        m_sending = false;
        return true;
    }

private:
    static QString invert(QChar c)
    {
        if (c == u'i')
            return u"İ"_s;
        if (c == u'ı')
            return u"I"_s;
        return QString(c.isUpper() ? c.toLower() : c.toUpper());
    }
    bool m_sending = false;
};

// Types into the input box once it is up, and accepts it.
void typeIntoInputBox(const QString& text, LockedKeyboard& keyboard, bool& lockOffWhileUp)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [=, &keyboard, &lockOffWhileUp] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        auto* edit = dialog->findChild<QLineEdit*>();
        if (!edit->hasFocus())
            return;
        timer->stop();
        timer->deleteLater();
        QTest::keyClicks(edit, text);
        lockOffWhileUp = !keyboard.onWhileTyping;
        dialog->accept();
    });
    timer->start();
}

const QString password = u"Yeni123456"_s;

// The input box on the screen; the messages recorded, so that a refusal does not wait for a click.
class ShownInputBox : public ScriptedDialogs {
public:
    std::optional<QString> input(const QString& caption, const QString& prompt, const QString& initial = {},
                                 Echo echo = Echo::Normal) override
    {
        return m_qt.input(caption, prompt, initial, echo);
    }

private:
    QtDialogs m_qt;
};

} // namespace

class TestPasswordCaps : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void passwordBoxesReadWhatIsTyped_data();
    void passwordBoxesReadWhatIsTyped();
    void plainBoxesKeepTheLock();

private:
    void watch();
    std::unique_ptr<LockedKeyboard> keyboard;
    std::unique_ptr<PasswordCapsLock> watcher;
};

void TestPasswordCaps::init()
{
    keyboard = std::make_unique<LockedKeyboard>();
    qApp->installEventFilter(keyboard.get());
}

// The boxes outside a running store program are watched as the program watches its own.
void TestPasswordCaps::watch()
{
    watcher = std::make_unique<PasswordCapsLock>(*keyboard);
    qApp->installEventFilter(watcher.get());
}

void TestPasswordCaps::cleanup()
{
    watcher.reset();
    keyboard.reset();
}

void TestPasswordCaps::passwordBoxesReadWhatIsTyped_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("lockOn");
    for (const char* box : {"login", "manager password", "user password"}) {
        QTest::addRow("%s, Caps Lock on", box) << QString::fromLatin1(box) << true;
        QTest::addRow("%s, Caps Lock off", box) << QString::fromLatin1(box) << false;
    }
}

// The password reads as typed and the lock is as the user left it once the box is gone.
void TestPasswordCaps::passwordBoxesReadWhatIsTyped()
{
    QFETCH(QString, box);
    QFETCH(bool, lockOn);
    keyboard->on = lockOn;

    if (box == u"login") {
        Program p;
        p.keyboard = keyboard.get();
        {
            Database db;
            db.open(p.store.database, testdb::password());
            db.execute(u"UPDATE SIFRE SET SIFRE = ? WHERE SIFID = 1"_s, {password});
        }
        QVERIFY(p.start());
        QTRY_VERIFY(p.login()->Edt_Sifre->hasFocus());
        QVERIFY(!keyboard->on);
        p.signIn(password);
        QTRY_VERIFY(p.menu()->isVisible());
        QVERIFY(!p.login()->isVisible());
        QVERIFY(!keyboard->onWhileTyping);
    } else if (box == u"manager password") {
        watch();
        ShownInputBox dialogs;
        bool lockOffWhileUp = false;
        typeIntoInputBox(password, *keyboard, lockOffWhileUp);
        QVERIFY(ManagerPassword::check(dialogs, password));
        QVERIFY(lockOffWhileUp);
        QCOMPARE(dialogs.messages(), QStringList());
    } else {
        watch();
        StoreFolder store;
        Database db;
        db.open(store.database, testdb::password());
        RecordList users(db, u"select * from SIFRE"_s, u"SIFRE"_s, u"SIFID"_s, u"SIFID"_s);
        users.open();
        ScriptedDialogs dialogs;
        TForm33 w(db, users, dialogs, SignedInUser::fromRow(users.current()));
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Edt_Sifre->setFocus();
        QTRY_VERIFY(w.Edt_Sifre->hasFocus());
        w.Edt_Sifre->clear();
        QTest::keyClicks(w.Edt_Sifre, password);
        QCOMPARE(w.Edt_Sifre->text(), password);
        QVERIFY(!keyboard->onWhileTyping);
        w.Edt_Ad->setFocus();
        QTRY_VERIFY(!w.Edt_Sifre->hasFocus());
    }
    QCOMPARE(keyboard->on, lockOn);
}

// A box that shows what is typed (a search, an amount) keeps the lock: the
// sales screens expect capitals there.
void TestPasswordCaps::plainBoxesKeepTheLock()
{
    watch();
    ShownInputBox dialogs;
    bool lockOffWhileUp = true;
    typeIntoInputBox(u"ekmek"_s, *keyboard, lockOffWhileUp);
    QCOMPARE(dialogs.input(u"ara"_s, u"isim"_s), u"EKMEK"_s);
    QVERIFY(!lockOffWhileUp);
    QVERIFY(keyboard->on);
}

QTEST_MAIN(TestPasswordCaps)
#include "tst_passwordcaps.moc"
