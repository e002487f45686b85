/*
 * Installs the build into a temporary prefix and checks the result as a user would meet it: files
 * and links, desktop entries, labels laid out with the installed settings, programs started as
 * real processes, and the dependencies of the Debian package. initTestCase() has to succeed first,
 * since it fills the paths the tests share and sets up an installation folder with a store
 * database. The installed template under the prefix is only read or copied, while the installation
 * folder is changed by a test. Programs run with an environment that points them at the temporary
 * folders.
 */
#include "BarcodeOracles.h"
#include "ScriptedDialogs.h"
#include "StockItems.h"
#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/platform/Installation.h"
#include "common/report/ReportOutput.h"
#include "common/report/ReportPainter.h"
#include "labels/layout/LabelForm.h"
#include "labels/layout/LabelLayout.h"
#include "labels/layout/LabelSettingsFile.h"
#include "store/sales/SalesScreens.h"
#include "store/shell/LaunchAfterExit.h"
#include "store/shell/MainMenu.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Runs a command to its end and returns what it wrote, errors included, so a failed check can show
// the reason. The wait is limited to five minutes. A crash is reported as -1, because the exit
// code alone means nothing then.
QString run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(300000))
        p.kill();
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

// The package that installed a file; the file system may reach it by
// another path than the one the package lists ("/lib" and "/usr/lib").
QString packageOf(const QString& path)
{
    QString canonical = QFileInfo(path).canonicalFilePath();
    QStringList tries{path, canonical};
    // Tries the twin path as well: "/usr/lib/x" without its first four characters is "/lib/x", and
    // "/lib/x" gets "/usr" put in front.
    if (canonical.startsWith(u"/usr/"_s))
        tries << canonical.mid(4);
    else
        tries << u"/usr"_s + canonical;
    for (const QString& t : tries) {
        int code = 0;
        const QString said = run(u"dpkg"_s, {u"-S"_s, t}, &code);
        // A non-zero code means dpkg knows no owner for this spelling of the path, so the next one
        // is tried.
        if (code != 0)
            continue;
        // A line reads like "libc6:amd64: /lib/x"; the part before the first colon is the package
        // name without its architecture. Lines about diversions name no owner in that place and
        // are passed over.
        for (const QString& line : said.split(u'\n', Qt::SkipEmptyParts))
            if (!line.startsWith(u"diversion"_s))
                return line.section(u':', 0, 0).trimmed();
    }
    // Empty when none of the spellings belongs to a package.
    return {};
}

// MainMenu wants sales screens among its services; this one opens none and reports that.
class NoSales : public SalesScreens {
public:
    bool open(const QString&, const SignedInUser&) override { return false; }
};

// Starts programs as the desktop would, keeping each to read what it logs.
class ProcessLauncher : public Launcher {
public:
    explicit ProcessLauncher(QProcessEnvironment env) : m_env(std::move(env)) {}
    ~ProcessLauncher() override
    {
        // Runs also when a failed check returns early from a test, so a started program does not
        // outlive it.
        for (auto& p : processes)
            stop(*p);
    }
    bool start(const QString& program, const QStringList& arguments = {}) override
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(m_env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        // The program starts in its own folder, whatever the folder of the test run is.
        p->setWorkingDirectory(QFileInfo(program).absolutePath());
        p->start(program, arguments);
        // Kept in a variable because the pointer is moved into the list next. The process is
        // stored even if it did not start.
        const bool started = p->waitForStarted(10000);
        processes.push_back(std::move(p));
        return started;
    }
    // Waits until the program logs `line`; what it wrote so far on failure.
    static bool waitFor(QProcess& p, const QString& line, QString* output)
    {
        QDeadlineTimer deadline(60000);
        // Looks through all the output gathered so far, so a line that arrives in two reads is
        // still found. The wait goes in steps of 200 ms, up to a minute in all, and ends early
        // once the program has stopped.
        while (!output->contains(line) && !deadline.hasExpired()) {
            if (p.state() == QProcess::NotRunning)
                break;
            p.waitForReadyRead(200);
            *output += QString::fromUtf8(p.readAll());
        }
        *output += QString::fromUtf8(p.readAll());
        // Decided after one last read, so a line written just before the program ended still
        // counts.
        return output->contains(line);
    }
    // Asks the program to end and gives it 20 seconds before killing it. The short wait after the
    // kill lets the process finish before its QProcess is destroyed.
    static void stop(QProcess& p)
    {
        if (p.state() == QProcess::NotRunning)
            return;
        p.terminate();
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished(5000);
        }
    }
    // Holds pointers, so a reference to a process stays good when more are added.
    std::vector<std::unique_ptr<QProcess>> processes;

