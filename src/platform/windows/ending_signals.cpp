#include "platform/ending_signals.h"

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <windows.h>

namespace mirelle {

namespace {

// The console calls its handler on a thread of its own. The handler posts the event to the
// object's thread; where Windows ends the program as soon as the handler returns (the console
// closed, the user logging off) it waits until the editor has kept its work.
struct Handover {
    std::mutex mutex;
    std::condition_variable handled;
    EndingSignals* listener = nullptr;
    unsigned long posted = 0;
    unsigned long done = 0;
};

Handover handover;

BOOL WINAPI onConsoleEvent(DWORD event) {
    int signal = SIGINT;
    bool endsOnReturn = false;
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        break;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        signal = SIGTERM;
        endsOnReturn = true;
        break;
    default:
        return FALSE;
    }
    std::unique_lock lock(handover.mutex);
    EndingSignals* listener = handover.listener;
    if (!listener)
        return FALSE; // the default: the program ends
    const unsigned long ticket = ++handover.posted;
    // Dropped with the object when it goes first; its destructor then releases the wait.
    QMetaObject::invokeMethod(
        listener,
        [listener, signal, ticket] {
            emit listener->received(signal);
            const std::lock_guard done(handover.mutex);
            handover.done = std::max(handover.done, ticket);
            handover.handled.notify_all();
        },
        Qt::QueuedConnection);
    if (endsOnReturn)
        handover.handled.wait(lock, [ticket] { return handover.done >= ticket; });
    return TRUE;
}

} // namespace

EndingSignals::EndingSignals(QObject* parent)
    : QObject(parent) {
    const std::lock_guard lock(handover.mutex);
    if (SetConsoleCtrlHandler(onConsoleEvent, TRUE))
        handover.listener = this;
}

EndingSignals::~EndingSignals() {
    {
        const std::lock_guard lock(handover.mutex);
        if (handover.listener != this)
            return;
        handover.listener = nullptr;
        handover.done = handover.posted;
    }
    handover.handled.notify_all();
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
}

} // namespace mirelle
