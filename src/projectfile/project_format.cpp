/*
 * Turns categories, stored bytes and places in a project file into the words of labels and
 * messages. A place is linked to its surroundings by parent pointers, so describing it works
 * outward from the innermost one, and its ID is quoted with the same shortening and escaping as
 * other stored text.
 */
#include "project_format.h"

#include "model/number_form.h"

#include <cstdio>

namespace mirelle {

std::string_view sectionWord(Category c) {
    switch (c) {
    case Category::Buttons:
        return "Button";
    case Category::Cursors:
        return "Cursor";
    case Category::Images:
        return "Image";
    case Category::Texts:
        return "Text";
    case Category::Fonts:
        return "Font";
    case Category::Music:
        return "Music";
    case Category::SFX:
        return "SFX";
    case Category::Sprites:
        return "Sprite";
    case Category::Scenes:
        return "Scene";
    }
    return {};
}

std::string sectionLabel(std::string_view verb, Category c) {
    std::string label(verb);
    label += ' ';
    label += sectionWord(c);
    label += " Data...";
    return label;
}

std::string shownText(std::string_view bytes) {
    constexpr std::size_t Width = 40; // characters between the quotes
    std::string s = "\"";
    std::size_t width = 0;
    std::size_t i = 0;
    for (; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        const bool printable = c >= 0x20 && c < 0x7F;
        // An escape such as \x0A counts as four, so ten of them fill the width and an eleventh is
        // left out whole.
        const std::size_t w = printable ? 1 : 4;
        if (width + w > Width)
            break;
        if (printable) {
            s += static_cast<char>(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            s += escaped;
        }
        width += w;
    }
    // Only a broken-off loop leaves i short of the end, so exactly 40 printable characters get no
    // dots.
    s += i < bytes.size() ? "...\"" : "\"";
    return s;
}

std::string FilePlace::describe() const {
    std::string s(kind);
    if (number > 0) {
        s += ' ';
        appendPlainForm(s, number);
    }
    if (id != nullptr && !id->empty())
        s += " (" + shownText(*id) + ")";
    // Recurses through the parents by pointer, so they must still exist when the words are made.
    if (parent != nullptr)
        s += " of " + parent->describe();
    return s;
}

std::string describeField(std::string_view field, const FilePlace* place) {
    std::string s = "the ";
    s += field;
    if (place != nullptr)
        s += " of " + place->describe();
    return s;
}

} // namespace mirelle
