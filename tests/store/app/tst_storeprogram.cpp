/*
 * Runs the store program from splash and login through the menu to the sales screen, the reports
 * and the exit. Most tests build a Program from the harness in this process, sign in and work the
 * real windows; its dialogs take queued answers and record what was shown, and its end object
 * records exit codes, so a test can look at the program after it has ended. The last two start the
 * built executable through RunningProgram, since being killed or sent SIGTERM can only be tried on
 * a separate process. A Program must be started before signing in, and the menu must be visible
 * before it is used.
 */
#include "PdfText.h"
#include "StockItems.h"
#include "common/platform/Launcher.h"
#include "common/platform/SingleInstance.h"
#include "common/report/windows/ReportPreview.h"
#include "common/ui/windows/RecordNavigator.h"
#include "store/app/SalesHandOver.h"
#include "store/app/StoreProgram.h"
#include "store/cash/lists/windows/TForm18.h"
#include "store/sales/windows/UntAnapas.h"
#include "store/shell/LaunchAfterExit.h"
#include "store/shell/LoginScreen.h"
#include "store/shell/MainMenu.h"
#include "store/shell/ProgramExit.h"
#include "store/shell/windows/TForm22.h"
#include "store/shell/windows/Tanamenu.h"
#include "store/shell/windows/sifreiste.h"
#include "tests/store/shell/ProgramHarness.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace shelltest;
using namespace Qt::StringLiterals;

class TestStoreProgram : public QObject {
    Q_OBJECT
private slots:
    void startsWithSplashAndLogin();
    void rightPasswordAndEnterShowsTheMenu();
    void threeWrongPasswordsEndTheProgram();
    void escapeEndsTheProgram();
    void navigatorKeepsThePasswordButtonsClearIt();
    void sonrakiTwiceOnTheLastUser();
    void salesScreenOpensOnTheDataPath();
    void typedPathOpensTheSalesScreen();
    void wrongDataPathKeepsTheMenu();
    void menuBarOpensTheSalesScreenReadyToScan();
    void salesScreenCloseEndsTheProgram();
    void salesScreenOpensTheDayAClosedDayLeft();
    void reportsReadTheDataPathAndReturnToTheMenu();
    void switchedOnReceiptPrintsIntoThePdfFolder();
    void secondCopyIsRefused();
    void startUpBoxesAreNotHiddenByTheSplash_data();
    void startUpBoxesAreNotHiddenByTheSplash();
    void runningProgramRefusesASecondCopyUntilKilled();
    void sigtermEndsTheRunningProgramInOrder();
};

void TestStoreProgram::startsWithSplashAndLogin()
{
    Program p;
    QVERIFY(p.start());
    QCOMPARE(QGuiApplication::applicationDisplayName(), u"Tezvan"_s);
    QVERIFY(p.login()->isVisible());
    QVERIFY(p.login()->windowTitle().startsWith(u"Kullanıcı Şifre Girişi"_s));
    // The title may name the screen and more, but must never give away the password.
    QVERIFY(!p.login()->windowTitle().contains(testdb::adminPassword));
    QCOMPARE(p.login()->Edt_Sifre->echoMode(), QLineEdit::Password);
    QVERIFY(!p.menu()->isVisible());
    // The splash goes once the login window is active, with the focus in the password box.
    QTRY_VERIFY(!p.program->splash()->isVisible());
    QTRY_VERIFY(p.login()->Edt_Sifre->hasFocus());
    QCOMPARE(p.login()->Edt_Kullanici->text(), testdb::adminUser);
    // The user is picked with the buttons or the navigator, not typed.
    QVERIFY(p.login()->Edt_Kullanici->isReadOnly());
    QVERIFY(p.dialogs.shown().isEmpty());
}

void TestStoreProgram::rightPasswordAndEnterShowsTheMenu()
{
    Program p;
    QVERIFY(p.start());
    p.signIn();
    QTRY_VERIFY(p.menu()->isVisible());
    QVERIFY(!p.login()->isVisible());
    // Either state will do, since with both Enter opens the sales screen.
    QVERIFY(p.menu()->Btn_Satis->hasFocus() || p.menu()->Btn_Satis->isDefault());
    // The path box starts with the store's own database; the tests that want another one type over
    // it.
    QCOMPARE(p.menu()->Edt_Yol->text(), p.store.database);
    QCOMPARE(p.program->menu()->signedInUser().userName, testdb::adminUser);
    QVERIFY(!p.end.ended());
}

