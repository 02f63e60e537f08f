#pragma once
// The differences between two versions of a project, by object and field: objects matched by
// ID within their category and animations within their sprite, layers, frames and filters by
// place, a list entry that changed its place as a move.

#include "project_document.h"

#include <string>
#include <vector>

namespace mirelle {

enum class ChangeKind { Changed, Added, Removed, Moved };

struct Change {
    ChangeKind kind = ChangeKind::Changed;
    Place place;
    bool object = false; // an object matched by ID, added or removed whole
    Document before{};   // the value on each side, null on the side that has none
    Document after{};
    int from = -1, to = -1; // a move: the places in the old list and in the new

    // Images "Logo" CellWidth: 64 → 128
    std::string line() const;
};

// Nothing for documents of the same project; otherwise each change once, in list order.
std::vector<Change> diffDocuments(const Document& before, const Document& after);

// The changes as a JSON array of objects: Change (changed, added, removed, moved), Path, and
// Before and After, or From and To for a move.
std::string changesAsJson(const std::vector<Change>& changes);

} // namespace mirelle
