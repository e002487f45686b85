/*
 * Runs CustomerBook without its window, on the database, clock and scripted dialogs of the sales
 * fixture. A test usually adds customers, calls makeBook(), queues the answers to the coming
 * prompts and then calls one operation. It checks the messages shown, the rows in CARILER,
 * CARIDETAY and KASASETAY, and for printed documents the text of the PDF. The book reads its list
 * in makeBook(), so customers added later need a reload().
 */
#include "CustomerFixture.h"
#include "PdfText.h"
#include "common/report/ReportFormat.h"
#include "common/report/ReportOutput.h"
#include "store/accounts/customers/CustomerBook.h"
#include "store/accounts/customers/CustomerReports.h"

#include <QDir>
#include <QSignalSpy>

// The customers window's logic: entering and deleting customers, the
// searches, the prompts of the money operations and the printed documents.
class tst_CustomerBook : public SalesTest {
    Q_OBJECT

    QString folder;
    // Declared before the book, which is built on it, so the book is destroyed first.
    std::unique_ptr<ReportOutput> output;
    std::unique_ptr<CustomerBook> book;

    // Call this after the customers are in the table: the reload at the end fills the list and
    // makes its first customer the current one. The PDF folder is set before the book exists, so
    // whatever it prints ends up where onlyPdfText() looks.
    void makeBook()
    {
        folder = testdb::tempFolder();
        output = std::make_unique<ReportOutput>(f->dialogs);
        output->setPdfFolderSetting(folder);
        book = std::make_unique<CustomerBook>(f->db, f->dialogs, f->clock, *output, u"AYSE"_qs);
        book->reload();
    }

    // Returns an empty text unless the folder holds exactly one file, so a document that was not
    // printed, or was printed twice, fails the caller's search for its parts.
    QString onlyPdfText()
    {
        const QStringList files = QDir(folder).entryList(QDir::Files);
        if (files.size() != 1)
            return {};
        // simplified() turns line breaks and runs of blanks into single blanks, so expected parts
        // can span the cells of a printed row.
        return testpdf::text(QDir(folder).filePath(files.at(0))).simplified();
    }

    // Customers in shuffled name order, two to a name, so that the list's ties show.
    void addManyCustomers(int n)
    {
        f->db.execute(
            u"EXECUTE BLOCK (N INTEGER = ?) AS DECLARE I INTEGER = 0; BEGIN WHILE (I < N) DO BEGIN "
            "INSERT INTO CARILER (MUSNO, MUS_ADI, MUS_TEL, BAKIYE) VALUES (GEN_ID(CARILER_MUSNO_GEN2, 1), "
            "'MUSTERI ' || LPAD(CAST(FLOOR(MOD(:I * 7919, :N) / 2e0) AS INTEGER), 6, '0'), '0532 ' || "
            "LPAD(:I, 7, '0'), 0); "
            "I = I + 1; END END"_qs,
            {n});
        f->db.commit();
    }
    // Gives the numbers in the order of the query, which the tests use as the expected order of
    // the list.
    QList<int> musnos(const QString& sql)
    {
        QList<int> out;
        for (const Row& r : f->db.query(sql))
            out << r.integer(u"MUSNO"_qs);
        return out;
    }
    // 0 stands for no current customer, which also ends the walk in aLongListIsReadAPageAtATime.
    int currentNo() const { return book->currentCustomer() ? book->currentCustomer()->musno : 0; }

private slots:
    // Qt Test calls this after each test function and data row. The book goes before the output it
    // was built on, and both go here rather than with the test object.
    void cleanup()
    {
        book.reset();
        output.reset();
    }

