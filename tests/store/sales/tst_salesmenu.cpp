/*
 * Drives the sales screen's menu through real mouse and key events and checks which windows open,
 * which buttons show and where the keyboard focus ends up. A test builds a Till, which copies a
 * fresh database, wires up the hand-over and signs a user in; the clicks then run through the menu
 * to the openers. Message and input boxes are answered from a script, so an answer has to be
 * queued before the click that asks for it. Windows that would block in their own modal loop are
 * closed from a timer started beforehand. After each test, cleanup checks that no box came unasked
 * and no answer was left over, then drops the Till.
 */
#include "ScriptedDialogs.h"
#include "StockItems.h"
#include "TestDatabase.h"
#include "WidgetChecks.h"
#include "common/platform/Installation.h"
#include "store/app/BackOffice.h"
#include "store/app/SalesHandOver.h"
#include "store/sales/windows/SalesMenu.h"
#include "store/sales/windows/UntAnapas.h"
#include "store/shell/windows/TForm17.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;
using Target = SalesMenu::Target;

// Lets a Rights value travel in a QVariant, which the test tables need for addColumn<Rights> and
// QFETCH.
Q_DECLARE_METATYPE(Rights)

namespace {

// Right::SatisRaporu is left out on purpose of the set: the "every other right" row of
// daySummaryNeedsTheReportRight expects a refusal with exactly these rights. Adding it here would
// turn that row round.
const Rights allRights =
    Right::StokGirisi | Right::Alis | Right::Tahsilat | Right::Guncelleme | Right::NakitGiris | Right::Odeme;

// The sales screen as the main menu opens it, for one signed-in user.
struct Till {
    // Members are initialised in the order they stand: the folder feeds the installation, and the
    // installation gives the path for the database copy. All of them are ready when the
    // constructor body opens the screen, so the order must be kept.
    QString folder = testdb::tempFolder();
    Installation installation{folder, folder};
    ScriptedDialogs dialogs;
    // Declared after the dialogs and the installation handed to it, so it is destroyed before
    // them.
    std::unique_ptr<SalesHandOver> sales;
    // A till on its own: the data path is the till's own file.
    QString database = testdb::freshCopyTo(installation.localDatabase());

    // Takes every step up to an open sales screen. The openers are in place before open() is
    // called, and a test may still replace one afterwards.
    explicit Till(Rights rights = allRights)
    {
        sales = std::make_unique<SalesHandOver>(dialogs, installation, testdb::password(), [] {});
        handInBackOffice(*sales);
        // As the shell hands it in.
        sales->setOpener(Target::PasswordChange, [this](QWidget* w) {
            // The database is asked for at the click, not when the opener is set, because at that
            // point open() has not run yet. exec() returns once the window is closed, so the local
            // object lives long enough. The lambda keeps this, so a Till must stay where it was
            // built; the tests hold it by pointer.
            TForm17 change(sales->database(), dialogs, w);
            change.exec();
        });
        SignedInUser u;
        u.id = 1;
        u.userName = u"AYSE"_s;
        u.rights = rights;
        // QVERIFY can't be used in a constructor, since it returns from the running test function
        // only. qFatal ends the program instead, so no test goes on with a screen that isn't
        // there.
        if (!sales->open(database, u))
            qFatal("the sales screen did not open");
    }
    TAnaform* window() const { return sales->window(); }
    SalesMenu* menu() const { return sales->menu(); }
    // Looks a control up by object name anywhere below the sales window and never returns null.
    // The type has to fit as well: a QToolButton such as Img_BantAc is not found as the default
    // QPushButton and must be asked for as control<QToolButton>.
    template <class W = QPushButton> W* control(const QString& name) const
    {
        W* w = window()->findChild<W*>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    void click(const QString& name) { QTest::mouseClick(control(name), Qt::LeftButton); }
    // Leaves the band open and the settings panel closed again, as bandFollowsTheRights checks. A
    // test that needs the settings panel afterwards has to click Btn_MenuAyarlar once more.
    void openBand()
    {
        click(u"Btn_MenuAyarlar"_s);
        // The password is asked for inside the next click, so the answer must already be waiting.
        dialogs.answerText(testdb::managerPassword);
        click(u"Btn_BantAc"_s);
    }
};

// Finds a top-level window by object name, or returns null. Hidden ones are passed over, because a
// closed window may still exist as an object and would otherwise count as open.
QWidget* shownWindow(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// Closes the window of that name as soon as it shows, also from inside its own
// modal loop; what it saw is kept.
struct Closer {
    QString name;
    bool seen = false;
    bool modal = false;
    QTimer timer;
    // The timer starts here, so a Closer has to be made before the click that opens the window. A
    // modal window holds that click until it closes, and only the timer, ticking in the nested
    // loop, can end it. The handler keeps this, so a Closer is not to be copied or moved.
    explicit Closer(QString n) : name(std::move(n))
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* w = shownWindow(name);
            if (!w)
                return;
            // Both answers are taken while the window is still up; after closing it may be gone.
            seen = true;
            modal = w->isModal() || w->windowModality() != Qt::NonModal;
            // Stopped before the window is closed, so that events handled during the closing can't
            // bring a second tick to the same window.
            timer.stop();
            // reject() ends a dialog's exec() as a cancel; a plain window has no result and is
            // just closed.
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        });
        timer.start();
    }
};

} // namespace