private:
    QProcessEnvironment m_env;
};

} // namespace

class TestInstall : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void desktopEntries_data();
    void desktopEntries();
    void installationFolder();
    void firstLabelPrintsUsefully();
    void everyModeFitsTheInstalledLabel_data();
    void everyModeFitsTheInstalledLabel();
    void programsStart_data();
    void programsStart();
    void labelProgramFromTheMainMenu();
    void debianPackageDependsOnWhatTheProgramsNeed();

private:
    QProcessEnvironment programEnvironment() const;

    // In order: the build tree installed from, the prefix installed into, its bin folder, and the
    // installation folder that the script lays out.
    QString m_build, m_prefix, m_bin, m_home;
};

void TestInstall::initTestCase()
{
    m_build = qEnvironmentVariable("TEZVAN_BUILD_DIR");
    // CMake writes this script into a configured build tree, so a missing or wrong
    // TEZVAN_BUILD_DIR is caught here with its value shown.
    QVERIFY2(QFileInfo(QDir(m_build).filePath(u"cmake_install.cmake"_s)).isFile(), qPrintable(m_build));
    m_prefix = QDir(testdb::tempFolder()).filePath(u"kurulu"_s);
    m_bin = QDir(m_prefix).filePath(u"bin"_s);
    int code = 0;
    const QString out =
        run(qEnvironmentVariable("TEZVAN_CMAKE"), {u"--install"_s, m_build, u"--prefix"_s, m_prefix}, &code);
    QVERIFY2(code == 0, qPrintable(out));

    // The installation folder, laid out by the installed script, with a store in it.
    m_home = QDir(testdb::tempFolder()).filePath(u"Tezvan"_s);
    // Comes after the install, which provides the script, and before the copy below, which needs
    // the folder to exist.
    const QString said = run(QDir(m_bin).filePath(u"tezvan-kurulum"_s), {m_home}, &code);
    QVERIFY2(code == 0, qPrintable(said));
    QVERIFY(QFile::copy(testdb::freshCopy(), QDir(m_home).filePath(u"TezvanPro.gdb"_s)));
    Database db;
    db.open(QDir(m_home).filePath(u"TezvanPro.gdb"_s), testdb::password());
    stockItem(u"12345"_s, u"KAŞAR PEYNİRİ"_s).type(u"KİLO"_s).prices(1, 120).add(db);
    // The programs open this file through connections of their own and see only what is committed.
    db.commit();
}

void TestInstall::layout_data()
{
    QTest::addColumn<QString>("path"); // below the prefix
    // Tells whether the file must be executable; false means it must not be.
    QTest::addColumn<bool>("program");
    for (const char* p : {"bin/Tezvan", "bin/Etikon", "bin/tezvan-db", "bin/tezvan-kurulum", "bin/otoyedek"})
        QTest::newRow(p) << QString::fromLatin1(p) << true;
    for (const char* p : {"share/tezvan/Tezvan/hata.wav", "share/tezvan/Tezvan/resim/resim.bmp",
                          "share/tezvan/Tezvan/Barkod/Narvo/Settings.ini",
                          "share/applications/tezvan.desktop", "share/applications/etikon.desktop"})
        QTest::newRow(p) << QString::fromLatin1(p) << false;
    // The label program at its fixed place is the installed one.
    QTest::newRow("share/tezvan/Tezvan/Barkod/Narvo/Etikon")
        << u"share/tezvan/Tezvan/Barkod/Narvo/Etikon"_s << true;
    // So is the backup tool that "YEDEKLE" starts.
    QTest::newRow("share/tezvan/Tezvan/otoyedek/otoyedek")
        << u"share/tezvan/Tezvan/otoyedek/otoyedek"_s << true;
}

