/*
 * Turns every text that names something into a Reference by walking the field descriptions of a
 * record, then answers lookups from that flat list. collect finds the record behind a list entry,
 * Collector goes through its fields and those of its used animations or layers, and targetOf
 * decides what a field names. A Reference holds positions (category, slot, sub, fieldIndex)
 * instead of pointers, so referenceText can find the same text again in a project that may be
 * written.
 */
#include "reference_index.h"

#include "number_form.h"
#include "record_fields.h"
#include "scene_layers.h"
#include "text_codec.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

namespace mirelle {

namespace {

// What a text field names in this record: an object of a category, or (true) one of the
// sprite's own animations. Nothing for a field that names nothing.
template <class Rec>
std::optional<std::pair<bool, Category>> targetOf(const Field<Rec>& f, const Rec& r) {
    switch (f.use) {
    case TextUse::Reference:
        return std::pair{false, f.refersTo};
    case TextUse::BoundImage:
        return std::pair{false, Category::Images};
    case TextUse::OwnAnimation:
        // The category only fills the pair here: callers test the flag first and then look in the
        // holding sprite.
        return std::pair{true, Category::Sprites};
    case TextUse::LayerObject:
        // A layer's ObjectType picks the category, so the same ObjectID text can name an image in
        // one layer and a sprite in another. A type that layerCategory does not map makes the text
        // no place. The test is made at compile time because other records have no ObjectType.
        if constexpr (std::is_same_v<Rec, LayerRec>) {
            if (const auto c = layerCategory(r.ObjectType))
                return std::pair{false, *c};
        }
        return std::nullopt;
    case TextUse::Plain:
    case TextUse::Id:
    case TextUse::File:
        break;
    }
    return std::nullopt;
}

// Appends the places of one object to the caller's vector, which it holds by reference and which
// must outlive it. base_ carries what all these places share.
class Collector {
public:
    Collector(std::vector<Reference>& out, Category c, int entry, int slot, const std::string& id)
        : out_(out) {
        base_.category = c;
        base_.entry = entry;
        base_.slot = slot;
        base_.holderId = id;
    }

    template <class Rec> void record(const Rec& r) {
        fields(r, RecordFields<Rec>, Holder::Record, -1, {});
    }

    // For an exact match a plain overload wins over the template, so buttons, sprites and scenes
    // get their own treatment.
    void record(const ButtonRec& b) {
        if (!isHotSpot(b))
            fields(b, RecordFields<ButtonRec>, Holder::Record, -1, {});
    }

    void record(const SpriteRec& s) {
        fields(s, RecordFields<SpriteRec>, Holder::Record, -1, {});
        // Goes by slot and InUse, not by AnimCount, since used slots may have gaps: with slots 0
        // and 5 in use, sub is 0 and then 5.
        for (int k = 0; k < SubSlots; ++k)
            if (const AnimationRec& a = s.Animations[static_cast<std::size_t>(k)]; a.InUse)
                fields(a, RecordFields<AnimationRec>, Holder::Animation, k,
                       "Animations(" + plainForm(k) + ").");
    }

    void record(const SceneRec& s) {
        fields(s, RecordFields<SceneRec>, Holder::Record, -1, {});
        for (int k = 0; k < SubSlots; ++k)
            if (const LayerRec& l = s.Layers[static_cast<std::size_t>(k)]; l.InUse)
                fields(l, RecordFields<LayerRec>, Holder::Layer, k,
                       "Layers(" + plainForm(k) + ").");
    }

private:
    template <class Rec>
    void fields(const Rec& r, std::span<const Field<Rec>> run, Holder holder, int sub,
                const std::string& prefix) {
        for (std::size_t i = 0; i < run.size(); ++i) {
            const Field<Rec>& f = run[i];
            // Only a Text field may be read through f.text. Skipped fields still count in i,
            // because textOf later uses fieldIndex as the position in the full description.
            if (f.kind != FieldKind::Text)
                continue;
            const auto target = targetOf(f, r);
            const std::string& v = r.*f.text;
            if (!target || namesNothing(v))
                continue;
            Reference ref = base_;
            ref.holder = holder;
            ref.sub = sub;
            ref.fieldIndex = static_cast<int>(i);
            ref.field = prefix + std::string(f.name);
            ref.id = v;
            ref.use = f.use;
            ref.namesAnimation = target->first;
            ref.names = target->second;
            out_.push_back(std::move(ref));
        }
    }

