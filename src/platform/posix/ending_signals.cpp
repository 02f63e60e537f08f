#include "platform/ending_signals.h"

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

// The pipe between the handler and the event loop: a handler can reach nothing else. The
// handler itself only writes the signal's number into it.
int pipeEnds[2] = {-1, -1};

extern "C" void onEndingSignal(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &number, 1);
    errno = saved;
}

} // namespace

EndingSignals::EndingSignals(QObject* parent)
    : QObject(parent) {
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the signals keep their default actions
    auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    carrier_ = notifier;
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        unsigned char number = 0;
        while (::read(pipeEnds[0], &number, 1) == 1)
            emit received(number);
    });
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : Caught)
        ::sigaction(signal, &action, nullptr);
}

EndingSignals::~EndingSignals() {
    if (!carrier_)
        return;
    for (const int signal : Caught)
        std::signal(signal, SIG_DFL);
    delete carrier_;
    for (int& end : pipeEnds)
        ::close(std::exchange(end, -1));
}

} // namespace mirelle
