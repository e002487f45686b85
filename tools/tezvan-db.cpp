// tezvan-db: creates a new store database, optionally with a small demo store,
// and compares an existing database with the tables the programs expect.

#include "common/database/Database.h"
#include "common/database/Schema.h"
#include "common/database/StoreSettings.h"
#include "common/platform/CapsLockPause.h"
#include "common/platform/Keyboard.h"
#include "common/platform/Settings.h"
#include "tools/NewStore.h"
#include "tools/StoreUser.h"
#include "tools/backup/DatabaseBackup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <optional>

#include <termios.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Buffered and made on first use. All normal output goes through this one stream, so the lines
// keep their order; main flushes it at the end.
QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

// Buffered like out(), unlike C's stderr: text that must show at once, such as a prompt or a
// progress line, needs a flush of its own.
QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

// One reader for stdin: a second one would lose what the first had buffered.
QTextStream& in()
{
    static QTextStream s(stdin);
    return s;
}

// A value given on the command line must fit its column: it is refused, not cut.
bool fits(const QString& table, const QString& column, const QString& value, const QString& option)
{
    // The limit comes from the schema, so it follows a changed column by itself. A width of zero
    // or less sets no limit here. With a width of 10, a value of 10 characters passes and one of
    // 11 is refused.
    const int w = storeSchema().width(table, column);
    if (w > 0 && value.size() > w) {
        err() << QStringLiteral("%1 en çok %2 karakter olabilir (%3.%4); verilen %5 karakter.\n")
                     .arg(option)
                     .arg(w)
                     .arg(table, column)
                     .arg(value.size());
        return false;
    }
    return true;
}

// Goes to stderr after a wrong command line and to stdout when help was asked for. It names the
// commands and options by hand, so a change in run() has to be repeated here.
const QString usageText =
    QStringLiteral("kullanım:\n"
                   "  tezvan-db create YOL --admin-user AD [--demo] [--data-path YOL]\n"
                   "                   [--passwords-from-stdin | --password-file DOSYA |\n"
                   "                    --admin-password SIFRE --manager-password SIFRE]\n"
                   "  tezvan-db check YOL\n"
                   "  tezvan-db upgrade YOL     (eski bir mağazaya eksik tablo, sütun ve dizinleri ekler)\n"
                   "                            (mağaza kullanıcılarına eklenenlerin haklarını verir)\n"
                   "  tezvan-db store-user YOL AD   (kasaların bağlandığı mağaza kullanıcısını\n"
                   "                                 yapar ya da parolasını değiştirir, hakları\n"
                   "                                 verir; parola uçbirimde sorulur, yoksa\n"
                   "                                 standart girdinin ilk satırıdır)\n"
                   "  tezvan-db grant YOL AD    (mağaza kullanıcısına eksik hakları verir: her\n"
                   "                             tabloda satır okuma, ekleme, değiştirme, silme;\n"
                   "                             her anahtar üreteci. Tablo değiştiremez.)\n"
                   "  tezvan-db ayar YOL AD DEGER   (mağaza ayarı: CARI_LIMIT_SIFRE True|False,\n"
                   "                                 SIPARIS_SEVIYESI bir sayı)\n"
                   "  tezvan-db backup YOL YEDEK.fbk\n"
                   "  tezvan-db restore YEDEK.fbk YOL\n"
                   "YOL: yerel dosya ya da sunucu yolu (sunucu/3050:/klasor/dosya.fdb).\n"
                   "  Yedek dosyası bu makineye yazılır; sunucuya geri yüklerken yedek dosyası\n"
                   "  sunucudaki yoludur. Var olan bir dosyanın üzerine yazılmaz.\n"
                   "  Yedek, şifreleri taşıdığı için yalnızca sahibince okunabilir; bitene\n"
                   "  kadar YEDEK.fbk.part adıyla yazılır. Geri yüklenen veritabanı denetimden\n"
                   "  geçmezse (eksik ya da bozuk yedek) hiçbir şey bırakılmaz.\n"
                   "Şifreler: ilk kullanıcının ve yöneticinin şifresi, bu sırayla.\n"
                   "  Uçbirimde verilmeyen şifreler ekrana yazılmadan sorulur.\n"
                   "  Betikler için --passwords-from-stdin (standart girdiden iki satır) ya da\n"
                   "  --password-file DOSYA (iki satır) kullanın. --admin-password ve\n"
                   "  --manager-password de çalışır, ama daha az güvenlidir: komut satırı,\n"
                   "  program çalışırken makinenin her kullanıcısınca okunabilir.\n"
                   "Veritabanı kullanıcısı ve parolası Tezvan'ın ayarından okunur\n"
                   "(TEZVAN_DB_USER, TEZVAN_DB_PASSWORD ortam değişkenleri ya da ayar dosyası).\n"
                   "create, upgrade, store-user, grant, backup, restore sunucu yöneticisiyle\n"
                   "(SYSDBA) çalışır.\n");

