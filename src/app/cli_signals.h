#pragma once
// SIGINT, SIGTERM and SIGHUP end the tool at once, except while it writes files: then the
// writer is asked to stop at its next step, removes what it wrote, and the tool ends by the
// same signal afterwards.

namespace mirelle::cli {

void catchStopSignals();

// While deferred, a stop signal is only noted, for the writer to ask about.
void deferStops(bool deferred);

// The stop signal noted while deferred, or 0.
int pendingStop();

// Ends by the signal that asked the tool to stop, as the caller expects of it.
[[noreturn]] void endBy(int sig);

} // namespace mirelle::cli
