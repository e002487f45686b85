/*
 * Drives the label program's windows with key presses and mouse clicks over a store database and a
 * settings file in a temporary folder. Each test builds its own Program, calls start() on the
 * LabelProgram inside it and reaches the start, label and settings windows from there. Dialog
 * boxes are scripted and the caps lock is a fake, so a test reads back afterwards what the user
 * would have been told. Tests that print take the preview viewer away and look for the PDF
 * instead.
 */
#include "ScriptedDialogs.h"
#include "StockItems.h"
#include "TestDatabase.h"
#include "WidgetChecks.h"
#include "common/database/Database.h"
#include "common/platform/CapsLockKeeper.h"
#include "common/platform/Clock.h"
#include "common/report/windows/ReportPreview.h"
#include "labels/layout/LabelForm.h"
#include "labels/layout/LabelSettingsFile.h"
#include "labels/layout/LabelStart.h"
#include "labels/windows/Ayar.h"
#include "labels/windows/Barkod.h"
#include "labels/windows/LabelProgram.h"
#include "labels/windows/TfrmGiris.h"
#include "store/stock/StockItemForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Keeps the caps lock state in memory, so a test neither depends on the real key nor changes it.
// Setting it succeeds even from the unreadable state.
class FakeCapsLock : public CapsLock {
public:
    // An empty value stands for a state that cannot be read.
    std::optional<bool> on = false;
    std::optional<bool> isCapsLockOn() override { return on; }
    Result setCapsLock(bool state) override
    {
        on = state;
        return {true, {}};
    }
};

// An installation folder with a store database of two items and the usual label settings.
QString installationFolder()
{
    const QString home = testdb::tempFolder();
    const QString store = QDir(home).filePath(u"TezvanPro.gdb"_s);
    // QFile::copy does not overwrite: it returns false when the target exists, and the run stops
    // here.
    if (!QFile::copy(testdb::freshCopy(), store))
        qFatal("cannot copy the store database");
    Database db;
    // This connection is the function's own and ends with it. The commit is what makes the two
    // items visible to the connection the program opens later.
    db.open(store, testdb::password());
    stockItem(u"8690000000111"_s, u"SU 0,5 LT"_s).type(u"ADET"_s).prices(1, 2.5).number(11).add(db);
    stockItem(u"12345"_s, u"KAŞAR PEYNİRİ"_s).type(u"KİLO"_s).prices(1, 120).number(77).add(db);
    db.commit();
    // Only five keys are set and the others keep their default; settingsWindow counts on StokKoduX
    // being 0 here.
    LabelSettings s;
    s[LabelSettings::BarkodGenislik] = 50;
    s[LabelSettings::BarkodYukseklik] = 17;
    s[LabelSettings::EtiketY] = 124;
    s[LabelSettings::FiyatY] = 5;
    s[LabelSettings::BarkodY] = 15;
    if (!LabelSettingsFile::of(Installation(home, home)).write(s))
        qFatal("cannot write the label settings");
    return home;
}

// The order of the members matters. The keeper is built on capsLock and the program on all the
// others, so program comes last and is destroyed first, while the objects it was given still
// exist.
struct Program {
    ScriptedDialogs dialogs;
    FakeCapsLock capsLock;
    CapsLockKeeper keeper{capsLock};
    QString home = installationFolder();
    std::unique_ptr<LabelProgram> program;

    Program()
    {
        // One folder serves both parts of the Installation. PDFs go to a subfolder of it, apart
        // from the database and the settings.
        program = std::make_unique<LabelProgram>(
            LabelProgram::Services{dialogs, capsLock, keeper, Installation(home, home), testdb::password(),
                                   QDir(home).filePath(u"pdf"_s)});
    }
};

} // namespace

class TestLabelWindows : public QObject {
    Q_OBJECT
private slots:
    void startWindowBannerScrolls();
    void startWindowEscapeEndsTheProgram();
    void tamamSwitchesCapsLockOnOnce_data();
    void tamamSwitchesCapsLockOnOnce();
    void missingStoreDatabaseStopsTheStart();
    void labelWindowControls();
    void enterPreviewsAndEscapeEmptiesTheFields();
    void previewShowsTheLabelRows();
    void closingTheLabelWindowEndsTheProgram();
    void settingsWindow();
    void changedPricesListAndPrint();
};