// Returns the exit status for a wrong command line, so that callers can write "return usage(...)".
// Status 2 sets this apart from work that failed (1) and from differences found by check (3).
int usage(const QString& problem = {})
{
    if (!problem.isEmpty())
        err() << problem << '\n';
    err() << usageText;
    return 2;
}

// A line typed on the terminal without echo; nullopt at end of input.
std::optional<QString> askHidden(const QString& prompt)
{
    // The store program keeps Caps Lock on; a password is read as the person types it.
    Keyboard keyboard;
    // Declared after the keyboard it refers to, so it is destroyed before it.
    CapsLockPause caps(keyboard);
    // Echo goes off before the prompt shows, and nothing typed is thrown
    // away: an answer typed at once must neither show nor be lost.
    termios old{};
    // Fails when stdin is not a terminal; the echo and Caps Lock steps are then skipped and the
    // line is read all the same.
    const bool terminal = tcgetattr(STDIN_FILENO, &old) == 0;
    if (terminal) {
        termios quiet = old;
        // Only the echo bit is cleared. The terminal still collects whole lines, so Backspace and
        // Enter work as usual.
        quiet.c_lflag &= ~tcflag_t(ECHO);
        // TCSANOW keeps input that is already waiting; TCSAFLUSH would discard it.
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
        caps.pause();
        // A round trip to the desktop: the lock is off before the prompt shows.
        keyboard.isCapsLockOn();
    }
    // The prompt goes to stderr so that it does not mix with the results on stdout, which may be
    // redirected.
    err() << prompt;
    err().flush();
    QString line;
    // The result is kept and looked at only after the terminal has its old settings back, so end
    // of input does not leave the user's shell without echo.
    const bool read = in().readLineInto(&line);
    if (terminal)
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
    // The Enter key was not echoed either, so the cursor still stands behind the prompt.
    err() << '\n';
    if (!read)
        return std::nullopt;
    // An empty line comes back as an empty string, not as nullopt. Callers refuse both as a
    // missing password.
    return line;
}

// The first two lines of a stream: the first user's and the manager's password.
bool readTwo(QTextStream& in, QString& admin, QString& manager)
{
    // Both lines are read into locals first, so a stream with fewer than two lines leaves the
    // caller's values as they were. The parameter hides the function in() here: the stream may be
    // stdin or a password file.
    QString a, m;
    if (!in.readLineInto(&a) || !in.readLineInto(&m))
        return false;
    // Carriage returns are dropped wherever they stand, so that a file with Windows line ends does
    // not add an invisible character to a password. Other blanks stay part of it.
    a.remove(QLatin1Char('\r'));
    m.remove(QLatin1Char('\r'));
    admin = a;
    manager = m;
    return true;
}

// What create() needs, filled by run() from the options and, for the passwords, from whichever
// source was chosen. An empty dataPath means that it is derived from path.
struct CreateOptions {
    QString path, adminUser, adminPassword, managerPassword, dataPath;
    bool demo = false;
};

