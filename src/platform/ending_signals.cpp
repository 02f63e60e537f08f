/*
 * Carries SIGTERM, SIGHUP and SIGINT from a signal handler to the event loop through a pipe. The
 * handler writes the signal's number as one byte, the notifier wakes when the read end has data,
 * and readPipe emits received once per byte. The pipe is shared by the whole file, so a second
 * instance would overwrite its ends.
 */
#include "ending_signals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace mirelle {

namespace {

constexpr std::array Caught{SIGTERM, SIGHUP, SIGINT};

// The pipe between the handler and the event loop: a handler can reach nothing else.
int pipeEnds[2] = {-1, -1};

// The write may change errno, which the interrupted code could be about to read.
extern "C" void onEndingSignal(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &number, 1);
    errno = saved;
}

} // namespace

EndingSignals::EndingSignals(QObject* parent)
    : QObject(parent) {
    // Non-blocking at both ends: a full pipe cannot hang the handler, and readPipe's loop stops
    // once the pipe is empty.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the signals keep their default actions
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndingSignals::readPipe);
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : Caught)
        ::sigaction(signal, &action, nullptr);
}

EndingSignals::~EndingSignals() {
    if (!notifier_)
        return;
    // Default actions come back first, so that no handler writes to a closed pipe; the notifier
    // goes before its descriptor does.
    for (const int signal : Caught)
        std::signal(signal, SIG_DFL);
    delete notifier_;
    for (int& end : pipeEnds)
        ::close(std::exchange(end, -1));
}

void EndingSignals::readPipe() {
    unsigned char number = 0;
    while (::read(pipeEnds[0], &number, 1) == 1)
        emit received(number);
}

} // namespace mirelle
