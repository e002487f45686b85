/*
 * Runs the user management window TForm33 on a real store, with mouse, keyboard and accessibility
 * actions in place of a user. The Window fixture writes a second user, opens the user list and
 * builds the form on that list, so window and list share one current row. Tests act on the form's
 * widgets and then check the list for edits that are still pending, or the store for rows already
 * saved. Prompt answers go into the fixture's dialogs before the click that asks for them.
 */
#include "ScriptedDialogs.h"
#include "common/database/RecordList.h"
#include "common/ui/windows/RecordNavigator.h"
#include "store/shell/windows/TForm33.h"
#include "store/shell/windows/Tform40.h"
#include "tests/store/shell/ShellTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {
// User management on a list of YONETICI (every right) and AYSE (none).
struct Window {
    explicit Window(bool signedInMayDefine = true)
    {
        {
            // The setup connection lives in this block alone, so it is gone before the window's
            // own connection opens the store and reads AYSE's row.
            Database setup;
            setup.open(store.database, testdb::password());
            addUser(setup, 2, u"AYSE"_s, u"ay1"_s);
        }
        db.open(store.database, testdb::password());
        list = std::make_unique<RecordList>(db, u"select * from SIFRE"_s, u"SIFRE"_s, u"SIFID"_s, u"SIFID"_s);
        list->open();
        // The list opens on YONETICI. One step on stands AYSE, and the signed-in user is built
        // from whichever row is current, so this choice decides who is signed in. The window then
        // also starts on AYSE's row.
        if (!signedInMayDefine)
            list->next();
        w = std::make_unique<TForm33>(db, *list, dialogs, SignedInUser::fromRow(list->current()));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    // Members are destroyed from the bottom up: the window goes before the list it was given, the
    // list before its database, and the store folder last. Reordering them would leave references
    // to objects already gone.
    StoreFolder store;
    Database db;
    ScriptedDialogs dialogs;
    std::unique_ptr<RecordList> list;
    std::unique_ptr<TForm33> w;
};
} // namespace

class TestTForm33 : public QObject {
    Q_OBJECT
private slots:
    void editingButtonsFollowTheRight_data();
    void editingButtonsFollowTheRight();
    void enterMovesOnExceptInKasa();
    void boxesAndChecksEditTheCurrentRow();
    void reportRightCanBeGranted();
    void everyWayOfTickingIsStored_data();
    void everyWayOfTickingIsStored();
    void leavingThePasswordBoxTellsAboutRights();
    void yeniKayitStartsARow();
    void lanIpOpensTheAddressWindow();
};

void TestTForm33::editingButtonsFollowTheRight_data()
{
    QTest::addColumn<bool>("mayDefine");
    QTest::newRow("TANIMLAMA") << true;
    QTest::newRow("no TANIMLAMA") << false;
}

void TestTForm33::editingButtonsFollowTheRight()
{
    QFETCH(bool, mayDefine);
    Window f(mayDefine);
    // Without the right the four editing buttons are hidden, not merely disabled. Closing and the
    // LAN address stay available to everybody tested here.
    for (QPushButton* b : {f.w->Btn_YeniKayit, f.w->Btn_Duzenle, f.w->Btn_Sil, f.w->Btn_Kaydet})
        QCOMPARE(b->isVisible(), mayDefine);
    QVERIFY(f.w->Btn_Kapat->isVisible());
    QVERIFY(f.w->Btn_LanIp->isVisible());
}

void TestTForm33::enterMovesOnExceptInKasa()
{
    Window f;
    f.w->Edt_Ad->setFocus();
    QTRY_VERIFY(f.w->Edt_Ad->hasFocus());
    QTest::keyClick(f.w->Edt_Ad, Qt::Key_Return);
    // No waiting here: the focus has to move while the key press is being handled.
    QVERIFY(f.w->Edt_Soyad->hasFocus());
    QCOMPARE(f.w->Edt_Ad->text(), testdb::adminUser); // not typed into the box

    QCheckBox* stok = f.w->rightBox(Right::StokGirisi);
    stok->setFocus();
    QTest::keyClick(stok, Qt::Key_Return);
    QVERIFY(!stok->hasFocus());

    // The NakitGiris right carries the caption "Kasa". Enter keeps the focus there, unlike on the
    // StokGirisi box just tried.
    QCheckBox* kasa = f.w->rightBox(Right::NakitGiris);
    QCOMPARE(kasa->text(), u"Kasa"_s);
    kasa->setFocus();
    QTest::keyClick(kasa, Qt::Key_Return);
    QVERIFY(kasa->hasFocus());
}

