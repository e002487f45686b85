#include "common/platform/CapsLockKeeper.h"

#include <QTest>

namespace {
// A keyboard whose Caps Lock the test sets and reads back.
class FakeCapsLock : public CapsLock {
public:
    bool on = false;
    bool readable = true;
    bool settable = true;
    QList<bool> writes;

    std::optional<bool> isCapsLockOn() override { return readable ? std::optional<bool>(on) : std::nullopt; }
    Result setCapsLock(bool value) override
    {
        if (!settable)
            return {false, QStringLiteral("no keyboard")};
        writes.append(value);
        on = value;
        return {true, {}};
    }
};
} // namespace

class TestCapsLockKeeper : public QObject {
    Q_OBJECT
private slots:
    void givesBackTheStateFoundFirst_data();
    void givesBackTheStateFoundFirst();
    void restoresOnceOnly();
};

void TestCapsLockKeeper::givesBackTheStateFoundFirst_data()
{
    QTest::addColumn<bool>("onAtStart");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("settable");
    QTest::addColumn<int>("switches");    // the program switches Caps Lock on this often
    QTest::addColumn<bool>("endsInMain"); // restore() on the way out, or only the destructor
    QTest::addColumn<bool>("onAtEnd");

    QTest::newRow("off: switched on twice, back off") << false << true << true << 2 << true << false;
    QTest::newRow("off: the destructor gives it back") << false << true << true << 1 << false << false;
    QTest::newRow("on already: stays on") << true << true << true << 2 << true << true;
    QTest::newRow("never switched: untouched") << true << true << true << 0 << true << true;
    QTest::newRow("state unknown: left as it is") << false << false << true << 1 << true << true;
    QTest::newRow("no keyboard: nothing written") << false << true << false << 1 << true << false;
}

void TestCapsLockKeeper::givesBackTheStateFoundFirst()
{
    QFETCH(bool, onAtStart);
    QFETCH(bool, readable);
    QFETCH(bool, settable);
    QFETCH(int, switches);
    QFETCH(bool, endsInMain);
    QFETCH(bool, onAtEnd);
    FakeCapsLock keyboard;
    keyboard.on = onAtStart;
    keyboard.readable = readable;
    keyboard.settable = settable;
    {
        CapsLockKeeper keeper(keyboard);
        for (int i = 0; i < switches; ++i) {
            QCOMPARE(keeper.switchOn().done, settable);
            QCOMPARE(keyboard.on, settable || onAtStart);
        }
        if (endsInMain)
            keeper.restore();
    }
    QCOMPARE(keyboard.on, onAtEnd);
}

// After the program has given the state back, the user's own later change is
// not undone by the keeper's end.
void TestCapsLockKeeper::restoresOnceOnly()
{
    FakeCapsLock keyboard;
    {
        CapsLockKeeper keeper(keyboard);
        keeper.switchOn();
        keeper.restore();
        QCOMPARE(keyboard.on, false);
        keyboard.on = true; // the user presses Caps Lock
        keeper.restore();
    }
    QCOMPARE(keyboard.on, true);
    QCOMPARE(keyboard.writes, (QList<bool>{true, false}));
}

QTEST_APPLESS_MAIN(TestCapsLockKeeper)
#include "tst_capslockkeeper.moc"
