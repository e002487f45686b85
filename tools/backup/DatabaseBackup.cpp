#include "DatabaseBackup.h"

#include "common/database/Database.h"
#include "common/database/DatabaseError.h"
#include "common/database/DatabasePath.h"
#include "common/database/Schema.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cstring>
#include <firebird/Interface.h>
#include <functional>
#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <dlfcn.h>
#include <link.h>
#endif

using namespace Firebird;
using namespace Qt::StringLiterals;

namespace backup {
namespace {

IMaster* master()
{
    static IMaster* m = fb_get_master_interface();
    return m;
}

DatabaseError errorFrom(const IStatus* status)
{
    char text[4096] = {};
    master()->getUtilInterface()->formatStatus(text, sizeof text - 1, const_cast<IStatus*>(status));
    QList<long> codes;
    for (const intptr_t* v = status->getErrors(); v && *v != isc_arg_end;) {
        if (v[0] == isc_arg_gds)
            codes << long(v[1]);
        v += v[0] == isc_arg_cstring ? 3 : 2;
    }
    // The service refuses a user that is neither the server's administrator nor the
    // database's owner (a till's store user): that is told with what to do.
    if (codes.contains(isc_adm_task_denied))
        return DatabaseError::fromEngine(QString::fromUtf8(text).trimmed(), codes, {});
    return DatabaseError(QString::fromUtf8(text).trimmed(), codes);
}

// Where the service manager lives and the database's name as it knows it.
struct Target {
    QByteArray service;
    QByteArray file;
    bool server = false;
};

Target targetOf(const QString& database)
{
    if (!DatabasePath::isServerPath(database))
        return {"service_mgr", QFileInfo(DatabasePath::resolveLocal(database)).absoluteFilePath().toUtf8(),
                false};
    // "host/3050:/path", "host:/path", "[::1]/3050:/path": the host part ends at
    // the first colon after any bracketed address.
    const qsizetype from = database.startsWith(u'[') ? database.indexOf(u']') : 0;
    const qsizetype colon = database.indexOf(u':', qMax<qsizetype>(from, 0));
    return {(database.left(colon) + u":service_mgr"_s).toUtf8(), database.mid(colon + 1).toUtf8(), true};
}

// The engine's service thread lives on for a moment after the service has
// ended and been detached. Were the engine's plugins unloaded under it as the
// process ends, it would crash there; so once a service has run, the plugins
// loaded by then stay loaded until the process is gone.
void keepPluginsLoaded()
{
#ifdef Q_OS_LINUX
    // Named first and opened after: the loader's lock is held during the walk.
    QList<QByteArray> plugins;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const char* name = info->dlpi_name;
            if (name && std::strstr(name, "/firebird/") && std::strstr(name, "/plugins/"))
                static_cast<QList<QByteArray>*>(found)->append(name);
            return 0;
        },
        &plugins);
    for (const QByteArray& name : plugins)
        dlopen(name.constData(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

struct Service {
    IStatus* statusObject = master()->getStatus();
    ThrowStatusWrapper st{statusObject};
    IService* svc = nullptr;

    Service(const Target& target, const QString& user, const QString& password)
    {
        IXpbBuilder* spb =
            master()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
        spb->insertString(&st, isc_spb_user_name, user.toUtf8().constData());
        spb->insertString(&st, isc_spb_password, password.toUtf8().constData());
        spb->insertTag(&st, isc_spb_utf8_filename);
        IProvider* provider = master()->getDispatcher();
        try {
            svc = provider->attachServiceManager(&st, target.service.constData(), spb->getBufferLength(&st),
                                                 spb->getBuffer(&st));
        } catch (...) {
            spb->dispose();
            provider->release();
            throw;
        }
        spb->dispose();
        provider->release();
    }
    ~Service()
    {
        if (svc) {
            try {
                svc->detach(&st);
            } catch (const FbException&) {
                svc->release();
            }
        }
        statusObject->dispose();
    }

    struct Dispose {
        void operator()(IXpbBuilder* b) const { b->dispose(); }
    };
    using Builder = std::unique_ptr<IXpbBuilder, Dispose>;

    void start(const Builder& spb) { svc->start(&st, spb->getBufferLength(&st), spb->getBuffer(&st)); }
    Builder action(unsigned char tag)
    {
        Builder spb(master()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::SPB_START, nullptr, 0));
        spb->insertTag(&st, tag);
        return spb;
    }

    // Reads what the running service sends until it ends; each chunk of
    // output goes to sink. The engine's error, if the service failed, is
    // thrown from the last query.
    template <typename Sink> void drain(unsigned char item, Sink&& sink)
    {
        // The engine measures the answer in 16 bits.
        std::vector<unsigned char> buffer(32 * 1024);
        const unsigned char request[] = {item};
        for (;;) {
            svc->query(&st, 0, nullptr, sizeof request, request, unsigned(buffer.size()), buffer.data());
            const unsigned char* p = buffer.data();
            const unsigned char* const end = p + buffer.size();
            bool more = false;
            unsigned total = 0;
            while (p < end && *p != isc_info_end) {
                const unsigned char tag = *p++;
                // Whatever follows these is not part of the answer.
                if (tag == isc_info_truncated || tag == isc_info_data_not_ready) {
                    more = true;
                    break;
                }
                if (tag == isc_info_svc_timeout)
                    continue;
                if (end - p < 2)
                    break;
                const unsigned length = qMin(unsigned(p[0]) | unsigned(p[1]) << 8, unsigned(end - p - 2));
                p += 2;
                sink(reinterpret_cast<const char*>(p), length);
                p += length;
                total += length;
                more = more || length > 0;
            }
            if (!more && total == 0)
                return;
        }
    }
};

template <typename F> void guarded(F&& f)
{
    try {
        f();
    } catch (const FbException& e) {
        throw errorFrom(e.getStatus());
    }
}

// Where a backup or a restored store is made before it takes its own name.
QString partName(const QString& path)
{
    return path + u".part"_s;
}

} // namespace

void backupDatabase(const QString& database, const QString& output, const DatabaseLogin& login,
                    const ProgressFn& progress)
{
    const Target target = targetOf(database);
    if (!target.server && !QFileInfo(QString::fromUtf8(target.file)).isFile())
        throw DatabaseError(u"Veritabanı bulunamadı: %1"_s.arg(database));
    if (QFileInfo::exists(output))
        throw DatabaseError(u"%1 zaten var; üzerine yazılmaz."_s.arg(output));
    // Written under another name and given its own only once the engine has
    // finished it: a backup cut short is never taken for a whole one. It
    // holds the store's passwords, so it is its owner's alone from the start.
    const QString part = partName(output);
    QFile::remove(part);
    QFile out(part);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        throw DatabaseError(u"%1 yazılamıyor: %2"_s.arg(output, out.errorString()));
    const QByteArray partFile = QFileInfo(part).absoluteFilePath().toUtf8();
    Progress state;
    try {
        guarded([&] {
            Service service(target, login.userFor(database), login.password);
            const Service::Builder spb = service.action(isc_action_svc_backup);
            spb->insertString(&service.st, isc_spb_dbname, target.file.constData());
            if (target.server) {
                // The file must land on this machine: the server streams it here.
                spb->insertString(&service.st, isc_spb_bkp_file, "stdout");
                service.start(spb);
                keepPluginsLoaded();
                bool written = true;
                service.drain(isc_info_svc_to_eof, [&](const char* data, unsigned length) {
                    written = written && out.write(data, length) == qint64(length);
                    state.bytes += length;
                    if (progress)
                        progress(state);
                });
                if (!written)
                    throw DatabaseError(u"%1 yazılamıyor: %2"_s.arg(output, out.errorString()));
                return;
            }
            // The engine of this process writes the file itself, over the empty one made above
            // (which keeps its owner-only rights); streaming it through the service costs four
            // times as long. Its report line by line says how far it has come.
            out.close();
            spb->insertString(&service.st, isc_spb_bkp_file, partFile.constData());
            spb->insertTag(&service.st, isc_spb_verbose);
            service.start(spb);
            keepPluginsLoaded();
            state.tables = int(storeSchema().tables.size());
            service.drain(isc_info_svc_line, [&](const char* data, unsigned length) {
                static const QByteArray writing = "writing data for table ";
                const QByteArray line(data, length);
                const qsizetype at = line.indexOf(writing);
                if (at < 0)
                    return;
                if (!state.table.isEmpty())
                    state.tablesDone = qMin(state.tablesDone + 1, state.tables);
                state.table = QString::fromUtf8(line.mid(at + writing.size()).trimmed());
                state.bytes = QFileInfo(part).size();
                if (progress)
                    progress(state);
            });
        });
        if (!out.isOpen() && !out.open(QIODevice::ReadWrite))
            throw DatabaseError(u"%1 yazılamadı: %2"_s.arg(output, out.errorString()));
        if (!out.flush() || out.size() == 0)
            throw DatabaseError(u"%1 yazılamadı: %2"_s.arg(output, out.errorString()));
#ifdef Q_OS_UNIX
        // On the disk before it takes its name: a power cut leaves no empty backup.
        if (::fsync(out.handle()) != 0)
            throw DatabaseError(u"%1 yazılamadı: diske yazılamadı."_s.arg(output));
#endif
        state.tablesDone = state.tables;
        state.bytes = out.size();
        out.close();
        if (!QFile::rename(part, output))
            throw DatabaseError(u"%1 yazılamadı: yedek dosyası adını alamadı."_s.arg(output));
        if (progress)
            progress(state);
    } catch (...) {
        out.close();
        QFile::remove(part);
        throw;
    }
}

namespace {

// The engine asks the console for the next volume when a backup file ends
// early, and would wait there for ever: while it restores, its console reads
// nothing and shows nothing.
class QuietConsole {
public:
    QuietConsole()
    {
#ifdef Q_OS_UNIX
        std::fflush(stdout);
        const int null = ::open("/dev/null", O_RDWR);
        if (null < 0)
            return;
        m_in = ::dup(STDIN_FILENO);
        m_out = ::dup(STDOUT_FILENO);
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::close(null);
#endif
    }
    ~QuietConsole()
    {
#ifdef Q_OS_UNIX
        std::fflush(stdout);
        if (m_in >= 0) {
            ::dup2(m_in, STDIN_FILENO);
            ::close(m_in);
        }
        if (m_out >= 0) {
            ::dup2(m_out, STDOUT_FILENO);
            ::close(m_out);
        }
#endif
    }
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;

private:
    int m_in = -1;
    int m_out = -1;
};

// Attaches to the database and hands the attachment to `use`, which ends it (detach or drop).
// Throws DatabaseError when the database cannot be attached.
void attached(const QString& database, const DatabaseLogin& login,
              const std::function<void(IAttachment*, ThrowStatusWrapper&)>& use)
{
    guarded([&] {
        IStatus* statusObject = master()->getStatus();
        ThrowStatusWrapper st(statusObject);
        IProvider* provider = master()->getDispatcher();
        IXpbBuilder* dpb = master()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        try {
            dpb->insertString(&st, isc_dpb_user_name, login.userFor(database).toUtf8().constData());
            dpb->insertString(&st, isc_dpb_password, login.password.toUtf8().constData());
            dpb->insertTag(&st, isc_dpb_utf8_filename);
            IAttachment* att = provider->attachDatabase(&st, database.toUtf8().constData(),
                                                        dpb->getBufferLength(&st), dpb->getBuffer(&st));
            use(att, st);
        } catch (...) {
            dpb->dispose();
            provider->release();
            statusObject->dispose();
            throw;
        }
        dpb->dispose();
        provider->release();
        statusObject->dispose();
    });
}

// False while the database is there and cannot be dropped yet.
bool dropDatabase(const QString& database, const DatabaseLogin& login)
{
    try {
        attached(database, login, [](IAttachment* att, ThrowStatusWrapper& st) { att->dropDatabase(&st); });
    } catch (const DatabaseError& e) {
        // A restore that stopped before it made the file has nothing to drop.
        return e.isMissingFile() || e.isUnreachableServer();
    }
    return true;
}

bool serverDatabaseExists(const QString& database, const DatabaseLogin& login)
{
    try {
        attached(database, login, [](IAttachment* att, ThrowStatusWrapper& st) { att->detach(&st); });
    } catch (const DatabaseError& e) {
        return !e.isMissingFile();
    }
    return true;
}

// The server may still hold a database its restore service has just given up on: the drop is
// tried again for a few seconds before the half-made database is left (the caller reports the
// restore's own failure either way).
void dropSoon(const QString& database, const DatabaseLogin& login)
{
    QElapsedTimer waited;
    waited.start();
    while (!dropDatabase(database, login) && waited.elapsed() < 10000)
        QThread::msleep(200);
}

} // namespace

void restoreDatabase(const QString& input, const QString& database, const DatabaseLogin& login)
{
    const Target target = targetOf(database);
    const QString finalFile = QString::fromUtf8(target.file);
    if (!target.server) {
        if (!QFileInfo(input).isFile())
            throw DatabaseError(u"Yedek dosyası bulunamadı: %1"_s.arg(input));
        if (QFileInfo::exists(finalFile))
            throw DatabaseError(u"%1 zaten var; üzerine yazılmaz."_s.arg(database));
    } else if (serverDatabaseExists(database, login)) {
        // Known before the restore starts, so that what a failed one leaves is ours to drop.
        throw DatabaseError(u"%1 zaten var; üzerine yazılmaz."_s.arg(database));
    }
    const QByteArray backupFile =
        target.server ? input.toUtf8() : QFileInfo(input).absoluteFilePath().toUtf8();
    // A local store is made under another name and takes its own once it is
    // whole; one on a server is dropped again when it is not.
    const QString made = target.server ? database : partName(finalFile);
    const QByteArray madeFile = target.server ? target.file : made.toUtf8();
    const auto undo = [&] {
        if (target.server)
            dropSoon(database, login);
        else
            QFile::remove(made);
    };
    if (!target.server)
        QFile::remove(made);
    bool finished = false;
    try {
        QuietConsole quiet;
        guarded([&] {
            Service service(target, login.userFor(database), login.password);
            const Service::Builder spb = service.action(isc_action_svc_restore);
            spb->insertString(&service.st, isc_spb_bkp_file, backupFile.constData());
            spb->insertString(&service.st, isc_spb_dbname, madeFile.constData());
            // Create, never replace: an existing database is refused by the engine too.
            spb->insertInt(&service.st, isc_spb_options, isc_spb_res_create);
            spb->insertTag(&service.st, isc_spb_verbose);
            service.start(spb);
            keepPluginsLoaded();
            // The engine's last words on a restore it saw to its end.
            QByteArray tail;
            service.drain(isc_info_svc_line, [&](const char* data, unsigned length) {
                tail = (tail + QByteArray(data, length)).right(256);
                finished = finished || tail.contains("finishing, closing, and going home");
            });
        });
    } catch (const DatabaseError& e) {
        // A restore that failed half-way leaves a database nobody can trust (on a server too:
        // that none was there before is known).
        undo();
        // A backup is its owner's alone; the server reads it as its own user.
        if (target.server && e.text().contains(u"cannot open backup file"_s))
            throw DatabaseError(u"Sunucu yedek dosyasını açamadı. Dosya sunucuda olmalı ve sunucunun "
                                "kullanıcısınca okunabilmeli (örneğin: chown firebird DOSYA); sonra yeniden "
                                "deneyin. "_s +
                                    e.text(),
                                e.gdsCodes(), e.sqlState());
        throw;
    }
    if (!finished) {
        undo();
        throw DatabaseError(u"Yedek dosyası eksik ya da bozuk; geri yükleme tamamlanamadı ve hiçbir "
                            "veritabanı oluşturulmadı. Başka bir yedek dosyasıyla yeniden deneyin."_s);
    }
    QStringList diffs;
    try {
        Database db;
        db.open(made, login);
        diffs = compareSchema(db, storeSchema());
        db.close();
    } catch (const DatabaseError& e) {
        diffs << e.text();
    }
    if (!diffs.isEmpty()) {
        undo();
        throw DatabaseError(u"Geri yüklenen veritabanı denetimden geçmedi (%1); yedek dosyası eksik ya da "
                            "bozuk olabilir. Hiçbir veritabanı oluşturulmadı; başka bir yedek dosyasıyla "
                            "yeniden deneyin."_s.arg(diffs.first()));
    }
    if (!target.server && !QFile::rename(made, finalFile)) {
        undo();
        throw DatabaseError(u"%1 yazılamadı: geri yüklenen veritabanı adını alamadı."_s.arg(database));
    }
}

} // namespace backup
