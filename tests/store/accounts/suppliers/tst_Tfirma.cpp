/*
 * Drives the suppliers window as a user does, with clicks and keys on controls looked up by object
 * name, and checks labels, fields, grids and the FIRMA table afterwards. A test puts a supplier
 * into the fixture's database and opens the window on it. Where a button asks something, the
 * answers are queued on the fixture's dialogs before the click, because the question is asked and
 * answered while the click or key press is still being handled.
 */
#include "ModalDialogs.h"
#include "SupplierFixture.h"
#include "WidgetChecks.h"
#include "store/accounts/company/windows/TForm26.h"
#include "store/accounts/suppliers/windows/Tfirma.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <memory>

// The suppliers window driven by its controls.
class TestTfirma : public SupplierTest {
    Q_OBJECT

    std::unique_ptr<Tfirma> w;

    // Without dialogs of its own a test gets the fixture's. A failed QVERIFY in here returns from
    // this helper alone, not from the test that called it.
    void openWindow(bool mayPay = true, Dialogs* dialogs = nullptr)
    {
        w = std::make_unique<Tfirma>(f->db, dialogs ? *dialogs : f->dialogs, f->clock,
                                     SupplierFixture::user(mayPay), f->output);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    // Gives null when no child has both this type and this object name, so a control renamed in
    // the window has to be renamed here too.
    template <class T> T* child(const char* name) { return w->findChild<T*>(QLatin1String(name)); }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(name); }
    QPushButton* button(const char* name) { return child<QPushButton>(name); }

    // The window is held in a member, so it outlasts the test body, even when a failed check
    // returns early, and goes here.
    void closeOpened() override { w.reset(); }

private slots:
    // A new card: the name asked, the fields walked with Enter, saved on
    // leaving the last one with Enter.
    void newCardWalkedAndSaved()
    {
        // The balance of 1250 must come out as debt: "Borcumuz Var" in the state label and
        // 1250,00, with a decimal comma, in the balance field.
        addSupplier(f->db, u"ANADOLU GIDA"_qs, 1250, 250, 1250);
        openWindow();
        QCOMPARE(w->windowTitle(), u"FİRMA"_qs);
        QCOMPARE(child<QLabel>("Lbl_Baslik")->text(), u"ANADOLU GIDA ADLI FİRMA NIN CARİ HAREKETLERİ"_qs);
        QCOMPARE(child<QLabel>("Lbl_Durum")->text(), u"Borcumuz Var"_qs);
        QCOMPARE(edit("Edt_Bakiye")->text(), u"1250,00"_qs);
        QVERIFY(!button("Btn_Kaydet")->isVisible());

        // Typed in lower case and expected as "YENİ TOPTAN": the name is raised by Turkish rules,
        // where i becomes the dotted İ.
        f->dialogs.answerText(u"yeni toptan"_qs);
        QTest::mouseClick(button("Btn_FirmaGir"), Qt::LeftButton);
        QTRY_VERIFY(edit("Edt_Tel")->hasFocus());
        QVERIFY(button("Btn_Kaydet")->isVisible());
        QCOMPARE(edit("Edt_Adi")->text(), u"YENİ TOPTAN"_qs);
        // The card has no number until it is saved; further down the field must show the FIRMAID
        // of the new row.
        QVERIFY(edit("Edt_FirmaNo")->text().isEmpty());

        QTest::keyClicks(edit("Edt_Tel"), u"0232 123"_qs);
        const char* walk[] = {"Edt_Tel",     "Edt_Adres",    "Edt_VergiDairesi", "Edt_VergiNo", "Edt_Yetkili",
                              "Edt_HesapNo", "Edt_SubeKodu", "Edt_YetkiliCep",   "Edt_Sehir",   "Edt_Fax"};
        // Ten fields make nine steps. The loop stops before Edt_Fax, because Enter there saves the
        // card instead of moving on.
        for (size_t i = 0; i + 1 < std::size(walk); ++i) {
            // The capitals are typed on purpose: this field lowers them, so "0532 ABC" must read
            // "0532 abc" on the screen and in the table.
            if (QLatin1String(walk[i]) == QLatin1String("Edt_YetkiliCep"))
                QTest::keyClicks(edit(walk[i]), u"0532 ABC"_qs);
            QTest::keyClick(edit(walk[i]), Qt::Key_Return);
            QTRY_VERIFY2(edit(walk[i + 1])->hasFocus(), walk[i + 1]);
        }
        QCOMPARE(edit("Edt_YetkiliCep")->text(), u"0532 abc"_qs);
        QTest::keyClicks(edit("Edt_Fax"), u"0232 999"_qs);
        f->dialogs.answerNo(); // "Yeni Kayıt Girecekmisiniz"
        QTest::keyClick(edit("Edt_Fax"), Qt::Key_Return);

        // Read back from the table, not from the fields, so the check proves that the card was
        // written.
        const Row saved = *f->db.queryOne(u"SELECT * FROM FIRMA WHERE ADI = 'YENİ TOPTAN'"_qs);
        QCOMPARE(saved.text(u"TEL1"_qs), u"0232 123"_qs);
        QCOMPARE(saved.text(u"YETKILICEP"_qs), u"0532 abc"_qs);
        QCOMPARE(saved.text(u"FAX"_qs), u"0232 999"_qs);
        QCOMPARE(edit("Edt_FirmaNo")->text(), QString::number(saved.integer(u"FIRMAID"_qs)));
        QCOMPARE(child<QLabel>("Lbl_Durum")->text(), u"HESAP NÖTR"_qs);
        QCOMPARE(child<QLabel>("Lbl_Baslik")->text(), u"YENİ TOPTAN ADLI FİRMA NIN CARİ HAREKETLERİ"_qs);
        QVERIFY(!button("Btn_Kaydet")->isVisible());
        QTRY_VERIFY(button("Btn_FirmaGir")->hasFocus());
        QCOMPARE(f->dialogs.shown().last().text, u"Yeni Kayıt Girecekmisiniz"_qs);
        QCOMPARE(f->dialogs.shown().last().caption, u"DİKKAT"_qs);
    }