    std::vector<Reference>& out_;
    Reference base_;
};

void collect(const Project& p, Category c, int entry, std::vector<Reference>& out) {
    const ObjectList& list = p.list(c);
    if (entry < 0 || entry >= static_cast<int>(list.size()))
        return;
    // The list entry and the slot stored in it are separate numbers, so each is checked before it
    // indexes anything.
    const int slot = list[static_cast<std::size_t>(entry)].slot;
    if (slot < 0 || slot >= slotsOf(c))
        return;
    visitTable(p, c, [&](const auto& table) {
        const auto& r = table[static_cast<std::size_t>(slot)];
        if (r.IsNew || !r.InUse)
            return;
        Collector(out, c, entry, slot, r.ID).record(r);
    });
}

// fieldIndex is not checked: it must come from a Reference made for the same record type.
template <class Rec> std::string& textOf(Rec& r, int fieldIndex) {
    return r.*RecordFields<Rec>[static_cast<std::size_t>(fieldIndex)].text;
}

} // namespace

std::string Reference::place() const {
    return std::string(tableName(category)) + " " + quotedOnOneLine(holderId) + " " + field;
}

std::vector<Reference> referencesIn(const Project& p, Category c, int entry) {
    std::vector<Reference> out;
    collect(p, c, entry, out);
    return out;
}

std::vector<Reference> allReferences(const Project& p) {
    std::vector<Reference> out;
    for (const Category c : AllCategories)
        for (int entry = 0; entry < static_cast<int>(p.list(c).size()); ++entry)
            collect(p, c, entry, out);
    return out;
}

// The project is kept by reference and must outlive the index, while all_ is a copy taken here
// that does not follow later edits.
ReferenceIndex::ReferenceIndex(const Project& p)
    : p_(p)
    , names_(p)
    , all_(allReferences(p)) {}

std::optional<ListedObject> ReferenceIndex::target(const Reference& r) const {
    if (!r.namesAnimation)
        return names_.find(r.names, r.id);
    // The search stays within the holding sprite, so two sprites may each have an animation "Walk"
    // without being mixed up.
    const auto anim = findAnimation(p_.Sprites.at(static_cast<std::size_t>(r.slot)), r.id);
    if (!anim)
        return std::nullopt;
    return ListedObject{-1, *anim};
}

std::vector<Reference> ReferenceIndex::to(Category c, int slot) const {
    std::vector<Reference> out;
    for (const Reference& r : all_) {
        if (r.namesAnimation || r.names != c)
            continue;
        // Compares the slot the name leads to, not the text. If slots 2 and 7 both hold the ID
        // "Logo" and the lookup finds slot 2, asking for slot 7 returns nothing.
        if (const auto t = target(r); t && t->slot == slot)
            out.push_back(r);
    }
    return out;
}

std::vector<Reference> ReferenceIndex::toAnimation(int sprite, int animation) const {
    std::vector<Reference> out;
    for (const Reference& r : all_) {
        if (!r.namesAnimation || r.category != Category::Sprites || r.slot != sprite)
            continue;
        if (const auto t = target(r); t && t->slot == animation)
            out.push_back(r);
    }
    return out;
}

// Collects the whole project on each call; for several questions, one ReferenceIndex does that
// work once.
std::vector<Reference> referencesTo(const Project& p, Category c, int slot) {
    return ReferenceIndex(p).to(c, slot);
}

std::vector<Reference> referencesToAnimation(const Project& p, int sprite, int animation) {
    const SpriteRec& s = p.Sprites.at(static_cast<std::size_t>(sprite));
    int entry = -1;
    const ObjectList& list = p.list(Category::Sprites);
    // The first list entry wins: if entries 2 and 5 both point at the sprite, entry becomes 2. It
    // stays -1 for an unlisted sprite, which still gets its places because Collector is called
    // directly, without collect's checks.
    for (int k = 0; k < static_cast<int>(list.size()); ++k)
        if (list[static_cast<std::size_t>(k)].slot == sprite && entry < 0)
            entry = k;
    std::vector<Reference> all;
    Collector(all, Category::Sprites, entry, sprite, s.ID).record(s);
    std::vector<Reference> out;
    for (Reference& r : all)
        if (r.namesAnimation && findAnimation(s, r.id) == animation)
            out.push_back(std::move(r));
    return out;
}

std::string& referenceText(Project& p, const Reference& r) {
    // The explicit reference return type is needed: a deduced one would give back a copy, not the
    // text inside the project.
    return visitTable(p, r.category, [&](auto& table) -> std::string& {
        auto& rec = table.at(static_cast<std::size_t>(r.slot));
        using Rec = std::remove_cvref_t<decltype(rec)>;
        switch (r.holder) {
        case Holder::Record:
            return textOf(rec, r.fieldIndex);
        case Holder::Animation:
            // The lambda is compiled for every table, and only SpriteRec has Animations. A
            // Reference whose holder does not fit its category leaves the switch and reaches the
            // throw.
            if constexpr (std::is_same_v<Rec, SpriteRec>)
                return textOf(rec.Animations.at(static_cast<std::size_t>(r.sub)), r.fieldIndex);
            break;
        case Holder::Layer:
            if constexpr (std::is_same_v<Rec, SceneRec>)
                return textOf(rec.Layers.at(static_cast<std::size_t>(r.sub)), r.fieldIndex);
            break;
        }
        throw std::logic_error("a reference held where its category holds none");
    });
}

// Collect refs before the object itself gets its new ID, since places are matched to it by the old
// one. The id kept in each Reference stays the old text.
void renameReferences(Project& p, std::span<const Reference> refs, const std::string& newId) {
    for (const Reference& r : refs)
        referenceText(p, r) = newId;
}

std::vector<std::pair<Category, int>> holdersOf(std::span<const Reference> refs) {
    std::vector<std::pair<Category, int>> out;
    for (const Reference& r : refs) {
        // Category and slot together identify a record: places in Buttons 4, Scenes 1 and Scenes 1
        // give two pairs.
        const std::pair holder{r.category, r.slot};
        if (std::find(out.begin(), out.end(), holder) == out.end())
            out.push_back(holder);
    }
    return out;
}

} // namespace mirelle
