/*
 * Walks the client library's status vector, a run of tagged items closed by isc_arg_end: once to
 * gather what a DatabaseError carries, and separately to tell whether the failure took the
 * connection with it.
 */
#include "EngineStatus.h"

#include "Win1254.h"

using namespace Firebird;

IMaster* engineMaster()
{
    static IMaster* m = fb_get_master_interface();
    return m;
}

DatabaseError errorFromStatus(const IStatus* status)
{
    char text[4096] = {};
    engineMaster()->getUtilInterface()->formatStatus(text, sizeof text - 1, const_cast<IStatus*>(status));
    QList<long> codes;
    long systemError = 0;
    const intptr_t* v = status->getErrors();
    while (v && *v != isc_arg_end) {
        switch (v[0]) {
        case isc_arg_gds:
            codes << long(v[1]);
            v += 2;
            break;
        case isc_arg_unix:
        case isc_arg_win32:
            // The first system error number wins; 0 means none has been seen yet.
            if (!systemError)
                systemError = long(v[1]);
            v += 2;
            break;
        // A counted string takes three slots, tag, length and pointer, where the others take two;
        // a wrong step would read an argument as a tag.
        case isc_arg_cstring:
            v += 3;
            break;
        default:
            v += 2;
        }
    }
    char state[FB_SQLSTATE_SIZE] = {};
    fb_sqlstate(state, status->getErrors());
    return DatabaseError::fromEngine(fromEngineText(text).trimmed(), codes, QString::fromLatin1(state),
                                     systemError);
}

bool isConnectionLoss(const IStatus* status)
{
    for (const intptr_t* v = status->getErrors(); v && *v != isc_arg_end; v += 2)
        if (v[0] == isc_arg_gds &&
            (v[1] == isc_network_error || v[1] == isc_lost_db_connection || v[1] == isc_net_read_err ||
             v[1] == isc_net_write_err || v[1] == isc_conn_lost || v[1] == isc_att_shutdown))
            return true;
    return false;
}
