/*
 * Drives the barcode box through single-letter commands and checks what each one leaves in the
 * database. A test queues the answers to the coming questions on the fixture's dialogs, scans or
 * types the letter, then reads back the receipt lines (GECICI), the journal (GUNLUKSATIS), the
 * stock and the cancelled or finished receipts (SATIS). Answers have to be queued before the
 * letter runs, because the results are checked as soon as the call returns. The expected figures
 * count on the fixture's starting stock: 300 eggs, 100 waters, 3000 of cheese, 5000 of mince and
 * 100000 of carcass.
 */
#include "tests/store/sales/SalesFixture.h"

#include <QSignalSpy>
#include <QTest>

// The one-letter commands of the barcode box on a real store database: the
// lines T, G and F write, what S and Y delete and give back, and refusals.
class TestLetterCommands : public SalesTest {
    Q_OBJECT

private slots:
    // Each row gives a letter, its queued answers and the quantity box, then the columns expected
    // in the one receipt line and the one journal row. cheeseStock is checked for T too, where it
    // must stay at 3000 because a free-priced line belongs to no stock item.
    void letterCommandsWriteLines_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("quantityBox");
        QTest::addColumn<QVariantMap>("line");
        QTest::addColumn<QVariantMap>("journal");
        QTest::addColumn<double>("cheeseStock");
        const QVariant none;
        // The quantity box multiplies the typed price: 7,5 times 2 gives the 15.0 expected in both
        // the line and the journal. The lower-case t shows that the case of the letter does not
        // matter.
        QTest::newRow("T") << u"t"_qs << QStringList{u"7,5"_qs} << u"2"_qs
                           << QVariantMap{{u"GCC_BARKOD"_qs, u"Tanımlanmamıs"_qs},
                                          {u"GCC_STOKADI"_qs, u"7,5 TL lik ürün"_qs},
                                          {u"GCC_FIYATI"_qs, 7.5},
                                          {u"GCC_ADEDI"_qs, 2.0},
                                          {u"GCC_TUTARI"_qs, 15.0},
                                          {u"GCC_KDVS"_qs, none},
                                          {u"GECICI_TKDV"_qs, none},
                                          {u"KAR"_qs, none}}
                           << QVariantMap{{u"ADI"_qs, u"Tanimlanmamis"_qs}, {u"BARKODNO"_qs, none},
                                          {u"SATISTUTARI"_qs, 15.0},        {u"KASIYER"_qs, u"cıkıs"_qs},
                                          {u"STOKMEVCUTU"_qs, none},        {u"GRUBU"_qs, none}}
                           << 3000.0;
        // 36 zeros and "7,5" make 39 characters that still read as 7.5. With the 12 characters of
        // " TL lik ürün" the name would be 51 long, so the expected text is cut at 40, which keeps
        // the price and one space. The empty quantity box counts as one, hence a total of 7.5.
        const QString longPrice = QString(36, u'0') + u"7,5"_qs;
        QTest::newRow("T, the name longer than its column")
            << u"T"_qs << QStringList{longPrice} << u""_qs
            << QVariantMap{{u"GCC_STOKADI"_qs, (longPrice + u" TL lik ürün"_qs).left(40)},
                           {u"GCC_FIYATI"_qs, 7.5},
                           {u"GCC_TUTARI"_qs, 7.5}}
            << QVariantMap{{u"ADI"_qs, u"Tanimlanmamis"_qs}} << 3000.0;
        // Answers are taken in order, barcode first and then grams. 250 g at 12.00 a kilo is 3.00,
        // and the tax inside it at 8 percent is 3 - 3 / 1.08, about 0.22. The journal carries the
        // stock after the sale, 3000 - 250 = 2750.
        QTest::newRow("G") << u"G"_qs << QStringList{u"00042"_qs, u"250"_qs} << u""_qs
                           << QVariantMap{{u"GCC_ADEDI"_qs, 250.0},
                                          {u"GCC_TUTARI"_qs, 3.0},
                                          {u"GCC_KDVS"_qs, 3 - 3 / 1.08},
                                          {u"GECICI_TKDV"_qs, 3 - 3 / 1.08},
                                          {u"KAR"_qs, none}}
                           << QVariantMap{{u"STOKMEVCUTU"_qs, 2750.0},
                                          {u"GRUBU"_qs, none},
                                          {u"KAYSE"_qs, none}}
                           << 2750.0;
        // F goes from money to weight: 5.00 / 12.00 is 0.41667 kilo, rounded to 417 g. The total
        // is then worked out again from the whole grams, 417 * 0.012 = 5.004, not the 5.00 asked
        // for. Stock falls to 3000 - 417 = 2583, while the journal row is expected to hold 3000,
        // the stock before the sale, unlike G's.
        QTest::newRow("F: 5.00 at 12.00 a kilo") << u"f"_qs << QStringList{u"00042"_qs, u"5,00"_qs} << u""_qs
                                                 << QVariantMap{{u"GCC_ADEDI"_qs, 417.0},
                                                                {u"GCC_TUTARI"_qs, 5.004},
                                                                {u"GCC_NETF"_qs, 5.004 / 1.08},
                                                                {u"KAR"_qs, none}}
                                                 << QVariantMap{{u"STOKMEVCUTU"_qs, 3000.0}} << 2583.0;
    }

    void letterCommandsWriteLines()
    {
        QFETCH(QString, letter);
        QFETCH(QStringList, answers);
        QFETCH(QString, quantityBox);
        QFETCH(QVariantMap, line);
        QFETCH(QVariantMap, journal);
        QFETCH(double, cheeseStock);
        for (const QString& a : answers)
            f->dialogs.answerText(a);
        f->quantity(quantityBox);
        f->scan(letter);
        QCOMPARE(f->screen->barcodeText(), QString());
        QCOMPARE(f->dialogs.messages(), QStringList());
        // The size is checked before first() is called, since first() on an empty list is not
        // allowed.
        QCOMPARE(f->lines().size(), 1);
        expectColumns(f->lines().first(), line);
        expectColumns(f->journal().first(), journal);
        QCOMPARE(f->stock(u"BEYAZ PEYNIR"_qs), cheeseStock);
    }

    void refusedCommands_data()
    {
        QTest::addColumn<bool>("goodsIn");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: silently nothing

        // Shared by the G and F rows: both commands work out a weight, so an item sold by the
        // piece is refused with the same text.
        const QString weighedOnly =
            QStringLiteral("bu fonksiyonu yanlızca tartılan ürünlerde kullanabilirsiniz");
        QTest::newRow("T in goods in") << true << QStringList() << u"t"_qs
                                       << u"Tanımlanmamıs urun fonksiyonunu giriste kullanamassınız"_qs;
        QTest::newRow("T, empty price")
            << false << QStringList{u""_qs} << u"T"_qs << u"sıfır tl lik ürün satamazsınız"_qs;
        QTest::newRow("T, price 0") << false << QStringList{u"0,00"_qs} << u"T"_qs
                                    << u"ürün fiyatını boş geçemezsiniz"_qs;
        // Messages are compared in full, so the leading space here and the trailing one in the
        // "Silinecek Kayıt YOK " rows are part of what is expected.
        QTest::newRow("G, empty weight")
            << false << QStringList{u"00042"_qs, u""_qs} << u"g"_qs << u" barkod ve agırlık bos gecilemez"_qs;
        QTest::newRow("G on a piece item")
            << false << QStringList{u"55555"_qs, u"100"_qs} << u"G"_qs << weighedOnly;
        // The one row with an empty message: the command must end without telling anything, and
        // still write nothing.
        QTest::newRow("F, unknown barcode") << false << QStringList{u"777"_qs, u"5"_qs} << u"F"_qs << u""_qs;
        QTest::newRow("F on a piece item")
            << false << QStringList{u"8690000000011"_qs, u"5"_qs} << u"F"_qs << weighedOnly;
        QTest::newRow("S on an empty receipt")
            << false << QStringList() << u"s"_qs << u"Silinecek Kayıt YOK "_qs;
        QTest::newRow("Y on an empty receipt")
            << false << QStringList() << u"Y"_qs << u"Silinecek Kayıt YOK "_qs;
    }

    void refusedCommands()
    {
        QFETCH(bool, goodsIn);
        QFETCH(QStringList, answers);
        QFETCH(QString, typed);
        QFETCH(QString, message);

        // The mode is switched before the letter is scanned, as the refusal of T depends on it.
        if (goodsIn)
            f->goodsIn();
        for (const QString& a : answers)
            f->dialogs.answerText(a);
        f->scan(typed);

        QCOMPARE(f->dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        // A refusal may leave no trace in any table. SATIS counts as well, because Y on a real
        // receipt writes a cancellation row there, and on an empty one it must not.
        QCOMPARE(f->count(u"GECICI"_qs), 0);
        QCOMPARE(f->count(u"GUNLUKSATIS"_qs), 0);
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        QCOMPARE(f->stock(u"BEYAZ PEYNIR"_qs), 3000.0);
        QCOMPARE(f->screen->barcodeText(), QString());
    }

    // A scanner types a code one character at a time and ends it with Enter: a
    // code that begins with a command letter is a code, looked up as one, and
    // neither asks nor deletes anything.
    void codesBeginningWithALetterAreLookedUp_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("stocked"); // an item carries the code
        // Some tails are codes the fixture sells: 8690000000011 is the water already on the
        // receipt and 00042 the cheese. Taking the first letter as a command and the rest as its
        // argument would therefore do real work here, and the counts below would show it.
        for (const char16_t* code : {u"Y1234567", u"S8690000000011", u"T123", u"L55", u"G00042", u"F5"})
            QTest::newRow(QString::fromUtf16(code).toUtf8()) << QString::fromUtf16(code) << false;
        QTest::newRow("Y1234567 on the shelf") << u"Y1234567"_qs << true;
        QTest::newRow("S99, lower case") << u"s99"_qs << true;
    }

    void codesBeginningWithALetterAreLookedUp()
    {
        QFETCH(QString, code);
        QFETCH(bool, stocked);
        if (stocked) {
            // Stored in capitals because the box turns typed text into capitals, so a typed s99
            // finds the item S99.
            stockItem(code.toUpper(), u"KALEM"_qs).type(u"ADET"_qs).prices(1, 3).stock(20).add(f->db);
            f->db.commit();
        }
        // Two lines stand on the receipt first, so that an S or Y run by mistake would have
        // something to delete.
        f->scan(u"55555"_qs);
        f->scan(u"8690000000011"_qs);
        QSignalSpy picker(f->screen.get(), &SaleScreen::productPickerRequested);
        // As a scanner types it: the box grows a character at a time.
        for (qsizetype n = 1; n <= code.size(); ++n)
            f->screen->setBarcodeText(code.left(n));
        // The first character was alone in the box for a moment, exactly like a command. With no
        // dialog shown by now, the letter has not run before Enter.
        QCOMPARE(f->screen->barcodeText(), code.toUpper());
        QCOMPARE(f->dialogs.shown().size(), 0);
        f->screen->enter();

        QCOMPARE(picker.count(), 0);
        // The two lines scanned earlier stay, and a stocked code adds a third. The stock checks
        // below, 300 - 1 eggs and 100 - 1 waters, show that neither line was given back.
        QCOMPARE(f->count(u"GECICI"_qs), stocked ? 3 : 2);
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        QCOMPARE(f->stock(u"YUMURTA"_qs), 299.0);
        QCOMPARE(f->stock(u"SU 0,5 LT"_qs), 99.0);
        QCOMPARE(f->dialogs.messages(), stocked ? QStringList() : QStringList{u"   Stok Bulunamadı "_qs});
        if (stocked)
            QCOMPARE(f->lines().last().text(u"GCC_BARKOD"_qs), code.toUpper());
    }

    // The letter alone in the box is the command, run on Enter; a question
    // whose Yes deletes is asked as one, opening on "Hayır".
    void aLetterAloneRunsOnEnter_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("linesLeft");
        QTest::newRow("S") << u"S"_qs << u"Son satış Silinecek"_qs << 1;
        QTest::newRow("y") << u"y"_qs << u"Fiş komple silinecek"_qs << 0;
    }

    void aLetterAloneRunsOnEnter()
    {
        QFETCH(QString, letter);
        QFETCH(QString, question);
        QFETCH(int, linesLeft);
        f->scan(u"55555"_qs);
        f->scan(u"8690000000011"_qs);
        // Putting the letter in the box without Enter must neither ask nor delete: no dialog and
        // both lines still there.
        f->screen->setBarcodeText(letter);
        QCOMPARE(f->dialogs.shown().size(), 0);
        QCOMPARE(f->count(u"GECICI"_qs), 2);

        f->dialogs.answerYes();
        f->screen->enter();
        QCOMPARE(f->dialogs.shown().size(), 1);
        QCOMPARE(f->dialogs.shown().first().text, question);
        // The destructive flag is what marks the question as one whose Yes deletes, so it is
        // checked apart from the wording.
        QVERIFY(f->dialogs.shown().first().destructive);
        QCOMPARE(f->count(u"GECICI"_qs), linesLeft);
        QCOMPARE(f->screen->barcodeText(), QString());
    }

    // The line buttons' delete asks the same kind of question.
    void theSelectedLineButtonAsksADeletingQuestion()
    {
        f->scan(u"55555"_qs);
        f->dialogs.answerYes();
        f->screen->deleteSelectedLine();
        QCOMPARE(f->dialogs.shown().first().text, u"ürün Silinecek"_qs);
        QVERIFY(f->dialogs.shown().first().destructive);
        // The question is found in shown() but not in messages(), which here holds just the
        // closing notice.
        QCOMPARE(f->dialogs.messages(), QStringList{u"ürün silindi"_qs});
        QCOMPARE(f->count(u"GECICI"_qs), 0);
    }

    void lCommitsAndAsksForThePicker()
    {
        // The spy is connected before the scan, since a signal emitted earlier would not be
        // counted.
        QSignalSpy picker(f->screen.get(), &SaleScreen::productPickerRequested);
        f->scan(u"l"_qs);
        QCOMPARE(picker.count(), 1);
        QCOMPARE(f->screen->barcodeText(), QString());
    }

    void sDeletesTheCurrentLineAndItsJournalRow()
    {
        f->scan(u"55555"_qs);
        f->scan(u"55555"_qs); // merged: the journal row of the line is the second one written
        f->scan(u"8690000000011"_qs);
        // Three scans made two lines, the merged eggs and the water. Answering No must leave both.
        f->dialogs.answerNo();
        f->scan(u"S"_qs);
        QCOMPARE(f->count(u"GECICI"_qs), 2);

        f->dialogs.answerYes();
        f->scan(u"S"_qs);
        QCOMPARE(f->dialogs.shown().last().caption, u"satış Silme"_qs);
        QCOMPARE(f->stock(u"SU 0,5 LT"_qs), 100.0);
        QCOMPARE(f->count(u"GECICI"_qs), 1);
        QCOMPARE(f->journal().size(), 1);
        // The water's journal row went with its line. The row left is the eggs', with the merged
        // quantity of 2.
        QCOMPARE(f->journal().first().number(u"SATIS_ADEDI"_qs), 2.0);

        // the grid stands on the last line again: S deletes the merged line
        f->dialogs.answerYes();
        f->scan(u"S"_qs);
        QCOMPARE(f->count(u"GECICI"_qs), 0);
        QCOMPARE(f->count(u"GUNLUKSATIS"_qs), 0);
        // Deleting the merged line gives back both eggs, 298 + 2, not just the last one scanned.
        QCOMPARE(f->stock(u"YUMURTA"_qs), 300.0);
        QCOMPARE(f->screen->totals().amount, 0.0);
    }

    // A scale label of a DANA, KUZU or TAVUK item moved its carcass item's
    // stock too; every way of deleting the line moves both back, and only
    // lines that moved the carcass give it anything back.
    void deletingAScaleLineGivesTheCarcassBack_data()
    {
        QTest::addColumn<QString>("path"); // "S", "Y" or "button"
        QTest::addColumn<bool>("goodsIn");
        QTest::addColumn<QString>("code"); // "00123" is weighed by hand, 500 g
        QTest::addColumn<bool>("restart"); // the screen is opened again before the delete
        const QString label = QStringLiteral("2800123012345");
        QTest::newRow("S") << u"S"_qs << false << label << false;
        QTest::newRow("Y") << u"Y"_qs << false << label << false;
        QTest::newRow("selected line button") << u"button"_qs << false << label << false;
        QTest::newRow("S in goods in") << u"S"_qs << true << label << false;
        QTest::newRow("Y in goods in") << u"Y"_qs << true << label << false;
        QTest::newRow("S after a restart") << u"S"_qs << false << label << true;
        QTest::newRow("Y after a restart") << u"Y"_qs << false << label << true;
        QTest::newRow("S, weighed by hand") << u"S"_qs << false << u"00123"_qs << false;
        QTest::newRow("Y, weighed by hand") << u"Y"_qs << false << u"00123"_qs << false;
    }

    void deletingAScaleLineGivesTheCarcassBack()
    {
        QFETCH(QString, path);
        QFETCH(bool, goodsIn);
        QFETCH(QString, code);
        QFETCH(bool, restart);
        if (goodsIn)
            f->goodsIn();
        // An egg line goes first, so S and the button, which remove one line, can be told from Y,
        // which removes all: 1 line left against 0.
        f->scan(u"55555"_qs);
        // Only the bare item code asks for a weight; the label carries its own, so no answer is
        // queued for it.
        if (code == u"00123")
            f->dialogs.answerText(u"500"_qs);
        f->scan(code);
        // Proves that the scan moved the stock at all; otherwise the check for 5000 at the end
        // would pass without anything having been given back. It tests for a difference, not a
        // figure, because the rows vary in weight and in goods in.
        QVERIFY(f->stock(u"DANA KIYMA"_qs) != 5000.0);
        if (restart) {
            f->restart();
        }
        f->dialogs.answerYes();
        if (path == u"button")
            f->screen->deleteSelectedLine();
        else
            f->scan(path);

        QCOMPARE(f->count(u"GECICI"_qs), path == u"Y" ? 0 : 1);
        QCOMPARE(f->stock(u"DANA KIYMA"_qs), 5000.0);
        // For the label rows the carcass has to come back to its start. For the rows weighed by
        // hand it never moved, so a delete that gave it something anyway would end above 100000.
        QCOMPARE(f->stock(u"DANA KARKAS"_qs), 100000.0);
    }

    void yCancelsTheReceipt()
    {
        f->scan(u"55555"_qs);
        f->dialogs.answerText(u"500"_qs);
        f->scan(u"00042"_qs);
        f->dialogs.answerText(u"4"_qs);
        f->scan(u"T"_qs);
        // One egg at 2, 500 g of cheese at 12.00 a kilo for 6, and a free-priced 4.
        const double total = 2 + 6 + 4;
        QCOMPARE(f->screen->totals().amount, total);

        f->dialogs.answerYes();
        f->scan(u"y"_qs);
        QCOMPARE(f->count(u"GECICI"_qs), 0);
        QCOMPARE(f->count(u"GUNLUKSATIS"_qs), 0);
        QCOMPARE(f->stock(u"YUMURTA"_qs), 300.0);
        QCOMPARE(f->stock(u"BEYAZ PEYNIR"_qs), 3000.0);
        const QList<Row> satis = f->rows(u"SATIS"_qs, u"SATIS_ID"_qs);
        QCOMPARE(satis.size(), 1);
        // Cancelling still leaves one SATIS row, marked "iptal", with the full total of 12 and the
        // receipt's number. KIME is expected to be a single space, not an empty text.
        expectColumns(satis.first(), {{u"SAT_SEKLI"_qs, u"iptal"_qs},
                                      {u"TUTAR"_qs, total},
                                      {u"FIS_NO"_qs, 1},
                                      {u"KASIYER"_qs, u"AYSE"_qs},
                                      {u"KIME"_qs, u" "_qs},
                                      {u"TARIH"_qs, SalesFixture::day()}});
        // The number stays at 1 after the cancellation, and no row reaches KASA.
        QCOMPARE(f->screen->receiptNo(), 1);
        QCOMPARE(f->count(u"KASA"_qs), 0);
    }

    // The cancellation records the lines it deletes, not the total last shown.
    void yRecordsTheTotalOfTheLinesItDeletes()
    {
        f->scan(u"55555"_qs);
        // This line is inserted past the screen, whose last shown total is still 2. The 5.5
        // expected below can only come from adding up the rows at the moment they are deleted.
        f->db.execute(u"INSERT INTO GECICI (GSC_IDN, GCC_FIS, GCC_BARKOD, GCC_ADEDI, GCC_TUTARI) "
                      "VALUES (GEN_ID(GECICI_GSC_IDN_GEN, 1), 1, 'Tanımlanmamıs', 1, 3.5)"_qs);
        f->db.commit();
        f->dialogs.answerYes();
        f->scan(u"Y"_qs);
        QCOMPARE(f->count(u"GECICI"_qs), 0);
        QCOMPARE(f->newest(u"SATIS"_qs, u"SATIS_ID"_qs).number(u"TUTAR"_qs), 2 + 3.5);
    }
};

QTEST_GUILESS_MAIN(TestLetterCommands)
#include "tst_lettercommands.moc"
