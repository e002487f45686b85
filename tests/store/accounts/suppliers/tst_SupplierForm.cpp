/*
 * Drives the supplier form without a window and checks the result in the database behind it. A
 * typical test seeds suppliers (and often a cash-book row), opens the form, queues the answers the
 * dialogs will give, calls one form action, then compares the stored rows, the messages shown and
 * the focus signals. The order matters: rows are in place before openForm(), and answers are
 * queued before the action that asks for them. The _data functions hold the cases as tables, with
 * one expected message column deciding in several tests whether the action must succeed or leave
 * everything as it was. The objects f and form are inherited from the fixture.
 */
#include "SupplierFixture.h"
#include "common/ui/Numbers.h"
#include "store/accounts/suppliers/SupplierForm.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

// The suppliers window's rules against a store database: what each purchase,
// payment, card and delete writes, the supplier's balance columns, the status
// and the cash book after it.
class TestSupplierForm : public SupplierTest {
    Q_OBJECT

    // Stands the form on the supplier with that number.
    void standOn(int id)
    {
        // Moving the supplier list is enough to move the form; the second check confirms that the
        // form followed the list.
        QVERIFY(form->suppliers().locate(QStringLiteral("FIRMAID"), QString::number(id)));
        QCOMPARE(form->supplierNo(), id);
    }
    // Expected when the amount comes out as 0, whether typed, unreadable or cancelled. Negative,
    // over-precise or too large amounts get the text of typedNumberRule() instead. The line break
    // is part of the text, since messages are compared whole.
    static const QString invalidAmount() { return u"Gecerli bir deger\ngirmediniz islem iptal edilecek"_qs; }

private slots:
    void statusTexts_data()
    {
        QTest::addColumn<double>("balance");
        QTest::addColumn<QString>("listed");
        // The saved wording is not just the listed one in capitals: for zero the listed text is
        // "Hesap Sıfır" and the saved one "HESAP NÖTR".
        QTest::addColumn<QString>("saved");
        QTest::newRow("we owe") << 0.01 << u"Borcumuz Var"_qs << u"BORCUMUZ VAR"_qs;
        QTest::newRow("we are owed") << -0.01 << u"Alacagımız Var"_qs << u"ALACAGIMIZ VAR"_qs;
        QTest::newRow("zero") << 0.0 << u"Hesap Sıfır"_qs << u"HESAP NÖTR"_qs;
        // In doubles 0.1 + 0.2 - 0.3 leaves about 5.6e-17, not 0. A bare "greater than 0" test
        // would report a debt here, while a real 0.01 must still count as one.
        QTest::newRow("a sum of doubles that is 0")
            << (0.1 + 0.2 - 0.3) << u"Hesap Sıfır"_qs << u"HESAP NÖTR"_qs;
    }
    void statusTexts()
    {
        QFETCH(double, balance);
        QFETCH(QString, listed);
        QFETCH(QString, saved);
        QCOMPARE(supplierStatus(balance), listed);
        QCOMPARE(supplierStatus(balance, StatusWording::Saved), saved);
    }

