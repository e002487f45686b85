#include "DatabaseImpl.h"

#include "Logging.h"

#include <utility>

using namespace Firebird;

void Database::Impl::startTransaction()
{
    static constexpr unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                            isc_tpb_rec_version, isc_tpb_nowait};
    tra = att->startTransaction(&st, sizeof tpb, tpb);
    wrote = false;
}

void Database::Impl::undo()
{
    wrote = false;
    if (!tra)
        return;
    ++undone;
    try {
        tra->rollback(&st);
    } catch (const FbException& e) {
        // Kept aside to be rolled back before anything else runs, unless the server has
        // ended it with the connection or one is kept aside already.
        if (!isConnectionLoss(e.getStatus()) && !doomed)
            doomed = tra;
        else
            tra->release();
    }
    tra = nullptr;
}

void Database::Impl::ready()
{
    if (lost)
        revive();
    if (doomed) {
        try {
            if (doomedCommits)
                doomed->commit(&st);
            else
                doomed->rollback(&st);
        } catch (const FbException& e) {
            if (!isConnectionLoss(e.getStatus()))
                throw;
            doomed->release();
        }
        doomed = nullptr;
        doomedCommits = false;
    }
    if (!tra)
        startTransaction();
}

Database::Impl* Database::Impl::remote()
{
    if (link)
        return this;
    return partner && partner->link ? partner : nullptr;
}

namespace {

const QString lostFirst = QStringLiteral(
    "Sunucu bağlantısı koptu; son işlem kaydedilmedi. Program bağlantıyı kendisi yeniden kuruyor: birkaç "
    "saniye bekleyip işlemi (okutmayı ya da F8'i) yeniden yapın, programı kapatmanız gerekmez. Sürerse ağ "
    "kablosunu ve sunucunun çalıştığını denetleyin.");
const QString lostStill = QStringLiteral(
    "Sunucu bağlantısı henüz geri gelmedi; işlem kaydedilmedi. Program yeniden bağlanmayı sürdürüyor: "
    "birkaç saniye sonra yeniden deneyin. Sürerse ağ kablosunu ve sunucunun çalıştığını denetleyin.");

} // namespace

DatabaseError Database::Impl::connectionLost(const DatabaseError& cause)
{
    Impl* r = remote();
    if (!r)
        return cause;
    if (!r->lost) {
        // Nothing of the attachment can be used again: its transaction ended
        // with it on the server, and the partner's part of the unit goes too.
        r->statements.clear();
        for (ITransaction** t : {&r->tra, &r->doomed})
            if (*t)
                std::exchange(*t, nullptr)->release();
        r->doomedCommits = false;
        ++r->undone;
        if (r->att)
            r->link->discard(std::exchange(r->att, nullptr));
        r->lost = true;
        r->lostTold = false;
        r->link->reconnect();
        if (r->partner)
            r->partner->undo();
        qCWarning(lcDatabase, "connection lost: %s", qPrintable(cause.engineText()));
    }
    const bool first = !std::exchange(r->lostTold, true);
    return cause.withLead(first ? lostFirst : lostStill);
}

void Database::Impl::revive()
{
    IAttachment* made = link ? link->takeReconnected() : nullptr;
    if (!made) {
        lostTold = true;
        throw DatabaseError(lostStill, {isc_conn_lost});
    }
    att = made;
    lost = false;
    link->watch(att);
    qCInfo(lcDatabase, "connection made again");
    if (partner && first) {
        settlePair(*partner, true);
        settleUntil = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    }
}

IXpbBuilder* Database::Impl::connectionParams(const QString& user, const QString& password, bool creating,
                                              int pageSize)
{
    IXpbBuilder* dpb = engineMaster()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    // File names travel as UTF-8 whatever the client's character set:
    // the connection's WIN1254 is for the data, not for the path.
    dpb->insertTag(&st, isc_dpb_utf8_filename);
    dpb->insertString(&st, isc_dpb_user_name, user.toUtf8().constData());
    dpb->insertString(&st, isc_dpb_password, password.toUtf8().constData());
    dpb->insertString(&st, isc_dpb_lc_ctype, "WIN1254");
    dpb->insertInt(&st, isc_dpb_sql_dialect, 1);
    // Seconds: a server that does not answer is not waited for longer.
    dpb->insertInt(&st, isc_dpb_connect_timeout, 3);
    if (creating) {
        dpb->insertString(&st, isc_dpb_set_db_charset, "WIN1254");
        dpb->insertInt(&st, isc_dpb_page_size, pageSize);
    }
    return dpb;
}
