/*
 * Keeps project changes as steps on a Qt undo stack and reports whether the project differs from
 * its saved state. Changes are recorded while an operation runs, and those that altered something
 * are pushed as a ProjectStep. Undoing or redoing a step applies its change to the project first
 * and then calls the mirror with the same scope, so the display reads the new state.
 */
#include "undo_history.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace mirelle {

namespace {

class ProjectStep : public QUndoCommand {
public:
    // The mirror is held by reference to the history's own member, so a step must not be undone or
    // redone after the history is gone.
    ProjectStep(Project& p, const std::function<void(const ChangeScope&)>& mirror,
                const QString& caption, ProjectChange change, int mergeId)
        : QUndoCommand(caption)
        , project_(p)
        , mirror_(mirror)
        , change_(std::move(change))
        , mergeId_(mergeId) {}

    void undo() override {
        change_.undo(project_);
        mirror_(change_.scope());
    }

    void redo() override {
        // Pushing runs redo once; the change has been made already.
        if (std::exchange(alreadyDone_, false))
            return;
        change_.redo(project_);
        mirror_(change_.scope());
    }

    // Qt never merges steps whose id is -1, which is what keep passes.
    int id() const override { return mergeId_; }

    // Qt calls this only for a step with the same id, and the cast relies on each such step being
    // a ProjectStep. Once merged, Qt deletes the other step, so its change has to be taken over
    // here.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const ProjectStep*>(other);
        change_.append(next->change_, project_);
        // Typing back what was there leaves no step.
        setObsolete(!change_.changedAnything());
        return true;
    }

private:
    Project& project_;
    const std::function<void(const ChangeScope&)>& mirror_;
    ProjectChange change_;
    int mergeId_;
    bool alreadyDone_ = true;
};

} // namespace

UndoHistory::UndoHistory(Project& p, std::function<void(const ChangeScope&)> mirror,
                         QObject* parent)
    : QObject(parent)
    , project_(p)
    , mirror_(std::move(mirror))
    , stack_(new QUndoStack(this)) {
    // Qt accepts a limit only while the stack is empty, so it is set before any push. The 201st
    // step drops the oldest.
    stack_->setUndoLimit(Limit);
    connect(stack_, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(!clean); });
}

UndoHistory::~UndoHistory() = default;

bool UndoHistory::run(const QString& caption, const ChangeScope& scope,
                      const std::function<void(Project&)>& operation) {
    return keep(caption, recordChange(project_, scope, operation));
}

bool UndoHistory::keep(const QString& caption, ProjectChange change) {
    if (!change.changedAnything())
        return false;
    stack_->push(new ProjectStep(project_, mirror_, caption, std::move(change), -1));
    return true;
}

bool UndoHistory::runMerging(int mergeId, const QString& caption, const ChangeScope& scope,
                             const std::function<void(Project&)>& operation) {
    ProjectChange change = recordChange(project_, scope, operation);
    if (!change.changedAnything())
        return false;
    // The stack owns the step and may merge and delete it during the push, so no pointer to it is
    // kept.
    stack_->push(new ProjectStep(project_, mirror_, caption, std::move(change), mergeId));
    return true;
}

void UndoHistory::undo() {
    stack_->undo();
}

void UndoHistory::redo() {
    stack_->redo();
}

void UndoHistory::clear() {
    stack_->clear();
    // A cleared stack is clean; say so even when it was clean before.
    emit modifiedChanged(false);
}

// Qt does not merge into a step at the clean point, so typing after a save starts a new step. The
// signal is sent even if the stack was clean already.
void UndoHistory::markSaved() {
    stack_->setClean();
    emit modifiedChanged(false);
}

// With the clean point removed, no undo or redo can make the project count as unmodified; that
// takes markSaved or clear.
void UndoHistory::markUnsaved() {
    stack_->resetClean();
    emit modifiedChanged(true);
}

bool UndoHistory::isModified() const {
    return !stack_->isClean();
}

} // namespace mirelle
