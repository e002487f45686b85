/*
 * Drives two widget windows through simulated clicks and keystrokes and checks both what they show
 * and what reaches the database. The tests share one pattern: insert rows through f->db, build the
 * window over that database, show it, wait until it is exposed or active, act, then compare.
 * Answers to the boxes a click opens are queued on f->dialogs before that click, because the click
 * runs its handler to the end before it returns. The navigation tests also rely on one current
 * customer shared by the list, the edits, the title, the movement grids and the navigators.
 */
#include "../CustomerFixture.h"
#include "ModalDialogs.h"
#include "WidgetChecks.h"
#include "common/database/Schema.h"
#include "common/report/ReportOutput.h"
#include "common/ui/Numbers.h"
#include "common/ui/windows/RecordNavigator.h"
#include "store/accounts/customers/CustomerBook.h"
#include "store/accounts/customers/windows/TForm16.h"
#include "store/accounts/customers/windows/Tmusteri.h"

#include <QDateTimeEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

// The customers window and the customer list window, driven as a cashier would.
class tst_CustomerWindows : public SalesTest {
    Q_OBJECT

    static QStringList faults(QWidget* w)
    {
        // Both checks return one text per fault, so an empty list means the window passes and a
        // failing test can print the joined list.
        return widgetcheck::unnamedControls(w) + widgetcheck::cutCaptions(w);
    }

    // Reads the display text of a cell, so expected values are written as the grid formats them,
    // such as 150,00, and not as raw numbers.
    static QString cell(const QTableView* g, int row, int column)
    {
        return g->model()->index(row, column).data().toString();
    }