class TestSalesMenu : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void opensItsWindow_data();
    void opensItsWindow();
    void accelerators_data();
    void accelerators();
    void bandFollowsTheRights();
    void wrongPasswordShowsNothing();
    void daySummaryNeedsTheReportRight_data();
    void daySummaryNeedsTheReportRight();
    void depositRefundFromTheMenu();
    void openersCanBeReplaced();
    void stockWindowRefusedWithAnOpenReceipt();
    void dayWindowGivesWayToTheScreen();
    void pictureChangeFromTheStockPanel();
    void colourSquares_data();
    void colourSquares();
    void panelsAreNamedAndWhole();

private:
    // Built by the test itself, since the rights differ from test to test, and released in
    // cleanup.
    std::unique_ptr<Till> t;
};

void TestSalesMenu::cleanup()
{
    // Qt Test calls cleanup after every data row, also after a failed one, and a test may have
    // stopped before it built a Till. The counts are read before the reset because the dialogs go
    // with the Till.
    if (t) {
        QCOMPARE(t->dialogs.unexpected(), 0);
        QCOMPARE(t->dialogs.answersLeft(), 0);
    }
    t.reset();
}

// A row names the way to a button, the window it must open and whether that window blocks the
// screen. TFrmStok has two rows, as it is reached both from the side menu and from the stock
// panel.
void TestSalesMenu::opensItsWindow_data()
{
    QTest::addColumn<bool>("band");
    QTest::addColumn<QString>("panelButton"); // opens the panel first; empty: on the side menu
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("modal");

    QTest::newRow("&Stok Ürün gir") << false << QString() << QString() << u"Btn_StokUrunGir"_s
                                    << u"TFrmStok"_s << true;
    QTest::newRow("&Stok ürün gir") << false << u"Btn_StokIslemleri"_s << u"Pnl_StokIslemleri"_s
                                    << u"Btn_StokUrunGirPanel"_s << u"TFrmStok"_s << true;
    QTest::newRow("Fiyat Gör") << false << QString() << QString() << u"Btn_FiyatGor"_s << u"Tfiyatsor"_s
                               << false;
    QTest::newRow("Ürün adetlerini degiştir") << false << u"Btn_StokIslemleri"_s << u"Pnl_StokIslemleri"_s
                                              << u"Btn_UrunAdetleri"_s << u"Tfrmmalgir"_s << false;
    QTest::newRow("Ürün Grupu Gir") << false << u"Btn_StokIslemleri"_s << u"Pnl_StokIslemleri"_s
                                    << u"Btn_UrunGrupu"_s << u"Tfrmgrupgir"_s << false;
    QTest::newRow("&Kasa İşlemleri") << false << QString() << QString() << u"Btn_KasaIslemleri"_s
                                     << u"Tfrmkasa"_s << true;
    QTest::newRow("Gün gün şatışları    incele")
        << false << u"Btn_SatislariIncele"_s << u"Pnl_SatisInceleme"_s << u"Btn_GunGun"_s << u"Tgungunsatis"_s
        << false;
    QTest::newRow("Kısayol Tuşları") << false << QString() << QString() << u"Btn_Kisayol"_s << u"Form34"_s
                                     << true;
    QTest::newRow("&Müşteriler") << true << u"Btn_Cariler"_s << u"Pnl_Cariler"_s << u"Btn_Musteriler"_s
                                 << u"Tmusteri"_s << true;
    QTest::newRow("Cari liste alacaklarımız")
        << false << u"Btn_Cariler"_s << u"Pnl_Cariler"_s << u"Btn_CariListe"_s << u"TForm16"_s << true;
    QTest::newRow("&Firma/Tedarikçiler")
        << true << u"Btn_Cariler"_s << u"Pnl_Cariler"_s << u"Btn_Firmalar"_s << u"Tfirma"_s << true;
    QTest::newRow("Satılan ürünleri incele") << false << u"Btn_SatislariIncele"_s << u"Pnl_SatisInceleme"_s
                                             << u"Btn_SatilanUrunler"_s << u"Tfrmkayit"_s << false;
    QTest::newRow("Satışları incele") << false << u"Btn_SatislariIncele"_s << u"Pnl_SatisInceleme"_s
                                      << u"Btn_Satislar"_s << u"Tfrmsatis"_s << false;
    // The band column is true here because Btn_SifreDegistir shows with the band open and is
    // hidden when it closes, which bandFollowsTheRights checks.
    QTest::newRow("Yetkili şif değiştir ")
        << true << u"Btn_MenuAyarlar"_s << u"Pnl_Ayarlar"_s << u"Btn_SifreDegistir"_s << u"TForm17"_s << true;
}