void TestLabelWindows::startWindowBannerScrolls()
{
    Program p;
    QVERIFY(p.program->start());
    TfrmGiris* giris = p.program->startWindow();
    QVERIFY(giris->isVisible());
    QVERIFY(giris->windowTitle().contains(u"Tezvan TARTIMLI BARKOD PROGRAMI"_s));
    const QString before = giris->windowTitle();
    // The title moves on while events run, so QTRY_COMPARE keeps the event loop going until it
    // matches or the time is up. Both waits start from the same first title: one step, then two.
    QTRY_COMPARE(giris->windowTitle(), LabelStart::scrolled(before));
    QTRY_COMPARE(giris->windowTitle(), LabelStart::scrolled(LabelStart::scrolled(before)));
    // Checked first because an empty mask contains no point, so the corner check below would pass
    // on it as well.
    QVERIFY(!giris->mask().isEmpty());
    QVERIFY(!giris->mask().contains(QPoint(1, 1))); // the corner is cut away
    QVERIFY(giris->mask().contains(giris->rect().center()));
    QCOMPARE(widgetcheck::unnamedControls(giris), QStringList{});
    QVERIFY(!p.program->labelWindow()->isVisible());
}

void TestLabelWindows::startWindowEscapeEndsTheProgram()
{
    Program p;
    QVERIFY(p.program->start());
    QSignalSpy ended(p.program.get(), &LabelProgram::ended);
    // The key is sent only after the window is on the screen, so that it meets the window as a
    // user would.
    QVERIFY(QTest::qWaitForWindowExposed(p.program->startWindow()));
    QTest::keyClick(p.program->startWindow(), Qt::Key_Escape);
    QCOMPARE(ended.size(), 1);
    QVERIFY(!p.program->labelWindow()->isVisible());
}

void TestLabelWindows::tamamSwitchesCapsLockOnOnce_data()
{
    QTest::addColumn<std::optional<bool>>("capsLock");
    QTest::addColumn<QStringList>("messages");
    // Compared character by character, including the two spaces before "hale".
    const QString text = u"program BÜYÜK küçük harfe duyarlıdır caps lock u etkin  hale getirilecek"_s;
    QTest::newRow("off") << std::optional<bool>(false) << QStringList{text};
    QTest::newRow("on") << std::optional<bool>(true) << QStringList{};
    // An unreadable state brings no message.
    QTest::newRow("not readable") << std::optional<bool>() << QStringList{};
}

void TestLabelWindows::tamamSwitchesCapsLockOnOnce()
{
    QFETCH(std::optional<bool>, capsLock);
    QFETCH(QStringList, messages);
    Program p;
    // Set before start(), so that the program meets this state from the beginning.
    p.capsLock.on = capsLock;
    QVERIFY(p.program->start());
    QVERIFY(QTest::qWaitForWindowExposed(p.program->startWindow()));
    QTest::keyClick(p.program->startWindow(), Qt::Key_Return);
    QCOMPARE(p.dialogs.messages(), messages);
    QVERIFY(!p.program->startWindow()->isVisible());
    TfrmBarkod* barkod = p.program->labelWindow();
    QVERIFY(barkod->isVisible());
    // The unreadable case is left out, since there is no known state to compare. For "on" the
    // check shows that the lock is not switched off.
    if (capsLock)
        QCOMPARE(p.capsLock.on, std::optional<bool>(true));
    // The window is filled from the first item by name as it opens.
    QCOMPARE(barkod->Edt_StokAdi->text(), u"KAŞAR PEYNİRİ"_s);
    QCOMPARE(barkod->Edt_Barkod->text(), u"12345"_s);
    // The price is still a bare number here; enterPreviewsAndEscapeEmptiesTheFields shows it
    // gaining its currency text on the preview.
    QCOMPARE(barkod->Edt_Fiyat->text(), u"120"_s);
}

void TestLabelWindows::missingStoreDatabaseStopsTheStart()
{
    Program p;
    // The store goes after the folder is set up and before start(), which then returns false,
    // tells one error and leaves the start window hidden.
    QVERIFY(QFile::remove(QDir(p.home).filePath(u"TezvanPro.gdb"_s)));
    QVERIFY(!p.program->start());
    QCOMPARE(p.dialogs.errors().size(), 1);
    QVERIFY(!p.program->startWindow()->isVisible());
}

