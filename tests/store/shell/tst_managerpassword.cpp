/*
 * Runs the manager-password prompt and the change of that password against scripted dialogs and,
 * where storage matters, a fresh store database. Answers are queued before the call, because the
 * code under test asks for them while it runs; afterwards the recorded boxes, the messages and the
 * USERS table are compared with what is expected. The two functions ending in _data list rows, and
 * the function of the same name without that ending runs once per row. Dialogs and store are local
 * to each run, so no state passes between rows.
 */
#include "ScriptedDialogs.h"
#include "store/shell/ManagerPasswordChange.h"
#include "store/users/ManagerPassword.h"
#include "tests/store/shell/ShellTestSupport.h"

#include <QSignalSpy>
#include <QTest>

using namespace shelltest;
using namespace Qt::StringLiterals;

class TestManagerPassword : public QObject {
    Q_OBJECT
private slots:
    void check_data();
    void check();
    void readsTheFirstRow();
    void change_data();
    void change();
    void changeOnAnEmptyTable();
};

void TestManagerPassword::check_data()
{
    QTest::addColumn<QString>("manager");
    QTest::addColumn<QVariant>("answer"); // null: the box is cancelled
    QTest::addColumn<bool>("granted");

    QTest::newRow("right") << QStringLiteral("md456") << QVariant(QStringLiteral("md456")) << true;
    QTest::newRow("letter case differs")
        << QStringLiteral("md456") << QVariant(QStringLiteral("MD456")) << false;
    QTest::newRow("not trimmed") << QStringLiteral("md456") << QVariant(QStringLiteral("md456 ")) << false;
    QTest::newRow("cancelled") << QStringLiteral("md456") << QVariant() << false;
    // A cancelled box counts as an empty answer, so it is granted when the manager password is
    // itself empty.
    QTest::newRow("cancelled, empty password") << QString() << QVariant() << true;
    QTest::newRow("empty answer, empty password") << QString() << QVariant(QString()) << true;
    QTest::newRow("anything, empty password") << QString() << QVariant(QStringLiteral("x")) << false;
}

void TestManagerPassword::check()
{
    QFETCH(QString, manager);
    QFETCH(QVariant, answer);
    QFETCH(bool, granted);

    ScriptedDialogs dialogs;
    // A variant holding a QString is not null even when that string is, so "empty answer, empty
    // password" queues a text while the QVariant() rows queue a cancel.
    answer.isNull() ? dialogs.answerCancel() : dialogs.answerText(answer.toString());
    QCOMPARE(ManagerPassword::check(dialogs, manager), granted);
    QCOMPARE(dialogs.shown().first().caption, QStringLiteral("Kullanıcı sifre"));
    QCOMPARE(dialogs.shown().first().text, QStringLiteral("sifre"));
    QCOMPARE(dialogs.messages(), granted ? QStringList{} : QStringList{QStringLiteral("yetkili degilsiniz")});
}

void TestManagerPassword::readsTheFirstRow()
{
    StoreFolder store;
    Database db;
    db.open(store.database, testdb::password());
    QCOMPARE(ManagerPassword::read(db), testdb::managerPassword);
    db.execute(QStringLiteral("DELETE FROM USERS"));
    // With no row left the password reads as empty instead of failing, the state
    // changeOnAnEmptyTable starts from.
    QCOMPARE(ManagerPassword::read(db), QString());
}

void TestManagerPassword::change_data()
{
    QTest::addColumn<QVariantList>("answers"); // current, new, new again; null: cancelled
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("messages");

    const QString done = QStringLiteral(" Sifrenizin gecerli olması\n icin programı kapatın tekrar acın");
    const QString old = testdb::managerPassword;
    QTest::newRow("changed") << QVariantList{old, QStringLiteral("yeni1"), QStringLiteral("yeni1")}
                             << QStringLiteral("yeni1") << QStringList{done};
    // Typing abcdefghijk twice stores abcdefghij: the eleventh character is dropped and the usual
    // closing message is the only one.
    QTest::newRow("11 characters keep 10")
        << QVariantList{old, QStringLiteral("abcdefghijk"), QStringLiteral("abcdefghijk")}
        << QStringLiteral("abcdefghij") << QStringList{done};
    // One answer is enough here, because a wrong current password ends the change before a new one
    // is asked for, and without a message.
    QTest::newRow("wrong current password") << QVariantList{QStringLiteral("MD456")} << old << QStringList{};
    QTest::newRow("current password cancelled") << QVariantList{QVariant()} << old << QStringList{};
    QTest::newRow("new ones differ") << QVariantList{old, QStringLiteral("yeni1"), QStringLiteral("yeni2")}
                                     << old << QStringList{QStringLiteral("iki sifre aynı degil")};
    QTest::newRow("second one cancelled") << QVariantList{old, QStringLiteral("yeni1"), QVariant()} << old
                                          << QStringList{QStringLiteral("iki sifre aynı degil")};
}

void TestManagerPassword::change()
{
    QFETCH(QVariantList, answers);
    QFETCH(QString, stored);
    QFETCH(QStringList, messages);

    StoreFolder store;
    Database db;
    db.open(store.database, testdb::password());
    ScriptedDialogs dialogs;
    ManagerPasswordChange change(db, dialogs);
    change.opened();
    change.shown();
    for (const QVariant& a : answers)
        a.isNull() ? dialogs.answerCancel() : dialogs.answerText(a.toString());
    // Attached after opened() and shown(), so the count of 1 below covers change() and closed()
    // only.
    QSignalSpy focusClose(&change, &ManagerPasswordChange::focusCloseButton);
    change.change();
    change.closed();

    // A flow that stopped too early would leave queued answers behind.
    QCOMPARE(dialogs.answersLeft(), 0);
    QCOMPARE(dialogs.shown().first().caption, QStringLiteral("gecerli sifre"));
    // A second box exists only when the current password was accepted; the rows with one answer
    // end after the first.
    if (answers.size() > 1)
        QCOMPARE(dialogs.shown().at(1).caption, QStringLiteral("yeni sifre"));
    QCOMPARE(dialogs.messages(), messages);
    QCOMPARE(focusClose.count(), 1);
    // column() reads on a connection of its own, which sees the new password only once it is
    // committed.
    db.commit();
    QCOMPARE(column(store.database, QStringLiteral("select * from USERS"), QStringLiteral("PASS")),
             QStringList{stored});
    QCOMPARE(ManagerPassword::read(db), stored);
}

void TestManagerPassword::changeOnAnEmptyTable()
{
    // No row: the manager password is empty, and setting one creates the row.
    StoreFolder store;
    Database db;
    db.open(store.database, testdb::password());
    db.execute(QStringLiteral("DELETE FROM USERS"));
    ScriptedDialogs dialogs;
    ManagerPasswordChange change(db, dialogs);
    change.opened();
    // The cancel answers the question for the current password, and it matches because the stored
    // one is empty.
    dialogs.answerCancel();
    dialogs.answerText(QStringLiteral("ilk"));
    dialogs.answerText(QStringLiteral("ilk"));
    change.change();
    QVERIFY(dialogs.errors().isEmpty());
    QCOMPARE(ManagerPassword::read(db), QStringLiteral("ilk"));
}

QTEST_GUILESS_MAIN(TestManagerPassword)
#include "tst_managerpassword.moc"
