#pragma once
// A request to stop ends the tool at once, except while it writes files: then the writer is
// asked to stop at its next step, removes what it wrote, and the tool ends as the request
// asked afterwards. On POSIX systems the requests are SIGINT, SIGTERM and SIGHUP; on Windows
// Ctrl+C, Ctrl+Break, the console's closing and the end of the session.

#include <string>

namespace mirelle::cli {

void catchStopSignals();

// While deferred, a request to stop is only noted, for the writer to ask about.
void deferStops(bool deferred);

// The request to stop noted while deferred (a signal number), or 0.
int pendingStop();

// The request as a message names it: "SIGTERM", "Ctrl+C".
std::string stopName(int sig);

// Ends as the request to stop would have ended the tool, as the caller expects of it.
[[noreturn]] void endBy(int sig);

} // namespace mirelle::cli
