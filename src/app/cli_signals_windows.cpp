#include "cli_signals.h"

#include <csignal>
#include <mutex>
#include <windows.h>

// Windows asks a console program to stop through a handler that runs on a thread of its own.
// Returning FALSE lets the next handler, the system's, end the program at once; for the
// console's closing and the end of the session, the program ends as soon as the handler
// returns, so while files are being written the handler waits there for the writer to clean
// up and the tool to end by endBy().

namespace mirelle::cli {

namespace {

// One per program, as the console's handlers are: shared by the handler's thread and the
// tool's.
struct StopState {
    std::mutex mutex;
    bool deferred = false;
    int stop = 0;
};

StopState& state() {
    static StopState s;
    return s;
}

int stopFor(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
        return SIGINT;
    case CTRL_BREAK_EVENT:
        return SIGBREAK;
    default: // the console's closing, the user's logging off, the system's shutting down
        return SIGTERM;
    }
}

BOOL WINAPI onConsoleEvent(DWORD event) {
    StopState& s = state();
    {
        const std::lock_guard lock(s.mutex);
        if (!s.deferred)
            return FALSE;
        if (s.stop == 0)
            s.stop = stopFor(event);
    }
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT)
        return TRUE;
    for (;;) // until endBy() ends the program, or Windows does after its time limit
        ::Sleep(INFINITE);
}

} // namespace

void catchStopSignals() {
    ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

void deferStops(bool deferred) {
    StopState& s = state();
    const std::lock_guard lock(s.mutex);
    s.deferred = deferred;
}

int pendingStop() {
    StopState& s = state();
    const std::lock_guard lock(s.mutex);
    return s.stop;
}

std::string stopName(int sig) {
    switch (sig) {
    case SIGINT:
        return "Ctrl+C";
    case SIGBREAK:
        return "Ctrl+Break";
    default:
        return "the console's closing";
    }
}

void endBy(int) {
    // The status the system's own handler ends a program with.
    ::ExitProcess(STATUS_CONTROL_C_EXIT);
}

} // namespace mirelle::cli