void TestLabelWindows::labelWindowControls()
{
    Program p;
    QVERIFY(p.program->start());
    // Hidden by hand, which leaves out the Return step and its caps lock message.
    p.program->startWindow()->hide();
    TfrmBarkod* w = p.program->labelWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(widgetcheck::unnamedControls(w), QStringList{});
    QCOMPARE(widgetcheck::cutCaptions(w), QStringList{});
    QCOMPARE(w->Cmb_IslemTuru->currentText(), u"Veritabanı"_s);
    QVERIFY(!w->Chk_StokKodu->isChecked());
    QVERIFY(w->Chk_StokAdi->isChecked());
    QVERIFY(w->Chk_Fiyat->isChecked());
    QVERIFY(!w->Chk_Mesaj->isChecked());
    QCOMPARE(w->Spn_Kolon->minimum(), 1);
    QCOMPARE(w->Spn_Kolon->maximum(), 10);
    QCOMPARE(w->Spn_Adet->maximum(), 1000);
    QVERIFY(w->Btn_OnIzleme->isDefault());

    // The mode box's list replaces the stock list; the navigator fills the label after each move.
    w->Cmb_IslemTuru->setCurrentText(u"Tartılı İşlem"_s);
    QCOMPARE(w->Edt_DbStokAdi->text(), u"KAŞAR PEYNİRİ"_s);
    QTest::keyClicks(w->Edt_Agirlik, u"750"_s);
    QTest::mouseClick(w->Btn_Aktar, Qt::LeftButton);
    // The code is 27, the item's 12345, the weight as 00750 and a check digit. In the EAN-13 sum
    // the odd places give 16 and the even ones 20 x 3 = 60, together 76, so 4 fills up to 80.
    QCOMPARE(w->Edt_Barkod->text(), u"2712345007504"_s);
    // 750 g at 120 a kilo comes to 90.
    QCOMPARE(w->Edt_Mesaj->text(), u"Tutar 90 Tl  Çeker  750 Gr"_s);
    // The transfer empties the weight for the next weighing and puts the focus on the preview
    // button, so the next key already acts on the label.
    QCOMPARE(w->Edt_Agirlik->text(), QString());
    QCOMPARE(QApplication::focusWidget(), w->Btn_OnIzleme);

    // The same button hides and shows the panel, and its caption names what the next click will
    // do.
    QTest::mouseClick(w->Btn_AyarEkrani, Qt::LeftButton);
    QVERIFY(!w->Pnl_Ayar->isVisible());
    QCOMPARE(w->Btn_AyarEkrani->text(), u"Ayar Ekranını Aç"_s);
    QTest::mouseClick(w->Btn_AyarEkrani, Qt::LeftButton);
    QVERIFY(w->Pnl_Ayar->isVisible());
}

void TestLabelWindows::enterPreviewsAndEscapeEmptiesTheFields()
{
    Program p;
    QVERIFY(p.program->start());
    // Without a preview window the output prints: into the PDF folder.
    p.program->output().setViewer(nullptr);
    TfrmBarkod* w = p.program->labelWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->Edt_StokAdi->setFocus();
    QTest::keyClick(w->Edt_StokAdi, Qt::Key_Return);
    // On failure the dialog messages are printed, as they are the likeliest hint why no PDF was
    // made.
    QVERIFY2(QFileInfo(p.program->output().lastPdf()).isFile(), qPrintable(p.dialogs.messages().join(u'\n')));
    // The preview adds the currency to the field itself, after two spaces.
    QCOMPARE(w->Edt_Fiyat->text(), u"120  TL"_s);

    QTest::keyClick(w->Edt_StokAdi, Qt::Key_Escape);
    // Escape empties the fields here and does not close the window, unlike in the start window.
    QVERIFY(w->isVisible());
    for (QLineEdit* e : {w->Edt_Barkod, w->Edt_StokKodu, w->Edt_StokAdi, w->Edt_Fiyat})
        QCOMPARE(e->text(), QString());
    QCOMPARE(QApplication::focusWidget(), w->Edt_Barkod);
    QTest::keyClick(w->Edt_Barkod, Qt::Key_Return);
    // With the barcode empty, Return only asks for it. The list covers the whole test, so the
    // earlier print gave no message either.
    QCOMPARE(p.dialogs.messages(), QStringList{u"Barkod Değerini Giriniz..."_s});
}

