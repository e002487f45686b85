/*
 * Drives the main menu through a whole running program: each test builds its own Program, starts
 * it, signs in and waits for the menu before it clicks anything. What the clicks cause is read
 * back from the scripted dialogs, the recorded end codes, the menu's public widgets and the
 * database file. A click that opens a modal window does not return until that window closes, so
 * the check is queued through whenOpen first and the results are compared after the click.
 */
#include "store/shell/MainMenu.h"
#include "store/shell/ProgramExit.h"
#include "store/shell/windows/TForm25.h"
#include "store/shell/windows/TForm33.h"
#include "tests/store/shell/ProgramHarness.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {
// Runs `check` on the modal window of type W once it is open, then closes it.
template <class W> void whenOpen(std::function<void(W*)> check)
{
    // The timer fires once an event loop runs, here the modal window's own loop inside the click
    // that follows, so whenOpen has to be called before that click. The lambda holds its own copy
    // of check; variables that check captured by reference must live in the test until the window
    // has closed.
    QTimer::singleShot(0, qApp, [check] {
        QTRY_VERIFY(qobject_cast<W*>(QApplication::activeModalWidget()));
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        check(w);
        // Pressing Btn_Kapat ends the modal loop and lets the test's click return. The word
        // template is needed because the type of w depends on W.
        w->template findChild<QPushButton*>(u"Btn_Kapat"_s)->click();
    });
}
} // namespace

class TestTanamenu : public QObject {
    Q_OBJECT
private slots:
    void buttonsAndMenuItems();
    void userManagementWithAndWithoutTheRight_data();
    void userManagementWithAndWithoutTheRight();
    void aboutTypesItsText();
    void veriyoluDuzenleHidesItselfAfterYes();
    void closedBySystemEndsThroughTheExit();
};

void TestTanamenu::buttonsAndMenuItems()
{
    Program p;
    QVERIFY(p.start());
    p.signIn();
    QTRY_VERIFY(p.menu()->isVisible());
    Tanamenu* m = p.menu();
    const QStringList captions = {u"KULLANICI ISLEMLERİ"_s,
                                  u"WEBCAM"_s,
                                  u"&RAPORLAR"_s,
                                  u"HAKKINDA"_s,
                                  u"YEDEKLE"_s,
                                  u"RAF ETİKETİ"_s,
                                  u"ŞATIS YAP (SATIŞ EKRANINI AÇAR)"_s,
                                  u"KAPAT "_s};
    // This list runs parallel to captions: entry i here is compared with text i there, so a button
    // added or moved in one list needs the same change in the other.
    const QList<QPushButton*> buttons = {m->Btn_Kullanici, m->Btn_Webcam,  m->Btn_Raporlar,
                                         m->Btn_Hakkinda,  m->Btn_Yedekle, m->Btn_RafEtiketi,
                                         m->Btn_Satis,     m->Btn_Kapat};
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(buttons.at(i)->text(), captions.at(i));
    QCOMPARE(m->Mnu_ParakendeSatis->title(), u"PARAKENDE SATIS"_s);
    QCOMPARE(m->Mnu_Raporlar1->text(), u"RAPORLAR"_s);
    QCOMPARE(m->Mnu_Yazarkasa->text(), u"YAZARKASA"_s);
    QVERIFY(m->windowTitle().contains(u"PROGRAMI İŞİNİN UZMANI"_s));
    QCOMPARE(m->Edt_Yol->text(), p.store.database);
    QCOMPARE(m->Edt_Verid->text(), u"1"_s);

    // YEDEKLE through its picture: the message, then the program ends.
    QTest::mouseClick(m->Img_Yedekle, Qt::LeftButton);
    QCOMPARE(p.dialogs.messages(), QStringList{u"Program kapatılacak Program açıken yedekleme yapılamaz"_s});
    // The program's end is recorded as an exit code instead of stopping the test process, so
    // exactly one 0 means that the end was asked for once.
    QCOMPARE(p.end.codes, QList<int>{0});
}

void TestTanamenu::userManagementWithAndWithoutTheRight_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("opens");
    QTest::newRow("YONETICI") << testdb::adminUser << testdb::adminPassword << true;
    QTest::newRow("AYSE, no TANIMLAMA") << u"AYSE"_s << u"ay1"_s << false;
}

