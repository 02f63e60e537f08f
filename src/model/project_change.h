#pragma once
// One undoable step: the parts of a project it touched, as they were before and after it.
// Undo puts the "before" back and redo the "after"; nothing outside the step's scope moves,
// so steps taken later on other objects survive an undo of this one.

#include "project_model.h"

#include <functional>
#include <utility>
#include <variant>
#include <vector>

namespace mirelle {

// What a step may touch.
struct ChangeScope {
    std::vector<std::pair<Category, int>> records; // whole records, sub-tables included
    std::vector<Category> lists;
    bool counter = false; // NewObjectCounter
    bool app = false;     // the application settings
    bool log = false;     // the log settings and filters
    bool output = false;  // the output folder and the data subfolder Generate Data As chose

    // An object's record and its category's list (editing, removing it).
    static ChangeScope object(Category c, int slot);
    // The same and the counter of new objects (adding one).
    static ChangeScope newObject(Category c, int slot);
    static ChangeScope appSettings();
    static ChangeScope logSettings();
    // What dropping the unopened objects and animations touches: every list, every listed
    // object never opened, and every listed sprite with an animation never opened.
    static ChangeScope unopened(const Project& p);
};

// Music and sound effects share SoundRec; the scope's category tells the table.
using AnyRecord =
    std::variant<ButtonRec, CursorRec, ImageRec, TextRec, FontRec, SoundRec, SpriteRec, SceneRec>;

struct ProjectState {
    ChangeScope scope;
    std::vector<AnyRecord> records; // in the order of scope.records
    std::vector<ObjectList> lists;  // in the order of scope.lists
    Int16 counter = 0;
    AppSettingsRec app;
    LogSettingsRec log;
    std::string outputFolder;
    std::string dataSubfolder;

    bool sameValues(const ProjectState& other) const;
};

ProjectState captureState(const Project& p, ChangeScope scope);
void restoreState(Project& p, const ProjectState& state);

struct ProjectChange {
    ProjectState before;
    ProjectState after;

    // False when the step left everything in its scope as it was.
    bool changedAnything() const { return !before.sameValues(after); }
    void undo(Project& p) const { restoreState(p, before); }
    void redo(Project& p) const { restoreState(p, after); }
};

// Runs an operation on the project and records what it changed within the scope.
ProjectChange recordChange(Project& p, const ChangeScope& scope,
                           const std::function<void(Project&)>& operation);

} // namespace mirelle
