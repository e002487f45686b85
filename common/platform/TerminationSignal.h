#pragma once

#include <functional>

// SIGTERM (the machine shutting down) and SIGINT end a program in its own
// orderly way (commit, close, quit) instead of the database library's.
//
// Left alone, the client library answers these signals once a database is
// open by shutting every connection down while the program goes on running on
// dead connections ("connection shutdown" at the next scan). Here the two
// signals are blocked in every thread and taken by one waiting thread, which
// hands them to `request`; the library never sees them. Should one reach the
// library all the same (a thread that unblocked them), its shutdown is vetoed.
//
// The first call must come before the program starts any thread (first thing
// in main): threads inherit the blocked signals. `request` runs on the waiting
// thread and must only hand the request over (a queued call into the main
// thread). Later calls replace it; an empty function ignores the signals.
namespace TerminationSignal {

// False where the signals could not be taken over.
bool install(std::function<void()> request);

} // namespace TerminationSignal
