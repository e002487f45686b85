/*
 * Checks which guarded controls the supervisor band shows for a set of rights, before, during and
 * after it is opened by password, and how a deposit refund is booked. The band tests queue an
 * answer in the scripted dialogs, call open() and compare the visible controls as a list. The
 * refund tests compare the cash book's newest row before and after run(), together with the detail
 * and sales rows it adds. All of them work on the inherited fixture f, and an answer has to be
 * queued before the call that asks for it.
 */
#include "SalesFixture.h"

#include "store/sales/DepositRefund.h"
#include "store/sales/SupervisorBand.h"

using namespace Qt::StringLiterals;
using C = SupervisorBand::Control;

Q_DECLARE_METATYPE(Rights)

namespace {

// The order matters: shownOf() walks this list, and lists are compared element by element, so the
// expected lists in the data rows must keep the same order.
const QList<C> guarded = {C::StockEntry, C::GoodsReceiving, C::Customers,      C::Suppliers,
                          C::DayEnd,     C::ModeBox,        C::PasswordChange, C::CashTotals};

QList<C> shownOf(const SupervisorBand& band)
{
    QList<C> shown;
    for (C c : guarded)
        if (band.visible(c))
            shown << c;
    return shown;
}

} // namespace

class TestSupervisorBand : public SalesTest {
    Q_OBJECT

private slots:
    void rights_data();
    void rights();
    void wrongPassword_data();
    void wrongPassword();
    void openShowsCashTotals();
    void deposit_data();
    void deposit();
    void depositRefusedWritesNothing();
};

// PasswordChange and CashTotals stand in no row, because they are expected only while the band is
// open.
void TestSupervisorBand::rights_data()
{
    QTest::addColumn<Rights>("rights");
    QTest::addColumn<QList<C>>("whenShown");
    QTest::addColumn<QList<C>>("afterBand"); // opened, then closed again

    QTest::newRow("none") << Rights() << QList<C>{} << QList<C>{};
    // ModeBox follows different rights at the two moments: StokGirisi alone brings it only after
    // the band has closed, Alis alone only when the screen is first shown. Both columns are needed
    // to pin this down.
    QTest::newRow("STOKGIRISI") << Rights(Right::StokGirisi) << QList<C>{C::StockEntry, C::GoodsReceiving}
                                << QList<C>{C::StockEntry, C::GoodsReceiving, C::ModeBox};
    QTest::newRow("ALIS, not STOKGIRISI")
        << Rights(Right::Alis) << QList<C>{C::Suppliers, C::ModeBox} << QList<C>{C::Suppliers};
    QTest::newRow("TAHSILAT") << Rights(Right::Tahsilat) << QList<C>{C::Customers} << QList<C>{C::Customers};
    QTest::newRow("GUNCELLEME") << Rights(Right::Guncelleme) << QList<C>{C::DayEnd} << QList<C>{C::DayEnd};
    // Cash and payment rights govern nothing on the screen's guarded controls.
    QTest::newRow("NAKITGIRIS, ODEME") << (Right::NakitGiris | Right::Odeme) << QList<C>{} << QList<C>{};
    // The rights need their parentheses, since << binds tighter than |.
    QTest::newRow("all five")
        << (Right::StokGirisi | Right::Alis | Right::Tahsilat | Right::Guncelleme | Right::NakitGiris)
        << QList<C>{C::StockEntry, C::GoodsReceiving, C::Customers, C::Suppliers, C::DayEnd, C::ModeBox}
        << QList<C>{C::StockEntry, C::GoodsReceiving, C::Customers, C::Suppliers, C::DayEnd, C::ModeBox};
}

void TestSupervisorBand::rights()
{
    QFETCH(Rights, rights);
    QFETCH(QList<C>, whenShown);
    QFETCH(QList<C>, afterBand);

    SupervisorBand band(f->db, f->dialogs, f->clock, rights);
    band.screenShown();
    QCOMPARE(shownOf(band), whenShown);

    f->dialogs.answerText(testdb::managerPassword);
    QVERIFY(band.open());
    // While the band is open all eight controls show, whatever the rights; the row with no rights
    // proves it.
    QCOMPARE(shownOf(band), guarded);

    band.close();
    QCOMPARE(shownOf(band), afterBand);

    // Showing the screen again starts from the rights as at first.
    band.screenShown();
    QCOMPARE(shownOf(band), whenShown);
}

