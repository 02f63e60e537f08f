#pragma once
// A project as a tree of values in the JSON layout (docs/project-json.md), which diff, merge,
// show and the field paths walk. The layout itself walks the field descriptions, so a field
// described there is compared, merged, shown and set without being named here.
//
// The tree has three kinds of lists: objects matched by ID (the nine categories and a sprite's
// animations), entries matched by place (layers, custom filters, frames, the log filters), and
// the values of a record's fields.

#include "model/project_model.h"
#include "projectfile/project_json.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelle {

// Keeps the members in the layout's order, so that every listing follows it.
using Document = nlohmann::ordered_json;

struct DocumentResult {
    Document document;
    std::optional<std::string> error;
};

// The project as its JSON document.
DocumentResult projectDocument(const Project& p);

// The project a document describes, or what import finds wrong with it (each problem led by
// the JSON path of its value). Texts are held to what project files hold unless told to hold
// them to what the editor makes, as a value typed in is.
std::vector<std::string> documentProject(const Document& d, Project& into,
                                         TextLines lines = TextLines::AsInTheFiles);

// Members that are no field of their own: the layout's name and version, and an object's slot,
// which a project file gives by its place in the list.
bool isBookkeeping(std::string_view member);

// Whether the list's entries are objects matched by ID (rather than entries matched by place).
bool matchedById(const Document& list);

// The IDs of a list matched by ID, each with its occurrence (0 for the first object with that
// ID, 1 for the second...), so that IDs used twice are matched in turn.
struct ObjectKey {
    std::string id;
    int occurrence = 0;
    bool operator==(const ObjectKey&) const = default;
    auto operator<=>(const ObjectKey&) const = default;
};
std::vector<ObjectKey> objectKeys(const Document& list);

// How an object of a list matched by ID is named in a path: its ID, or "#" and its slot when
// another object of the list has the same ID. slotOf gives the slot of the entry at a place.
int slotOf(const Document& list, std::size_t place);

// A value as the listings show it: texts in double quotes, numbers plain, a layer as its
// category and ID (Sprites "hero"), an entry of one field as that field's value.
std::string valueText(const Document& v);

// Where a value stands: as the path that get and set take (/Images/Logo/CellWidth) and in the
// words of the listings (Images "Logo" CellWidth).
struct Place {
    std::string path;
    std::string words;

    Place member(std::string_view name) const;
    // An object of a list matched by ID; named by its slot too when its ID is shared.
    Place object(const std::string& id, std::optional<int> sharedSlot) const;
    Place entry(std::size_t index) const;
};

// A step of a path as typed: "~" and "/" escaped as in a JSON Pointer.
std::string escapedStep(std::string_view step);

// The entries of a list that the places of another reach: the places of the longest run of
// shared keys kept in order. The others moved.
std::vector<bool> keptInOrder(const std::vector<std::size_t>& placesElsewhere);

} // namespace mirelle
