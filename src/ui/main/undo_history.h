#pragma once
// The Edit menu's history of undoable steps over the one project. Each step is a core
// ProjectChange (what it touched, before and after); the window only mirrors what a step
// put back. The history's clean point is the last save or open, so "modified" is exact.

#include "model/project_change.h"

#include <QObject>
#include <QString>
#include <functional>

class QUndoStack;

namespace mirelle {

class UndoHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int Limit = 200;

    // `mirror` shows what a step put back (the lists, statistics and boxes of its scope).
    UndoHistory(Project& p, std::function<void(const ChangeScope&)> mirror,
                QObject* parent = nullptr);
    ~UndoHistory() override;

    QUndoStack* stack() const { return stack_; }

    // Runs an operation and keeps it as a step named caption ("Remove Object 'Start'") when
    // it changed anything. Returns whether it did.
    bool run(const QString& caption, const ChangeScope& scope,
             const std::function<void(Project&)>& operation);

    // Keeps a change already made (by a command that ran on its own) as a step.
    bool keep(const QString& caption, ProjectChange change);

    // Typing into one box: consecutive changes with the same merge id become one step.
    bool runMerging(int mergeId, const QString& caption, const ChangeScope& scope,
                    const std::function<void(Project&)>& operation);

    void undo();
    void redo();

    // New and Open start a history of their own; Save marks where the file stands.
    void clear();
    void markSaved();
    // The project differs from its file although there is no step to undo (recovered work).
    void markUnsaved();
    bool isModified() const;

signals:
    void modifiedChanged(bool modified);

private:
    Project& project_;
    std::function<void(const ChangeScope&)> mirror_;
    QUndoStack* stack_;
};

} // namespace mirelle
