/*
 * Stores an edit as the differences between two captures of the project and writes either side
 * back. A ChangeScope says which records, lists and settings are watched, captureState copies
 * them, and the constructor keeps a part with both values for each difference. What an operation
 * changes outside its scope goes unnoticed, and undo leaves it as it is. Undo expects the project
 * as it stood after the change and redo as it stood before, since some parts are applied by
 * position.
 */
#include "project_change.h"

#include <algorithm>
#include <type_traits>

namespace mirelle {

// The list is watched along with the record, because an entry repeats the object's ID and because
// adding or removing the object alters the list.
ChangeScope ChangeScope::object(Category c, int slot) {
    ChangeScope s;
    s.records.emplace_back(c, slot);
    s.lists.push_back(c);
    return s;
}

// Adding an object also moves NewObjectCounter on, so undoing the addition has to bring the
// counter back.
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

// Has to be built before the unopened objects are dropped, as it finds them by their IsNew flags
// and their list entries.
ChangeScope ChangeScope::unopened(const Project& p) {
    ChangeScope s;
    for (Category c : AllCategories) {
        s.lists.push_back(c);
        for (const ListEntry& e : p.list(c)) {
            bool touched = headerOf(p, c, e.slot).IsNew;
            // An opened sprite stays in the list but can lose unopened animations, so its record
            // is watched too.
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

// A union without repeats. A record or list that appeared twice would be compared twice and leave
// duplicate parts.
ChangeScope ChangeScope::joined(const ChangeScope& other) const {
    ChangeScope s = *this;
    for (const auto& r : other.records)
        if (std::find(s.records.begin(), s.records.end(), r) == s.records.end())
            s.records.push_back(r);
    for (const Category c : other.lists)
        if (std::find(s.lists.begin(), s.lists.end(), c) == s.lists.end())
            s.lists.push_back(c);
    s.counter |= other.counter;
    s.app |= other.app;
    s.log |= other.log;
    s.output |= other.output;
    return s;
}

namespace {

// Sprites and scenes carry a table of sub-slots, kept apart slot by slot.
template <class Rec>
constexpr bool HasSubSlots = std::is_same_v<Rec, SpriteRec> || std::is_same_v<Rec, SceneRec>;

auto& subSlots(SpriteRec& s) {
    return s.Animations;
}
const auto& subSlots(const SpriteRec& s) {
    return s.Animations;
}
auto& subSlots(SceneRec& s) {
    return s.Layers;
}
const auto& subSlots(const SceneRec& s) {
    return s.Layers;
}

// The record with default sub-slots, which take no memory.
template <class Rec> Rec shellOf(const Rec& r) {
    // Two shells are equal exactly when the records agree in everything outside their sub-slots,
    // which is what addRecord tests with them.
    Rec shell = r;
    subSlots(shell) = {};
    return shell;
}

AnyRecord copyRecord(const Project& p, Category c, int slot) {
    return visitTable(p, c, [slot](const auto& table) { return AnyRecord(table.at(slot)); });
}

} // namespace

// Values are stored in the order of the scope's records and lists. That order is their only tie to
// a category and slot, so two states can be compared only when captured with the same scope.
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
    // Moved last, since the steps above still read the scope.
    s.scope = std::move(scope);
    return s;
}

void ProjectChange::addRecord(Category c, int slot, const AnyRecord& before,
                              const AnyRecord& after) {
    std::visit(
        [&](const auto& b) {
            using Rec = std::decay_t<decltype(b)>;
            // Both sides were captured for the same category and so hold the same record type;
            // std::get would throw on a mismatch.
            const Rec& a = std::get<Rec>(after);
            if (b == a)
                return;
            if constexpr (HasSubSlots<Rec>) {
                const auto& bs = subSlots(b);
                const auto& as = subSlots(a);
                // Each changed sub-slot becomes a part of its own. Editing one animation stores
                // two copies of that animation and not two copies of the sprite's whole table.
                for (std::size_t i = 0; i < bs.size(); ++i)
                    if (!(bs[i] == as[i]))
                        parts_.push_back(
                            {Kind::SubSlot, c, slot, static_cast<int>(i), bs[i], as[i]});
                Rec shellBefore = shellOf(b);
                Rec shellAfter = shellOf(a);
                if (!(shellBefore == shellAfter))
                    parts_.push_back({Kind::Record, c, slot, 0, AnyRecord(std::move(shellBefore)),
                                      AnyRecord(std::move(shellAfter))});
            } else {
                parts_.push_back({Kind::Record, c, slot, 0, before, after});
            }
        },
        before);
}

void ProjectChange::addList(Category c, const ObjectList& before, const ObjectList& after) {
    if (before == after)
        return;
    // With different lengths the positions no longer correspond, so both lists are kept whole.
    // With equal lengths only differing entries are kept: one rename in a list of 40 gives one
    // part, and swapping two different entries gives two.
    if (before.size() != after.size()) {
        parts_.push_back({Kind::List, c, 0, 0, before, after});
        return;
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!(before[i] == after[i]))
            parts_.push_back({Kind::ListEntry, c, 0, static_cast<int>(i), before[i], after[i]});
}

ProjectChange::ProjectChange(const ProjectState& before, const ProjectState& after)
    : scope_(after.scope) {
    // Indexes both states by the scope of the later one, so the earlier state must have as many
    // records and lists in the same order.
    for (std::size_t i = 0; i < scope_.records.size(); ++i)
        addRecord(scope_.records[i].first, scope_.records[i].second, before.records[i],
                  after.records[i]);
    for (std::size_t i = 0; i < scope_.lists.size(); ++i)
        addList(scope_.lists[i], before.lists[i], after.lists[i]);
    // The category, slot and index only fill their fields in this and the following parts; put
    // does not read them for these kinds.
    if (scope_.counter && before.counter != after.counter)
        parts_.push_back({Kind::Counter, Category::Buttons, 0, 0, before.counter, after.counter});
    if (scope_.app && !(before.app == after.app))
        parts_.push_back({Kind::App, Category::Buttons, 0, 0, before.app, after.app});
    if (scope_.log && !(before.log == after.log))
        parts_.push_back({Kind::Log, Category::Buttons, 0, 0, before.log, after.log});
    if (scope_.output &&
        (before.outputFolder != after.outputFolder || before.dataSubfolder != after.dataSubfolder))
        parts_.push_back({Kind::Output, Category::Buttons, 0, 0,
                          std::pair(before.outputFolder, before.dataSubfolder),
                          std::pair(after.outputFolder, after.dataSubfolder)});
}

// Changes to the counter, the settings or the output folders alone do not count as changed
// objects.
bool ProjectChange::changedObjects() const {
    return std::any_of(parts_.begin(), parts_.end(), [](const Part& part) {
        return part.kind == Kind::Record || part.kind == Kind::SubSlot || part.kind == Kind::List ||
               part.kind == Kind::ListEntry;
    });
}

void ProjectChange::put(Project& p, bool after) const {
    // The same order serves both directions, because the parts do not overlap: a Record part
    // leaves sub-slots alone, and a list is stored either whole or by entries.
    for (const Part& part : parts_) {
        const Value& v = after ? part.after : part.before;
        switch (part.kind) {
        case Kind::Record:
            visitTable(p, part.category, [&](auto& table) {
                using Rec = typename std::decay_t<decltype(table)>::value_type;
                Rec& target = table.at(part.slot);
                const Rec& kept = std::get<Rec>(std::get<AnyRecord>(v));
                if constexpr (HasSubSlots<Rec>) {
                    // The sub-slots are parts of their own: they stay as they are.
                    auto slots = std::move(subSlots(target));
                    // The stored value is a shell with default sub-slots, so assigning it without
                    // first moving the real ones out would wipe them.
                    target = kept;
                    subSlots(target) = std::move(slots);
                } else {
                    target = kept;
                }
            });
            break;
        case Kind::SubSlot:
            visitTable(p, part.category, [&](auto& table) {
                using Rec = typename std::decay_t<decltype(table)>::value_type;
                // The lambda is compiled for every table, including those without sub-slots.
                // SubSlot parts are made only for sprites and scenes, so the branch is taken
                // whenever one is applied.
                if constexpr (HasSubSlots<Rec>) {
                    auto& slots = subSlots(table.at(part.slot));
                    using Slot = typename std::decay_t<decltype(slots)>::value_type;
                    slots.at(static_cast<std::size_t>(part.index)) = std::get<Slot>(v);
                }
            });
            break;
        case Kind::List:
            p.list(part.category) = std::get<ObjectList>(v);
            break;
        case Kind::ListEntry:
            // Relies on the list having the length it had when compared; a position beyond its end
            // throws.
            p.list(part.category).at(static_cast<std::size_t>(part.index)) = std::get<ListEntry>(v);
            break;
        case Kind::Counter:
            p.NewObjectCounter = std::get<Int16>(v);
            break;
        case Kind::App:
            p.AppSettings = std::get<AppSettingsRec>(v);
            break;
        case Kind::Log:
            p.LogSettings = std::get<LogSettingsRec>(v);
            break;
        case Kind::Output: {
            const auto& [folder, subfolder] = std::get<std::pair<std::string, std::string>>(v);
            p.OutputFolder = folder;
            p.DataSubfolder = subfolder;
            break;
        }
        }
    }
}

void ProjectChange::undo(Project& p) const {
    put(p, false);
}

void ProjectChange::redo(Project& p) const {
    put(p, true);
}

// The two steps are taken back on the project itself, so that the state before the first is
// there to be compared whole with the state after the second.
void ProjectChange::append(const ProjectChange& next, Project& p) {
    // Both scopes are needed, because the first step may not have watched what the second changed.
    // The project must stand as it did after both steps.
    ChangeScope scope = scope_.joined(next.scope_);
    // Taken back in reverse order, then redone below in the original one, which leaves the project
    // where it was. A value that went from 1 to 2 and back to 1 leaves no part in the joined
    // change.
    next.undo(p);
    undo(p);
    const ProjectState before = captureState(p, scope);
    redo(p);
    next.redo(p);
    *this = ProjectChange(before, captureState(p, std::move(scope)));
}

ProjectChange recordChange(Project& p, const ChangeScope& scope,
                           const std::function<void(Project&)>& operation) {
    // The scope has to name in advance every slot the operation will touch, since the earlier
    // values are copied here. If the operation throws, no change is returned and what it had
    // already done stays in the project.
    const ProjectState before = captureState(p, scope);
    operation(p);
    return ProjectChange(before, captureState(p, scope));
}

} // namespace mirelle
