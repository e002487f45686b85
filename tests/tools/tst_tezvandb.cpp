#include "TestDatabase.h"
#include "common/database/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// The store-database tool: what a new store gets, the demo store, refusals,
// and the comparison of a supplied database with the expected tables.
class TestTezvanDb : public QObject {
    Q_OBJECT

    struct Run {
        int exitCode;
        QString out;
    };

    Run tool(const QStringList& args,
             const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(qEnvironmentVariable("TEZVAN_BIN_DIR") + QStringLiteral("/tezvan-db"), args);
        if (!p.waitForFinished(60000))
            return {-1, QStringLiteral("timed out")};
        return {p.exitCode(), QString::fromUtf8(p.readAll())};
    }

    int count(Database& db, const QString& sql, const QVariantList& params = {})
    {
        return db.queryOne(sql, params)->at(0).toInt();
    }

    static bool validEan13(const QString& code)
    {
        if (code.size() != 13 || !QRegularExpression(QStringLiteral("^\\d{13}$")).match(code).hasMatch())
            return false;
        int sum = 0;
        for (int i = 0; i < 12; ++i)
            sum += code.at(i).digitValue() * (i % 2 ? 3 : 1);
        return (10 - sum % 10) % 10 == code.at(12).digitValue();
    }

private slots:
    void newStoreHasItsSeedRows()
    {
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM FIS WHERE FISNO = 1")), 1);
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM FIS")), 1);
        QCOMPARE(db.queryOne(QStringLiteral("select ADSOYAD, PASS, K_ADI from USERS"))
                     ->text(QStringLiteral("PASS")),
                 testdb::managerPassword);
        const auto user = db.queryOne(QStringLiteral("SELECT * FROM SIFRE"));
        QCOMPARE(user->text(QStringLiteral("KULLANICIADI")), testdb::adminUser);
        QCOMPARE(user->text(QStringLiteral("SIFRE")), testdb::adminPassword);
        for (const char* right :
             {"SATIS", "ALIS", "AYARLAR", "KASASILME", "TANIMLAMA", "GUNCELLEME", "SATISRAPORU"})
            QCOMPARE(user->text(QString::fromLatin1(right)), QStringLiteral("True"));
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM VERI WHERE YOL <> ''")), 1);
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM HTUS WHERE TUSNO BETWEEN 1 AND 43")), 43);
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM TBL_TABLO1")), 1);
        const auto scale =
            db.queryOne(QStringLiteral("select ADI, BARKODNO, GRUBU, KASIYER, TOPTANCI from TAKAS"));
        QCOMPARE(scale->text(QStringLiteral("TOPTANCI")), QStringLiteral("COM1"));
        QCOMPARE(scale->text(QStringLiteral("KASIYER")), QStringLiteral("9600"));
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM STOK")), 0);
    }

