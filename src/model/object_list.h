#pragma once
// A category's object list: which objects exist and in which order they are shown,
// saved and generated. Positions and slot numbers are unrelated.

#include <string>
#include <vector>

namespace mirelle {

struct ListEntry {
    std::string text; // the object's ID, or "New_Object<n>" for one never opened
    int slot = 0;

    bool operator==(const ListEntry&) const = default;
};

using ObjectList = std::vector<ListEntry>;

} // namespace mirelle
