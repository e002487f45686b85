/*
 * Drives the company row through OwnCompany::read and OwnCompanyForm, with each test working on
 * its own fresh database copy or on a database never opened. The form tests with an open database
 * follow one path: open the form, start editing, set a field, then post or close. Results are read
 * back on the form's own connection, which shows what was posted, and in several tests on a second
 * connection to the same file, which shows what was committed. ScriptedDialogs takes the place of
 * message boxes, so a test can check what the user would have been told.
 */
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "common/database/Database.h"
#include "store/accounts/company/OwnCompany.h"
#include "store/accounts/company/OwnCompanyForm.h"

#include <QSignalSpy>
#include <QtTest>

class tst_OwnCompany : public QObject {
    Q_OBJECT

    QString telephone(const QString& path)
    {
        // A separate connection sees only committed data, so the answer differs from a read on the
        // form's own connection until the form has been closed.
        Database other;
        other.open(path, testdb::password());
        return OwnCompany::read(other).tel1;
    }

private slots:
    // Every printed document reads the row itself, from the start of the
    // program, whether or not the window was ever opened.
    void readerGivesTheStoredRow_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("telephone");
        // The seed database already holds the row, with KODU 1 but blank texts. QCOMPARE treats a
        // null and an empty QString as equal, so QString() matches either.
        QTest::newRow("new store") << false << QString() << QString() << QString();
        QTest::newRow("demo store") << true << QStringLiteral("GÜNEŞ MARKET")
                                    << QStringLiteral("Atatürk Cd. No 27 Karşıyaka")
                                    << QStringLiteral("0232 555 66 77");
    }
    void readerGivesTheStoredRow()
    {
        QFETCH(bool, demo);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, telephone);
        Database db;
        db.open(testdb::freshCopy(demo ? testdb::Template::Demo : testdb::Template::Seed),
                testdb::password());
        const OwnCompany c = OwnCompany::read(db);
        QCOMPARE(c.kodu, 1);
        QCOMPARE(c.adi, name);
        QCOMPARE(c.adres, address);
        QCOMPARE(c.tel1, telephone);
        // With the row gone, read() still returns a usable value. A kodu of 0 marks the missing
        // row; a blank adi cannot, since the seed row has one too.
        db.execute(QStringLiteral("delete from TBL_TABLO1"));
        QCOMPARE(OwnCompany::read(db).kodu, 0);
        QCOMPARE(OwnCompany::read(db).adi, QString());
    }

    void enterThroughTheFieldsStoresTheRow()
    {
        const QString path = testdb::freshCopy(testdb::Template::Demo);
        Database db;
        db.open(path, testdb::password());
        ScriptedDialogs dialogs;
        OwnCompanyForm form(db, dialogs);
        // Attached before open(), so that the first focus request, made ahead of any enter(), is
        // recorded as well.
        QSignalSpy focus(&form, &OwnCompanyForm::focusField);
        form.open();
        QCOMPARE(form.field(QStringLiteral("ADI")), QStringLiteral("GÜNEŞ MARKET"));
        form.startEditing();
        QCOMPARE(form.list().state(), RecordList::State::Edit);
        form.setField(QStringLiteral("TEL1"), QStringLiteral("0232 111 22 33"));
        for (const QString& column : OwnCompanyForm::fields())
            form.enter(column);
        QStringList order;
        for (const QList<QVariant>& args : focus)
            order << args.at(0).toString();
        // ADI is where editing starts, and each Enter then asks for the next field: ADI gives
        // TEL1, TEL1 gives ADRES, and so on. The empty name after VDAIRE means no field is left.
        QCOMPARE(order, (QStringList{QStringLiteral("ADI"), QStringLiteral("TEL1"), QStringLiteral("ADRES"),
                                     QStringLiteral("VNUMARA"), QStringLiteral("VDAIRE"), QString()}));
        // The test never calls post() itself: Enter on the last field did it, which is why the
        // list is back in Browse with nothing pending.
        QCOMPARE(form.list().state(), RecordList::State::Browse);
        QVERIFY(!form.list().hasPendingChanges());
        QCOMPARE(OwnCompany::read(db).tel1, QStringLiteral("0232 111 22 33"));
        // Posting a changed telephone must leave the untouched columns as they were.
        QCOMPARE(OwnCompany::read(db).adi, QStringLiteral("GÜNEŞ MARKET"));
        form.close(); // commits: another workstation sees it
        QCOMPARE(telephone(path), QStringLiteral("0232 111 22 33"));
        QVERIFY(dialogs.messages().isEmpty());
    }

    void closingWithoutPostingLeavesTheRow()
    {
        const QString path = testdb::freshCopy(testdb::Template::Demo);
        Database db;
        db.open(path, testdb::password());
        ScriptedDialogs dialogs;
        OwnCompanyForm form(db, dialogs);
        form.open();
        form.startEditing();
        form.setField(QStringLiteral("TEL1"), QStringLiteral("0000"));
        form.enter(QStringLiteral("ADI")); // moving on is not posting
        form.close();
        // Both connections are checked: the first would reveal a write that was made but not
        // committed, the second a committed one.
        QCOMPARE(OwnCompany::read(db).tel1, QStringLiteral("0232 555 66 77"));
        QCOMPARE(telephone(path), QStringLiteral("0232 555 66 77"));
        // The form itself has dropped the typed 0000 too, and gives the stored value again.
        QCOMPARE(form.field(QStringLiteral("TEL1")), QStringLiteral("0232 555 66 77"));
    }

    // A new database may lack the row: the first post creates it.
    void missingRowIsCreatedByTheFirstPost()
    {
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        // Run on the connection the form uses, so the form finds the table empty without a commit.
        db.execute(QStringLiteral("delete from TBL_TABLO1"));
        ScriptedDialogs dialogs;
        OwnCompanyForm form(db, dialogs);
        form.open();
        form.startEditing();
        form.setField(QStringLiteral("ADI"), QStringLiteral("ÇAĞRI BAKKAL"));
        QVERIFY(form.post());
        const OwnCompany c = OwnCompany::read(db);
        // Only ADI was filled in, so the key 1 comes from the post. The count below shows that a
        // single row was made.
        QCOMPARE(c.kodu, 1);
        QCOMPARE(c.adi, QStringLiteral("ÇAĞRI BAKKAL"));
        QCOMPARE(db.queryOne(QStringLiteral("select count(*) from TBL_TABLO1"))->at(0).toInt(), 1);
    }

    // Another workstation holds the row: the error is shown, nothing is
    // written and nothing is left pending to be written later.
    void conflictIsShownAndNothingIsWritten()
    {
        const QString path = testdb::freshCopy(testdb::Template::Demo);
        Database db;
        db.open(path, testdb::password());
        ScriptedDialogs dialogs;
        OwnCompanyForm form(db, dialogs);
        form.open();
        Database other;
        other.open(path, testdb::password());
        // Left uncommitted until after the post, so this connection still holds the row when the
        // form tries to write. It changes YETKILI while the form changes TEL1: the clash is over
        // the row, not over one column.
        other.execute(QStringLiteral("update TBL_TABLO1 set YETKILI = ? where KODU = 1"),
                      {QStringLiteral("Ali")});
        form.startEditing();
        form.setField(QStringLiteral("TEL1"), QStringLiteral("0232 999 99 99"));
        QVERIFY(!form.post());
        QCOMPARE(dialogs.errors().size(), 1);
        QVERIFY(!form.list().hasPendingChanges());
        // Frees the row before the form closes. Had the failed edit stayed pending, close() could
        // now write it, and the last check would find 0232 999 99 99.
        other.commit();
        form.close();
        QCOMPARE(telephone(path), QStringLiteral("0232 555 66 77"));
    }

    // With a database that was never opened, open() and startEditing() must return quietly: the
    // list stays closed and no message appears.
    void closedDatabaseOpensNothing()
    {
        Database db;
        ScriptedDialogs dialogs;
        OwnCompanyForm form(db, dialogs);
        form.open();
        form.startEditing();
        QVERIFY(!form.list().isOpen());
        QVERIFY(dialogs.messages().isEmpty());
    }
};

QTEST_MAIN(tst_OwnCompany)
#include "tst_OwnCompany.moc"
