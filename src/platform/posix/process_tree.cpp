#include "platform/process_tree.h"

#include <QProcess>
#include <csignal>
#include <unistd.h>

namespace mirelle {

struct ProcessTree::State {
    pid_t group = 0; // the program's process id, which names its group
};

namespace {

// The group outlives its leader when children remain; only a group this object started is
// ever signalled.
void signalGroup(pid_t group, int signal) {
    if (group > 0)
        ::kill(-group, signal);
}

} // namespace

ProcessTree::ProcessTree(QProcess& process)
    : process_(process)
    , state_(std::make_unique<State>()) {
    process_.setChildProcessModifier([] {
        // In the child, between fork and exec: a group of its own, and the signals the editor
        // catches or blocks given back their defaults.
        ::setpgid(0, 0);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
    });
}

ProcessTree::~ProcessTree() = default;

void ProcessTree::started() {
    state_->group = static_cast<pid_t>(process_.processId());
}

void ProcessTree::askToEnd() {
    signalGroup(state_->group, SIGTERM);
}

void ProcessTree::forceEnd() {
    signalGroup(state_->group, SIGKILL);
}

void ProcessTree::forget() {
    state_->group = 0;
}

} // namespace mirelle
