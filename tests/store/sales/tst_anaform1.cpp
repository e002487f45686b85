#include "PdfText.h"
#include "ScriptedDialogs.h"
#include "StockItems.h"
#include "TestDatabase.h"
#include "WidgetChecks.h"
#include "common/platform/Installation.h"
#include "store/app/SalesHandOver.h"
#include "store/sales/ScreenSwitch.h"
#include "store/sales/windows/Unit21.h"
#include "store/sales/windows/UntAnapas.h"

#include "store/sales/windows/TForm34.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

#include <QTest>
#include <QTimer>
#include <QWindow>

// The quick-sale window beside the sales window, both opened as the main
// menu opens them and driven by keys and clicks: F2 and F1 between them with
// a receipt open on each, its own keys, its picture keys and its closing.
class TestAnaform1 : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<Installation> installation;
    // Built from references to the two objects above, so it has to be destroyed before them.
    // Declaring it last gives that order even where cleanup() does not do it.
    std::unique_ptr<SalesHandOver> sales;

    // The helpers stay outside the private slots section, because Qt Test runs the private slots
    // as tests.
    TAnaform* salesWindow() { return sales->window(); }
    TAnaform1* quickWindow() { return sales->quickWindow(); }
    Database& db() { return sales->database(); }
    // The table name is pasted into the SQL, as a name cannot be a bound parameter. COUNT(*)
    // without grouping yields exactly one row, so the result can be dereferenced unchecked.
    int count(const QString& table)
    {
        return db().queryOne(u"SELECT COUNT(*) FROM %1"_qs.arg(table))->at(0).toInt();
    }
    void typeAndEnter(QLineEdit* box, const QString& text)
    {
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Goes wherever the focus is, as a cashier's key press would. A test must therefore wait for
    // the focus to arrive before calling this.
    void key(int k) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(k)); }
    // Window activation is asynchronous, so this waits for both the window and its barcode box.
    // Without the second wait the next key could still land in the sales window.
    void toQuick()
    {
        key(Qt::Key_F2);
        QTRY_VERIFY(quickWindow()->isVisible());
        QTRY_VERIFY(quickWindow()->Edt_Barkod->hasFocus());
    }

