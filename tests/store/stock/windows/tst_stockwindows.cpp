/*
 * Operates the stock windows as a person would, with key presses and mouse clicks on real widgets,
 * and compares what they show with what the database holds. Questions are answered from a script
 * queued before the click or key that leads to them, and cleanup() requires the script to be used
 * up. Focus, scrolling and window activation arrive through the event loop, so those checks wait
 * with the QTRY macros instead of testing once. Each test builds its window on a newly opened
 * database, after storing and committing the rows it needs.
 */
#include "ModalDialogs.h"
#include "PdfText.h"
#include "ScriptedDialogs.h"
#include "StockItems.h"
#include "TestDatabase.h"
#include "WidgetChecks.h"
#include "WindowPrintCases.h"
#include "common/database/Database.h"
#include "common/platform/CapsLock.h"
#include "common/platform/Clock.h"
#include "common/report/ReportOutput.h"
#include "common/ui/windows/RecordNavigator.h"
#include "labels/layout/ChangedPrices.h"
#include "labels/layout/LabelSettingsFile.h"
#include "store/cash/export/windows/TForm20.h"
#include "store/stock/GroupList.h"
#include "store/stock/windows/StockListModel.h"
#include "store/stock/windows/TForm15.h"
#include "store/stock/windows/Tfiyatsor.h"
#include "store/stock/windows/Tfrmgrupgir.h"
#include "store/stock/windows/Tfrmmalgir.h"
#include "store/stock/windows/UntStok.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Reports Caps Lock as on whatever the keyboard says, since the list's searches refuse keystrokes
// while it is off.
class CapsOn : public CapsLock {
public:
    std::optional<bool> isCapsLockOn() override { return true; }
    Result setCapsLock(bool) override { return {true, {}}; }
};
} // namespace

// The five stock windows driven by their keys on a real store.
class TestStockWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<Database> db;
    ScriptedDialogs dialogs;

    // Needs a window that has already been shown. A failed check returns from this helper only:
    // the calling test runs on, but is still counted as failed.
    void checkNames(QWidget* window)
    {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(widgetcheck::unnamedControls(window), QStringList());
        QCOMPARE(widgetcheck::cutCaptions(window), QStringList());
    }

