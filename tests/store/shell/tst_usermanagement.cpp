/*
 * Tests the rules of user management without a window: adding, saving and deleting users, and
 * which rights count for the signed-in one. The Users fixture puts UserManagement and ProgramExit
 * on one shared RecordList, so a change left pending by the first can be written by the second.
 * Tests queue the dialog answers, call the logic, and compare the list, which holds pending work,
 * with the store, which holds what was written. Rows are addressed by index from 0, so index 1 is
 * AYSE with number 2.
 */
#include "ScriptedDialogs.h"
#include "common/database/RecordList.h"
#include "store/shell/ProgramExit.h"
#include "store/shell/UserManagement.h"
#include "tests/store/shell/ShellTestSupport.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {
// The login window's user list with users 1 YONETICI (every right), 2 AYSE and
// 3 MEHMET, and user management on it for YONETICI.
struct Users {
    Users()
    {
        {
            // A connection of its own for the two extra users, gone at the end of the block, so
            // that the list opened below starts with all three rows.
            Database setup;
            setup.open(store.database, testdb::password());
            addUser(setup, 2, QStringLiteral("AYSE"), QStringLiteral("ay1"), {QStringLiteral("STOKGIRISI")});
            addUser(setup, 3, QStringLiteral("MEHMET"), QStringLiteral("Me2"));
        }
        db.open(store.database, testdb::password());
        list =
            std::make_unique<RecordList>(db, QStringLiteral("select * from SIFRE"), QStringLiteral("SIFRE"),
                                         QStringLiteral("SIFID"), QStringLiteral("SIFID"));
        list->open();
        // Taken while the list stands on its first row, which makes YONETICI the signed-in user
        // for both the logic and the checks.
        signedIn = SignedInUser::fromRow(list->current());
        logic = std::make_unique<UserManagement>(db, *list, dialogs, signedIn);
        // RecordingEnd notes the exit code in its codes, so a test can run the whole program exit
        // and still go on to look at the store.
        exit = std::make_unique<ProgramExit>(db, *list, dialogs, end);
    }
    // Gives one column of all stored users in number order. The parameter hides the column()
    // function of the same name, which is why the call goes through column_().
    QStringList stored(const QString& column = QStringLiteral("KULLANICIADI")) const
    {
        return column_(QStringLiteral("select * from SIFRE order by SIFID"), column);
    }
    // Takes the store's database and not the fixture's open connection, so pending changes in the
    // list do not show in the result.
    QStringList column_(const QString& sql, const QString& name) const
    {
        return column(store.database, sql, name);
    }

    // The order matters on destruction, which runs from the last member up: exit and logic go
    // first, then the list and the connection they refer to, and the store folder at the very end.
    StoreFolder store;
    Database db;
    ScriptedDialogs dialogs;
    RecordingEnd end;
    std::unique_ptr<RecordList> list;
    SignedInUser signedIn;
    std::unique_ptr<UserManagement> logic;
    std::unique_ptr<ProgramExit> exit;
};
} // namespace

class TestUserManagement : public QObject {
    Q_OBJECT
private slots:
    void newUser_data();
    void newUser();
    void newUserNumberSkipsATakenNumber();
    void saveWritesTheRowAndGoesToTheFirst();
    void refusedRowStaysPending();
    void deletion_data();
    void deletion();
    void signedInUserStaysWhileTheListMoves();
};

void TestUserManagement::newUser_data()
{
    QTest::addColumn<QVariant>("answer"); // null: the box is cancelled
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("number"); // 0: no row added

    QTest::newRow("cancelled") << QVariant() << QStringLiteral("ismi boş geçemezsiniz") << 0;
    QTest::newRow("empty") << QVariant(QString()) << QStringLiteral("ismi boş geçemezsiniz") << 0;
    QTest::newRow("taken") << QVariant(QStringLiteral("AYSE")) << QStringLiteral("Aynı isimde kullanıcı var")
                           << 0;
    // Names are compared with regard to case, so "ayse" passes beside AYSE. Three rows exist, so
    // the number is 4.
    QTest::newRow("differs only in case") << QVariant(QStringLiteral("ayse")) << QString() << 4;
    QTest::newRow("new name") << QVariant(QStringLiteral("FATMA")) << QString() << 4;
    // MEHMET's name is made 20 characters long below; the answer is compared
    // as it would be stored, cut to the 20 characters of the column.
    QTest::newRow("long name taken once cut")
        << QVariant(QStringLiteral("MEHMET").leftJustified(20, u'X') + QStringLiteral("YZ"))
        << QStringLiteral("Aynı isimde kullanıcı var") << 0;
}

