#pragma once
// What a scene layer can show: a text, a sprite, an image, a button or a music track. A
// layer's ObjectType is its category's place in this table plus one, which is also the
// order of the scene editor's category picker and the number the engine reads.

#include "editor_rules.h"

#include <array>
#include <optional>
#include <string_view>

namespace mirelle {

struct LayerCategory {
    std::string_view caption;
    Category category;
    CandidateFilter filter; // a layer shows only images that are not bound
};

inline constexpr std::array<LayerCategory, 5> LayerCategories = {{
    {"Texts", Category::Texts, CandidateFilter::All},
    {"Sprites", Category::Sprites, CandidateFilter::All},
    {"Images", Category::Images, CandidateFilter::UnboundImages},
    {"Buttons", Category::Buttons, CandidateFilter::All},
    {"Music", Category::Music, CandidateFilter::All},
}};

// The caption of the layer's category; empty for a type that no category has (read from a
// file).
constexpr std::string_view layerTypeName(Int16 objectType) {
    if (objectType < 1 || objectType > static_cast<int>(LayerCategories.size()))
        return {};
    return LayerCategories[static_cast<std::size_t>(objectType - 1)].caption;
}

// The category a layer's ObjectType names; nullopt for a type that no category has.
constexpr std::optional<Category> layerCategory(Int16 objectType) {
    if (objectType < 1 || objectType > static_cast<int>(LayerCategories.size()))
        return std::nullopt;
    return LayerCategories[static_cast<std::size_t>(objectType - 1)].category;
}

} // namespace mirelle
