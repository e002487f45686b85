#include "DatabaseImpl.h"

using namespace Firebird;

void Database::Impl::startTransaction()
{
    static constexpr unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                            isc_tpb_rec_version, isc_tpb_nowait};
    tra = att->startTransaction(&st, sizeof tpb, tpb);
}

void Database::Impl::undo()
{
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
    if (creating) {
        dpb->insertString(&st, isc_dpb_set_db_charset, "WIN1254");
        dpb->insertInt(&st, isc_dpb_page_size, pageSize);
    }
    return dpb;
}
