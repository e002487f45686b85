/*
 * Checks a bar of record buttons in its two uses: bound to a database record list, and bound to
 * plain rows through callbacks. Before each test, and each row of a table, a fresh database copy
 * gets three known records and a list opened on them. The tests move or edit the list, or press
 * buttons, and then compare the enabled buttons, the list's state and the stored rows. Questions
 * and errors go to scripted dialogs, whose answers must be queued before the press. Afterwards the
 * cleanup checks that no dialog came unexpectedly and no answer was left over.
 */
#include "WidgetChecks.h"
#include "common/database/Database.h"
#include "common/database/RecordList.h"
#include "common/ui/windows/RecordNavigator.h"

#include "ScriptedDialogs.h"
#include "TestDatabase.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

using B = RecordNavigator::Button;

// This order is also the order of the names that enabled() returns, so the expected lists in the
// tables must follow it.
const QList<B> everyButton = {B::First,  B::Prior, B::Next, B::Last,   B::Insert,
                              B::Delete, B::Edit,  B::Post, B::Cancel, B::Refresh};

// The enabled buttons, spelled as their object names.
QStringList enabled(const RecordNavigator& nav)
{
    QStringList names;
    // Being enabled does not depend on being visible, so the navigator need not be shown for this.
    for (B b : everyButton)
        if (nav.button(b)->isEnabled())
            names << nav.button(b)->objectName();
    return names;
}

} // namespace

class TestRecordNavigator : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void buttonsFollowPositionAndState_data();
    void buttonsFollowPositionAndState();
    void clicksActOnTheList();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void databaseErrorIsShownNotThrown();
    void hiddenButtons();
    void everyButtonNamed();
    void walksGridRows_data();
    void walksGridRows();

private:
    // The list is built on this database, so the database is declared first: members are destroyed
    // in reverse order.
    std::unique_ptr<Database> m_db;
    std::unique_ptr<RecordList> m_list;
    ScriptedDialogs m_dialogs;
};

void TestRecordNavigator::init()
{
    m_db = std::make_unique<Database>();
    m_db->open(testdb::freshCopy(), testdb::password());
    // The table is emptied first, so the counts in the tests hold whatever rows the copy came
    // with.
    m_db->execute(u"delete from VERI"_s);
    // The paths end in magaza1, magaza2 and magaza3. Tests rely on magaza2 being the middle
    // record, at index 1.
    for (int i = 1; i <= 3; ++i)
        m_db->execute(u"insert into VERI (VERID, YOL) values (?, ?)"_s,
                      {m_db->nextKey(u"VERI"_s), u"127.0.0.1/3050:/srv/magaza%1.fdb"_s.arg(i)});
    m_db->commit();
    m_list = std::make_unique<RecordList>(*m_db, u"select * from VERI order by VERID"_s, u"VERI"_s,
                                          u"VERID"_s, u"VERI"_s);
    // An opened list stands on its first record, which is why the "first row" case needs no setup.
    m_list->open();
    m_dialogs.clear();
}

void TestRecordNavigator::cleanup()
{
    // A dialog nobody expected fails the test here, even when the test itself never looked at the
    // dialogs.
    QCOMPARE(m_dialogs.unexpected(), 0);
    // An answer left over means that a question the test counted on was never asked.
    QCOMPARE(m_dialogs.answersLeft(), 0);
    // The list goes before the database it was built on.
    m_list.reset();
    m_db.reset();
}