    void addMovement(int musno, const QString& item)
    {
        // Only the key, the customer, the item name and the time are filled. That is enough for
        // the navigator tests, which compare the item name in column 1 and the number of rows.
        f->db.execute(u"INSERT INTO CARIDETAY (CARIID, MUSNO, ADI, TARIH) VALUES (?, ?, ?, ?)"_qs,
                      {f->db.nextKey(u"CARIDETAY_CARIID_GEN"_qs), musno, item, f->clock.now()});
        f->db.commit();
    }

private slots:
    void totalOfTheList()
    {
        // The three amounts are 10, 0 and -4, so the label must read 6: a negative balance lowers
        // the total. B is added with a null last argument and must still count as a row without
        // upsetting the sum.
        addCustomer(f->db, u"A"_qs, 10, 0);
        addCustomer(f->db, u"B"_qs, 0, 0, QVariant());
        addCustomer(f->db, u"C"_qs, -4, 0);
        TForm16 w(f->db, f->dialogs);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), u"Müşteri Listesi"_qs);
        QVERIFY2(faults(&w).isEmpty(), qPrintable(faults(&w).join(u'\n')));
        QCOMPARE(w.Grd_Musteri->model()->rowCount(), 3);
        QTest::mouseClick(w.Btn_ToplamCari, Qt::LeftButton);
        QCOMPARE(w.Lbl_Toplam->text(), u"6"_qs);
        QTest::mouseClick(w.Btn_Kapat, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    void collectionOnTheAccountPanel()
    {
        f->seedCashBook();
        // The two amounts, 100 and 50, add up to the 150 collected below, which is why the account
        // then turns from ALACAGIMIZ VAR to HESAP NÖTR. Changing one of them means changing the
        // answer and the expected payment too.
        addCustomer(f->db, u"AHMET"_qs, 100, 50);
        addCustomer(f->db, u"BURAK"_qs, 0, 0);
        ReportOutput output(f->dialogs);
        output.setPdfFolderSetting(testdb::tempFolder());
        Tmusteri w(f->db, f->dialogs, f->clock, output, u"AYSE"_qs);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY2(faults(&w).isEmpty(), qPrintable(faults(&w).join(u'\n')));
        QTest::keyClicks(w.Edt_AdaGoreAra, u"AH"_qs);
        QCOMPARE(w.edits.value(u"MUS_ADI"_qs)->text(), u"AHMET"_qs);
        QCOMPARE(w.Lbl_Durum->text(), u"ALACAGIMIZ VAR"_qs);
        QTest::mouseClick(w.Btn_CariIslemler, Qt::LeftButton);
        QVERIFY(w.Pnl_Cari->isVisible());
        QVERIFY2(faults(&w).isEmpty(), qPrintable(faults(&w).join(u'\n')));
        // One collection asks three things: a text answered with 150, a second text left empty,
        // and a question answered with no. All three have to be queued before the click.
        f->dialogs.answerText(u"150"_qs);
        f->dialogs.answerText(QString());
        f->dialogs.answerNo();
        QTest::mouseClick(w.Btn_Tahsilat, Qt::LeftButton);
        QCOMPARE(w.Lbl_CariDurum->text(), u"HESAP NÖTR"_qs);
        // The customer started without movements, so the collection itself must have added this
        // single row, and the grid must have been read again and set on it.
        QCOMPARE(w.Grd_Alisveris->model()->rowCount(), 1);
        QCOMPARE(w.Grd_Alisveris->currentIndex().row(), 0);
        QTest::mouseClick(w.Btn_OdemeDetayi, Qt::LeftButton);
        // The payment grid takes the place of the movement grid, so both visibilities are checked
        // together.
        QVERIFY(w.Grd_Odeme->isVisible() && !w.Grd_Alisveris->isVisible());
        QCOMPARE(cell(w.Grd_Odeme, 0, 6), u"150,00"_qs);
        QTest::mouseClick(w.Btn_CariKapat, Qt::LeftButton);
        QVERIFY(!w.Pnl_Cari->isVisible());
    }

    void navigatorsMoveOverTheCustomers_data()
    {
        QTest::addColumn<QString>("navigator");
        QTest::addColumn<QString>("panel"); // shown first, empty: none
        // Buttons travel as int, so the rows below must stream exactly QList<int>; QTest checks a
        // value's type against its column.
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QStringList>("movements");
        QTest::addColumn<QString>("status");

        using B = RecordNavigator::Button;
        // BURAK's items stand in the order they are inserted by the test, although CEMAL's
        // movement is inserted between them. A grid that mixed customers or reversed the order
        // would fail.
        const QStringList burak{u"SU"_qs, u"EKMEK"_qs};
        const QStringList cemal{u"PEYNIR"_qs};
        // Three navigators times four press sequences give twelve rows. Nav_Musteri is visible as
        // soon as the window opens, while the other two need a button pressed first to show their
        // panel.
        for (const char* nav : {"Nav_Musteri", "Nav_Cari", "Nav_Bayi"}) {
            const QString name = QLatin1String(nav);
            const QString panel = name == u"Nav_Cari"_qs   ? u"Btn_CariIslemler"_qs
                                  : name == u"Nav_Bayi"_qs ? u"Btn_Bayiler"_qs
                                                           : QString();
            QTest::addRow("%s next", nav)
                << name << panel << QList<int>{B::Next} << u"BURAK"_qs << burak << u"ALACAGIMIZ VAR"_qs;
            QTest::addRow("%s last", nav)
                << name << panel << QList<int>{B::Last} << u"CEMAL"_qs << cemal << u"BORCUMUZ VAR"_qs;
            // From AHMET, Last goes to CEMAL and Prior steps back to BURAK, which proves that
            // Prior counts from the current customer.
            QTest::addRow("%s last then prior", nav) << name << panel << QList<int>{B::Last, B::Prior}
                                                     << u"BURAK"_qs << burak << u"ALACAGIMIZ VAR"_qs;
            // Going away and back is deliberate: BURAK's two movements are loaded first, so the
            // empty lists expected for AHMET show that the grids were cleared.
            QTest::addRow("%s to a customer without movements", nav)
                << name << panel << QList<int>{B::Next, B::First} << u"AHMET"_qs << QStringList()
                << u"HESAP NÖTR"_qs;
        }
    }

    void navigatorsMoveOverTheCustomers()
    {
        QFETCH(QString, navigator);
        QFETCH(QString, panel);
        QFETCH(QList<int>, presses);
        QFETCH(QString, customer);
        QFETCH(QStringList, movements);
        QFETCH(QString, status);
        // The last amounts decide the expected status: 0 gives HESAP NÖTR, 20 gives ALACAGIMIZ VAR
        // and -5 gives BORCUMUZ VAR. The names are in alphabetical order, which makes AHMET the
        // first record and CEMAL the last.
        addCustomer(f->db, u"AHMET"_qs, 0, 0);
        const int burak = addCustomer(f->db, u"BURAK"_qs, 0, 20);
        const int cemal = addCustomer(f->db, u"CEMAL"_qs, 0, -5);
        addMovement(burak, u"SU"_qs);
        addMovement(cemal, u"PEYNIR"_qs);
        addMovement(burak, u"EKMEK"_qs);
        ReportOutput output(f->dialogs);
        Tmusteri w(f->db, f->dialogs, f->clock, output, u"AYSE"_qs);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        if (!panel.isEmpty())
            QTest::mouseClick(w.findChild<QPushButton*>(panel), Qt::LeftButton);
        // Found by object name, so renaming the widget yields a null pointer here. The check below
        // tests the pointer before it is used.
        auto* nav = w.findChild<RecordNavigator*>(navigator);
        QVERIFY(nav && nav->isVisible());
        QVERIFY2(faults(&w).isEmpty(), qPrintable(faults(&w).join(u'\n')));
        // The window opens on the first customer, so there is nothing to go back to yet.
        QVERIFY(!nav->button(RecordNavigator::Prior)->isEnabled());

        for (int b : presses) {
            // A disabled button ignores a click, so without this check a wrongly disabled button
            // would show up only later, as a wrong customer.
            QVERIFY(nav->button(RecordNavigator::Button(b))->isEnabled());
            QTest::mouseClick(nav->button(RecordNavigator::Button(b)), Qt::LeftButton);
        }

        // Whichever navigator was pressed, the edit, the list's current row, the title and the
        // status must agree. In the Nav_Musteri rows no panel was opened, so the account's details
        // have to follow the customer even then.
        QCOMPARE(w.edits.value(u"MUS_ADI"_qs)->text(), customer);
        QCOMPARE(cell(w.Grd_Musteri, w.Grd_Musteri->currentIndex().row(), 1), customer);
        QCOMPARE(w.windowTitle(), customer + u" ADLI MÜSTERİNİN CARİ HESAP HAREKETLERİ"_qs);
        QCOMPARE(w.Lbl_CariDurum->text(), status);
        for (QTableView* g : {w.Grd_Alisveris, w.Grd_Bayi}) {
            QStringList items;
            for (int r = 0; r < g->model()->rowCount(); ++r)
                items << cell(g, r, 1);
            QCOMPARE(items, movements);
            // The newest movement is current: row 1 of BURAK's two, row 0 of CEMAL's one. For
            // AHMET the expression gives -1, which is also the row of an invalid index, so an
            // empty grid must have no current row.
            QCOMPARE(g->currentIndex().row(), int(movements.size()) - 1);
        }
        // CEMAL ends the list and AHMET starts it; on BURAK, in the middle, all three buttons must
        // be enabled.
        const bool atEnd = customer == u"CEMAL"_qs;
        QCOMPARE(nav->button(RecordNavigator::Next)->isEnabled(), !atEnd);
        QCOMPARE(nav->button(RecordNavigator::Last)->isEnabled(), !atEnd);
        QCOMPARE(nav->button(RecordNavigator::Prior)->isEnabled(), customer != u"AHMET"_qs);
    }

    // A long list opens on one page in the Turkish alphabet's order; the last record
    // and a name search reach customers on pages not yet read.
    void aLongListOpensOnAPage()
    {
        f->db.execute(u"EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 150) DO BEGIN "
                      "INSERT INTO CARILER (MUSNO, MUS_ADI, BAKIYE) VALUES (GEN_ID(CARILER_MUSNO_GEN2, 1), "
                      "'MUSTERI ' || LPAD(:I, 4, '0'), 0); I = I + 1; END END"_qs);
        f->db.commit();
        addCustomer(f->db, u"ÜMİT"_qs, 0, 0); // bytes put Ü after Z
        addCustomer(f->db, u"ZEKİ"_qs, 0, 0);
        ReportOutput output(f->dialogs);
        Tmusteri w(f->db, f->dialogs, f->clock, output, u"AYSE"_qs);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.Grd_Musteri->model()->rowCount(), CustomerBook::pageRows);
        QCOMPARE(w.edits.value(u"MUS_ADI"_qs)->text(), u"MUSTERI 0000"_qs);
        QTest::mouseClick(w.Btn_SonKayit, Qt::LeftButton);
        QCOMPARE(w.edits.value(u"MUS_ADI"_qs)->text(), u"ZEKİ"_qs);
        // In byte order ÜMİT would itself be the last record. Finding it one step before ZEKİ
        // shows that the Turkish order also holds on the page read from the end.
        QTest::mouseClick(w.Nav_Musteri->button(RecordNavigator::Prior), Qt::LeftButton);
        QCOMPARE(w.edits.value(u"MUS_ADI"_qs)->text(), u"ÜMİT"_qs);
        QTest::mouseClick(w.Nav_Musteri->button(RecordNavigator::First), Qt::LeftButton);
        // The lower-case text must match the upper-case names. Ten of them, 0120 to 0129, begin
        // with it, and the first in order has to become current.
        QTest::keyClicks(w.Edt_AdaGoreAra, u"musteri 012"_qs);
        QCOMPARE(w.edits.value(u"MUS_ADI"_qs)->text(), u"MUSTERI 0120"_qs);
        QCOMPARE(w.Grd_Musteri->currentIndex().siblingAtColumn(1).data().toString(), u"MUSTERI 0120"_qs);
        // The table holds 150 + 2 customers. Fewer rows in the model show that neither the jump to
        // the end nor the search read the whole list.
        QVERIFY(w.Grd_Musteri->model()->rowCount() < 152);
    }

    // Refresh reads the customers again and stays on the current one.
    void customerNavigatorRefreshReadsNewCustomers()
    {
        addCustomer(f->db, u"AHMET"_qs, 0, 0);
        addCustomer(f->db, u"CEMAL"_qs, 0, 0);
        ReportOutput output(f->dialogs);
        Tmusteri w(f->db, f->dialogs, f->clock, output, u"AYSE"_qs);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::mouseClick(w.Nav_Musteri->button(RecordNavigator::Last), Qt::LeftButton);
        QVERIFY(!w.Nav_Musteri->button(RecordNavigator::Next)->isEnabled());
        // Inserted while the window is open and sorted after CEMAL. Next is disabled before the
        // refresh and enabled after it, because CEMAL is no longer the last record.
        addCustomer(f->db, u"DURSUN"_qs, 0, 0);
        QTest::mouseClick(w.Nav_Musteri->button(RecordNavigator::Refresh), Qt::LeftButton);
        QCOMPARE(w.Grd_Musteri->model()->rowCount(), 3);
        QCOMPARE(w.edits.value(u"MUS_ADI"_qs)->text(), u"CEMAL"_qs);
        QVERIFY(w.Nav_Musteri->button(RecordNavigator::Next)->isEnabled());
        QTest::mouseClick(w.Nav_Musteri->button(RecordNavigator::Next), Qt::LeftButton);
        QCOMPARE(w.edits.value(u"MUS_ADI"_qs)->text(), u"DURSUN"_qs);
        // The buttons were pressed on Nav_Musteri, yet Nav_Cari must know the end of the list as
        // well, since both move over the same customers.
        QVERIFY(!w.Nav_Cari->button(RecordNavigator::Next)->isEnabled());
    }

    // The boxes of "Müşteri GİR" close and the window is active again: what the
    // cashier types next lands in the field the entry goes on with.
    void focusAfterTheBoxesOfANewCustomer_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("messages");
        // A new name moves the entry on to the telephone. A stored name, matched although typed in
        // lower case, brings a message and leaves the focus in the name field.
        QTest::newRow("new name") << QStringList{u"VELI"_qs} << u"MUS_TEL"_qs << QStringList();
        QTest::newRow("name already stored")
            << QStringList{u"ahmet"_qs} << u"MUS_ADI"_qs
            << QStringList{u"Bu Kayıt Zaten Var Yanlızca Düzeltme Yapabilirsiniz"_qs};
    }
    void focusAfterTheBoxesOfANewCustomer()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, field);
        QFETCH(QStringList, messages);
        addCustomer(f->db, u"AHMET"_qs, 0, 0);
        // The window talks to boxes, which is built on f->dialogs, so answers are still queued on
        // f->dialogs and messages are read back from it.
        ModalDialogs boxes(f->dialogs);
        ReportOutput output(boxes);
        Tmusteri w(f->db, boxes, f->clock, output, u"AYSE"_qs);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        for (const QString& a : answers)
            f->dialogs.answerText(a);
        QTest::mouseClick(w.Btn_MusteriGir, Qt::LeftButton);
        QCOMPARE(f->dialogs.messages(), messages);
        // Activation arrives through the event loop after a box closes, so it is waited for. The
        // events still pending are then processed, so that the focus is settled before it is read.
        QTRY_VERIFY(w.isActiveWindow());
        QCoreApplication::processEvents();
        QLineEdit* edit = w.edits.value(field);
        QCOMPARE(QApplication::focusWidget(), edit);
        edit->selectAll();
        // The keys go to whichever widget has the focus, as real typing would, and not straight to
        // the expected edit. The text selected beforehand is replaced by them.
        QTest::keyClicks(QApplication::focusWidget(), u"0232 444"_qs);
        QCOMPARE(edit->text(), u"0232 444"_qs);
    }

    // A save refused for a wrong limit takes the cashier back to it, the one yellow field.
    void focusStaysInTheEntryAfterARefusedSave()
    {
        ModalDialogs boxes(f->dialogs);
        ReportOutput output(boxes);
        Tmusteri w(f->db, boxes, f->clock, output, u"AYSE"_qs);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        f->dialogs.answerText(u"VELI"_qs);
        QTest::mouseClick(w.Btn_MusteriGir, Qt::LeftButton);
        QTRY_VERIFY(w.isActiveWindow());
        QLineEdit* limit = w.edits.value(u"LIMIT"_qs);
        limit->setFocus();
        // Text that is no number is accepted while typing and refused only at the save. The edit
        // gets the focus explicitly, because keyClicks delivers keys to a widget without focusing
        // it.
        QTest::keyClicks(limit, u"yok"_qs);
        QLineEdit* last = w.edits.value(u"ACIKLAMA"_qs);
        last->setFocus();
        // The yellow mark follows the focus: it must have left the limit by now, and it must be
        // back there after the refusal.
        QTRY_COMPARE(widgetcheck::yellowFields(&w), QStringList{u"Edt_Aciklama"_qs});
        QTest::keyClick(last, Qt::Key_Return);
        QCOMPARE(f->dialogs.lastMessage(), u"Müşteri Limit: "_qs + typedNumberRule(TypedNumber::Money));
        QTRY_VERIFY(w.isActiveWindow());
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), limit);
        QCOMPARE(widgetcheck::yellowFields(&w), QStringList{u"Edt_Limit"_qs});
        // The refusal must not end the entry: the typed name is still there and the save button is
        // still offered.
        QCOMPARE(w.edits.value(u"MUS_ADI"_qs)->text(), u"VELI"_qs);
        QVERIFY(w.Btn_Kaydet->isVisible());
    }

    // Typed beyond what a column stores, an edit stops: what the card shows is what is written.
    void editsTakeWhatTheirColumnsStore()
    {
        ReportOutput output(f->dialogs);
        Tmusteri w(f->db, f->dialogs, f->clock, output, u"AYSE"_qs);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        f->dialogs.answerText(u"VELI"_qs);
        QTest::mouseClick(w.Btn_MusteriGir, Qt::LeftButton);
        for (const QString& column : CustomerBook::fields()) {
            // The limit is a number and has no text width to compare, so it is left out here and
            // in the comparison with the stored row.
            if (column == u"LIMIT"_qs)
                continue;
            QLineEdit* e = w.edits.value(column);
            e->selectAll();
            // Sixty characters must exceed the width of every text column checked. For a column
            // wider than 60 the comparison below would fail, and the text would have to grow. The
            // selection made first lets the new text replace what the edit holds, such as VELI.
            QTest::keyClicks(e, QString(60, u'X'));
            QCOMPARE(e->text().size(), storeSchema().width(u"CARILER"_qs, column));
        }
        QTest::mouseClick(w.Btn_Kaydet, Qt::LeftButton);
        // The query needs no condition, because this test adds no customer apart from the one just
        // saved.
        const auto r = f->db.queryOne(u"SELECT * FROM CARILER"_qs);
        QVERIFY(r);
        for (const QString& column : CustomerBook::fields())
            if (column != u"LIMIT"_qs)
                QCOMPARE(r->text(column), w.edits.value(column)->text());
    }

    void newCustomerByEnter()
    {
        addCustomer(f->db, u"AHMET"_qs, 0, 0);
        ReportOutput output(f->dialogs);
        Tmusteri w(f->db, f->dialogs, f->clock, output, u"AYSE"_qs);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Typed as veli, the name is stored as VELİ: in Turkish the capital of i keeps its dot.
        // The query at the end looks for that spelling.
        f->dialogs.answerText(u"veli"_qs);
        QTest::mouseClick(w.Btn_MusteriGir, Qt::LeftButton);
        QVERIFY(w.Btn_Kaydet->isVisible());
        QTRY_VERIFY(w.edits.value(u"MUS_TEL"_qs)->hasFocus());
        QTest::keyClicks(w.edits.value(u"MUS_TEL"_qs), u"0232"_qs);
        // Each Return goes to the widget focused at that moment, so the loop walks the entry field
        // by field until the save closes it. The count of 8 depends on the number of stops; adding
        // or removing a field means adjusting it.
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!w.Btn_Kaydet->isVisible());
        // After the save the focus is back on the button that started the entry. It may arrive
        // through the event loop, hence the waiting check.
        QTRY_VERIFY(w.Btn_MusteriGir->hasFocus());
        expectColumns(*f->db.queryOne(u"SELECT * FROM CARILER WHERE MUS_ADI = 'VELİ'"_qs),
                      {{u"MUS_TEL"_qs, u"0232"_qs}});
    }
};

// Supplies main with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_CustomerWindows)
#include "tst_CustomerWindows.moc"
