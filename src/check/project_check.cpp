/*
 * Looks through a loaded project for faults and gathers them as findings, leaving the project
 * unchanged. checkProject makes a Checker, whose constructor indexes the objects by ID and
 * resolves the root folder; run() then visits the application settings, the categories and the log
 * settings, which fixes the order of the findings. The index has to be complete first, since a
 * reference may name an object of a category visited later. Field tables drive most checks:
 * checkFields acts on each text field's use, and the checkRecord overloads add what depends on
 * several fields. Finding::line and findingsAsJson turn the results into output.
 */
#include "project_check.h"

#include "fileio/stored_path.h"
#include "model/number_form.h"
#include "model/record_fields.h"
#include "model/text_codec.h"

#include <array>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace mirelle {

namespace {

// "null" and the empty text (a new cursor's image) name nothing.
bool namesNothing(const std::string& s) {
    // The match is exact: "NULL" or "null " counts as an ID and is looked up.
    return s.empty() || s == "null";
}

// A stored text between quotes on one line: control bytes show as "?".
std::string inQuotes(std::string_view bytes) {
    std::string s = "\"";
    // The cast matters where char is signed: a byte such as 0xE9 would be negative, fall below
    // 0x20 and wrongly show as "?".
    for (const char c : bytes)
        s += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    return s + "\"";
}

// The category a layer's ObjectType names.
std::optional<Category> layerCategory(Int16 objectType) {
    // The numbers are also spelled out in the scene check's message about ObjectType, so the two
    // must change together.
    switch (objectType) {
    case 1:
        return Category::Texts;
    case 2:
        return Category::Sprites;
    case 3:
        return Category::Images;
    case 4:
        return Category::Buttons;
    case 5:
        return Category::Music;
    default:
        return std::nullopt;
    }
}

// The object a finding is about, and the sub-record within it ("Animations(3).").
struct Place {
    // An entry of -1 marks a settings record; Finding::line and findingsAsJson test it to leave
    // out the ID or write null.
    int tab = AppSettingsTab;
    int entry = -1;
    int slot = -1;
    // Borrowed from the project, and null for settings; add() copies the text into the finding.
    const std::string* id = nullptr;
    std::string fieldPrefix;
};

// Serves for one run: it refers to the project without owning it, and run() moves the report out.
class Checker {
public:
    explicit Checker(const Project& p)
        : p_(p) {
        for (const Category c : AllCategories)
            indexIds(c);
        // Resolved once, as the stored paths are looked for below it. root_ is used only when
        // rootFound_ is true.
        const ResolvedPath root = resolveRootFolder(p.AppSettings.RootFolder);
        rootFound_ = root.status == PathStatus::Found;
        root_ = root.file;
    }

    CheckReport run() {
        checkAppSettings();
        for (const Category c : AllCategories)
            visitTable(p_, c, [&](const auto& table) { checkCategory(c, table); });
        checkLogSettings();
        // Set only when a path that names something was passed over, so a project without such
        // paths gets no note.
        if (pathsSkipped_) {
            const std::string& root = p_.AppSettings.RootFolder;
            report_.note = namesNothing(root)
                               ? "the project names no root folder, so its paths were not "
                                 "looked for"
                               : "the root folder " + inQuotes(root) +
                                     " is not a folder on this machine, so the project's paths "
                                     "were not looked for";
        }
        // A member is not moved on return by itself; without std::move the whole report would be
        // copied.
        return std::move(report_);
    }

private:
    // The first opened object of each ID, by list order: the one a reference finds.
    void indexIds(Category c) {
        auto& ids = firstOfId_[static_cast<std::size_t>(tabOf(c))];
        const ObjectList& list = p_.list(c);
        for (int entry = 0; entry < static_cast<int>(list.size()); ++entry) {
            const int slot = list[static_cast<std::size_t>(entry)].slot;
            // Slots come from the project's list and may be out of range; using one would read
            // outside the table.
            if (!validSlot(c, slot))
                continue;
            const SlotHeader& h = headerOf(p_, c, slot);
            // try_emplace keeps the entry already there. If entries 0 and 4 share an ID, 0 stays
            // indexed and checkUnique reports 4.
            if (!h.IsNew)
                ids.try_emplace(h.ID, Listed{entry, slot});
        }
    }

