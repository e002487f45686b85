#include "ScriptedDialogs.h"
#include "StockItems.h"
#include "TestDatabase.h"
#include "common/platform/Installation.h"
#include "common/ui/Numbers.h"
#include "store/app/SalesHandOver.h"
#include "store/sales/windows/Unit21.h"
#include "store/sales/windows/UntAnapas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <csignal>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace {

// A 1024 x 768 X server with a window manager, as a till has: the window
// manager's frame is what pushed the bottom rows off the screen.
class TillScreen {
public:
    bool start()
    {
        // The X server and the window manager end with the test, however it ends (a failed
        // check, the watchdog, a sanitizer's abort): none is left running on the machine.
        for (QProcess* p : {&m_server, &m_manager})
            p->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_server.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1024x768x24"_s,
                                   u"-nolisten"_s, u"tcp"_s});
        if (!m_server.waitForStarted(10000))
            return fail("Xvfb does not start (scripts/install-deps.sh installs it)");
        while (!m_server.canReadLine())
            if (!m_server.waitForReadyRead(10000))
                return fail("Xvfb gave no display number");
        m_display = u":"_s + QString::fromUtf8(m_server.readLine()).trimmed();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"DISPLAY"_s, m_display);
        m_manager.setProcessEnvironment(env);
        m_manager.start(u"openbox"_s, {});
        if (!m_manager.waitForStarted(10000))
            return fail("openbox does not start (scripts/install-deps.sh installs it)");
        // The manager is ready once it has put its mark on the root window.
        Display* x = XOpenDisplay(m_display.toLatin1().constData());
        if (!x)
            return fail("the X server does not answer");
        const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
        bool ready = false;
        for (int i = 0; i < 200 && !ready; ++i) {
            Atom type;
            int format;
            unsigned long items, after;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW, &type, &format,
                                   &items, &after, &data) == Success &&
                items > 0)
                ready = true;
            if (data)
                XFree(data);
            if (!ready)
                QThread::msleep(50);
        }
        XCloseDisplay(x);
        if (!ready)
            return fail("openbox did not take the screen");
        qputenv("DISPLAY", m_display.toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
        return true;
    }
    ~TillScreen()
    {
        for (QProcess* p : {&m_manager, &m_server}) {
            p->terminate();
            if (!p->waitForFinished(3000))
                p->kill();
            p->waitForFinished(3000);
        }
    }

private:
    bool fail(const char* why)
    {
        qCritical("%s", why);
        return false;
    }
    QProcess m_server;
    QProcess m_manager;
    QString m_display;
};

} // namespace

