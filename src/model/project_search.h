#pragma once
// Find in Project: every text a project holds that contains what was asked for, ignoring case.
// It walks the text fields record_fields.h describes (IDs, the names an object uses, contents,
// captions, paths, filter names) of the objects, a sprite's animations, a scene's layers, the
// application settings and the custom log filters, so that a field added there is searched
// without another list. Left out as the files leave them out: objects claimed and never
// opened, a hot spot's button fields, animations and layers not in use.

#include "project_model.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirelle {

// One text that holds the words.
struct SearchHit {
    int tab = 1;        // the main window's tab: 1 the application, 11 the log settings
    int entry = -1;     // the object's position in its list; -1 for the settings
    int slot = -1;      // the object's slot, or the custom filter's
    std::string id;     // the object's ID as stored; empty for the settings
    std::string field;  // "Content", "Animations(3).ID", "CustomFilter(2).Name"
    std::string text;   // the field's text as stored
    std::size_t at = 0; // where the words start in it

    bool operator==(const SearchHit&) const = default;

    // Texts "Intro" Content: ...the door opens... (8-bit, as stored)
    std::string line() const;
};

struct SearchResult {
    std::vector<SearchHit> hits; // the first `limit`, by tab, list order and field order
    std::size_t total = 0;       // every text found, those past the limit too
};

// Case is ignored for the letters of the files' code page (Windows-1252). Empty words find
// nothing.
SearchResult searchProject(const Project& p, std::string_view words, std::size_t limit);

// The words' position in the text, case ignored as above; npos when it does not hold them.
std::size_t findIgnoringCase(std::string_view text, std::string_view words);

} // namespace mirelle
