/*
 * Drives the cash window, the day-by-day window and the sales screen's cash buttons with clicks
 * and keys, then checks labels, grids, database rows and the text of the printed PDFs. A test
 * writes its starting rows, queues dialog answers in the order the questions will come, and builds
 * the report output, the receipts and the window on the fixture's database. The order matters,
 * because a click runs the whole action, questions included, before it returns. Some tests open a
 * second database that plays the till's own file or another till.
 */
#include "../CashFixture.h"
#include "PdfText.h"
#include "StockItems.h"
#include "WidgetChecks.h"
#include "WindowPrintCases.h"
#include "common/report/ReportOutput.h"
#include "common/report/windows/PrinterSetup.h"
#include "common/ui/windows/QtDialogs.h"
#include "common/ui/windows/RecordNavigator.h"
#include "store/cash/windows/SalesCashButtons.h"
#include "store/cash/windows/Tfrmkasa.h"
#include "store/cash/windows/Tgungunsatis.h"
#include "store/sales/StoredReceipts.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

// The cash window and the day-by-day window driven through their buttons.
class TestCashWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<CashFixture> f;

    // Looks the control up by object name at any depth below the widget. Renaming a control in a
    // window therefore breaks these tests when they run, not when they are compiled.
    static QPushButton* button(QWidget& w, const char* name)
    {
        auto* b = w.findChild<QPushButton*>(QLatin1String(name));
        Q_ASSERT(b);
        return b;
    }
    static QString label(QWidget& w, const char* name)
    {
        return w.findChild<QLabel*>(QLatin1String(name))->text();
    }
    // The click is delivered directly, so the slot and the questions it asks have finished when
    // this returns. Answers must be queued before the call, and results can be compared right
    // after it.
    static void click(QWidget& w, const char* name) { QTest::mouseClick(button(w, name), Qt::LeftButton); }

    // Texts come back sorted by file name, not by time. cashWindowDay indexes them by print order,
    // so it relies on the names of later reports sorting after those of earlier ones.
    QStringList pdfTexts(const QString& folder)
    {
        QStringList texts;
        for (const QString& file : QDir(folder).entryList(QDir::Files, QDir::Name))
            texts << testpdf::text(QDir(folder).filePath(file));
        return texts;
    }