// Both sales windows on a 1024 x 768 screen with a window manager, frame and
// all: whatever the receipt holds and whichever panel is open, the keys that
// finish a receipt and the total stay on the screen and readable.
class TestSaleLayout : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<Installation> installation;
    std::unique_ptr<SalesHandOver> sales;

    Database& db() { return sales->database(); }
    static QRect screenRect() { return QGuiApplication::primaryScreen()->geometry(); }

    SaleWindow* window(bool quick)
    {
        if (!quick)
            return sales->window();
        if (!sales->quickWindow()->isVisible()) {
            // To the sales window itself: under load the window manager may not have
            // handed it the keyboard yet, and no widget has the focus.
            QTest::keyClick(sales->window()->Edt_Barkod, Qt::Key_F2);
            [&] { QTRY_VERIFY(sales->quickWindow()->isVisible()); }();
        }
        return sales->quickWindow();
    }
    void scan(SaleWindow* w, const QString& code)
    {
        QTest::keyClicks(w->Edt_Barkod, code);
        QTest::keyClick(w->Edt_Barkod, Qt::Key_Return);
    }

    // What must be on the screen: the frame, the total with its whole text,
    // and every button of the key rows along the bottom.
    static QStringList offScreen(SaleWindow* w, const QStringList& keys)
    {
        QStringList faults;
        const QRect screen = screenRect();
        if (!screen.contains(w->frameGeometry()))
            faults << u"window frame %1,%2 %3 x %4"_s.arg(w->frameGeometry().x())
                          .arg(w->frameGeometry().y())
                          .arg(w->frameGeometry().width())
                          .arg(w->frameGeometry().height());
        const auto onScreen = [&](QWidget* c) {
            const QRect r(c->mapToGlobal(QPoint(0, 0)), c->size());
            if (!c->isVisible() || !screen.contains(r))
                faults << u"%1 at %2,%3 %4 x %5"_s.arg(c->objectName())
                              .arg(r.x())
                              .arg(r.y())
                              .arg(r.width())
                              .arg(r.height());
        };
        onScreen(w->Pnl_Toplam);
        const QString total = w->Pnl_Toplam->text();
        if (w->Pnl_Toplam->fontMetrics().horizontalAdvance(total) > w->Pnl_Toplam->contentsRect().width())
            faults << u"total \"%1\" cut"_s.arg(total);
        for (const QString& name : keys) {
            auto* b = w->findChild<QPushButton*>(name);
            if (!b)
                faults << u"no button "_s + name;
            else
                onScreen(b);
        }
        // No button the window shows is cut off by the part of the window it sits in.
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->isVisible() && b->visibleRegion().boundingRect() != b->rect())
                faults << u"%1 \"%2\" cut to %3 x %4"_s.arg(b->objectName(), b->text())
                              .arg(b->visibleRegion().boundingRect().width())
                              .arg(b->visibleRegion().boundingRect().height());
        return faults;
    }