// Checks everything it can before the database is made, then creates the tables, fills them and
// commits. Returns the exit status: 0 when the store is ready, 1 otherwise. The caller has already
// made sure that the user name and both passwords are not empty.
int create(const CreateOptions& o)
{
    const QString& path = o.path;
    QString dataPath = o.dataPath;
    const bool server = DatabasePath::isServerPath(path);
    // A server path is stored as given. A local one is made absolute, because "store.fdb" would
    // mean another file to a program started in another folder.
    if (dataPath.isEmpty())
        dataPath = server ? path : QFileInfo(path).absoluteFilePath();
    // The chain stops at the first value that is too long, so one message is shown. The data path
    // is measured after its default was filled in, since a derived absolute path can be too long
    // as well.
    if (!fits(QStringLiteral("SIFRE"), QStringLiteral("KULLANICIADI"), o.adminUser,
              QStringLiteral("--admin-user")) ||
        !fits(QStringLiteral("SIFRE"), QStringLiteral("SIFRE"), o.adminPassword,
              QStringLiteral("--admin-password")) ||
        !fits(QStringLiteral("USERS"), QStringLiteral("PASS"), o.managerPassword,
              QStringLiteral("--manager-password")) ||
        !fits(QStringLiteral("VERI"), QStringLiteral("YOL"), dataPath, QStringLiteral("--data-path")))
        return 1;
    // Only a local file can be looked for this way; a path on a server means nothing to this
    // machine's file system.
    if (!server && QFileInfo::exists(DatabasePath::resolveLocal(path))) {
        err() << QStringLiteral("%1 zaten var; üzerine yazılmaz.\n").arg(path);
        return 1;
    }
    // Creating and filling have separate try blocks, so that the message tells whether the
    // database could not be made or could not be prepared.
    Database db;
    try {
        db.create(path, Settings().databaseLogin());
    } catch (const DatabaseError& e) {
        err() << QStringLiteral("Veritabanı oluşturulamadı: %1\n").arg(e.text());
        return 1;
    }
    try {
        // The order matters: the seed rows need the tables, and the demo store is added to a store
        // that already has its first rows. The commit follows once all of it has succeeded.
        createSchema(db, storeSchema());
        NewStore::seed(db, o.adminUser, o.adminPassword, o.managerPassword, dataPath);
        if (o.demo)
            NewStore::addDemo(db);
        db.commit();
        db.close();
    } catch (const DatabaseError& e) {
        err() << QStringLiteral("Veritabanı hazırlanamadı: %1\n").arg(e.text());
        return 1;
    }
    out() << QStringLiteral("Mağaza veritabanı oluşturuldu: %1\n").arg(path);
    out() << QStringLiteral("  %1 tablo, veri yolu %2\n").arg(storeSchema().tables.size()).arg(dataPath);
    out() << QStringLiteral("  ilk kullanıcı: %1 (tüm yetkiler)\n").arg(o.adminUser);
    if (o.demo)
        out() << QStringLiteral("  örnek mağaza: %1 ürün, 2 müşteri, 2 tedarikçi\n")
                     .arg(NewStore::demoItemCount());
    return 0;
}

// Adds what the schema expects and the database lacks, then extends the rights of the store users.
// Both kinds of additions are gathered in one list for the report.
int upgrade(const QString& path)
{
    Database db;
    try {
        db.open(path, Settings().databaseLogin());
        QStringList added = upgradeSchema(db, storeSchema());
        // Committed before the grants, so that the new tables are in place when rights on them are
        // given.
        db.commit();
        // A table added here is granted to the store users that hold the others.
        for (const QString& user : StoreUser::holders(db, storeSchema()))
            for (const QString& g : StoreUser::grant(db, storeSchema(), user))
                added << u"%1: %2"_s.arg(user, g);
        // Printed after the last grant; a run that fails earlier shows its error instead of a
        // list.
        for (const QString& a : added)
            out() << a << '\n';
        // The number counts schema additions and grants together: two new columns and three grants
        // are reported as 5.
        out() << (added.isEmpty() ? QStringLiteral("%1: eksik bir şey yok, bir şey eklenmedi.\n").arg(path)
                                  : QStringLiteral("%1: %2 ekleme yapıldı.\n").arg(path).arg(added.size()));
        return 0;
    } catch (const DatabaseError& e) {
        err() << QStringLiteral("Veritabanı güncellenemedi (%1): %2\n").arg(path, e.text());
        return 1;
    }
}