private slots:
    void init()
    {
        db = std::make_unique<Database>();
        db->open(testdb::freshCopy(), testdb::password());
        dialogs = ScriptedDialogs();
    }
    void cleanup()
    {
        QCOMPARE(dialogs.answersLeft(), 0);
        db.reset();
    }

    void priceChecker()
    {
        stockItem(u"ABC123"_s, u"ÇİKOLATA"_s).prices(10, 12.5).add(*db);
        db->commit();
        Tfiyatsor window(*db, dialogs);
        QSignalSpy closed(&window, &Tfiyatsor::closed);
        window.show();
        checkNames(&window);
        QCOMPARE(window.windowTitle(), u"Fiyat Sor"_s);
        // The focus comes with the window's activation, after show() has returned, hence the wait.
        QTRY_VERIFY(window.Edt_Barkod->hasFocus());
        QTest::keyClicks(window.Edt_Barkod, u"abc123"_s);
        QTest::keyClick(window.Edt_Barkod, Qt::Key_Return);
        QCOMPARE(window.Lbl_Adi->text(), u"ÇİKOLATA"_s);
        // The price is shown with a decimal comma and two places: 12.5 becomes 12,50.
        QCOMPARE(window.Lbl_Fiyat->text(), u"12,50"_s);
        QCOMPARE(window.Edt_Barkod->text(), QString());
        QTest::keyClicks(window.Edt_Barkod, u"999"_s);
        QTest::keyClick(window.Edt_Barkod, Qt::Key_Return);
        QCOMPARE(dialogs.messages(), QStringList{u"STOK BULUNAMADI"_s});
        // A miss also clears the item found before it, so an old price does not stay on the screen
        // under a new code.
        QCOMPARE(window.Lbl_Adi->text(), QString());
        QCOMPARE(window.Lbl_Fiyat->text(), QString());
        // The label blinks, and its phase at this moment is not known. The test therefore notes
        // the present state and waits for the opposite one.
        const bool blinkShown = window.Lbl_Okut->isVisible();
        QTRY_COMPARE(window.Lbl_Okut->isVisible(), !blinkShown);
        QTest::mouseClick(window.Btn_Kapat, Qt::LeftButton);
        QCOMPARE(closed.size(), 1);
    }

    void groupWindow()
    {
        Tfrmgrupgir window(*db, dialogs);
        window.show();
        checkNames(&window);
        QCOMPARE(window.windowTitle(), u"Grup Gir"_s);
        // The database may hold groups of its own, so rows are counted from here. A new group is
        // appended, which makes `before` its row index.
        const int before = window.Grd_Gruplar->model()->rowCount();
        dialogs.answerText(u"şarküteri"_s);
        QTest::mouseClick(window.Btn_GrupGir, Qt::LeftButton);
        QCOMPARE(window.Grd_Gruplar->model()->rowCount(), before + 1);
        // The name is stored in Turkish capitals: ş becomes Ş and i becomes İ.
        QCOMPARE(window.Grd_Gruplar->model()->index(before, 0).data().toString(), u"ŞARKÜTERİ"_s);
        QCOMPARE(window.Edt_GrupAdi->text(), u"ŞARKÜTERİ"_s);
        dialogs.answerText(u"ŞARKÜTERİ"_s);
        QTest::mouseClick(window.Btn_GrupGir, Qt::LeftButton);
        // The second add has the same name and must leave the list as long as it was.
        QCOMPARE(window.Grd_Gruplar->model()->rowCount(), before + 1);
        QCOMPARE(dialogs.lastMessage(), u"BU GRUP ZATEN KAYITLI"_s);
    }

    // A rename typed into "Grup Adı" is saved however the field is left.
    void groupRenameIsSaved_data()
    {
        // Chooses how the field loses the focus: 0 and 1 by a key, anything else by a click on the
        // list's viewport.
        QTest::addColumn<int>("leaveBy");
        QTest::newRow("Tab") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("click on the list") << 2;
    }
    void groupRenameIsSaved()
    {
        QFETCH(int, leaveBy);
        Tfrmgrupgir window(*db, dialogs);
        window.show();
        // Saving depends on the field losing the focus, and keyboard focus is dependable only in
        // an active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        dialogs.answerText(u"MEZE"_s);
        QTest::mouseClick(window.Btn_GrupGir, Qt::LeftButton);
        // Kept because adding ZEYTİN moves the selection away; the row is needed to return to MEZE
        // and to check the list at the end.
        const int meze = window.Grd_Gruplar->currentIndex().row();
        dialogs.answerText(u"ZEYTİN"_s);
        QTest::mouseClick(window.Btn_GrupGir, Qt::LeftButton);
        window.groups().setCurrent(meze);
        QCOMPARE(window.Edt_GrupAdi->text(), u"MEZE"_s);
        window.Edt_GrupAdi->setFocus();
        QTRY_VERIFY(window.Edt_GrupAdi->hasFocus());
        // Puts the cursor behind the text without selecting it, so that the typed letters are
        // added to MEZE. Were the text selected, they would replace it.
        window.Edt_GrupAdi->end(false);
        QTest::keyClicks(window.Edt_GrupAdi, u"ler"_s);
        QCOMPARE(window.Edt_GrupAdi->text(), u"MEZELER"_s);
        if (leaveBy == 0)
            QTest::keyClick(window.Edt_GrupAdi, Qt::Key_Tab);
        else if (leaveBy == 1)
            QTest::keyClick(window.Edt_GrupAdi, Qt::Key_Return);
        else
            QTest::mouseClick(window.Grd_Gruplar->viewport(), Qt::LeftButton, {},
                              window.Grd_Gruplar->viewport()->rect().bottomRight() - QPoint(4, 4));
        // The prefix fits both MEZE and MEZELER, so a rename stored as a new row beside the old
        // one would give two rows. One row, with the new name, proves the group was changed in
        // place.
        QTRY_COMPARE(db->query(u"SELECT GRUP_ADI FROM GRUB WHERE GRUP_ADI STARTING WITH 'MEZE'"_s).size(), 1);
        QCOMPARE(db->queryOne(u"SELECT GRUP_ADI FROM GRUB WHERE GRUP_ADI STARTING WITH 'MEZE'"_s)
                     ->text(u"GRUP_ADI"_s),
                 u"MEZELER"_s);
        QCOMPARE(window.Grd_Gruplar->model()->index(meze, 0).data().toString(), u"MEZELER"_s);
    }

    void groupNavigator()
    {
        Tfrmgrupgir window(*db, dialogs);
        // Two groups are added through the window first, so that Next has a row to go to whatever
        // the database held before.
        for (const QString& name : {u"BAKLİYAT"_s, u"İÇECEK"_s}) {
            dialogs.answerText(name);
            QTest::mouseClick(window.Btn_GrupGir, Qt::LeftButton);
        }
        window.show();
        const int rows = window.Grd_Gruplar->model()->rowCount();
        QVERIFY(rows >= 2);
        RecordNavigator* nav = window.Nav_Gruplar;
        nav->press(RecordNavigator::First);
        QCOMPARE(window.Edt_GrupAdi->text(), window.Grd_Gruplar->model()->index(0, 0).data().toString());
        // At either end of the list the button that would lead beyond it is disabled; the same is
        // checked for Next on the last row.
        QVERIFY(!nav->button(RecordNavigator::Prior)->isEnabled());
        nav->press(RecordNavigator::Next);
        QCOMPARE(window.Edt_GrupAdi->text(), window.Grd_Gruplar->model()->index(1, 0).data().toString());
        nav->press(RecordNavigator::Last);
        QCOMPARE(window.Grd_Gruplar->currentIndex().row(), rows - 1);
        QCOMPARE(window.Edt_GrupAdi->text(),
                 window.Grd_Gruplar->model()->index(rows - 1, 0).data().toString());
        QVERIFY(!nav->button(RecordNavigator::Next)->isEnabled());
        // A group another till added shows once the list is read again.
        db->execute(u"INSERT INTO GRUB (GRUBIDN, GRUP_ADI) VALUES (?, 'ZZZ')"_s,
                    {db->nextKey(u"GRUB_GRUBIDN_GEN"_s)});
        db->commit();
        // The new row was inserted behind the window's back and the list does not notice it by
        // itself. Refresh reads the table again, which adds one row.
        nav->press(RecordNavigator::Refresh);
        QCOMPARE(window.Grd_Gruplar->model()->rowCount(), rows + 1);
    }

    void goodsReceivingNavigator()
    {
        // Stored in the order CAY, AYRAN, BULGUR, so that a walk in storing order would fail: the
        // buttons have to follow the names.
        for (const auto& [code, name] :
             {std::pair{u"3"_s, u"CAY"_s}, {u"1"_s, u"AYRAN"_s}, {u"2"_s, u"BULGUR"_s}})
            stockItem(code, name).type(u"ADET"_s).prices(1, 2).stock(5).add(*db);
        db->commit();
        Tfrmmalgir window(*db, dialogs);
        window.show();
        RecordNavigator* nav = window.Nav_Stok;
        nav->press(RecordNavigator::First);
        QCOMPARE(window.Edt_UrunAdi->text(), u"AYRAN"_s);
        nav->press(RecordNavigator::Next);
        QCOMPARE(window.Edt_UrunAdi->text(), u"BULGUR"_s);
        nav->press(RecordNavigator::Last);
        QCOMPARE(window.Edt_UrunAdi->text(), u"CAY"_s);
        QCOMPARE(window.Edt_UrunBarkodu->text(), u"3"_s);
        nav->press(RecordNavigator::Prior);
        QCOMPARE(window.Edt_UrunAdi->text(), u"BULGUR"_s);
        // Goods received elsewhere show once the item is read again.
        db->execute(u"UPDATE STOK SET STOK_MEVCUTU = 9 WHERE STOK_BARKOD = '2'"_s);
        db->commit();
        // BULGUR, with code 2, is still the current item. Refresh has to fetch its row again,
        // since the window read a stock of 5 before the update.
        nav->press(RecordNavigator::Refresh);
        QCOMPARE(window.Edt_StokMevcutu->text(), u"9"_s);
    }

    void goodsReceivingWindow()
    {
        stockItem(u"2700123"_s, u"PEYNİR"_s).type(u"KİLO"_s).prices(50, 80).stock(1500).add(*db);
        db->commit();
        Tfrmmalgir window(*db, dialogs);
        window.show();
        checkNames(&window);
        QCOMPARE(window.windowTitle(), u"STOK MAL GİR  (Kilo ile satılan ürünleri gram olarak girin)"_s);
        QTRY_VERIFY(window.Edt_Barkod->hasFocus());
        QTest::keyClicks(window.Edt_Barkod, u"2700123"_s);
        QTest::keyClick(window.Edt_Barkod, Qt::Key_Return);
        QCOMPARE(window.Edt_UrunAdi->text(), u"PEYNİR"_s);
        QCOMPARE(window.Edt_StokMevcutu->text(), u"1500"_s);
        // The amount is in grams, as the window's title asks for KİLO items: 1500 + 2500 is shown
        // as 4000.
        dialogs.answerText(u"2500"_s);
        QTest::mouseClick(window.Btn_AdetGir, Qt::LeftButton);
        QCOMPARE(window.Edt_StokMevcutu->text(), u"4000"_s);
        // After an amount is taken the focus goes back to the barcode box, so the next item can be
        // scanned without the mouse.
        QTRY_VERIFY(window.Edt_Barkod->hasFocus());
        // No code 1 is stored. The box has to be empty again after the message, otherwise the next
        // scan would be appended to the wrong code.
        QTest::keyClicks(window.Edt_Barkod, u"1"_s);
        QTest::keyClick(window.Edt_Barkod, Qt::Key_Return);
        QCOMPARE(dialogs.lastMessage(), u"STOK BULUNAMADi"_s);
        QCOMPARE(window.Edt_Barkod->text(), QString());
    }

    void stockList()
    {
        db->execute(u"EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 300) DO BEGIN "
                    "INSERT INTO STOK (STK_IDN, STOK_BARKOD, STK_ADI, KDV, STK_ALIS, STK_SATIS) VALUES "
                    "(GEN_ID(STOK_STK_IDN_GEN, 1), '869' || :I, 'URUN ' || LPAD(:I, 4, '0'), 0, 1, 2); "
                    "I = I + 1; END END"_s);
        stockItem(u"555"_s, u"İNCİR"_s).stock(7).add(*db);
        db->commit();
        CapsOn caps;
        TForm15 window(*db, dialogs, caps);
        window.show();
        checkNames(&window);
        QCOMPARE(window.windowTitle(), u"Stok Listesi"_s);
        // A page, not the whole store.
        QCOMPARE(window.model().rowCount(), StockListModel::pageRows);
        QCOMPARE(window.model().headerData(0, Qt::Horizontal).toString(), u"Adı"_s);
        QTRY_VERIFY(window.Edt_AdaGore->hasFocus());
        // İ before U, as the Turkish alphabet has them (bytes put it after Z).
        QCOMPARE(window.Edt_UrunAdi->text(), u"İNCİR"_s);
        QCOMPARE(window.model().rowAt(1)->text(u"STK_ADI"_s), u"URUN 0000"_s);
        // Typed in small letters, shown in capitals. The first name beginning with URUN 02 is URUN
        // 0200, whose code is 869 followed by 200.
        QTest::keyClicks(window.Edt_AdaGore, u"urun 02"_s);
        QCOMPARE(window.Edt_AdaGore->text(), u"URUN 02"_s);
        QCOMPARE(window.Edt_UrunAdi->text(), u"URUN 0200"_s);
        QCOMPARE(window.Edt_BarkodNo->text(), u"869200"_s);
        window.Grd_Stok->scrollToBottom();
        // Reaching the bottom makes the model read on, so its row count grows past the first page.
        // The reading is driven by events, hence the wait.
        QTRY_VERIFY(window.model().rowCount() > StockListModel::pageRows);
        // Enter ends the name search and empties the box. No message may result, although the text
        // is no item's code; the check on messages at the end covers this.
        QTest::keyClick(window.Edt_AdaGore, Qt::Key_Return);
        QCOMPARE(window.Edt_AdaGore->text(), QString());
        QTest::keyClicks(window.Edt_BarkodaGore, u"555"_s);
        QCOMPARE(window.Edt_UrunAdi->text(), u"İNCİR"_s);
        QCOMPARE(window.Edt_Mevcutu->text(), u"7"_s);
        QVERIFY(dialogs.messages().isEmpty());
    }

    // "Yazdır" prints the window as every window does.
    void stockListPrintsTheWindow_data() { windowprint::addRows(); }
    void stockListPrintsTheWindow()
    {
        // The case is declared before the window and so outlives it, which matters because the
        // window is given the address of the case's printer setup.
        windowprint::Case c = windowprint::Case::fetch();
        // Removed so that a folder set in the environment of the test run cannot take part; the
        // case hands its own folder to the window below.
        qunsetenv("TEZVAN_PDF_DIR");
        stockItem(u"555"_s, u"İNCİR"_s).stock(7).add(*db);
        db->commit();
        CapsOn caps;
        TForm15 window(*db, dialogs, caps);
        window.setPdfFolder(c.folderSetting());
        window.setPrinterSetup(&c.setup);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Found by its object name. Renaming the button in the form would make findChild() return
        // null here.
        QTest::mouseClick(window.findChild<QPushButton*>(u"Btn_Yazdir"_s), Qt::LeftButton);
        c.verify(dialogs, u"İNCİR"_s);
    }

    // The record buttons walk the whole store while only pages around the
    // current row are read.
    void stockListNavigator()
    {
        // The same 300 items as in the list test, but nothing sorts before URUN 0000, so the
        // number in a name is also the item's position in the list.
        db->execute(u"EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 300) DO BEGIN "
                    "INSERT INTO STOK (STK_IDN, STOK_BARKOD, STK_ADI, KDV, STK_ALIS, STK_SATIS) VALUES "
                    "(GEN_ID(STOK_STK_IDN_GEN, 1), '869' || :I, 'URUN ' || LPAD(:I, 4, '0'), 0, 1, 2); "
                    "I = I + 1; END END"_s);
        db->commit();
        CapsOn caps;
        TForm15 window(*db, dialogs, caps);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        RecordNavigator* nav = window.Nav_Stok;
        // The list is for looking at items; its navigator does not offer to insert one.
        QVERIFY(!nav->button(RecordNavigator::Insert)->isVisible());
        QVERIFY(nav->button(RecordNavigator::Last)->isEnabled());
        // Clicks the real button instead of calling the navigator's press(), so the button's own
        // enabled state takes part, then checks which item is shown. At either end of the list the
        // item has to stay the same.
        const auto press = [&](RecordNavigator::Button b, const QString& shown) {
            QTest::mouseClick(nav->button(b), Qt::LeftButton);
            QCOMPARE(window.Edt_UrunAdi->text(), shown);
        };
        press(RecordNavigator::Prior, u"URUN 0000"_s);
        press(RecordNavigator::Next, u"URUN 0001"_s);
        press(RecordNavigator::Last, u"URUN 0299"_s);
        // Jumping to the end reads one page there instead of everything before it: 300 rows exist,
        // but the model holds a single page.
        QCOMPARE(window.model().rowCount(), StockListModel::pageRows);
        press(RecordNavigator::Next, u"URUN 0299"_s);
        press(RecordNavigator::Prior, u"URUN 0298"_s);
        press(RecordNavigator::First, u"URUN 0000"_s);
        // Walks to the last row of the first page. The next press, written out as URUN 0060, has
        // to read beyond it, which holds as long as a page has 60 rows; changing pageRows means
        // changing that name.
        for (int i = 1; i < StockListModel::pageRows; ++i)
            press(RecordNavigator::Next, u"URUN %1"_s.arg(i, 4, 10, QChar(u'0')));
        // Past the page read so far.
        press(RecordNavigator::Next, u"URUN 0060"_s);

        // From an item found by a search, back over the start of the page read.
        QTest::keyClicks(window.Edt_AdaGore, u"URUN 02"_s);
        QCOMPARE(window.Edt_UrunAdi->text(), u"URUN 0200"_s);
        // The search began reading at URUN 0200, so the row before it is not in the model yet and
        // has to be fetched. Going forward again must neither skip nor repeat a row.
        press(RecordNavigator::Prior, u"URUN 0199"_s);
        press(RecordNavigator::Next, u"URUN 0200"_s);

        // The new name still sorts between URUN 0200 and URUN 0201, so the item keeps its place
        // and Refresh has to show it with the changed name.
        db->execute(u"UPDATE STOK SET STK_ADI = 'URUN 0200 YENI' WHERE STK_ADI = 'URUN 0200'"_s);
        db->commit();
        press(RecordNavigator::Refresh, u"URUN 0200 YENI"_s);
        QVERIFY(dialogs.errors().isEmpty());
    }

    // Each picture does what the button it stands for does.
    void stockWindowPictures_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("asked"); // the first question it leads to
        QTest::newRow("new/edit") << u"Img_YeniUrun"_s << u"barkod"_s;
        QTest::newRow("picture key") << u"Img_ResimliTus"_s << u"tuş no"_s;
        // The texts are compared to the letter, including the leading blank and the double blank
        // in this one.
        QTest::newRow("negative stock")
            << u"Img_EksiSifirla"_s << u" DİKKAT TÜM  EKSİ STOK MEVCUTU SAYILARI SIFIRLANACAK !!!!!!!!!"_s;
    }
    void stockWindowPictures()
    {
        QFETCH(QString, picture);
        QFETCH(QString, asked);
        FixedClock clock{QDateTime(QDate(2026, 12, 21), QTime(9, 0))};
        CapsOn caps;
        TFrmStok window(*db, dialogs, clock, caps, u"/tmp"_s);
        window.show();
        // With no item being entered there is nothing to save, so the picture is hidden.
        QVERIFY(!window.Img_Kaydet->isVisible());
        // Zeroing negative stock asks a yes or no question, the other two ask for a text, so the
        // scripted answer has to be of the matching kind. All three are turned down, because the
        // test is about the question and not what follows it.
        if (picture == u"Img_EksiSifirla")
            dialogs.answerNo();
        else
            dialogs.answerCancel();
        QTest::mouseClick(window.findChild<QToolButton*>(picture), Qt::LeftButton);
        // Guards the next line: first() must not be called on an empty list.
        QVERIFY(!dialogs.shown().isEmpty());
        QCOMPARE(dialogs.shown().first().text, asked);
    }

    // The record buttons walk the items in name order; while an item is being
    // corrected only cancel and refresh answer.
    void stockWindowNavigator()
    {
        FixedClock clock{QDateTime(QDate(2026, 12, 21), QTime(9, 0))};
        CapsOn caps;
        // Stored out of name order, as the walk below has to give AYRAN, BULGUR, CAY.
        for (const auto& [code, name] :
             {std::pair{u"3"_s, u"CAY"_s}, {u"1"_s, u"AYRAN"_s}, {u"2"_s, u"BULGUR"_s}})
            stockItem(code, name).type(u"ADET"_s).prices(1, 2).stock(5).add(*db);
        db->commit();
        TFrmStok window(*db, dialogs, clock, caps, u"/tmp"_s);
        window.show();
        RecordNavigator* nav = window.Nav_Stok;
        QVERIFY(!nav->button(RecordNavigator::Insert)->isVisible());
        nav->press(RecordNavigator::First);
        QCOMPARE(window.Edt_Adi->text(), u"AYRAN"_s);
        nav->press(RecordNavigator::Next);
        QCOMPARE(window.Edt_Adi->text(), u"BULGUR"_s);
        nav->press(RecordNavigator::Last);
        QCOMPARE(window.Edt_Adi->text(), u"CAY"_s);
        nav->press(RecordNavigator::Prior);
        QCOMPARE(window.Edt_Adi->text(), u"BULGUR"_s);
        // There is nothing to cancel while items are merely looked at.
        QVERIFY(!nav->button(RecordNavigator::Cancel)->isEnabled());

        // The button for a new item also opens an existing one: code 1 is stored, so AYRAN is
        // loaded for correction. From here on moving is blocked, since leaving the item would
        // raise the question of the unsaved text.
        dialogs.answerText(u"1"_s);
        QTest::mouseClick(window.Btn_YeniUrun, Qt::LeftButton);
        QCOMPARE(window.Edt_Adi->text(), u"AYRAN"_s);
        QVERIFY(!nav->button(RecordNavigator::Next)->isEnabled());
        QVERIFY(nav->button(RecordNavigator::Cancel)->isEnabled());
        QTRY_VERIFY(window.Edt_Adi->hasFocus());
        // An unsaved change, which Cancel has to drop: the table is read below and must still say
        // AYRAN.
        QTest::keyClicks(window.Edt_Adi, u"X"_s);
        nav->press(RecordNavigator::Cancel);
        QVERIFY(!window.Btn_Kaydet->isVisible());
        QVERIFY(nav->button(RecordNavigator::Next)->isEnabled());
        QCOMPARE(db->queryOne(u"SELECT STK_ADI FROM STOK WHERE STOK_BARKOD = '1'"_s)->text(u"STK_ADI"_s),
                 u"AYRAN"_s);
        // Lbl_UrunSayisi shows the number of items in the store, three here, unchanged by the
        // cancelled correction.
        nav->press(RecordNavigator::Refresh);
        QCOMPARE(window.Lbl_UrunSayisi->text(), u"3"_s);
    }

    // "Etiket bas" prints the current item's shelf label as the label program lays it
    // out, and the label program then counts the item's new price as labelled.
    void stockWindowPrintsTheItemsLabel()
    {
        FixedClock clock{QDateTime(QDate(2026, 12, 21), QTime(9, 0))};
        CapsOn caps;
        stockItem(u"8690000000012"_s, u"AYRAN"_s).type(u"ADET"_s).prices(1, 2).add(*db);
        db->commit();
        const QString folder = testdb::tempFolder();
        // The layout the label is printed with. Unit price and origin are given values here
        // because the printed text is searched for both further down.
        LabelSettings label;
        label[LabelSettings::BarkodGenislik] = 50;
        label[LabelSettings::BarkodYukseklik] = 16;
        label[LabelSettings::EtiketY] = 124;
        label[LabelSettings::FiyatY] = 6;
        label[LabelSettings::BarkodY] = 16;
        label[LabelSettings::BirimFiyat] = 1;
        label[LabelSettings::BirimFiyatY] = 11;
        label[LabelSettings::Mensei] = 1;
        label[LabelSettings::MenseiX] = 36;
        label[LabelSettings::MenseiY] = 1;
        const LabelSettingsFile settings(QDir(folder).filePath(u"Settings.ini"_s));
        // The window is handed the settings file, not these values, so the file has to be written
        // before anything is printed.
        QVERIFY(settings.write(label));
        // The output and the settings are created before the window and so outlive it. The PDF
        // goes to this test's own folder, and lastPdf() tells where.
        ReportOutput output(dialogs);
        output.setPdfFolderSetting(QDir(folder).filePath(u"pdf"_s));
        TFrmStok window(*db, dialogs, clock, caps, u"/tmp"_s);
        // Gives the window what it needs to print labels; the label button is expected to be
        // visible further down.
        window.offerLabels(output, settings);
        window.show();
        dialogs.answerText(u"8690000000012"_s);
        QTest::mouseClick(window.Btn_YeniUrun, Qt::LeftButton);
        // Selects the old price so that typing replaces it instead of adding to it.
        window.Edt_Satis1->selectAll();
        QTest::keyClicks(window.Edt_Satis1, u"2,25"_s);
        QTest::keyClicks(window.Edt_NetMiktar, u"500 ml"_s);
        QTest::keyClicks(window.Edt_Mensei, u"Bolu"_s);
        // Saving ends with the question whether another item follows. The answer has to be waiting
        // before the click.
        dialogs.answerNo();
        QTest::mouseClick(window.Btn_Kaydet, Qt::LeftButton);
        // The price went from 2 to 2,25, so the item now counts as one whose shelf label is out of
        // date.
        QCOMPARE(ChangedPrices(*db).items(u"ADET"_s).size(), 1);
        QCOMPARE(window.Edt_NetMiktar->text(), u"500 ML"_s); // as stored

        QVERIFY(window.Btn_EtiketBas->isVisible());
        QTest::mouseClick(window.Btn_EtiketBas, Qt::LeftButton);
        // Checked before the PDF is read; on failure the messages shown by the dialogs are
        // printed, as they may tell why no file was made.
        QVERIFY2(QFileInfo(output.lastPdf()).isFile(), qPrintable(dialogs.messages().join(u'\n')));
        const QString text = testpdf::text(output.lastPdf());
        QVERIFY2(text.contains(u"AYRAN"_s) && text.contains(u"2,25"_s), qPrintable(text));
        // The unit price is worked out from the net amount: 2,25 for 500 ml is 4,50 for a litre.
        QVERIFY2(text.contains(u"Birim Fiyat 4,50 TL/lt"_s) && text.contains(u"Menşei Bolu"_s),
                 qPrintable(text));
        // Printing the label settles the price change, so the list that held one item after saving
        // is empty now.
        QCOMPARE(ChangedPrices(*db).items(u"ADET"_s).size(), 0);
    }

    // "Kaydet"'s picture shows and saves with it.
    void stockWindowSavePicture()
    {
        FixedClock clock{QDateTime(QDate(2026, 12, 21), QTime(9, 0))};
        CapsOn caps;
        stockItem(u"8693"_s, u"SU"_s).type(u"ADET"_s).prices(1, 2).stock(5).add(*db);
        db->commit();
        TFrmStok window(*db, dialogs, clock, caps, u"/tmp"_s);
        window.show();
        dialogs.answerText(u"8693"_s);
        // The code is stored, so the picture opens the item for correction, which brings up the
        // picture for saving.
        QTest::mouseClick(window.Img_YeniUrun, Qt::LeftButton);
        QVERIFY(window.Img_Kaydet->isVisible());
        QTRY_VERIFY(window.Edt_Adi->hasFocus());
        // Without the selection the typed name would be added to SU.
        window.Edt_Adi->selectAll();
        QTest::keyClicks(window.Edt_Adi, u"SODA"_s);
        dialogs.answerNo(); // no further item
        QTest::mouseClick(window.Img_Kaydet, Qt::LeftButton);
        QCOMPARE(db->queryOne(u"SELECT STK_ADI FROM STOK WHERE STOK_BARKOD = '8693'"_s)->text(u"STK_ADI"_s),
                 u"SODA"_s);
        // Saving ends the correction, and the picture goes with it.
        QVERIFY(!window.Img_Kaydet->isVisible());
    }

    // A new item entered with Enter from field to field, saved on leaving the group.
    void stockWindowNewItemByEnterWalk()
    {
        // The group must be in the table for findText() to pick it later; a missing one would give
        // -1 and leave the combo box without a choice.
        db->execute(u"INSERT INTO GRUB (GRUBIDN, GRUP_ADI) VALUES (GEN_ID(GRUB_GRUBIDN_GEN, 1), 'İÇECEK')"_s);
        db->commit();
        FixedClock clock{QDateTime(QDate(2026, 12, 21), QTime(9, 0))};
        CapsOn caps;
        TFrmStok window(*db, dialogs, clock, caps, u"/tmp"_s);
        QSignalSpy closed(&window, &TFrmStok::closed);
        window.show();
        checkNames(&window);
        QTRY_VERIFY(window.Btn_YeniUrun->hasFocus());
        QVERIFY(!window.Btn_Kaydet->isVisible());
        // The store starts without items, so the count can be checked again as 1 after saving.
        QCOMPARE(window.Lbl_UrunSayisi->text(), u"0"_s);

        // No item has this code, so an empty new item is opened with the code already filled in
        // and the focus on its name.
        dialogs.answerText(u"8691"_s);
        QTest::mouseClick(window.Btn_YeniUrun, Qt::LeftButton);
        QTRY_VERIFY(window.Edt_Adi->hasFocus());
        QVERIFY(window.Btn_Kaydet->isVisible());
        QVERIFY(window.Btn_GrupGir->isVisible());
        QCOMPARE(window.Edt_Barkod->text(), u"8691"_s);
        // Waits for the field to have the focus before typing. This is also the test of the walk:
        // if Enter moved to another field, the wait for the expected one would run out.
        const auto typeAndEnter = [&](QWidget* w, const QString& text) {
            QTRY_VERIFY(w->hasFocus());
            QTest::keyClicks(w, text);
            QTest::keyClick(w, Qt::Key_Return);
        };
        typeAndEnter(window.Edt_Adi, u"AYRAN"_s);
        typeAndEnter(window.Edt_Alis, u"2"_s);
        typeAndEnter(window.Edt_Satis1, u"3,5"_s);
        // An empty text stands for pressing Enter alone, which passes over the field as it is.
        typeAndEnter(window.Edt_Satis2, QString());
        QTRY_VERIFY(window.Cmb_SatisTuru->hasFocus());
        window.Cmb_SatisTuru->setCurrentIndex(0);
        QTest::keyClick(window.Cmb_SatisTuru, Qt::Key_Return);
        typeAndEnter(window.Edt_MinStok, u"a5"_s); // the letter is refused by the box
        QCOMPARE(window.Edt_MinStok->text(), u"5"_s);
        typeAndEnter(window.Edt_MaxStok, QString());
        typeAndEnter(window.Edt_KolideAdet, QString());
        typeAndEnter(window.Edt_StokMevcut, u"24"_s);
        QTRY_VERIFY(window.Cmb_Kdv->hasFocus());
        // The rate is set as free text, as if typed, not chosen from the entries of the box.
        window.Cmb_Kdv->setEditText(u"18"_s);
        QTest::keyClick(window.Cmb_Kdv, Qt::Key_Return);
        QTRY_VERIFY(window.Cmb_Grup->hasFocus());
        window.Cmb_Grup->setCurrentIndex(window.Cmb_Grup->findText(u"İÇECEK"_s));
        // Enter on the group is the last step and saves the item, after which another one is
        // offered. The No has to be queued before that key.
        dialogs.answerNo();
        QTest::keyClick(window.Cmb_Grup, Qt::Key_Return);

        // Read back from the table, so the values have gone through the window's conversion from
        // text: 3,5 is stored as 3.5.
        const auto r = db->queryOne(u"SELECT * FROM STOK WHERE STOK_BARKOD = '8691'"_s);
        QVERIFY(r);
        QCOMPARE(r->text(u"STK_ADI"_s), u"AYRAN"_s);
        QCOMPARE(r->number(u"STK_SATIS"_s), 3.5);
        QCOMPARE(r->number(u"KDV"_s), 18.0);
        QCOMPARE(r->number(u"MINSTOK"_s), 5.0);
        QCOMPARE(r->number(u"STOK_MEVCUTU"_s), 24.0);
        QCOMPARE(r->text(u"STK_GRUBU"_s), u"İÇECEK"_s);
        // The window shows the key the new row was given.
        QCOMPARE(window.Edt_StokNo->text(), QString::number(r->integer(u"STK_IDN"_s)));
        QCOMPARE(window.Lbl_UrunSayisi->text(), u"1"_s);
        QVERIFY(!window.Btn_Kaydet->isVisible());
        QTRY_VERIFY(window.Btn_YeniUrun->hasFocus());

        QTest::mouseClick(window.Btn_StokDegeri, Qt::LeftButton);
        // Stock is valued at the purchase price: 24 pieces at 2 make 48. At the selling price of
        // 3,5 it would be 84.
        QCOMPARE(window.Lbl_StokDegeri->text(), u"48"_s);
        // Sent to the window itself, not to a field: Escape closes it and emits closed once.
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(closed.size(), 1);
        QVERIFY(!window.isVisible());
    }

    // Boxes come and go during the Enter walk; one field at a time is yellow, the one with the focus.
    void stockWindowOneYellowFieldAfterBoxes()
    {
        FixedClock clock{QDateTime(QDate(2026, 12, 21), QTime(9, 0))};
        CapsOn caps;
        // Puts modal boxes between the window and the script. Answers are still queued in
        // `dialogs`, and messages are still read from it.
        ModalDialogs boxes(dialogs);
        TFrmStok window(*db, boxes, clock, caps, u"/tmp"_s);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // After a box closes, the window becomes active again and the focus events follow. Both
        // have to be finished before colours are checked, otherwise a field could still show its
        // earlier state.
        const auto settle = [&] {
            QTRY_VERIFY(window.isActiveWindow());
            QCoreApplication::processEvents();
        };
        dialogs.answerText(u"8691"_s);
        QTest::mouseClick(window.Btn_YeniUrun, Qt::LeftButton);
        settle();
        QCOMPARE(widgetcheck::yellowFields(&window), QStringList{u"Edt_Adi"_s});
        // The pair type is spelled out because the fields have to be held as plain widgets. A
        // purchase price of 2 against a selling price of 1 brings on the warning at the end.
        for (auto [w, text] : {std::pair<QWidget*, QString>{window.Edt_Adi, u"AYRAN"_s},
                               {window.Edt_Alis, u"2"_s},
                               {window.Edt_Satis1, u"1"_s},
                               {window.Edt_Satis2, QString()}}) {
            QTRY_VERIFY(w->hasFocus());
            QTest::keyClicks(w, text);
            QTest::keyClick(w, Qt::Key_Return);
        }
        QTRY_VERIFY(window.Cmb_SatisTuru->hasFocus());
        window.Cmb_SatisTuru->setCurrentIndex(0);
        for (QWidget* w :
             {static_cast<QWidget*>(window.Cmb_SatisTuru), static_cast<QWidget*>(window.Edt_MinStok),
              static_cast<QWidget*>(window.Edt_MaxStok), static_cast<QWidget*>(window.Edt_KolideAdet),
              static_cast<QWidget*>(window.Edt_StokMevcut), static_cast<QWidget*>(window.Cmb_Kdv)}) {
            QTRY_VERIFY(w->hasFocus());
            // The names of the yellow fields are joined into one text, so a second yellow field,
            // or none, fails the comparison as surely as a wrong one.
            QCOMPARE(widgetcheck::yellowFields(&window).join(u","_s), w->objectName());
            QTest::keyClick(w, Qt::Key_Return);
        }
        QTRY_VERIFY(window.Cmb_Grup->hasFocus());
        // Saved below cost: a warning, then the next item is asked for.
        dialogs.answerYes();
        // Queued in the order of the questions: Yes to another item, then that item's code.
        dialogs.answerText(u"8692"_s);
        QTest::keyClick(window.Cmb_Grup, Qt::Key_Return);
        settle();
        // The next item has been opened straight away, so the yellow field is again its name and
        // the group box has lost its colour.
        QVERIFY(window.Edt_Adi->hasFocus());
        QCOMPARE(widgetcheck::yellowFields(&window), QStringList{u"Edt_Adi"_s});
        QCOMPARE(dialogs.messages(),
                 QStringList{
                     u"Alış fiyatı satış fiyatından daha yüksek  bilerek girmediyseniz lütfen düzeltin"_s});
    }

    // "Stok İncele" opens the export window modally over the stock window.
    void stockExamineOpensTheExportWindow()
    {
        // Points the program to a settings file in a temporary folder before the windows are
        // built, keeping the settings of the machine out of the test.
        qputenv("TEZVAN_SETTINGS", (testdb::tempFolder() + u"/Tezvan.ini"_s).toUtf8());
        stockItem(u"8691"_s, u"AYRAN"_s).add(*db);
        db->commit();
        FixedClock clock;
        CapsOn caps;
        TFrmStok window(*db, dialogs, clock, caps, u"/tmp"_s);
        window.show();
        QString seen;
        // A value no model can report, so the test fails if the export window was never looked at.
        int rows = -1;
        // The click further down does not return while the modal window is open, so the look
        // inside has to be queued first. The timer fires in the modal window's own event loop,
        // reads the title and the row count, and closes the window, which lets the click return.
        QTimer::singleShot(0, &window, [&] {
            auto* exportWindow = qobject_cast<TForm20*>(QApplication::activeModalWidget());
            if (!exportWindow)
                return;
            seen = exportWindow->windowTitle();
            rows = exportWindow->Grd_Stok->model()->rowCount();
            QTest::mouseClick(exportWindow->Btn_Kapat, Qt::LeftButton);
        });
        QTest::mouseClick(window.Btn_StokIncele, Qt::LeftButton);
        QCOMPARE(seen, u"Excel e Aktar "_s);
        QCOMPARE(rows, 1);
        // Closing the export window must leave the stock window open beneath it.
        QVERIFY(window.isVisible());
        // The variable belongs to the whole process and would otherwise reach any code run after
        // this test.
        qunsetenv("TEZVAN_SETTINGS");
    }
};

// Needs a full QApplication, because real windows are shown and receive mouse and keyboard events.
QTEST_MAIN(TestStockWindows)
#include "tst_stockwindows.moc"
