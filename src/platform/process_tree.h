#pragma once
// A program started through QProcess together with the programs it starts in turn (Wine's, a
// launcher's), so that all of them can be ended at once. On POSIX systems the program leads a
// process group of its own; on Windows it runs in a job object from its first instruction.

#include <memory>

class QProcess;

namespace mirelle {

class ProcessTree {
public:
    // Prepares the starts of process; it must outlive this object.
    explicit ProcessTree(QProcess& process);
    ~ProcessTree();
    ProcessTree(const ProcessTree&) = delete;
    ProcessTree& operator=(const ProcessTree&) = delete;

    // The program has started (QProcess::started): it and what it starts belong to the tree.
    void started();
    // Asks the program to end (SIGTERM to the group; on Windows, its windows are closed).
    void askToEnd();
    // Ends every process of the tree still there, at once.
    void forceEnd();
    // The program itself has ended; what it left running is no longer reached.
    void forget();

private:
    struct State; // the platform's handle on the tree
    QProcess& process_;
    std::unique_ptr<State> state_;
};

} // namespace mirelle