void TestStoreProgram::threeWrongPasswordsEndTheProgram()
{
    Program p;
    QVERIFY(p.start());
    // The three tries together bring up one box, the warning about the last chance. After the
    // third the program ends with code 0, and neither window is left on the screen.
    for (const QString& wrong : {u"x"_s, u"y"_s, u"z"_s})
        p.signIn(wrong);
    QCOMPARE(p.dialogs.messages(),
             QStringList{u"son hakkınız yanlış değer girerseniz\nprogram kapatılaçak !!!!"_s});
    QCOMPARE(p.end.codes, QList<int>{0});
    QVERIFY(!p.login()->isVisible());
    QVERIFY(!p.menu()->isVisible());
}

void TestStoreProgram::escapeEndsTheProgram()
{
    Program p;
    QVERIFY(p.start());
    // The login window gets the focus only after the splash has gone; a key sent earlier would not
    // test what a user meets.
    QTRY_VERIFY(p.login()->Edt_Sifre->hasFocus());
    QTest::keyClick(p.login()->Edt_Sifre, Qt::Key_Escape);
    QCOMPARE(p.end.codes, QList<int>{0});
    QVERIFY(p.program->programExit()->hasRun());
    QVERIFY(!p.login()->isVisible());
}

void TestStoreProgram::navigatorKeepsThePasswordButtonsClearIt()
{
    Program p;
    QVERIFY(p.start());
    QTRY_VERIFY(p.login()->Edt_Sifre->hasFocus());
    QTest::keyClicks(p.login()->Edt_Sifre, u"ad1"_s);
    // Two ways to change the user that treat a half-typed password differently: the navigator
    // leaves "ad1" standing, in the field and in passwordText(), while the button beneath empties
    // it and puts the focus back.
    p.login()->Nav_Kullanici->press(RecordNavigator::Next);
    QCOMPARE(p.login()->Edt_Kullanici->text(), u"AYSE"_s);
    QCOMPARE(p.login()->Edt_Sifre->text(), u"ad1"_s);
    QCOMPARE(p.program->login()->passwordText(), u"ad1"_s);
    QTest::mouseClick(p.login()->Btn_Onceki, Qt::LeftButton);
    QCOMPARE(p.login()->Edt_Kullanici->text(), testdb::adminUser);
    QCOMPARE(p.login()->Edt_Sifre->text(), QString());
    QVERIFY(p.login()->Edt_Sifre->hasFocus());
}

void TestStoreProgram::sonrakiTwiceOnTheLastUser()
{
    Program p;
    QVERIFY(p.start());
    QTRY_VERIFY(p.login()->Edt_Sifre->hasFocus());
    QTest::mouseClick(p.login()->Btn_Sonraki, Qt::LeftButton); // to AYSE, the last user
    // The first press beyond the last user passes without a box. The second, after "ay" has been
    // typed, brings the message, keeps AYSE and still empties the password.
    QTest::mouseClick(p.login()->Btn_Sonraki, Qt::LeftButton);
    QVERIFY(p.dialogs.shown().isEmpty());
    QTest::keyClicks(p.login()->Edt_Sifre, u"ay"_s);
    QTest::mouseClick(p.login()->Btn_Sonraki, Qt::LeftButton);
    QCOMPARE(p.dialogs.messages(), QStringList{u"son kayıttasınız "_s});
    QCOMPARE(p.dialogs.shown().first().caption, u"dikkat"_s);
    QCOMPARE(p.login()->Edt_Kullanici->text(), u"AYSE"_s);
    QCOMPARE(p.login()->Edt_Sifre->text(), QString());
}