    void aLongListIsReadAPageAtATime_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("record buttons forward") << u"next"_qs;
        QTest::newRow("record buttons back from the last") << u"prior"_qs;
        QTest::newRow("scrolling down") << u"scroll"_qs;
    }
    void aLongListIsReadAPageAtATime()
    {
        QFETCH(QString, how);
        addManyCustomers(2500);
        // The number breaks the tie between equal names. Without it the order of two namesakes
        // would be open and the comparison at the end could fail by chance.
        QList<int> all = musnos(u"SELECT MUSNO FROM CARILER ORDER BY MUS_ADI, MUSNO"_qs);
        makeBook();
        QCOMPARE(book->customers().size(), CustomerBook::pageRows);
        QCOMPARE(currentNo(), all.first());

        QList<int> seen;
        if (how == u"scroll") {
            // fetchMore() returns false once nothing is left to read.
            while (book->fetchMore()) {
            }
            for (const Row& r : book->customers())
                seen << r.integer(u"MUSNO"_qs);
            // Reading further pages must not move the current customer.
            QCOMPARE(book->current(), 0);
        } else {
            const auto step = how == u"next" ? CustomerBook::Step::Next : CustomerBook::Step::Prior;
            if (how == u"prior") {
                book->step(CustomerBook::Step::Last);
                // Jumping to the end reads at most one page and not all that lies before it.
                QVERIFY(book->customers().size() <= CustomerBook::pageRows);
                // Turned round so that the walk back can be compared with the same list.
                std::reverse(all.begin(), all.end());
            }
            for (int n = currentNo(); n != 0; n = currentNo()) {
                seen << n;
                book->step(step);
                // A step beyond the end leaves the customer as it was, which ends the loop before
                // the last number is noted twice.
                if (currentNo() == seen.last())
                    break;
            }
            book->step(how == u"next" ? CustomerBook::Step::First : CustomerBook::Step::Last);
            QCOMPARE(currentNo(), all.first()); // the far end again
        }
        QCOMPARE(seen, all);
    }

    void searchesReachCustomersNotYetRead()
    {
        addManyCustomers(2500);
        const QList<int> all = musnos(u"SELECT MUSNO FROM CARILER ORDER BY MUS_ADI, MUSNO"_qs);
        makeBook();
        // Names come in pairs from 000000 on, so 001000 starts at index 2 x 1000 = 2000. The
        // search has to stop at the first of the two.
        book->searchByName(u"musteri 001000"_qs); // small letters, stored upper-cased for a-z
        QCOMPARE(currentNo(), all.at(2000));
        QCOMPARE(book->customers().size(), 2 * CustomerBook::pageRows);
        // The customer before the match has to be reachable although the search jumped past the
        // rows in between.
        book->step(CustomerBook::Step::Prior);
        QCOMPARE(currentNo(), all.at(1999));
        QVERIFY(book->searchByPhone(u"0532 0000007"_qs));
        QCOMPARE(book->currentCustomer()->phone, u"0532 0000007"_qs);
        // Going back to the first customer leaves a single page in the list again.
        book->step(CustomerBook::Step::First);
        QCOMPARE(currentNo(), all.first());
        QCOMPARE(book->customers().size(), CustomerBook::pageRows);
    }

    void newCustomer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("customers");
        // Three customers are the two the test adds beforehand plus the new one.
        QTest::newRow("new, upper cased as in Turkish")
            << u"mehmet çelik"_qs << u"MUS_TEL"_qs << QString() << 3;
        QTest::newRow("exists") << u"ahmet"_qs << u"MUS_ADI"_qs
                                << u"Bu Kayıt Zaten Var Yanlızca Düzeltme Yapabilirsiniz"_qs << 2;
        // The stored name is "şüKRü", where only the letters a to z are capitals. The typed
        // "ŞÜKRÜ" must still be known as the same name, or a second customer would be made.
        QTest::newRow("exists, stored upper-cased for a-z only")
            << u"ŞÜKRÜ"_qs << u"MUS_ADI"_qs << u"Bu Kayıt Zaten Var Yanlızca Düzeltme Yapabilirsiniz"_qs << 2;
        QTest::newRow("empty") << QString() << QString()
                               << u"Musteri adını bos\n Gecemezsiniz islem iptal edilecek"_qs << 2;
        // One letter more than the 40 allowed; nothing is cut to fit.
        QTest::newRow("longer than its column")
            << QString(41, u'A') << QString()
            << u"MUSTERİ ADI/BARKOD en çok 40 karakter olabilir; işlem yapılmadı."_qs << 2;
    }
    void newCustomer()
    {
        QFETCH(QString, typed);
        QFETCH(QString, focus);
        QFETCH(QString, message);
        QFETCH(int, customers);
        addCustomer(f->db, u"AHMET"_qs, 0, 0);
        addCustomer(f->db, u"şüKRü"_qs, 0, 0);
        makeBook();
        f->dialogs.answerText(typed);
        // newCustomer() returns the name of the field that gets the focus, or an empty text when
        // nothing is to be entered.
        QCOMPARE(book->newCustomer(), focus);
        QCOMPARE(f->dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        // Fields are filled and saved only if the call left the book in editing, so a row that was
        // turned away goes straight to the count.
        if (book->isEditing()) {
            book->setField(u"MUS_TEL"_qs, u"i̇zmir 12"_qs);
            book->setField(u"LIMIT"_qs, u"250,5"_qs);
            QVERIFY(book->save());
        }
        QCOMPARE(f->count(u"CARILER"_qs), customers);
        if (focus == u"MUS_TEL"_qs) {
            const auto stored = f->db.queryOne(u"SELECT * FROM CARILER WHERE MUS_ADI = 'MEHMET ÇELİK'"_qs);
            QVERIFY(stored);
            expectColumns(*stored, {{u"LIMIT"_qs, 250.5}});
        }
    }

    void editing()
    {
        const int no = addCustomer(f->db, u"AHMET"_qs, 0, 0);
        makeBook();
        book->editCurrent();
        QCOMPARE(book->field(u"MUS_ADRES"_qs), u"ALSANCAK"_qs);
        book->setField(u"MUS_ADRES"_qs, u"bornova şirinyer"_qs);
        book->setField(u"ACIKLAMA"_qs, u"kapıda ödeme"_qs);
        QVERIFY(book->save());
        QVERIFY(!book->isEditing());
        // The address is turned into Turkish capitals, while the note in ACIKLAMA stays as typed.
        expectColumns(customerRow(f->db, no), {{u"MUS_ADRES"_qs, u"BORNOVA ŞİRİNYER"_qs},
                                               {u"ACIKLAMA"_qs, u"kapıda ödeme"_qs},
                                               {u"MUS_ADI"_qs, u"AHMET"_qs}});
        // Saving an edit changes the row and adds none.
        QCOMPARE(f->count(u"CARILER"_qs), 1);
    }

    // The dealer panel's prompts and what each answer writes.
    void dealerPrompts_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("column");
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("cashDetails");
        QTest::newRow("Para Ver") << u"giveCash"_qs << QStringList{u"30"_qs} << u"BORCVER"_qs << 30.0 << 1;
        // An empty answer is not a cancel here: it counts as 0 and still writes a movement and a
        // cash detail.
        QTest::newRow("Para Ver, nothing typed")
            << u"giveCash"_qs << QStringList{QString()} << u"BORCVER"_qs << 0.0 << 1;
        // Of the buttons tried here only the one that gives cash adds a row to KASASETAY; this one
        // and the expense leave it alone.
        QTest::newRow("caridentah") << u"dealer"_qs << QStringList{u"12,5"_qs} << u"CARITAH"_qs << 12.5 << 0;
        QTest::newRow("masraf") << u"expense"_qs << QStringList{u"7"_qs, u"YAKIT"_qs} << u"HMIKTAR"_qs << 7.0
                                << 0;
    }
    void dealerPrompts()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, answers);
        QFETCH(QString, column);
        QFETCH(double, amount);
        QFETCH(int, cashDetails);
        f->seedCashBook();
        const int no = addCustomer(f->db, u"BAYI"_qs, 0, 0);
        makeBook();
        // Queued in the order in which the boxes open; for the expense that is the amount, then
        // the reason.
        for (const QString& a : answers)
            f->dialogs.answerText(a);
        if (button == u"giveCash")
            book->giveCash();
        else if (button == u"dealer")
            book->collectFromDealerBalance();
        else
            book->expense();
        const QList<Row> moves = movementRows(f->db, no);
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves.at(0).number(column), amount);
        QCOMPARE(f->count(u"KASASETAY"_qs), cashDetails);
        // The book's own list has to show the new movement without a reload by the test.
        QCOMPARE(book->movements().size(), 1);
    }

    // Every money box reads by the one typed-number rule: what it refuses is told and nothing is written.
    void moneyBoxesTakeTypedAmountsOnly_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("refused");
        for (const char* button : {"collect", "giveCash", "dealer", "expense", "dealerBalance"}) {
            const QString b = QLatin1String(button);
            // The collection asks cash and card; the expense asks its reason after the amount.
            const auto asked = [&](const QString& amount) {
                if (b == u"collect"_qs)
                    return QStringList{amount, QString()};
                if (b == u"expense"_qs)
                    return QStringList{amount, u"YAKIT"_qs};
                return QStringList{amount};
            };
            // A refused row queues just one answer, because a bad amount ends the operation before
            // another box opens.
            QTest::addRow("%s 1e12", button) << b << QStringList{u"1e12"_qs} << true;
            QTest::addRow("%s 12,5e3", button) << b << QStringList{u"12,5e3"_qs} << true;
            // The highest amount taken is 9999999,99, so 10000000 is the first whole number beyond
            // it.
            QTest::addRow("%s above the range", button) << b << QStringList{u"10000000"_qs} << true;
            QTest::addRow("%s three decimals", button) << b << QStringList{u"1,005"_qs} << true;
            QTest::addRow("%s letters", button) << b << QStringList{u"yüz"_qs} << true;
            QTest::addRow("%s top of the range", button) << b << asked(u"9999999,99"_qs) << false;
        }
        // An empty cash answer is let through, so the refusal comes from the card amount.
        QTest::newRow("collect: card beyond the range")
            << u"collect"_qs << QStringList{QString(), u"1e12"_qs} << true;
        // Each amount is within the range by itself, but 9999999 + 1 = 10000000 is not, so the sum
        // is tested as well.
        QTest::newRow("collect: cash and card together beyond the range")
            << u"collect"_qs << QStringList{u"9999999"_qs, u"1"_qs} << true;
        QTest::newRow("collect: negative") << u"collect"_qs << QStringList{u"-5"_qs} << true;
    }
    void moneyBoxesTakeTypedAmountsOnly()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, answers);
        QFETCH(bool, refused);
        f->seedCashBook();
        const int no = addCustomer(f->db, u"BAYI"_qs, 0, 0);
        makeBook();
        for (const QString& a : answers)
            f->dialogs.answerText(a);
        if (button == u"collect"_qs) {
            // Only an accepted collection gets as far as the receipt question.
            if (!refused)
                f->dialogs.answerNo(); // no receipt
            book->collect();
        } else if (button == u"giveCash"_qs) {
            book->giveCash();
        } else if (button == u"dealer"_qs) {
            book->collectFromDealerBalance();
        } else if (button == u"expense"_qs) {
            book->expense();
        } else {
            book->setDealerBalance(answers.first());
        }
        const Row customer = customerRow(f->db, no);
        if (refused) {
            // The whole list is compared, so one refusal gives one message.
            QCOMPARE(f->dialogs.messages(), QStringList{typedNumberRule(TypedNumber::Money)});
            QCOMPARE(movementRows(f->db, no).size(), 0);
            // addCustomer() does not fill CARIBAK, so both an empty column and 0 mean that nothing
            // was written.
            QVERIFY(customer.isNull(u"CARIBAK"_qs) || customer.number(u"CARIBAK"_qs) == 0);
            QCOMPARE(customer.number(u"BAKIYE"_qs), 0.0);
        } else {
            QCOMPARE(f->dialogs.messages(), QStringList());
            // Setting the dealer balance writes to the customer's own row, so it is checked there
            // and not among the movements.
            if (button == u"dealerBalance"_qs)
                QCOMPARE(customer.number(u"CARIBAK"_qs), 9999999.99);
            else
                QCOMPARE(movementRows(f->db, no).size(), 1);
        }
    }

    void anExpenseReasonLongerThanItsColumnWritesNothing()
    {
        f->seedCashBook();
        const int no = addCustomer(f->db, u"BAYI"_qs, 0, 0);
        makeBook();
        f->dialogs.answerText(u"7"_qs);
        // 43 letters, one more than the 42 allowed. The amount before it is good, so this shows
        // that the movement is written only after both answers are accepted.
        f->dialogs.answerText(QString(43, u'Y'));
        book->expense();
        QCOMPARE(f->dialogs.messages(),
                 QStringList{u"Masraf Sebebi en çok 42 karakter olabilir; işlem yapılmadı."_qs});
        QCOMPARE(movementRows(f->db, no).size(), 0);
    }

    void limitByTheTypedNumberRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored"); // -1: refused
        QTest::newRow("with an exponent") << u"1e12"_qs << -1.0;
        QTest::newRow("above the range") << u"10000000"_qs << -1.0;
        QTest::newRow("kuruş") << u"250,50"_qs << 250.5;
        // A limit left empty is saved as 0 and not refused.
        QTest::newRow("empty is 0") << QString() << 0.0;
    }
    void limitByTheTypedNumberRule()
    {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        makeBook();
        f->dialogs.answerText(u"ALI"_qs);
        book->newCustomer();
        book->setField(u"LIMIT"_qs, typed);
        // The spy has to be there before save() so that it sees the signal.
        QSignalSpy focused(book.get(), &CustomerBook::focusField);
        // Any row whose expected value is not negative must be saved.
        QCOMPARE(book->save(), stored >= 0);
        if (stored < 0) {
            // The form has several fields, so the rule is told with the name of the field in
            // front.
            QCOMPARE(f->dialogs.messages(),
                     QStringList{u"Müşteri Limit: "_qs + typedNumberRule(TypedNumber::Money)});
            QCOMPARE(focused.size(), 1);
            // The name was already accepted by newCustomer(), yet the table is empty: the customer
            // is inserted by save() and not before.
            QCOMPARE(f->count(u"CARILER"_qs), 0);
        } else {
            QCOMPARE(f->db.queryOne(u"SELECT LIMIT FROM CARILER"_qs)->number(u"LIMIT"_qs), stored);
        }
    }

    void badLimitWritesNothing()
    {
        makeBook();
        f->dialogs.answerText(u"ALI"_qs);
        book->newCustomer();
        book->setField(u"LIMIT"_qs, u"yuz"_qs);
        QVERIFY(!book->save());
        QCOMPARE(f->dialogs.messages().size(), 1);
        QCOMPARE(f->count(u"CARILER"_qs), 0);
    }

    void deleting_data()
    {
        QTest::addColumn<int>("customers");
        QTest::addColumn<int>("answer"); // -1 none, 0 no, 1 yes
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("left");
        // The only customer left is refused without a question, so no answer is queued for it.
        QTest::newRow("last one") << 1 << -1 << u"Son Kaydı Silemezsiniz"_qs << 1;
        QTest::newRow("no") << 2 << 0 << u"kaydın silinmesi iptal edildi"_qs << 2;
        QTest::newRow("yes") << 2 << 1 << u"Kayıt Silindi"_qs << 1;
    }
    void deleting()
    {
        QFETCH(int, customers);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(int, left);
        // AHMET comes first by name and is therefore the current customer after makeBook(), the
        // one that is deleted.
        const int no = addCustomer(f->db, u"AHMET"_qs, 0, 0);
        if (customers == 2)
            addCustomer(f->db, u"BURAK"_qs, 0, 0);
        // A movement of the customer to be deleted, with which the last check sees what a deletion
        // leaves behind.
        f->db.execute(u"INSERT INTO CARIDETAY (CARIID, MUSNO, ADI) VALUES (77, ?, 'X')"_qs, {no});
        makeBook();
        if (answer >= 0)
            answer ? f->dialogs.answerYes() : f->dialogs.answerNo();
        book->deleteCurrent();
        QCOMPARE(f->dialogs.lastMessage(), message);
        for (const ScriptedDialogs::Shown& s : f->dialogs.shown())
            if (s.kind == ScriptedDialogs::Shown::Confirm)
                QVERIFY2(s.destructive, qPrintable(s.text)); // the box opens on "Hayır"
        QCOMPARE(f->count(u"CARILER"_qs), left);
        // The movement stays in all three cases, even when its customer is gone.
        QCOMPARE(f->count(u"CARIDETAY"_qs), 1);
    }

    void searches()
    {
        addCustomer(f->db, u"AHMET"_qs, 0, 0);
        const int b = addCustomer(f->db, u"BURAK"_qs, 0, 0);
        f->db.execute(u"UPDATE CARILER SET MUS_TEL = 'TEL ABC' WHERE MUSNO = ?"_qs, {b});
        makeBook();
        // The beginning of a name is enough, and the first customer that fits becomes the current
        // one.
        book->searchByName(u"BU"_qs);
        QCOMPARE(book->currentCustomer()->name, u"BURAK"_qs);
        book->searchByName(u"ah"_qs); // typed in small letters
        QCOMPARE(book->currentCustomer()->name, u"AHMET"_qs);
        book->searchByName(u"XY"_qs); // no name begins so: stays
        QCOMPARE(book->currentCustomer()->name, u"AHMET"_qs);
        // Either form of a Turkish name, however it is typed.
        addCustomer(f->db, u"şüKRü LOKUM"_qs, 0, 0);
        addCustomer(f->db, u"İNCİR"_qs, 0, 0);
        addCustomer(f->db, u"ISPANAK"_qs, 0, 0);
        // These customers were added after makeBook(), so the list has to be read again.
        book->reload();
        // Pairs of typed text and stored name. The i of "inc" must meet İ and the dotless ı of
        // "ıs" must meet I, as Turkish capitals have it.
        for (const auto& [typed, name] : {std::pair{u"ŞÜKRÜ L"_qs, u"şüKRü LOKUM"_qs},
                                          {u"inc"_qs, u"İNCİR"_qs},
                                          {u"ıs"_qs, u"ISPANAK"_qs}}) {
            book->searchByName(typed);
            QCOMPARE(book->currentCustomer()->name, name);
        }
        // Moves away from the last match, so that the phone search has to find its customer by
        // itself.
        book->setCurrent(0);
        QVERIFY(book->searchByPhone(u"tel abc"_qs));
        QCOMPARE(book->currentCustomer()->musno, b);
        // A phone search that finds nobody returns false and says so, whereas a name search
        // without a match just stays where it is.
        QVERIFY(!book->searchByPhone(u"999"_qs));
        QCOMPARE(f->dialogs.lastMessage(), u"Müşteri Bulunamadı"_qs);
    }

    // Refused amounts write nothing; the zero total has its own message.
    void collectionRefused_data()
    {
        QTest::addColumn<QString>("cash");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("message");
        QTest::newRow("zero") << QString() << u"0"_qs
                              << u"Gecerli bir deger\ngirmediniz islem iptal edilecek"_qs;
        QTest::newRow("text") << u"on"_qs << QString() << typedNumberRule(TypedNumber::Money);
    }
    void collectionRefused()
    {
        QFETCH(QString, cash);
        QFETCH(QString, card);
        QFETCH(QString, message);
        f->seedCashBook();
        addCustomer(f->db, u"AHMET"_qs, 10, 0);
        makeBook();
        f->dialogs.answerText(cash);
        // When the cash itself is refused the card box does not open, so no answer is queued for
        // it.
        if (!message.startsWith(u"Tutar"))
            f->dialogs.answerText(card);
        book->collect();
        QCOMPARE(f->dialogs.lastMessage(), message);
        QCOMPARE(f->count(u"CARIDETAY"_qs), 0);
        QCOMPARE(f->count(u"KASASETAY"_qs), 0);
    }

    // The receipt reads the store's details as they stand when it prints.
    void collectionReceipt()
    {
        f->seedCashBook();
        // The balance starts at 100 + 50 = 150. Collecting 60 in cash and 40 by card leaves the 50
        // checked below, which is still owed and gives the status text its wording.
        const int no = addCustomer(f->db, u"AHMET"_qs, 100, 50);
        f->db.execute(u"UPDATE TBL_TABLO1 SET ADI = 'GÜNEŞ MARKET', TEL1 = '0232 555', TELCEP = '0532 1', "
                      "ADRES = 'KARŞIYAKA'"_qs);
        f->db.commit();
        makeBook();
        f->dialogs.answerText(u"60"_qs);
        f->dialogs.answerText(u"40"_qs);
        // The yes is for the receipt question and makes the book print.
        f->dialogs.answerYes();
        book->collect();
        QCOMPARE(book->statusText(), u"ALACAGIMIZ VAR"_qs);
        QCOMPARE(book->movements().size(), 1);
        QCOMPARE(customerRow(f->db, no).number(u"BAKIYE"_qs), 50.0);
        const QString text = onlyPdfText();
        // Parts are looked for one by one, so the test does not depend on the order in which the
        // PDF yields its text.
        for (const QString& part :
             {u"Tahsilat Fişi"_qs, u"21.12.2026"_qs, u"Nakit: 60,00"_qs, u"Kredi Kartı: 40,00"_qs,
              u"Müşterinin Adı: AHMET"_qs, u"Mus No: %1"_qs.arg(no), u"Müşteri Tel: 0232 111"_qs,
              u"Cep Tel: 0555 222"_qs, u"Adres ALSANCAK"_qs, u"GÜNEŞ MARKET"_qs, u"Telefon: 0232 555"_qs,
              u"Adres KARŞIYAKA"_qs, u"Kaşe"_qs})
            QVERIFY2(text.contains(part), qPrintable(part + u" in "_qs + text));
    }

    // Its heading, date and time stand at the top of the page, above the rest.
    void collectionReceiptHeadsItsPage()
    {
        f->seedCashBook();
        const int no = addCustomer(f->db, u"AHMET"_qs, 100, 50);
        // Booked straight through the accounts, without book or dialogs, since only the layout of
        // the document matters here.
        CustomerAccounts(f->db, f->clock).collect(no, 60, 40, u"AYSE"_qs);
        const QList<Row> movement = f->db.query(u"SELECT * FROM CARIDETAY WHERE MUSNO = ?"_qs, {no});
        QCOMPARE(movement.size(), 1);
        // One reading of the clock serves the receipt and the expected heading alike.
        const QDateTime at = f->clock.now();
        const ReportDocument doc = CustomerReports::collectionReceipt(
            movement.first(), Customer::fromRow(customerRow(f->db, no)), OwnCompany::read(f->db), at);
        QCOMPARE(doc.pages.size(), 1);
        const LaidOutPage& page = doc.pages.first();
        // Formatted by the same functions as the report, so that findText() meets the same
        // wording.
        const QStringList heading{u"Tahsilat Fişi"_qs, ReportFormat::date(at.date()),
                                  ReportFormat::time(at.time())};
        double headingBottom = 0;
        for (const QString& text : heading) {
            const PlacedElement* e = page.findText(text);
            QVERIFY2(e, qPrintable(text));
            // Each of the three has to start within 20 units of the upper edge of the printable
            // area.
            QVERIFY2(e->box.top() < doc.page.contentRect().top() + 20, qPrintable(text));
            // Keeps the lowest edge of the three, the line that nothing else on the page may
            // cross.
            headingBottom = std::max(headingBottom, e->box.bottom());
        }
        for (const PlacedElement& e : page.elements)
            if (!heading.contains(e.text))
                QVERIFY2(e.box.top() >= headingBottom, qPrintable(e.text));
    }

    void statement()
    {
        const int no = addCustomer(f->db, u"AHMET"_qs, 0, 0);
        CustomerAccounts accounts(f->db, f->clock);
        // Two pieces at 6,25 make 12,50. The 10 collected below leaves 2,50, the running balance
        // that the printed statement must show after the payment.
        accounts.bookReceipt(no, {3, u"AYSE"_qs}, 12.5, {{u"PEYNIR"_qs, u"1"_qs, 2, 6.25, 12.5, {}}});
        // The cash book is seeded before collect(), which takes cash.
        f->seedCashBook();
        accounts.collect(no, 10, 0, u"AYSE"_qs);
        makeBook();
        // The laid-out document is examined first, where elements can be looked up by record. The
        // same statement is then printed through the book to check the text that reaches the PDF.
        const ReportDocument doc =
            CustomerReports::statement(*book->currentCustomer(), accounts.movements(no), f->clock.now());
        QCOMPARE(doc.pages.size(), 1);
        const LaidOutPage& page = doc.pages.at(0);
        QVERIFY(page.findText(u"AHMET Adlı MÜŞTERİNİN Çari Hesapı"_qs));
        // Record 1 is the first movement, the receipt booked above.
        const auto first = page.textsOfRecord(1);
        QVERIFY(std::any_of(first.begin(), first.end(),
                            [](const PlacedElement* e) { return e->text == u"PEYNIR"_qs; }));
        book->printStatement();
        const QString text = onlyPdfText();
        // The PEYNIR row reads across the columns: count 2, price 6,25, amount 12,50, payment 0,00
        // and balance 12,50. Matching it as one piece also proves the order of the columns.
        for (const QString& part : {u"AHMET Adlı MÜŞTERİNİN Çari Hesapı"_qs,
                                    u"Müş No Ürün Adı Adedi Fiyatı Tutarı Alınan Ödeme Bakiye"_qs,
                                    u"PEYNIR 2 6,25 12,50 0,00 12,50"_qs, u"Tahsil Edilen"_qs,
                                    u"10,00 2,50"_qs, u"21.12.2026 14:30"_qs, u"Sayfa 1"_qs})
            QVERIFY2(text.contains(part), qPrintable(part + u" in "_qs + text));
    }
};

QTEST_MAIN(tst_CustomerBook)
#include "tst_CustomerBook.moc"
