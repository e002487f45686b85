/*
 * Drives a real sales window through QTest key presses and clicks, then checks both what the
 * window shows and what reached the test database. Before a test or data row, init() builds a
 * fixture, an application-wide key filter, the picture keys and the window, in that order;
 * cleanup() takes them down from the window back. The tests find widgets by object name and scan
 * by typing into the barcode box. Questions are answered by a scripted dialog object, so an answer
 * has to be queued before the click or key that asks for it. Where the window reacts through the
 * event loop, the checks wait with the QTRY macros.
 */
#include "WidgetChecks.h"
#include "common/platform/Installation.h"
#include "store/sales/PictureKeys.h"
#include "store/sales/windows/SaleKeyFilter.h"
#include "store/sales/windows/TForm34.h"
#include "store/sales/windows/UntAnapas.h"
#include "tests/store/sales/SalesFixture.h"

#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

// The sales screen's window driven as a cashier drives it: keys into the
// barcode box, F-keys from wherever the focus is.
class TestAnaform : public QObject {
    Q_OBJECT

    std::unique_ptr<SalesFixture> f;
    // Installed on qApp in init(). It is given raw pointers to the screen and the window, so
    // cleanup() drops it before the fixture that owns the screen.
    std::unique_ptr<SaleKeyFilter> filter;
    // Handed to PictureKeys by reference. cleanup() leaves it alone; the next init() replaces it,
    // after the picture keys that used it are gone.
    std::unique_ptr<Installation> installation;
    std::unique_ptr<PictureKeys> pictures;
    std::unique_ptr<TAnaform> w;

    // Every button of the screen, the panel it sits on and the answers to the
    // questions it asks on an empty receipt.
    struct ButtonCase {
        // The button's object name, which is also the name of its data row.
        QString name;
        QString panel; // "", "keypad", "pictures 1", "pictures 2", "edit"
        // Queued in this order before the click: "no" queues a No, any other word a cancel.
        QStringList answers;
    };
    // Serves two tests: it supplies the rows of the focus test, and focusTableHoldsEveryButton()
    // compares it with the buttons found in the window. A button added to the window therefore
    // needs an entry here, with the panel that must be open before it can be clicked.
    static QList<ButtonCase> everyButton()
    {
        QList<ButtonCase> cases = {
            {u"Btn_Fiyat1"_qs, {}, {}},
            {u"Btn_Fiyat2"_qs, {}, {u"no"_qs}},
            {u"Btn_Yazici"_qs, {}, {}},
            {u"Btn_FisBas"_qs, {}, {}},
            {u"Btn_AlinanPara"_qs, {}, {u"cancel"_qs}},
            {u"Btn_AdetArti"_qs, {}, {}},
            {u"Btn_AdetGir"_qs, {}, {u"cancel"_qs}},
            {u"Btn_SeciliSil"_qs, {}, {}},
            {u"Btn_KayitDuzenle"_qs, {}, {}},
            {u"Btn_AdetArtir"_qs, {}, {}},
            {u"Btn_Duzenle"_qs, u"edit"_qs, {}},
            {u"Btn_TusKapat"_qs, u"keypad"_qs, {}},
            {u"Btn_TusVirgul"_qs, u"keypad"_qs, {}},
            {u"Btn_TusC"_qs, u"keypad"_qs, {}},
            {u"Btn_TusSil"_qs, u"keypad"_qs, {}},
            {u"Btn_TusEnter"_qs, u"keypad"_qs, {}},
            {u"Btn_ResimYukle"_qs, u"pictures 1"_qs, {u"cancel"_qs}},
            {u"Btn_UrunlerKapat"_qs, u"pictures 1"_qs, {}},
            {u"Btn_UrunListesi"_qs, {}, {}},
            {u"Btn_Tanimsiz"_qs, {}, {u"cancel"_qs}},
            {u"Btn_Fiyatla"_qs, {}, {u"cancel"_qs, u"cancel"_qs}},
            {u"Btn_Gramla"_qs, {}, {u"cancel"_qs, u"cancel"_qs}},
            {u"Btn_SonSil"_qs, {}, {}},
            {u"Btn_SatisIptal"_qs, {}, {}},
            {u"Btn_TusTakimi"_qs, {}, {}},
            {u"Btn_Urunler1"_qs, {}, {}},
            {u"Btn_Urunler2"_qs, {}, {}},
            {u"Btn_Kisayol"_qs, {}, {}},
            {u"Btn_Tamekran"_qs, {}, {}},
            {u"Btn_Pesin"_qs, {}, {}},
            {u"Btn_Kredi"_qs, {}, {}},
            {u"Btn_Karisik"_qs, {}, {}},
            {u"Btn_Veresiye"_qs, {}, {}},
            {u"Btn_Tuketim"_qs, {}, {}},
            {u"Btn_Iade"_qs, {}, {}},
            {u"Btn_CariIade"_qs, {}, {}},
            {u"Btn_Faturasiz"_qs, {}, {}},
            {u"Btn_Faturali"_qs, {}, {}},
            {u"Btn_Hizli"_qs, {}, {}},
            {u"Btn_Kapat"_qs, {}, {u"no"_qs}},
        };
        for (int n : {5, 10, 20, 50, 100, 200})
            cases.append({u"Btn_Para%1"_qs.arg(n), {}, {}});
        // The quantity buttons start at 2: there is no Btn_Adet1 in the table.
        for (int n = 2; n <= 16; ++n)
            cases.append({u"Btn_Adet%1"_qs.arg(n), {}, {}});
        for (int n = 0; n <= 9; ++n)
            cases.append({u"Btn_Tus%1"_qs.arg(n), u"keypad"_qs, {}});
        // Keys 1 to 21 sit on the first picture panel and the rest on the second: Btn_Resim21 gets
        // "pictures 1", Btn_Resim22 "pictures 2". The upper bound comes from PictureKeys, so the
        // table follows a change in the number of keys.
        for (int n = 1; n <= PictureKeys::salesKeys; ++n)
            cases.append({u"Btn_Resim%1"_qs.arg(n), n <= 21 ? u"pictures 1"_qs : u"pictures 2"_qs, {}});
        return cases;
    }

