/*
 * Copies chosen parts of a project and puts them back. A ChangeScope names the parts, captureState
 * copies them into a ProjectState that keeps the scope beside the values, and restoreState writes
 * each value to the place the scope gives at the same index. The scope must be complete before the
 * operation runs, since a change outside it is neither recorded nor undone.
 */
#include "project_change.h"

#include <algorithm>

namespace mirelle {

ChangeScope ChangeScope::object(Category c, int slot) {
    ChangeScope s;
    s.records.emplace_back(c, slot);
    // The list goes along because it holds the object's shown text and position, which renaming
    // and removing alter.
    s.lists.push_back(c);
    return s;
}

// The slot must be known before the object is added; freeSlot names the one that claimFreeSlot
// will take.
ChangeScope ChangeScope::newObject(Category c, int slot) {
    ChangeScope s = object(c, slot);
    s.counter = true;
    return s;
}

ChangeScope ChangeScope::appSettings() {
    ChangeScope s;
    s.app = true;
    return s;
}

ChangeScope ChangeScope::logSettings() {
    ChangeScope s;
    s.log = true;
    return s;
}

// Must be built before dropUnopenedObjects runs, because that clears the IsNew flags read here.
ChangeScope ChangeScope::unopened(const Project& p) {
    ChangeScope s;
    for (Category c : AllCategories) {
        s.lists.push_back(c);
        for (const ListEntry& e : p.list(c)) {
            bool touched = headerOf(p, c, e.slot).IsNew;
            if (!touched && c == Category::Sprites) {
                const auto& anims = p.Sprites.at(e.slot).Animations;
                touched = std::any_of(anims.begin(), anims.end(),
                                      [](const AnimationRec& a) { return a.IsNew; });
            }
            if (touched)
                s.records.emplace_back(c, e.slot);
        }
    }
    return s;
}

namespace {

AnyRecord copyRecord(const Project& p, Category c, int slot) {
    return visitTable(p, c, [slot](const auto& table) { return AnyRecord(table.at(slot)); });
}

void putRecord(Project& p, Category c, int slot, const AnyRecord& record) {
    visitTable(p, c, [&](auto& table) {
        using Rec = typename std::decay_t<decltype(table)>::value_type;
        // The record must have the type of the category's table, or std::get throws
        // std::bad_variant_access.
        table.at(slot) = std::get<Rec>(record);
    });
}

} // namespace

bool ProjectState::sameValues(const ProjectState& other) const {
    // Outside the scope, the counter and the folders keep their defaults in both states and so
    // compare equal. The scopes themselves are not compared.
    return records == other.records && lists == other.lists && counter == other.counter &&
           (!scope.app || app == other.app) && (!scope.log || log == other.log) &&
           outputFolder == other.outputFolder && dataSubfolder == other.dataSubfolder;
}

ProjectState captureState(const Project& p, ChangeScope scope) {
    ProjectState s;
    for (const auto& [c, slot] : scope.records)
        s.records.push_back(copyRecord(p, c, slot));
    for (Category c : scope.lists)
        s.lists.push_back(p.list(c));
    if (scope.counter)
        s.counter = p.NewObjectCounter;
    if (scope.app)
        s.app = p.AppSettings;
    if (scope.log)
        s.log = p.LogSettings;
    if (scope.output) {
        s.outputFolder = p.OutputFolder;
        s.dataSubfolder = p.DataSubfolder;
    }
    // The scope is moved last, as the steps above still read it.
    s.scope = std::move(scope);
    return s;
}

void restoreState(Project& p, const ProjectState& s) {
    for (std::size_t i = 0; i < s.records.size(); ++i)
        putRecord(p, s.scope.records[i].first, s.scope.records[i].second, s.records[i]);
    for (std::size_t i = 0; i < s.lists.size(); ++i)
        p.list(s.scope.lists[i]) = s.lists[i];
    if (s.scope.counter)
        p.NewObjectCounter = s.counter;
    if (s.scope.app)
        p.AppSettings = s.app;
    if (s.scope.log)
        p.LogSettings = s.log;
    if (s.scope.output) {
        p.OutputFolder = s.outputFolder;
        p.DataSubfolder = s.dataSubfolder;
    }
}

ProjectChange recordChange(Project& p, const ChangeScope& scope,
                           const std::function<void(Project&)>& operation) {
    ProjectChange change;
    change.before = captureState(p, scope);
    // If the operation throws, no change is returned and whatever it already did to the project
    // stays.
    operation(p);
    change.after = captureState(p, scope);
    return change;
}

} // namespace mirelle
