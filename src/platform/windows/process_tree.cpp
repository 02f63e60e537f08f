#include "platform/process_tree.h"

#include <QProcess>
#include <utility>
#include <windows.h>

namespace mirelle {

// The program is created suspended and put in a job before it runs, so that nothing it starts
// can escape the job; what it starts joins the job by itself. The job does not end its
// processes when it is closed: a launcher's game goes on after the launcher ends, as it does
// on POSIX systems.
struct ProcessTree::State {
    PROCESS_INFORMATION* created = nullptr; // QProcess's own, filled in by CreateProcess
    HANDLE job = nullptr;

    void closeJob() {
        if (job)
            CloseHandle(job);
        job = nullptr;
    }
};

ProcessTree::ProcessTree(QProcess& process)
    : process_(process)
    , state_(std::make_unique<State>()) {
    process_.setCreateProcessArgumentsModifier(
        [state = state_.get()](QProcess::CreateProcessArguments* arguments) {
            arguments->flags |= CREATE_SUSPENDED;
            state->created = arguments->processInformation;
        });
}

ProcessTree::~ProcessTree() {
    state_->closeJob();
}

void ProcessTree::started() {
    PROCESS_INFORMATION* created = std::exchange(state_->created, nullptr);
    if (!created)
        return;
    state_->closeJob();
    state_->job = CreateJobObjectW(nullptr, nullptr);
    // Without a job (the editor's own may forbid one) Stop still ends the program itself.
    if (state_->job && !AssignProcessToJobObject(state_->job, created->hProcess))
        state_->closeJob();
    ResumeThread(created->hThread);
}

void ProcessTree::askToEnd() {
    process_.terminate(); // WM_CLOSE to the program's windows
}

void ProcessTree::forceEnd() {
    if (state_->job)
        TerminateJobObject(state_->job, 1);
    else
        process_.kill();
}

void ProcessTree::forget() {
    state_->closeJob();
}

} // namespace mirelle