void TestInstall::layout()
{
    QFETCH(QString, path);
    QFETCH(bool, program);
    const QFileInfo info(QDir(m_prefix).filePath(path));
    QVERIFY2(info.isFile(), qPrintable(info.filePath()));
    // Compared both ways: a program without the execute bit fails, and so does a data file that
    // has it.
    QCOMPARE(info.isExecutable(), program);
    // A link has to end at the file of the same name in bin. Both sides are resolved to canonical
    // paths, as either may itself pass through links.
    if (info.isSymLink())
        QCOMPARE(QFileInfo(info.symLinkTarget()).canonicalFilePath(),
                 QFileInfo(QDir(m_bin).filePath(info.fileName())).canonicalFilePath());
}

void TestInstall::desktopEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("program");
    QTest::newRow("Tezvan") << u"tezvan.desktop"_s << u"Tezvan"_s;
    QTest::newRow("Etikon") << u"etikon.desktop"_s << u"Etikon"_s;
}

void TestInstall::desktopEntries()
{
    QFETCH(QString, entry);
    QFETCH(QString, program);
    // A desktop entry has the group and key=value form of an ini file, so QSettings can read it.
    QSettings desktop(QDir(m_prefix).filePath(u"share/applications/"_s + entry), QSettings::IniFormat);
    desktop.beginGroup(u"Desktop Entry"_s);
    QCOMPARE(desktop.value(u"Type"_s).toString(), u"Application"_s);
    QCOMPARE(desktop.value(u"Name"_s).toString(), program);
    // The whole Exec value is taken as a file name in bin, so an entry with arguments would fail
    // here.
    QVERIFY(QFileInfo(QDir(m_bin).filePath(desktop.value(u"Exec"_s).toString())).isExecutable());
    const QString icon = desktop.value(u"Icon"_s).toString();
    // The entry gives only an icon name; in the hicolor theme that name stands for a file of the
    // scalable apps folder.
    QFile svg(QDir(m_prefix).filePath(u"share/icons/hicolor/scalable/apps/%1.svg"_s.arg(icon)));
    QVERIFY2(svg.open(QIODevice::ReadOnly), qPrintable(svg.fileName()));
    QVERIFY(svg.readAll().contains("<svg"));
}

void TestInstall::installationFolder()
{
    // Given both folders, the installation has to find the label program under the installation
    // folder, not in bin.
    const Installation installation(m_home, m_bin);
    // What the store program starts for "RAF ETİKETİ", and the files it plays and shows.
    QCOMPARE(installation.labelProgram(), QDir(m_home).filePath(u"Barkod/Narvo/Etikon"_s));
    QVERIFY(QFileInfo(installation.errorSound()).isFile());
    // Loading the picture proves more than its presence: a file Qt cannot read gives a null image.
    QVERIFY(!QImage(installation.defaultPicture()).isNull());

    // Setting the folder up again keeps what the shopkeeper changed.
    LabelSettings changed = *LabelSettingsFile::of(installation).read().settings;
    changed[LabelSettings::FiyatX] = 9;
    // Writes 9 into the settings of the installation folder. The script then runs over the
    // existing folder, and the 9 must still be there. The label tests read the template under the
    // prefix, so this change does not reach them.
    QVERIFY(LabelSettingsFile::of(installation).write(changed));
    int code = 0;
    run(QDir(m_bin).filePath(u"tezvan-kurulum"_s), {m_home}, &code);
    QCOMPARE(code, 0);
    QCOMPARE(LabelSettingsFile::of(installation).read().settings->values[LabelSettings::FiyatX], 9);
}