void TestTForm33::everyWayOfTickingIsStored_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("mouse") << u"mouse"_s;
    QTest::newRow("space bar") << u"space"_s;
    QTest::newRow("screen reader's toggle") << u"toggle"_s;
}

// A right ticked and unticked again, on AYSE who has none: each time the row
// holds what the box shows.
void TestTForm33::everyWayOfTickingIsStored()
{
    QFETCH(QString, way);
    Window f;
    f.w->Nav_Kullanici->press(RecordNavigator::Next);
    QCOMPARE(f.w->Edt_KullaniciAdi->text(), u"AYSE"_s);
    QCheckBox* stok = f.w->rightBox(Right::StokGirisi);
    const auto tick = [&] {
        if (way == u"mouse") {
            // mouseClick aims at the middle of a widget by default, which on a wide check box can
            // lie beyond its label and do nothing. Six pixels from the left edge is on the tick
            // box itself.
            QTest::mouseClick(stok, Qt::LeftButton, {}, QPoint(6, stok->height() / 2));
        } else if (way == u"space") {
            stok->setFocus();
            QTest::keyClick(stok, Qt::Key_Space);
        } else {
            // The accessibility route toggles the box with neither a mouse nor a key event, so
            // storing that hung on those events would miss it.
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(stok);
            QVERIFY(iface && iface->actionInterface());
            QVERIFY(
                iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
    };
    // AYSE starts without the right, so the first round must give True and the second False. Both
    // directions are needed, since a handler that stored just the ticks would pass the first.
    for (const bool ticked : {true, false}) {
        tick();
        QCOMPARE(stok->isChecked(), ticked);
        QCOMPARE(f.list->text(u"STOKGIRISI"_s), ticked ? u"True"_s : u"False"_s);
    }
    // The row shown again brings no change of its own.
    f.w->Nav_Kullanici->press(RecordNavigator::Prior);
    QVERIFY(stok->isChecked()); // YONETICI has every right
    f.w->Nav_Kullanici->press(RecordNavigator::Next);
    // Showing YONETICI turned the box on and coming back turned it off, both by the program. Had
    // the first of these been stored as a user's tick, a row would have been altered by mere
    // browsing.
    QCOMPARE(f.list->text(u"STOKGIRISI"_s), u"False"_s);
    QVERIFY(!stok->isChecked());
}

void TestTForm33::boxesAndChecksEditTheCurrentRow()
{
    Window f;
    QCOMPARE(f.w->Edt_Sifre->echoMode(), QLineEdit::Password);
    QVERIFY(f.w->Edt_Sifid->isReadOnly());
    QCOMPARE(f.w->Lbl_Sirano->text(), u"1"_s);
    f.w->Nav_Kullanici->press(RecordNavigator::Next);
    QCOMPARE(f.w->Edt_KullaniciAdi->text(), u"AYSE"_s);
    QVERIFY(!f.w->rightBox(Right::Odeme)->isChecked());

    // The keys go into the box as it stands, so the exact "Kaya" below also shows that AYSE's
    // surname was empty before.
    QTest::keyClicks(f.w->Edt_Soyad, u"Kaya"_s);
    QCheckBox* odeme = f.w->rightBox(Right::Odeme);
    QTest::mouseClick(odeme, Qt::LeftButton, {}, QPoint(6, odeme->height() / 2)); // on its tick box
    // Read from the list, not from the store: an edit reaches the current row at once, before any
    // save.
    QCOMPARE(f.list->text(u"SOYAD"_s), u"Kaya"_s);
    QCOMPARE(f.list->text(u"ODEME"_s), u"True"_s);
    f.w->Nav_Kullanici->press(RecordNavigator::Prior);
    QCOMPARE(f.w->Edt_KullaniciAdi->text(), testdb::adminUser);
    QVERIFY(f.w->rightBox(Right::Odeme)->isChecked()); // YONETICI has every right
    QVERIFY(f.list->hasPendingChanges());              // AYSE's edit waits for "Kaydet"
}

// The day's summary asks for the sales report right: the window grants it like the others.
void TestTForm33::reportRightCanBeGranted()
{
    Window f;
    f.w->Nav_Kullanici->press(RecordNavigator::Next);
    QCOMPARE(f.w->Edt_KullaniciAdi->text(), u"AYSE"_s);
    QCheckBox* reports = f.w->rightBox(Right::SatisRaporu);
    QCOMPARE(reports->text(), u"Raporlar"_s);
    QVERIFY(!reports->isChecked());
    QTest::mouseClick(reports, Qt::LeftButton, {}, QPoint(6, reports->height() / 2));
    QCOMPARE(f.list->text(u"SATISRAPORU"_s), u"True"_s);
    QTest::mouseClick(reports, Qt::LeftButton, {}, QPoint(6, reports->height() / 2));
    QCOMPARE(f.list->text(u"SATISRAPORU"_s), u"False"_s);
}

void TestTForm33::leavingThePasswordBoxTellsAboutRights()
{
    Window f;
    f.w->Edt_Sifre->setFocus();
    // The message belongs to leaving the box, so the focus must really have arrived before Tab
    // takes it away.
    QTRY_VERIFY(f.w->Edt_Sifre->hasFocus());
    QTest::keyClick(f.w->Edt_Sifre, Qt::Key_Tab);
    QTRY_COMPARE(f.dialogs.messages(),
                 QStringList{u"vermek istediniz yetkileri tıklayarak\naktif hale getirin"_s});
}

void TestTForm33::yeniKayitStartsARow()
{
    Window f;
    f.dialogs.answerText(u"FATMA"_s);
    QTest::mouseClick(f.w->Btn_YeniKayit, Qt::LeftButton);
    QCOMPARE(f.w->Edt_KullaniciAdi->text(), u"FATMA"_s);
    // Users 1 and 2 exist, so the new row gets number 3.
    QCOMPARE(f.w->Edt_Sifid->text(), u"3"_s);
    QTRY_VERIFY(f.w->Edt_Ad->hasFocus());
    QTest::keyClicks(f.w->Edt_Ad, u"Fatma"_s);
    QTest::mouseClick(f.w->Btn_Kaydet, Qt::LeftButton);
    // This query goes to the store's database by itself, so it finds the name just if Kaydet
    // really wrote the row.
    QCOMPARE(column(f.store.database, u"select * from SIFRE where SIFID = 3"_s, u"AD"_s),
             QStringList{u"Fatma"_s});
    QCOMPARE(f.w->Edt_KullaniciAdi->text(), testdb::adminUser); // back on the first row
}

void TestTForm33::lanIpOpensTheAddressWindow()
{
    Window f;
    bool opened = false;
    // The click on Btn_LanIp does not return while the modal address window is open. The timer is
    // therefore started first; it fires inside that window's event loop, finds the window and
    // closes it, which lets the click return.
    QTimer::singleShot(0, qApp, [&] {
        QTRY_VERIFY(qobject_cast<Tform40*>(QApplication::activeModalWidget()));
        auto* lan = qobject_cast<Tform40*>(QApplication::activeModalWidget());
        opened = true;
        QTest::mouseClick(lan->Btn_Kapat, Qt::LeftButton);
    });
    QTest::mouseClick(f.w->Btn_LanIp, Qt::LeftButton);
    // Shows that the timer's code ran as far as finding the address window; without the flag a
    // click that opened nothing could go unnoticed.
    QVERIFY(opened);
    QVERIFY(f.w->isVisible());
}

QTEST_MAIN(TestTForm33)
#include "tst_tform33.moc"
