#pragma once
// What the project file's reader and writer share: the words of the progress labels and how a
// place in the file is named in a message.

#include "model/category.h"
#include "model/record_fields.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace mirelle {

// The category word of the progress labels: "Button" in "Saving Button Data...".
std::string_view sectionWord(Category c);

// The longest field the writer produces: a text at its longest, between its quotes.
inline constexpr std::size_t MaxFieldBytes = MaxTextBytes + 2;

namespace detail {
// Every field of a record at its longest, with its comma: a number takes at most 11 bytes.
template <class Rec> constexpr std::size_t longestLineOf() {
    std::size_t n = 2; // the line end
    for (const Field<Rec>& f : RecordFields<Rec>)
        n += (f.kind == FieldKind::Text ? MaxFieldBytes : 11) + 1;
    return n;
}
} // namespace detail

// No line the writer produces is longer: the widest record with every field at its longest.
inline constexpr std::size_t MaxLineBytes = std::max({
    detail::longestLineOf<ButtonRec>(),
    detail::longestLineOf<ImageRec>(),
    detail::longestLineOf<CursorRec>(),
    detail::longestLineOf<TextRec>(),
    detail::longestLineOf<FontRec>(),
    detail::longestLineOf<SoundRec>(),
    detail::longestLineOf<SpriteRec>(),
    detail::longestLineOf<AnimationRec>(),
    detail::longestLineOf<SceneRec>(),
    detail::longestLineOf<LayerRec>(),
    detail::longestLineOf<CustomFilterRec>(),
    detail::longestLineOf<AppSettingsRec>(),
});

// "Saving " or "Loading " + the section word + " Data...".
std::string sectionLabel(std::string_view verb, Category c);

// Any stored text as one short quoted line for a message, safe for a terminal and a message
// box: a byte that is not printable ASCII is written as \xHH (a backslash stands as it is, so
// that Windows paths stay readable), and what does not fit in 40 characters becomes "...".
std::string shownText(std::string_view bytes);

// A place in the file for messages, built on the stack as reading or writing goes deeper and
// turned into words only when something goes wrong.
struct FilePlace {
    std::string_view kind;             // "button", "animation", "the application settings"
    int number = 0;                    // from 1 in file order; 0 when the place is not counted
    const std::string* id = nullptr;   // the object's ID once it is known
    const FilePlace* parent = nullptr; // the sprite of an animation, the scene of a layer

    // "animation 2 ("walk") of sprite 1 ("hero")"
    std::string describe() const;
};

// "the X of button 3", or "the project name" without a place.
std::string describeField(std::string_view field, const FilePlace* place);

} // namespace mirelle