// Follows one row from click to window and back to the barcode box. "Fiyat Gör", for example, has
// no panel, so its button is clicked directly, Tfiyatsor must come up non-modal, and "55" typed
// afterwards must arrive in Edt_Barkod.
void TestSalesMenu::opensItsWindow()
{
    QFETCH(bool, band);
    QFETCH(QString, panelButton);
    QFETCH(QString, panel);
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(bool, modal);

    t = std::make_unique<Till>();
    // The focus checks at the end mean something only in an active window, and activation comes
    // from the window system some time after show().
    QTRY_VERIFY(t->window()->isActiveWindow());
    if (band)
        t->openBand();
    if (!panelButton.isEmpty()) {
        t->click(panelButton);
        QVERIFY(t->control<QFrame>(panel)->isVisible());
    }
    Closer closer(window);
    t->click(button);
    // For a modal window this already holds when the click returns. A non-modal one lets the click
    // return first, and the Closer sees it on a later tick, hence the waiting form.
    QTRY_VERIFY(closer.seen);
    QCOMPARE(closer.modal, modal);
    QTRY_VERIFY(!shownWindow(window));
    // A panel's button hid its panel before it acted.
    if (!panel.isEmpty())
        QVERIFY(!t->control<QFrame>(panel)->isVisible());

    // The scanner's next characters land in the barcode box.
    QTRY_VERIFY(t->window()->Edt_Barkod->hasFocus());
    // The keys go to whatever has the focus, not to Edt_Barkod by name; otherwise the text would
    // arrive even with the focus elsewhere.
    QTest::keyClicks(QApplication::focusWidget(), u"55"_s);
    QCOMPARE(t->window()->Edt_Barkod->text(), u"55"_s);
}

void TestSalesMenu::accelerators_data()
{
    QTest::addColumn<Rights>("rights");
    QTest::addColumn<QString>("panelButton"); // shown first; empty: none
    QTest::addColumn<int>("key");
    // "customers" and "suppliers" stand for the two counting openers in accelerators(); other
    // values are object names of real windows.
    QTest::addColumn<QString>("hook"); // the opener that must run, or the window that must open
    QTest::addColumn<bool>("answers");

    QTest::newRow("Alt+S side menu") << Rights(Right::StokGirisi) << QString() << int(Qt::Key_S)
                                     << u"TFrmStok"_s << true;
    QTest::newRow("Alt+K") << Rights(Right::NakitGiris) << QString() << int(Qt::Key_K) << u"Tfrmkasa"_s
                           << true;
    QTest::newRow("Alt+M with TAHSILAT")
        << Rights(Right::Tahsilat) << u"Btn_Cariler"_s << int(Qt::Key_M) << u"customers"_s << true;
    QTest::newRow("Alt+M without TAHSILAT")
        << Rights(Right::Alis) << u"Btn_Cariler"_s << int(Qt::Key_M) << u"customers"_s << false;
    // The right is there but the button is not on view, and Qt does not fire the shortcut of a
    // hidden button. Compare the TAHSILAT row above, where the open panel makes the same key work.
    QTest::newRow("Alt+M, panel closed")
        << Rights(Right::Tahsilat) << QString() << int(Qt::Key_M) << u"customers"_s << false;
    QTest::newRow("Alt+F with ALIS") << Rights(Right::Alis) << u"Btn_Cariler"_s << int(Qt::Key_F)
                                     << u"suppliers"_s << true;
    QTest::newRow("Alt+F without ALIS")
        << Rights(Right::Tahsilat) << u"Btn_Cariler"_s << int(Qt::Key_F) << u"suppliers"_s << false;
}

