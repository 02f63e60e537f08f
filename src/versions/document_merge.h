#pragma once
// Three versions of a project merged by object and field, as a merge driver does: a change made
// on one side only is taken, the same change made on both sides is one change. The same field
// changed differently, an object removed on one side and changed on the other, two different
// objects added with the same ID and an object moved to different places are conflicts: the
// merge keeps ours for them and lists them.

#include "project_document.h"

#include <string>
#include <vector>

namespace mirelle {

struct Conflict {
    Place place;
    std::string what; // "64 in ours, 128 in theirs (32 before); kept ours"

    std::string line() const { return place.words + ": " + what; }
};

struct MergeResult {
    Document merged;
    std::vector<Conflict> conflicts;
};

// base is null when the versions have no common one (both sides added the file): every object
// is then added on both sides.
MergeResult mergeDocuments(const Document* base, const Document& ours, const Document& theirs);

} // namespace mirelle