void TestLabelWindows::previewShowsTheLabelRows()
{
    Program p;
    QVERIFY(p.program->start());
    TfrmBarkod* w = p.program->labelWindow();
    w->show();
    // Three labels give the three pages that the preview's page text must name.
    w->Spn_Adet->setValue(3);
    QString page;
    // The click on the preview button returns only after the preview is closed. The look into it
    // is therefore queued first and runs while the preview is open. If no visible preview is
    // found, page stays empty and the comparison after the click fails.
    QTimer::singleShot(0, w, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<ReportPreview*>(top); preview && preview->isVisible()) {
                page = preview->Lbl_Sayfa->text();
                QVERIFY(!preview->Img_Sayfa->pixmap().isNull());
                // Closing the preview lets the click below return.
                preview->Btn_Kapat->click();
            }
    });
    QTest::mouseClick(w->Btn_OnIzleme, Qt::LeftButton);
    QCOMPARE(page, u"Sayfa 1 / 3"_s);
    QCOMPARE(p.dialogs.messages(), QStringList{});
    QVERIFY(w->isVisible());
}

void TestLabelWindows::closingTheLabelWindowEndsTheProgram()
{
    Program p;
    QVERIFY(p.program->start());
    QSignalSpy ended(p.program.get(), &LabelProgram::ended);
    TfrmBarkod* w = p.program->labelWindow();
    w->show();
    QTest::mouseClick(w->Btn_Kapat, Qt::LeftButton);
    // Exactly one signal: clicking the button and hiding the window must not each report the end.
    QCOMPARE(ended.size(), 1);
    QVERIFY(!w->isVisible());
}

void TestLabelWindows::settingsWindow()
{
    Program p;
    QVERIFY(p.program->start());
    TfrmBarkod* barkod = p.program->labelWindow();
    barkod->show();
    TfrmAyar* ayar = p.program->settingsWindow();
    bool checked = false;
    // Queued before the click for the same reason as in previewShowsTheLabelRows: the settings
    // window holds the click until it closes.
    QTimer::singleShot(0, ayar, [&] {
        QVERIFY(ayar->isVisible());
        QVERIFY(!barkod->isVisible());
        QCOMPARE(ayar->windowTitle(), u"Ayarlar"_s);
        QCOMPARE(widgetcheck::unnamedControls(ayar), QStringList{});
        QCOMPARE(ayar->Edt_BarkodGenislik->text(), u"50"_s);
        QCOMPARE(ayar->Spn_Konum[1]->value(), 124); // EtiketY
        QCOMPARE(ayar->Spn_Konum[2]->value(), 1);   // StokKoduX 0 shows as 1
        QTest::keyClicks(ayar->Edt_BarkodGenislik, u"x"_s);
        QCOMPARE(ayar->Edt_BarkodGenislik->text(), u"50"_s); // digits only
        ayar->Edt_BarkodGenislik->setText(u"40"_s);
        ayar->Spn_Konum[8]->setValue(6); // BarkodX
        // The parts of the price-label rules: off in a file that predates them.
        auto* unitPrice = ayar->findChild<QCheckBox*>(u"Chk_BirimFiyat"_s);
        QVERIFY(unitPrice);
        QCOMPARE(unitPrice->text(), u"Birim Fiyat"_s);
        for (QCheckBox* c : ayar->Chk_Ekle)
            QVERIFY(!c->isChecked());
        QTest::mouseClick(unitPrice, Qt::LeftButton);
        ayar->findChild<QSpinBox*>(u"Spn_BirimFiyatX"_s)->setValue(30);
        ayar->findChild<QSpinBox*>(u"Spn_BirimFiyatY"_s)->setValue(11);
        QTest::mouseClick(ayar->Btn_Kaydet, Qt::LeftButton);
        // A failed QVERIFY in a lambda leaves only the lambda, so this flag tells the outer test
        // that the steps before it were reached.
        checked = true;
        // Saving leaves the window open in this test's order of steps; Escape is what closes it
        // and brings the label window back.
        QTest::keyClick(ayar, Qt::Key_Escape);
    });
    QTest::mouseClick(barkod->Btn_EtiketAyarlari, Qt::LeftButton);
    QVERIFY(checked);
    QVERIFY(barkod->isVisible());
    // Asks the window for its own focus widget, which holds even when the window is not the active
    // one.
    QCOMPARE(barkod->focusWidget(), barkod->Btn_Aktar);
    // Read from the disk through a new LabelSettingsFile, so the checks see what was written and
    // not what the window holds.
    const LabelSettings s = *LabelSettingsFile::of(Installation(p.home, p.home)).read().settings;
    QCOMPARE(s[LabelSettings::BarkodGenislik], 40);
    QCOMPARE(s[LabelSettings::BarkodX], 6);
    // Nobody touched this field. The file had 0, the spin box showed its lowest value, 1, and the
    // save wrote that back.
    QCOMPARE(s[LabelSettings::StokKoduX], 1);
    QCOMPARE(s[LabelSettings::BirimFiyat], 1);
    QCOMPARE(s[LabelSettings::BirimFiyatX], 30);
    QCOMPARE(s[LabelSettings::BirimFiyatY], 11);
    QCOMPARE(s[LabelSettings::KdvliFiyat], 0);
    QCOMPARE(s[LabelSettings::MenseiX], 1); // shown at its lowest, written so
    QCOMPARE(p.dialogs.messages(), QStringList{});
}

