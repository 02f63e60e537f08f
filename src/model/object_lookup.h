#pragma once
// Which object a reference finds: the first object of the category's list, in list order,
// that has been opened and carries the ID. Objects claimed and never opened are found by no
// reference, as no picker offers them. Every look-up of an ID (the previews, the check, the
// reference index) goes through this rule.

#include "project_model.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace mirelle {

// "null" and the empty text (a new cursor's image) name nothing.
inline bool namesNothing(std::string_view id) {
    return id.empty() || id == "null";
}

// The slot of the object the ID names, or nullopt ("null" and the empty text name none).
std::optional<int> findObject(const Project& p, Category c, std::string_view id);

// The animation of the sprite that the ID names (the sprite's own animations in use, by slot).
std::optional<int> findAnimation(const SpriteRec& s, std::string_view id);

// An object as a list shows it: its position there and its slot.
struct ListedObject {
    int entry = 0;
    int slot = 0;

    bool operator==(const ListedObject&) const = default;
};

// The objects every ID of a project names, looked up once for many questions: the answers of
// findObject, with the list position. Valid while the project's lists and IDs stay as they were.
class ObjectNames {
public:
    explicit ObjectNames(const Project& p);

    // The object a reference with this text names.
    std::optional<ListedObject> find(Category c, std::string_view id) const;
    // The first opened object that carries the ID, even "null" (which no reference names): the
    // one another object with the same ID is told apart from.
    std::optional<ListedObject> firstWithId(Category c, std::string_view id) const;

private:
    // By tab; a transparent hash would save a string per look-up, which no caller needs.
    std::array<std::unordered_map<std::string, ListedObject>, 11> byTab_;
};

} // namespace mirelle
