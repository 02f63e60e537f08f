/*
 * Turns the IDs that records store into slot numbers by linear search, objects through their
 * category's list and animations straight through the sprite's table.
 */
#include "object_lookup.h"

namespace mirelle {

namespace {

bool namesNone(std::string_view id) {
    return id.empty() || id == "null";
}

} // namespace

std::optional<int> findObject(const Project& p, Category c, std::string_view id) {
    if (namesNone(id))
        return std::nullopt;
    for (const ListEntry& e : p.list(c)) {
        const SlotHeader& h = headerOf(p, c, e.slot);
        if (h.InUse && !h.IsNew && h.ID == id)
            return e.slot;
    }
    return std::nullopt;
}

std::optional<int> findAnimation(const SpriteRec& s, std::string_view id) {
    if (namesNone(id))
        return std::nullopt;
    // A freed slot keeps its old ID, so without the InUse test a dropped animation could still be
    // found.
    for (int slot = 0; slot < static_cast<int>(s.Animations.size()); ++slot)
        if (s.Animations[slot].InUse && s.Animations[slot].ID == id)
            return slot;
    return std::nullopt;
}

} // namespace mirelle