    // Finds a child by object name and type together, at any depth. A right name asked for with
    // the wrong widget type counts as not found; a base class such as QFrame for a QLabel is fine.
    template <class T> T* control(const char* name)
    {
        auto* c = w->findChild<T*>(QString::fromLatin1(name));
        // Ends the whole test run, so callers may use the result without a null check. QVERIFY
        // would not do here: it leaves the function with a plain return, and this one has to
        // return a pointer.
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    QLineEdit* barcode() { return control<QLineEdit>("Edt_Barkod"); }
    QTableView* grid() { return control<QTableView>("Grd_Satis"); }
    QString total() { return control<QLabel>("Pnl_Toplam")->text(); }

    // The text goes in as single key events, so whatever the window does while a character is
    // typed happens here too, before Enter arrives. It does not wait for anything afterwards;
    // callers do that where needed.
    void typeAndEnter(const QString& text)
    {
        QTest::keyClicks(barcode(), text);
        QTest::keyClick(barcode(), Qt::Key_Return);
    }

private slots:
    // QTest calls this before each test function and again before each data row, so a test starts
    // with a new window and an empty receipt.
    void init()
    {
        f = std::make_unique<SalesFixture>();
        f->open();
        filter = std::make_unique<SaleKeyFilter>();
        // A filter on the application object sees events before the widget they are meant for,
        // whichever widget has the focus.
        qApp->installEventFilter(filter.get());
        installation = std::make_unique<Installation>(testdb::tempFolder());
        pictures = std::make_unique<PictureKeys>(f->db, f->dialogs, *installation);
        w = std::make_unique<TAnaform>(*f->screen, pictures.get());
        // Ties the screen to its window in the filter, so both must exist by now.
        filter->addScreen(f->screen.get(), w.get());
        w->show();
        // Clicks and focus checks need a window that is really on the display; show() alone only
        // asks for it.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    void cleanup()
    {
        // Fails the test if a question or message came up that it had not prepared for, even when
        // its own checks passed.
        QCOMPARE(f->dialogs.unexpected(), 0);
        // The reverse of init(): the window holds the picture keys and the fixture's screen, and
        // the picture keys hold the fixture's database and dialogs, so the users go before what
        // they use.
        w.reset();
        pictures.reset();
        filter.reset();
        f.reset();
    }

    void opensAtScreenSizeCentred()
    {
        // frameGeometry() includes the window frame, so 1024 x 768 is the outer size.
        QCOMPARE(w->frameGeometry().size(), QSize(1024, 768));
        const QPoint middle = w->QWidget::screen()->availableGeometry().center();
        // The allowance is 2 pixels for both directions together: one off in x and one in y
        // passes, two and one does not.
        QVERIFY2((w->geometry().center() - middle).manhattanLength() <= 2,
                 qPrintable(
                     u"centre at %1,%2"_qs.arg(w->geometry().center().x()).arg(w->geometry().center().y())));
    }

    // The title scrolls one character to the left on each beat.
    void titleScrolls()
    {
        // Read wherever the scrolling stands, as beats may have passed during init(). A title
        // "ABC" must then become "BCA" and after that "CAB".
        const QString title = w->windowTitle();
        QSignalSpy changed(w.get(), &QWidget::windowTitleChanged);
        QTRY_VERIFY(changed.count() >= 2);
        // The titles are taken from the recorded signals, not from the window, which may have
        // scrolled on by the time the check runs.
        QCOMPARE(changed.at(0).at(0).toString(), title.mid(1) + title.front());
        QCOMPARE(changed.at(1).at(0).toString(), title.mid(2) + title.left(2));
    }

    // Mended: the grid and the right-hand side changed width as the content
    // grew, down to names cut short. Now a seven-digit total and long names
    // move nothing, and both are readable whole.
    void layoutStaysWhateverTheContent()
    {
        QHeaderView* header = grid()->horizontalHeader();
        // One list of the grid's width, the total's width and the columns in order, so a single
        // comparison also catches a column added or removed.
        const auto widths = [&] {
            QList<int> list{grid()->width(), control<QLabel>("Pnl_Toplam")->width()};
            for (int c = 0; c < header->count(); ++c)
                list << header->sectionSize(c);
            return list;
        };
        const QList<int> before = widths();
        // Chosen for a long name and a large sum: 99 pieces at 9999 make 989901, and the 9000000
        // typed for the second line brings the total to 9989901.
        stockItem(u"4444"_qs, u"ZEYTİNYAĞI SIZMA SOĞUK SIKIM 5 LT"_qs)
            .type(u"ADET"_qs)
            .prices(1, 9999)
            .stock(9999)
            .add(f->db);
        QTest::keyClicks(barcode(), u"99*"_qs);
        typeAndEnter(u"4444"_qs);
        f->dialogs.answerText(u"9000000"_qs);
        QTest::mouseClick(control<QPushButton>("Btn_Tanimsiz"), Qt::LeftButton);
        QTRY_COMPARE(grid()->model()->rowCount(), 2);
        // Lets layout requests still in the queue run, so that the widths compared are the final
        // ones.
        QCoreApplication::processEvents();
        QCOMPARE(widths(), before);

        QLabel* total = control<QLabel>("Pnl_Toplam");
        QCOMPARE(total->text(), u"9989901,00 TL."_qs);
        // Measured with the largest seven-digit amount as well, since the total on show could fit
        // where that one would not.
        QVERIFY2(total->fontMetrics().horizontalAdvance(u"9999999,99 TL."_qs) <=
                     total->contentsRect().width(),
                 qPrintable(total->text()));
        // The name whole, on as many lines as its row has room for.
        const QModelIndex name = grid()->model()->index(0, 1);
        // The rectangle is 8 pixels narrower than the column and 1000 high, so the width alone
        // decides where the name wraps. A single word too long for it is not broken but gives a
        // wider result, which is why the width is checked as well as the height.
        const QRect needed = grid()->fontMetrics().boundingRect(QRect(0, 0, header->sectionSize(1) - 8, 1000),
                                                                Qt::TextWordWrap, name.data().toString());
        QVERIFY2(needed.height() <= grid()->rowHeight(0) && needed.width() <= header->sectionSize(1) - 8,
                 qPrintable(u"%1: %2 x %3 in %4 x %5"_qs.arg(name.data().toString())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(header->sectionSize(1))
                                .arg(grid()->rowHeight(0))));
        // Column 1, the name, is left out because it may wrap. A hidden column reports a width of
        // 0 and would fail, so the loop condition skips it.
        for (int c : {0, 2, 3, 4})
            for (int row = 0; row < 2 && !grid()->isColumnHidden(c); ++row) {
                const QString cell = grid()->model()->index(row, c).data().toString();
                QVERIFY2(grid()->fontMetrics().horizontalAdvance(cell) < header->sectionSize(c),
                         qPrintable(cell));
            }
    }

    // The focus rule over every button of the screen: whatever it did, the
    // scanner's next character lands in the barcode box.
    void everyButtonGivesTheBarcodeBoxTheFocus_data()
    {
        // Each button becomes a row of its own, so it is pressed in a fresh window and one failing
        // button does not stop the others.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QStringList>("answers");
        for (const ButtonCase& c : everyButton())
            QTest::newRow(qPrintable(c.name)) << c.name << c.panel << c.answers;
    }

    void everyButtonGivesTheBarcodeBoxTheFocus()
    {
        QFETCH(QString, name);
        QFETCH(QString, panel);
        QFETCH(QStringList, answers);
        // The keypad and the pictures are opened by their own buttons. The edit panel is shown
        // directly, because the receipt is empty and has no line to open it on.
        if (panel == u"keypad")
            QTest::mouseClick(control<QPushButton>("Btn_TusTakimi"), Qt::LeftButton);
        else if (panel.startsWith(u"pictures"))
            QTest::mouseClick(control<QPushButton>(panel.endsWith(u'1') ? "Btn_Urunler1" : "Btn_Urunler2"),
                              Qt::LeftButton);
        else if (panel == u"edit")
            control<QFrame>("Pnl_Duzenle")->show();
        for (const QString& a : answers)
            a == u"no" ? f->dialogs.answerNo() : f->dialogs.answerCancel();

        // The focus somewhere else first, as a panel or another window leaves it.
        auto* elsewhere = new QLineEdit(w.get());
        // A child created after its parent was shown stays hidden until it is shown itself, and a
        // hidden box cannot take the focus.
        elsewhere->show();
        elsewhere->setFocus();
        QTRY_VERIFY(elsewhere->hasFocus());

        // Looked up without control(), so a wrong name in the table fails its own row and the run
        // goes on.
        auto* button = w->findChild<QPushButton*>(name);
        QVERIFY(button);
        QVERIFY2(button->isVisible(), "not shown");
        // The shortcuts window is modal, so the click on Btn_Kisayol does not return until that
        // window closes. The timer fires inside the modal event loop, every 20 ms, and presses the
        // window's own close button once it is up.
        QTimer closer;
        if (name == u"Btn_Kisayol") {
            connect(&closer, &QTimer::timeout, this, [] {
                if (auto* modal = QApplication::activeModalWidget())
                    QTest::mouseClick(modal->findChild<QPushButton*>(u"Btn_Kapat"_qs), Qt::LeftButton);
            });
            closer.start(20);
        }
        QTest::mouseClick(button, Qt::LeftButton);
        // Waits, since the focus may come back only after further events. The failure text gives
        // the name and class of the widget holding the focus instead.
        QTRY_VERIFY2(
            barcode()->hasFocus(),
            qPrintable(QApplication::focusWidget()
                           ? QApplication::focusWidget()->objectName() + u' ' +
                                 QString::fromLatin1(QApplication::focusWidget()->metaObject()->className())
                           : u"none"_qs));
        // Whatever the button left in the box is removed, so the "8" can be compared alone.
        barcode()->clear();
        // Sent to the widget that has the focus, not to barcode(), as a scanner would do; naming
        // the box would prove nothing about the focus.
        QTest::keyClicks(QApplication::focusWidget(), u"8"_qs);
        QCOMPARE(barcode()->text(), u"8"_qs);
        // If a check above fails, this line is not reached and the window deletes the box as its
        // parent.
        delete elsewhere;
    }

    // Both lists are sorted because creation order does not matter, and compared with duplicates
    // kept. A button without an object name appears as an empty string and fails too.
    void focusTableHoldsEveryButton()
    {
        QStringList table, screen;
        for (const ButtonCase& c : everyButton())
            table << c.name;
        for (const QPushButton* b : w->findChildren<QPushButton*>())
            screen << b->objectName();
        table.sort();
        screen.sort();
        QCOMPARE(screen, table);
    }

    // A picture key pressed on the screen sells its item; a key whose picture
    // is missing shows its name.
    void pictureKeySellsItsItem()
    {
        // The values bind in the order of the question marks: name, barcode, picture path, key
        // number. The lower-case name is there to show that the key writes it in capitals.
        f->db.execute(u"UPDATE HTUS SET TUSISMI = ?, TBARKOD = ?, VERIYOLU = ? WHERE TUSNO = ?"_qs,
                      {u"ekmek"_qs, u"8690000000028"_qs, u"yok.bmp"_qs, 3});
        f->db.commit();
        // The window was built in init(), before this update, so it has to load the keys again.
        w->showPictures();
        QTest::mouseClick(control<QPushButton>("Btn_Urunler1"), Qt::LeftButton);
        auto* key = control<QPushButton>("Btn_Resim3");
        QCOMPARE(key->text(), u"EKMEK"_qs);
        QVERIFY(key->icon().isNull());
        // Key 22 is on the second panel, which the first panel's button must leave closed.
        QVERIFY(!control<QPushButton>("Btn_Resim22")->isVisible());
        // The quantity is set before the item is chosen: 4 pieces at 5,00 give the 20,00 checked
        // below.
        QTest::mouseClick(control<QPushButton>("Btn_Adet4"), Qt::LeftButton);
        QTest::mouseClick(key, Qt::LeftButton);
        QTRY_COMPARE(grid()->model()->rowCount(), 1);
        QCOMPARE(f->lines().first().number(u"GCC_ADEDI"_qs), 4.0);
        QCOMPARE(total(), u"20,00 TL."_qs);
        // An unreadable picture must not bring up a message either.
        QCOMPARE(f->dialogs.messages(), QStringList());
    }

    // Alt+A is "+&Adedi": twice on an empty quantity box gives 3.
    void altAAddsOneToTheQuantity()
    {
        QTest::keyClick(barcode(), Qt::Key_A, Qt::AltModifier);
        // An empty quantity box counts as 1, so the first press shows 2. The wait comes before the
        // second press because the accelerator's click arrives a little later.
        QTRY_COMPARE(control<QLineEdit>("Edt_Adedi")->text(), u"2"_qs);
        QTest::keyClick(barcode(), Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(control<QLineEdit>("Edt_Adedi")->text(), u"3"_qs);
        QCOMPARE(barcode()->text(), QString());
        QVERIFY(barcode()->hasFocus());
    }

    // Mended: Alt with a letter no button on the screen answers typed the
    // letter, which then ran its letter command (Alt+G the weighed item's
    // box, Alt+S the last line's deletion). Only a shown button's letter acts.
    void altLetterActsOnlyAsAShownButton_data()
    {
        // The last two columns hold the state expected after the key. Alt+A changes the quantity
        // alone and Alt+P the printing switch alone; the other letters must leave both as they
        // were.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("printing");
        QTest::newRow("A: +Adedi") << int(Qt::Key_A) << u"2"_qs << false;
        QTest::newRow("P: the receipt printing switch") << int(Qt::Key_P) << u""_qs << true;
        for (const char letter : {'G', 'F', 'S', 'Y', 'T', 'L', 'M', 'K', 'O', 'X'})
            QTest::newRow(qPrintable(u"%1: no such button"_qs.arg(QChar::fromLatin1(letter))))
                << int(Qt::Key_A + (letter - 'A')) << u""_qs << false;
    }

    void altLetterActsOnlyAsAShownButton()
    {
        QFETCH(int, key);
        QFETCH(QString, quantity);
        QFETCH(bool, printing);
        // Puts one line on the receipt, so that a letter command wrongly run has something to act
        // on: a deletion would show in the count of GECICI below.
        typeAndEnter(u"8690000000011"_qs);
        // Watches for the product picker, which a typed L asks for.
        QSignalSpy picker(f->screen.get(), &SaleScreen::productPickerRequested);
        // Drops what the scan may have recorded, so that any message found later came from the Alt
        // key.
        f->dialogs.clear();
        QTest::keyClick(barcode(), Qt::Key(key), Qt::AltModifier);
        // A button's accelerator clicks it a moment later.
        QTRY_COMPARE(control<QLineEdit>("Edt_Adedi")->text(), quantity);
        QTRY_COMPARE(f->screen->printsReceipts(), printing);
        QCOMPARE(barcode()->text(), QString());
        QCOMPARE(f->dialogs.messages(), QStringList());
        QCOMPARE(picker.count(), 0);
        QCOMPARE(f->count(u"GECICI"_qs), 1);
        QVERIFY(barcode()->hasFocus());
    }

    void shortcutsWindowShowsItsPage()
    {
        TForm34 page(w.get());
        // Opened with show() rather than as a modal window, so the test keeps control.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.windowTitle(), u"kısayollar"_qs);
        QStringList texts;
        for (const QLabel* l : page.findChildren<QLabel*>()) {
            // Rich text would fold runs of spaces into one, and the page lines up its columns with
            // spaces.
            QCOMPARE(l->textFormat(), Qt::PlainText); // spacing as written
            texts << l->text();
        }
        const QString all = texts.join(u'\n');
        for (const char16_t* line :
             {u"işlem şekli satış  iken kullanılan tuşlar", u"F8   :peşin satış", u"F10:   malalış  faturalı",
              u"91000              dana karkas", u"ALT+S :stok işlemleri"})
            QVERIFY2(all.contains(QString::fromUtf16(line)), qPrintable(QString::fromUtf16(line)));
        // Both checks return lists of faults; joined and empty means that neither found one.
        const QStringList faults = widgetcheck::cutCaptions(&page) + widgetcheck::unnamedControls(&page);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QTest::mouseClick(page.Btn_Kapat, Qt::LeftButton);
        QVERIFY(!page.isVisible());
    }

    // "Tamekran" fills the desktop, "Kckekran" brings back 1024 x 768 centred.
    void fullScreenAndBack()
    {
        auto* b = control<QPushButton>("Btn_Tamekran");
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(b->text(), u"Kckekran"_qs);
        // As much of the desktop as the window can take (a test screen may be smaller than its least size).
        const QRect desktop = w->QWidget::screen()->availableGeometry();
        QCOMPARE(w->frameGeometry().topLeft(), desktop.topLeft());
        // In each direction the larger of the desktop and the window's least outer size.
        // minimumSizeHint() leaves out the frame, so the frame's share is added: on an 800 x 600
        // desktop a least size of 1000 x 700 with no frame gives 1000 x 700.
        QCOMPARE(w->frameGeometry().size(),
                 desktop.size().expandedTo(w->minimumSizeHint() + w->frameGeometry().size() - w->size()));
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(b->text(), u"Tamekran"_qs);
        QCOMPARE(w->frameGeometry().size(), QSize(1024, 768));
        QVERIFY(
            (w->geometry().center() - w->QWidget::screen()->availableGeometry().center()).manhattanLength() <=
            2);
    }

    // At 1024 x 768 every caption is whole and every control is named for a
    // screen reader by the caption the user reads, also in the panels that open.
    void captionsWholeAndControlsNamed_data()
    {
        QTest::addColumn<QString>("panel");
        // An empty name opens no panel, so this row checks the window as init() leaves it.
        QTest::newRow("as it opens") << QString();
        QTest::newRow("line editing") << u"Pnl_Duzenle"_qs;
        QTest::newRow("keypad") << u"Pnl_TusTakimi"_qs;
    }
    void captionsWholeAndControlsNamed()
    {
        QFETCH(QString, panel);
        // Shown directly, without its button, because only the captions and names inside it matter
        // here.
        if (!panel.isEmpty())
            control<QFrame>(qPrintable(panel))->show();
        const QStringList faults = widgetcheck::cutCaptions(w.get()) + widgetcheck::unnamedControls(w.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void scanThenF8FromTheGrid()
    {
        typeAndEnter(u"8690000000011"_qs);
        QTRY_COMPARE(grid()->model()->rowCount(), 1);
        QCOMPARE(total(), u"2,50 TL."_qs);
        QCOMPARE(barcode()->text(), QString());
        QCOMPARE(control<QLabel>("Lbl_UrunAdi")->text(), u"SU 0,5 LT"_qs);
        QCOMPARE(control<QLabel>("Lbl_Malzeme")->text(), u"1 Kalem Malzeme, Toplam 1 Parça/gram"_qs);

        // Takes the focus away from the barcode box, so the F8 below starts at the grid.
        grid()->setFocus();
        QTest::keyClick(grid(), Qt::Key_F8);
        QTRY_COMPARE(f->count(u"SATIS"_qs), 1);
        QCOMPARE(grid()->model()->rowCount(), 0);
        QCOMPARE(total(), u"0,00 TL."_qs);
        // The finished sale leaves an empty grid, a zero total and the next receipt number, which
        // is 2 as this was the first sale.
        QCOMPARE(control<QLineEdit>("Edt_FisNum")->text(), u"2"_qs);
    }

    // Mended: each scan reset the grid and read every line again.
    void scanInsertsOneRowIntoTheGrid()
    {
        typeAndEnter(u"8690000000011"_qs);
        typeAndEnter(u"55555"_qs);
        // The spies start after two scans, so they count the signals of the third one alone.
        QSignalSpy reset(grid()->model(), &QAbstractItemModel::modelReset);
        QSignalSpy inserted(grid()->model(), &QAbstractItemModel::rowsInserted);
        typeAndEnter(u"8690000000028"_qs);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(grid()->model()->rowCount(), 3);
        // Rows count from 0, so row 2 is the line just scanned; it must also be the selected one.
        QVERIFY(grid()->selectionModel()->isRowSelected(2, {}));
    }

    void quantityAndRepeatScan()
    {
        // The star acts at once, without Enter: the number moves to the quantity box and the
        // barcode box is emptied.
        QTest::keyClicks(barcode(), u"3*"_qs);
        QCOMPARE(control<QLineEdit>("Edt_Adedi")->text(), u"3"_qs);
        QCOMPARE(barcode()->text(), QString());
        typeAndEnter(u"55555"_qs);
        // The quantity was used up by the first scan, so this one adds a single piece to the same
        // line: 3 + 1 = 4, at 2,00 each 8,00.
        typeAndEnter(u"55555"_qs);
        QTRY_COMPARE(grid()->model()->rowCount(), 1);
        QCOMPARE(grid()->model()->index(0, 3).data().toString(), u"4"_qs);
        QCOMPARE(total(), u"8,00 TL."_qs);
        QCOMPARE(control<QLineEdit>("Edt_Adedi")->text(), QString());
    }

    void upperCasesAndLetterCommandsActOnEnter()
    {
        QTest::keyClicks(barcode(), u"9i"_qs);
        // Upper-casing follows Turkish rules: a small dotted i becomes the dotted capital, not a
        // plain I.
        QCOMPARE(barcode()->text(), u"9İ"_qs);
        // Emptied so that the Enter below acts on the letter alone.
        barcode()->clear();
        QTest::keyClicks(barcode(), u"s"_qs);
        QCOMPARE(f->dialogs.messages(), QStringList());
        QTest::keyClick(barcode(), Qt::Key_Return);
        // The S command asks for a deletion, and on an empty receipt it answers that there is
        // nothing to delete.
        QCOMPARE(f->dialogs.messages(), QStringList{u"Silinecek Kayıt YOK "_qs});
        QCOMPARE(barcode()->text(), QString());
    }

    // The flash turns the window red for a moment and then gives back exactly
    // the colours and fonts it found, the grid's header among them.
    void notFoundFlashesRed()
    {
        // The fonts and the palette are saved before the flash, to be compared once it is over.
        QHeaderView* header = grid()->horizontalHeader();
        const QFont headerFont = header->font();
        const QFont gridFont = grid()->font();
        const QPalette palette = w->palette();
        typeAndEnter(u"404"_qs);
        QCOMPARE(f->dialogs.messages(), QStringList{u"Stok Bulunamadı"_qs});
        // Checked without waiting, while the window is still red; the next line waits for the old
        // palette to return.
        QCOMPARE(w->palette().color(w->backgroundRole()), QColor(0xd0, 0x10, 0x10));
        QTRY_VERIFY(w->palette() == palette);
        QCoreApplication::processEvents();
        QCOMPARE(header->font(), headerFont);
        QCOMPARE(grid()->font(), gridFont);
        // QFont holds what was asked for, QFontInfo what is really drawn, so this also catches a
        // font that is equal on paper but drawn at another size.
        QCOMPARE(QFontInfo(header->font()).pointSizeF(), QFontInfo(headerFont).pointSizeF());
    }

    void clickingALineSetsTheRepeatCounter()
    {
        QTest::keyClicks(barcode(), u"2*"_qs);
        typeAndEnter(u"55555"_qs);
        typeAndEnter(u"8690000000011"_qs);
        QTRY_COMPARE(grid()->model()->rowCount(), 2);
        // visualRect() gives viewport coordinates, so the click goes to the viewport and not to
        // the grid itself.
        const QRect first = grid()->visualRect(grid()->model()->index(0, 1));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, first.center());
        // The clicked line's quantity of 2 becomes the counter, and the next scan of the same item
        // makes it 3. The line is then found in row 1, not in row 0 where it was clicked.
        QCOMPARE(f->screen->repeatCounter(), std::optional<double>(2));
        typeAndEnter(u"55555"_qs);
        QTRY_COMPARE(grid()->model()->index(1, 3).data().toString(), u"3"_qs);
    }

    // Mended: the edit panel read the grid's rounded cells, so storing it
    // unchanged cut the price to cents.
    void editPanelShowsTheLinesOwnNumbers()
    {
        // 2.125 has half a cent, so rounding shows, and it is exact in binary, so the stored value
        // can be compared for equality. The grid shows 2,13; a price stored from there would give
        // 3 x 2,13 = 6,39 instead of 6,375, shown as 6,38.
        stockItem(u"777"_qs, u"LIMON"_qs).type(u"ADET"_qs).prices(1, 2.125).stock(10).add(f->db);
        typeAndEnter(u"8690000000011"_qs);
        QTest::keyClicks(barcode(), u"3*"_qs);
        typeAndEnter(u"777"_qs);
        QTRY_COMPARE(grid()->model()->rowCount(), 2);
        QCOMPARE(grid()->model()->index(1, 2).data().toString(), u"2,13"_qs);

        QTest::mouseClick(control<QPushButton>("Btn_KayitDuzenle"), Qt::LeftButton);
        QVERIFY(control<QFrame>("Pnl_Duzenle")->isVisible());
        QCOMPARE(control<QLabel>("Lbl_DuzAdi")->text(), u"LIMON"_qs);
        QCOMPARE(control<QLineEdit>("Edt_DuzAdet")->text(), u"3"_qs);
        // The panel shows the full price where the grid cell shows 2,13.
        QCOMPARE(control<QLineEdit>("Edt_DuzFiyat")->text(), u"2,125"_qs);
        QTest::mouseClick(control<QPushButton>("Btn_Duzenle"), Qt::LeftButton);
        QCOMPARE(f->lines().last().number(u"GCC_FIYATI"_qs), 2.125);
        QCOMPARE(f->lines().last().number(u"GCC_TUTARI"_qs), 3 * 2.125);
        QCOMPARE(grid()->model()->index(1, 4).data().toString(), u"6,38"_qs);
    }

    void fKeysWaitForTheActiveMarker()
    {
        typeAndEnter(u"55555"_qs);
        // While the screen is inactive F8 must record no sale. Once it is active again the same
        // receipt is completed, this time with the key sent to the window itself.
        f->screen->setActive(false);
        QTest::keyClick(barcode(), Qt::Key_F8);
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        f->screen->setActive(true);
        QTest::keyClick(w.get(), Qt::Key_F8);
        QCOMPARE(f->count(u"SATIS"_qs), 1);
    }

    void modeIsShownAndRefusedWithLines()
    {
        QCOMPARE(control<QLabel>("Pnl_Islem")->text(), u"SATIŞ"_qs);
        // Changed while the receipt is still empty; the label follows at once. After that F8 on a
        // line brings only the message that the key is for sales.
        f->screen->setMode(SaleScreen::Mode::GoodsIn);
        QCOMPARE(control<QLabel>("Pnl_Islem")->text(), u"MAL GİRİŞİ"_qs);
        typeAndEnter(u"55555"_qs);
        QTest::keyClick(barcode(), Qt::Key_F8);
        QCOMPARE(f->dialogs.lastMessage(), u"bu tusu yanlızca satista kullanabilirsiniz"_qs);
    }

    // The settings panel's control and the button bar's toggle one switch; the
    // button names the state its next press leaves behind, also after the
    // other control was used; the focus goes back to the barcode box.
    void bothPrintingControlsToggleOneSwitch()
    {
        auto* pos = control<QPushButton>("Btn_Yazici");
        auto* bar = control<QPushButton>("Btn_FisBas");
        QCOMPARE(pos->text(), u"&Pos yazıcıdan fiş almak için tıklayın"_qs);
        QCOMPARE(bar->text(), u"Fiş Basılsın"_qs);
        QVERIFY(!f->screen->printsReceipts());
        // "on" and "caption" are the state after the press. Starting from off, the five presses
        // cover each control used after itself and after the other.
        const struct {
            QPushButton* pressed;
            bool on;
            QString caption;
        } steps[] = {{bar, true, u"Fiş Basılmasın"_qs},
                     {pos, false, u"Fiş Basılsın"_qs},
                     {pos, true, u"Fiş Basılmasın"_qs},
                     {bar, false, u"Fiş Basılsın"_qs},
                     {bar, true, u"Fiş Basılmasın"_qs}};
        for (const auto& step : steps) {
            // Puts the focus elsewhere before each press, so the wait at the end of the loop shows
            // that the press brought it back.
            grid()->setFocus();
            QTest::mouseClick(step.pressed, Qt::LeftButton);
            QCOMPARE(f->screen->printsReceipts(), step.on);
            QCOMPARE(pos->isChecked(), step.on);
            QCOMPARE(bar->text(), step.caption);
            QTRY_VERIFY(barcode()->hasFocus());
        }
        // Alt+P is the settings control's accelerator.
        QTest::keyClick(barcode(), Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(!f->screen->printsReceipts());
        QCOMPARE(bar->text(), u"Fiş Basılsın"_qs);
        QCOMPARE(barcode()->text(), QString());
        QTest::mouseClick(bar, Qt::LeftButton);

        typeAndEnter(u"8690000000011"_qs);
        QTest::keyClick(barcode(), Qt::Key_F8);
        QCOMPARE(f->receipts.printed(), 1);
        QTest::mouseClick(bar, Qt::LeftButton);
        typeAndEnter(u"8690000000011"_qs);
        QTest::keyClick(barcode(), Qt::Key_F8);
        QCOMPARE(f->count(u"SATIS"_qs), 2);
        // The second sale is recorded with printing off, so there are two sales but still one
        // printed receipt.
        QCOMPARE(f->receipts.calls.size(), 1);
    }

    void closeEndsTheProgram()
    {
        // The window only announces the exit with a signal, so the test can count it and carry on.
        QSignalSpy exit(w.get(), &TAnaform::programExitRequested);
        f->dialogs.answerYes();
        QTest::mouseClick(control<QPushButton>("Btn_Kapat"), Qt::LeftButton);
        QCOMPARE(exit.count(), 1);
        // Closing also leaves a record: the newest row of KASA, by KASID, must carry this word.
        QCOMPARE(f->newest(u"KASA"_qs, u"KASID"_qs).text(u"ISLEMTUR"_qs), u"anamenu"_qs);
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc file below is included because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestAnaform)
#include "tst_anaform.moc"