    void demoStoreIsBelievable()
    {
        Database db;
        db.open(testdb::freshCopy(testdb::Template::Demo), testdb::password());
        const QList<Row> items = db.query(QStringLiteral("Select * from STOK  order by stk_adi"));
        QVERIFY(items.size() >= 30);
        int weighed = 0;
        QStringList meat;
        for (const Row& it : items) {
            const QString code = it.text(QStringLiteral("STOK_BARKOD"));
            if (it.text(QStringLiteral("SATISTURU")) == QStringLiteral("KİLO")) {
                QVERIFY2(QRegularExpression(QStringLiteral("^\\d{5}$")).match(code).hasMatch(),
                         qPrintable(code));
                ++weighed;
                meat << it.text(QStringLiteral("STK_ADI")).left(4);
            } else {
                QVERIFY2(validEan13(code), qPrintable(code));
            }
        }
        QVERIFY(weighed >= 3);
        for (const char* kind : {"DANA", "KUZU", "TAVU"})
            QVERIFY(meat.contains(QString::fromLatin1(kind)));
        for (const char* carcass : {"91000", "92000", "93000"})
            QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM STOK WHERE STOK_BARKOD = ?"),
                           {QString::fromLatin1(carcass)}),
                     1);
        QVERIFY(count(db, QStringLiteral("SELECT COUNT(*) FROM GRUB")) >= 2);
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM CARILER")), 2);
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM FIRMA")), 2);
        QVERIFY(!db.queryOne(QStringLiteral("SELECT ADI FROM TBL_TABLO1"))
                     ->text(QStringLiteral("ADI"))
                     .isEmpty());
        // Keys continue from the generators, so the programs' next key is free.
        const int next = db.nextKey(QStringLiteral("STOK_STK_IDN_GEN"));
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM STOK WHERE STK_IDN = ?"), {next}), 0);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("says");
        const QStringList ok = {QStringLiteral("--admin-user"),       QStringLiteral("KASA"),
                                QStringLiteral("--admin-password"),   QStringLiteral("1"),
                                QStringLiteral("--manager-password"), QStringLiteral("2")};
        QTest::newRow("manager password too long")
            << QStringList{QStringLiteral("--admin-user"),       QStringLiteral("KASA"),
                           QStringLiteral("--admin-password"),   QStringLiteral("1"),
                           QStringLiteral("--manager-password"), QStringLiteral("12345678901")}
            << QStringLiteral("10");
        QTest::newRow("user name too long")
            << QStringList{QStringLiteral("--admin-user"),       QString(21, QLatin1Char('K')),
                           QStringLiteral("--admin-password"),   QStringLiteral("1"),
                           QStringLiteral("--manager-password"), QStringLiteral("2")}
            << QStringLiteral("20");
        QTest::newRow("no manager password")
            << QStringList{QStringLiteral("--admin-user"), QStringLiteral("KASA"),
                           QStringLiteral("--admin-password"), QStringLiteral("1")}
            << QStringLiteral("--manager-password");
        QTest::newRow("unknown option")
            << (ok + QStringList{QStringLiteral("--force")}) << QStringLiteral("kullanım");
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, says);
        const QString path = QDir(testdb::tempFolder()).filePath(QStringLiteral("yeni.fdb"));
        const Run r = tool(QStringList{QStringLiteral("create"), path} + args);
        QVERIFY(r.exitCode != 0);
        QVERIFY2(r.out.contains(says), qPrintable(r.out));
        QVERIFY(!QFile::exists(path)); // nothing half-made is left
    }

    void existingFileIsNotOverwritten()
    {
        const QString path = testdb::freshCopy(testdb::Template::Demo);
        const QByteArray before = [&] {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        const Run r = tool({QStringLiteral("create"), path, QStringLiteral("--admin-user"),
                            QStringLiteral("A"), QStringLiteral("--admin-password"), QStringLiteral("b"),
                            QStringLiteral("--manager-password"), QStringLiteral("c")});
        QCOMPARE(r.exitCode, 1);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == before);
    }

    void checkListsEveryDifference()
    {
        const QString path = testdb::freshCopy();
        QCOMPARE(tool({QStringLiteral("check"), path}).exitCode, 0);
        {
            Database db;
            db.open(path, testdb::password());
            db.execute(QStringLiteral("ALTER TABLE STOK DROP NETF"));
            db.execute(QStringLiteral("DROP TABLE GRUB"));
            db.execute(QStringLiteral("CREATE TABLE GRUB (GRUBIDN INTEGER NOT NULL, GRUP_NO INTEGER, "
                                      "GRUP_ADI VARCHAR(20), CONSTRAINT PK_GRUB PRIMARY KEY (GRUBIDN))"));
            db.execute(QStringLiteral("DROP TABLE TERAZI"));
            db.execute(QStringLiteral("DROP GENERATOR GEN_SATIS_ID"));
            db.commit();
        }
        const Run r = tool({QStringLiteral("check"), path});
        QCOMPARE(r.exitCode, 3);
        for (const char* expected : {"STOK.NETF", "GRUB.GRUP_ADI VARCHAR(20)", "TERAZI", "GEN_SATIS_ID"})
            QVERIFY2(r.out.contains(QString::fromLatin1(expected)), qPrintable(r.out));
        QVERIFY2(!r.out.contains(QLatin1String("STOK.STK_ADI")), qPrintable(r.out));
    }

    // Under a plain C locale too: the tool is run from scripts and services.
    void turkishFolderNames()
    {
        const QString folder = QDir(testdb::tempFolder()).filePath(QStringLiteral("Ayşe Market/Şükrü Öğün"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(QStringLiteral("TezvanPro.gdb"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        const Run made = tool({QStringLiteral("create"), path, QStringLiteral("--admin-user"),
                               QStringLiteral("A"), QStringLiteral("--admin-password"), QStringLiteral("b"),
                               QStringLiteral("--manager-password"), QStringLiteral("c")},
                              env);
        QVERIFY2(made.exitCode == 0, qPrintable(made.out));
        QVERIFY(QFileInfo::exists(path));
        const Run checked = tool({QStringLiteral("check"), path}, env);
        QVERIFY2(checked.exitCode == 0, qPrintable(checked.out));
        Database db;
        db.open(path, testdb::password());
        QCOMPARE(db.queryOne(QStringLiteral("SELECT YOL FROM VERI"))->text(QStringLiteral("YOL")), path);
    }

    void checkNamesAFileThatIsNoDatabase()
    {
        const QString path = QDir(testdb::tempFolder()).filePath(QStringLiteral("notlar.fdb"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("bu bir veritabanı değil\n");
        f.close();
        const Run r = tool({QStringLiteral("check"), path});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.out.contains(path), qPrintable(r.out));
    }
};

QTEST_GUILESS_MAIN(TestTezvanDb)
#include "tst_tezvandb.moc"