private slots:
    void init()
    {
        dialogs = std::make_unique<ScriptedDialogs>();
        installation = std::make_unique<Installation>(testdb::tempFolder());
        sales = std::make_unique<SalesHandOver>(*dialogs, *installation, testdb::password(), [] {});
        SignedInUser user;
        user.id = 1;
        user.userName = u"AYSE"_qs;
        // The cash book's and the stock's rights: their Alt keys are on the shortcut page.
        user.rights = Right::NakitGiris | Right::StokGirisi;
        // A till on its own: the data path is the till's own file.
        QVERIFY(sales->open(testdb::freshCopyTo(installation->localDatabase()), user));
        stockItem(u"55555"_qs, u"YUMURTA"_qs).type(u"ADET"_qs).prices(1, 2).stock(300).add(db());
        stockItem(u"8690000000028"_qs, u"EKMEK"_qs).type(u"ADET"_qs).prices(3, 5).stock(50).add(db());
        db().execute(u"UPDATE HTUS SET TUSISMI = ?, TBARKOD = ? WHERE TUSNO = ?"_qs,
                     {u"EKMEK"_qs, u"8690000000028"_qs, 11});
        db().commit();
        QVERIFY(QTest::qWaitForWindowExposed(salesWindow()));
        QTRY_VERIFY(salesWindow()->Edt_Barkod->hasFocus());
    }
    void cleanup()
    {
        QCOMPARE(dialogs->unexpected(), 0);
        QCOMPARE(dialogs->answersLeft(), 0);
        sales.reset();
        installation.reset();
        dialogs.reset();
    }

    void opensHiddenAtTheSalesScreensSize()
    {
        QVERIFY(!quickWindow()->isVisible());
        toQuick();
        QCOMPARE(quickWindow()->windowTitle(), u"HIZLI SATIŞ EKRANI"_qs);
        QCOMPARE(quickWindow()->frameGeometry().size(), QSize(1024, 768));
        QVERIFY((quickWindow()->geometry().center() - salesWindow()->geometry().center()).manhattanLength() <=
                4);
    }

    // "Tamekran" on either window sizes both.
    void fullScreenOnBoth_data()
    {
        QTest::addColumn<bool>("fromQuick");
        QTest::newRow("from the sales window") << false;
        QTest::newRow("from the quick-sale window") << true;
    }

    void fullScreenOnBoth()
    {
        QFETCH(bool, fromQuick);
        toQuick();
        SaleWindow* pressed = fromQuick ? static_cast<SaleWindow*>(quickWindow()) : salesWindow();
        SaleWindow* other = fromQuick ? static_cast<SaleWindow*>(salesWindow()) : quickWindow();
        const QRect desktop = quickWindow()->QWidget::screen()->availableGeometry();
        QTest::mouseClick(pressed->Btn_Tamekran, Qt::LeftButton);
        for (SaleWindow* w : {pressed, other}) {
            // As much of the desktop as the window can take (a test screen may be smaller than its least
            // size).
            QCOMPARE(w->frameGeometry().size(),
                     desktop.size().expandedTo(w->minimumSizeHint() + w->frameGeometry().size() - w->size()));
            QCOMPARE(w->Btn_Tamekran->text(), u"Kckekran"_qs);
        }
        QTest::mouseClick(pressed->Btn_Tamekran, Qt::LeftButton);
        for (SaleWindow* w : {pressed, other}) {
            QCOMPARE(w->frameGeometry().size(), QSize(1024, 768));
            QCOMPARE(w->Btn_Tamekran->text(), u"Tamekran"_qs);
        }
        QVERIFY(quick()->isActive());
    }

    // A receipt open on each screen; F2 and F1 pressed where the focus is.
    void bothReceiptsSurviveTheSwitch()
    {
        typeAndEnter(salesWindow()->Edt_Barkod, u"55555"_qs);
        toQuick();
        typeAndEnter(quickWindow()->Edt_Barkod, u"8690000000028"_qs);
        QTRY_COMPARE(quickWindow()->Grd_Satis->model()->rowCount(), 1);
        key(Qt::Key_F1);
        QTRY_VERIFY(salesWindow()->Edt_Barkod->hasFocus());
        QVERIFY(salesWindow()->isActiveWindow());
        QCOMPARE(salesWindow()->Grd_Satis->model()->rowCount(), 1);
        // One line in each table shows that the two open receipts are stored apart and that
        // neither switch moved or cleared one.
        QCOMPARE(count(u"GECICI"_qs), 1);
        QCOMPARE(count(u"GCR"_qs), 1);
        key(Qt::Key_F8); // the sales screen's receipt, not the parked one
        QCOMPARE(count(u"SATIS"_qs), 1);
        QCOMPARE(count(u"GCR"_qs), 1);
        toQuick();
        QCOMPARE(quickWindow()->Pnl_Toplam->text(), u"5,00 TL."_qs);
        // F8 asks a question here, whereas the sales window's F8 above completed without one; a
        // yes queued there would have been left over.
        dialogs->answerYes();
        key(Qt::Key_F8);
        QCOMPARE(count(u"SATIS"_qs), 2);
        QCOMPARE(count(u"GCR"_qs), 0);
        QCOMPARE(quickWindow()->Grd_Satis->model()->rowCount(), 0);
        // Both receipts were open together, so their numbers must not meet; the quick-sale one
        // stays ahead.
        QVERIFY(quickWindow()->Edt_FisNum->text().toInt() > salesWindow()->Edt_FisNum->text().toInt());
        // The sales screen shows the quick-sale screen's number beside its own.
        QCOMPARE(salesWindow()->Edt_HizliFisNum->text(), quickWindow()->Edt_FisNum->text());
    }

    void bannerAndF1ButtonGoBack_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("banner") << u"Btn_AnaEkran"_qs;
        QTest::newRow("key button") << u"Btn_AnaEkranaDon"_qs;
    }

    void bannerAndF1ButtonGoBack()
    {
        QFETCH(QString, button);
        toQuick();
        // The data row carries the object name, which is what findChild() matches. A renamed
        // button would yield a null pointer here.
        QTest::mouseClick(quickWindow()->findChild<QPushButton*>(button), Qt::LeftButton);
        QTRY_VERIFY(salesWindow()->Edt_Barkod->hasFocus());
        QVERIFY(!quickWindow()->isVisible()); // nothing parked there: out of sight
        QVERIFY(sales->screen()->isActive());
    }

    // Key 11 from either of its buttons, with what the box already held in front.
    void pictureKey11FromBothButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("first") << u"Btn_Resim11"_qs;
        QTest::newRow("second") << u"Btn_Resim11b"_qs;
    }

    void pictureKey11FromBothButtons()
    {
        QFETCH(QString, button);
        toQuick();
        auto* b = quickWindow()->findChild<QPushButton*>(button);
        // HTUS holds EKMEK in capitals, while the button shows it in lower case.
        QCOMPARE(b->text(), u"ekmek"_qs);
        QTest::mouseClick(b, Qt::LeftButton);
        QTRY_COMPARE(quickWindow()->Grd_Satis->model()->rowCount(), 1);
        QCOMPARE(db().queryOne(u"SELECT GCC_BARKOD FROM GCR"_qs)->at(0).toString(), u"8690000000028"_qs);
        QVERIFY(quickWindow()->Edt_Barkod->hasFocus());
    }

    void closingWithAnOpenReceiptIsRefused()
    {
        toQuick();
        typeAndEnter(quickWindow()->Edt_Barkod, u"55555"_qs);
        QVERIFY(!quickWindow()->close());
        QCOMPARE(dialogs->lastMessage(), u"Acik Fisi Kapatin islem Gecersiz "_qs);
        QVERIFY(quickWindow()->isVisible());
        dialogs->answerYes();
        QTest::keyClicks(quickWindow()->Edt_Barkod, u"Y"_qs);
        QTest::keyClick(quickWindow()->Edt_Barkod, Qt::Key_Return);
        dialogs->answerYes();
        QVERIFY(quickWindow()->close());
        QTRY_VERIFY(salesWindow()->Edt_Barkod->hasFocus());
    }

    // "KAPAT  " on the sales screen with a receipt parked on the quick one.
    void kapatGoesToTheParkedReceipt()
    {
        toQuick();
        typeAndEnter(quickWindow()->Edt_Barkod, u"55555"_qs);
        key(Qt::Key_F1);
        QTRY_VERIFY(salesWindow()->Edt_Barkod->hasFocus());
        // No answer is queued, so the click must lead to the parked receipt without asking
        // anything.
        QTest::mouseClick(salesWindow()->Btn_Kapat, Qt::LeftButton);
        QTRY_VERIFY(quickWindow()->Edt_Barkod->hasFocus());
        QVERIFY(salesWindow()->isVisible());
    }

    // Mended: after a switch a window manager gave the keyboard back to the
    // window the switch had left (the window a closed box belonged to), so the
    // screen in front ignored scans and F8 completed the receipt out of sight.
    // Here the other window comes in front after each switch, as such a
    // window manager brings it; the active screen must take the front back
    // and the next scan must land on it.
    void theActiveScreenStaysInFront_data()
    {
        QTest::addColumn<QString>("switchBy"); // "KAPAT", "F2", "F1"
        QTest::newRow("KAPAT to the parked receipt") << u"KAPAT"_qs;
        QTest::newRow("F2 with a receipt open") << u"F2"_qs;
        QTest::newRow("F1 back, a receipt parked") << u"F1"_qs;
    }

    void theActiveScreenStaysInFront()
    {
        QFETCH(QString, switchBy);
        toQuick();
        typeAndEnter(quickWindow()->Edt_Barkod, u"55555"_qs);
        key(Qt::Key_F1);
        QTRY_VERIFY(salesWindow()->Edt_Barkod->hasFocus());
        if (switchBy == u"KAPAT") {
            QTest::mouseClick(salesWindow()->Btn_Kapat, Qt::LeftButton);
        } else if (switchBy == u"F2") {
            typeAndEnter(salesWindow()->Edt_Barkod, u"55555"_qs);
            key(Qt::Key_F2);
        } else {
            toQuick();
            key(Qt::Key_F1);
        }
        const bool onQuick = switchBy != u"F1";
        SaleWindow* front = onQuick ? static_cast<SaleWindow*>(quickWindow()) : salesWindow();
        SaleWindow* left = onQuick ? static_cast<SaleWindow*>(salesWindow()) : quickWindow();
        QTRY_VERIFY(front->isActiveWindow());
        QVERIFY(left->isVisible());
        const QString table = onQuick ? u"GCR"_qs : u"GECICI"_qs;
        const int before = count(table);
        // The cashier scans on at once, into the window that has the keyboard.
        bool leftInFront = false;
        const QMetaObject::Connection watch =
            connect(qApp, &QGuiApplication::focusWindowChanged, this, [&](QWindow* focused) {
                if (leftInFront || !focused || focused != left->windowHandle())
                    return;
                leftInFront = true;
                typeAndEnter(left->Edt_Barkod, u"8690000000028"_qs);
            });
        left->activateWindow();
        QTRY_VERIFY(leftInFront);
        disconnect(watch);
        QTRY_VERIFY(front->isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), front->Edt_Barkod);
        QTRY_COMPARE(count(table), before + 1);
        // And later, where the keyboard is now.
        typeAndEnter(qobject_cast<QLineEdit*>(QApplication::focusWidget()), u"55555"_qs);
        QCOMPARE(count(table), before + 2);
        QCOMPARE(dialogs->messages().filter(u"yönlendiriliyorsunuz"_qs).size(), switchBy == u"KAPAT" ? 1 : 0);
    }

    // A scan, a key or a button that still reaches the screen left behind is
    // refused with a message, and the active screen comes back in front: it
    // never vanishes, and never acts on the receipt out of sight.
    void inputOnTheScreenLeftBehindIsRefused_data()
    {
        QTest::addColumn<QString>("input"); // "scan", "F8", "F8 button", "picture key", "S button"
        QTest::newRow("scan") << u"scan"_qs;
        QTest::newRow("F8") << u"F8"_qs;
        QTest::newRow("F8 button") << u"F8 button"_qs;
        QTest::newRow("picture key") << u"picture key"_qs;
        QTest::newRow("S button") << u"S button"_qs;
    }

    void inputOnTheScreenLeftBehindIsRefused()
    {
        QFETCH(QString, input);
        toQuick();
        typeAndEnter(quickWindow()->Edt_Barkod, u"55555"_qs);
        QCOMPARE(count(u"GCR"_qs), 1);
        TAnaform* behind = salesWindow();
        if (input == u"scan") {
            typeAndEnter(behind->Edt_Barkod, u"8690000000028"_qs);
        } else if (input == u"F8") {
            QTest::keyClick(behind->Edt_Barkod, Qt::Key_F8);
        } else if (input == u"F8 button") {
            QTest::mouseClick(behind->findChild<QPushButton*>(u"Btn_Pesin"_qs), Qt::LeftButton);
        } else if (input == u"picture key") {
            QTest::mouseClick(behind->findChild<QPushButton*>(u"Btn_Urunler1"_qs), Qt::LeftButton);
            QTest::mouseClick(behind->findChild<QPushButton*>(u"Btn_Resim11"_qs), Qt::LeftButton);
        } else {
            QTest::mouseClick(behind->findChild<QPushButton*>(u"Btn_SonSil"_qs), Qt::LeftButton);
        }
        QCOMPARE(dialogs->messages(),
                 QStringList{u"Satış hızlı satış ekranında sürüyor; bu ekrana okutulan ürün ve basılan tuş "
                             u"işlenmedi. Hızlı satış ekranı öne getirildi: ürünü orada okutun, ana ekrana "
                             u"dönmek için F1 basın."_qs});
        QCOMPARE(count(u"GECICI"_qs), 0);
        QCOMPARE(count(u"GCR"_qs), 1);
        QCOMPARE(count(u"SATIS"_qs), 0);
        QVERIFY(quick()->isActive());
        QCOMPARE(behind->Edt_Barkod->text(), QString());
        QTRY_VERIFY(quickWindow()->isActiveWindow());
        QTRY_VERIFY(quickWindow()->Edt_Barkod->hasFocus());
    }

    // Mended: "Ürün Listesi" opened the product picker but left the keyboard
    // in the barcode box, so the name typed to search for ran letter
    // commands ("sut": S, the last line's deletion). The button now leaves
    // the keyboard in the picker's search field, as typing L does.
    void productListTakesTheSearch_data()
    {
        QTest::addColumn<bool>("button");
        QTest::newRow("the button") << true;
        QTest::newRow("L typed") << false;
    }

    void productListTakesTheSearch()
    {
        QFETCH(bool, button);
        typeAndEnter(salesWindow()->Edt_Barkod, u"55555"_qs);
        if (button)
            QTest::mouseClick(salesWindow()->findChild<QPushButton*>(u"Btn_UrunListesi"_qs), Qt::LeftButton);
        else
            typeAndEnter(salesWindow()->Edt_Barkod, u"L"_qs); // a command letter acts on Enter
        auto* picker = salesWindow()->findChild<QFrame*>(u"Pnl_UrunSec"_qs);
        QVERIFY(picker);
        auto* search = picker->findChild<QLineEdit*>(u"Edt_Ara"_qs);
        QVERIFY(search);
        QTRY_VERIFY(search->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), search);
        QTest::keyClicks(QApplication::focusWidget(), u"sut"_qs);
        QCOMPARE(dialogs->messages(), QStringList());
        QCOMPARE(search->text().toLower(), u"sut"_qs);
        QCOMPARE(salesWindow()->Edt_Barkod->text(), QString());
        QCOMPARE(count(u"GECICI"_qs), 1);
    }

    // A cashier without the cash book's and the stock's rights has no button for Alt+K and
    // Alt+S: the page does not offer them.
    void shortcutsWithoutTheirButtonsAreNotListed()
    {
        TForm34 page(nullptr, {}, nullptr, [](QChar letter) { return letter == u'S'; });
        QStringList texts;
        for (const QLabel* l : page.findChildren<QLabel*>())
            texts << l->text().split(u'\n');
        QCOMPARE(texts.filter(u"ALT+"_qs), QStringList{u"ALT+S :stok işlemleri"_qs});
    }

    // Mended: the shortcuts window had no "Yazdır", and listed "ALT+O", which
    // nothing on the screen answers to. Every Alt key it lists is a shown
    // button's on the sales window, and "Yazdır" prints the page into the PDF
    // folder where one is set.
    void shortcutsWindowPrintsAndListsWhatActs()
    {
        const QString folder = testdb::tempFolder();
        const QByteArray before = qgetenv("TEZVAN_PDF_DIR");
        qputenv("TEZVAN_PDF_DIR", folder.toLocal8Bit());
        QStringList texts;
        bool printed = false;
        QTimer reader;
        connect(&reader, &QTimer::timeout, this, [&] {
            QWidget* page = QApplication::activeModalWidget();
            if (!page || page->objectName() != u"Form34"_qs)
                return;
            reader.stop();
            for (const QLabel* l : page->findChildren<QLabel*>())
                texts << l->text().split(u'\n');
            if (auto* print = page->findChild<QPushButton*>(u"Btn_Yazdir"_qs)) {
                QCOMPARE(print->text(), u"Yazdır"_qs);
                QTest::mouseClick(print, Qt::LeftButton);
                printed = true;
            }
            QTest::mouseClick(page->findChild<QPushButton*>(u"Btn_Kapat"_qs), Qt::LeftButton);
        });
        reader.start(10);
        QTest::mouseClick(salesWindow()->findChild<QPushButton*>(u"Btn_Kisayol"_qs), Qt::LeftButton);
        before.isNull() ? qunsetenv("TEZVAN_PDF_DIR") : qputenv("TEZVAN_PDF_DIR", before);
        QTRY_VERIFY(salesWindow()->Edt_Barkod->hasFocus());

        const QStringList alt = texts.filter(u"ALT+"_qs);
        QVERIFY(!alt.isEmpty());
        for (const QString& line : alt) {
            const QChar letter = line.at(line.indexOf(u"ALT+"_qs) + 4);
            const QList<QAbstractButton*> buttons = salesWindow()->findChildren<QAbstractButton*>();
            const bool answered = std::any_of(buttons.begin(), buttons.end(), [&](const QAbstractButton* b) {
                return b->isVisible() && b->isEnabled() &&
                       b->text().contains(u'&' + QString(letter), Qt::CaseInsensitive);
            });
            QVERIFY2(answered, qPrintable(line));
        }
        QVERIFY(printed);
        const QStringList files = QDir(folder).entryList({u"*.pdf"_qs}, QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString pdf = testpdf::text(QDir(folder).filePath(files.first()));
        for (const char16_t* t : {u"peşin satış", u"dana karkas", u"ALT+K"})
            QVERIFY2(pdf.contains(QString::fromUtf16(t)), qPrintable(pdf));
    }

    // The focus rule over every button of the quick-sale window.
    void everyButtonGivesTheBarcodeBoxTheFocus()
    {
        // No key sells anything here, so that no button meets a line to ask about.
        db().execute(u"UPDATE HTUS SET TBARKOD = '' WHERE TUSNO = 11"_qs);
        db().commit();
        toQuick();
        // One entry per question the button raises, so two cancels mean two questions in a row. A
        // button that is not listed gets an empty list and must ask nothing.
        const QHash<QString, QStringList> answers = {{u"Btn_AdetGir"_qs, {u"cancel"_qs}},
                                                     {u"Btn_Tanimsiz"_qs, {u"cancel"_qs}},
                                                     {u"Btn_Fiyatla"_qs, {u"cancel"_qs, u"cancel"_qs}},
                                                     {u"Btn_Gramla"_qs, {u"cancel"_qs, u"cancel"_qs}}};
        // These two lead back to the sales window, so the focus rule cannot hold for them;
        // bannerAndF1ButtonGoBack() covers them.
        const QStringList away = {u"Btn_AnaEkran"_qs, u"Btn_AnaEkranaDon"_qs};
        const QList<QPushButton*> buttons = quickWindow()->findChildren<QPushButton*>();
        for (QPushButton* b : buttons) {
            const QString name = b->objectName();
            if (away.contains(name))
                continue;
            // Buttons on these two panels are visible only while their panel is, and the check
            // before the click demands visibility.
            if (b->parentWidget() == quickWindow()->Pnl_TusTakimi)
                quickWindow()->Pnl_TusTakimi->show();
            if (b->parentWidget() == quickWindow()->Pnl_Duzenle)
                quickWindow()->Pnl_Duzenle->show();
            for (const QString& a : answers.value(name))
                a == u"no" ? dialogs->answerNo() : dialogs->answerCancel();
            // Takes the focus away first; otherwise the box could still hold it from the previous
            // button and the check would prove nothing.
            quickWindow()->Grd_Satis->setFocus();
            QVERIFY2(b->isVisible(), qPrintable(name));
            QTest::mouseClick(b, Qt::LeftButton);
            QTRY_VERIFY2(quickWindow()->Edt_Barkod->hasFocus(), qPrintable(name));
            QVERIFY2(quick()->isActive(), qPrintable(name));
            // Pressed again to return to the normal size before the remaining buttons are tried.
            if (name == u"Btn_Tamekran"_qs)
                QTest::mouseClick(b, Qt::LeftButton);
        }
        // The completion buttons were among those pressed, and with no line open they must not
        // write a sale.
        QCOMPARE(count(u"SATIS"_qs), 0);
    }

    void captionsWholeAndControlsNamed()
    {
        toQuick();
        const QStringList faults =
            widgetcheck::cutCaptions(quickWindow()) + widgetcheck::unnamedControls(quickWindow());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // A least size above 1024 x 768 would keep the window from shrinking to the size the other
        // tests expect.
        const QSize least = quickWindow()->minimumSizeHint();
        QVERIFY2(least.width() <= 1024 && least.height() <= 768,
                 qPrintable(u"%1 x %2"_qs.arg(least.width()).arg(least.height())));
    }

    // The line and piece count beside the total, with a long receipt on it, read whole at 1024 x 768 on
    // either window.
    void countLineReadWhole_data()
    {
        QTest::addColumn<bool>("onQuick");
        QTest::newRow("sales window") << false;
        QTest::newRow("quick-sale window") << true;
    }

    void countLineReadWhole()
    {
        QFETCH(bool, onQuick);
        stockItem(u"10001"_qs, u"DANA KIYMA"_qs).type(u"KİLO"_qs).prices(400, 520).stock(90000).add(db());
        db().commit();
        if (onQuick)
            toQuick();
        SaleWindow* w = onQuick ? static_cast<SaleWindow*>(quickWindow()) : salesWindow();
        typeAndEnter(w->Edt_Barkod, u"2810001125000"_qs);
        for (int n = 0; n < 11; ++n)
            typeAndEnter(w->Edt_Barkod, u"8690000000028"_qs);
        QCOMPARE(w->Lbl_Malzeme->text(), u"2 Kalem Malzeme, Toplam 12511 Parça/gram"_qs);
        QCOMPARE(w->frameGeometry().size(), QSize(1024, 768));
        const QStringList cut = widgetcheck::cutLabels(w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

private:
    SaleScreen* quick() { return sales->quickScreen(); }
};

// Creates a full QApplication, which the widgets need. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAnaform1)
#include "tst_anaform1.moc"