// Uses two ways of watching: counters put in place of the customer and supplier openers, and a
// Closer for the rows that open a real window.
void TestSalesMenu::accelerators()
{
    QFETCH(Rights, rights);
    QFETCH(QString, panelButton);
    QFETCH(int, key);
    QFETCH(QString, hook);
    QFETCH(bool, answers);

    t = std::make_unique<Till>(rights);
    int customers = 0, suppliers = 0;
    // Set after the Till is built, so these replace the openers the hand-over brought. They count
    // without opening a window, so no modal loop gets in the way.
    t->sales->setOpener(Target::Customers, [&](QWidget*) { ++customers; });
    t->sales->setOpener(Target::Suppliers, [&](QWidget*) { ++suppliers; });
    QTRY_VERIFY(t->window()->isActiveWindow());
    if (!panelButton.isEmpty())
        t->click(panelButton);

    if (hook == u"customers" || hook == u"suppliers") {
        QPushButton* b = t->control(hook == u"customers" ? u"Btn_Musteriler"_s : u"Btn_Firmalar"_s);
        QTest::keyClick(t->window(), Qt::Key(key), Qt::AltModifier);
        // An accelerator presses its button at once and clicks it a moment later.
        QCOMPARE(b->isDown(), answers);
        // In the rows that expect nothing, 0 is true at once and there is no waiting. There the
        // isDown() check above carries the test, as an accelerator that fired would have the
        // button down already.
        QTRY_COMPARE(hook == u"customers" ? customers : suppliers, answers ? 1 : 0);
    } else {
        Closer closer(hook);
        QTest::keyClick(t->window(), Qt::Key(key), Qt::AltModifier);
        QTRY_COMPARE(closer.seen, answers);
        QTRY_VERIFY(!shownWindow(hook));
    }
    // The sum also catches the wrong opener running. Alt+M with TAHSILAT must give 1 + 0; a key
    // that ran both would give 2, and the rows with a real window must give 0.
    QCOMPARE(customers + suppliers, (hook == u"customers" || hook == u"suppliers") && answers ? 1 : 0);
    QTRY_VERIFY(t->window()->Edt_Barkod->hasFocus());
}

void TestSalesMenu::bandFollowsTheRights()
{
    // A buyer without the stock right: the mode box shows when the screen
    // opens, and no longer once the band has been opened and closed.
    t = std::make_unique<Till>(Rights(Right::Alis));
    QComboBox* mode = t->window()->Cmb_Islem;
    // isVisibleTo() asks whether the widget would show if the given ancestor did, so the answer
    // does not hang on the state of the window itself. Below, it is used the same way for a button
    // on a closed panel.
    QVERIFY(mode->isVisibleTo(t->window()));
    QVERIFY(t->sales->screen()->canChangeMode());
    QVERIFY(!t->control<QPushButton>(u"Btn_UrunAdetleri"_s)
                 ->isVisibleTo(t->menu()->panel(SalesMenu::Panel::Stock)));
    QVERIFY(!t->menu()->Pnl_KasaToplam->isVisibleTo(t->window()));

    t->openBand();
    QVERIFY(t->sales->band()->isOpen());
    QVERIFY(!t->menu()->panel(SalesMenu::Panel::Settings)->isVisible());
    QVERIFY(t->menu()->Pnl_KasaToplam->isVisible());
    QCOMPARE(t->menu()->Lbl_KasaToplami->text(), u"0,00"_s);
    // Opening the band closed the settings panel, and isVisible() on its controls needs it on view
    // again.
    t->click(u"Btn_MenuAyarlar"_s);
    QVERIFY(t->menu()->Btn_SifreDegistir->isVisible());
    QVERIFY(t->menu()->Lbl_IslemSekli->isVisible());
    // These buttons sit on panels that may be closed, where isVisible() would be false in any
    // case. isHidden() looks at the button's own state, which is what the band changes.
    for (const char* name :
         {"Btn_StokUrunGirPanel", "Btn_UrunAdetleri", "Btn_Musteriler", "Btn_Firmalar", "Btn_GunSonu"})
        QVERIFY2(!t->control(QLatin1String(name))->isHidden(), name);
    QTRY_VERIFY(t->window()->Edt_Barkod->hasFocus());

    t->click(u"Btn_BantKapat"_s);
    QVERIFY(!mode->isVisibleTo(t->window()));
    QVERIFY(!t->sales->screen()->canChangeMode());
    QVERIFY(!t->menu()->Pnl_KasaToplam->isVisibleTo(t->window()));
    QVERIFY(t->menu()->Btn_SifreDegistir->isHidden());
    // ALIS alone keeps the suppliers button after the band closes, while the other buttons, which
    // that right does not cover, go away again.
    QVERIFY(!t->control(u"Btn_Firmalar"_s)->isHidden());
    for (const char* name : {"Btn_StokUrunGirPanel", "Btn_UrunAdetleri", "Btn_Musteriler", "Btn_GunSonu"})
        QVERIFY2(t->control(QLatin1String(name))->isHidden(), name);
    QTRY_VERIFY(t->window()->Edt_Barkod->hasFocus());
}