    bool validSlot(Category c, int slot) const { return slot >= 0 && slot < slotsOf(c); }

    // `entry` is the position in the list the user sees, `slot` the index into the record table;
    // they need not agree.
    struct Listed {
        int entry = 0;
        int slot = 0;
    };

    // Null when no opened object has the ID. The pointer stays valid because the maps do not
    // change after construction.
    const Listed* find(Category c, const std::string& id) const {
        const auto& ids = firstOfId_[static_cast<std::size_t>(tabOf(c))];
        const auto it = ids.find(id);
        return it == ids.end() ? nullptr : &it->second;
    }

    void add(const Place& at, std::string_view field, std::string problem) {
        Finding f;
        f.tab = at.tab;
        f.entry = at.entry;
        f.slot = at.slot;
        if (at.id != nullptr)
            f.id = *at.id;
        // The prefix brings its own dot: "Animations(3)." and "ID" give "Animations(3).ID".
        f.field = at.fieldPrefix + std::string(field);
        f.problem = std::move(problem);
        report_.findings.push_back(std::move(f));
    }

    template <class Rec> void checkCategory(Category c, const std::vector<Rec>& table) {
        const ObjectList& list = p_.list(c);
        for (int entry = 0; entry < static_cast<int>(list.size()); ++entry) {
            const int slot = list[static_cast<std::size_t>(entry)].slot;
            if (!validSlot(c, slot))
                continue;
            const Rec& r = table[static_cast<std::size_t>(slot)];
            if (r.IsNew)
                continue;
            const Place at{tabOf(c), entry, slot, &r.ID, {}};
            checkRecord(r, at);
        }
    }

    // Images, cursors, texts, fonts, music and sound effects.
    template <class Rec> void checkRecord(const Rec& r, const Place& at) {
        checkFields(r, RecordFields<Rec>, at);
    }

    // A hot spot's line carries no reference: its cursor is written as "null".
    void checkRecord(const ButtonRec& b, const Place& at) {
        // For a hot spot only the first shared field is checked, which leaves the others out of
        // the reference checks.
        checkFields(b, isHotSpot(b) ? SharedButtonFields.first<1>() : RecordFields<ButtonRec>, at);
    }

    // The sprite's own animations are gathered first, for its CurrentAnim.
    void checkRecord(const SpriteRec& s, const Place& at) {
        // The keys are views into the sprite's own animation IDs, which outlive this map. The
        // lowest slot in use wins for a repeated ID.
        std::unordered_map<std::string_view, int> firstSlot;
        for (int k = 0; k < SubSlots; ++k)
            if (const AnimationRec& a = s.Animations[static_cast<std::size_t>(k)]; a.InUse)
                firstSlot.try_emplace(a.ID, k);
        checkFields(s, SpriteFields, at);
        if (!namesNothing(s.CurrentAnim) && !firstSlot.contains(s.CurrentAnim))
            add(at, "CurrentAnim",
                "no animation of this sprite has the ID " + inQuotes(s.CurrentAnim));
        for (int k = 0; k < SubSlots; ++k) {
            const AnimationRec& a = s.Animations[static_cast<std::size_t>(k)];
            if (!a.InUse)
                continue;
            Place anim = at;
            anim.fieldPrefix = "Animations(" + plainForm(k) + ").";
            checkEnding(AnimationFields.front(), a.ID, anim);
            // at() cannot throw, since each animation in use was entered above. With "walk" in
            // slots 0 and 3, slot 0 finds itself and passes, and slot 3 is reported as repeating
            // Animations(0).
            if (const int first = firstSlot.at(a.ID); first != k)
                add(anim, "ID", "Animations(" + plainForm(first) + ") has the same ID");
        }
    }

    void checkRecord(const SceneRec& s, const Place& at) {
        checkFields(s, SceneFields, at);
        for (int k = 0; k < SubSlots; ++k) {
            const LayerRec& l = s.Layers[static_cast<std::size_t>(k)];
            if (!l.InUse || namesNothing(l.ObjectID))
                continue;
            Place layer = at;
            layer.fieldPrefix = "Layers(" + plainForm(k) + ").";
            const auto kind = layerCategory(l.ObjectType);
            // Without a known kind there is no category to search, so only the type is reported.
            // With type 2 the ID is sought among sprites alone; an image of that ID does not
            // count.
            if (!kind)
                add(layer, "ObjectType",
                    plainForm(l.ObjectType) +
                        " names no kind of object (1 text, 2 sprite, 3 image, 4 button, 5 music)");
            else if (find(*kind, l.ObjectID) == nullptr)
                add(layer, "ObjectID", noObject(*kind, l.ObjectID));
        }
    }