void TestInstall::firstLabelPrintsUsefully()
{
    // Takes the template as installed, not the copy in the installation folder, which another test
    // changes.
    const LabelSettingsFile file(QDir(m_prefix).filePath(u"share/tezvan/Tezvan/Barkod/Narvo/Settings.ini"_s));
    const auto settings = file.read().settings;
    QVERIFY(settings);
    LabelContent c;
    // As an EAN-13 the number checks out: the odd places add up to 16, the even ones to 20, 16 + 3
    // * 20 = 76, and the last digit 4 brings that to 80.
    c.barcode = u"2712345007504"_s;
    c.name = u"KAŞAR PEYNİRİ"_s;
    c.price = u"Fiyatı 120 TL"_s;
    c.stockCode = u"1234"_s;
    c.message = u"Tutar 90 Tl"_s;
    c.printStockCode = c.printMessage = true;
    QStringList outside;
    const ReportDocument doc = LabelLayout::layout(*settings, c, &outside);
    // The layout lists here the parts that do not fit, so an empty list means the label takes them
    // all.
    QCOMPARE(outside, QStringList{});
    QCOMPARE(doc.pages.size(), 1);
    QCOMPARE(doc.pages.first().allTexts(),
             (QStringList{u"1234"_s, u"KAŞAR PEYNİRİ"_s, u"Fiyatı 120 TL"_s, u"Tutar 90 Tl"_s}));
    // A label printer of 203 dpi prints a code the till reads.
    const oracle::Decoded read = oracle::decode(renderPage(doc, 0, 203));
    // The code is read back from the rendered dots, so bars that come out too coarse at this
    // resolution fail here, though the layout itself is right.
    QVERIFY(read.valid);
    QCOMPARE(read.text, c.barcode);
}

void TestInstall::everyModeFitsTheInstalledLabel_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("weight"); // grams typed before the label is made
    QTest::addColumn<QString>("pieces"); // the answer to "Adet"
    QTest::addColumn<QString>("message");
    // The longest names the column holds, and amounts of many digits.
    QTest::newRow("by the piece") << LabelForm::databaseMode() << u"8690000000028"_s << u"ADET"_s
                                  << u"RİZE TAŞ DEMLİK ÇAYI ÖZEL SEÇİM"_s << 1234.5 << u""_s << u""_s
                                  << u"ŞOK FİYAT"_s;
    // 750 g at 270 a kilo: 0.75 * 270 = 202.5, written with a comma.
    QTest::newRow("weighed, 750 g") << LabelForm::weighedMode() << u"12345"_s << u"KİLO"_s
                                    << u"BEYAZ PEYNİR"_s << 270.0 << u"750"_s << u""_s
                                    << u"Tutar 202,5 Tl  Çeker  750 Gr"_s;
    // 99999 g at 12.5 a kilo: 99.999 * 12.5 = 1249.9875. The amount is not rounded, which makes
    // the message long.
    QTest::newRow("weighed, a long name and 99999 g")
        << LabelForm::weighedMode() << u"12346"_s << u"KİLO"_s << u"TAM YAĞLI BEYAZ PEYNİR EZİNE KG"_s << 12.5
        << u"99999"_s << u""_s << u"Tutar 1249,9875 Tl  Çeker  99999 Gr"_s;
    QTest::newRow("stock count") << LabelForm::countMode() << u"54321"_s << u"SAYIM"_s
                                 << u"YUMURTA KOLİ 30'LU"_s << 1.5 << u""_s << u""_s << u"SAYIM"_s;
    // Twelve pieces at 1.5 each: 12 * 1.5 = 18.
    QTest::newRow("counted, 12 pieces")
        << LabelForm::countedMode() << u"54322"_s << u"SAYIM"_s << u"YUMURTA KOLİ 30'LU"_s << 1.5 << u""_s
        << u"12"_s << u"Tutar 18 Tl  Adet  12"_s;
}