// Gives an existing store user the rights it lacks. StoreUser::grant returns those it gave, so an
// empty list means that nothing was missing, which is a success too.
int grantVerb(const QString& path, const QString& user)
{
    // An empty text means that the name is accepted. A refused name ends here as a usage error,
    // before any connection is made.
    if (const QString refused = StoreUser::refusal(user); !refused.isEmpty())
        return usage(refused);
    Database db;
    try {
        db.open(path, Settings().databaseLogin());
        const QStringList granted = StoreUser::grant(db, storeSchema(), user);
        for (const QString& g : granted)
            out() << g << '\n';
        out() << (granted.isEmpty() ? u"%1: %2 kullanıcısının hakları tamam, bir şey eklenmedi.\n"_s.arg(
                                          path, user.toUpper())
                                    : u"%1: %2 kullanıcısına %3 hak verildi.\n"_s.arg(path, user.toUpper())
                                          .arg(granted.size()));
        return 0;
    } catch (const DatabaseError& e) {
        err() << u"Haklar verilemedi (%1): %2\n"_s.arg(path, e.text());
        return 1;
    }
}

// Makes the store user or changes its password, then grants the missing rights. The password is
// taken from the terminal or stdin and never from the command line, where other users of the
// machine could read it.
int storeUserVerb(const QString& path, const QString& user)
{
    if (const QString refused = StoreUser::refusal(user); !refused.isEmpty())
        return usage(refused);
    std::optional<QString> password;
    // A person at a terminal gets a hidden prompt; a script's piped input is read without one, so
    // no prompt appears in its output.
    if (isatty(STDIN_FILENO)) {
        password = askHidden(u"%1 kullanıcısının veritabanı parolası: "_s.arg(user.toUpper()));
    } else {
        QString line;
        // At end of input the password stays unset and is refused below together with an empty
        // one.
        if (in().readLineInto(&line))
            password = line.remove(u'\r');
    }
    // Tested before the database is opened, so a missing password changes nothing there.
    if (!password || password->isEmpty())
        return usage(u"Mağaza kullanıcısının parolası gerekli: standart girdinin ilk satırı."_s);
    Database db;
    try {
        db.open(path, Settings().databaseLogin());
        // The same call serves a new and an existing user. For one that already has its rights,
        // the count reported below is 0 although the password was changed.
        StoreUser::createOrAlter(db, user, *password);
        const QStringList granted = StoreUser::grant(db, storeSchema(), user);
        out() << u"%1: %2 kullanıcısı hazır (%3 hak verildi).\n"_s.arg(path, user.toUpper())
                     .arg(granted.size());
        return 0;
    } catch (const DatabaseError& e) {
        err() << u"Mağaza kullanıcısı hazırlanamadı (%1): %2\n"_s.arg(path, e.text());
        return 1;
    }
}

