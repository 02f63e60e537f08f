#pragma once
// One undoable step: the parts of a project it changed, as they were before and after it.
// Undo puts the "before" back and redo the "after"; nothing outside the step's scope moves,
// so steps taken later on other objects survive an undo of this one.
//
// A step keeps only what differs: a record without its sub-table and only the animations or
// layers that changed, a list's changed entries (the whole list when its length changed),
// the settings when they changed. A one-field edit of a full sprite keeps a few hundred
// bytes, not the sprite and its list twice.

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
    // Everything either touches.
    ChangeScope joined(const ChangeScope& other) const;
};

// Music and sound effects share SoundRec; the scope's category tells the table.
using AnyRecord =
    std::variant<ButtonRec, CursorRec, ImageRec, TextRec, FontRec, SoundRec, SpriteRec, SceneRec>;

// Everything in a scope as it stands, whole: held only while a step is being recorded.
struct ProjectState {
    ChangeScope scope;
    std::vector<AnyRecord> records; // in the order of scope.records
    std::vector<ObjectList> lists;  // in the order of scope.lists
    Int16 counter = 0;
    AppSettingsRec app;
    LogSettingsRec log;
    std::string outputFolder;
    std::string dataSubfolder;
};

ProjectState captureState(const Project& p, ChangeScope scope);

class ProjectChange {
public:
    ProjectChange() = default;
    // What differs between two captures of the same scope.
    ProjectChange(const ProjectState& before, const ProjectState& after);

    // What the step may have touched, for the window to show again.
    const ChangeScope& scope() const { return scope_; }
    // False when the step left everything in its scope as it was.
    bool changedAnything() const { return !parts_.empty(); }
    // Whether it changed a record or a list (not only settings or the output folder).
    bool changedObjects() const;

    void undo(Project& p) const;
    void redo(Project& p) const;

    // This step followed by next, which has just been made on p, as one step.
    void append(const ProjectChange& next, Project& p);

private:
    enum class Kind { Record, SubSlot, List, ListEntry, Counter, App, Log, Output };
    // A record without its sub-table, one animation or layer, a whole list, one list entry.
    using Value = std::variant<AnyRecord, AnimationRec, LayerRec, ObjectList, ListEntry, Int16,
                               AppSettingsRec, LogSettingsRec, std::pair<std::string, std::string>>;
    struct Part {
        Kind kind;
        Category category = Category::Buttons;
        int slot = 0;  // the record's slot
        int index = 0; // the sub-slot or the list entry
        Value before;
        Value after;
    };

    void put(Project& p, bool after) const;
    void addRecord(Category c, int slot, const AnyRecord& before, const AnyRecord& after);
    void addList(Category c, const ObjectList& before, const ObjectList& after);

    ChangeScope scope_;
    std::vector<Part> parts_;
};

// Runs an operation on the project and records what it changed within the scope.
ProjectChange recordChange(Project& p, const ChangeScope& scope,
                           const std::function<void(Project&)>& operation);

} // namespace mirelle