void TestRecordNavigator::buttonsFollowPositionAndState_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("first row") << u"first"_s << QStringList{u"Next"_s,   u"Last"_s, u"Insert"_s,
                                                            u"Delete"_s, u"Edit"_s, u"Refresh"_s};
    QTest::newRow("middle row") << u"middle"_s
                                << QStringList{u"First"_s,  u"Prior"_s,  u"Next"_s, u"Last"_s,
                                               u"Insert"_s, u"Delete"_s, u"Edit"_s, u"Refresh"_s};
    QTest::newRow("last row") << u"last"_s << QStringList{u"First"_s,  u"Prior"_s, u"Insert"_s,
                                                          u"Delete"_s, u"Edit"_s,  u"Refresh"_s};
    // Editing swaps Edit for Post and Cancel. The record is still the first one, so First and
    // Prior stay off, but moving on remains possible.
    QTest::newRow("editing") << u"edit"_s << QStringList{u"Next"_s, u"Last"_s,   u"Insert"_s, u"Delete"_s,
                                                         u"Post"_s, u"Cancel"_s, u"Refresh"_s};
    // The new row is added at the end, so Next and Last are off.
    QTest::newRow("inserting at the end")
        << u"insert"_s << QStringList{u"First"_s, u"Prior"_s,  u"Insert"_s, u"Delete"_s,
                                      u"Post"_s,  u"Cancel"_s, u"Refresh"_s};
    QTest::newRow("empty list") << u"empty"_s << QStringList{u"Insert"_s, u"Refresh"_s};
    // A closed list disables even Insert and Refresh, which an open but empty list still offers.
    QTest::newRow("closed list") << u"closed"_s << QStringList();
    QTest::newRow("no list") << u"none"_s << QStringList();
}

void TestRecordNavigator::buttonsFollowPositionAndState()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, expected);
    RecordNavigator nav(m_dialogs);
    if (setup != u"none"_s)
        nav.setList(m_list.get());
    // The list changes after the navigator was bound to it, so the buttons have to follow the list
    // and not just the state found in setList().
    if (setup == u"middle"_s)
        m_list->next();
    else if (setup == u"last"_s)
        m_list->last();
    else if (setup == u"edit"_s)
        m_list->setValue(u"YOL"_s, u"x"_s);
    else if (setup == u"insert"_s)
        m_list->append();
    else if (setup == u"closed"_s)
        m_list->close();
    else if (setup == u"empty"_s) {
        m_list->setParams({});
        // The rows are deleted directly in the database, unnoticed by the list, so only the
        // refresh below makes it empty.
        m_db->execute(u"delete from VERI"_s);
        m_list->refresh();
    }
    QCOMPARE(enabled(nav), expected);
}

void TestRecordNavigator::clicksActOnTheList()
{
    RecordNavigator nav(m_dialogs);
    nav.setList(m_list.get());
    QSignalSpy clicked(&nav, &RecordNavigator::clicked);

    QTest::mouseClick(nav.button(B::Last), Qt::LeftButton);
    // Three records have the indexes 0 to 2, so Last lands on 2 and Prior then goes back to 1.
    QCOMPARE(m_list->currentIndex(), 2);
    QTest::mouseClick(nav.button(B::Prior), Qt::LeftButton);
    QCOMPARE(m_list->currentIndex(), 1);
    QCOMPARE(clicked.count(), 2);
    // The signal carries the button that was pressed; entry 1 is the second click.
    QCOMPARE(clicked.at(1).at(0).value<RecordNavigator::Button>(), B::Prior);

    // edit, change, cancel: the old value is back
    QTest::mouseClick(nav.button(B::Edit), Qt::LeftButton);
    QCOMPARE(m_list->state(), RecordList::State::Edit);
    m_list->setValue(u"YOL"_s, u"C:\\Tezvan\\TezvanPro.gdb"_s);
    QTest::mouseClick(nav.button(B::Cancel), Qt::LeftButton);
    QCOMPARE(m_list->text(u"YOL"_s), u"127.0.0.1/3050:/srv/magaza2.fdb"_s);

    // insert, fill, post: a pending row with a key from the generator
    QTest::mouseClick(nav.button(B::Insert), Qt::LeftButton);
    QCOMPARE(m_list->state(), RecordList::State::Insert);
    m_list->setValue(u"YOL"_s, u"C:\\Tezvan\\TezvanPro.gdb"_s);
    QTest::mouseClick(nav.button(B::Post), Qt::LeftButton);
    QCOMPARE(m_list->state(), RecordList::State::Browse);
    // Post ends the insert but keeps the row as a pending change. Only applyUpdates() brings it to
    // the database, where the three records become four.
    QVERIFY(m_list->hasPendingChanges());
    m_list->applyUpdates();
    QCOMPARE(m_db->queryOne(u"select count(*) as N from VERI"_s)->integer(u"N"_s), 4);

    // refresh while editing posts first, like a move
    m_list->setValue(u"YOL"_s, u"D:\\yeni.gdb"_s);
    QTest::mouseClick(nav.button(B::Refresh), Qt::LeftButton);
    QCOMPARE(m_list->state(), RecordList::State::Browse);
    // The change survives the refresh as a pending one and is not lost to the values read again.
    QVERIFY(m_list->hasPendingChanges());
    m_list->applyUpdates();
    QCOMPARE(m_db->queryOne(u"select count(*) as N from VERI where YOL = ?"_s, {u"D:\\yeni.gdb"_s})
                 ->integer(u"N"_s),
             1);
    QVERIFY(m_dialogs.errors().isEmpty());
}