    static std::string noObject(Category c, const std::string& id) {
        return "no " + std::string(recordNoun(c)) + " has the ID " + inQuotes(id);
    }

    // The text fields of a run: what the engine's files end them with, and what they name.
    template <class Rec>
    void checkFields(const Rec& r, std::type_identity_t<std::span<const Field<Rec>>> run,
                     const Place& at) {
        // type_identity_t keeps the span out of template deduction: Rec comes from the record
        // alone, and arrays or spans of its fields convert.
        for (const Field<Rec>& f : run) {
            // This test must come before the member pointer f.text is used, as only text fields
            // are read through it.
            if (f.kind != FieldKind::Text)
                continue;
            const std::string& v = r.*f.text;
            checkEnding(f, v, at);
            switch (f.use) {
            case TextUse::Id:
                if (at.fieldPrefix.empty()) // an animation's is checked within its sprite
                    checkUnique(v, at);
                break;
            case TextUse::Reference:
                if (!namesNothing(v) && find(f.refersTo, v) == nullptr)
                    add(at, f.name, noObject(f.refersTo, v));
                break;
            case TextUse::BoundImage:
                checkBoundImage(f.name, v, at);
                break;
            case TextUse::File:
                checkFile(f.name, v, at);
                break;
            case TextUse::Plain:
            case TextUse::OwnAnimation: // by the sprite, which knows its animations
            case TextUse::LayerObject:  // by the layer's ObjectType
                break;
            }
        }
    }

    // The engine reads an ID or a path up to the next blank, and a text ended by "*" up to the
    // first "*". A reference with a blank names an ID with one, which is reported there.
    template <class Rec>
    void checkEnding(const Field<Rec>& f, const std::string& v, const Place& at) {
        if (f.engineEnd == EngineEnd::Star && v.find('*') != std::string::npos)
            add(at, f.name, "holds a \"*\", which ends it in the engine's files");
        // For example, a path "big boss.png" would be read as "big". Only the space character is
        // looked for.
        const bool word = f.use == TextUse::Id || f.use == TextUse::File;
        if (f.engineEnd == EngineEnd::Blank && word && v.find(' ') != std::string::npos)
            add(at, f.name, inQuotes(v) + " holds a blank, which ends it in the engine's files");
    }

    void checkUnique(const std::string& id, const Place& at) {
        // The cast holds only for a category's tab, so this must not be called for a settings
        // place.
        const Listed* first = find(static_cast<Category>(at.tab), id);
        // Only the later entries are reported, each pointing to the first. Entries count from 0
        // and the message from 1: a repeat of entry 0 says "entry 1".
        if (first != nullptr && first->entry != at.entry)
            add(at, "ID", "entry " + plainForm(first->entry + 1) + " of the list has the same ID");
    }

    void checkBoundImage(std::string_view field, const std::string& id, const Place& at) {
        if (namesNothing(id))
            return;
        const Listed* image = find(Category::Images, id);
        if (image == nullptr) {
            add(at, field, noObject(Category::Images, id));
            return;
        }
        // The slot passed validSlot when the image was indexed.
        const Int16 bound = p_.Images[static_cast<std::size_t>(image->slot)].Bound;
        if (bound != 1)
            add(at, field,
                "the image " + inQuotes(id) + " is not bound (Bound is " + plainForm(bound) +
                    "); only bound images serve here");
    }

    void checkFile(std::string_view field, const std::string& path, const Place& at) {
        if (namesNothing(path))
            return;
        if (!rootFound_) {
            pathsSkipped_ = true;
            return;
        }
        // Results are kept by path, so a file used by many objects is resolved once, yet each use
        // of a missing one gets its own finding.
        auto [it, fresh] = resolved_.try_emplace(path);
        if (fresh)
            it->second = resolveStoredPath(path, root_);
        if (it->second.status != PathStatus::Found)
            add(at, field, inQuotes(path) + " " + unresolvedReason(it->second));
    }