void TestStoreProgram::salesScreenOpensOnTheDataPath()
{
    Program p;
    QVERIFY(p.start());
    p.signIn();
    QTRY_VERIFY(p.menu()->isVisible());
    // Sent to the menu window itself, so it also proves that the sales button is the default one.
    QTest::keyClick(p.menu(), Qt::Key_Return); // the default button
    SalesHandOver* sales = p.program->sales();
    QVERIFY(sales->window());
    QTRY_VERIFY(sales->window()->isVisible());
    QVERIFY(!p.menu()->isVisible());
    QVERIFY(!p.program->splash()->isVisible());
    // Both sides are compared in the form resolveLocal() gives, not as the path was written in the
    // box.
    QCOMPARE(sales->database().path(), DatabasePath::resolveLocal(p.store.database));
    QTRY_VERIFY(sales->window()->Edt_Barkod->hasFocus());
    // The serial links' ports are offered in the side menu, both closed.
    for (const QString& name : {u"Btn_TeraziPort"_s, u"Btn_YazarkasaPort"_s}) {
        // Looked up by object name, so the pointer is tested first: a missing button fails with
        // its name instead of crashing the test.
        const auto* b = sales->window()->findChild<QPushButton*>(name);
        QVERIFY2(b && b->isVisible(), qPrintable(name));
    }
    QCOMPARE(sales->window()->findChild<QLabel*>(u"Lbl_PortDurum"_s)->text(), u"Port Kapalı"_s);
    QVERIFY(!sales->devices().scaleConnected());
    // All of it, the cash desk's buttons and the ports included, fits a 1024 x 768 screen.
    const QSize least = sales->window()->minimumSizeHint();
    QVERIFY2(least.width() <= 1024 && least.height() <= 768,
             qPrintable(u"%1 x %2"_s.arg(least.width()).arg(least.height())));
    QCOMPARE(p.capsLockCalls, 1);
    // The menu is hidden by now, so isVisible() would be false for every button on it.
    // isVisibleTo() asks whether this one would show if the menu did.
    QVERIFY(!p.menu()->Btn_Kullanici->isVisibleTo(p.menu()));
    // The cashier at the sales screen is the one who signed in.
    QCOMPARE(sales->screen()->user().userName, testdb::adminUser);
    QVERIFY(p.dialogs.errors().isEmpty());
}

void TestStoreProgram::typedPathOpensTheSalesScreen()
{
    Program p;
    const QString other = testdb::freshCopy(testdb::Template::Demo);
    QVERIFY(p.start());
    p.signIn();
    QTRY_VERIFY(p.menu()->isVisible());
    // Selected first so that the typed path replaces the old one instead of being added to it.
    p.menu()->Edt_Yol->selectAll();
    QTest::keyClicks(p.menu()->Edt_Yol, other);
    QTest::mouseClick(p.menu()->Btn_Satis, Qt::LeftButton);
    // window() may still be null, so it is tested before its visibility on each retry.
    QTRY_VERIFY(p.program->sales()->window() && p.program->sales()->window()->isVisible());
    QCOMPARE(p.program->sales()->database().path(), DatabasePath::resolveLocal(other));
    // The typed path counts for this opening only: the YOL stored in VERI remains the store's own
    // database.
    QCOMPARE(column(p.store.database, u"select * from VERI"_s, u"YOL"_s), QStringList{p.store.database});
}

// Mended: "PARAKENDE SATIS" on the menu bar opened the sales screen and left
// its sub-menu open over it, which took the first scan.
void TestStoreProgram::menuBarOpensTheSalesScreenReadyToScan()
{
    Program p;
    {
        // A connection of its own, limited to this block and committed, so the item is in the
        // store before the program starts and reads it.
        Database db;
        db.open(p.store.database, testdb::password());
        stockItem(u"8690000000011"_s, u"ÇAY 500 G"_s).type(u"ADET"_s).prices(10, 12.5).stock(20).add(db);
        db.commit();
    }
    QVERIFY(p.start());
    p.signIn();
    QTRY_VERIFY(p.menu()->isVisible());
    QMenuBar* bar = p.menu()->menuBar();
    // A menu title is not a widget that could be clicked, so the click goes to the bar, at the
    // centre of the area the title takes up.
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(p.menu()->Mnu_ParakendeSatis->menuAction()).center());
    QTRY_VERIFY(p.program->sales()->window() && p.program->sales()->window()->isVisible());
    TAnaform* w = p.program->sales()->window();
    QTRY_VERIFY(!p.menu()->Mnu_ParakendeSatis->isVisible());
    // An open popup gets the keyboard before the focused field does, so the scan below would end
    // up in the menu.
    QVERIFY(!QApplication::activePopupWidget());
    QTRY_VERIFY(w->Edt_Barkod->hasFocus());
    // Where the keyboard sends them, as a scanner types.
    QTest::keyClicks(static_cast<QWidget*>(nullptr), u"8690000000011"_s);
    // With no widget given, QTest sends the key to an open popup or else to the focused widget.
    // The cast is needed because keyClick() also takes a QWindow*, and a bare nullptr would fit
    // both. Enter closes the code, and the item must become the one row of the sale.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    QTRY_COMPARE(w->Grd_Satis->model()->rowCount(), 1);
    QVERIFY(p.dialogs.errors().isEmpty());
}