// "Günün Özeti" of the sales review panel: shown to and opened for a user with the report
// right, or anyone while the band is open; without either, hidden, and reached all the same
// (a key, an automation tool) it is refused.
void TestSalesMenu::daySummaryNeedsTheReportRight_data()
{
    QTest::addColumn<Rights>("rights");
    QTest::addColumn<bool>("band");
    QTest::addColumn<bool>("opens");
    QTest::newRow("report right") << Rights(Right::SatisRaporu) << false << true;
    QTest::newRow("every other right") << allRights << false << false;
    // Not one right is given, so it is the open band alone that must make the button show and
    // work.
    QTest::newRow("no right, band open") << Rights() << true << true;
}

void TestSalesMenu::daySummaryNeedsTheReportRight()
{
    QFETCH(Rights, rights);
    QFETCH(bool, band);
    QFETCH(bool, opens);
    t = std::make_unique<Till>(rights);
    QTRY_VERIFY(t->window()->isActiveWindow());
    if (band)
        t->openBand();
    t->click(u"Btn_SatislariIncele"_s);
    QPushButton* summary = t->control(u"Btn_GununOzeti"_s);
    QCOMPARE(summary->isVisible(), opens);
    if (!opens) {
        // click() on the button works without it being on view, unlike a cashier's mouse, and so
        // reaches the refusal behind the hidden button.
        summary->click();
        QCOMPARE(t->dialogs.messages().size(), 1);
        QVERIFY(t->dialogs.messages().first().startsWith(u" Yetkili değilsiniz"_s));
        QVERIFY(!shownWindow(u"TfrmGununOzeti"_s));
        QTRY_VERIFY(t->window()->Edt_Barkod->hasFocus());
        return;
    }
    QTest::mouseClick(summary, Qt::LeftButton);
    // Looked up straight after the click, without waiting: the window is non-modal, so the click
    // returns with it already shown.
    QWidget* shown = shownWindow(u"TfrmGununOzeti"_s);
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), u"Günün Özeti"_s);
    QVERIFY(t->dialogs.messages().isEmpty());
    shown->close();
    QTRY_VERIFY(!shownWindow(u"TfrmGununOzeti"_s));
    QTRY_VERIFY(t->window()->Edt_Barkod->hasFocus());
}

void TestSalesMenu::wrongPasswordShowsNothing()
{
    t = std::make_unique<Till>(Rights());
    t->click(u"Btn_MenuAyarlar"_s);
    // The right password in the wrong case has to be refused. This tests something only while
    // testdb::managerPassword holds at least one lower-case letter.
    t->dialogs.answerText(testdb::managerPassword.toUpper());
    // The picture button is a second way to open the band, beside the Btn_BantAc used by
    // openBand(), and must ask for the password as well.
    QTest::mouseClick(t->control<QToolButton>(u"Img_BantAc"_s), Qt::LeftButton);
    QCOMPARE(t->dialogs.messages(), QStringList{u"yetkili degilsiniz"_s});
    QVERIFY(!t->menu()->Pnl_KasaToplam->isVisibleTo(t->window()));
    for (const char* name : {"Btn_StokUrunGirPanel", "Btn_UrunAdetleri", "Btn_Musteriler", "Btn_Firmalar",
                             "Btn_GunSonu", "Btn_SifreDegistir"})
        QVERIFY2(t->control(QLatin1String(name))->isHidden(), name);
    QVERIFY(t->window()->Cmb_Islem->isHidden());
}

