/*
 * Checks a table model laid over a record list against a real database: what its cells show, how a
 * typed value travels from grid to list to table, and how grid and list keep one current row. Qt
 * Test runs init() before each test function and data row and cleanup() after it, so a test starts
 * from a fresh database copy with an open list on it. The tests build their own model on that
 * shared list, and some attach a QTableView to drive it from the grid side. One test swaps the
 * list over to reading by pages and checks that rows arrive at either end.
 */
#include "common/database/Database.h"
#include "common/database/RecordList.h"
#include "common/ui/windows/RecordTableModel.h"

#include "ScriptedDialogs.h"
#include "TestDatabase.h"

#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Column = RecordTableModel::Column;
using Format = RecordTableModel::Format;

// The order by key ties row positions to what init() writes: row 0 has the smallest STK_IDN and so
// the known date, the last row the largest and so the null price.
const QString stockSql = u"select STK_IDN, STK_ADI, STKSATIS2, SONGIRISTAR from STOK order by STK_IDN"_s;

// Leaves STK_IDN out, so model column 0 is the name, 1 the price and 2 the date. The tests address
// cells by these numbers. Only the price is marked editable.
QList<Column> stockColumns()
{
    return {{u"STK_ADI"_s, u"Adı"_s, Format::Text, false},
            {u"STKSATIS2"_s, u"Satıs Fiyatı"_s, Format::Money, true},
            {u"SONGIRISTAR"_s, u"Son Giris Tarihi"_s, Format::Date, false}};
}

} // namespace

class TestRecordTableModel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsRowsInTheirFormats();
    void allColumnsWhereNoneGiven();
    void editWritesThroughTheList_data();
    void editWritesThroughTheList();
    void gridAndListShareTheCurrentRow();
    void insertAndCancelChangeTheRows();
    void aListReadByPagesGrowsAsTheGridScrolls();

private:
    // Declared before the list, which is built on it; members are destroyed in reverse order, so
    // the list goes first here too.
    std::unique_ptr<Database> m_db;
    std::unique_ptr<RecordList> m_list;
    ScriptedDialogs m_dialogs;
};

void TestRecordTableModel::init()
{
    m_db = std::make_unique<Database>();
    m_db->open(testdb::freshCopy(testdb::Template::Demo), testdb::password());
    m_db->execute(u"update STOK set SONGIRISTAR = ? where STK_IDN = (select min(STK_IDN) from STOK)"_s,
                  {QDateTime(QDate(2026, 12, 20), QTime(0, 0))});
    // The factor gives prices with more than two decimals, such as 2.5 * 1.005 = 2.5125, so the
    // money format has something to round. It sets the whole table and therefore has to run before
    // the next statement puts one price back to null.
    m_db->execute(u"update STOK set STKSATIS2 = STK_SATIS * 1.005"_s);
    m_db->execute(u"update STOK set STKSATIS2 = null where STK_IDN = (select max(STK_IDN) from STOK)"_s);
    m_list = std::make_unique<RecordList>(*m_db, stockSql, u"STOK"_s, u"STK_IDN"_s, u"STOK_STK_IDN_GEN"_s);
    m_list->open();
    // The tests go as far as row 6 and need the last row, with its null price, to be a different
    // one. A failure here keeps the test function from running.
    QVERIFY(m_list->count() >= 10);
    // The dialogs object lives as long as the test class, so messages of an earlier test would
    // otherwise be counted in the next one.
    m_dialogs.clear();
}

void TestRecordTableModel::cleanup()
{
    m_list.reset();
    m_db.reset();
}

