/*
 * Drives picture keys from their HTUS rows to the sale lines, picture paths and messages they lead
 * to. The helpers write and read those rows directly, so the tests can set up a key and check what
 * was stored without going through PictureKeys. The database, the scripted dialogs and the screen
 * are reached through f, while the picture files lie in one folder that initTestCase must fill
 * before any case looks up a path. Answers for the dialogs have to be queued before the call that
 * asks for them.
 */
#include "tests/store/sales/SalesFixture.h"

#include "common/platform/Installation.h"
#include "store/sales/PictureKeys.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The picture keys over HTUS on a real store database: what a key sells on
// either screen, where its picture is found, and the change of a picture.
class TestPictureKeys : public SalesTest {
    Q_OBJECT

    QString m_folder;
    // Made in initTestCase once m_folder is known; the cases dereference it without a check.
    std::unique_ptr<Installation> m_installation;

    // Only updates: a number without a row in HTUS is passed over silently. Leaving out the
    // picture also overwrites the one the key had.
    void defineKey(int number, const QString& name, const QString& barcode, const QString& picture = {})
    {
        f->db.execute(u"UPDATE HTUS SET TUSISMI = ?, TBARKOD = ?, VERIYOLU = ? WHERE TUSNO = ?"_qs,
                      {name, barcode, picture, number});
        // Ends the transaction here, so that a later rollback on this connection cannot take the
        // key definition back.
        f->db.commit();
    }
    // Opening for writing is enough to create the empty file, but not its folders, hence mkpath
    // first. A failed QVERIFY returns from this helper only, not from its caller, though the
    // failure is still recorded.
    void touch(const QString& relative)
    {
        const QString path = m_folder + u'/' + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The row is used without a check, so the number must exist in HTUS.
    QString storedPicture(int number)
    {
        return f->db.queryOne(u"SELECT VERIYOLU FROM HTUS WHERE TUSNO = ?"_qs, {number})
            ->text(u"VERIYOLU"_qs);
    }

private slots:
    // One installation folder serves every case: none of them changes its files.
    void initTestCase()
    {
        m_folder = testdb::tempFolder();
        m_installation = std::make_unique<Installation>(m_folder);
        touch(u"resim/resim.bmp"_qs);
        // The mixed case is deliberate: the lookups below ask for elma.bmp and MEYVE\Armut.bmp,
        // which a case-sensitive file system would not match by itself.
        touch(u"resim/Elma.BMP"_qs);
        touch(u"resim/Meyve/armut.bmp"_qs);
    }

    // Sales screen: the key's barcode replaces what the box holds; quick-sale
    // screen: it follows it.
    void keySellsItsBarcode_data()
    {
        QTest::addColumn<bool>("appends");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<QString>("item"); // empty: no line
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("sales screen")
            << false << u"12"_qs << u"8690000000011"_qs << u"SU 0,5 LT"_qs << QStringList{};
        // 869000 followed by 0000011 makes 8690000000011, the same item as above; neither half is
        // the whole barcode.
        QTest::newRow("quick screen: after what was typed")
            << true << u"869000"_qs << u"0000011"_qs << u"SU 0,5 LT"_qs << QStringList{};
        // The joined text 128690001 is what gets looked up, and no item has it.
        QTest::newRow("quick screen: 12 then 8690001")
            << true << u"12"_qs << u"8690001"_qs << u""_qs << QStringList{u"Stok Bulunamadı"_qs};
        // A key without a barcode does nothing at all: no line, and no message either, unlike an
        // unknown barcode.
        QTest::newRow("empty barcode") << false << u""_qs << u""_qs << u""_qs << QStringList{};
        QTest::newRow("unknown barcode")
            << false << u""_qs << u"4000"_qs << u""_qs << QStringList{u"Stok Bulunamadı"_qs};
    }

    void keySellsItsBarcode()
    {
        QFETCH(bool, appends);
        QFETCH(QString, typed);
        QFETCH(QString, barcode);
        QFETCH(QString, item);
        QFETCH(QStringList, messages);
        SaleProfile profile = SaleProfile::salesScreen();
        // Set before the screen is built from the profile. Only this setting differs between the
        // rows; the rest stays that of the sales screen, even in the rows named after the quick
        // screen.
        profile.pictureKeyAppends = appends;
        f->screen = std::make_unique<SaleScreen>(
            SaleScreen::Services{f->db, f->dialogs, f->devices, f->sounds, f->receipts, f->clock},
            SalesFixture::cashier(), profile);
        f->screen->show();
        defineKey(5, u"su"_qs, barcode);
        // Set before the key is pressed: the line must carry this 3, which shows that a key sells
        // the quantity already entered and not one piece.
        f->screen->setQuantity(3);
        f->screen->setBarcodeText(typed);

        PictureKeys keys(f->db, f->dialogs, *m_installation);
        f->screen->pictureKey(keys.key(5)->barcode);

        const QList<Row> lines = f->lines();
        QCOMPARE(lines.size(), item.isEmpty() ? 0 : 1);
        if (!item.isEmpty()) {
            QCOMPARE(lines.first().text(u"GCC_STOKADI"_qs), item);
            QCOMPARE(lines.first().number(u"GCC_ADEDI"_qs), 3.0);
        }
        QCOMPARE(f->dialogs.messages(), messages);
        // The box ends up empty in every row, also after a barcode that was not found, so the next
        // entry does not run on from the old one.
        QCOMPARE(f->screen->barcodeText(), QString());
    }

    void keyIgnoredOnTheInactiveScreen()
    {
        // A barcode that does sell on an active screen, so the inactive state is the only reason
        // for GECICI to stay empty.
        defineKey(1, u"su"_qs, u"8690000000011"_qs);
        f->screen->setActive(false);
        f->screen->pictureKey(u"8690000000011"_qs);
        QCOMPARE(f->count(u"GECICI"_qs), 0);
    }

    void pictureFoundWhateverItsCase_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("file"); // below the installation folder
        QTest::newRow("empty: the default") << u""_qs << u"resim/resim.bmp"_qs;
        QTest::newRow("a name below resim") << u"elma.bmp"_qs << u"resim/Elma.BMP"_qs;
        QTest::newRow("a subfolder") << u"MEYVE\\Armut.bmp"_qs << u"resim/Meyve/armut.bmp"_qs;
        // Only the part after the picture folder counts; drive and parent folders are dropped and
        // elma.bmp is looked for below this installation's resim.
        QTest::newRow("the old full path") << u"C:\\Tezvan\\RESIM\\elma.bmp"_qs << u"resim/Elma.BMP"_qs;
        // A name that matches no file still gives a path below resim, not the default picture.
        QTest::newRow("missing: its own name") << u"yok.bmp"_qs << u"resim/yok.bmp"_qs;
    }

