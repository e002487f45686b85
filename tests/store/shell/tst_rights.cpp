/*
 * Tries the listed ways from the sales screen into a guarded window or the day end, with the right
 * held, not held, and not held but with the supervisor band open. The data function crosses paths
 * with states; the test then builds a Till with matching rights, goes to the panel or window where
 * the path starts, and presses a button or an accelerator. A window counts as reached when the
 * polling Closer has seen it, the day end when its question is among the recorded boxes. Closer
 * and answers must be ready before the press, since a modal window or a question comes up while
 * the press is still being handled.
 */
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "common/platform/Installation.h"
#include "store/app/BackOffice.h"
#include "store/app/SalesHandOver.h"
#include "store/cash/windows/SalesCashButtons.h"
#include "store/cash/windows/Tfrmkasa.h"
#include "store/sales/windows/UntAnapas.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// Lets the type travel in a QVariant, as the test table needs; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Right)
Q_DECLARE_METATYPE(Rights)

namespace {

// The sales screen for one signed-in user, as the main menu opens it.
struct Till {
    // Members are initialised in this order: installation needs folder, and database needs
    // installation. The order must be kept.
    QString folder = testdb::tempFolder();
    Installation installation{folder, folder};
    ScriptedDialogs dialogs;
    std::unique_ptr<SalesHandOver> sales;
    QString database = testdb::freshCopyTo(installation.localDatabase());

    explicit Till(Rights rights)
    {
        sales = std::make_unique<SalesHandOver>(dialogs, installation, testdb::password(), [] {});
        handInBackOffice(*sales);
        // The user is put together by hand, so the rights are exactly those the row asks for.
        SignedInUser u;
        u.id = 1;
        u.userName = u"AYSE"_s;
        u.rights = rights;
        // QVERIFY would only return from this constructor and let the test go on with a screen
        // that is not open, so the run is stopped instead.
        if (!sales->open(database, u))
            qFatal("the sales screen did not open");
    }
    TAnaform* window() const { return sales->window(); }
    QPushButton* button(const QString& name) const
    {
        auto* b = window()->findChild<QPushButton*>(name);
        if (!b)
            qFatal("no button %s", qPrintable(name));
        return b;
    }
};

QWidget* shownWindow(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// Closes the window of that name as soon as it shows, also from inside its own modal loop.
struct Closer {
    QString name;
    bool seen = false;
    QTimer timer;
    explicit Closer(QString n) : name(std::move(n))
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* w = shownWindow(name);
            if (!w)
                return;
            // Stays true after the window has gone, so the test can still ask once the press has
            // returned.
            seen = true;
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        });
        timer.start();
    }
};

const QString dayEndQuestion = u" Gun Sonu Onaylama"_s;

bool dayEndAsked(const ScriptedDialogs& dialogs)
{
    for (const ScriptedDialogs::Shown& s : dialogs.shown())
        if (s.kind == ScriptedDialogs::Shown::Confirm && s.text == dayEndQuestion)
            return true;
    return false;
}

enum class State { Granted, Refused, BandOpen };

} // namespace

Q_DECLARE_METATYPE(State)

class TestRights : public QObject {
    Q_OBJECT

private slots:
    void everyPathAsksItsRight_data();
    void everyPathAsksItsRight();
};

// Every way the sales screen offers into a guarded window, for a user who
// holds that right alone, for one who holds none, and for one who holds none
// while the manager has opened the supervisor band.
void TestRights::everyPathAsksItsRight_data()
{
    QTest::addColumn<Right>("right");
    QTest::addColumn<Rights>("alsoHeld"); // needed to stand where the path starts
    QTest::addColumn<QString>("panel");   // a button that shows the path's panel or window first
    QTest::addColumn<QString>("button");  // empty: the accelerator below
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("reaches"); // a window's name, or the day end's question
    QTest::addColumn<State>("state");

    struct Path {
        const char* name;
        Right right;
        Rights alsoHeld;
        QString panel, button;
        int key;
        QString reaches;
    };
    // A marker and not a window name: the test compares it with the same literal to look for the
    // question instead, so both must stay equal.
    const QString dayEnd = u"day end"_s;
    // Each row sets either a button or a key. "Alt+K" leaves the button empty and gives Qt::Key_K;
    // the menu row for the same window names Btn_KasaIslemleri and gives 0.
    const QList<Path> paths = {
        {"&Stok Ürün gir, menu", Right::StokGirisi, {}, {}, u"Btn_StokUrunGir"_s, 0, u"TFrmStok"_s},
        {"&Stok ürün gir, stock panel",
         Right::StokGirisi,
         {},
         u"Btn_StokIslemleri"_s,
         u"Btn_StokUrunGirPanel"_s,
         0,
         u"TFrmStok"_s},
        {"Alt+S", Right::StokGirisi, {}, {}, {}, Qt::Key_S, u"TFrmStok"_s},
        {"Ürün adetlerini degiştir",
         Right::StokGirisi,
         {},
         u"Btn_StokIslemleri"_s,
         u"Btn_UrunAdetleri"_s,
         0,
         u"Tfrmmalgir"_s},
        {"&Kasa İşlemleri, menu", Right::NakitGiris, {}, {}, u"Btn_KasaIslemleri"_s, 0, u"Tfrmkasa"_s},
        {"Alt+K", Right::NakitGiris, {}, {}, {}, Qt::Key_K, u"Tfrmkasa"_s},
        {"&Müşteriler", Right::Tahsilat, {}, u"Btn_Cariler"_s, u"Btn_Musteriler"_s, 0, u"Tmusteri"_s},
        {"Alt+M", Right::Tahsilat, {}, u"Btn_Cariler"_s, {}, Qt::Key_M, u"Tmusteri"_s},
        {"&Firma/Tedarikçiler", Right::Alis, {}, u"Btn_Cariler"_s, u"Btn_Firmalar"_s, 0, u"Tfirma"_s},
        {"Alt+F", Right::Alis, {}, u"Btn_Cariler"_s, {}, Qt::Key_F, u"Tfirma"_s},
        {"Gün Sonu Yap Yeni Gün Başlat, menu", Right::Guncelleme, {}, {}, u"Btn_GunSonuYeniGun"_s, 0, dayEnd},
        {"&Gün Sonu  yeni gün başlat, sales review",
         Right::Guncelleme,
         {},
         u"Btn_SatislariIncele"_s,
         u"Btn_GunSonu"_s,
         0,
         dayEnd},
        {"Alt+G", Right::Guncelleme, {}, u"Btn_SatislariIncele"_s, {}, Qt::Key_G, dayEnd},
        {"&Gun Sonu Yap, cash window", Right::Guncelleme, Right::NakitGiris, u"Tfrmkasa"_s, u"Btn_GunSonu"_s,
         0, dayEnd},
    };
    const std::pair<const char*, State> states[] = {
        {"held", State::Granted}, {"not held", State::Refused}, {"band open", State::BandOpen}};
    // Fourteen paths in three states make 42 rows, named like "Alt+K / not held".
    for (const Path& p : paths)
        for (const auto& [stateName, state] : states)
            QTest::addRow("%s / %s", p.name, stateName)
                << p.right << p.alsoHeld << p.panel << p.button << p.key << p.reaches << state;
}