// Every field of each mode, all four ticked, prints whole on the installed
// label: nothing reported outside, nothing cut or overlaid, all inside the page.
void TestInstall::everyModeFitsTheInstalledLabel()
{
    QFETCH(QString, mode);
    QFETCH(QString, barcode);
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(double, price);
    QFETCH(QString, weight);
    QFETCH(QString, pieces);
    QFETCH(QString, message);

    // The form works on a copy, so the installed template stays as it was for the other tests.
    // QFile::copy does not overwrite, so the target must not exist yet.
    const QString settings = QDir(testdb::tempFolder()).filePath(u"Settings.ini"_s);
    QVERIFY(
        QFile::copy(QDir(m_prefix).filePath(u"share/tezvan/Tezvan/Barkod/Narvo/Settings.ini"_s), settings));
    Database db;
    db.open(testdb::freshCopy(), testdb::password());
    stockItem(barcode, name).type(type).prices(1, price).number(123456).add(db);
    db.commit();
    ScriptedDialogs dialogs;
    ReportOutput output(dialogs);
    LabelForm form({db, dialogs, output, LabelSettingsFile(settings)});
    form.open();
    // Counted mode is entered by way of count mode, so that one is set first.
    if (mode == LabelForm::countedMode())
        form.setMode(LabelForm::countMode());
    form.setMode(mode);
    // Makes the new item the current stock row, from which transfer() fills the label; it
    // therefore has to come before it.
    QVERIFY(form.stock().locate(u"STOK_BARKOD"_s, barcode));
    form.setBox(LabelForm::Box::Weight, weight);
    // The answer is laid ready before transfer(), so that it is there when the question comes.
    if (!pieces.isEmpty())
        dialogs.answerText(pieces);
    form.transfer();
    // Where the mode makes no message, the test types the expected one. A message the form did
    // make is left alone, and the comparison below checks its amounts.
    if (form.field(LabelForm::Field::Message).isEmpty())
        form.setField(LabelForm::Field::Message, message);
    QCOMPARE(form.field(LabelForm::Field::Message), message);
    for (const auto f : {LabelForm::Field::StockCode, LabelForm::Field::Name, LabelForm::Field::Price,
                         LabelForm::Field::Message})
        form.setPrinted(f, true);
    // Drops what came up while the form was being filled, so the messages checked below are those
    // of prepare() alone.
    dialogs.clear();
    const std::optional<ReportDocument> doc = form.prepare();
    QVERIFY(doc);
    QCOMPARE(dialogs.messages(), QStringList{});
    QCOMPARE(doc->pages.size(), 1);

    const QRectF page = doc->page.contentRect();
    QList<QPair<QString, QRectF>> parts;
    QStringList texts;
    for (const PlacedElement& e : doc->pages.first().elements) {
        QVERIFY2(!e.cut, qPrintable(e.text));
        // A text is measured by its text rectangle, the barcode by the box it fills.
        const QRectF r = e.isText() ? e.textRect : e.box;
        QVERIFY2(page.contains(r), qPrintable(e.text));
        parts.append({e.text, r});
        if (e.isText())
            texts << e.text;
        else
            QCOMPARE(e.text, form.field(LabelForm::Field::Barcode));
    }
    // The four texts have to come in this order; 123456 is the number the stock item was given
    // above.
    QCOMPARE(texts, (QStringList{u"123456"_s, name, form.field(LabelForm::Field::Price).trimmed(), message}));
    // Starting j after i compares each pair once and no part with itself: four texts and one
    // barcode make ten pairs.
    for (int i = 0; i < parts.size(); ++i)
        for (int j = i + 1; j < parts.size(); ++j)
            QVERIFY2(!parts.at(i).second.intersects(parts.at(j).second),
                     qPrintable(parts.at(i).first + u" lies over "_s + parts.at(j).first));
    // The settings window keeps every value as the template has it.
    const LabelSettings installed = *LabelSettingsFile(settings).read().settings;
    // Walks the keys by number, so those between EtiketX and MesajY must follow one another
    // without gaps. Each value has to lie from 1 to 500.
    for (int k = LabelSettings::EtiketX; k <= LabelSettings::MesajY; ++k)
        QVERIFY2(installed[LabelSettings::Key(k)] >= 1 && installed[LabelSettings::Key(k)] <= 500,
                 qPrintable(LabelSettings::keyName(LabelSettings::Key(k))));
    // The parts of the price-label rules wait for the shopkeeper to tick and place them.
    for (int e = 0; e < LabelSettings::extraCount; ++e)
        QVERIFY(!installed.printed(LabelSettings::Extra(e)));
}