    void pictureFoundWhateverItsCase()
    {
        QFETCH(QString, stored);
        QFETCH(QString, file);
        PictureKeys keys(f->db, f->dialogs, *m_installation);
        // cleanPath only tidies separators and dots in the text. It leaves the case alone, so the
        // comparison still demands the spelling found on disk.
        QCOMPARE(QDir::cleanPath(keys.picturePath(stored)), QDir::cleanPath(m_folder + u'/' + file));
    }

    void keysReadTheirRows()
    {
        defineKey(1, u"ekmek"_qs, u"8690000000028"_qs, u"elma.bmp"_qs);
        // Keys 31 and 35 are the ends of the two ranges: the quick keys must stop at 31, and the
        // sales keys must end with 35.
        defineKey(31, u"su"_qs, u"8690000000011"_qs);
        defineKey(35, u"peynir"_qs, u"00042"_qs);
        PictureKeys keys(f->db, f->dialogs, *m_installation);
        const QList<PictureKeys::Key> quick = keys.keys(PictureKeys::quickKeys);
        QCOMPARE(quick.size(), 31);
        QCOMPARE(quick.first().name, u"ekmek"_qs);
        QCOMPARE(quick.first().barcode, u"8690000000028"_qs);
        QCOMPARE(QDir::cleanPath(quick.first().picture), QDir::cleanPath(m_folder + u"/resim/Elma.BMP"_qs));
        QCOMPARE(quick.last().number, 31);
        QCOMPARE(quick.last().barcode, u"8690000000011"_qs);
        QCOMPARE(keys.keys(PictureKeys::salesKeys).last().name, u"peynir"_qs);
    }