void TestUserManagement::newUser()
{
    QFETCH(QVariant, answer);
    QFETCH(QString, message);
    QFETCH(int, number);

    Users u;
    u.list->moveTo(2);
    // This edit is left pending in the list, so the check for a taken name has to look at the
    // list's rows and not just at the stored ones.
    u.list->setValue(QStringLiteral("KULLANICIADI"), QStringLiteral("MEHMET").leftJustified(20, u'X'));
    u.list->moveTo(1);
    // In Qt 6 a QVariant that holds a null QString is not null itself. The "empty" case therefore
    // answers with empty text, and the "cancelled" case alone cancels the box.
    answer.isNull() ? u.dialogs.answerCancel() : u.dialogs.answerText(answer.toString());
    QSignalSpy focusNew(u.logic.get(), &UserManagement::focusNewUserButton);
    QSignalSpy focusName(u.logic.get(), &UserManagement::focusFirstName);
    u.logic->newUser();

    QCOMPARE(u.dialogs.shown().first().caption, QStringLiteral("ismi giriniz"));
    QCOMPARE(u.dialogs.shown().first().text, QStringLiteral("isim"));
    QCOMPARE(u.dialogs.messages(), message.isEmpty() ? QStringList{} : QStringList{message});
    // A refused name leaves the three rows as they were and sends the focus back to the button,
    // ready for another try.
    if (number == 0) {
        QCOMPARE(u.list->count(), 3);
        QCOMPARE(focusNew.count(), 1);
        return;
    }
    QCOMPARE(u.list->count(), 4);
    // The accepted row is still being inserted at this point; its number and name are filled in,
    // but save() has not run.
    QCOMPARE(u.list->state(), RecordList::State::Insert);
    QCOMPARE(u.list->value(QStringLiteral("SIFID")).toInt(), number);
    QCOMPARE(u.list->text(QStringLiteral("KULLANICIADI")), answer.toString().left(20));
    QCOMPARE(focusName.count(), 1);
}

void TestUserManagement::newUserNumberSkipsATakenNumber()
{
    // Rows 1 and 3 after a deletion: the row count plus one (3) is taken.
    Users u;
    u.list->moveTo(1);
    u.dialogs.answerYes();
    u.logic->removeUser();
    u.dialogs.answerText(QStringLiteral("FATMA"));
    u.logic->newUser();
    // Two rows are left, so count plus one gives 3, which MEHMET holds. The search goes on to 4.
    QCOMPARE(u.list->value(QStringLiteral("SIFID")).toInt(), 4);
    u.logic->save();
    QVERIFY(u.dialogs.errors().isEmpty());
    // One save writes both pending changes, the deletion of 2 and the new row 4.
    QCOMPARE(u.stored(QStringLiteral("SIFID")), (QStringList{u"1"_s, u"3"_s, u"4"_s}));
}

void TestUserManagement::saveWritesTheRowAndGoesToTheFirst()
{
    Users u;
    u.dialogs.answerText(QStringLiteral("FATMA"));
    u.logic->newUser();
    u.logic->setField(QStringLiteral("AD"), QStringLiteral("Fatma"));
    u.logic->setField(QStringLiteral("SOYAD"), QStringLiteral("Yılmaz"));
    u.logic->setField(QStringLiteral("SIFRE"), QStringLiteral("f1"));
    u.logic->setRight(Right::NakitGiris, true);
    u.logic->setRight(Right::Tanimlama, false);
    u.logic->save();

    QVERIFY(u.dialogs.errors().isEmpty());
    // Saving leaves the new row and returns to the first, so whatever is edited next belongs to
    // YONETICI.
    QCOMPARE(u.list->currentIndex(), 0);
    QCOMPARE(u.list->state(), RecordList::State::Browse);
    QVERIFY(!u.list->hasPendingChanges());
    const QString sql = QStringLiteral("select * from SIFRE where SIFID = 4");
    QCOMPARE(u.column_(sql, QStringLiteral("KULLANICIADI")), QStringList{u"FATMA"_s});
    QCOMPARE(u.column_(sql, QStringLiteral("SOYAD")), QStringList{u"Yılmaz"_s});
    QCOMPARE(u.column_(sql, QStringLiteral("SIFRE")), QStringList{u"f1"_s});
    // Every right column holds "True" or "False", the unticked and unshown ones too.
    for (const RightColumn& c : rightColumns())
        QCOMPARE(u.column_(sql, c.column),
                 QStringList{c.right == Right::NakitGiris ? u"True"_s : u"False"_s});
}

