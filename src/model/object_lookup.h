#pragma once
// Which object a reference finds: the first object of the category's list, in list order,
// that has been opened and carries the ID. Objects claimed and never opened are found by no
// reference, as no picker offers them.

#include "project_model.h"

#include <optional>
#include <string_view>

namespace mirelle {

// The slot of the object the ID names, or nullopt ("null" and the empty text name none).
std::optional<int> findObject(const Project& p, Category c, std::string_view id);

// The animation of the sprite that the ID names (the sprite's own animations in use, by slot).
std::optional<int> findAnimation(const SpriteRec& s, std::string_view id);

} // namespace mirelle
