/*
 * Works the company window as a user would, with simulated mouse clicks and key presses on widgets
 * mostly found by object name. What was typed is then checked by reading the row with
 * OwnCompany::read, before and after the step that should write it. One test goes through the
 * fields with Enter and closes the window, another posts with the navigator button, and one checks
 * only captions and control names.
 */
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "WidgetChecks.h"
#include "common/database/Database.h"
#include "common/ui/windows/RecordNavigator.h"
#include "store/accounts/company/OwnCompany.h"
#include "store/accounts/company/OwnCompanyForm.h"
#include "store/accounts/company/windows/TForm26.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

class tst_TForm26 : public QObject {
    Q_OBJECT
private slots:
    void editTelephoneWithEnterAndClose()
    {
        const QString path = testdb::freshCopy(testdb::Template::Demo);
        Database db;
        db.open(path, testdb::password());
        ScriptedDialogs dialogs;
        // Plays the window from which this one was opened. It is declared first so that it
        // outlives the TForm26 that is given its address.
        QWidget suppliers;
        suppliers.setWindowTitle(QStringLiteral("Firmalar"));
        suppliers.show();
        TForm26 window(db, dialogs, &suppliers);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Kendi Firma Bilgilerinizi Girin"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Lbl_Duzenle"))->text(), QStringLiteral("DÜZENLE"));

        auto* adi = window.findChild<QLineEdit*>(QStringLiteral("Edt_Adi"));
        auto* telefon = window.findChild<QLineEdit*>(QStringLiteral("Edt_Telefon"));
        auto* vdaire = window.findChild<QLineEdit*>(QStringLiteral("Edt_VDairesi"));
        QCOMPARE(adi->text(), QStringLiteral("GÜNEŞ MARKET"));
        QCOMPARE(adi->maxLength(), 60);

        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Btn_Duzenle")), Qt::LeftButton);
        // Focus may arrive only after events have been processed, so it is polled for rather than
        // checked once.
        QTRY_VERIFY(adi->hasFocus());
        QTest::keyClick(adi, Qt::Key_Return);
        QTRY_VERIFY(telefon->hasFocus());
        // Typing then replaces the stored number; otherwise the new digits would be added to 0232
        // 555 66 77.
        telefon->selectAll();
        QTest::keyClicks(telefon, QStringLiteral("0232 123 45 67"));
        // Each key goes straight to the named field, whichever one has the focus. The check after
        // the loop therefore looks at where the form sent the focus: Edt_VDairesi, the last field.
        for (const char* name : {"Edt_Telefon", "Edt_Adres", "Edt_VergiNo"}) {
            QTest::keyClick(window.findChild<QLineEdit*>(QLatin1String(name)), Qt::Key_Return);
        }
        QTRY_VERIFY(vdaire->hasFocus());
        QCOMPARE(OwnCompany::read(db).tel1, QStringLiteral("0232 555 66 77")); // not yet posted
        // Enter on the last field posts. The read just before still gives the old number and the
        // one just after gives the new, with no wait between them.
        QTest::keyClick(vdaire, Qt::Key_Return);
        QCOMPARE(OwnCompany::read(db).tel1, QStringLiteral("0232 123 45 67"));

        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Btn_Kapat")), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QVERIFY(suppliers.isVisible());
        // A second connection shows that closing the window also committed the change, which the
        // reads on db could not prove.
        Database other;
        other.open(path, testdb::password());
        QCOMPARE(OwnCompany::read(other).tel1, QStringLiteral("0232 123 45 67"));
        QVERIFY(dialogs.messages().isEmpty());
    }

    void captionsWholeAndControlsNamed()
    {
        Database db;
        db.open(testdb::freshCopy(testdb::Template::Demo), testdb::password());
        ScriptedDialogs dialogs;
        TForm26 window(db, dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Both lists are joined before the check, so a failure prints every fault found, one to a
        // line.
        const QStringList faults = widgetcheck::cutCaptions(&window) + widgetcheck::unnamedControls(&window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void navigatorPostWritesAtOnce()
    {
        Database db;
        db.open(testdb::freshCopy(testdb::Template::Demo), testdb::password());
        ScriptedDialogs dialogs;
        TForm26 window(db, dialogs);
        window.show();
        auto* adres = window.findChild<QLineEdit*>(QStringLiteral("Edt_Adres"));
        // Btn_Duzenle is not clicked here: typing into the field must be enough for the
        // navigator's post to have something to write.
        adres->setFocus();
        adres->selectAll();
        QTest::keyClicks(adres, QStringLiteral("INONU CD. 5"));
        // Ends the test with a clear failure if the navigator has no Post button, instead of
        // clicking on a null pointer.
        QVERIFY(window.Nav_Firma->button(RecordNavigator::Post));
        QTest::mouseClick(window.Nav_Firma->button(RecordNavigator::Post), Qt::LeftButton);
        // The window is still open and Enter was never pressed, so the write can only come from
        // the Post button.
        QCOMPARE(OwnCompany::read(db).adres, QStringLiteral("INONU CD. 5"));
        QVERIFY(!window.form().list().hasPendingChanges());
    }
};

QTEST_MAIN(tst_TForm26)
#include "tst_TForm26.moc"