void TestStoreProgram::wrongDataPathKeepsTheMenu()
{
    Program p;
    QVERIFY(p.start());
    p.signIn();
    QTRY_VERIFY(p.menu()->isVisible());
    p.menu()->Edt_Yol->selectAll();
    // A file that does not exist, in a folder that does. The failure must cost one error box and
    // nothing else: the menu stays, no sales window is made and the splash does not come back.
    QTest::keyClicks(p.menu()->Edt_Yol, p.store.folder + u"/yok.gdb"_s);
    QTest::mouseClick(p.menu()->Btn_Satis, Qt::LeftButton);
    QCOMPARE(p.dialogs.errors().size(), 1);
    QVERIFY(p.menu()->isVisible());
    QVERIFY(!p.program->splash()->isVisible());
    QVERIFY(!p.program->sales()->window());
}

void TestStoreProgram::reportsReadTheDataPathAndReturnToTheMenu()
{
    Program p;
    // The number of files in it is checked exactly further down, so the folder has to start out
    // empty.
    p.pdfFolder = testdb::tempFolder();
    const QString other = testdb::freshCopy(testdb::Template::Demo);
    QVERIFY(p.start());
    p.signIn();
    QTRY_VERIFY(p.menu()->isVisible());
    p.menu()->Edt_Yol->selectAll();
    QTest::keyClicks(p.menu()->Edt_Yol, other);
    QTest::mouseClick(p.menu()->Btn_Raporlar, Qt::LeftButton);
    // The program object is not asked for this window; it is searched for among the top-level
    // windows, and only a visible one counts.
    TForm18* reports = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* r = qobject_cast<TForm18*>(w); r && r->isVisible())
            reports = r;
    QVERIFY(reports);
    QVERIFY(!p.menu()->isVisible());
    // The list opens in the preview, which prints it into the PDF folder.
    QTimer::singleShot(0, reports, [] {
        auto* preview = qobject_cast<ReportPreview*>(QApplication::activeModalWidget());
        QVERIFY(preview);
        QTest::mouseClick(preview->Btn_Yazdir, Qt::LeftButton);
        preview->close();
    });
    QTest::mouseClick(reports->Btn_CariListesi, Qt::LeftButton);
    const QStringList files = QDir(p.pdfFolder).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const QString text = testpdf::text(QDir(p.pdfFolder).filePath(files.first()));
    // The names are looked for in the printed text. They have to come from the Demo copy typed
    // into the path box.
    QVERIFY2(text.contains(u"AYŞE YILMAZ"_s) && text.contains(u"MEHMET ÖZTÜRK"_s), qPrintable(text));
    // Escape leaves the reports, and the hidden menu has to come back by itself.
    QTest::keyClick(reports, Qt::Key_Escape);
    QTRY_VERIFY(p.menu()->isVisible());
    QVERIFY(p.dialogs.errors().isEmpty());
}