void TestSupervisorBand::wrongPassword_data()
{
    QTest::addColumn<QVariant>("answer"); // null: the box cancelled
    const QString right = testdb::managerPassword;
    // A password without small letters is unchanged by toUpper() and would be the right answer, so
    // it is lowered instead: "ab1" becomes "AB1", and "AB1" becomes "ab1".
    QTest::newRow("other letter case")
        << QVariant(right.toUpper() == right ? right.toLower() : right.toUpper());
    QTest::newRow("one letter short") << QVariant(right.chopped(1));
    QTest::newRow("trailing blank") << QVariant(right + u' ');
    // In Qt 6 a QVariant holding a null QString is not itself null, so this row answers with empty
    // text, while the default QVariant of the next row takes the cancel branch.
    QTest::newRow("empty") << QVariant(QString());
    QTest::newRow("cancelled") << QVariant();
}

void TestSupervisorBand::wrongPassword()
{
    QFETCH(QVariant, answer);
    SupervisorBand band(f->db, f->dialogs, f->clock, Rights(Right::Alis));
    band.screenShown();
    if (answer.isNull())
        f->dialogs.answerCancel();
    else
        f->dialogs.answerText(answer.toString());
    QVERIFY(!band.open());
    QVERIFY(!band.isOpen());
    QCOMPARE(f->dialogs.messages(), QStringList{u"yetkili degilsiniz"_s});
    // A refused password leaves the controls as screenShown() set them for Alis. The extra
    // parentheses keep the macro from splitting the list at its comma.
    QCOMPARE(shownOf(band), (QList<C>{C::Suppliers, C::ModeBox}));
}

// The band opens here with no rights at all, on the password alone. Only the 170 is chosen by the
// test; the other three figures rest on the fixture's data, so a change there has to be followed
// here.
void TestSupervisorBand::openShowsCashTotals()
{
    f->seedCashBook(170);
    SupervisorBand band(f->db, f->dialogs, f->clock, Rights());
    band.screenShown();
    f->dialogs.answerText(testdb::managerPassword);
    QVERIFY(band.open());
    QCOMPARE(band.totals().total, 170.0);
    QCOMPARE(band.totals().profit, 7.0);
    QCOMPARE(band.totals().collections, 11.0);
    QCOMPARE(band.totals().payments, 12.0);
}

void TestSupervisorBand::deposit_data()
{
    QTest::addColumn<QVariant>("typed"); // null: the box cancelled
    QTest::addColumn<double>("amount");  // 0: refused

    QTest::newRow("5") << QVariant(u"5"_s) << 5.0;
    // The comma is the decimal mark, so "2,50" is 2.5. Two decimals are the limit: "1,005" below
    // is refused, not rounded.
    QTest::newRow("2,50") << QVariant(u"2,50"_s) << 2.5;
    QTest::newRow("0") << QVariant(u"0"_s) << 0.0;
    QTest::newRow("text") << QVariant(u"beş"_s) << 0.0;
    QTest::newRow("empty") << QVariant(QString()) << 0.0;
    QTest::newRow("cancelled") << QVariant() << 0.0;
    QTest::newRow("negative") << QVariant(u"-5"_s) << 0.0;
    QTest::newRow("three decimals") << QVariant(u"1,005"_s) << 0.0;
}

