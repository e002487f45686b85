/*
 * Registers one callback with the Firebird client library; later install() calls only swap the
 * handler behind it. The mutex guards both the handler and the registered flag.
 */
#include "TerminationSignal.h"

#include <ibase.h>

#include <mutex>

namespace {

std::mutex handlerMutex;
std::function<void()> handler;
bool registered = false;

// Asked before the library shuts down; non-zero keeps it running.
int confirmShutdown(const int reason, const int, void*)
{
    if (reason != fb_shutrsn_signal)
        return 0; // the process is ending anyway
    std::function<void()> request;
    {
        // Copied under the lock but called after it is released, so a request may itself call
        // install() without deadlocking.
        const std::lock_guard lock(handlerMutex);
        request = handler;
    }
    if (request)
        request();
    return 1;
}

} // namespace

bool TerminationSignal::install(std::function<void()> request)
{
    const std::lock_guard lock(handlerMutex);
    handler = std::move(request);
    if (registered)
        return true;
    ISC_STATUS_ARRAY status = {};
    if (fb_shutdown_callback(status, confirmShutdown, fb_shut_confirmation, nullptr) != 0)
        return false;
    registered = true;
    return true;
}