// Writes one store setting. Name and value are checked together first, so that an unknown name or
// an unfit value is a usage error (2), while a database problem gives 1.
int setting(const QString& path, const QString& name, const QString& value)
{
    if (const QString refused = StoreSettings::refusal(name, value); !refused.isEmpty())
        return usage(refused);
    Database db;
    try {
        db.open(path, Settings().databaseLogin());
        // RDB$RELATIONS is Firebird's own list of tables, so asking it finds a missing AYAR table
        // without provoking an SQL error. The user is then sent to upgrade, which adds missing
        // tables.
        if (!db.queryOne(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'AYAR'"))) {
            err() << QStringLiteral("%1: mağaza ayarları tablosu yok. Önce \"tezvan-db upgrade %1\" "
                                    "ile veritabanını güncelleyin.\n")
                         .arg(path);
            return 1;
        }
        StoreSettings::set(db, name, value);
        db.commit();
    } catch (const DatabaseError& e) {
        err() << QStringLiteral("Ayar yazılamadı (%1): %2\n").arg(path, e.text());
        return 1;
    }
    // Reached only after the commit has succeeded, so the line never confirms a value that was not
    // stored.
    out() << QStringLiteral("%1: %2 = %3\n").arg(path, name, value);
    return 0;
}

// Compares without changing anything. Differences are this command's result and go to stdout with
// status 3, so a script can tell them from a database that could not be read (1).
int check(const QString& path)
{
    Database db;
    try {
        db.open(path, Settings().databaseLogin());
        const QStringList diffs = compareSchema(db, storeSchema());
        if (diffs.isEmpty()) {
            out() << QStringLiteral("%1: beklenen tabloların hepsi uygun.\n").arg(path);
            return 0;
        }
        for (const QString& d : diffs)
            out() << d << '\n';
        out() << QStringLiteral("%1 fark bulundu.\n").arg(diffs.size());
        return 3;
    } catch (const DatabaseError& e) {
        // The error leads with what happened and what to do; the file follows.
        err() << e.text() << QStringLiteral("\nDosya: %1\n").arg(path);
        return 1;
    }
}

// Runs the backup and reports its progress on stderr, leaving stdout to the final line. The file's
// safekeeping until it is whole is backupDatabase's work.
int backupVerb(const QString& database, const QString& output)
{
    // A backup that runs longer than a second says how far it has come: table by table, or
    // from a server, which sends the file itself, every 10 MB received.
    QElapsedTimer running;
    // Started before the connection is made, so the quiet first second includes the time spent
    // connecting.
    running.start();
    // The byte count at the last progress line, from which the next 10 MB are measured.
    qint64 told = 0;
    // Captures the timer and told by reference; backupDatabase calls it only while it runs, so
    // both still exist.
    const auto progress = [&](const backup::Progress& p) {
        if (running.elapsed() < 1000)
            return;
        // Megabytes of a million bytes, matching the step of 10'000'000 below.
        const QString mb = QString::number(double(p.bytes) / 1e6, 'f', 1);
        // Locally a call comes as each table begins, so each gets a line. A server's stream calls
        // for every chunk, far too often to print. If 25 MB arrive in the first second, the first
        // line says about 25 MB and the next comes at about 35.
        if (p.tables > 0 && !p.table.isEmpty())
            err() << QStringLiteral("Yedekleniyor: %1 (%2/%3 tablo), %4 MB\n")
                         .arg(p.table)
                         .arg(p.tablesDone)
                         .arg(p.tables)
                         .arg(mb);
        else if (p.tables == 0 && p.bytes - told >= 10'000'000)
            err() << QStringLiteral("Yedekleniyor: %1 MB alındı\n").arg(mb);
        else
            return;
        // Moved on only when a line was written, because the last branch returns. Moving it at
        // every chunk would keep the difference below 10 MB for ever.
        told = p.bytes;
        err().flush();
    };
    try {
        backup::backupDatabase(database, output, Settings().databaseLogin(), progress);
    } catch (const DatabaseError& e) {
        err() << QStringLiteral("Yedek alınamadı: %1\n").arg(e.text());
        return 1;
    }
    // The size is read from the file under its final name, which it has once backupDatabase has
    // returned.
    out() << QStringLiteral("%1 yedeklendi: %2 (%3 bayt)\n")
                 .arg(database, output)
                 .arg(QFileInfo(output).size());
    return 0;
}

// Takes the backup first and the database second, the reverse of backupVerb, following the order
// on the command line. For a server database the input is a path on that server, so it is not
// looked for here.
int restoreVerb(const QString& input, const QString& database)
{
    try {
        backup::restoreDatabase(input, database, Settings().databaseLogin());
    } catch (const DatabaseError& e) {
        err() << QStringLiteral("Geri yüklenemedi: %1\n").arg(e.text());
        return 1;
    }
    out() << QStringLiteral("%1 geri yüklendi: %2\n").arg(input, database);
    return 0;
}

// Turns the command line into one call and returns its exit status. Each command first checks its
// number of words, then refuses the options that belong to create. What remains after the other
// commands is create, whose passwords are gathered before anything is made.
int run(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Lets options follow the path, as in "create store.fdb --admin-user AD".
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Bu yardımı gösterir."));
    const QCommandLineOption adminUser(QStringLiteral("admin-user"), QStringLiteral("İlk kullanıcının adı."),
                                       QStringLiteral("AD"));
    const QCommandLineOption adminPassword(QStringLiteral("admin-password"),
                                           QStringLiteral("İlk kullanıcının şifresi (daha az güvenli)."),
                                           QStringLiteral("SIFRE"));
    const QCommandLineOption managerPassword(QStringLiteral("manager-password"),
                                             QStringLiteral("Yönetici şifresi (daha az güvenli)."),
                                             QStringLiteral("SIFRE"));
    const QCommandLineOption fromStdin(QStringLiteral("passwords-from-stdin"),
                                       QStringLiteral("İki şifre standart girdiden, birer satır."));
    const QCommandLineOption passwordFile(QStringLiteral("password-file"),
                                          QStringLiteral("İki şifre bu dosyadan, birer satır."),
                                          QStringLiteral("DOSYA"));
    const QCommandLineOption demoOption(QStringLiteral("demo"), QStringLiteral("Örnek mağaza verisi ekler."));
    const QCommandLineOption dataPath(QStringLiteral("data-path"),
                                      QStringLiteral("VERI tablosuna yazılacak veri yolu."),
                                      QStringLiteral("YOL"));
    parser.addOptions(
        {help, adminUser, adminPassword, managerPassword, fromStdin, passwordFile, demoOption, dataPath});
    parser.addPositionalArgument(
        QStringLiteral("komut"),
        QStringLiteral("create, check, upgrade, store-user, grant, ayar, backup ya da restore"));
    parser.addPositionalArgument(QStringLiteral("yol"), QStringLiteral("veritabanı"));
    // parse() only reports a problem, where process() would print its own message and end the
    // program with its own status.
    if (!parser.parse(arguments))
        return usage(parser.errorText());
    // Comes before the words are counted, so that "backup --help" works without any paths.
    if (parser.isSet(help)) {
        out() << usageText << '\n' << parser.helpText();
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    // value(0) gives an empty string when no word was given; the count below then leads to the
    // usage text.
    const QString command = positional.value(0);
    if (command == QLatin1String("backup") || command == QLatin1String("restore")) {
        // The command itself is the first positional word, so two paths make three.
        if (positional.size() != 3)
            return usage(QStringLiteral("%1 iki yol alır.").arg(command));
        // An option that would have no effect is refused rather than ignored. The same list stands
        // in four branches; a new option for create has to be added to each.
        for (const QCommandLineOption& o :
             {adminUser, adminPassword, managerPassword, fromStdin, passwordFile, demoOption, dataPath})
            if (parser.isSet(o))
                return usage(QStringLiteral("%1 --%2 almaz.").arg(command, o.names().constFirst()));
        return command == QLatin1String("backup") ? backupVerb(positional.at(1), positional.at(2))
                                                  : restoreVerb(positional.at(1), positional.at(2));
    }
    if (command == QLatin1String("grant") || command == QLatin1String("store-user")) {
        if (positional.size() != 3)
            return usage(u"%1 bir yol ve bir kullanıcı adı alır."_s.arg(command));
        for (const QCommandLineOption& o :
             {adminUser, adminPassword, managerPassword, fromStdin, passwordFile, demoOption, dataPath})
            if (parser.isSet(o))
                return usage(QStringLiteral("%1 --%2 almaz.").arg(command, o.names().constFirst()));
        return command == QLatin1String("grant") ? grantVerb(positional.at(1), positional.at(2))
                                                 : storeUserVerb(positional.at(1), positional.at(2));
    }
    if (command == QLatin1String("ayar")) {
        // The command, the path, the name and the value.
        if (positional.size() != 4)
            return usage(QStringLiteral("ayar bir yol, bir ayar adı ve bir değer alır."));
        for (const QCommandLineOption& o :
             {adminUser, adminPassword, managerPassword, fromStdin, passwordFile, demoOption, dataPath})
            if (parser.isSet(o))
                return usage(QStringLiteral("%1 --%2 almaz.").arg(command, o.names().constFirst()));
        return setting(positional.at(1), positional.at(2), positional.at(3));
    }
    // Holds for check, upgrade, create and unknown commands alike. An unknown word is therefore
    // named in the message below only when exactly one path follows it.
    if (positional.size() != 2)
        return usage();
    if (command == QLatin1String("check") || command == QLatin1String("upgrade")) {
        for (const QCommandLineOption& o :
             {adminUser, adminPassword, managerPassword, fromStdin, passwordFile, demoOption, dataPath})
            if (parser.isSet(o))
                return usage(QStringLiteral("%1 --%2 almaz.").arg(command, o.names().constFirst()));
        return command == QLatin1String("check") ? check(positional.at(1)) : upgrade(positional.at(1));
    }
    if (command != QLatin1String("create"))
        return usage(QStringLiteral("bilinmeyen komut: %1").arg(command));

    CreateOptions o;
    o.path = positional.at(1);
    o.adminUser = parser.value(adminUser);
    o.dataPath = parser.value(dataPath);
    o.demo = parser.isSet(demoOption);
    o.adminPassword = parser.value(adminPassword);
    o.managerPassword = parser.value(managerPassword);
    if (o.adminUser.isEmpty())
        return usage(QStringLiteral("--admin-user gerekli."));
    // Counts the ways used, not the options: --admin-password with --manager-password is 0 + 0 + 1
    // = 1 and passes, while adding --password-file makes 2 and is refused.
    if (int(parser.isSet(fromStdin)) + int(parser.isSet(passwordFile)) +
            int(parser.isSet(adminPassword) || parser.isSet(managerPassword)) >
        1)
        return usage(
            QStringLiteral("Şifreler tek bir yoldan verilir: --passwords-from-stdin, --password-file "
                           "ya da --admin-password ile --manager-password."));
    if (parser.isSet(fromStdin)) {
        if (!readTwo(in(), o.adminPassword, o.managerPassword))
            return usage(QStringLiteral("Standart girdide iki satır bekleniyordu: ilk kullanıcının ve "
                                        "yöneticinin şifresi."));
    } else if (parser.isSet(passwordFile)) {
        // Declared before the text stream that reads from it, so it outlives that stream.
        QFile file(parser.value(passwordFile));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return usage(QStringLiteral("Şifre dosyası okunamadı: %1").arg(file.fileName()));
        QTextStream lines(&file);
        if (!readTwo(lines, o.adminPassword, o.managerPassword))
            return usage(
                QStringLiteral("%1: iki satır bekleniyordu: ilk kullanıcının ve yöneticinin şifresi.")
                    .arg(file.fileName()));
    } else if (isatty(STDIN_FILENO)) {
        // Only what is missing is asked for: with --admin-password given, the terminal asks for
        // the manager's password alone.
        if (o.adminPassword.isEmpty()) {
            const auto typed = askHidden(QStringLiteral("%1 kullanıcısının şifresi: ").arg(o.adminUser));
            // End of input becomes an empty password, which the check below refuses.
            o.adminPassword = typed.value_or(QString());
        }
        if (o.managerPassword.isEmpty()) {
            const auto typed = askHidden(QStringLiteral("Yönetici şifresi: "));
            o.managerPassword = typed.value_or(QString());
        }
    }
    // Every way of giving passwords passes this check. It also catches blank lines in a file and a
    // script that chose no way at all, since piped input is not read unless --passwords-from-stdin
    // asks for it.
    if (o.adminPassword.isEmpty() || o.managerPassword.isEmpty())
        return usage(QStringLiteral("İlk kullanıcının ve yöneticinin şifresi gerekli (--admin-password, "
                                    "--manager-password ya da --passwords-from-stdin)."));
    return create(o);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The status is kept while both streams are flushed, so that buffered text is written before
    // main returns.
    const int rc = run(app.arguments());
    out().flush();
    err().flush();
    return rc;
}