    void changePicture_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("file"); // empty: the dialog cancelled; "-": not asked
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("changed"); // 0: none
        QTest::addColumn<QString>("stored");
        // Shared by the rows for 0, 44 and text that is no number: all are refused before a file
        // is asked for.
        const QString range = u" hızlısatış tuşlarına ait  barkodlar 1 ile 43 arasıdır kullanamazsınız!"_qs;
        QTest::newRow("empty") << u""_qs << u"-"_qs << QStringList{u"tuş noyu boş geçemezsiniz"_qs} << 0
                               << u""_qs;
        QTest::newRow("0") << u"0"_qs << u"-"_qs << QStringList{range} << 0 << u""_qs;
        QTest::newRow("44") << u"44"_qs << u"-"_qs << QStringList{range} << 0 << u""_qs;
        QTest::newRow("no number") << u"on"_qs << u"-"_qs << QStringList{range} << 0 << u""_qs;
        QTest::newRow("no file")
            << u"42"_qs << u""_qs
            << QStringList{u"Geçerli bir resim dosyası seçmediniz. işlem iptal edilecek"_qs} << 0 << u""_qs;
        // The message names the full path, while the row keeps only the part below resim, with
        // backslashes.
        QTest::newRow("42, a file below resim") << u"42"_qs << u"resim/Meyve/armut.bmp"_qs
                                                << QStringList{u"@file"_qs} << 42 << u"Meyve\\armut.bmp"_qs;
        // Outside resim the full path is stored, so it must fit the 50 characters itself:
        // /elsewhere.bmp takes 14, leaving 36 for the temporary folder. No file of this name is
        // created, so the choice is accepted without one.
        QTest::newRow("1, a file elsewhere")
            << u"1"_qs << u"elsewhere.bmp"_qs << QStringList{u"@file"_qs} << 1 << u"@file"_qs;
        // Mended: a path longer than HTUS.VERIYOLU was stored cut, naming no file after a restart.
        QTest::newRow("5, a path too long to store")
            << u"5"_qs << u"resimler/kasap/dana/kusbasi-ve-kiyma-2024-yeni.bmp"_qs
            << QStringList{u"Resim dosyasının yolu en çok 50 karakter olabilir, bu dosyanınki @length. "
                           u"Resmi resim klasörüne kısa bir adla kopyalayıp oradan seçin. "
                           u"İşlem iptal edildi."_qs}
            << 0 << u""_qs;
        // What is stored is the name below the picture folder, however long the folder's own path.
        QTest::newRow("6, a long path below resim")
            << u"6"_qs << u"resim/Meyve/yaz-meyveleri-ve-sebzeler/armut.bmp"_qs << QStringList{u"@file"_qs}
            << 6 << u"Meyve\\yaz-meyveleri-ve-sebzeler\\armut.bmp"_qs;
    }

    void changePicture()
    {
        QFETCH(QString, number);
        QFETCH(QString, file);
        QFETCH(QStringList, messages);
        QFETCH(int, changed);
        QFETCH(QString, stored);
        const QString path = m_folder + u'/' + file;
        f->dialogs.answerText(number);
        // The number is asked first and the file second, so the answers are queued in that order.
        // For "-" no second answer is queued.
        if (file.isEmpty())
            f->dialogs.answerCancel();
        else if (file != u"-")
            f->dialogs.answerText(path);
        // The marks stand for values that depend on the temporary folder. QFETCH made local
        // copies, so filling them in leaves the table as it was.
        for (QString& m : messages)
            m.replace(u"@file"_qs, path).replace(u"@length"_qs, QString::number(path.size()));
        stored.replace(u"@file"_qs, path);

        PictureKeys keys(f->db, f->dialogs, *m_installation);
        // 0 can stand for "nothing changed" because keys start at 1.
        QCOMPARE(keys.changePicture().value_or(0), changed);
        QCOMPARE(f->dialogs.messages(), messages);
        // Goes through all the keys, so a picture written to the wrong row is caught too. It also
        // needs every other VERIYOLU to be empty at the start of the case.
        for (int n = 1; n <= PictureKeys::lastKey; ++n)
            QCOMPARE(storedPicture(n), n == changed ? stored : QString());
        // The way back: Meyve\armut.bmp as stored must lead to the very file that was chosen, read
        // through the same object that made the change.
        if (changed)
            QCOMPARE(QDir::cleanPath(keys.key(changed)->picture), QDir::cleanPath(path));
    }
};

QTEST_GUILESS_MAIN(TestPictureKeys)
#include "tst_picturekeys.moc"