    // A purchase shows at once in the purchases grid, a payment in the payments
    // grid; the two buttons switch between them.
    // Saved from the last field, the next card asked for: the yellow goes with the focus to the telephone.
    void oneYellowFieldAfterBoxes()
    {
        addSupplier(f->db, u"ANADOLU GIDA"_qs, 0, 0, 0);
        // The window gets these boxes, while the answers are still queued on the fixture's dialogs
        // beneath them. Hence the waits for the window to become active again after a box.
        ModalDialogs boxes(f->dialogs);
        openWindow(true, &boxes);
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        f->dialogs.answerText(u"BIRINCI"_qs);
        QTest::mouseClick(button("Btn_FirmaGir"), Qt::LeftButton);
        QTRY_VERIFY(w->isActiveWindow());
        // Goes straight to the last field, the one where Enter saves, without walking the others.
        edit("Edt_Fax")->setFocus();
        QTRY_COMPARE(widgetcheck::yellowFields(w.get()), QStringList{u"Edt_Fax"_qs});
        // The order counts: the yes goes to the question about another card, the text after it to
        // the name of that card.
        f->dialogs.answerYes(); // "Yeni Kayıt Girecekmisiniz"
        f->dialogs.answerText(u"IKINCI"_qs);
        QTest::keyClick(edit("Edt_Fax"), Qt::Key_Return);
        QTRY_VERIFY(w->isActiveWindow());
        // Lets focus events still waiting run, so that the checks below see the settled state and
        // need no retry.
        QCoreApplication::processEvents();
        QVERIFY(edit("Edt_Tel")->hasFocus());
        // The whole list is compared, so a field that stayed yellow after losing the focus fails
        // the test as well.
        QCOMPARE(widgetcheck::yellowFields(w.get()), QStringList{u"Edt_Tel"_qs});
        QCOMPARE(edit("Edt_Adi")->text(), u"IKINCI"_qs);
    }