// Starts from the environment of the test run, so that search paths and the like stay, and then
// sets what must differ. Both kinds of program are started with it.
QProcessEnvironment TestInstall::programEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets the programs open their windows without a display.
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(u"TEZVAN_HOME"_s, m_home);
    env.insert(u"TEZVAN_DB_PASSWORD"_s, testdb::password());
    // Points the programs at a settings file in the temporary folder instead of the user's own.
    env.insert(u"TEZVAN_SETTINGS"_s, QDir(testdb::tempFolder()).filePath(u"Tezvan.ini"_s));
    // The single-copy guard of a store program started here is this test's own.
    env.insert(u"XDG_RUNTIME_DIR"_s, testdb::tempFolder());
    // Turns on the debug messages of the tezvan categories, so they reach the output that
    // waitFor() searches.
    env.insert(u"QT_LOGGING_RULES"_s, u"tezvan.*.debug=true"_s);
    return env;
}

void TestInstall::programsStart_data()
{
    QTest::addColumn<QString>("program");
    // The text must match the program's log message, since waitFor() looks for it literally.
    QTest::addColumn<QString>("shown"); // what it logs once its first window is open
    QTest::newRow("Tezvan") << u"bin/Tezvan"_s << u"login window shown"_s;
    QTest::newRow("Etikon") << u"bin/Etikon"_s << u"start window shown"_s;
}

void TestInstall::programsStart()
{
    QFETCH(QString, program);
    QFETCH(QString, shown);
    ProcessLauncher launcher(programEnvironment());
    QVERIFY(launcher.start(QDir(m_prefix).filePath(program)));
    // Refers to the process held by the launcher, so it is good only as long as the launcher
    // lives.
    QProcess& p = *launcher.processes.front();
    QString output;
    QVERIFY2(ProcessLauncher::waitFor(p, shown, &output), qPrintable(output));
    // The machine shutting down ends it in its own orderly way, at once.
    p.terminate();
    // The program has to catch the request and leave by itself: one ended by the signal would
    // count as a crash, not as a normal exit with code 0.
    QVERIFY2(p.waitForFinished(10000), qPrintable(output));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
}

void TestInstall::labelProgramFromTheMainMenu()
{
    ScriptedDialogs dialogs;
    const Installation installation(m_home, m_bin);
    // Two ways to start programs go to the menu: one at once, beside the store program, and one
    // put off until it has closed. The label program is expected in the second.
    RecordingLauncher beside;
    LaunchAfterExit atExit;
    NoSales sales;
    {
        // The inner block closes the menu and then the database before anything is started, as the
        // real store program would by exiting.
        Database db;
        db.open(installation.storeDatabase(), testdb::password());
        MainMenu menu(db, MainMenu::Services{dialogs, installation, beside, atExit, sales, [] {}});
        // Has to listen before labels() is called, because the signal comes during that call.
        QSignalSpy exit(&menu, &MainMenu::exitRequested);
        menu.labels();
        QCOMPARE(exit.size(), 1);
        QCOMPARE(dialogs.messages(), QStringList{u"program KAPATILACAK RAF ETİKETİ PROGRAMI AÇILAÇAK "_s});
    }
    // The store program has let go of the database: the label program takes over.
    ProcessLauncher launcher(programEnvironment());
    // Hands the program remembered by the menu to a launcher that really starts it; exactly one
    // process must come of it.
    atExit.startAll(launcher);
    QCOMPARE(launcher.processes.size(), size_t(1));
    QProcess& p = *launcher.processes.front();
    // The program must be the one in the installation folder, which is also where the store
    // database lies.
    QCOMPARE(p.program(), QDir(m_home).filePath(u"Barkod/Narvo/Etikon"_s));
    QString output;
    QVERIFY2(ProcessLauncher::waitFor(p, u"start window shown"_s, &output), qPrintable(output));
}