    // "&Mal Alıs": the amount, then the invoice number; the cash book never moves.
    void purchases_data()
    {
        QTest::addColumn<std::optional<double>>("before"); // BAKIYE, TUTAR and KALAN alike; nullopt: empty
        // Answers stand in the order of the prompts. Rows refused at the amount list one answer
        // only, because the invoice box is not reached.
        QTest::addColumn<QStringList>("answers");          // amount, invoice ("<cancel>": Cancel)
        QTest::addColumn<QString>("message");              // empty: booked
        QTest::addColumn<QList<double>>("after");          // BAKIYE, TUTAR, KALAN
        QTest::addColumn<QString>("invoice");
        QTest::addColumn<QString>("status");

        // BAKIYE and KALAN grow by the purchase, 1000 + 250 = 1250, while TUTAR is replaced by the
        // amount of this purchase, 250.
        QTest::newRow("250 on 1000") << std::optional<double>(1000) << QStringList{u"250"_qs, u"F-77"_qs}
                                     << QString() << QList<double>{1250, 250, 1250} << u"F-77"_qs
                                     << u"Borcumuz Var"_qs;
        // Cancelling the invoice box does not cancel the purchase: it is booked with an empty
        // invoice number. The comma is read as the decimal sign, so 12,50 is 12.5.
        QTest::newRow("invoice box cancelled")
            << std::optional<double>(0) << QStringList{u"12,50"_qs, u"<cancel>"_qs} << QString()
            << QList<double>{12.5, 12.5, 12.5} << QString() << u"Borcumuz Var"_qs;
        // An empty balance counts as 0, so 0 + 10 gives 10; without that, adding to a null column
        // would leave it null.
        QTest::newRow("a card whose balance was never written")
            << std::optional<double>() << QStringList{u"10"_qs, QString()} << QString()
            << QList<double>{10, 10, 10} << QString() << u"Borcumuz Var"_qs;
        // A negative balance means the supplier owes the store: -40 + 15 = -25, so the status
        // stays on the "owed to us" side after the purchase.
        QTest::newRow("supplier owes us 40, buy 15")
            << std::optional<double>(-40) << QStringList{u"15"_qs, u"A1"_qs} << QString()
            << QList<double>{-25, 15, -25} << u"A1"_qs << u"Alacagımız Var"_qs;
        QTest::newRow("0 refused") << std::optional<double>(5) << QStringList{u"0"_qs} << invalidAmount()
                                   << QList<double>{5, 5, 5} << QString() << u"Borcumuz Var"_qs;
        // Text that is no number is read as 0 and so ends in the same refusal as a typed 0.
        QTest::newRow("text is 0") << std::optional<double>(5) << QStringList{u"on lira"_qs}
                                   << invalidAmount() << QList<double>{5, 5, 5} << QString()
                                   << u"Borcumuz Var"_qs;
        QTest::newRow("cancelled is 0")
            << std::optional<double>(5) << QStringList{u"<cancel>"_qs} << invalidAmount()
            << QList<double>{5, 5, 5} << QString() << u"Borcumuz Var"_qs;
        // 1,234 is a number but has more than two decimals, so it is refused by the money rule and
        // not rounded or read as 0.
        QTest::newRow("three decimals refused")
            << std::optional<double>(5) << QStringList{u"1,234"_qs} << typedNumberRule(TypedNumber::Money)
            << QList<double>{5, 5, 5} << QString() << u"Borcumuz Var"_qs;
        QTest::newRow("negative refused")
            << std::optional<double>(5) << QStringList{u"-20"_qs} << typedNumberRule(TypedNumber::Money)
            << QList<double>{5, 5, 5} << QString() << u"Borcumuz Var"_qs;
        // The amount 10 is valid, yet nothing may be booked: 26 characters exceed the limit of 25,
        // so the length has to be checked before the first write.
        QTest::newRow("invoice number longer than its column")
            << std::optional<double>(5) << QStringList{u"10"_qs, QString(26, u'F')}
            << u"Fatura No en çok 25 karakter olabilir; işlem yapılmadı."_qs << QList<double>{5, 5, 5}
            << QString() << u"Borcumuz Var"_qs;
    }
    void purchases()
    {
        QFETCH(std::optional<double>, before);
        QFETCH(QStringList, answers);
        QFETCH(QString, message);
        QFETCH(QList<double>, after);
        QFETCH(QString, invoice);
        QFETCH(QString, status);

        // Seeds the single cash-book row that the last checks expect to find unchanged.
        f->seedCashBook();
        const int id = addSupplier(f->db, u"ANADOLU GIDA"_qs, before, before, before);
        openForm();
        // Queued before purchase() runs, since the form asks for the answers during the call.
        for (const QString& a : answers)
            a == u"<cancel>" ? f->dialogs.answerCancel() : f->dialogs.answerText(a);
        // Created after the form is open, so that last() below reports where purchase() itself
        // sent the focus.
        QSignalSpy focus(form.get(), &SupplierForm::focusTarget);

        QCOMPARE(form->purchase(), message.isEmpty());

        QCOMPARE(f->balance(id), after);
        QCOMPARE(form->status(), status);
        // The form must show the new balance without being reopened; after.at(0) is also what the
        // database holds in BAKIYE.
        QCOMPARE(form->balance(), after.at(0));
        QCOMPARE(f->dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(focus.last().at(0).value<SupplierForm::Target>(),
                 message.isEmpty() ? SupplierForm::Target::CloseButton
                                   : SupplierForm::Target::PurchaseButton);
        // Read from the database and not from the form, so a refused purchase is proved to have
        // stored no movement.
        const QList<Row> moves = f->movements(id);
        if (message.isEmpty()) {
            QCOMPARE(moves.size(), 1);
            const Row& m = moves.at(0);
            QCOMPARE(m.text(u"ADI"_qs), u"mal alıs"_qs);
            QCOMPARE(m.text(u"FATURANO"_qs), invoice);
            // TUTARI and GENELTOPLAM take the amount of this purchase, while KALAN takes the
            // supplier's balance after it: 250 and 1250 in the first row.
            const double amount = after.at(1);
            QCOMPARE(m.number(u"TUTARI"_qs), amount);
            QCOMPARE(m.number(u"GENELTOPLAM"_qs), amount);
            QCOMPARE(m.number(u"KALAN"_qs), after.at(0));
            QCOMPARE(m.text(u"KASIYER"_qs), u"MEHMET"_qs);
            // Comparing with a later reading of the clock works only because the fixture's clock
            // gives the same time both times.
            QCOMPARE(m.dateTime(u"TARIH"_qs), f->clock.now());
            // TUTAR of a movement is the cash part of a payment, so a purchase leaves it null and
            // uses TUTARI.
            QVERIFY(m.isNull(u"TUTAR"_qs));
            // The grid stands on the newest movement.
            QCOMPARE(form->movements().value(u"FCARIID"_qs), m.value(u"FCARIID"_qs));
            QCOMPARE(f->firma(id).dateTime(u"TARIH"_qs), f->clock.now());
        } else {
            QVERIFY(moves.isEmpty());
        }
        QCOMPARE(f->count(u"KASA"_qs), 1);
        // These are the ten figures of the seeded row; the equal list shows that buying on account
        // changed none of them.
        QCOMPARE(f->running(), (QList<double>{100, 50, 20, 3, 4, 11, 12, 13, 7, 170}));
        QCOMPARE(f->count(u"KASASETAY"_qs), 0);
    }

    // "&Ödeme Yap": the four parts; the whole payment leaves the account, only
    // the cash part leaves the till.
    void payments_data()
    {
        QTest::addColumn<double>("owed");
        QTest::addColumn<bool>("bookOpen"); // a day in progress; false: an empty cash book
        // Up to four answers, in the order of the parts column: TUTAR, KREDIKARTI, SODEX,
        // MULTINET. The fifth value in parts is their sum and is not asked.
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("message");
        // Left empty for refused payments, which have no movement to compare with.
        QTest::addColumn<QList<double>>("parts"); // TUTAR, KREDIKARTI, SODEX, MULTINET, GENELTOPLAM
        QTest::addColumn<double>("balance");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QList<double>>("book"); // BAKIYE, ODTOP, TOPLAM of the newest cash-book row

        // The whole 1000 comes off the debt, 1250 - 1000 = 250, but the cash book moves by the 300
        // in cash only: 100 - 300 = -200, 12 + 300 = 312 and 170 - 300 = -130.
        QTest::newRow("300 cash, 200 card, 500 cheque on 1250")
            << 1250.0 << true << QStringList{u"300"_qs, u"200"_qs, QString(), u"500"_qs} << QString()
            << QList<double>{300, 200, 0, 500, 1000} << 250.0 << u"Borcumuz Var"_qs
            << QList<double>{-200, 312, -130};
        // Paying more than is owed is allowed and turns the balance round: 100 - 150 = -50. The
        // till may go below 0 as well, 100 - 150 = -50.
        QTest::newRow("more than the balance")
            << 100.0 << true << QStringList{u"150"_qs, QString(), QString(), QString()} << QString()
            << QList<double>{150, 0, 0, 0, 150} << -50.0 << u"Alacagımız Var"_qs
            << QList<double>{-50, 162, 20};
        // No cash part, so the cash book keeps 100, 12 and 170 although the supplier's balance
        // drops from 80 to 0.
        QTest::newRow("the whole balance by note, the till untouched")
            << 80.0 << true << QStringList{QString(), QString(), u"80"_qs, QString()} << QString()
            << QList<double>{0, 0, 80, 0, 80} << 0.0 << u"Hesap Sıfır"_qs << QList<double>{100, 12, 170};
        // Comma and point are both taken as the decimal sign. The four parts must add up to
        // exactly the debt of 1, leaving a zero status, while the till gives only the 0.10.
        QTest::newRow("kuruş in every part")
            << 1.0 << true << QStringList{u"0,10"_qs, u"0.20"_qs, u"0,3"_qs, u"0,4"_qs} << QString()
            << QList<double>{0.1, 0.2, 0.3, 0.4, 1.0} << 0.0 << u"Hesap Sıfır"_qs
            << QList<double>{99.9, 12.1, 169.9};
        // An unreadable or cancelled part counts as 0 and the prompts go on, so the 20 in the
        // third box is still paid: 50 - 20 = 30.
        QTest::newRow("text and Cancel are 0")
            << 50.0 << true << QStringList{u"elli"_qs, u"<cancel>"_qs, u"20"_qs, u"x"_qs} << QString()
            << QList<double>{0, 0, 20, 0, 20} << 30.0 << u"Borcumuz Var"_qs << QList<double>{100, 12, 170};
        // With no earlier row the sums start from 0: 0 - 40 = -40, ODTOP becomes 40 and TOPLAM
        // -40.
        QTest::newRow("cash on an empty cash book makes its first row")
            << 60.0 << false << QStringList{u"40"_qs, QString(), QString(), QString()} << QString()
            << QList<double>{40, 0, 0, 0, 40} << 20.0 << u"Borcumuz Var"_qs << QList<double>{-40, 40, -40};
        // A part may be 0 but the total may not: when all four come out as 0 the payment is
        // refused like a purchase of 0.
        QTest::newRow("nothing paid")
            << 50.0 << true << QStringList{QString(), u"0"_qs, u"abc"_qs, u"<cancel>"_qs} << invalidAmount()
            << QList<double>() << 50.0 << u"Borcumuz Var"_qs << QList<double>{100, 12, 170};
        // Unlike unreadable text, a negative part stops the payment at once: two answers are
        // enough, and the 10 already given is not booked.
        QTest::newRow("a negative part ends the prompts")
            << 50.0 << true << QStringList{u"10"_qs, u"-5"_qs} << typedNumberRule(TypedNumber::Money)
            << QList<double>() << 50.0 << u"Borcumuz Var"_qs << QList<double>{100, 12, 170};
        QTest::newRow("a part above the range")
            << 50.0 << true << QStringList{u"10000000"_qs} << typedNumberRule(TypedNumber::Money)
            << QList<double>() << 50.0 << u"Borcumuz Var"_qs << QList<double>{100, 12, 170};
        // The sum is checked too: 9999999 + 9999999 = 19999998 gets the same message as a single
        // part of 10000000.
        QTest::newRow("parts together above the range")
            << 50.0 << true << QStringList{u"9999999"_qs, u"9999999"_qs, QString(), QString()}
            << typedNumberRule(TypedNumber::Money) << QList<double>() << 50.0 << u"Borcumuz Var"_qs
            << QList<double>{100, 12, 170};
    }
    void payments()
    {
        QFETCH(double, owed);
        QFETCH(bool, bookOpen);
        QFETCH(QStringList, answers);
        QFETCH(QString, message);
        QFETCH(QList<double>, parts);
        QFETCH(double, balance);
        QFETCH(QString, status);
        QFETCH(QList<double>, book);

        if (bookOpen)
            f->seedCashBook();
        // Added before the paying supplier and given figures of its own, so an update that missed
        // its supplier condition would show up in the 7s.
        const int other = addSupplier(f->db, u"ÖZ KASAP"_qs, 7, 7, 7);
        // TUTAR starts at 25, different from the debt, so that clearing it to 0 on payment can be
        // told from leaving it alone on refusal.
        const int id = addSupplier(f->db, u"ANADOLU GIDA"_qs, owed, 25, owed);
        openForm();
        standOn(id);
        for (const QString& a : answers)
            a == u"<cancel>" ? f->dialogs.answerCancel() : f->dialogs.answerText(a);
        const bool paid = message.isEmpty();
        // The receipt question comes only after a booked payment, so refused rows queue no answer
        // for it.
        if (paid)
            f->dialogs.answerNo(); // no payment receipt
        QSignalSpy focus(form.get(), &SupplierForm::focusTarget);

        QCOMPARE(form->pay(), paid);

        // A payment sets TUTAR to 0 whatever its size, while BAKIYE and KALAN move together; a
        // refusal keeps the seeded 25.
        QCOMPARE(f->balance(id), (QList<double>{balance, paid ? 0.0 : 25.0, balance}));
        QCOMPARE(form->status(), status);
        QCOMPARE(f->dialogs.messages(), paid ? QStringList() : QStringList{message});
        QCOMPARE(focus.last().at(0).value<SupplierForm::Target>(),
                 paid ? SupplierForm::Target::CloseButton : SupplierForm::Target::PayButton);
        // The result is dereferenced unconditionally, so each data row must leave at least one
        // KASA row: rows with an empty cash book have to be successful payments.
        const Row kasa = *f->db.queryOne(u"SELECT FIRST 1 * FROM KASA ORDER BY KASID DESC"_qs);
        QCOMPARE(
            (QList<double>{kasa.number(u"BAKIYE"_qs), kasa.number(u"ODTOP"_qs), kasa.number(u"TOPLAM"_qs)}),
            book);
        // A payment updates the row of the open day and adds one only when the book was empty, so
        // the count is 1 in both cases.
        QCOMPARE(f->count(u"KASA"_qs), paid || bookOpen ? 1 : 0);
        // The other supplier is not touched.
        QCOMPARE(f->balance(other), (QList<double>{7, 7, 7}));

        const QList<Row> moves = f->movements(id);
        const QList<Row> details = f->db.query(u"SELECT * FROM KASASETAY"_qs);
        // Refused rows must leave here, because their parts list is empty and the parts.at() calls
        // further down would run past its end.
        if (!paid) {
            QVERIFY(moves.isEmpty());
            QVERIFY(details.isEmpty());
            return;
        }
        QCOMPARE(moves.size(), 1);
        const Row& m = moves.at(0);
        QCOMPARE(m.text(u"ADI"_qs), u"Ödeme"_qs);
        const QStringList columns{u"TUTAR"_qs, u"KREDIKARTI"_qs, u"SODEX"_qs, u"MULTINET"_qs,
                                  u"GENELTOPLAM"_qs};
        // An absolute tolerance suits parts such as 0.1 and 0.3 as well as the parts that are 0,
        // where a relative comparison would accept nothing but an exact 0.
        for (int i = 0; i < columns.size(); ++i)
            QVERIFY2(qAbs(m.number(columns.at(i)) - parts.at(i)) < 1e-9, qPrintable(columns.at(i)));
        QCOMPARE(m.number(u"KALAN"_qs), balance);
        QCOMPARE(m.text(u"KASIYER"_qs), u"MEHMET"_qs);
        QCOMPARE(m.dateTime(u"TARIH"_qs), f->clock.now());
        // One detail row is written per payment, even when no cash was paid and the cash book
        // itself did not move.
        QCOMPARE(details.size(), 1);
        const Row& d = details.at(0);
        QCOMPARE(d.text(u"ISLEMSEK"_qs), u"Cıkıs"_qs);
        QCOMPARE(d.text(u"ISLEMTUR"_qs), u"Ödeme"_qs);
        // The detail row holds the whole payment, 1000 in the first case, whereas TUTAR of the
        // movement holds only the 300 in cash.
        QVERIFY(qAbs(d.number(u"TUTAR"_qs) - parts.at(4)) < 1e-9);
        QCOMPARE(d.integer(u"FIRMAID"_qs), id);
        QCOMPARE(d.text(u"FIRADI"_qs), u"ANADOLU GIDA"_qs);
        QCOMPARE(d.text(u"KASIYER"_qs), u"MEHMET"_qs);
        QVERIFY(d.isNull(u"MUSNO"_qs));
        // The detail row carries the working date, unlike the movement above, which carries the
        // current time.
        QCOMPARE(d.dateTime(u"TARIH"_qs), f->clock.workingDate());
    }

    void paymentNeedsTheRight()
    {
        const int id = addSupplier(f->db, u"ANADOLU GIDA"_qs, 100, 100, 100);
        // The argument false opens the form without the right to pay. pay() has to check the right
        // itself and not rely on the caller asking canPay() first, so it is called here
        // regardless.
        openForm(false);
        QVERIFY(!form->canPay());
        QVERIFY(!form->pay()); // asks nothing
        QCOMPARE(f->balance(id), (QList<double>{100, 100, 100}));
        QVERIFY(f->movements(id).isEmpty());
    }

    // A purchase then a payment: each movement carries the balance after it,
    // and TUTAR holds the last purchase until a payment clears it.
    void purchaseThenPayment()
    {
        f->seedCashBook();
        const int id = addSupplier(f->db, u"ANADOLU GIDA"_qs, 1000, 0, 1000);
        openForm();
        f->dialogs.answerText(u"250"_qs);
        f->dialogs.answerText(u"F-77"_qs);
        QVERIFY(form->purchase());
        QCOMPARE(f->balance(id), (QList<double>{1250, 250, 1250}));
        // Cash, card, nothing, then the fourth part: 1000 in all, taken from the 1250 left by the
        // purchase.
        for (const char* a : {"300", "200", "", "500"})
            f->dialogs.answerText(QString::fromLatin1(a));
        f->dialogs.answerNo();
        QVERIFY(form->pay());
        QCOMPARE(f->balance(id), (QList<double>{250, 0, 250}));
        const QList<Row> moves = f->movements(id);
        QCOMPARE(moves.size(), 2);
        // Movements come oldest first. The payment must not rewrite the first one: it keeps 1250,
        // the balance at its own time, and the second holds 1250 - 1000 = 250.
        QCOMPARE(moves.at(0).number(u"KALAN"_qs), 1250.0);
        QCOMPARE(moves.at(1).number(u"KALAN"_qs), 250.0);
        QCOMPARE(form->movements().count(), 2);
        // The index counts from 0, so 1 is the second and newest movement.
        QCOMPARE(form->movements().currentIndex(), 1);
        // Only BAKIYE, ODTOP and TOPLAM differ from the seeded row, each by the 300 in cash; the
        // purchase left no trace here.
        QCOMPARE(f->running(), (QList<double>{-200, 50, 20, 3, 4, 11, 312, 13, 7, -130}));
    }

    // A payment or purchase the database refuses in any of its rows leaves no row behind.
    void operationsLandWhole_data()
    {
        QTest::addColumn<bool>("payment");
        QTest::addColumn<QString>("refused");
        QTest::newRow("payment, movement refused") << true << u"FCARIDETAY"_qs;
        QTest::newRow("payment, cash detail refused") << true << u"KASASETAY"_qs;
        QTest::newRow("purchase, movement refused") << false << u"FCARIDETAY"_qs;
    }
    void operationsLandWhole()
    {
        QFETCH(bool, payment);
        QFETCH(QString, refused);
        f->seedCashBook();
        const int id = addSupplier(f->db, u"ANADOLU GIDA"_qs, 500, 100, 500);
        // Makes the database reject inserts into that one table, so the failure comes in the
        // middle of the operation and not in the checks on the typed values.
        f->refuseInserts(refused);
        openForm();
        if (payment) {
            // No answer for the receipt question is queued: a failed payment must not get as far
            // as asking it.
            for (const char* a : {"300", "", "", ""})
                f->dialogs.answerText(QString::fromLatin1(a));
            QVERIFY(!form->pay());
        } else {
            f->dialogs.answerText(u"300"_qs);
            f->dialogs.answerText(u"F1"_qs);
            QVERIFY(!form->purchase());
        }
        QCOMPARE(f->dialogs.errors().size(), 1);
        // Commits whatever is still pending on this connection. Had the form reported the error
        // without undoing its earlier writes, they would become permanent here and the checks
        // below would find them.
        f->db.commit();
        QCOMPARE(f->balance(id), (QList<double>{500, 100, 500}));
        // A booking stamps TARIH on the supplier, so a null date shows that the update of the
        // supplier row was undone too.
        QVERIFY(f->firma(id).isNull(u"TARIH"_qs));
        QVERIFY(f->movements(id).isEmpty());
        QCOMPARE(f->count(u"KASASETAY"_qs), 0);
        QCOMPARE(f->running(), (QList<double>{100, 50, 20, 3, 4, 11, 12, 13, 7, 170}));
        QCOMPARE(form->balance(), 500.0);
    }

    // "Firma &Gir": the name asked, upper-cased (a to z only) and looked up first.
    void newSupplier_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name"); // in the name field afterwards

        // The capital of i is the dotted İ, as in Turkish, not the plain I.
        QTest::newRow("lower case stored upper, i as İ")
            << u"yeni toptan"_qs << QString() << int(SupplierForm::Mode::Inserting) << u"YENİ TOPTAN"_qs;
        // The letters outside a to z change as well: ç, i and ü are stored as Ç, İ and Ü.
        QTest::newRow("Turkish letters upper cased too")
            << u"çiftlik süt"_qs << QString() << int(SupplierForm::Mode::Inserting) << u"ÇİFTLİK SÜT"_qs;
        // The typed i would become İ by the rule of the first row, while the stored name has a
        // plain I; the case expects the look-up to find the supplier all the same and to open it
        // for editing.
        QTest::newRow("the same name opens the stored one")
            << u"anadolu gida"_qs << u" Bu isimde firma zaten var yanlızca\n düzeltme yapabilirsiniz"_qs
            << int(SupplierForm::Mode::Editing) << u"ANADOLU GIDA"_qs;
        QTest::newRow("empty") << QString() << u"Firma adini bos Gecemezsniz \nislem iptal edilecek"_qs
                               << int(SupplierForm::Mode::Browsing) << u"OZ KASAP"_qs;
        QTest::newRow("blanks only") << u"   "_qs << u"Firma adini bos Gecemezsniz \nislem iptal edilecek"_qs
                                     << int(SupplierForm::Mode::Browsing) << u"OZ KASAP"_qs;
        // One letter over the limit of 40; the form refuses the name whole and does not shorten
        // it.
        QTest::newRow("longer than 40")
            << QString(41, u'A') << u"Firma adı en fazla 40 harf olabilir; firma kaydedilmedi."_qs
            << int(SupplierForm::Mode::Browsing) << u"OZ KASAP"_qs;
    }
    void newSupplier()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, mode);
        QFETCH(QString, name);

        const int anadolu = addSupplier(f->db, u"ANADOLU GIDA"_qs, 40, 40, 40);
        const int oz = addSupplier(f->db, u"OZ KASAP"_qs);
        openForm();
        // Standing on the second supplier makes both outcomes visible: a refused name leaves OZ
        // KASAP on show, and an existing name has to move the form to ANADOLU GIDA.
        standOn(oz);
        f->dialogs.answerText(typed);
        QSignalSpy fields(form.get(), &SupplierForm::focusField);
        QSignalSpy targets(form.get(), &SupplierForm::focusTarget);
        form->newSupplier();

        QCOMPARE(f->dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(int(form->mode()), mode);
        QCOMPARE(form->field(SupplierForm::Name), name);
        QCOMPARE(form->saveVisible(), mode != int(SupplierForm::Mode::Browsing));
        // A refused name opens no card, so there is nothing to save and the focus goes back to the
        // button.
        if (mode == int(SupplierForm::Mode::Browsing)) {
            QCOMPARE(targets.last().at(0).value<SupplierForm::Target>(), SupplierForm::Target::NewButton);
            return;
        }
        QCOMPARE(fields.last().at(0).value<SupplierForm::Field>(), SupplierForm::Phone);

        // Saving writes the card once: a new row, or the stored one corrected.
        form->setField(SupplierForm::Phone, u"0232 111 22 33"_qs);
        // Typed in capitals on purpose: this field is stored in lower case, as the check on
        // YETKILICEP shows.
        form->setField(SupplierForm::ContactMobile, u"0532 ABC"_qs);
        // Answers the question whether another card follows; Yes would ask for a further name.
        f->dialogs.answerNo();
        QVERIFY(form->save());
        // Two suppliers were seeded, so an insert makes 3 and a correction must stay at 2.
        QCOMPARE(f->count(u"FIRMA"_qs), mode == int(SupplierForm::Mode::Inserting) ? 3 : 2);
        const Row saved = *f->db.queryOne(u"SELECT * FROM FIRMA WHERE ADI = ?"_qs, {name});
        QCOMPARE(saved.text(u"TEL1"_qs), u"0232 111 22 33"_qs);
        QCOMPARE(saved.text(u"YETKILICEP"_qs), u"0532 abc"_qs);
        // After an insert the form has to stand on the new row, whose number is known only once it
        // is stored.
        QCOMPARE(form->supplierNo(), saved.integer(u"FIRMAID"_qs));
        // After a save the status uses the saved wording: a new supplier has no balance, and the
        // corrected one still owes its 40.
        QCOMPARE(form->status(),
                 mode == int(SupplierForm::Mode::Inserting) ? u"HESAP NÖTR"_qs : u"BORCUMUZ VAR"_qs);
        QCOMPARE(form->title(), name + u" ADLI FİRMA NIN CARİ HAREKETLERİ"_qs);
        QCOMPARE(f->balance(anadolu), (QList<double>{40, 40, 40}));
        QVERIFY(!form->saveVisible());
        QCOMPARE(targets.last().at(0).value<SupplierForm::Target>(), SupplierForm::Target::NewButton);
    }

    // After a save, "Yeni Kayıt Girecekmisiniz" answered Yes asks for the next name.
    void nextCardAfterSaving_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name"); // in the name field afterwards
        QTest::newRow("a new name") << u"ikinci"_qs << QString() << int(SupplierForm::Mode::Inserting)
                                    << u"İKİNCİ"_qs;
        // The same situation as in newSupplier(), but this path has its own message text.
        QTest::newRow("a stored name")
            << u"oz kasap"_qs << u"Bu Firma Zaten Kayıtlı yanlızca\nDüzeltme Yapabilirsiniz"_qs
            << int(SupplierForm::Mode::Editing) << u"OZ KASAP"_qs;
        // An empty name ends the series quietly, with no message, where newSupplier() would
        // complain; the card just saved remains on show and the focus goes to the close button.
        QTest::newRow("nothing: the saved card stays")
            << QString() << QString() << int(SupplierForm::Mode::Browsing) << u"BİRİNCİ"_qs;
    }
    void nextCardAfterSaving()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, mode);
        QFETCH(QString, name);
        addSupplier(f->db, u"OZ KASAP"_qs);
        openForm();
        f->dialogs.answerText(u"birinci"_qs);
        form->newSupplier();
        QSignalSpy targets(form.get(), &SupplierForm::focusTarget);
        // The answers are used in this order: Yes to the question, then the next name.
        f->dialogs.answerYes();
        f->dialogs.answerText(typed);
        QVERIFY(form->save());
        QCOMPARE(f->dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(int(form->mode()), mode);
        // The first card must be stored whatever becomes of the second name.
        QVERIFY(f->db.queryOne(u"SELECT FIRMAID FROM FIRMA WHERE ADI = 'BİRİNCİ'"_qs));
        QCOMPARE(form->field(SupplierForm::Name), name);
        if (mode == int(SupplierForm::Mode::Browsing))
            QCOMPARE(targets.last().at(0).value<SupplierForm::Target>(), SupplierForm::Target::CloseButton);
    }

    // Correcting a card writes the card only: money booked meanwhile at
    // another till stays in the balance.
    void savingTheCardKeepsTheBalance()
    {
        const int id = addSupplier(f->db, u"ANADOLU GIDA"_qs, 100, 100, 100);
        openForm();
        // Changing a field is what switches the form from browsing to editing; by now it has
        // loaded the balance of 100.
        form->setField(SupplierForm::Phone, u"0232 000 00 00"_qs);
        QCOMPARE(form->mode(), SupplierForm::Mode::Editing);
        {
            // A second connection plays the other till. Its commit makes the purchase visible to
            // the form's connection, and the block closes it before the save.
            Database other;
            other.open(f->db.path(), testdb::password());
            SupplierAccount(other, f->clock, u"AYSE"_qs).purchase(id, 400, u"X"_qs);
            other.commit();
        }
        f->dialogs.answerNo();
        QVERIFY(form->save());
        // 100 + 400 = 500. Had the save written back the balance loaded with the card, the columns
        // would be 100 again and the purchase lost.
        QCOMPARE(f->balance(id), (QList<double>{500, 400, 500}));
        QCOMPARE(f->firma(id).text(u"TEL1"_qs), u"0232 000 00 00"_qs);
        QCOMPARE(form->balance(), 500.0);
        QCOMPARE(form->status(), u"BORCUMUZ VAR"_qs);
    }

    void saveRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("name emptied") << u"  "_qs << u"Firma adini bos Gecemezsniz \nislem iptal edilecek"_qs;
        QTest::newRow("name of another supplier")
            << u"OZ KASAP"_qs << u" Bu isimde firma zaten var yanlızca\n düzeltme yapabilirsiniz"_qs;
    }
    void saveRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const int id = addSupplier(f->db, u"ANADOLU GIDA"_qs);
        addSupplier(f->db, u"OZ KASAP"_qs);
        openForm();
        standOn(id);
        form->setField(SupplierForm::Name, name);
        QSignalSpy fields(form.get(), &SupplierForm::focusField);
        QVERIFY(!form->save());
        QCOMPARE(f->dialogs.messages(), QStringList{message});
        // The focus returns to the name and the form stays in editing, so the user can correct the
        // entry without typing the card again.
        QCOMPARE(fields.last().at(0).value<SupplierForm::Field>(), SupplierForm::Name);
        QCOMPARE(f->firma(id).text(u"ADI"_qs), u"ANADOLU GIDA"_qs);
        QCOMPARE(form->mode(), SupplierForm::Mode::Editing);
    }

    void deleting_data()
    {
        QTest::addColumn<int>("suppliers");
        QTest::addColumn<QString>("answer"); // empty: no question
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("left");
        // With a single supplier the refusal comes before any question, so no answer is queued.
        QTest::newRow("the last one") << 1 << QString() << u"Son Kaydı Silemezsiniz"_qs << 1;
        QTest::newRow("declined") << 2 << u"no"_qs << u"kaydın silinmesi iptal edildi"_qs << 2;
        QTest::newRow("deleted") << 2 << u"yes"_qs << QString() << 1;
    }
    void deleting()
    {
        QFETCH(int, suppliers);
        QFETCH(QString, answer);
        QFETCH(QString, message);
        QFETCH(int, left);
        const int id = addSupplier(f->db, u"ANADOLU GIDA"_qs, 100, 100, 100);
        if (suppliers == 2)
            addSupplier(f->db, u"OZ KASAP"_qs);
        openForm();
        standOn(id);
        // Books a movement first, so that the check at the end can show it outlives its supplier.
        f->dialogs.answerText(u"100"_qs);
        f->dialogs.answerText(u"F1"_qs);
        QVERIFY(form->purchase());
        if (!answer.isEmpty())
            answer == u"yes" ? f->dialogs.answerYes() : f->dialogs.answerNo();
        // Drops what the purchase showed, so that shown().first() below is the delete question.
        // The test counts on the answer queued just above staying in the queue.
        f->dialogs.clear();

        QCOMPARE(form->remove(), message.isEmpty());

        QCOMPARE(f->dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!answer.isEmpty()) {
            QCOMPARE(f->dialogs.shown().first().text, u"kayıt silinsinmi"_qs);
            QCOMPARE(f->dialogs.shown().first().caption, u"kayıt sil"_qs);
            QVERIFY(f->dialogs.shown().first().destructive);
        }
        QCOMPARE(f->count(u"FIRMA"_qs), left);
        QCOMPARE(form->suppliers().count(), left);
        QCOMPARE(f->movements(id).size(), 1); // the movements stay
        // After the delete the form must show the remaining supplier, not the card of the deleted
        // one.
        if (message.isEmpty())
            QCOMPARE(form->field(SupplierForm::Name), u"OZ KASAP"_qs);
    }

    // Moving to another supplier shows its card, its movements on the newest,
    // the title and the status; a card being corrected is dropped.
    void movingShowsTheSupplier()
    {
        const int a = addSupplier(f->db, u"ANADOLU GIDA"_qs, -5, 0, -5);
        const int b = addSupplier(f->db, u"OZ KASAP"_qs, 0, 0, 0);
        SupplierAccount account(f->db, f->clock, u"AYSE"_qs);
        // The bookings of the two suppliers are interleaved, so a movement list that ignored the
        // supplier would show B1 between A1 and A2. The first supplier ends at -5 + 10 + 30 = 35,
        // hence the debt in its status.
        account.purchase(a, 10, u"A1"_qs);
        account.purchase(b, 20, u"B1"_qs);
        account.purchase(a, 30, u"A2"_qs);
        f->db.commit();
        openForm();
        QCOMPARE(form->supplierNo(), a);
        QCOMPARE(form->title(), u"ANADOLU GIDA ADLI FİRMA NIN CARİ HAREKETLERİ"_qs);
        QCOMPARE(form->movements().count(), 2);
        QCOMPARE(form->movements().text(u"FATURANO"_qs), u"A2"_qs);
        QCOMPARE(form->status(), u"Borcumuz Var"_qs);

        // Leaves an unsaved phone number on the card; moving on must return to browsing without
        // storing it, which the last check confirms.
        form->setField(SupplierForm::Phone, u"123"_qs);
        form->suppliers().next();
        QCOMPARE(form->mode(), SupplierForm::Mode::Browsing);
        QCOMPARE(form->supplierNo(), b);
        QCOMPARE(form->field(SupplierForm::Name), u"OZ KASAP"_qs);
        QCOMPARE(form->movements().count(), 1);
        QCOMPARE(form->movements().text(u"FATURANO"_qs), u"B1"_qs);
        QCOMPARE(form->title(), u"OZ KASAP ADLI FİRMA NIN CARİ HAREKETLERİ"_qs);
        QVERIFY(f->firma(a).text(u"TEL1"_qs).isEmpty());
    }

    // A supplier's movements grow all year: they are reached through the index on FIRMAID.
    void movementsByIndex()
    {
        const QString plan = f->db.plan(SupplierForm::movementsSql());
        QVERIFY2(plan.contains(u"IX_FCARIDETAY_FIRMAID"_qs), qPrintable(plan));
        // NATURAL in a plan means reading the whole table, which would become slower with each
        // movement booked.
        QVERIFY2(!plan.contains(u"NATURAL"_qs), qPrintable(plan));
    }

    // Enter walks the card in its order; Enter in the last field saves.
    void enterWalksTheCard()
    {
        addSupplier(f->db, u"ANADOLU GIDA"_qs);
        openForm();
        QSignalSpy fields(form.get(), &SupplierForm::focusField);
        // Stops before Fax, so each call only moves the focus on: one signal per field except the
        // last, fieldCount - 1 in all.
        for (int i = SupplierForm::Name; i < SupplierForm::Fax; ++i)
            form->enter(SupplierForm::Field(i));
        QCOMPARE(fields.size(), SupplierForm::fieldCount - 1);
        // Signal i must name field i + 1, which relies on Name being 0 and the fields being
        // numbered without gaps.
        for (int i = 0; i < fields.size(); ++i)
            QCOMPARE(fields.at(i).at(0).value<SupplierForm::Field>(), SupplierForm::Field(i + 1));
        form->enter(SupplierForm::Fax); // browsing: nothing to save, nothing asked
        // The edit gives Enter something to save; the queued No then answers the question about a
        // next card.
        form->setField(SupplierForm::Fax, u"0232 999"_qs);
        f->dialogs.answerNo();
        form->enter(SupplierForm::Fax);
        QCOMPARE(f->db.queryOne(u"SELECT FAX FROM FIRMA"_qs)->text(u"FAX"_qs), u"0232 999"_qs);
    }
};

// Runs with a QCoreApplication only, so the form class must work without widgets. The moc include
// after it is needed because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestSupplierForm)
#include "tst_SupplierForm.moc"