void TestRights::everyPathAsksItsRight()
{
    QFETCH(Right, right);
    QFETCH(Rights, alsoHeld);
    QFETCH(QString, panel);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, reaches);
    QFETCH(State, state);
    const bool dayEnd = reaches == u"day end";
    // An open band counts like the right itself, so only Refused expects a closed path.
    const bool opens = state != State::Refused;

    // alsoHeld is granted in all three states. The cash window row keeps NakitGiris even when
    // refused, or its starting window could not be opened; only Guncelleme is then missing.
    Till t(state == State::Granted ? alsoHeld | right : alsoHeld);
    // Accelerators work only in the active window, so the key must not be sent earlier.
    QTRY_VERIFY(t.window()->isActiveWindow());
    if (state == State::BandOpen) {
        t.dialogs.answerText(testdb::managerPassword);
        QTest::mouseClick(t.button(u"Btn_MenuAyarlar"_s), Qt::LeftButton);
        QTest::mouseClick(t.button(u"Btn_BantAc"_s), Qt::LeftButton);
        QVERIFY(t.sales->band()->isOpen());
    }
    QWidget* from = t.window();
    // This panel value names a window, not a button. The search has to move there too, because the
    // sales screen has a Btn_GunSonu of its own, used by the sales review row.
    if (panel == u"Tfrmkasa") {
        QTest::mouseClick(t.button(u"Btn_KasaIslemleri"_s), Qt::LeftButton);
        from = t.sales->cashButtons()->cashWindow();
        QVERIFY(from);
        QTRY_VERIFY(from->isVisible());
    } else if (!panel.isEmpty()) {
        QTest::mouseClick(t.button(panel), Qt::LeftButton);
    }
    // Queued only when the question is due; in a refused row the answer would be left over and
    // fail the last check.
    if (dayEnd && opens)
        t.dialogs.answerNo();

    // A day end opens no window to wait for, so the closer gets a name that none of the paths
    // uses.
    Closer closer(dayEnd ? u"-"_s : reaches);
    t.dialogs.clear();
    if (!button.isEmpty()) {
        auto* b = from->findChild<QPushButton*>(button);
        QVERIFY(b);
        // isVisible() also needs every parent to be shown, which is why the panel was opened
        // first. findChild above finds hidden buttons too, so a refused row still gets one to
        // press.
        QCOMPARE(b->isVisible(), opens);
        // A hidden button is still pressed the way an automation tool presses it.
        if (b->isVisible())
            QTest::mouseClick(b, Qt::LeftButton);
        else
            b->click();
    } else {
        QTest::keyClick(from, Qt::Key(key), Qt::AltModifier);
    }

    if (!opens) {
        // An accelerator clicks its button a moment after the key: give it that moment.
        QTest::qWait(300);
        // For a day end the closer waits for "-" and proves nothing; there the check on the
        // question decides.
        QVERIFY(!closer.seen);
        QVERIFY(!dayEndAsked(t.dialogs));
    } else if (dayEnd) {
        QTRY_VERIFY(dayEndAsked(t.dialogs));
    } else {
        QTRY_VERIFY(closer.seen);
        // Waits until the window is really gone, so that it cannot be taken for the one of a later
        // row.
        QTRY_VERIFY(!shownWindow(reaches));
    }
    // The cash window may still be open as the starting point of a path, where no closer waits for
    // it.
    if (auto* cash = t.sales->cashButtons()->cashWindow())
        cash->close();
    QCOMPARE(t.dialogs.unexpected(), 0);
    QCOMPARE(t.dialogs.answersLeft(), 0);
}

QTEST_MAIN(TestRights)
#include "tst_rights.moc"