private slots:
    // Qt Test runs all the test functions on one object, so the fixture is built anew here;
    // otherwise rows and queued answers would carry over from one test to the next.
    void init()
    {
        f = std::make_unique<CashFixture>();
        f->open();
    }
    void cleanup()
    {
        // A leftover answer means that a question the test counted on never came. A failed
        // QCOMPARE leaves the function at once, so the reset below is then skipped and the next
        // init replaces the fixture instead.
        QCOMPARE(f->dialogs.answersLeft(), 0);
        QCOMPARE(f->dialogs.unexpected(), 0);
        f.reset();
    }

    // Opening, paying out, printing both listings, then the day end with its
    // Z report and float: what the window shows and what reaches the PDF folder.
    void cashWindowDay()
    {
        // The first three figures make up the total the window must show, 100 + 50 + 20 = 170,00.
        // The first is the cash, which the payment further down lowers.
        f->seedNewest({100, 50, 20, 0, 0, 0, 0, 0, 5});
        const QString folder = testdb::tempFolder();
        ReportOutput output(f->dialogs);
        output.setPdfFolderSetting(folder);
        StoredReceipts receipts(f->db);

        Tfrmkasa window(f->db, f->clock, f->dialogs, CashFixture::cashier(), testdb::managerPassword, output,
                        receipts);
        QSignalSpy closed(&window, &Tfrmkasa::closed);
        window.desk().open(3);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), u"Kasa İşlemleri"_qs);
        QVERIFY(button(window, "Btn_Odeme")->isVisible());
        // Both checks run on the shown window and their findings are joined, so one failure prints
        // the whole list instead of the first fault.
        const QStringList faults = widgetcheck::cutCaptions(&window) + widgetcheck::unnamedControls(&window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // The fixture's clock stands at 21.12.2026. The period ends on that day and starts seven
        // days earlier, on the 14th.
        QCOMPARE(window.Dt_Bitis->date(), QDate(2026, 12, 21));
        QCOMPARE(window.Dt_Baslangic->date(), QDate(2026, 12, 14));
        QCOMPARE(label(window, "Lbl_Toplam"), u"170,00"_qs);
        QCOMPARE(label(window, "Lbl_IslemSekli"), u"Tarihe Göre"_qs);

        // Amount, payee and reason, in the order the payment asks for them. The 40 leaves the cash
        // drawer only: cash 100 - 40 = 60,00 and total 170 - 40 = 130,00.
        f->dialogs.answerText(u"40"_qs);
        f->dialogs.answerText(u"EV SAHİBİ"_qs);
        f->dialogs.answerText(u"kira"_qs);
        click(window, "Btn_Odeme");
        QCOMPARE(label(window, "Lbl_Nakit"), u"60,00"_qs);
        QCOMPARE(label(window, "Lbl_Toplam"), u"130,00"_qs);
        QCOMPARE(label(window, "Lbl_OdemeToplami"), u"40,00"_qs);
        // The payment is the one detail row; neither the seeded figures nor the opening of the
        // desk adds another.
        QCOMPARE(window.Grd_KasaDetay->model()->rowCount(), 1);
        QCOMPARE(window.Grd_KasaDetay->model()->index(0, 6).data().toString(), u"cıkıs"_qs);
        QCOMPARE(window.Grd_KasaDetay->model()->index(0, 8).data().toString(), u"40,00"_qs);

        // The cash listing is expected as the first text and the detail listing as the second, so
        // the checks below depend on both clicks and on their file names.
        click(window, "Btn_KasaDokumu");
        click(window, "Btn_KasaDetayi");
        QStringList texts = pdfTexts(folder);
        QCOMPARE(texts.size(), 2);
        QVERIFY2(QRegularExpression(u"NAKİT=\\s+60,00"_qs).match(texts[0]).hasMatch(), qPrintable(texts[0]));
        QVERIFY2(texts[1].contains(u"EV SAHİBİ"_qs) && texts[1].contains(u"40,00"_qs), qPrintable(texts[1]));

        f->dialogs.answerYes(); // " Gun Sonu Onaylama"
        f->dialogs.answerYes(); // "bilgi fişi basılsınmı"
        f->dialogs.answerText(u"100"_qs);
        click(window, "Btn_GunSonu");
        QVERIFY(!window.isVisible());
        QCOMPARE(closed.count(), 1);
        texts = pdfTexts(folder);
        QCOMPARE(texts.size(), 3);
        // The Z report must still carry the closed day's total of 130,00, although the book has
        // been restarted with the float by the time the click returns.
        QVERIFY2(QRegularExpression(u"TOPLAM=\\s+130,00"_qs).match(texts[2]).hasMatch(),
                 qPrintable(texts[2]));
        // Only the float of 100 is left in the new book, in the cash figure and in positions 5, 7
        // and 9; the other figures are 0. The 130 of the closed day is kept in the day row,
        // checked next.
        QCOMPARE(f->running(), (QList<double>{100, 0, 0, 0, 0, 100, 0, 100, 0, 100}));
        QCOMPARE(f->db.queryOne(u"SELECT TUTAR FROM GUNGUNSATIS"_qs)->number(u"TUTAR"_qs), 130.0);
    }

    // Mended: the day end's question opened on "Evet", so a scan made while it stood open closed
    // the day with its Enter. With the real boxes: the scan answers "Hayır" and nothing changes.
    void scanDoesNotCloseTheDay()
    {
        f->seedNewest({100, 50, 20, 0, 0, 0, 0, 0, 5});
        // These boxes replace the fixture's scripted dialogs for both the window and the report
        // output, so default buttons and keyboard focus are the real ones.
        QtDialogs boxes;
        ReportOutput output(boxes);
        output.setPdfFolderSetting(testdb::tempFolder());
        StoredReceipts receipts(f->db);
        Tfrmkasa window(f->db, f->clock, boxes, CashFixture::cashier(), testdb::managerPassword, output,
                        receipts);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QStringList shown;
        QTimer scanner;
        // The click on the day end does not return while a modal box is open, so the keys cannot
        // be sent after it. The timer keeps firing in the box's own event loop and types from
        // there.
        connect(&scanner, &QTimer::timeout, this, [&] {
            QWidget* open = QApplication::activeModalWidget();
            // A box may exist before it is active and has a focused control to receive keys. Such
            // a tick does nothing and the next one, 10 ms later, tries again.
            if (!open || !open->isActiveWindow() || !open->focusWidget())
                return;
            const auto* box = qobject_cast<QMessageBox*>(open);
            shown << (box ? box->text() : open->windowTitle());
            // The first box gets what a scanner sends, the digits and then Enter. A further box is
            // only recorded and dismissed with Escape, so a wrong answer ends in a failed count
            // below and not in a test that hangs.
            if (shown.size() == 1) {
                QTest::keyClicks(open->focusWidget(), u"8690000000028"_qs);
                QTest::keyClick(open->focusWidget(), Qt::Key_Return);
            } else {
                QTest::keyClick(open->focusWidget(), Qt::Key_Escape);
            }
        });
        scanner.start(10);
        click(window, "Btn_GunSonu");
        scanner.stop();
        // value(0) gives an empty string if no box came up, so that case fails as a plain mismatch
        // instead of an index out of range.
        QCOMPARE(shown.value(0), u" Gun Sonu Onaylama"_qs);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(f->db.queryOne(u"SELECT COUNT(*) FROM GUNGUNSATIS"_qs)->at(0).toInt(), 0);
        QCOMPARE(f->newestRow().number(u"BAKIYE"_qs), 100.0); // the cash book not zeroed
    }

    // Money moved at another till shows when the window becomes active again.
    void rereadOnActivation()
    {
        f->seedNewest({100, 0, 0, 0, 0, 0, 0, 0, 0});
        ReportOutput output(f->dialogs);
        StoredReceipts receipts(f->db);

        Tfrmkasa window(f->db, f->clock, f->dialogs, CashFixture::cashier(), testdb::managerPassword, output,
                        receipts);
        // Takes the activation away from the cash window, so that activating that window later is
        // a real change and triggers the reread.
        QWidget other;
        window.show();
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
        QCOMPARE(label(window, "Lbl_Nakit"), u"100,00"_qs);

        // A second connection to the same database file plays the other till. Its commit is needed
        // before the window's connection can see the change.
        Database till;
        till.open(f->db.path(), testdb::password());
        CashBook(till, f->clock)
            .change(InPlaceChange::of(InPlaceOperation::Collection, 15), CashDetail{.amount = 15});
        till.commit();
        window.activateWindow();
        // Activation arrives through the event loop, hence the retrying compare: 100 + 15
        // collected = 115,00. Once the label has changed, the detail row can be compared directly.
        QTRY_COMPARE(label(window, "Lbl_Nakit"), u"115,00"_qs);
        QCOMPARE(window.Grd_KasaDetay->model()->rowCount(), 1);
    }

    void paymentHiddenWithoutTheRight()
    {
        ReportOutput output(f->dialogs);
        StoredReceipts receipts(f->db);

        Tfrmkasa window(f->db, f->clock, f->dialogs, CashFixture::cashier(false), testdb::managerPassword,
                        output, receipts);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // This says something only after the window is shown, since before that isVisible() is
        // false for its controls whatever the user's rights are.
        QVERIFY(!button(window, "Btn_Odeme")->isVisible());
        // the float refused aloud leaves nothing and the focus on the listing button
        f->dialogs.answerText(u"-5"_qs);
        click(window, "Btn_NakitGir");
        QCOMPARE(f->dialogs.messages().size(), 1);
        QTRY_VERIFY(button(window, "Btn_TariheGore")->hasFocus());
        // No cash row was seeded in this test, so a count of 0 proves that the refused -5 wrote
        // nothing.
        QCOMPARE(f->count(u"KASA"_qs), 0);
    }

    // The sales screen's buttons: Alt+K opens the cash window on a marker row
    // with the screen's receipt number; the day end is refused while a receipt
    // is open on either screen, and otherwise closes the day and hands the
    // focus back.
    void salesScreenButtons_data()
    {
        QTest::addColumn<QString>("openLines"); // table with an open line, or empty
        // Empty where the day end is expected to go through. The test branches on this for the
        // queued answers and for the expected counts.
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("tillFile"); // the lines are in the till's own file, apart from the data path
        QTest::newRow("sale open") << u"GECICI"_qs << u"lütfen önce acık fişi kapatın "_qs << false;
        QTest::newRow("quick sale open")
            << u"GCR"_qs << u"lütfen önce HIZLI SATIŞ EKRANINI KAPATIN FİŞ  AÇIK"_qs << false;
        QTest::newRow("none open") << QString() << QString() << false;
        QTest::newRow("sale open in the till's file")
            << u"GECICI"_qs << u"lütfen önce acık fişi kapatın "_qs << true;
        QTest::newRow("none open in the till's file") << QString() << QString() << true;
    }
    void salesScreenButtons()
    {
        QFETCH(QString, openLines);
        QFETCH(QString, message);
        QFETCH(bool, tillFile);
        f->seedNewest({100, 0, 0, 0, 0, 0, 0, 0, 0});
        // Declared outside the condition and ahead of the receipts and buttons, because both work
        // on it through the reference below and must be destroyed before it.
        Database own;
        if (tillFile)
            own.open(testdb::freshCopy(), testdb::password());
        Database& lines = tillFile ? own : f->db;
        // One row with nothing but its key is enough to count as an open receipt. The table name
        // is put in with arg() because a table name cannot be bound as a parameter.
        if (!openLines.isEmpty())
            lines.execute(QStringLiteral("INSERT INTO %1 (GSC_IDN) VALUES (1)").arg(openLines));
        lines.commit();
        f->db.commit();
        ReportOutput output(f->dialogs);
        output.setPdfFolderSetting(testdb::tempFolder());
        QWidget sales;
        // The buttons ask the cash book's and the day end's rights.
        SignedInUser cashier = CashFixture::cashier();
        cashier.rights |= Right::NakitGiris | Right::Guncelleme;
        StoredReceipts receipts(f->db, lines);
        SalesCashButtons buttons(f->db, f->clock, f->dialogs, cashier, output, receipts, &sales);
        // A number found nowhere else in the test, so the 17 in the marker row can only have come
        // through this callback.
        buttons.receiptNo = [] { return 17; };
        QSignalSpy dayClosed(&buttons, &SalesCashButtons::dayClosed);
        QSignalSpy returned(&buttons, &SalesCashButtons::returnFocus);
        sales.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sales));
        // A shortcut is matched only in the active window, so Alt+K has to wait until the sales
        // widget really is active.
        sales.activateWindow();
        QTRY_VERIFY(sales.isActiveWindow());

        QTest::keyClick(&sales, Qt::Key_K, Qt::AltModifier);
        QTRY_VERIFY(buttons.cashWindow() && buttons.cashWindow()->isVisible());
        QCOMPARE(f->newestRow().text(u"ISLEMTUR"_qs), u"anamenu"_qs);
        QCOMPARE(f->newestRow().integer(u"FISNO"_qs), 17);
        QCOMPARE(buttons.Btn_KasaIslemleri->focusPolicy(), Qt::NoFocus);
        buttons.cashWindow()->close();
        QTRY_COMPARE(returned.count(), 1);

        // Only a day end that goes ahead asks its three questions: confirm, slip, float. Queuing
        // them for a refusal would leave answers over and fail in cleanup.
        if (message.isEmpty()) {
            f->dialogs.answerYes();
            f->dialogs.answerNo();
            f->dialogs.answerText(u"50"_qs);
        }
        QTest::mouseClick(buttons.Btn_GunSonuYeniGun, Qt::LeftButton);
        QCOMPARE(f->dialogs.messages(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(dayClosed.count(), message.isEmpty() ? 1 : 0);
        // Closing the cash window gave the first return of focus. The day end button must give at
        // least one more, whether it closed the day or refused.
        QVERIFY(returned.count() >= 2);
        QTRY_VERIFY(!buttons.cashWindow());
        QCOMPARE(f->count(u"GUNGUNSATIS"_qs), message.isEmpty() ? 1 : 0);
        // 50 is the new float of a closed day; 100 is the seeded cash, untouched by a refusal.
        QCOMPARE(f->running()[0], message.isEmpty() ? 50.0 : 100.0);
    }

    // The cash window's own "&Gun Sonu Yap" refuses as the sales screen's
    // button does while either screen has a receipt open, wherever the till
    // keeps its lines.
    void cashWindowDayEndWaitsForOpenReceipts_data()
    {
        QTest::addColumn<QString>("openLines"); // table with an open line, or empty
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("tillFile");
        // The rows mix the two tables with both places for the lines, so the cash window's button
        // is seen refusing in the store's database as well as in the till's file.
        QTest::newRow("sale open") << u"GECICI"_qs << u"lütfen önce acık fişi kapatın "_qs << false;
        QTest::newRow("quick sale open in the till's file")
            << u"GCR"_qs << u"lütfen önce HIZLI SATIŞ EKRANINI KAPATIN FİŞ  AÇIK"_qs << true;
        QTest::newRow("sale open in the till's file")
            << u"GECICI"_qs << u"lütfen önce acık fişi kapatın "_qs << true;
        QTest::newRow("none open") << QString() << QString() << true;
    }
    void cashWindowDayEndWaitsForOpenReceipts()
    {
        QFETCH(QString, openLines);
        QFETCH(QString, message);
        QFETCH(bool, tillFile);
        f->seedNewest({100, 0, 0, 0, 0, 0, 0, 0, 0});
        Database own;
        if (tillFile) {
            own.open(testdb::freshCopy(), testdb::password());
            // Ties the two databases into one unit. The open line and the counter written to the
            // till's file below are committed through f->db alone.
            f->db.shareTransactionWith(own);
        }
        Database& lines = tillFile ? own : f->db;
        if (!openLines.isEmpty())
            lines.execute(QStringLiteral("INSERT INTO %1 (GSC_IDN) VALUES (1)").arg(openLines));
        // Any value but 1 would do: it makes a restarted counter, 1, distinguishable from one that
        // a refused day end left alone, still 6.
        lines.execute(QStringLiteral("UPDATE FIS SET FISNO = 6"));
        f->db.commit();
        ReportOutput output(f->dialogs);
        output.setPdfFolderSetting(testdb::tempFolder());
        QWidget sales;
        SignedInUser cashier = CashFixture::cashier();
        cashier.rights |= Right::NakitGiris | Right::Guncelleme;
        StoredReceipts receipts(f->db, lines);
        SalesCashButtons buttons(f->db, f->clock, f->dialogs, cashier, output, receipts, &sales);
        QSignalSpy dayClosed(&buttons, &SalesCashButtons::dayClosed);
        sales.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sales));
        buttons.openCashWindow();
        QTRY_VERIFY(buttons.cashWindow() && buttons.cashWindow()->isVisible());

        if (message.isEmpty()) {
            f->dialogs.answerYes();
            f->dialogs.answerNo();
            f->dialogs.answerText(u"50"_qs);
        }
        click(*buttons.cashWindow(), "Btn_GunSonu");
        QCOMPARE(f->dialogs.messages(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(dayClosed.count(), message.isEmpty() ? 1 : 0);
        QCOMPARE(f->count(u"GUNGUNSATIS"_qs), message.isEmpty() ? 1 : 0);
        QCOMPARE(f->running()[0], message.isEmpty() ? 50.0 : 100.0);
        QCOMPARE(lines.queryOne(u"SELECT FISNO FROM FIS"_qs)->integer(u"FISNO"_qs),
                 message.isEmpty() ? 1 : 6);
        // A refusal leaves the window open and it is closed here; after a completed day end the
        // pointer may already be null.
        if (buttons.cashWindow())
            buttons.cashWindow()->close();
    }

    // A till that keeps its receipt counter in its own file: the day end
    // restarts it in the same unit as the day row, so a program that ends
    // right after the day end numbers its next receipt 1. The opening cash
    // never given is asked when the program starts again.
    void dayEndOfATillWithItsOwnCounter()
    {
        f->seedNewest({100, 0, 0, 0, 0, 0, 0, 0, 0});
        const QString ownFile = testdb::freshCopy();
        Database own;
        own.open(ownFile, testdb::password());
        own.execute(QStringLiteral("UPDATE FIS SET FISNO = 6"));
        // The starting counter is committed on its own before the databases are tied together, so
        // the restart to 1 is the change that the day end's unit has to bring to the file.
        own.commit();
        f->db.shareTransactionWith(own);
        ReportOutput output(f->dialogs);
        output.setPdfFolderSetting(testdb::tempFolder());
        {
            // The block destroys the sales widget, the receipts and the buttons before the file is
            // read again, as the end of the program would.
            QWidget sales;
            SignedInUser cashier = CashFixture::cashier();
            cashier.rights |= Right::Guncelleme; // the day end's right
            StoredReceipts receipts(f->db, own);
            SalesCashButtons buttons(f->db, f->clock, f->dialogs, cashier, output, receipts, &sales);
            sales.show();
            QVERIFY(QTest::qWaitForWindowExposed(&sales));
            f->dialogs.answerYes();
            f->dialogs.answerNo();
            f->dialogs.answerText(QString()); // the program ends at this question
            QTest::mouseClick(buttons.Btn_GunSonuYeniGun, Qt::LeftButton);
            QTRY_VERIFY(!buttons.cashWindow());
        }
        // What the till's file holds, as the next start reads it.
        Database next;
        // A fresh connection sees only committed data, so reading 1 here proves that the restart
        // reached the file and was not just pending in the connection used above.
        next.open(ownFile, testdb::password());
        QCOMPARE(next.queryOne(u"SELECT FISNO FROM FIS"_qs)->integer(u"FISNO"_qs), 1);
        QCOMPARE(f->count(u"GUNGUNSATIS"_qs), 1);

        QWidget sales;
        StoredReceipts receipts(f->db);
        SalesCashButtons buttons(f->db, f->clock, f->dialogs, CashFixture::cashier(), output, receipts,
                                 &sales);
        sales.show();
        f->dialogs.answerText(u"30"_qs);
        buttons.atStart();
        QCOMPARE(f->dialogs.shown().constLast().text, u"Kasaya Nakit Koyulan Miktar"_qs);
        QTRY_VERIFY(!buttons.cashWindow());
        // The same picture as after a day end with a float: 30 in the cash figure and in positions
        // 5, 7 and 9, and 0 elsewhere.
        QCOMPARE(f->running(), (QList<double>{30, 0, 0, 0, 0, 30, 0, 30, 0, 30}));
        // Asked once: the day is open now.
        buttons.atStart();
        QCOMPARE(f->dialogs.messages(), QStringList{});
    }

    // The machine's date behind the store's newest receipt is told at start.
    void startWarnsOfAClockBehind()
    {
        // The receipt takes its date from the clock before the clock is moved. In the other order
        // both would fall on the 20th and there would be nothing to warn about.
        f->db.execute(QStringLiteral("INSERT INTO SATIS (SATIS_ID, FIS_NO, TARIH, TUTAR, KIME, SAT_SEKLI) "
                                     "VALUES (1, 3, ?, 12.5, 'Perakende', 'Pesin')"),
                      {f->clock.workingDate()});
        f->db.commit();
        // 24 * 3600 = 86400 seconds, one full day: the machine now says 20.12.2026 while the
        // newest receipt is dated the 21st.
        f->clock.advance(-24 * 3600);
        ReportOutput output(f->dialogs);
        QWidget sales;
        StoredReceipts receipts(f->db);
        SalesCashButtons buttons(f->db, f->clock, f->dialogs, CashFixture::cashier(), output, receipts,
                                 &sales);
        buttons.atStart();
        QCOMPARE(f->dialogs.messages().size(), 1);
        QVERIFY2(f->dialogs.lastMessage().startsWith(
                     u"Bilgisayarın tarihi son satıştan önce görünüyor: bilgisayarın tarihi 20.12.2026"_qs),
                 qPrintable(f->dialogs.lastMessage()));
    }

    void printerButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("printed");
        // Accepting the printer properties prints nothing; only the page button does, and only if
        // its dialog is accepted.
        QTest::newRow("Yazıcı Özellikleri") << u"Btn_YaziciOzellikleri"_qs << true << false;
        QTest::newRow("Sayfayı Yazdır") << u"Btn_SayfayiYazdir"_qs << true << true;
        QTest::newRow("Sayfayı Yazdır, dialog cancelled") << u"Btn_SayfayiYazdir"_qs << false << false;
    }
    void printerButtons()
    {
        // This local hides the button() helper inside the test; click() still reaches the helper.
        QFETCH(QString, button);
        QFETCH(bool, accept);
        QFETCH(bool, printed);
        ReportOutput output(f->dialogs);
        StoredReceipts receipts(f->db);

        Tfrmkasa window(f->db, f->clock, f->dialogs, CashFixture::cashier(), testdb::managerPassword, output,
                        receipts);
        ScriptedPrinterSetup setup;
        setup.accept = accept;
        setup.file = QDir(testdb::tempFolder()).filePath(u"sayfa.pdf"_qs);
        window.setPrinterSetup(&setup);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        click(window, button.toLatin1().constData());
        QCOMPARE(setup.asked, 1);
        // The size is 0 for a missing file as well as for an empty one, so one comparison covers
        // both ways of not printing.
        QCOMPARE(QFileInfo(setup.file).size() > 0, printed);
    }

    void pagePrintsTheWindow_data() { windowprint::addRows(); }
    void pagePrintsTheWindow()
    {
        windowprint::Case c = windowprint::Case::fetch();
        ReportOutput output(f->dialogs);
        output.setPdfFolderSetting(c.folderSetting());
        StoredReceipts receipts(f->db);

        Tfrmkasa window(f->db, f->clock, f->dialogs, CashFixture::cashier(), testdb::managerPassword, output,
                        receipts);
        window.setPrinterSetup(&c.setup);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Drops what the dialogs recorded while the window was being set up, so that the
        // verification judges the print click alone.
        f->dialogs.clear();
        click(window, "Btn_SayfayiYazdir");
        c.verify(f->dialogs, u"Kasaya Nakit Gir"_qs);
    }

    // The detail grid's navigator walks the listed rows and lists them again.
    void detailNavigator()
    {
        ReportOutput output(f->dialogs);
        StoredReceipts receipts(f->db);

        Tfrmkasa window(f->db, f->clock, f->dialogs, CashFixture::cashier(), testdb::managerPassword, output,
                        receipts);
        // Writes straight to the detail table, past the cash book, so the row count changes
        // without the window being told. The commit makes the row part of what a later listing can
        // read.
        const auto addDetail = [this](double amount) {
            f->db.execute(
                QStringLiteral("INSERT INTO KASASETAY (KASDID, TARIH, ISLEMSEK, ISLEMTUR, TUTAR, KASIYER) "
                               "VALUES (?, ?, 'giris', 'tahsilat', ?, 'AYSE')"),
                {f->db.nextKey(QStringLiteral("KASASETAY_KASDID_GEN")), f->clock.workingDate(), amount});
            f->db.commit();
        };
        for (double amount : {1.0, 2.0, 3.0})
            addDetail(amount);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        RecordNavigator* nav = window.Nav_KasaDetay;
        QCOMPARE(window.Grd_KasaDetay->model()->rowCount(), 3);
        QVERIFY(!nav->button(RecordNavigator::Insert)->isVisible());
        // Last goes to row index 2 of 3, where Next has nowhere to go and is disabled; Prior then
        // steps back to index 1.
        nav->press(RecordNavigator::Last);
        QCOMPARE(window.Grd_KasaDetay->currentIndex().row(), 2);
        QVERIFY(!nav->button(RecordNavigator::Next)->isEnabled());
        nav->press(RecordNavigator::Prior);
        QCOMPARE(window.Grd_KasaDetay->currentIndex().row(), 1);
        addDetail(4);
        // The row added above appears through this press: the listing is read again and 3 + 1 = 4
        // rows come back.
        nav->press(RecordNavigator::Refresh);
        QCOMPARE(window.Grd_KasaDetay->model()->rowCount(), 4);
        QVERIFY(nav->button(RecordNavigator::Last)->isEnabled());
    }

    // Another window becoming active takes the keyboard back to the sales screen.
    void dayByDayWindowGivesWay()
    {
        ReportOutput output(f->dialogs);
        QWidget sales;
        StoredReceipts receipts(f->db);
        SalesCashButtons buttons(f->db, f->clock, f->dialogs, CashFixture::cashier(), output, receipts,
                                 &sales);
        QSignalSpy reset(&buttons, &SalesCashButtons::barcodeReset);
        sales.show();
        // Waits for activation and not just exposure, because the signal under test hangs on which
        // window is active.
        QVERIFY(QTest::qWaitForWindowActive(&sales));
        buttons.openDayWindow();
        QVERIFY(QTest::qWaitForWindowActive(buttons.dayWindow()));
        // Opening the day window must not itself send the keyboard back; only the sales widget
        // becoming active again may do so.
        QCOMPARE(reset.count(), 0);
        sales.activateWindow();
        QTRY_COMPARE(reset.count(), 1);
    }

    void dayByDayWindow()
    {
        // The amount is ten times the day, so 140, 200 and 210 tell at a glance which day a figure
        // belongs to.
        for (int d : {14, 20, 21})
            f->db.execute(
                QStringLiteral("INSERT INTO GUNGUNSATIS (TARIH, TUTAR, KASIYER) VALUES (?, ?, 'AYSE')"),
                {QDateTime(QDate(2026, 12, d), QTime(0, 0)), d * 10.0});
        // The daily sales rows below hold a barcode and a VAT amount but no rate. The rates in the
        // label, 10 and 20, come from these stock items.
        stockItem(u"8690010"_qs, u"PEYNİR"_qs).vat(10).add(f->db);
        stockItem(u"8690020"_qs, u"DETERJAN"_qs).vat(20).add(f->db);
        for (const auto& [d, barcode, vat] :
             {std::tuple{20, "8690020", 5.0}, {21, "8690010", 3.0}, {21, "8690020", 16.67}})
            f->db.execute(
                u"INSERT INTO GUNLUKSATIS (KAY_IDN, TARIH, BARKODNO, KDV, KASIYER) VALUES (?, ?, ?, ?, 'cikis')"_qs,
                {f->db.nextKey(u"GUNLUKSATIS_KAY_IDN_GEN"_qs), QDateTime(QDate(2026, 12, d), QTime(9, 0)),
                 QString::fromLatin1(barcode), vat});
        f->db.commit();
        const QString folder = testdb::tempFolder();
        ReportOutput output(f->dialogs);
        output.setPdfFolderSetting(folder);
        Tgungunsatis window(f->db, f->clock, f->dialogs, testdb::managerPassword, output);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), u"Gün Gün Satış Degerleri"_qs);
        const QStringList faults = widgetcheck::cutCaptions(&window) + widgetcheck::unnamedControls(&window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QAbstractItemModel* grid = window.Grd_GunGun->model();
        // The window starts with the 21st alone, hence one row of 210,00, and the VAT label splits
        // that day by rate.
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->index(0, 2).data().toString(), u"210,00"_qs);
        QCOMPARE(grid->headerData(8, Qt::Horizontal).toString(), u"ÖDEME"_qs);
        QCOMPARE(label(window, "Lbl_Kdv"), u"KDV %10: 3,00   KDV %20: 16,67"_qs);

        // Moving the start to the 15th brings in the 20th and the 21st and leaves out the 14th.
        // The VAT label follows the current row: first the 20th with 5,00, then after the Down key
        // the 21st.
        window.Dt_Baslangic->setDate(QDate(2026, 12, 15));
        click(window, "Btn_IkiTarihArasi");
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(label(window, "Lbl_IslemSekli"), u"İki Tarih Arası"_qs);
        QCOMPARE(label(window, "Lbl_Kdv"), u"KDV %20: 5,00"_qs);
        QTest::keyClick(window.Grd_GunGun, Qt::Key_Down);
        QCOMPARE(label(window, "Lbl_Kdv"), u"KDV %10: 3,00   KDV %20: 16,67"_qs);
        click(window, "Btn_Yazdir");
        const QStringList texts = pdfTexts(folder);
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0].contains(u"20.12.2026"_qs) && texts[0].contains(u"210,00"_qs) &&
                     !texts[0].contains(u"14.12.2026"_qs),
                 qPrintable(texts[0]));

        // A wrong password must leave all three rows in place before the right one is tried.
        f->dialogs.answerText(u"yanlış"_qs);
        click(window, "Btn_Sil");
        QCOMPARE(f->dialogs.lastMessage(), u"yetkili degilsiniz"_qs);
        QCOMPARE(f->count(u"GUNGUNSATIS"_qs), 3);
        f->dialogs.answerText(testdb::managerPassword);
        click(window, "Btn_Sil");
        // The deletion empties the table, including the 14th, which was outside the listed period.
        QCOMPARE(f->count(u"GUNGUNSATIS"_qs), 0);
        QCOMPARE(grid->rowCount(), 0);
        QCOMPARE(label(window, "Lbl_IslemSekli"), u"Tarihe Göre"_qs);
    }
};

QTEST_MAIN(TestCashWindows)
#include "tst_cashwindows.moc"
