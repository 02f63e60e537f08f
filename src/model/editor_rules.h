#pragma once
// What a change in an editor's box stores and what the box shows afterwards, for the boxes
// that are not numeric (see numeric_box.h), and the candidates a reference picker offers.

#include "project_model.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelle {

struct TextBoxOutcome {
    std::string stored;               // the field's new value
    std::optional<std::string> shown; // the text the box must show instead, if it must change

    bool operator==(const TextBoxOutcome&) const = default;
};

// A box that is never empty: an emptied box turns back into its default text.
TextBoxOutcome neverEmptyBoxChange(std::string_view text, std::string_view whenEmpty);

// An ID is never empty: an emptied box turns back into "Enter_ID".
inline constexpr const char* EmptiedID = "Enter_ID";
TextBoxOutcome idBoxChange(std::string_view text);

// Reference pickers and path boxes: "null" stands for nothing and is shown as an empty box.
TextBoxOutcome referenceBoxChange(std::string_view text);

// A text's content: an empty box stores "null", but the box itself is left as it is.
std::string contentBoxChange(std::string_view text);

// Line breaks are CR LF in the record and single line feeds in a multi-line box.
std::string toStoredLineBreaks(std::string_view boxText);
std::string toBoxLineBreaks(std::string_view stored);

// The extra condition a picker puts on its candidates besides "opened at least once": images
// whose Bound is 1, or 0.
enum class CandidateFilter { All, BoundImages, UnboundImages };

// IDs offered by a picker over the category's list: list order, unopened objects left out,
// nothing sorted or de-duplicated.
std::vector<std::string> candidateIDs(const Project& p, Category c,
                                      CandidateFilter filter = CandidateFilter::All);

// IDs offered by a sprite's current-animation picker: its animations in use, slot order.
std::vector<std::string> animationIDs(const SpriteRec& s);

// The four style boxes of a text. Normal is ticked exactly when none of the others is.
struct TextStyles {
    Int16 Normal = 1;
    Int16 Bold = 0;
    Int16 Italic = 0;
    Int16 Underline = 0;

    bool operator==(const TextStyles&) const = default;
};

enum class StyleBox { Normal, Bold, Italic, Underline };

// Ticking or clearing one box, with the changes it makes to the other boxes.
TextStyles setStyle(TextStyles styles, StyleBox box, bool ticked);

// The boxes as an opened text shows them: starting from clear boxes, the stored values are
// put in the order Normal, Italic, Bold, Underline, each change applying the rules.
TextStyles openingStyles(const TextStyles& stored);

} // namespace mirelle
