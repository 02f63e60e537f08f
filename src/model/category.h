#pragma once
// The nine object categories, numbered by their tab in the main window.

#include <array>
#include <string_view>

namespace mirelle {

enum class Category {
    Buttons = 2,
    Cursors = 3,
    Images = 4,
    Texts = 5,
    Fonts = 6,
    Music = 7,
    SFX = 8,
    Sprites = 9,
    Scenes = 10,
};

// Tab order, which is also the order of the counts in the project file header.
inline constexpr std::array<Category, 9> AllCategories = {
    Category::Buttons, Category::Cursors, Category::Images,  Category::Texts,  Category::Fonts,
    Category::Music,   Category::SFX,     Category::Sprites, Category::Scenes,
};

// Order of the record sections in the project file and of the engine files:
// images come before cursors here.
inline constexpr std::array<Category, 9> SectionOrder = {
    Category::Buttons, Category::Images, Category::Cursors, Category::Texts,  Category::Fonts,
    Category::Music,   Category::SFX,    Category::Sprites, Category::Scenes,
};

inline constexpr int tabOf(Category c) {
    return static_cast<int>(c);
}

// Most list entries a category holds; its table has one slot more.
constexpr int capacityOf(Category c) {
    switch (c) {
    case Category::Buttons:
        return 100;
    case Category::Cursors:
        return 25;
    case Category::Images:
        return 200;
    case Category::Texts:
        return 200;
    case Category::Fonts:
        return 25;
    case Category::Music:
        return 100;
    case Category::SFX:
        return 200;
    case Category::Sprites:
        return 200;
    case Category::Scenes:
        return 100;
    }
    return 0;
}

constexpr int slotsOf(Category c) {
    return capacityOf(c) + 1;
}

// Message shown under "Object Overload" when a category is full.
constexpr std::string_view overloadMessage(Category c) {
    switch (c) {
    case Category::Buttons:
        return "No space left for buttons! (Max 100)";
    case Category::Cursors:
        return "No space left for cursors (Max 25)!";
    case Category::Images:
        return "No space left for images! (Max 200)";
    case Category::Texts:
        return "No space left for texts! (Max 200)";
    case Category::Fonts:
        return "No space left for fonts! (Max 25)";
    case Category::Music:
        return "No space left for music! (Max 100)";
    case Category::SFX:
        return "No space left for sfx! (Max 200)";
    case Category::Sprites:
        return "No space left for sprites! (Max 200)";
    case Category::Scenes:
        return "No space left for scenes! (Max 100)";
    }
    return {};
}

// The table's name, which the JSON layout and the check's reports use for the category.
constexpr std::string_view tableName(Category c) {
    switch (c) {
    case Category::Buttons:
        return "Buttons";
    case Category::Cursors:
        return "Cursors";
    case Category::Images:
        return "Images";
    case Category::Texts:
        return "Texts";
    case Category::Fonts:
        return "Fonts";
    case Category::Music:
        return "Music";
    case Category::SFX:
        return "SFX";
    case Category::Sprites:
        return "Sprites";
    case Category::Scenes:
        return "Scenes";
    }
    return {};
}

// How one record of a category is called in messages: "button", "sound effect".
constexpr std::string_view recordNoun(Category c) {
    switch (c) {
    case Category::Buttons:
        return "button";
    case Category::Cursors:
        return "cursor";
    case Category::Images:
        return "image";
    case Category::Texts:
        return "text";
    case Category::Fonts:
        return "font";
    case Category::Music:
        return "music track";
    case Category::SFX:
        return "sound effect";
    case Category::Sprites:
        return "sprite";
    case Category::Scenes:
        return "scene";
    }
    return {};
}

} // namespace mirelle