// The program ended right after a day end's commit: the day is closed, the
// book zeroed, no opening cash. The sales screen asks it as it opens.
void TestStoreProgram::salesScreenOpensTheDayAClosedDayLeft()
{
    Program p;
    {
        // The state is written and committed before the program starts, so the sales screen finds
        // it as it would after a real break.
        Database db;
        db.open(p.store.database, testdb::password());
        const QDateTime yesterday(QDate::currentDate().addDays(-1), QTime(0, 0));
        db.execute(u"INSERT INTO GUNGUNSATIS (TARIH, NAKIT, TUTAR, KASIYER) VALUES (?, 250, 250, 'AYSE')"_s,
                   {yesterday});
        // The newest cash-book row, with balance and total at zero and dated yesterday; nothing
        // has been entered for today.
        db.execute(
            u"INSERT INTO KASA (KASID, TARIH, ISLEMTUR, BAKIYE, TOPLAM) VALUES (?, ?, 'Giris', 0, 0)"_s,
            {db.nextKey(u"KASA_KASID_GEN1"_s), yesterday});
        db.commit();
    }
    QVERIFY(p.start());
    p.signIn();
    QTRY_VERIFY(p.menu()->isVisible());
    // Queued before Enter, since the amount is asked while the sales screen is opening.
    p.dialogs.answerText(u"80"_s);
    QTest::keyClick(p.menu(), Qt::Key_Return);
    SalesHandOver* sales = p.program->sales();
    QTRY_VERIFY(sales->window() && sales->window()->isVisible());
    // No answer may be left over: that shows the question was really asked.
    QCOMPARE(p.dialogs.answersLeft(), 0);
    QCOMPARE(p.dialogs.shown().constLast().text, u"Kasaya Nakit Koyulan Miktar"_s);
    // The highest KASID is the newest row, and the answer "80" must stand in it as a balance of
    // 80.
    QCOMPARE(sales->database()
                 .queryOne(u"SELECT FIRST 1 BAKIYE FROM KASA ORDER BY KASID DESC"_s)
                 ->number(u"BAKIYE"_s),
             80.0);
    QTRY_VERIFY(sales->window()->Edt_Barkod->hasFocus());
    QVERIFY(p.dialogs.errors().isEmpty());
}

void TestStoreProgram::salesScreenCloseEndsTheProgram()
{
    Program p;
    QVERIFY(p.start());
    p.signIn();
    QTRY_VERIFY(p.menu()->isVisible());
    QTest::mouseClick(p.menu()->Btn_Satis, Qt::LeftButton);
    // Fetched once and used to the end: after closing, the window is hidden but still exists,
    // which the last check relies on.
    TAnaform* window = p.program->sales()->window();
    QTRY_VERIFY(window && window->isVisible());
    p.dialogs.answerYes(); // "PROGRAMI KAPATMAKMI İSTİYORSUNUZ"
    QTest::mouseClick(window->Btn_Kapat, Qt::LeftButton);
    // One code, 0, means that the program was ended once and in order.
    QCOMPARE(p.end.codes, QList<int>{0});
    QVERIFY(p.program->programExit()->hasRun());
    QVERIFY(!window->isVisible());
}

// The program as a cashier uses it on a machine without a printer: the PDF
// folder of the settings takes the receipt of a cash sale.
void TestStoreProgram::switchedOnReceiptPrintsIntoThePdfFolder()
{
    Program p;
    p.pdfFolder = testdb::tempFolder();
    {
        Database db;
        db.open(p.store.database, testdb::password());
        stockItem(u"8690000000011"_s, u"ÇAY 500 G"_s)
            .type(u"ADET"_s)
            .vat(8)
            .prices(10, 12.5)
            .stock(20)
            .add(db);
        db.commit();
    }
    QVERIFY(p.start());
    p.signIn();
    QTRY_VERIFY(p.menu()->isVisible());
    QTest::mouseClick(p.menu()->Btn_Satis, Qt::LeftButton);
    TAnaform* w = p.program->sales()->window();
    QTRY_VERIFY(w && w->isVisible());
    QTRY_VERIFY(w->Edt_Barkod->hasFocus());

    // The caption names what the next press would do: it reads "Fiş Basılmasın", do not print,
    // while printing is switched on.
    QTest::mouseClick(w->Btn_FisBas, Qt::LeftButton);
    QCOMPARE(w->Btn_FisBas->text(), u"Fiş Basılmasın"_s);
    // Code and Enter put the item into the sale, F8 completes it as a cash sale, and the receipt
    // is printed on the way.
    QTest::keyClicks(w->Edt_Barkod, u"8690000000011"_s);
    QTest::keyClick(w->Edt_Barkod, Qt::Key_Return);
    QTest::keyClick(w->Edt_Barkod, Qt::Key_F8);

    QVERIFY(p.dialogs.errors().isEmpty());
    const QStringList files = QDir(p.pdfFolder).entryList(QDir::Files);
    // The whole list is compared, so a second file or another name fails too.
    QCOMPARE(files, QStringList{u"0001-Fiş.pdf"_s});
    const QString text = testpdf::text(QDir(p.pdfFolder).filePath(files.first()));
    // The price set as 12.5 is printed as 12,50. The customer is the default one, as none was
    // chosen, and the cashier is the user who signed in.
    for (const QString& t :
         {u"ÇAY 500 G"_s, u"12,50"_s, u"Pesin"_s, u"Perakende Müşteri"_s, testdb::adminUser})
        QVERIFY2(text.contains(t), qPrintable(t + u" missing from:\n"_s + text));
}