void TestSalesMenu::depositRefundFromTheMenu()
{
    t = std::make_unique<Till>();
    Database& db = t->sales->database();
    // Puts 100 into the till for today, as both BAKIYE and TOPLAM, with the remaining sums at 0.
    // The band must then show 100,00; paying back 5 leaves 95,00 and puts 5,00 under the payments.
    db.execute(
        u"INSERT INTO KASA (KASID, TARIH, ISLEMTUR, ISLEMSEK, BAKIYE, KBAKIYE, CBAKIYE, IBAKIYE, EBAKIYE, "
        "TAHTOP, ODTOP, GUNBASI, KAR, TOPLAM) "
        "VALUES (?, ?, 'Giris', 'Pesinsatis', 100, 0, 0, 0, 0, 0, 0, 0, 0, 100)"_s,
        {db.nextKey(u"KASA_KASID_GEN1"_s), QDateTime(QDate::currentDate(), QTime(0, 0))});
    db.commit();
    t->openBand();
    QCOMPARE(t->menu()->Lbl_KasaToplami->text(), u"100,00"_s);
    t->dialogs.answerText(u"5"_s);
    t->click(u"Btn_DepozitoAl"_s);
    QCOMPARE(t->menu()->Lbl_KasaToplami->text(), u"95,00"_s);
    QCOMPARE(t->menu()->Lbl_OdemeTop->text(), u"5,00"_s);
    QCOMPARE(db.queryOne(u"SELECT COUNT(*) FROM KASASETAY"_s)->at(0).toInt(), 1);
    QTRY_VERIFY(t->window()->Edt_Barkod->hasFocus());
    // The 5 went to the question, and nothing of it may stay in the barcode box, where it would
    // run into the next scan.
    QVERIFY(t->window()->Edt_Barkod->text().isEmpty());
}

void TestSalesMenu::openersCanBeReplaced()
{
    t = std::make_unique<Till>();
    const QList<std::pair<Target, const char*>> hooks = {{Target::Customers, "Btn_Musteriler"},
                                                         {Target::Suppliers, "Btn_Firmalar"},
                                                         {Target::CustomerList, "Btn_CariListe"},
                                                         {Target::SoldItems, "Btn_SatilanUrunler"},
                                                         {Target::Records, "Btn_Satislar"}};
    // The hand-over sets every opener; one set later takes its place.
    for (const auto& [target, name] : hooks) {
        // Made anew on each pass, so a call from an earlier pass can't pass for this one. The
        // opener holds a reference to it, so it may be run only within the same pass.
        QWidget* over = nullptr;
        t->sales->setOpener(target, [&over](QWidget* w) { over = w; });
        QPushButton* b = t->control(QLatin1String(name));
        QVERIFY2(b->isEnabled(), name);
        // The panel is shown directly, so this test does not depend on the menu button that
        // normally opens it.
        b->parentWidget()->show();
        QTest::mouseClick(b, Qt::LeftButton);
        // The opener gets the sales window to use as the parent of whatever it shows.
        QCOMPARE(over, t->window());
        QVERIFY(!b->parentWidget()->isVisible());
    }
}

void TestSalesMenu::stockWindowRefusedWithAnOpenReceipt()
{
    t = std::make_unique<Till>();
    stockItem(u"55555"_s, u"YUMURTA"_s).type(u"ADET"_s).prices(1, 2).stock(300).add(t->sales->database());
    t->sales->database().commit();
    QTest::keyClicks(t->window()->Edt_Barkod, u"55555"_s);
    QTest::keyClick(t->window()->Edt_Barkod, Qt::Key_Return);
    // Makes sure the scan really left a receipt open; without a line there would be nothing to
    // refuse the stock window for.
    QCOMPARE(t->sales->screen()->totals().lines, 1);
    t->click(u"Btn_StokUrunGir"_s);
    QCOMPARE(t->dialogs.messages(),
             QStringList{u"SATIŞ FİŞLERİNİ KAPATMADAN STOKTA DEGİŞİKLİK YAPAMAZSINIZ"_s});
    QVERIFY(!shownWindow(u"TFrmStok"_s));
    QVERIFY(t->window()->Edt_Barkod->text().isEmpty());
}

