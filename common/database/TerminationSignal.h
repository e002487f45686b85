#pragma once

#include <functional>

// Once a database is open, the client library owns SIGINT and SIGTERM: left
// alone it answers them by shutting every connection down, while the program
// goes on running on dead connections ("connection shutdown" at the next
// scan). A program that calls install() keeps its connections instead and is
// handed the request, to end in its own orderly way (commit, close, quit).
//
// `request` runs on a thread of the client library: it must only hand the
// request over (a queued call into the main thread). An empty function takes
// the handler away; the signals then stay vetoed and are ignored.
namespace TerminationSignal {

// False where the library refused the registration (the library's default stays).
bool install(std::function<void()> request);

} // namespace TerminationSignal