    void checkAppSettings() {
        const AppSettingsRec& a = p_.AppSettings;
        const Place at{AppSettingsTab, -1, -1, nullptr, {}};
        checkFields(a, WindowFields, at);
        // The splash fields are checked only while the splash is switched on, so stale values
        // there raise no finding.
        if (a.Splash == 1)
            checkFields(a, SplashFields, at);
        checkFields(a, SoundAndLogFields, at);
    }

    void checkLogSettings() {
        const LogSettingsRec& log = p_.LogSettings;
        const Place at{LogSettingsTab, -1, -1, nullptr, {}};
        // Only the exact value 1 counts as ticked: 1, 0, 1 gives 2, and a stored -1 adds nothing.
        const auto ticked = [](const auto& filters) {
            int n = 0;
            for (const Int16 v : filters)
                n += v == 1 ? 1 : 0;
            return n;
        };
        // A stored 3 with two ticked reads "is 3, but 2 type filters are ticked". The singular is
        // used for 1 alone, so 0 takes the plural.
        const auto compare = [&](std::string_view field, Int16 stored, int actual,
                                 std::string_view one, std::string_view many) {
            if (stored != actual)
                add(at, field,
                    "is " + plainForm(stored) + ", but " + plainForm(actual) + " " +
                        std::string(actual == 1 ? one : many));
        };
        compare("TypeFilterCount", log.TypeFilterCount, ticked(log.TypeFilter),
                "type filter is ticked", "type filters are ticked");
        compare("FileFilterCount", log.FileFilterCount, ticked(log.FileFilter),
                "file filter is ticked", "file filters are ticked");
        compare("CustomFilterCount", log.CustomFilterCount, countInUse(log.CustomFilter),
                "custom filter is in use", "custom filters are in use");
        for (int k = 0; k < CustomFilterSlots; ++k) {
            const CustomFilterRec& f = log.CustomFilter[static_cast<std::size_t>(k)];
            if (!f.InUse)
                continue;
            Place filter = at;
            filter.fieldPrefix = "CustomFilter(" + plainForm(k) + ").";
            checkFields(f, CustomFilterFields, filter);
        }
    }

    const Project& p_;
    // checkUnique turns a tab back into a Category, so tabs and categories must keep the same
    // numbering.
    std::array<std::unordered_map<std::string, Listed>, 11> firstOfId_; // by tab
    bool rootFound_ = false;
    std::filesystem::path root_;
    bool pathsSkipped_ = false;
    std::unordered_map<std::string, ResolvedPath> resolved_;
    CheckReport report_;
};

} // namespace

std::string Finding::section() const {
    // The settings tabs are sorted out first because they are no Category and must not reach the
    // cast.
    if (tab == AppSettingsTab)
        return "AppSettings";
    if (tab == LogSettingsTab)
        return "LogSettings";
    return std::string(tableName(static_cast<Category>(tab)));
}

std::string Finding::line() const {
    std::string s = section();
    if (entry >= 0)
        s += " " + inQuotes(id);
    return s + " " + field + ": " + problem;
}

CheckReport checkProject(const Project& p) {
    return Checker(p).run();
}

std::string findingsAsJson(const std::vector<Finding>& findings) {
    // The ordered type keeps the keys as inserted, and starting from array() makes an empty list
    // print as "[]" instead of null.
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const Finding& f : findings) {
        const bool object = f.entry >= 0;
        nlohmann::ordered_json item;
        item["Section"] = f.section();
        // Settings findings keep the key with a null value, so a reader meets the same six keys in
        // each object.
        item["Entry"] = object ? nlohmann::ordered_json(f.entry) : nullptr;
        item["Slot"] = object ? nlohmann::ordered_json(f.slot) : nullptr;
        // dump() throws on text that is not valid UTF-8, so the project's 8-bit texts are
        // converted first. The problem text needs it too, as it may quote an ID or a path.
        item["ID"] = object ? nlohmann::ordered_json(bytesToUtf8(f.id)) : nullptr;
        item["Field"] = f.field;
        item["Problem"] = bytesToUtf8(f.problem);
        out.push_back(std::move(item));
    }
    return out.dump(2) + "\n";
}

} // namespace mirelle
