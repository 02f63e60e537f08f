#pragma once
// Projects for tests: one fresh from the New command, and opened objects placed in it.

#include "model/project_model.h"

#include <string>
#include <vector>

namespace mirelle::testsupport {

// A project fresh from the New command, not yet saved.
inline Project freshProject(const std::string& name = "My Project") {
    Project p;
    p.ProjectOpen = true;
    p.ProjectName = name;
    resetAppSettingsForNew(p.AppSettings);
    InitData(p);
    return p;
}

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

} // namespace mirelle::testsupport
