#pragma once
// The small project tests/fixtures/versions/demo.dvb, which has an object of every category, a
// hot spot, a sprite of two animations and a scene of two layers, and edits of it made as the
// editor makes them: a changed field, an object added, removed or moved.

#include "model/object_lists.h"
#include "support/fixture_files.h"
#include "support/read_write.h"
#include "versions/project_document.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace mirelle::testsupport {

inline Project demoProject() {
    return readOk(fixtureBytes("versions/demo.dvb"));
}

using Edit = std::function<void(Project&)>;

inline Project edited(const Edit& edit) {
    Project p = demoProject();
    if (edit)
        edit(p);
    return p;
}

// The project as its file says it: written and read again, then as a document.
inline Document documentOf(const Project& p) {
    const DocumentResult d = projectDocument(readOk(writeOk(p)));
    EXPECT_FALSE(d.error) << *d.error;
    return d.document;
}

inline Document demoDocument(const Edit& edit = {}) {
    return documentOf(edited(edit));
}

// The record listed under id.
template <class Rec>
Rec& object(Project& p, Category c, std::vector<Rec>& table, const std::string& id) {
    const ObjectList& list = p.list(c);
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const ListEntry& e) { return e.text == id; });
    EXPECT_NE(it, list.end()) << id;
    return table.at(static_cast<std::size_t>(it->slot));
}

inline ImageRec& image(Project& p, const std::string& id) {
    return object(p, Category::Images, p.Images, id);
}

// A new opened image appended to the list, as Add Object and a first opening make it.
inline ImageRec& addImage(Project& p, const std::string& id, const std::string& path) {
    const int slot = *claimFreeSlot(p, Category::Images);
    ImageRec& r = p.Images[static_cast<std::size_t>(slot)];
    r = ImageRec{};
    r.InUse = true;
    r.ID = id;
    r.Path = path;
    r.Visible = 1;
    r.Alpha = 255;
    p.list(Category::Images).push_back({id, slot});
    return r;
}

inline void removeObject(Project& p, Category c, const std::string& id) {
    const ObjectList& list = p.list(c);
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const ListEntry& e) { return e.text == id; });
    ASSERT_NE(it, list.end()) << id;
    removeEntry(p, c, static_cast<int>(it - list.begin()));
}

// Moves the entry at from to the place to.
inline void moveEntry(Project& p, Category c, std::size_t from, std::size_t to) {
    ObjectList& list = p.list(c);
    const ListEntry e = list.at(from);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), e);
}

inline AnimationRec& animation(Project& p, std::size_t index) {
    return p.Sprites[0].Animations[index]; // Hero's walk (0) and run (1)
}

} // namespace mirelle::testsupport
