/*
 * Presses the counter's buttons through the calls of SaleScreen and checks the barcode box, the
 * quantity box, the GECICI lines and the stock afterwards. Each _data slot fills a table, and Qt
 * Test runs the slot of the same name once per row. Dialog answers are queued on the fixture f
 * before the press, because the press asks its questions while it runs. GECICI holds the lines of
 * the open receipt, so its row count shows what a press wrote or deleted.
 */
#include "tests/store/sales/SalesFixture.h"

#include <QSignalSpy>
#include <QTest>

// The buttons of the counter that stand for typed keys: letter commands,
// the keypad and the quantity keys, on a real store database.
class TestCounterKeys : public SalesTest {
    Q_OBJECT

private slots:
    // A letter button runs its command as if typed into an empty box, whatever
    // the box held, and never leaves its letter there.
    void letterButtonRunsAsTyped_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QStringList>("answers"); // "yes", "no" or a text
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pickers");
        // Two lines are scanned before the button, so the lines column starts from 2: L leaves
        // both, S takes one, Y takes both, T and G add a third.
        QTest::newRow("L: the picker") << QChar(u'L') << QStringList{} << 2 << 1;
        QTest::newRow("S: the last line") << QChar(u'S') << QStringList{u"yes"_qs} << 1 << 0;
        QTest::newRow("S refused") << QChar(u'S') << QStringList{u"no"_qs} << 2 << 0;
        QTest::newRow("Y: the receipt") << QChar(u'Y') << QStringList{u"yes"_qs} << 0 << 0;
        QTest::newRow("T: an undefined item") << QChar(u'T') << QStringList{u"7,5"_qs} << 3 << 0;
        QTest::newRow("G: by grams") << QChar(u'G') << QStringList{u"00042"_qs, u"250"_qs} << 3 << 0;
    }

    void letterButtonRunsAsTyped()
    {
        QFETCH(QChar, letter);
        QFETCH(QStringList, answers);
        QFETCH(int, lines);
        QFETCH(int, pickers);
        f->scan(u"55555"_qs);
        // The second code has to differ from the first: the same code again would merge into one
        // line and the counts would start from 1.
        f->scan(u"8690000000011"_qs);
        // Half a code typed before the button: the command must not see it.
        f->screen->setBarcodeText(u"869"_qs);
        for (const QString& a : answers) {
            if (a == u"yes")
                f->dialogs.answerYes();
            else if (a == u"no")
                f->dialogs.answerNo();
            else
                f->dialogs.answerText(a);
        }
        // The spies start after the scans, so they count only what the button itself emits.
        QSignalSpy picker(f->screen.get(), &SaleScreen::productPickerRequested);
        QSignalSpy focus(f->screen.get(), &SaleScreen::focusBarcode);
        f->screen->letterButton(letter);
        QCOMPARE(f->count(u"GECICI"_qs), lines);
        QCOMPARE(picker.count(), pickers);
        QCOMPARE(f->screen->barcodeText(), QString());
        QVERIFY(!focus.isEmpty());
        QCOMPARE(f->dialogs.errors(), QStringList());
    }

    void keypadTypesIntoTheBarcodeBox_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("lines");
        QTest::newRow("digits and Enter: a line")
            << QStringList{u"5"_qs, u"5"_qs, u"5"_qs, u"5"_qs, u"5"_qs, u"Enter"_qs} << u""_qs << 1;
        QTest::newRow("comma") << QStringList{u"1"_qs, u","_qs, u"5"_qs} << u"1,5"_qs << 0;
        QTest::newRow("Sil takes one back") << QStringList{u"1"_qs, u"2"_qs, u"Sil"_qs} << u"1"_qs << 0;
        QTest::newRow("Sil on an empty box") << QStringList{u"Sil"_qs} << u""_qs << 0;
        QTest::newRow("C clears") << QStringList{u"1"_qs, u"2"_qs, u"C"_qs} << u""_qs << 0;
        // The 9 makes a sixth digit, Sil takes it off, and Enter then finds 55555.
        QTest::newRow("a mistyped code mended with Sil")
            << QStringList{u"5"_qs, u"5"_qs, u"5"_qs, u"5"_qs, u"5"_qs, u"9"_qs, u"Sil"_qs, u"Enter"_qs}
            << u""_qs << 1;
        QTest::newRow("Enter on an empty box") << QStringList{u"Enter"_qs} << u""_qs << 0;
    }

    void keypadTypesIntoTheBarcodeBox()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, box);
        QFETCH(int, lines);
        QSignalSpy focus(f->screen.get(), &SaleScreen::focusBarcode);
        for (const QString& k : keys)
            f->screen->keypadKey(k);
        QCOMPARE(f->screen->barcodeText(), box);
        QCOMPARE(f->count(u"GECICI"_qs), lines);
        // One focus signal per key is the least; a key may emit more, so the counts need not be
        // equal.
        QVERIFY(focus.count() >= keys.size());
        QCOMPARE(f->dialogs.messages(), QStringList());
    }

    void quantityKeysSetTheNextLine_data()
    {
        QTest::addColumn<QString>("presses"); // "n": the key n; "+": "+Adedi"
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("quantity");
        QTest::newRow("2") << u"2"_qs << u"2"_qs << 2.0;
        QTest::newRow("15") << u"15"_qs << u"15"_qs << 15.0;
        // An empty quantity box counts as 1, so the first + gives 2 and a second one gives 3.
        QTest::newRow("+ on an empty box") << u"+"_qs << u"2"_qs << 2.0;
        QTest::newRow("+ twice on an empty box") << u"+ +"_qs << u"3"_qs << 3.0;
        QTest::newRow("7 then +") << u"7 +"_qs << u"8"_qs << 8.0;
        QTest::newRow("the last key wins") << u"4 12"_qs << u"12"_qs << 12.0;
    }

    void quantityKeysSetTheNextLine()
    {
        QFETCH(QString, presses);
        QFETCH(QString, box);
        QFETCH(double, quantity);
        // Half a code stands in the barcode box while the quantity keys are pressed; the scan
        // further down must still give one line of 55555.
        f->screen->setBarcodeText(u"55"_qs);
        for (const QString& p : presses.split(u' ')) {
            if (p == u"+")
                f->screen->addOneToQuantity();
            else
                f->screen->setQuantity(p.toInt());
        }
        QCOMPARE(f->screen->quantityText(), box);
        f->scan(u"55555"_qs);
        const QList<Row> lines = f->lines();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().number(u"GCC_ADEDI"_qs), quantity);
        // The stock starts at 300, so the row for 15 must leave 285.
        QCOMPARE(f->stock(u"YUMURTA"_qs), 300 - quantity);
    }
};

// This main creates a QCoreApplication only, so the screen under test has to work without widgets.
QTEST_GUILESS_MAIN(TestCounterKeys)
#include "tst_counterkeys.moc"