// A price changed in the store program while the label window is open: the
// list shows it once refreshed, and printing the batch empties it.
void TestLabelWindows::changedPricesListAndPrint()
{
    Program p;
    QVERIFY(p.program->start());
    p.program->output().setViewer(nullptr);
    TfrmBarkod* w = p.program->labelWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->Lst_FiyatDegisen->topLevelItemCount(), 0);
    QVERIFY(!w->Btn_DegisenleriYazdir->isEnabled());
    {
        // The store program's part, with a connection and a form of its own. The block ends both
        // before the label window is asked to refresh its list.
        Database store;
        store.open(QDir(p.home).filePath(u"TezvanPro.gdb"_s), testdb::password());
        ScriptedDialogs dialogs;
        // This time comes back as the last column of the list's row.
        FixedClock clock(QDateTime(QDate(2026, 12, 28), QTime(9, 15)));
        StockItemForm stock(store, dialogs, clock, {});
        // Answers are queued before the call that asks for them. The barcode belongs to an
        // existing item, so the form opens that one for editing.
        dialogs.answerText(u"8690000000111"_s);
        stock.startNewOrEdit();
        stock.setField(StockItemForm::Sale1, u"2,75"_s);
        // Answers the question that save() asks.
        dialogs.answerNo();
        stock.save();
    }
    QTest::mouseClick(w->Btn_DegisenleriYenile, Qt::LeftButton);
    QCOMPARE(w->Lst_FiyatDegisen->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = w->Lst_FiyatDegisen->topLevelItem(0);
    // Name, barcode, old price, new price and time of the change. The outer brackets keep the
    // commas of the braces from splitting the macro's arguments.
    QCOMPARE((QStringList{row->text(0), row->text(1), row->text(2), row->text(3), row->text(4)}),
             (QStringList{u"SU 0,5 LT"_s, u"8690000000111"_s, u"2,50"_s, u"2,75"_s, u"28.12.2026 09:15"_s}));
    QVERIFY(w->Btn_DegisenleriYazdir->isEnabled());

    QTest::mouseClick(w->Btn_DegisenleriYazdir, Qt::LeftButton);
    QVERIFY2(QFileInfo(p.program->output().lastPdf()).isFile(), qPrintable(p.dialogs.messages().join(u'\n')));
    // The printed batch leaves the list at once, without another refresh, and the button goes back
    // to disabled with it.
    QCOMPARE(w->Lst_FiyatDegisen->topLevelItemCount(), 0);
    QVERIFY(!w->Btn_DegisenleriYazdir->isEnabled());
}

QTEST_MAIN(TestLabelWindows)
#include "tst_labelwindows.moc"
