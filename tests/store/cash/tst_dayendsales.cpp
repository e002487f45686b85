/*
 * Sells through the sales screen, runs the day end on the same database and then sells again, so
 * the day row and the restarted book are checked against real sales. Dialog answers are queued
 * before the step that asks for them, and cleanup fails if one is left unused.
 */
#include "../sales/SalesFixture.h"
#include "store/cash/DayEnd.h"
#include "store/sales/StoredReceipts.h"

// The day end between sales: the day row holds the day's receipts, and the
// next receipt is number 1 on a book that starts from the float.
class TestDayEndSales : public QObject {
    Q_OBJECT

    SalesFixture f;

    void sell(const QString& barcode)
    {
        f.scan(barcode);
        f.screen->functionKey(Qt::Key_F8);
    }

private slots:
    void init() { f.open(); }
    void cleanup()
    {
        QCOMPARE(f.dialogs.answersLeft(), 0);
        f.screen.reset();
        f.db.close();
    }

    void nextReceiptIsOne()
    {
        sell(u"8690000000011"_qs); // 2,50
        sell(u"8690000000028"_qs); // 5,00
        QCOMPARE(f.screen->receiptNo(), 3);

        CashDesk desk(f.db, f.clock, f.dialogs, f.screen->user(), testdb::managerPassword);
        // Used up in the order the day end asks: confirm, no slip, 20 as the new float.
        f.dialogs.answerYes();
        f.dialogs.answerNo();
        f.dialogs.answerText(u"20"_qs);
        StoredReceipts receipts(f.db);
        QCOMPARE(DayEnd(f.db, f.clock, f.dialogs, desk, receipts, f.screen->user().userName).run(),
                 DayEnd::Outcome::Closed);
        const Row day = f.newest(u"GUNGUNSATIS"_qs, u"TARIH"_qs);
        // 2,50 + 5,00 from the two sales above.
        QCOMPARE(day.number(u"NAKIT"_qs), 7.5);
        QCOMPARE(day.number(u"TUTAR"_qs), 7.5);
        QCOMPARE(day.number(u"KAR"_qs), 3.0);

        f.screen->show();
        QCOMPARE(f.screen->receiptNo(), 1);
        sell(u"55555"_qs); // 2,00
        const Row sale = f.newest(u"KASA"_qs, u"KASID"_qs);
        QCOMPARE(sale.integer(u"FISNO"_qs), 1);
        // The float of 20 plus this sale of 2,00; the 7,50 of the closed day is not carried over.
        QCOMPARE(sale.number(u"BAKIYE"_qs), 22.0);
        QCOMPARE(sale.number(u"TOPLAM"_qs), 22.0);
        QCOMPARE(sale.number(u"GUNBASI"_qs), 20.0);
        QCOMPARE(sale.number(u"KAR"_qs), 1.0);
        QCOMPARE(f.screen->receiptNo(), 2);
    }
};

QTEST_GUILESS_MAIN(TestDayEndSales)
#include "tst_dayendsales.moc"
