/*
 * Checks that the cover window is see-through and takes neither mouse nor focus, then follows its
 * two progress bars in real time from the first step to the end.
 */
#include "store/shell/windows/TForm22.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTForm22 : public QObject {
    Q_OBJECT
private slots:
    void takesNoInputAndShowsItsBars();
};

void TestTForm22::takesNoInputAndShowsItsBars()
{
    TForm22 w;
    QCOMPARE(w.windowOpacity(), 200.0 / 255.0);
    QVERIFY(w.testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(w.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    QVERIFY(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(w.Lbl_Veritabani->text(), u"VERİTABANI AÇILIYOR"_s);
    QCOMPARE(w.Lbl_Dosyalar->text(), u"DOSYALAR GÜNCELLENİYOR"_s);
    QCOMPARE(w.Pgb_Veritabani->orientation(), Qt::Vertical);
    w.showCover();
    QVERIFY(w.isVisible());
    // Every 500 ms one bar gains 20 and the other 10; both stop at 100.
    QTRY_COMPARE_WITH_TIMEOUT(w.Pgb_Veritabani->value(), 20, 2000);
    // Both bars move in the same step, so when the first reaches 20 the second can be compared at
    // once, without another wait.
    QCOMPARE(w.Pgb_Dosyalar->value(), 10);
    // Five steps of 20 fill the first bar after about 2.5 seconds, when the second stands at 5 x
    // 10 = 50. Five more steps fill the second while the first stays at 100.
    QTRY_COMPARE_WITH_TIMEOUT(w.Pgb_Veritabani->value(), 100, 5000);
    QCOMPARE(w.Pgb_Dosyalar->value(), 50);
    QTRY_COMPARE_WITH_TIMEOUT(w.Pgb_Dosyalar->value(), 100, 5000);
    QCOMPARE(w.Pgb_Veritabani->value(), 100);
}

QTEST_MAIN(TestTForm22)
#include "tst_tform22.moc"
