#include "project_check.h"

#include "fileio/picture_header.h"
#include "fileio/stored_path.h"
#include "model/cell_grid.h"
#include "model/number_form.h"
#include "model/one_line_text.h"
#include "model/record_fields.h"
#include "model/reference_index.h"
#include "model/scene_layers.h"
#include "model/text_codec.h"

#include <array>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace mirelle {

namespace {

std::string inQuotes(std::string_view bytes) {
    return quotedOnOneLine(bytes);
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

class Checker {
public:
    explicit Checker(const Project& p)
        : p_(p)
        , index_(p) {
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
    bool validSlot(Category c, int slot) const { return slot >= 0 && slot < slotsOf(c); }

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
            checkRecord(r, at, referencesIn(p_, c, entry));
        }
    }

    // Images, cursors, texts, fonts, music and sound effects. What a record names comes after
    // its other texts in every record's fields, so the findings stay in field order.
    template <class Rec>
    void checkRecord(const Rec& r, const Place& at, const std::vector<Reference>& refs) {
        checkFields(r, RecordFields<Rec>, at);
        for (const Reference& ref : refs)
            checkReference(ref, at);
    }

    void checkRecord(const ImageRec& r, const Place& at, const std::vector<Reference>& refs) {
        checkFields(r, RecordFields<ImageRec>, at);
        for (const Reference& ref : refs)
            checkReference(ref, at);
        checkPictureSize(r, at);
    }

    // A hot spot's line carries no reference: its cursor is written as "null".
    void checkRecord(const ButtonRec& b, const Place& at, const std::vector<Reference>& refs) {
        checkFields(b, isHotSpot(b) ? SharedButtonFields.first<1>() : RecordFields<ButtonRec>, at);
        for (const Reference& ref : refs)
            checkReference(ref, at);
    }

    void checkRecord(const SpriteRec& s, const Place& at, const std::vector<Reference>& refs) {
        checkFields(s, SpriteFields, at);
        for (const Reference& ref : refs)
            if (ref.holder == Holder::Record)
                checkReference(ref, at);
        std::unordered_map<std::string_view, int> firstSlot;
        for (int k = 0; k < SubSlots; ++k)
            if (const AnimationRec& a = s.Animations[static_cast<std::size_t>(k)]; a.InUse)
                firstSlot.try_emplace(a.ID, k);
        for (int k = 0; k < SubSlots; ++k) {
            const AnimationRec& a = s.Animations[static_cast<std::size_t>(k)];
            if (!a.InUse)
                continue;
            Place anim = at;
            anim.fieldPrefix = "Animations(" + plainForm(k) + ").";
            checkText(AnimationFields.front(), a.ID, anim);
            if (const int first = firstSlot.at(a.ID); first != k)
                add(anim, "ID", "Animations(" + plainForm(first) + ") has the same ID");
            for (const Reference& ref : refs)
                if (ref.holder == Holder::Animation && ref.sub == k)
                    checkReference(ref, at);
        }
    }

    // A layer whose ObjectType names no kind of object names nothing the index could follow.
    void checkRecord(const SceneRec& s, const Place& at, const std::vector<Reference>& refs) {
        checkFields(s, SceneFields, at);
        for (const Reference& ref : refs)
            if (ref.holder == Holder::Record)
                checkReference(ref, at);
        for (int k = 0; k < SubSlots; ++k) {
            const LayerRec& l = s.Layers[static_cast<std::size_t>(k)];
            if (!l.InUse)
                continue;
            Place layer = at;
            layer.fieldPrefix = "Layers(" + plainForm(k) + ").";
            checkText(LayerFields.front(), l.ObjectID, layer);
            if (l.ObjectID.empty())
                add(layer, "ObjectID", "is empty; a layer names the object it shows");
            if (namesNothing(l.ObjectID))
                continue;
            if (!layerCategory(l.ObjectType))
                add(layer, "ObjectType",
                    plainForm(l.ObjectType) +
                        " names no kind of object (1 text, 2 sprite, 3 image, 4 button, 5 music)");
            for (const Reference& ref : refs)
                if (ref.holder == Holder::Layer && ref.sub == k)
                    checkReference(ref, at);
        }
    }

    static std::string noObject(Category c, const std::string& id) {
        return "no " + std::string(recordNoun(c)) + " has the ID " + inQuotes(id);
    }

    // The text fields of a run but those that name something: what the engine's files end
    // them with, and for IDs and paths whether they are what they should be.
    template <class Rec>
    void checkFields(const Rec& r, std::type_identity_t<std::span<const Field<Rec>>> run,
                     const Place& at) {
        for (const Field<Rec>& f : run) {
            if (f.kind != FieldKind::Text)
                continue;
            const std::string& v = r.*f.text;
            checkText(f, v, at);
            switch (f.use) {
            case TextUse::Id:
                if (at.fieldPrefix.empty()) // an animation's is checked within its sprite
                    checkUnique(v, at);
                break;
            case TextUse::File:
                checkFile(f.name, v, at);
                break;
            case TextUse::Plain:
            case TextUse::Reference: // these four from the reference index
            case TextUse::BoundImage:
            case TextUse::OwnAnimation:
            case TextUse::LayerObject:
                break;
            }
        }
    }

    // What a text may not hold: a line break where it has one line, and nothing at all where
    // it is an object's ID; then what the engine's files end it with.
    template <class Rec>
    void checkText(const Field<Rec>& f, const std::string& v, const Place& at) {
        if (!f.multiLine && holdsLineBreak(v))
            add(at, f.name, "holds a line break, which splits its line in the engine's files");
        if (f.use == TextUse::Id && v.empty())
            add(at, f.name, "is empty; every object needs an ID");
        checkEnding(f, v, at);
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
        const auto first = index_.names().firstWithId(static_cast<Category>(at.tab), id);
        if (first && first->entry != at.entry)
            add(at, "ID", "entry " + plainForm(first->entry + 1) + " of the list has the same ID");
    }

    // A place that names nothing of its kind, or an image whose Bound does not fit.
    void checkReference(const Reference& ref, const Place& at) {
        const auto target = index_.target(ref);
        if (!target) {
            add(at, ref.field,
                ref.namesAnimation ? "no animation of this sprite has the ID " + inQuotes(ref.id)
                                   : noObject(ref.names, ref.id));
            return;
        }
        const bool layerImage = ref.use == TextUse::LayerObject && ref.names == Category::Images;
        if (ref.use != TextUse::BoundImage && !layerImage)
            return;
        const Int16 bound = p_.Images[static_cast<std::size_t>(target->slot)].Bound;
        if (layerImage) { // the scene editor offers only images whose Bound is 0
            if (bound != 0)
                add(at, ref.field,
                    "the image " + inQuotes(ref.id) + " is bound (Bound is " + plainForm(bound) +
                        "); a layer shows only images whose Bound is 0");
            return;
        }
        if (bound != 1)
            add(at, ref.field,
                "the image " + inQuotes(ref.id) + " is not bound (Bound is " + plainForm(bound) +
                    "); only bound images serve here");
    }

    // The engine finds files below the root folder: a path that leads away from it by its
    // words is reported wherever the check runs.
    void checkFile(std::string_view field, const std::string& path, const Place& at) {
        if (namesNothing(path))
            return;
        switch (placeOfStoredPath(path)) {
        case PathPlace::Absolute:
            add(at, field, inQuotes(path) + " is an absolute path, not one below the root folder");
            return;
        case PathPlace::ClimbsOut:
            add(at, field, inQuotes(path) + " climbs out of the root folder with \"..\"");
            return;
        case PathPlace::BelowRoot:
            break;
        }
        if (!rootFound_) {
            pathsSkipped_ = true;
            return;
        }
        auto [it, fresh] = resolved_.try_emplace(path);
        if (fresh)
            it->second = resolveStoredPath(path, root_);
        if (it->second.status != PathStatus::Found)
            add(at, field, inQuotes(path) + " " + unresolvedReason(it->second));
    }

    static std::string bySize(int width, int height) {
        return plainForm(width) + " by " + plainForm(height);
    }

    // The picture an image names, where it was found, is cut into the image's cells as the
    // image editor's preview cuts it: a strip at an edge that is no whole cell, or a cell larger
    // than the picture, is a picture that does not fit. Only the header is read.
    void checkPictureSize(const ImageRec& r, const Place& at) {
        const auto found = resolved_.find(r.Path);
        if (found == resolved_.end() || found->second.status != PathStatus::Found ||
            !namesPictureFormat(r.Path))
            return;
        const std::string file = found->second.file.string();
        auto [it, fresh] = headers_.try_emplace(file);
        if (fresh)
            it->second = readPictureHeader(file);
        const PictureHeader& header = it->second;
        const std::string picture = "the picture " + inQuotes(r.Path);
        if (!header.known()) {
            add(at, "Path", inQuotes(r.Path) + " gives no picture size: " + header.problem);
            return;
        }
        const GridCut cut = gridOfCellSize(r.CellWidth, r.CellHeight);
        if (cut.first <= 0 || cut.second <= 0)
            return; // no cells are asked for, so none can miss the picture
        const CellGrid grid = cellGrid(cut, header.width, header.height);
        if (grid.empty()) {
            add(at, r.CellWidth > header.width ? "CellWidth" : "CellHeight",
                "a cell of " + bySize(r.CellWidth, r.CellHeight) + " is larger than " + picture +
                    " (" + bySize(header.width, header.height) + " pixels)");
            return;
        }
        const CellLeftover left = cellLeftover(grid, header.width, header.height);
        if (!left.any())
            return;
        add(at, left.right > 0 ? "CellWidth" : "CellHeight",
            picture + " is " + bySize(header.width, header.height) +
                " pixels: " + plainForm(left.right) + (left.right == 1 ? " pixel" : " pixels") +
                " at the right and " + plainForm(left.bottom) +
                " at the bottom are in no cell of " + bySize(r.CellWidth, r.CellHeight));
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
    ReferenceIndex index_; // what each place names, and the first object of each ID
    bool rootFound_ = false;
    std::filesystem::path root_;
    bool pathsSkipped_ = false;
    std::unordered_map<std::string, ResolvedPath> resolved_;
    std::unordered_map<std::string, PictureHeader> headers_; // by the file found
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