    void movementsInTheGrids()
    {
        f->seedCashBook();
        addSupplier(f->db, u"ANADOLU GIDA"_qs, 1000, 0, 1000);
        openWindow();
        auto* stack = child<QStackedWidget>("Stk_Hareketler");
        auto* purchases = child<QTableView>("Grd_MalAlis");
        QCOMPARE(stack->currentIndex(), 0);
        // The amount is asked first, then the invoice number. 1000 owed and 250 bought give
        // 1250,00 in the new row and in the balance field.
        f->dialogs.answerText(u"250"_qs);
        f->dialogs.answerText(u"F-77"_qs);
        QTest::mouseClick(button("Btn_MalAlis"), Qt::LeftButton);
        QCOMPARE(purchases->model()->rowCount(), 1);
        QCOMPARE(purchases->model()->index(0, 6).data().toString(), u"F-77"_qs);
        QCOMPARE(purchases->model()->index(0, 9).data().toString(), u"1250,00"_qs);
        QCOMPARE(edit("Edt_Bakiye")->text(), u"1250,00"_qs);
        QCOMPARE(edit("Edt_SonIslem")->text(), u"21.12.2026 15:40:12"_qs);
        QTRY_VERIFY(button("Btn_Kapat")->hasFocus());

        // One click on the payment button uses up these four texts, the third of them empty, and
        // the no after them, in this order.
        for (const char* a : {"300", "200", "", "500"})
            f->dialogs.answerText(QString::fromLatin1(a));
        f->dialogs.answerNo();
        QTest::mouseClick(button("Btn_OdemeYap"), Qt::LeftButton);
        QTest::mouseClick(button("Btn_OdemeDetayi"), Qt::LeftButton);
        QCOMPARE(stack->currentIndex(), 1);
        auto* payments = child<QTableView>("Grd_Odeme");
        QCOMPARE(payments->model()->rowCount(), 2);
        // The selection must stand on the last of the two rows, where the newest payment is looked
        // for.
        QCOMPARE(payments->currentIndex().row(), 1);
        QCOMPARE(payments->model()->index(1, 4).data().toString(), u"300,00"_qs);
        QCOMPARE(payments->model()->index(1, 8).data().toString(), u"1000,00"_qs);
        QCOMPARE(child<QLabel>("Lbl_Durum")->text(), u"Borcumuz Var"_qs);
        QTest::mouseClick(button("Btn_MalAlislar"), Qt::LeftButton);
        QCOMPARE(stack->currentIndex(), 0);
    }

    void paymentButtonFollowsTheRight_data()
    {
        QTest::addColumn<bool>("mayPay");
        QTest::newRow("ODEME True") << true;
        QTest::newRow("ODEME False") << false;
    }
    void paymentButtonFollowsTheRight()
    {
        QFETCH(bool, mayPay);
        addSupplier(f->db, u"ANADOLU GIDA"_qs);
        openWindow(mayPay);
        // isVisible() is also false while the window itself is hidden, so the False row means
        // something only because openWindow() has waited for the window to be exposed.
        QCOMPARE(button("Btn_OdemeYap")->isVisible(), mayPay);
    }

    void captionsWholeAndControlsNamed()
    {
        addSupplier(f->db, u"ANADOLU GIDA"_qs);
        openWindow();
        f->dialogs.answerText(u"yeni"_qs);
        QTest::mouseClick(button("Btn_FirmaGir"), Qt::LeftButton); // "Kaydet" shown too
        const QStringList faults = widgetcheck::cutCaptions(w.get()) + widgetcheck::unnamedControls(w.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // "&Kapat" ends the window and tells the sales screen; the own-details
    // window opened from it brings it back when it closes.
    void ownDetailsAndClosing()
    {
        addSupplier(f->db, u"ANADOLU GIDA"_qs);
        openWindow();
        QTest::mouseClick(button("Btn_FirmaBilgileri"), Qt::LeftButton);
        // Found among the children of the suppliers window, so the details window must keep it as
        // its parent.
        auto* own = w->findChild<TForm26*>();
        QVERIFY(own);
        QTRY_VERIFY(own->isVisible());
        own->close();
        QVERIFY(w->isVisible());

        // Set up before the click, or the signal would be missed; exactly one must arrive.
        QSignalSpy closed(w.get(), &Tfirma::closed);
        QTest::mouseClick(button("Btn_Kapat"), Qt::LeftButton);
        QCOMPARE(closed.size(), 1);
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(TestTfirma)
#include "tst_Tfirma.moc"
