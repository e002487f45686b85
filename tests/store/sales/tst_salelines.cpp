/*
 * Puts scans, edits, deletions and a completed sale through a fixture's sales screen and checks
 * that the grid model built on that screen follows. Content is compared with what the GECICI table
 * holds after a step. Signal spies check the manner of the change, so a model that reloads
 * everything fails where resets are counted, even if its rows are right. Each test starts with a
 * new fixture and a model loaded from it.
 */
#include "common/ui/Numbers.h"
#include "store/sales/windows/SaleLinesModel.h"
#include "tests/store/sales/SalesFixture.h"

#include <QSignalSpy>
#include <QTest>

// The line grid's model kept line by line from what the sales logic announces.
class TestSaleLines : public QObject {
    Q_OBJECT

    std::unique_ptr<SalesFixture> f;
    // Holds on to the fixture's screen, so cleanup lets it go before the fixture.
    std::unique_ptr<SaleLinesModel> model;

    // The grid against GECICI: the same lines in the same order, cell by cell.
    void expectGridEqualsTable(const char* step)
    {
        const QList<Row> rows = f->lines();
        // Equal counts first, so that one index serves both lists below.
        QVERIFY2(model->rowCount() == rows.size(), step);
        for (int i = 0; i < rows.size(); ++i) {
            const Row& r = rows.at(i);
            const OpenLine* l = model->line(i);
            QVERIFY2(l, step);
            // The id is compared too: a row with the right text but another line's GSC_IDN fails.
            const OpenLine expected{r.integer(u"GSC_IDN"_qs),  r.text(u"GCC_BARKOD"_qs),
                                    r.text(u"GCC_STOKADI"_qs), r.number(u"GCC_FIYATI"_qs),
                                    r.number(u"GCC_ADEDI"_qs), r.number(u"GCC_TUTARI"_qs)};
            QVERIFY2(*l == expected, step);
            // The comparison above covers the stored values; this covers the amount as the grid's
            // column 4 shows it.
            QVERIFY2(model->index(i, 4).data().toString() == formatMoney(expected.amount), step);
        }
    }

private slots:
    void init()
    {
        f = std::make_unique<SalesFixture>();
        f->open();
        model = std::make_unique<SaleLinesModel>(*f->screen);
        model->reload();
    }
    void cleanup()
    {
        QCOMPARE(f->dialogs.unexpected(), 0);
        model.reset();
        f.reset();
    }

    // Mended: each scan reloaded every row of the receipt.
    void scanOnALongReceiptInsertsOneRow()
    {
        // Codes alternate because a repeat of the same code merges into its line; this way 500
        // scans leave 500 lines.
        for (int i = 0; i < 500; ++i)
            f->scan(i % 2 ? u"55555"_qs : u"8690000000011"_qs);
        QCOMPARE(model->rowCount(), 500);
        // Spied on only from here, so the counts belong to the single scan below.
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
        f->scan(u"8690000000028"_qs);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(inserted.count(), 1);
        // Arguments 1 and 2 are the first and last new row: both 500, one row after rows 0 to 499.
        QCOMPARE(inserted.first().at(1).toInt(), 500);
        QCOMPARE(inserted.first().at(2).toInt(), 500);
        QCOMPARE(model->index(500, 1).data().toString(), u"EKMEK"_qs);
        QCOMPARE(f->count(u"GECICI"_qs), 501);
    }

    void gridFollowsEveryChange()
    {
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        f->scan(u"55555"_qs);
        expectGridEqualsTable("scan");
        f->scan(u"55555"_qs);
        expectGridEqualsTable("repeat merge");
        // The answer has to be queued before the scan that asks for it.
        f->dialogs.answerText(u"500"_qs);
        f->scan(u"00042"_qs);
        f->scan(u"2800123012345"_qs);
        f->scan(u"8690000000011"_qs);
        expectGridEqualsTable("weighed, scale label, piece");

        // Row 0 is the merged 55555 line: 4 x 1,25 gives 5,00.
        f->screen->selectLine(model->lineId(0));
        f->screen->editSelectedLine(u"4"_qs, u"1,25"_qs);
        expectGridEqualsTable("edit");
        QCOMPARE(model->index(0, 4).data().toString(), u"5,00"_qs);

        // Four lines stand here; this deletion and the S below leave two.
        f->screen->selectLine(model->lineId(1));
        f->dialogs.answerYes();
        f->screen->deleteSelectedLine();
        expectGridEqualsTable("delete the selected line");
        f->dialogs.answerYes();
        f->scan(u"S"_qs);
        expectGridEqualsTable("S");
        QCOMPARE(model->rowCount(), 2);

        f->dialogs.answerYes();
        f->scan(u"Y"_qs);
        expectGridEqualsTable("Y");
        QCOMPARE(model->rowCount(), 0);

        f->scan(u"55555"_qs);
        f->screen->functionKey(Qt::Key_F8);
        QCOMPARE(f->count(u"SATIS"_qs), 2);
        expectGridEqualsTable("completion");
        QCOMPARE(reset.count(), 0);
    }

    // A refused line leaves the grid as the table is.
    void refusedLineAddsNoRow()
    {
        f->scan(u"55555"_qs);
        f->refuseInserts(u"GUNLUKSATIS"_qs);
        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
        f->scan(u"8690000000011"_qs);
        f->scan(u"55555"_qs); // a merge: its removal is refused with it
        // One error for each refused scan.
        QCOMPARE(f->dialogs.errors().size(), 2);
        QCOMPARE(inserted.count(), 0);
        expectGridEqualsTable("refused");
    }

    // Mended: a failed read was swallowed and showed an empty grid without a word.
    void failedReloadIsShownAndKeepsTheRows()
    {
        f->scan(u"55555"_qs);
        f->scan(u"8690000000011"_qs);
        // With the database closed the reload cannot read, so the rows checked below are those the
        // model already had.
        f->db.close();
        model->reload();
        QCOMPARE(f->dialogs.errors(), QStringList{u"Veritabanı bağlantısı açık değil."_qs});
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(1, 0).data().toString(), u"8690000000011"_qs);
    }

    // Showing the screen again reads the lines an earlier run left.
    void showReadsTheOpenReceipt()
    {
        f->scan(u"55555"_qs);
        f->scan(u"8690000000011"_qs);
        auto screen = std::make_unique<SaleScreen>(
            SaleScreen::Services{f->db, f->dialogs, f->devices, f->sounds, f->receipts, f->clock},
            SalesFixture::cashier());
        SaleLinesModel other(*screen);
        // Set up after the model is built, so the one reset counted comes from show().
        QSignalSpy reset(&other, &QAbstractItemModel::modelReset);
        screen->show();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(other.rowCount(), 2);
        QCOMPARE(other.lineId(1), model->lineId(1));
    }
};

// No widgets can be made without a GUI application, so cells are read through data().
QTEST_GUILESS_MAIN(TestSaleLines)
#include "tst_salelines.moc"
