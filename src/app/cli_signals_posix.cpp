/*
 * Handles stop signals through two flags shared by the handler and the tool. Undeferred, a signal
 * is raised again with its default action; deferred, its number is kept for pendingStop. Turning
 * deferral off does not clear that number.
 */
#include "cli_signals.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace mirelle::cli {

namespace {

volatile std::sig_atomic_t deferStop = 0;
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStopSignal(int sig) {
    if (deferStop == 0) {
        std::signal(sig, SIG_DFL);
        std::raise(sig); // delivered once this handler returns
        return;
    }
    stopSignal = sig;
}

constexpr int StopSignals[] = {SIGINT, SIGTERM, SIGHUP};

} // namespace

void catchStopSignals() {
    for (const int sig : StopSignals) {
        struct sigaction old {};
        // A signal ignored on the way in (nohup, a background job) stays ignored.
        if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        struct sigaction sa {};
        sa.sa_handler = onStopSignal;
        sigemptyset(&sa.sa_mask);
        // Lets many blocking calls resume after a deferred signal instead of failing with EINTR.
        sa.sa_flags = SA_RESTART;
        ::sigaction(sig, &sa, nullptr);
    }
}

void deferStops(bool deferred) {
    deferStop = deferred ? 1 : 0;
}

int pendingStop() {
    return stopSignal;
}

std::string stopName(int sig) {
    return std::string("SIG") + sigabbrev_np(sig);
}

void endBy(int sig) {
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    // Reached only if the signal did not end the process, as when it is blocked: SIGTERM, 15, then
    // gives 143.
    std::_Exit(128 + sig);
}

} // namespace mirelle::cli