void TestRecordTableModel::showsRowsInTheirFormats()
{
    const RecordTableModel model(*m_list, m_dialogs, stockColumns());
    QCOMPARE(model.rowCount(), m_list->count());
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), u"Satıs Fiyatı"_s);

    const Row& first = m_list->row(0);
    QCOMPARE(model.data(model.index(0, 0)).toString(), first.text(u"STK_ADI"_s));
    QString price = model.data(model.index(0, 1)).toString();
    QVERIFY2(QRegularExpression(u"^-?\\d+,\\d\\d$"_s).match(price).hasMatch(), qPrintable(price));
    QCOMPARE(price.replace(u',', u'.').toDouble(), std::round(first.number(u"STKSATIS2"_s) * 100) / 100);
    QCOMPARE(model.data(model.index(0, 2)).toString(), u"20.12.2026"_s);
    // A null is empty, not "0,00".
    QCOMPARE(model.data(model.index(model.rowCount() - 1, 1)).toString(), QString());
    QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
}

void TestRecordTableModel::allColumnsWhereNoneGiven()
{
    const RecordTableModel model(*m_list, m_dialogs);
    // With no column list the model takes all four fields of the select, key included. The name
    // therefore sits at index 1 here, and the headers are the field names.
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), u"STK_ADI"_s);
    QCOMPARE(model.columnName(3), u"SONGIRISTAR"_s);
}

void TestRecordTableModel::editWritesThroughTheList_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QVariant>("stored");

    QTest::newRow("decimal comma") << u"12,5"_s << true << QVariant(12.5);
    QTest::newRow("decimal dot") << u"7.25"_s << true << QVariant(7.25);
    QTest::newRow("emptied") << QString() << true << QVariant();
    // The stored value of a refused row is not looked at; the test compares with the price from
    // before the edit.
    QTest::newRow("not a number refused") << u"on iki"_s << false << QVariant();
}

void TestRecordTableModel::editWritesThroughTheList()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QVariant, stored);
    RecordTableModel model(*m_list, m_dialogs, stockColumns());
    // Row 2 is neither of the rows init() treats specially, so it has a price to fall back on when
    // the input is refused.
    const int row = 2;
    const int key = m_list->row(row).integer(u"STK_IDN"_s);
    const double before = m_list->row(row).number(u"STKSATIS2"_s);

    QCOMPARE(model.setData(model.index(row, 1), typed), accepted);
    // An accepted value moves the list to the edited row and leaves it in Edit. Nothing posts it
    // before applyUpdates(), so that call has to carry the open edit along.
    if (accepted) {
        QCOMPARE(m_list->currentIndex(), row);
        QCOMPARE(m_list->state(), RecordList::State::Edit);
    }
    m_list->applyUpdates();
    // Reads the table itself by key, so a value held only in the list would not pass.
    const auto read = m_db->queryOne(u"select STKSATIS2 from STOK where STK_IDN = ?"_s, {key});
    QVERIFY(read);
    // Null is tested by itself: an emptied cell has to store null, not 0.
    if (accepted && stored.isNull())
        QVERIFY(read->isNull(u"STKSATIS2"_s));
    else
        QCOMPARE(read->number(u"STKSATIS2"_s), accepted ? stored.toDouble() : before);
    QVERIFY(m_dialogs.errors().isEmpty());
}

void TestRecordTableModel::gridAndListShareTheCurrentRow()
{
    RecordTableModel model(*m_list, m_dialogs, stockColumns());
    QTableView view;
    model.attach(&view);
    QCOMPARE(view.currentIndex().row(), 0);

    m_list->moveTo(4);
    QCOMPARE(view.currentIndex().row(), 4);

    // The other direction: a selection in the grid moves the list.
    view.setCurrentIndex(model.index(6, 0));
    QCOMPARE(m_list->currentIndex(), 6);

    // Re-reading keeps the list on its row, and the grid follows.
    m_list->refresh();
    QCOMPARE(m_list->currentIndex(), 6);
    QCOMPARE(view.currentIndex().row(), 6);

    // Moving in the grid posts the row being edited.
    QVERIFY(model.setData(model.index(6, 1), u"3,30"_s));
    view.setCurrentIndex(model.index(1, 0));
    QCOMPARE(m_list->currentIndex(), 1);
    QCOMPARE(m_list->state(), RecordList::State::Browse);
    // Posted means taken into the list; the change still waits to be applied.
    QVERIFY(m_list->hasPendingChanges());
}

