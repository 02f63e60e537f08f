#pragma once
// Objects on the clipboard: Copy writes the selected objects, with every object they name, as
// a document of the JSON layout holding only them; Paste puts such a document's objects into
// a project under IDs of their own, the places among them following their new names.

#include "model/project_change.h"
#include "model/project_model.h"
#include "project_writer.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirelle {

// The clipboard's own type for the document; plain JSON text goes beside it.
inline constexpr std::string_view ObjectsMimeType = "application/x-mirelle-objects+json";

// The objects at the category's entries and, as far as their places lead, the objects they
// name, in list order and their own slots.
SerializeResult objectsToJson(const Project& p, Category c, std::span<const int> entries);

// Reads a clipboard document into `into` (a fresh project). Returns why it holds no objects of
// Mirelle's, empty when it does.
std::string objectsFromJson(std::string_view document, Project& into);

// What a paste touches: the lists of the categories pasted into and the slots it will fill.
ChangeScope pasteScope(const Project& p, const Project& objects);

struct PasteResult {
    std::string refusal;                         // why nothing was pasted; empty when pasted
    std::vector<std::string> unresolved;         // places naming nothing in the project
    std::vector<std::pair<Category, int>> added; // the new entries' positions
};

// Pastes every listed object: an ID the project's objects of the category already carry is
// renamed as Duplicate renames ("Logo_2"), and the places among the pasted objects name the
// new IDs. A place naming an object outside them is left as it is and listed when it names
// nothing in the project. When the objects do not all fit, nothing is pasted.
PasteResult pasteObjects(Project& p, Project objects);

// The message after a paste that left places naming nothing; empty when there are none.
std::string unresolvedMessage(std::span<const std::string> places);

} // namespace mirelle