void TestRecordNavigator::deleteAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("rowsLeft");
    QTest::newRow("yes deletes") << true << 2;
    QTest::newRow("no keeps") << false << 3;
}

void TestRecordNavigator::deleteAsksFirst()
{
    QFETCH(bool, yes);
    QFETCH(int, rowsLeft);
    RecordNavigator nav(m_dialogs);
    nav.setList(m_list.get());
    QSignalSpy clicked(&nav, &RecordNavigator::clicked);
    // Moves to the second record, magaza2, the one looked for at the end.
    m_list->next();
    // The answer is queued first because the question comes up during the click itself.
    yes ? m_dialogs.answerYes() : m_dialogs.answerNo();
    QTest::mouseClick(nav.button(B::Delete), Qt::LeftButton);
    QCOMPARE(m_dialogs.shown().size(), 1);
    QCOMPARE(m_dialogs.shown().first().kind, ScriptedDialogs::Shown::Confirm);
    QCOMPARE(m_dialogs.shown().first().text, u"Kayıt silinsin mi?"_s);
    // The signal reports a completed action, so a delete answered with No sends none.
    QCOMPARE(clicked.count(), yes ? 1 : 0);
    // A delete also stays pending until it is applied; after No there is nothing to apply.
    m_list->applyUpdates();
    QCOMPARE(m_db->queryOne(u"select count(*) as N from VERI"_s)->integer(u"N"_s), rowsLeft);
    // The total alone would not tell which record went, so this query checks that it was the
    // current one.
    QCOMPARE(m_db->queryOne(u"select count(*) as N from VERI where YOL like '%magaza2%'"_s)->integer(u"N"_s),
             yes ? 0 : 1);
}

void TestRecordNavigator::databaseErrorIsShownNotThrown()
{
    RecordNavigator nav(m_dialogs);
    nav.setList(m_list.get());
    QSignalSpy clicked(&nav, &RecordNavigator::clicked);
    // With the database closed under the open list, the refresh has to fail. The click must turn
    // that into one error dialog, since Qt does not support exceptions passing through its event
    // handling, and must not send the signal.
    m_db->close();
    QTest::mouseClick(nav.button(B::Refresh), Qt::LeftButton);
    QCOMPARE(m_dialogs.errors().size(), 1);
    QVERIFY(!m_dialogs.errors().first().isEmpty());
    QCOMPARE(clicked.count(), 0);
}

void TestRecordNavigator::hiddenButtons()
{
    RecordNavigator nav(m_dialogs);
    nav.setList(m_list.get());
    nav.setVisibleButtons(RecordNavigator::moveButtons() | B::Cancel | B::Refresh);
    // Children of a window that is not shown count as invisible, so without this the first two
    // checks would fail.
    nav.show();
    QVERIFY(nav.button(B::First)->isVisible());
    QVERIFY(nav.button(B::Refresh)->isVisible());
    QVERIFY(!nav.button(B::Insert)->isVisible());
    QVERIFY(!nav.button(B::Delete)->isVisible());
    QVERIFY(!nav.button(B::Post)->isVisible());
}