void TestTanamenu::userManagementWithAndWithoutTheRight()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, opens);

    Program p;
    QVERIFY(p.start());
    QTRY_VERIFY(p.login()->Edt_Sifre->hasFocus());
    // For AYSE the login window has to step to the next user before the password is given,
    // otherwise "ay1" would be tried for the user shown first.
    if (user != testdb::adminUser)
        QTest::mouseClick(p.login()->Btn_Sonraki, Qt::LeftButton);
    p.signIn(password);
    QTRY_VERIFY(p.menu()->isVisible());

    bool opened = false;
    bool menuHidden = false;
    // The check is queued just for the row that expects a window; in the other row it would wait
    // for a modal window that does not come. The menu's visibility is noted inside the check
    // because the menu is back by the time the click returns.
    if (opens)
        whenOpen<TForm33>([&](TForm33* w) {
            opened = true;
            menuHidden = !p.menu()->isVisible();
            QCOMPARE(w->windowTitle(), u"kullanıcı işlemleri"_s);
            QVERIFY(w->Btn_Kaydet->isVisible());
        });
    QTest::mouseClick(p.menu()->Btn_Kullanici, Qt::LeftButton);
    // Both flags were set while the click was still running. For YONETICI they are true and no
    // message appears; for AYSE they stay false and the refusal is the single message.
    QCOMPARE(opened, opens);
    QCOMPARE(menuHidden, opens);
    QVERIFY(p.menu()->isVisible());
    QCOMPARE(p.dialogs.messages(), opens ? QStringList{} : QStringList{u" Yetkili değilsiniz"_s});
}

void TestTanamenu::aboutTypesItsText()
{
    Program p;
    QVERIFY(p.start());
    p.signIn();
    QTRY_VERIFY(p.menu()->isVisible());
    QString first;
    whenOpen<TForm25>([&](TForm25* w) {
        QCOMPARE(w->windowTitle(), u"hakkında"_s);
        QTRY_VERIFY(!w->Lbl_Hakkinda->text().isEmpty());
        first = w->Lbl_Hakkinda->text();
        // The second wait proves that the text grows while the window is open: first keeps the
        // text seen so far and the label must become longer than it.
        QTRY_VERIFY(w->Lbl_Hakkinda->text().size() > first.size());
    });
    QTest::mouseClick(p.menu()->Btn_Hakkinda, Qt::LeftButton);
    // How many characters first holds depends on timing, so it is compared as a beginning of the
    // full text, with nine characters as the least it can have.
    QVERIFY(AboutTyping::aboutText().startsWith(first));
    QVERIFY(first.size() >= 9);
}

void TestTanamenu::veriyoluDuzenleHidesItselfAfterYes()
{
    Program p;
    QVERIFY(p.start());
    p.signIn();
    QTRY_VERIFY(p.menu()->isVisible());
    const QString path = u"192.168.1.20/3050:/srv/tezvan/TezvanPro.gdb"_s;
    // Both answers are queued before the click because the questions are asked while it runs.
    // Their order matters: first the path, then the Yes.
    p.dialogs.answerText(path);
    p.dialogs.answerYes();
    QTest::mouseClick(p.menu()->Btn_VeriyoluDuzenle, Qt::LeftButton);
    QVERIFY(!p.menu()->Btn_VeriyoluDuzenle->isVisible());
    QCOMPARE(p.menu()->Edt_Yol->text(), path);
    // Reading VERI through the database file shows that the path was stored and not just shown in
    // Edt_Yol.
    QCOMPARE(column(p.store.database, u"select * from VERI"_s, u"YOL"_s), QStringList{path});
}

void TestTanamenu::closedBySystemEndsThroughTheExit()
{
    Program p;
    QVERIFY(p.start());
    p.signIn();
    QTRY_VERIFY(p.menu()->isVisible());
    // Closing the window directly, without Btn_Kapat, must still go through ProgramExit and end
    // with code 0.
    p.menu()->close();
    QCOMPARE(p.end.codes, QList<int>{0});
    QVERIFY(p.program->programExit()->hasRun());
    QVERIFY(!p.menu()->isVisible());
}

// The macro supplies main with a QApplication, which widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestTanamenu)
#include "tst_tanamenu.moc"