void TestRecordTableModel::insertAndCancelChangeTheRows()
{
    RecordTableModel model(*m_list, m_dialogs, stockColumns());
    QTableView view;
    model.attach(&view);
    const int rows = model.rowCount();
    m_list->moveTo(2);
    m_list->insert();
    QCOMPARE(model.rowCount(), rows + 1);
    // The new row goes in after the current one: from row 2 it lands at 3, and the old row 3 moves
    // down until cancel() takes the new one out.
    QCOMPARE(view.currentIndex().row(), 3);
    QCOMPARE(model.data(model.index(3, 0)).toString(), QString());
    m_list->cancel();
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(model.data(model.index(3, 0)).toString(), m_list->row(3).text(u"STK_ADI"_s));
}

void TestRecordTableModel::aListReadByPagesGrowsAsTheGridScrolls()
{
    // Makes a page reader. With an anchor row it reads on from that key; without one it drops the
    // condition and reads from the start of the given order, which for "desc" is the end of the
    // table.
    const auto page = [this](const QString& condition, const QString& order) {
        return [this, condition, order](const QVariantList&, const Row* anchor, int rows) {
            QList<Row> out = m_db->query(
                u"select first %1 STK_IDN, STK_ADI, STKSATIS2, SONGIRISTAR from STOK %2 order by STK_IDN %3"_s
                    .arg(QString::number(rows), anchor ? condition : QString(), order),
                anchor ? QVariantList{anchor->value(u"STK_IDN"_s)} : QVariantList());
            // A descending read brings the rows nearest the anchor, but last key first; turned
            // round, they fit in front of the rows already there.
            if (order == u"desc")
                std::reverse(out.begin(), out.end());
            return out;
        };
    };
    m_list->setPages({page(u"where STK_IDN > ?"_s, QString()), page(u"where STK_IDN < ?"_s, u"desc"_s), 3});
    // init() opened the list without pages, so it is opened again to read the first one.
    m_list->open();
    QList<int> all;
    for (const Row& r : m_db->query(stockSql))
        all << r.integer(u"STK_IDN"_s);
    // More than two pages of three, so one fetch cannot bring everything.
    QVERIFY(all.size() > 6);

    RecordTableModel model(*m_list, m_dialogs, stockColumns());
    QTableView view;
    view.resize(300, 60); // room for fewer rows than a page
    model.attach(&view);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(model.rowCount(), 3);
    // The count limits the loop, so a model that goes on promising rows fails the comparison below
    // instead of hanging.
    for (int i = 0; i < all.size() && model.canFetchMore({}); ++i) {
        view.scrollToBottom();
        QCoreApplication::processEvents();
    }
    QCOMPARE(model.rowCount(), int(all.size()));
    QList<int> shown;
    for (int r = 0; r < model.rowCount(); ++r)
        shown << m_list->row(r).integer(u"STK_IDN"_s);
    QCOMPARE(shown, all);

    // The last record read alone; back from it, the page before comes in front.
    m_list->open();
    m_list->last();
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(m_list->current().integer(u"STK_IDN"_s), all.last());
    QCOMPARE(view.currentIndex().row(), 2);
    // With ten records the page holds positions 7 to 9. Two steps back stay inside it, the third
    // needs the page before and ends at 6, which is size - 4.
    for (int i = 0; i < 3; ++i)
        m_list->previous();
    QCOMPARE(m_list->current().integer(u"STK_IDN"_s), all.at(all.size() - 4));
    // Rows put in front shift the positions, so the grid is checked by the record it shows.
    QCOMPARE(model.data(view.currentIndex()).toString(), m_list->current().text(u"STK_ADI"_s));
}

QTEST_MAIN(TestRecordTableModel)
#include "tst_recordtablemodel.moc"