// The record buttons show pictures only: a screen reader names each by what it does.
void TestRecordNavigator::everyButtonNamed()
{
    RecordNavigator nav(m_dialogs);
    nav.setList(m_list.get());
    nav.show();
    QVERIFY(QTest::qWaitForWindowExposed(&nav));
    QStringList names;
    for (QAbstractButton* b : nav.findChildren<QAbstractButton*>()) {
        const QString name = widgetcheck::accessibleName(b);
        QVERIFY2(!name.isEmpty(), qPrintable(b->objectName()));
        // The tooltip must match the spoken name, so the picture is explained alike to mouse and
        // screen reader users.
        QCOMPARE(b->toolTip(), name);
        names << name;
    }
    // A set drops duplicates, so equal sizes mean that no two buttons share a name.
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
}

void TestRecordNavigator::walksGridRows_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("after");
    QTest::addColumn<QStringList>("enabledAfter");

    // A middle row of a listing enables these five; the editing buttons stay off for plain rows.
    const QStringList all = {u"First"_s, u"Prior"_s, u"Next"_s, u"Last"_s, u"Refresh"_s};
    QTest::newRow("next from the first") << 3 << 0 << int(B::Next) << 1 << all;
    QTest::newRow("next to the last")
        << 3 << 1 << int(B::Next) << 2 << QStringList{u"First"_s, u"Prior"_s, u"Refresh"_s};
    QTest::newRow("prior to the first")
        << 3 << 1 << int(B::Prior) << 0 << QStringList{u"Next"_s, u"Last"_s, u"Refresh"_s};
    QTest::newRow("last") << 5 << 0 << int(B::Last) << 4 << QStringList{u"First"_s, u"Prior"_s, u"Refresh"_s};
    QTest::newRow("first") << 5 << 3 << int(B::First) << 0 << QStringList{u"Next"_s, u"Last"_s, u"Refresh"_s};
    // -1 means that no row is current, and Next then goes to row 0. Of two rows that is the first,
    // so Next and Last stay on.
    QTest::newRow("next with none current")
        << 2 << -1 << int(B::Next) << 0 << QStringList{u"Next"_s, u"Last"_s, u"Refresh"_s};
    QTest::newRow("no rows: only refresh") << 0 << -1 << int(B::Next) << -1 << QStringList{u"Refresh"_s};
    // The editing buttons have nothing to edit in a listing.
    QTest::newRow("insert refused") << 3 << 1 << int(B::Insert) << 1 << all;
}

void TestRecordNavigator::walksGridRows()
{
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(int, button);
    QFETCH(int, after);
    QFETCH(QStringList, enabledAfter);

    ScriptedDialogs dialogs;
    RecordNavigator nav(dialogs);
    int row = current;
    int refreshed = 0;
    QList<int> moves;
    // The callbacks give the row count and the current row, move to a row, and refresh. The move
    // callback stores the new row, so the navigator sees its own move when it asks for the
    // position again.
    nav.setRows({[&] { return count; }, [&] { return row; },
                 [&](int to) {
                     moves << to;
                     row = to;
                 },
                 [&] { ++refreshed; }});
    // press() is called directly because a mouse click on a disabled button does nothing, and the
    // refused cases have to reach the navigator.
    nav.press(B(button));
    QCOMPARE(row, after);
    QCOMPARE(enabled(nav), enabledAfter);
    // One press makes one move at most. With no rows, or with Insert, the row must stay as it was.
    QVERIFY(moves.size() <= 1);
    for (int to : moves)
        QVERIFY(to >= 0 && to < count);
    nav.press(B::Refresh);
    // The count covers both presses, so it also shows that the first one did not refresh.
    QCOMPARE(refreshed, 1);
}

QTEST_MAIN(TestRecordNavigator)
#include "tst_recordnavigator.moc"