void TestUserManagement::refusedRowStaysPending()
{
    Users u;
    // Built directly on the list, since newUser() picks a free number and could not produce this
    // clash.
    u.list->append();
    u.list->setValue(QStringLiteral("SIFID"), 2); // held by AYSE
    u.list->setValue(QStringLiteral("KULLANICIADI"), QStringLiteral("IKIZ"));
    u.logic->save();
    QCOMPARE(u.dialogs.errors().size(), 1);
    // The row survives its refusal in the list, so what was typed is not lost and a later save
    // meets it again.
    QVERIFY(u.list->hasPendingChanges());
    QCOMPARE(u.stored(), (QStringList{u"YONETICI"_s, u"AYSE"_s, u"MEHMET"_s}));

    // At the program exit the refusal is shown and the program ends all the same.
    u.dialogs.clear();
    u.exit->run();
    // One error again after clear(): the exit tried the pending row itself and did not pass over
    // the refusal silently.
    QCOMPARE(u.dialogs.errors().size(), 1);
    QCOMPARE(u.end.codes, QList<int>{0});
    QVERIFY(!u.db.isOpen());
}

void TestUserManagement::deletion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("save");
    QTest::addColumn<QStringList>("afterExit");
    const QStringList all = {u"YONETICI"_s, u"AYSE"_s, u"MEHMET"_s};
    const QStringList without = {u"YONETICI"_s, u"MEHMET"_s};
    QTest::newRow("No keeps the row") << false << false << all;
    QTest::newRow("Yes, written by Kaydet") << true << true << without;
    QTest::newRow("Yes, written at the program exit") << true << false << without;
}

void TestUserManagement::deletion()
{
    QFETCH(bool, yes);
    QFETCH(bool, save);
    QFETCH(QStringList, afterExit);

    Users u;
    u.list->moveTo(1);
    yes ? u.dialogs.answerYes() : u.dialogs.answerNo();
    u.logic->removeUser();
    QCOMPARE(u.dialogs.shown().first().text, QStringLiteral("Kayıt Silinecek"));
    QCOMPARE(u.dialogs.shown().first().caption, QStringLiteral("Eminmisiniz"));
    QVERIFY(u.dialogs.shown().first().destructive);
    // Both ways end in the same stored rows. With save the deletion is written here; without it
    // the row stays in the store until the exit writes what is pending.
    if (save)
        u.logic->save();
    else
        QCOMPARE(u.stored().size(), 3); // still pending: nothing written yet
    u.exit->run();
    QCOMPARE(u.end.codes, QList<int>{0});
    QCOMPARE(u.stored(), afterExit);
}

void TestUserManagement::signedInUserStaysWhileTheListMoves()
{
    // YONETICI signed in; the list moves to AYSE and YONETICI's own rights are
    // taken away and stored. For this run YONETICI stays signed in with every right.
    Users u;
    // A copy from before the changes, to compare the whole set of rights with at the end.
    const SignedInUser before = u.signedIn;
    u.list->moveTo(1);
    // Back on YONETICI, because setRight() changes the list's current row and it is his own rights
    // that are to go.
    u.list->first();
    u.logic->setRight(Right::Tanimlama, false);
    u.logic->setRight(Right::StokGirisi, false);
    u.logic->save();
    u.list->moveTo(2);

    QCOMPARE(u.column_(QStringLiteral("select * from SIFRE where SIFID = 1"), QStringLiteral("TANIMLAMA")),
             QStringList{u"False"_s});
    // The buttons follow the user handed over at construction. Neither the list's current row, now
    // MEHMET, nor the False just stored has any effect on them.
    QVERIFY(u.logic->editButtonsVisible());
    QCOMPARE(u.signedIn.userName, before.userName);
    QVERIFY(u.signedIn.can(Right::Tanimlama));
    QVERIFY(u.signedIn.can(Right::StokGirisi));
    QCOMPARE(u.signedIn.rights, before.rights);

    // A user without the right sees no editing buttons.
    u.list->moveTo(1);
    // A second logic on the same list, built from AYSE's row. She holds STOKGIRISI alone, so
    // having some right is not enough for the editing buttons.
    UserManagement forAyse(u.db, *u.list, u.dialogs, SignedInUser::fromRow(u.list->current()));
    QVERIFY(!forAyse.editButtonsVisible());
}

QTEST_GUILESS_MAIN(TestUserManagement)
#include "tst_usermanagement.moc"
