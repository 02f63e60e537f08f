/*
 * Turns files into listed project objects. For each file addObjectsFromFiles claims a slot, opens
 * it, derives a free ID, fills the record and only then lists it, so that the next file's uniqueId
 * sees the ID just given. slotsForFiles works out slots without changing the project.
 */
#include "asset_import.h"

#include "defaults.h"
#include "object_lists.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace mirelle {

namespace {

// Taken unsigned, bytes from 0x80 up fail the first test; as signed chars they would be negative
// and count as blanks.
bool endsId(unsigned char ch) {
    return ch <= ' ' || ch == 0x7F || ch == '"' || ch == '*';
}

// Clamping turns 40000 into 32767, where a bare cast would give a negative size.
Int16 asInt16(int v) {
    return static_cast<Int16>(std::clamp<int>(v, 0, std::numeric_limits<Int16>::max()));
}

void fill(ImageRec& r, const AssetFile& f) {
    r.Path = f.path;
    r.CellWidth = asInt16(f.width);
    r.CellHeight = asInt16(f.height);
}

void fill(SoundRec& r, const AssetFile& f) {
    r.Path = f.path;
}

} // namespace

bool takesFiles(Category c) {
    return c == Category::Images || c == Category::Music || c == Category::SFX;
}

std::string idFromFileName(std::string_view name) {
    std::string id(name);
    std::replace_if(
        id.begin(), id.end(), [](char ch) { return endsId(static_cast<unsigned char>(ch)); }, '_');
    return id.empty() ? "Enter_ID" : id;
}

std::string uniqueId(const Project& p, Category c, const std::string& id) {
    std::unordered_set<std::string> taken;
    for (const ListEntry& e : p.list(c))
        if (const SlotHeader& h = headerOf(p, c, e.slot); !h.IsNew) // one never opened has none
            taken.insert(h.ID);
    if (!taken.contains(id))
        return id;
    // With "hero" and "hero_2" taken, n = 3 gives "hero_3".
    for (int n = 2;; ++n)
        if (std::string candidate = id + "_" + std::to_string(n); !taken.contains(candidate))
            return candidate;
}

// The room is held at 0 or more before the cast, because a negative difference would wrap to a
// huge unsigned count.
std::vector<int> slotsForFiles(const Project& p, Category c, std::size_t files) {
    // As claimFreeSlot would hand them out one after the other.
    const std::size_t room = static_cast<std::size_t>(
        std::max<int>(capacityOf(c) - static_cast<int>(p.list(c).size()), 0));
    std::vector<int> slots;
    for (int slot = 0; slot < slotsOf(c) && slots.size() < std::min(files, room); ++slot) {
        const SlotHeader& h = headerOf(p, c, slot);
        if (!h.InUse && !h.IsNew)
            slots.push_back(slot);
    }
    return slots;
}

std::vector<int> addObjectsFromFiles(Project& p, Category c, const std::vector<AssetFile>& files) {
    std::vector<int> rows;
    if (!takesFiles(c))
        return rows;
    for (const AssetFile& f : files) {
        const auto slot = claimFreeSlot(p, c);
        if (!slot)
            break;
        openForEditing(p, c, *slot);
        const std::string id = uniqueId(p, c, idFromFileName(f.name));
        visitTable(p, c, [&](auto& table) {
            auto& r = table.at(static_cast<std::size_t>(*slot));
            r.ID = id;
            // Lets the lambda compile for record types that have no fill overload.
            if constexpr (requires { fill(r, f); })
                fill(r, f);
        });
        appendEntry(p, c, id, *slot);
        rows.push_back(static_cast<int>(p.list(c).size()) - 1);
    }
    return rows;
}

} // namespace mirelle