void TestInstall::debianPackageDependsOnWhatTheProgramsNeed()
{
    // Without the packaging tools the test is skipped, not failed, and names the tool it lacks.
    for (const QString& tool : {u"cpack"_s, u"dpkg-deb"_s, u"dpkg-shlibdeps"_s})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(tool + u" is not installed (scripts/install-deps.sh installs it)"_s));
    const QString out = QDir(testdb::tempFolder()).filePath(u"paket"_s);
    int code = 0;
    const QString said = run(u"cpack"_s,
                             {u"-G"_s, u"DEB"_s, u"-D"_s, u"CPACK_DEBIAN_COMPRESSION_TYPE=none"_s,
                              u"--config"_s, QDir(m_build).filePath(u"CPackConfig.cmake"_s), u"-B"_s, out},
                             &code);
    QVERIFY2(code == 0, qPrintable(said));
    const QStringList debs = QDir(out).entryList({u"*.deb"_s}, QDir::Files);
    // The output folder must hold one package, as the first is taken to speak for all that was
    // built.
    QCOMPARE(debs.size(), 1);
    const QString deb = QDir(out).filePath(debs.first());
    const QString depends = run(u"dpkg-deb"_s, {u"-f"_s, deb, u"Depends"_s});
    QStringList packages;
    // An entry such as "libx (>= 1)" is cut at the first space, which leaves "libx" and drops the
    // version.
    for (const QString& d : depends.split(u',', Qt::SkipEmptyParts))
        packages << d.trimmed().section(u' ', 0, 0);

    // Every library a program names comes from a package the package depends on.
    static const QRegularExpression needed(u"NEEDED\\s+(\\S+)"_s);
    // Reads ldd lines such as "libx.so.1 => /lib/libx.so.1". A library that was not found has no
    // path after the arrow and does not match. The multiline option lets ^ match at each line.
    static const QRegularExpression resolved(u"^\\s*(\\S+) => (/\\S+)"_s,
                                             QRegularExpression::MultilineOption);
    for (const char* name : {"Tezvan", "Etikon", "tezvan-db"}) {
        const QString program = QDir(m_bin).filePath(QString::fromLatin1(name));
        QHash<QString, QString> where;
        // ldd also lists libraries needed by other libraries, so its output serves only to look up
        // paths. Which ones the program itself names comes from objdump below.
        for (const QRegularExpressionMatch& m : resolved.globalMatch(run(u"ldd"_s, {program})))
            where.insert(m.captured(1), m.captured(2));
        for (const QRegularExpressionMatch& m : needed.globalMatch(run(u"objdump"_s, {u"-p"_s, program}))) {
            if (m.captured(1).startsWith(u"ld-linux"_s))
                continue; // the loader ldd runs through, part of the C library's package
            const QString path = where.value(m.captured(1));
            // An empty path means ldd could not find a library that the program names.
            QVERIFY2(!path.isEmpty(), qPrintable(m.captured(1)));
            const QString owner = packageOf(path);
            // On failure the message gives program, path, owning package and the whole dependency
            // list.
            QVERIFY2(packages.contains(owner),
                     qPrintable(u"%1 needs %2 of %3, which the package does not depend on: %4"_s.arg(
                         QString::fromLatin1(name), path, owner, depends)));
        }
    }
    // What the programs open without linking it.
    for (const QString& p :
         {u"firebird3.0-server-core"_s, u"qt6-translations-l10n"_s, u"fonts-liberation2"_s})
        QVERIFY2(packages.contains(p), qPrintable(depends));
}

// Labels are rendered and the main menu is created inside the test itself, so it needs a full
// application object, not a QCoreApplication.
QTEST_MAIN(TestInstall)
#include "tst_install.moc"
