/*
 * Blocks SIGTERM and SIGINT and has one detached thread wait for them and call the stored
 * function. The mutex guards that function and the installed flag; once the flag is set, later
 * calls to install() only swap the function.
 */
#include "common/platform/TerminationSignal.h"

#include <ibase.h>

#include <csignal>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace {

std::mutex handlerMutex;
std::function<void()> handler;
bool installed = false;

void passOn()
{
    // Copied under the lock but called outside it, so a request may itself call install() without
    // a deadlock.
    std::function<void()> request;
    {
        const std::lock_guard lock(handlerMutex);
        request = handler;
    }
    if (request)
        request();
}

// Asked before the library shuts down on a signal; non-zero keeps it running.
int confirmShutdown(const int reason, const int, void*)
{
    if (reason != fb_shutrsn_signal)
        return 0; // the process is ending anyway
    passOn();
    return 1;
}

sigset_t terminationSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

} // namespace

bool TerminationSignal::install(std::function<void()> request)
{
    // Held until setup ends, so a signal arriving meanwhile waits in passOn() until install()
    // returns.
    const std::lock_guard lock(handlerMutex);
    handler = std::move(request);
    if (installed)
        return true;

    const sigset_t set = terminationSignals();
    // Must come before the thread is made: it inherits this mask, and sigwait() needs the signals
    // blocked.
    if (pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0)
        return false;
    try {
        std::thread([set] {
            for (;;) {
                int signal = 0;
                if (sigwait(&set, &signal) == 0)
                    passOn();
            }
        }).detach();
    } catch (const std::system_error&) {
        // With no thread to take them, blocked signals would stay pending and the program could
        // not be ended by them.
        pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
        return false;
    }
    ISC_STATUS_ARRAY status = {};
    fb_shutdown_callback(status, confirmShutdown, fb_shut_confirmation, nullptr);
    installed = true;
    return true;
}