void TestStoreProgram::secondCopyIsRefused()
{
    Program first;
    QVERIFY(first.start());
    Program second;
    second.lockFolder = first.lockFolder;
    // A guard on the first copy's lock folder. That shared folder is what makes the second program
    // a second copy; with one of its own it would start.
    SingleInstance guard(u"Tezvan"_s, first.lockFolder);
    // Put together by hand instead of through the harness's start(), so that it receives exactly
    // this guard.
    second.program = std::make_unique<StoreProgram>(StoreProgram::Services{second.dialogs,
                                                                           second.launcher,
                                                                           second.atExit,
                                                                           second.end,
                                                                           guard,
                                                                           second.store.installation,
                                                                           testdb::password(),
                                                                           {}});
    QVERIFY(!second.program->start());
    QCOMPARE(second.dialogs.messages(), QStringList{StoreProgram::secondCopyMessage()});
    QCOMPARE(second.dialogs.messages().first(),
             u"Tezvan Programı Çalışıyor programı ikinci defa açmaya çalışıyorsunuz"_s);
    // A refused start ends with 1, where an ordinary exit gives 0.
    QCOMPARE(second.end.codes, QList<int>{1});
    // Refused before the login window is even created.
    QVERIFY(!second.program->loginWindow());
    // The first copy is untouched.
    QVERIFY(!first.end.ended());
    QVERIFY(first.login()->isVisible());
}

// The splash stays on top of every window: a box shown under it looks like a hung program.
void TestStoreProgram::startUpBoxesAreNotHiddenByTheSplash_data()
{
    // "kind" chooses how the start is spoiled, "lead" is the beginning of the message expected.
    // Only the beginning is compared, so the rest of the text may change freely.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("lead");
    QTest::newRow("second copy") << u"second"_s << StoreProgram::secondCopyMessage();
    QTest::newRow("store file missing") << u"missing"_s << u"Veritabanı açılamadı: veri yolundaki"_s;
    QTest::newRow("store file foreign") << u"foreign"_s << u"Veritabanı açılamadı: dosya bozuk ya da"_s;
    QTest::newRow("wrong data path") << u"path"_s << u"Veritabanı açılamadı: veri yolundaki"_s;
}

void TestStoreProgram::startUpBoxesAreNotHiddenByTheSplash()
{
    QFETCH(QString, kind);
    QFETCH(QString, lead);
    Program first;
    // Shares the lock folder of the first program, which matters only for "second": in the other
    // cases the first one is never started and the lock is free.
    Program p(first.lockFolder);
    if (kind == u"second") {
        QVERIFY(first.start());
        QVERIFY(!p.start());
    } else if (kind == u"missing") {
        QVERIFY(QFile::remove(p.store.database));
        QVERIFY(!p.start());
    } else if (kind == u"foreign") {
        QFile f(p.store.database);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file exists and has a fair size but holds no database, which must give another
        // message than a missing file.
        f.write(QByteArray(16384, 'x'));
        f.close();
        QVERIFY(!p.start());
    } else {
        // The only case where the program starts: the box comes later, from the menu, when the
        // wrong path is opened.
        QVERIFY(p.start());
        p.signIn();
        QTRY_VERIFY(p.menu()->isVisible());
        p.menu()->Edt_Yol->selectAll();
        QTest::keyClicks(p.menu()->Edt_Yol, p.store.folder + u"/yok.gdb"_s);
        QTest::mouseClick(p.menu()->Btn_Satis, Qt::LeftButton);
    }
    QCOMPARE(p.dialogs.messages().size(), 1);
    QVERIFY2(p.dialogs.messages().first().startsWith(lead), qPrintable(p.dialogs.messages().first()));
    // One entry for each box shown; false means that the splash did not lie over it.
    QCOMPARE(p.dialogs.covered, QList<bool>{false});
}