void TestSalesMenu::dayWindowGivesWayToTheScreen()
{
    t = std::make_unique<Till>();
    t->click(u"Btn_SatislariIncele"_s);
    t->click(u"Btn_GunGun"_s);
    QWidget* days = shownWindow(u"Tgungunsatis"_s);
    QVERIFY(days);
    // The day window must hold the activation first. Otherwise activating the sales screen would
    // be no change, and the clearing of the box that follows from it would not be tested.
    QVERIFY(QTest::qWaitForWindowActive(days));
    // Half-typed digits stand in the box, and coming back to the screen has to clear them, while
    // the day window stays open behind.
    t->window()->Edt_Barkod->setText(u"12"_s);
    t->window()->activateWindow();
    QTRY_VERIFY(t->window()->Edt_Barkod->text().isEmpty());
    QTRY_VERIFY(t->window()->Edt_Barkod->hasFocus());
    QVERIFY(days->isVisible());
    days->close();
}

void TestSalesMenu::pictureChangeFromTheStockPanel()
{
    t = std::make_unique<Till>();
    t->click(u"Btn_StokIslemleri"_s);
    // 44 is the first number above the range the message names, 1 to 43, so it tests the upper
    // limit exactly.
    t->dialogs.answerText(u"44"_s);
    t->click(u"Btn_UrunResmiYukle"_s);
    QCOMPARE(t->dialogs.shown().first().caption, u"hızlı satış tuşu no gir"_s);
    QCOMPARE(t->dialogs.lastMessage(),
             u" hızlısatış tuşlarına ait  barkodlar 1 ile 43 arasıdır kullanamazsınız!"_s);
    QVERIFY(!t->menu()->panel(SalesMenu::Panel::Stock)->isVisible());
    QTRY_VERIFY(t->window()->Edt_Barkod->hasFocus());
}

void TestSalesMenu::colourSquares_data()
{
    QTest::addColumn<QString>("square");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("sky blue") << u"Btn_RenkMavi"_s << QColor(0x87, 0xce, 0xeb);
    QTest::newRow("lime") << u"Btn_RenkYesil"_s << QColor(0x00, 0xff, 0x00);
    QTest::newRow("black") << u"Btn_RenkSiyah"_s << QColor(Qt::black);
}

void TestSalesMenu::colourSquares()
{
    QFETCH(QString, square);
    QFETCH(QColor, colour);
    t = std::make_unique<Till>();
    QTest::mouseClick(t->control<QToolButton>(square), Qt::LeftButton);
    // The colour is read through the window's own background role, so the check follows whichever
    // palette entry the window paints with.
    QCOMPARE(t->window()->palette().color(t->window()->backgroundRole()), colour);
    QVERIFY(t->window()->autoFillBackground());
}

void TestSalesMenu::panelsAreNamedAndWhole()
{
    t = std::make_unique<Till>();
    // With the band open the buttons it governs are shown too, so they are part of the name,
    // caption and size checks.
    t->openBand();
    for (const char* opener : {"Btn_StokIslemleri", "Btn_SatislariIncele", "Btn_Cariler", "Btn_MenuAyarlar",
                               "Btn_SatisIslemleri"}) {
        t->click(QLatin1String(opener));
        // The names are joined into one string so that a failure prints all of them at once.
        QCOMPARE(widgetcheck::unnamedControls(t->window()).join(u" / "_s), QString());
        QCOMPARE(widgetcheck::cutCaptions(t->menu()), QStringList());
    }
    // The smallest size the layout allows must fit a 1024 x 768 screen; one pixel more in either
    // direction fails, and the message gives the size found.
    const QSize least = t->window()->minimumSizeHint();
    QVERIFY2(least.width() <= 1024 && least.height() <= 768,
             qPrintable(u"%1 x %2"_s.arg(least.width()).arg(least.height())));
}

// Builds a QApplication, which widgets need, and runs the slots. The moc file is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestSalesMenu)
#include "tst_salesmenu.moc"
