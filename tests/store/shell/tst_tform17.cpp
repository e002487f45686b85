/*
 * Drives the password change of a shown TForm17 with real clicks and keys, while ScriptedDialogs
 * supplies what the user would type. Both tests open a store of their own, act on the window, then
 * read the result from the window or through ManagerPassword. Answers are queued before the click,
 * because the prompts use them up while the click is still being handled.
 */
#include "ScriptedDialogs.h"
#include "store/shell/windows/TForm17.h"
#include "store/users/ManagerPassword.h"
#include "tests/store/shell/ShellTestSupport.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

class TestTForm17 : public QObject {
    Q_OBJECT
private slots:
    void changesThroughTheButtonAndThePicture_data();
    void changesThroughTheButtonAndThePicture();
    void escapeClosesAndGivesTheFocusBack();
};

void TestTForm17::changesThroughTheButtonAndThePicture_data()
{
    QTest::addColumn<bool>("picture");
    QTest::newRow("button") << false;
    QTest::newRow("picture") << true;
}

void TestTForm17::changesThroughTheButtonAndThePicture()
{
    QFETCH(bool, picture);
    StoreFolder store;
    Database db;
    db.open(store.database, testdb::password());
    ScriptedDialogs dialogs;
    TForm17 w(db, dialogs);
    QCOMPARE(w.windowTitle(), u"Şifre Degiştir"_s);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The queue follows the order of the prompts: the password in force, then the new one twice.
    dialogs.answerText(testdb::managerPassword);
    dialogs.answerText(u"yeni"_s);
    dialogs.answerText(u"yeni"_s);
    if (picture)
        QTest::mouseClick(w.Img_SifreDegistir, Qt::LeftButton);
    else
        QTest::mouseClick(w.Btn_SifreDegistir, Qt::LeftButton);
    // Compared without waiting, so the whole exchange must be over when mouseClick returns.
    QCOMPARE(dialogs.answersLeft(), 0);
    QTRY_VERIFY(w.Btn_Kapat->hasFocus());
    QCOMPARE(ManagerPassword::read(db), u"yeni"_s);
}

void TestTForm17::escapeClosesAndGivesTheFocusBack()
{
    StoreFolder store;
    Database db;
    db.open(store.database, testdb::password());
    ScriptedDialogs dialogs;
    TForm17 w(db, dialogs);
    QSignalSpy focusLost(&w, &TForm17::focusLost);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    // Exactly one signal, so a close that reported twice would fail too.
    QCOMPARE(focusLost.count(), 1);
    QVERIFY(!w.logic().list().isOpen());
}

QTEST_MAIN(TestTForm17)
#include "tst_tform17.moc"
