/*
 * Resolves IDs to slots, either by walking a list for a single question or through ObjectNames,
 * which walks each list once and answers from a map. Both keep the first match in list order and
 * both filter entries through nameable, so they agree when two objects share an ID.
 */
#include "object_lookup.h"

namespace mirelle {

namespace {

// A listed slot that a reference can name: within the table and opened at least once.
const SlotHeader* nameable(const Project& p, Category c, int slot) {
    // The range is tested before the header is read, so an entry with a slot outside the table is
    // skipped.
    if (slot < 0 || slot >= slotsOf(c))
        return nullptr;
    const SlotHeader& h = headerOf(p, c, slot);
    return h.InUse && !h.IsNew ? &h : nullptr;
}

} // namespace

std::optional<int> findObject(const Project& p, Category c, std::string_view id) {
    if (namesNothing(id))
        return std::nullopt;
    for (const ListEntry& e : p.list(c)) {
        const SlotHeader* h = nameable(p, c, e.slot);
        if (h != nullptr && h->ID == id)
            return e.slot;
    }
    return std::nullopt;
}

std::optional<int> findAnimation(const SpriteRec& s, std::string_view id) {
    if (namesNothing(id))
        return std::nullopt;
    // Slot order decides between animations with equal IDs. Only InUse is tested here, not IsNew.
    for (int slot = 0; slot < static_cast<int>(s.Animations.size()); ++slot)
        if (s.Animations[slot].InUse && s.Animations[slot].ID == id)
            return slot;
    return std::nullopt;
}

ObjectNames::ObjectNames(const Project& p) {
    for (const Category c : AllCategories) {
        auto& ids = byTab_[static_cast<std::size_t>(tabOf(c))];
        const ObjectList& list = p.list(c);
        for (int entry = 0; entry < static_cast<int>(list.size()); ++entry) {
            const int slot = list[static_cast<std::size_t>(entry)].slot;
            if (const SlotHeader* h = nameable(p, c, slot))
                ids.try_emplace(h->ID, ListedObject{entry, slot}); // the first one stays
        }
    }
}

std::optional<ListedObject> ObjectNames::find(Category c, std::string_view id) const {
    if (namesNothing(id))
        return std::nullopt;
    // The map also holds an object whose ID is "null". The test above hides it from references,
    // while firstWithId still finds it.
    return firstWithId(c, id);
}

std::optional<ListedObject> ObjectNames::firstWithId(Category c, std::string_view id) const {
    const auto& ids = byTab_[static_cast<std::size_t>(tabOf(c))];
    const auto it = ids.find(std::string(id));
    if (it == ids.end())
        return std::nullopt;
    return it->second;
}

} // namespace mirelle