// One body serves both outcomes, because a refused row has the amount 0: the sums before and after
// must then be equal. An accepted 5 lowers BAKIYE and TOPLAM by 5, raises ODTOP by 5 and leaves
// KBAKIYE and TAHTOP alone.
void TestSupervisorBand::deposit()
{
    QFETCH(QVariant, typed);
    QFETCH(double, amount);
    f->seedCashBook(170);
    f->scan(u"55555"_s); // an open receipt, which the refund leaves alone
    const int lines = f->lines().size();
    const int receipt = f->screen->receiptNo();
    // The snapshot and the row counts come after the scan, so that the differences below belong to
    // the refund alone.
    const Row before = f->newest(u"KASA"_s, u"KASID"_s);
    const int kasaRows = f->count(u"KASA"_s);
    const int satisRows = f->count(u"SATIS"_s);

    DepositRefund refund(f->db, f->dialogs, f->clock, u"AYSE"_s);
    if (typed.isNull())
        f->dialogs.answerCancel();
    else
        f->dialogs.answerText(typed.toString());
    QCOMPARE(refund.run(receipt), amount != 0);

    const Row after = f->newest(u"KASA"_s, u"KASID"_s);
    // The same number of rows and the same KASID show that the refund changes the newest cash row
    // in place and adds none.
    QCOMPARE(f->count(u"KASA"_s), kasaRows);
    QCOMPARE(after.integer(u"KASID"_s), before.integer(u"KASID"_s));
    expectColumns(after, {{u"BAKIYE"_s, before.number(u"BAKIYE"_s) - amount},
                          {u"TOPLAM"_s, before.number(u"TOPLAM"_s) - amount},
                          {u"ODTOP"_s, before.number(u"ODTOP"_s) + amount},
                          {u"KBAKIYE"_s, before.number(u"KBAKIYE"_s)},
                          {u"TAHTOP"_s, before.number(u"TAHTOP"_s)}});
    if (amount == 0) {
        // Cancelling the box gets the same message as a bad amount.
        QCOMPARE(f->dialogs.messages(), QStringList{u"gecersiz bir deger girdiniz işlem iptal edilecek"_s});
        QCOMPARE(f->count(u"KASASETAY"_s), 0);
        QCOMPARE(f->count(u"SATIS"_s), satisRows);
    } else {
        QCOMPARE(f->dialogs.messages(), QStringList{});
        const QList<Row> detail = f->rows(u"KASASETAY"_s, u"KASDID"_s);
        QCOMPARE(detail.size(), 1);
        expectColumns(detail.first(), {{u"TARIH"_s, SalesFixture::day()},
                                       {u"TUTAR"_s, amount},
                                       {u"ISLEMSEK"_s, u"cıkıs"_s},
                                       {u"ISLEMTUR"_s, u"depozito alımı"_s},
                                       {u"KASIYER"_s, u"AYSE"_s}});
        QVERIFY(detail.first().text(u"MUSADI"_s).isEmpty());
        QCOMPARE(f->count(u"SATIS"_s), satisRows + 1);
        // The sales row carries the open receipt's number, yet the receipt itself must keep its
        // number and its lines, as the last two checks require.
        expectColumns(f->newest(u"SATIS"_s, u"SATIS_ID"_s), {{u"FIS_NO"_s, receipt},
                                                             {u"TARIH"_s, SalesFixture::day()},
                                                             {u"SAT_SEKLI"_s, u"cikis"_s},
                                                             {u"TUTAR"_s, amount},
                                                             {u"KIME"_s, u"depozito alımı"_s},
                                                             {u"KASIYER"_s, u"AYSE"_s}});
    }
    QCOMPARE(f->screen->receiptNo(), receipt);
    QCOMPARE(f->lines().size(), lines);
}

// An accepted amount whose SATIS insert fails must leave no part of the refund behind: neither the
// KASASETAY row nor the new sums in KASA. run() returns false and one error is shown.
void TestSupervisorBand::depositRefusedWritesNothing()
{
    f->seedCashBook(170);
    f->refuseInserts(u"SATIS"_s);
    const Row before = f->newest(u"KASA"_s, u"KASID"_s);
    DepositRefund refund(f->db, f->dialogs, f->clock, u"AYSE"_s);
    f->dialogs.answerText(u"5"_s);
    QVERIFY(!refund.run(1));
    QCOMPARE(f->dialogs.errors().size(), 1);
    // Commits whatever run() might have left pending, so the checks below prove that nothing
    // remains for a later commit to save.
    f->db.commit();
    QCOMPARE(f->count(u"KASASETAY"_s), 0);
    const Row after = f->newest(u"KASA"_s, u"KASID"_s);
    expectColumns(after, {{u"BAKIYE"_s, before.number(u"BAKIYE"_s)},
                          {u"TOPLAM"_s, before.number(u"TOPLAM"_s)},
                          {u"ODTOP"_s, before.number(u"ODTOP"_s)}});
}

QTEST_GUILESS_MAIN(TestSupervisorBand)
#include "tst_supervisorband.moc"
