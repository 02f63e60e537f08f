#pragma once
// The project check: what would make the engine misread or miss something, found without
// changing anything. References that name no object of the right kind (or an image whose Bound
// does not fit), IDs used twice, stored paths that name no file below the root folder, pictures
// whose size does not fit their image's cells, log counts that disagree with their filters, and
// texts holding the character the engine's files end them with.

#include "model/project_model.h"

#include <optional>
#include <string>
#include <vector>

namespace mirelle {

inline constexpr int AppSettingsTab = 1;
inline constexpr int LogSettingsTab = 11;

struct Finding {
    int tab = AppSettingsTab; // the main window's tab: the settings' or the object's category
    int entry = -1;           // the object's position in its list; -1 for the settings
    int slot = -1;            // the object's slot; -1 for the settings
    std::string id;           // the object's ID as stored; empty for the settings
    std::string field;        // "Cursor", "Animations(3).ID", "TypeFilterCount"
    std::string problem;      // what is wrong, in words

    bool operator==(const Finding&) const = default;

    // "Buttons", "AppSettings" or "LogSettings", as the JSON layout names them.
    std::string section() const;
    // One line for a report: Buttons "Start" Cursor: no cursor has the ID "arrow2"
    std::string line() const;
};

struct CheckReport {
    std::vector<Finding> findings;   // in tab order, then list order, then field order
    std::optional<std::string> note; // why the stored paths were not looked for, if they were not
};

// Objects claimed and never opened are left out, and do not count as what a reference names.
// Texts are 8-bit, as the project holds them.
CheckReport checkProject(const Project& p);

// The findings as a JSON array (UTF-8), one object per finding with the keys Section, Entry,
// Slot, ID, Field and Problem; Entry, Slot and ID are null for the settings.
std::string findingsAsJson(const std::vector<Finding>& findings);

} // namespace mirelle
