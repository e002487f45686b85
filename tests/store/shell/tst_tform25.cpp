/*
 * Tests the typed-out about text, first as AboutTyping without a window and then inside TForm25.
 * activated() shows the opening characters and starts the stepping; each step lengthens the shown
 * text until the last count stops it. The window's label follows that text and is emptied on
 * closing.
 */
#include "store/shell/AboutTyping.h"
#include "store/shell/windows/TForm25.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTForm25 : public QObject {
    Q_OBJECT
private slots:
    void typesOneMoreCharacterEachStep();
    void stopsAtTheLastCount();
    void kapatEmptiesAndCloses();
};

void TestTForm25::typesOneMoreCharacterEachStep()
{
    AboutTyping typing;
    typing.activated();
    QCOMPARE(typing.shownText(), AboutTyping::aboutText().left(9));
    QVERIFY(typing.running());
    // The spy is attached after activated(), so the opening nine characters are not recorded and
    // the first signal carries ten, the next eleven, then twelve.
    QSignalSpy grown(&typing, &AboutTyping::shownTextChanged);
    QTRY_VERIFY(grown.count() >= 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(grown.at(i).first().toString(), AboutTyping::aboutText().left(10 + i));
}

void TestTForm25::stopsAtTheLastCount()
{
    AboutTyping typing;
    typing.activated();
    // Calling step() directly reaches the end without waiting for the timer; the loop relies on
    // running() turning false at the last count.
    while (typing.running())
        typing.step();
    QCOMPARE(typing.counter(), AboutTyping::kLastCount);
    // The opening shows nine characters and the counter starts its growth from 1, so count n
    // stands for n - 1 + 9 characters.
    QCOMPARE(typing.shownText(), AboutTyping::aboutText().left(AboutTyping::kLastCount - 1 + 9));
    // The whole text has been typed by then.
    QCOMPARE(typing.shownText(), AboutTyping::aboutText());
    // A new opening starts again from nine characters.
    AboutTyping again;
    again.activated();
    QCOMPARE(again.shownText().size(), 9);
}

void TestTForm25::kapatEmptiesAndCloses()
{
    TForm25 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.typing().activated();
    QVERIFY(!w.Lbl_Hakkinda->text().isEmpty());
    QTest::mouseClick(w.Btn_Kapat, Qt::LeftButton);
    QCOMPARE(w.Lbl_Hakkinda->text(), QString());
    QVERIFY(!w.isVisible());
    // Btn_Kapat ends the dialog as accepted, not as rejected.
    QCOMPARE(w.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestTForm25)
#include "tst_tform25.moc"