namespace {

// The real store program, started on a store of its own with its own settings and lock folder.
struct RunningProgram {
    StoreFolder store;
    QString runtime = testdb::tempFolder();
    // Declared last and so destroyed first. QProcess kills a program still running when it is
    // destroyed, so a failed check leaves none behind.
    QProcess process;

    // False when the executable is missing or does not start; the tests then skip instead of
    // failing.
    bool start()
    {
        const QString exe = QDir(qEnvironmentVariable("TEZVAN_BIN_DIR")).filePath(u"Tezvan"_s);
        if (!QFileInfo(exe).isExecutable())
            return false;
        // The surroundings are inherited and only the entries below replaced: store, lock folder
        // and settings point to this run's own places, and the offscreen platform needs no
        // display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"TEZVAN_HOME"_s, store.folder);
        env.insert(u"XDG_RUNTIME_DIR"_s, runtime);
        env.insert(u"TEZVAN_SETTINGS"_s, QDir(runtime).filePath(u"Tezvan.ini"_s));
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        process.setProcessEnvironment(env);
        process.start(exe, {});
        return process.waitForStarted();
    }
    // Asks by trying: if the probe can take the lock, nobody held it. It lets go at once, so as
    // not to stand in the program's way.
    bool holdsTheGuard()
    {
        SingleInstance probe(u"Tezvan"_s, runtime);
        const bool free = probe.acquire();
        probe.release();
        return !free;
    }
    // The process has the store database open (Linux: one of its file descriptors).
    bool hasTheDatabaseOpen() const
    {
        const QDir fds(u"/proc/%1/fd"_s.arg(process.processId()));
        // The links under /proc show the resolved path, so the store's path is resolved as well
        // before comparing.
        const QString database = QFileInfo(store.database).canonicalFilePath();
        // System is needed beside Files, because descriptors of sockets and pipes are links
        // without an existing target.
        for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System))
            if (fd.symLinkTarget() == database)
                return true;
        return false;
    }
};

} // namespace

void TestStoreProgram::runningProgramRefusesASecondCopyUntilKilled()
{
    RunningProgram running;
    if (!running.start())
        QSKIP("the Tezvan program is not built in this tree");
    // Starting the process is not yet taking the lock, so this is polled for up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(running.holdsTheGuard(), 10000);
    QCOMPARE(running.process.state(), QProcess::Running);

    // Killed, it leaves nothing behind that would refuse the next start.
    running.process.kill();
    // A killed process runs no code of its own any more, so the lock has to be freed by the
    // system, not by the program's exit.
    QVERIFY(running.process.waitForFinished());
    QVERIFY(!running.holdsTheGuard());
}

// The machine shutting down sends SIGTERM: the program ends through its exit
// (exit code 0) instead of carrying on with connections the database library
// has shut down.
void TestStoreProgram::sigtermEndsTheRunningProgramInOrder()
{
    RunningProgram running;
    if (!running.start())
        QSKIP("the Tezvan program is not built in this tree");
    // Waits for the open database and not just for the process, so that the signal arrives while
    // there is a connection to close.
    QTRY_VERIFY_WITH_TIMEOUT(running.hasTheDatabaseOpen(), 10000);
    // A program that has run for a while: the engine's own threads are up.
    QTest::qWait(1500);

    running.process.terminate();
    QVERIFY2(running.process.waitForFinished(15000), "still running after SIGTERM");
    // Without handling of its own, SIGTERM would end the process as a crash in Qt's terms. The
    // exit code means something only after a normal exit, so this is checked first.
    QCOMPARE(running.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(running.process.exitCode(), 0);
    QVERIFY(!running.holdsTheGuard());
    Database db;
    db.open(running.store.database, testdb::password());
    // The count gives a row even for an empty table; what is tested is that the database can be
    // opened and read again after the shutdown.
    QVERIFY(db.queryOne(u"SELECT COUNT(*) FROM SIFRE"_s));
}

QTEST_MAIN(TestStoreProgram)
#include "tst_storeprogram.moc"
