/*
 * Checks how the label settings form turns an ini file into the texts, numbers and ticks of a
 * window, and how it writes them back. A case takes a path in a temporary folder, wraps it in a
 * LabelSettingsFile and hands that, with scripted dialogs, to a LabelSettingsForm. Loading is
 * compared with one expected set of values per data row; saving is read back both as raw settings
 * and through the form. A refused save has to leave the file's bytes as they were.
 */
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "labels/layout/LabelSettingsForm.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Positions = std::array<int, LabelSettingsForm::positionCount>;
using Printed = std::array<bool, LabelSettings::extraCount>;
// addColumn and QFETCH need a metatype for their column types. The aliases also keep the comma
// inside std::array out of the macro's argument.
Q_DECLARE_METATYPE(Positions)
Q_DECLARE_METATYPE(Printed)

namespace {

// With empty text only the path comes back and nothing is written, which gives the cases without a
// file. Otherwise the text goes out byte for byte, and f closes at the end of its block, so the
// bytes are on disk before a form reads them.
QString newFile(const QByteArray& text = {})
{
    const QString path = QDir(testdb::tempFolder()).filePath(u"Settings.ini"_s);
    if (!text.isEmpty()) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        f.write(text);
    }
    return path;
}

} // namespace

class TestLabelSettingsForm : public QObject {
    Q_OBJECT
private slots:
    void load_data();
    void load();
    void saveWritesEveryKey();
    void saveRefusesSizesThatAreNoNumber_data();
    void saveRefusesSizesThatAreNoNumber();
};

void TestLabelSettingsForm::load_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<Positions>("positions");
    QTest::addColumn<Printed>("printed");
    Positions ones;
    ones.fill(1);
    QTest::newRow("missing file: sizes 0, every field at its lowest")
        << QByteArray() << u"0"_s << u"0"_s << ones << Printed{};
    Positions some = ones;
    some[0] = 56;  // EtiketX
    some[1] = 500; // EtiketY beyond the highest
    some[8] = 2;   // BarkodX
    // The limits hold for positions and not for the two sizes: EtiketY=900 shows 500 and MesajY=-4
    // shows 1, while the height 999 passes as it is.
    QTest::newRow("values outside 1 to 500 show their limit")
        << "[Options]\nBarkod_Genislik=50\nBarkod_Yukseklik=999\nEtiketX=56\nEtiketY=900\nBarkodX=2\nMesajY=-4\n"_ba
        << u"50"_s << u"999"_s << some << Printed{};
    // positionOf turns a settings key into an index of the positions array; FiyatTarihiX is index
    // 16 and FiyatTarihiY index 17, as the save test's 116 and 117 show.
    Positions added = ones;
    added[LabelSettingsForm::positionOf(LabelSettings::FiyatTarihiX)] = 30;
    added[LabelSettingsForm::positionOf(LabelSettings::FiyatTarihiY)] = 20;
    // Mensei=2 ticks its box. KdvliFiyat=0 and the absent BirimFiyat both stay unticked.
    QTest::newRow("the parts of the price-label rules: any other number than 0 ticks")
        << "[Options]\nFiyatTarihi=1\nFiyatTarihiX=30\nFiyatTarihiY=20\nKdvliFiyat=0\nMensei=2\n"_ba << u"0"_s
        << u"0"_s << added << Printed{false, false, true, true};
}

void TestLabelSettingsForm::load()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(Positions, positions);
    ScriptedDialogs dialogs;
    const LabelSettingsFile file(newFile(text));
    LabelSettingsForm form(file, dialogs);
    const auto shown = form.load();
    QVERIFY(shown);
    QCOMPARE(shown->width, width);
    QCOMPARE(shown->height, height);
    QCOMPARE(shown->positions, positions);
    QFETCH(Printed, printed);
    QCOMPARE(shown->printed, printed);
    // Neither an absent file nor a number beyond its limits is told to the user.
    QCOMPARE(dialogs.messages(), QStringList{});
}

void TestLabelSettingsForm::saveWritesEveryKey()
{
    ScriptedDialogs dialogs;
    const LabelSettingsFile file(newFile());
    LabelSettingsForm form(file, dialogs);
    QSignalSpy saved(&form, &LabelSettingsForm::saved);
    Positions p;
    // A different number in each position, so that two swapped keys would show.
    for (int i = 0; i < LabelSettingsForm::positionCount; ++i)
        p[i] = 100 + i;
    const Printed printed{true, false, false, true};
    // The leading zero of "012" is dropped: the height is stored as the number 12.
    QVERIFY(form.save(u"45"_s, u"012"_s, p, printed));
    QCOMPARE(saved.size(), 1);
    LabelSettings expected;
    expected[LabelSettings::BarkodGenislik] = 45;
    expected[LabelSettings::BarkodYukseklik] = 12;
    for (int i = 0; i < 12; ++i) // the label's own positions keep their keys' order
        expected.values[i + 2] = 100 + i;
    using K = LabelSettings;
    // These positions go by key since each pair follows its tick: index 12 lands in KdvliFiyatX as
    // 112, index 19 in MenseiY as 119.
    for (const auto& [key, value] : {std::pair{K::KdvliFiyat, 1},
                                     {K::KdvliFiyatX, 112},
                                     {K::KdvliFiyatY, 113},
                                     {K::BirimFiyat, 0},
                                     {K::BirimFiyatX, 114},
                                     {K::BirimFiyatY, 115},
                                     {K::FiyatTarihi, 0},
                                     {K::FiyatTarihiX, 116},
                                     {K::FiyatTarihiY, 117},
                                     {K::Mensei, 1},
                                     {K::MenseiX, 118},
                                     {K::MenseiY, 119}})
        expected[key] = value;
    // The settings are compared as a whole, so one missing or misplaced key is enough to fail.
    QCOMPARE(file.read().settings, expected);
    const auto again = form.load();
    QCOMPARE(again->width, u"45"_s);
    QCOMPARE(again->positions, p);
    QCOMPARE(again->printed, printed);
}

void TestLabelSettingsForm::saveRefusesSizesThatAreNoNumber_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("named");
    QTest::newRow("empty width") << u""_s << u"17"_s << u"Barkod Genişlik"_s;
    // A blank counts as empty.
    QTest::newRow("empty height") << u"50"_s << u" "_s << u"Barkod Yükseklik"_s;
    // The second character is a capital letter O, not a zero.
    QTest::newRow("letters") << u"5O"_s << u"17"_s << u"Barkod Genişlik"_s;
}

void TestLabelSettingsForm::saveRefusesSizesThatAreNoNumber()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, named);
    ScriptedDialogs dialogs;
    // Most keys are absent here, so even a partial write would change the bytes.
    const QByteArray before = "[Options]\nBarkod_Genislik=50\nFiyatX=3\n";
    const LabelSettingsFile file(newFile(before));
    LabelSettingsForm form(file, dialogs);
    Positions p;
    p.fill(9);
    // The positions are all 9, within 1 to 500, which leaves the size as the reason for the
    // refusal.
    QVERIFY(!form.save(width, height, p, {}));
    QCOMPARE(dialogs.errors().size(), 1);
    QVERIFY2(dialogs.errors().first().contains(named), qPrintable(dialogs.errors().first()));
    QFile f(file.path());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

QTEST_GUILESS_MAIN(TestLabelSettingsForm)
#include "tst_labelsettingsform.moc"
