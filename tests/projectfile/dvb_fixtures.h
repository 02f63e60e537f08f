#pragma once
// Fixture files of the project file tests and the projects they were built from.

#include "model/project_model.h"

#include <string>

namespace mirelle::test {

// The bytes of tests/fixtures/projectfile/<name>; fails the test when missing.
std::string fixture(const std::string& name);

// A project fresh from the New command, with its file names set.
Project newProject(const std::string& name, const std::string& path, const std::string& output);

// Puts an opened object into slot and appends its entry to the list.
template <class Rec>
Rec& place(Project& p, Category c, std::vector<Rec>& table, int slot, const std::string& id) {
    Rec& r = table.at(static_cast<std::size_t>(slot));
    r.InUse = true;
    r.IsNew = false;
    r.ID = id;
    p.list(c).push_back({id, slot});
    return r;
}

} // namespace mirelle::test