private slots:
    void init()
    {
        dialogs = std::make_unique<ScriptedDialogs>();
        installation = std::make_unique<Installation>(testdb::tempFolder());
        sales = std::make_unique<SalesHandOver>(*dialogs, *installation, testdb::password(), [] {});
        SignedInUser user;
        user.id = 1;
        user.userName = u"AYSE"_s;
        QVERIFY(sales->open(testdb::freshCopyTo(installation->localDatabase()), user));
        stockItem(u"4040"_s, u"ZEYTİNYAĞI NATÜREL SIZMA SOĞUK SIKIM TENEKE"_s)
            .type(u"ADET"_s)
            .prices(100, 1234567)
            .stock(50)
            .add(db());
        stockItem(u"55555"_s, u"YUMURTA"_s).type(u"ADET"_s).prices(1, 2).stock(300).add(db());
        QVERIFY(QTest::qWaitForWindowExposed(sales->window()));
        // The frame is the window manager's: known once it has framed the window.
        QTRY_VERIFY(sales->window()->frameGeometry() != sales->window()->geometry());
    }
    void cleanup()
    {
        sales.reset();
        installation.reset();
        dialogs.reset();
    }

    void keysAndTotalStayOnTheScreen_data()
    {
        QTest::addColumn<bool>("quick");
        QTest::addColumn<QStringList>("steps");
        for (const bool quick : {false, true}) {
            const char* screen = quick ? "quick-sale screen: " : "sales screen: ";
            const auto row = [&](const char* name, const QStringList& steps) {
                QTest::newRow(qPrintable(QString::fromLatin1(screen) + QString::fromLatin1(name)))
                    << quick << steps;
            };
            row("nothing open", {});
            row("a 43-letter name", {u"long"_s});
            row("keypad open", {u"long"_s, u"keypad"_s});
            row("keypad open and closed", {u"long"_s, u"keypad"_s, u"keypad"_s});
            row("edit panel open", {u"long"_s, u"edit"_s});
            row("full screen and back", {u"long"_s, u"full"_s, u"full"_s});
        }
        QTest::newRow("sales screen: picture keys 1") << false << QStringList{u"long"_s, u"Btn_Urunler1"_s};
        QTest::newRow("sales screen: picture keys 2") << false << QStringList{u"long"_s, u"Btn_Urunler2"_s};
        // The panels of the account sales and the product picker share the grid's room.
        QTest::newRow("sales screen: customer panel (F6)") << false << QStringList{u"long"_s, u"F6"_s};
        QTest::newRow("sales screen: product picker")
            << false << QStringList{u"long"_s, u"Btn_UrunListesi"_s};
    }

    void keysAndTotalStayOnTheScreen()
    {
        QFETCH(bool, quick);
        QFETCH(QStringList, steps);
        SaleWindow* w = window(quick);
        const QStringList keys =
            quick ? QStringList{u"Btn_Pesin"_s, u"Btn_Kredi"_s, u"Btn_Iade"_s, u"Btn_Tuketim"_s,
                                u"Btn_AnaEkranaDon"_s}
                  : QStringList{u"Btn_Pesin"_s,    u"Btn_Kredi"_s,     u"Btn_Karisik"_s,  u"Btn_Veresiye"_s,
                                u"Btn_Tuketim"_s,  u"Btn_Iade"_s,      u"Btn_CariIade"_s, u"Btn_Faturasiz"_s,
                                u"Btn_Faturali"_s, u"Btn_Hizli"_s,     u"Btn_Kapat"_s,    u"Btn_Para5"_s,
                                u"Btn_Para200"_s,  u"Btn_AlinanPara"_s};
        QTRY_VERIFY(w->frameGeometry() != w->geometry());
        QTRY_VERIFY2(offScreen(w, keys).isEmpty(),
                     qPrintable(u"at the start: "_s + offScreen(w, keys).join(u", ")));
        for (const QString& step : steps) {
            if (step == u"long") {
                // Seven digits of total, and a name longer than any label has room for.
                scan(w, u"4040"_s);
                QTRY_VERIFY(w->Pnl_Toplam->text().startsWith(u"1234567,00"_s));
                // The sales screen's item name ends in "…" inside its label, the whole name in its tool tip.
                if (auto* name = w->findChild<QLabel*>(u"Lbl_UrunAdi"_s)) {
                    QVERIFY(name->text().startsWith(u"ZEYTİNYAĞI"_s));
                    QTRY_COMPARE(name->toolTip(), name->text());
                }
            } else if (step == u"keypad") {
                QTest::mouseClick(w->findChild<QPushButton*>(u"Btn_TusTakimi"_s), Qt::LeftButton);
            } else if (step == u"edit") {
                QTest::mouseClick(w->findChild<QPushButton*>(u"Btn_KayitDuzenle"_s), Qt::LeftButton);
                QVERIFY(w->Pnl_Duzenle->isVisible());
            } else if (step == u"full") {
                QTest::mouseClick(w->Btn_Tamekran, Qt::LeftButton);
            } else if (step == u"F6") {
                QTest::keyClick(w->Edt_Barkod, Qt::Key_F6);
                QTRY_VERIFY(w->findChild<QWidget*>(u"Pnl_MusteriListesi"_s)->isVisible());
            } else if (step == u"Btn_UrunListesi") {
                QTest::mouseClick(w->findChild<QPushButton*>(step), Qt::LeftButton);
                QTRY_VERIFY(w->findChild<QWidget*>(u"Pnl_UrunSec"_s)->isVisible());
            } else {
                QTest::mouseClick(w->findChild<QPushButton*>(step), Qt::LeftButton);
            }
            QTest::qWait(200);
            QTRY_VERIFY2(offScreen(w, keys).isEmpty(),
                         qPrintable(u"after %1: "_s.arg(step) + offScreen(w, keys).join(u", ")));
        }
    }

    // Name, price, quantity and amount in sight without scrolling, the name readable.
    void everyNeededColumnInSight_data()
    {
        QTest::addColumn<bool>("quick");
        QTest::newRow("sales screen") << false;
        QTest::newRow("quick-sale screen") << true;
    }

    void everyNeededColumnInSight()
    {
        QFETCH(bool, quick);
        SaleWindow* w = window(quick);
        scan(w, u"4040"_s);
        QTRY_COMPARE(w->Grd_Satis->model()->rowCount(), 1);
        QTableView* grid = w->Grd_Satis;
        QVERIFY2(!grid->horizontalScrollBar()->isVisible() || grid->horizontalScrollBar()->maximum() == 0,
                 "a horizontal scroll bar");
        const QHeaderView* header = grid->horizontalHeader();
        const QString name = grid->model()->headerData(1, Qt::Horizontal).toString();
        // A long word whole; the rest of a name goes on to further lines of its row.
        QVERIFY2(header->sectionSize(1) >= grid->fontMetrics().horizontalAdvance(u"ZEYTİNYAĞI"_s) + 8,
                 qPrintable(u"%1: %2 px"_s.arg(name).arg(header->sectionSize(1))));
        for (int c = 1; c <= 4; ++c) {
            const QString title = grid->model()->headerData(c, Qt::Horizontal).toString();
            const int x = header->sectionViewportPosition(c);
            QVERIFY2(!grid->isColumnHidden(c) && x >= 0 &&
                         x + header->sectionSize(c) <= grid->viewport()->width(),
                     qPrintable(u"%1 at %2 + %3 in %4"_s.arg(title)
                                    .arg(x)
                                    .arg(header->sectionSize(c))
                                    .arg(grid->viewport()->width())));
        }
    }

    // The price and quantity cells typed into as a cashier does: double click, type, Enter.
    void gridCellEditsTheLine_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("price");
        QTest::addColumn<bool>("refused");
        QTest::newRow("price") << 2 << u"2,5"_s << 3.0 << 2.5 << false;
        QTest::newRow("quantity") << 3 << u"4"_s << 4.0 << 2.0 << false;
        QTest::newRow("quantity 0") << 3 << u"0"_s << 3.0 << 2.0 << true;
        QTest::newRow("price no number") << 2 << u"iki"_s << 3.0 << 2.0 << true;
    }

    void gridCellEditsTheLine()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(double, quantity);
        QFETCH(double, price);
        QFETCH(bool, refused);
        SaleWindow* w = window(false);
        QTest::keyClicks(w->Edt_Barkod, u"3*"_s);
        scan(w, u"55555"_s);
        QTRY_COMPARE(w->Grd_Satis->model()->rowCount(), 1);
        QTableView* grid = w->Grd_Satis;
        const QPoint cell = grid->visualRect(grid->model()->index(0, column)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QLineEdit* editor = nullptr;
        QTRY_VERIFY((editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())) &&
                    editor != w->Edt_Barkod);
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        // The cell is stored as it closes, and the scanner's next code lands in the barcode box again.
        QTRY_VERIFY(w->Edt_Barkod->hasFocus());
        const Row line = *db().queryOne(u"SELECT GCC_ADEDI, GCC_FIYATI, GCC_TUTARI FROM GECICI"_s);
        QCOMPARE(line.number(u"GCC_ADEDI"_s), quantity);
        QCOMPARE(line.number(u"GCC_FIYATI"_s), price);
        QCOMPARE(line.number(u"GCC_TUTARI"_s), quantity * price);
        QCOMPARE(w->Pnl_Toplam->text(), formatMoney(quantity * price) + u" TL."_s);
        QCOMPARE(dialogs->messages().size(), refused ? 1 : 0);
    }

    // Each colour square: every label of the sales screen that takes the
    // window's background reads on it, the VAT amount among them.
    void labelsReadOnEveryBackground_data()
    {
        QTest::addColumn<QString>("square");
        QTest::newRow("sky blue") << u"Btn_RenkMavi"_s;
        QTest::newRow("lime") << u"Btn_RenkYesil"_s;
        QTest::newRow("black") << u"Btn_RenkSiyah"_s;
    }

    void labelsReadOnEveryBackground()
    {
        QFETCH(QString, square);
        SaleWindow* w = window(false);
        scan(w, u"55555"_s);
        QTRY_VERIFY(!w->Pnl_Kdv->text().isEmpty());
        QTest::mouseClick(w->findChild<QAbstractButton*>(square), Qt::LeftButton);
        const QColor background = w->palette().color(w->backgroundRole());
        // Contrast as screen-reading guidelines measure it: 4.5 to 1 for text.
        const auto luminance = [](const QColor& c) {
            const auto channel = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const auto contrast = [&](const QColor& a, const QColor& b) {
            const double la = luminance(a), lb = luminance(b);
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        QStringList faults;
        bool vatChecked = false;
        for (QLabel* l : w->findChildren<QLabel*>()) {
            // A label with a background of its own (the total, the mode) keeps its colours.
            if (!l->isVisible() || l->autoFillBackground() || !l->styleSheet().isEmpty())
                continue;
            vatChecked |= l == w->Pnl_Kdv;
            const QColor text = l->palette().color(l->foregroundRole());
            if (contrast(text, background) < 4.5)
                faults << u"%1 \"%2\": %3 on %4"_s.arg(l->objectName(), l->text(), text.name(),
                                                       background.name());
        }
        QVERIFY(vatChecked);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", ")));
    }

    // A picture key with a name longer than the key and a wide picture, one
    // with a short name and a tall picture: the name is cut with its whole
    // text in the tool tip, and each picture keeps its shape.
    void pictureKeysShowWholeNamesAndTruePictures()
    {
        const QString folder = installation->pictureFolder();
        QDir().mkpath(folder);
        const struct {
            int key;
            QString name;
            QSize picture;
            QColor colour;
        } keys[] = {{1, u"ZEYTİNYAĞI NATÜREL SIZMA SOĞUK SIKIM"_s, {120, 30}, Qt::red},
                    {2, u"SİMİT"_s, {40, 80}, Qt::blue}};
        for (const auto& k : keys) {
            QImage image(k.picture, QImage::Format_RGB32);
            image.fill(k.colour);
            const QString file = u"key%1.bmp"_s.arg(k.key);
            QVERIFY(image.save(QDir(folder).filePath(file)));
            db().execute(u"UPDATE HTUS SET TUSISMI = ?, TBARKOD = ?, VERIYOLU = ? WHERE TUSNO = ?"_s,
                         {k.name, u"55555"_s, file, k.key});
        }
        db().commit();
        TAnaform* w = sales->window();
        w->showPictures();
        QTest::mouseClick(w->findChild<QPushButton*>(u"Btn_Urunler1"_s), Qt::LeftButton);
        for (const auto& k : keys) {
            QPushButton* b = w->Btn_Resim.at(k.key - 1);
            QTRY_VERIFY(b->isVisible());
            QCOMPARE(b->text(), k.name);
            QTRY_COMPARE(b->toolTip(), k.key == 1 ? k.name : QString());
            // Where the picture lies on the key, by its colour.
            const QImage shown = b->grab().toImage();
            QRect drawn;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (shown.pixelColor(x, y) == k.colour)
                        drawn |= QRect(x, y, 1, 1);
            QVERIFY2(
                std::max(drawn.width(), drawn.height()) >= 24,
                qPrintable(u"key %1: picture %2 x %3"_s.arg(k.key).arg(drawn.width()).arg(drawn.height())));
            const double shape = double(drawn.width()) / drawn.height();
            const double own = double(k.picture.width()) / k.picture.height();
            QVERIFY2(std::abs(shape / own - 1) < 0.15,
                     qPrintable(u"key %1: picture %2 x %3 for %4 x %5"_s.arg(k.key)
                                    .arg(drawn.width())
                                    .arg(drawn.height())
                                    .arg(k.picture.width())
                                    .arg(k.picture.height())));
        }
    }
};

int main(int argc, char** argv)
{
    TillScreen screen;
    if (!screen.start())
        return 1;
    QApplication app(argc, argv);
    TestSaleLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_salelayout.moc"
