// The text editor's style boxes: clicks and the opening order keep Normal ticked exactly
// when no other style is.
#include "editor_test_support.h"

#include <QCheckBox>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// The order is shared by the click indices, the `after` arrays and the enum N, B, I, U below;
// change them together.
const char* const Boxes[4] = {"chkTextStylesNormal", "chkTextStylesBold", "chkTextStylesItalic",
                              "chkTextStylesUnderline"};

struct ClickCase {
    const char* name;
    std::vector<int> clicks;  // indices into Boxes
    std::array<int, 4> after; // Normal, Bold, Italic, Underline
};

class StyleClicks : public ::testing::TestWithParam<ClickCase> {};

// The record and the boxes are read separately and each compared with the same expectation, so a
// click that changes only one of them fails.
TEST_P(StyleClicks, LeaveBoxesAndFieldsAlike) {
    Project p;
    const int slot = addObject(p, Category::Texts);
    auto editor = openEditor(p, Category::Texts, slot);
    for (const int i : GetParam().clicks)
        control<QCheckBox>(editor.get(), Boxes[i])->click();
    const TextRec& r = p.Texts[slot];
    const std::array<int, 4> fields = {r.Normal, r.Bold, r.Italic, r.Underline};
    std::array<int, 4> boxes{};
    for (int i = 0; i < 4; ++i)
        boxes[i] = control<QCheckBox>(editor.get(), Boxes[i])->isChecked() ? 1 : 0;
    EXPECT_EQ(fields, GetParam().after);
    EXPECT_EQ(boxes, GetParam().after);
}

// Positions in Boxes, short enough to write a click sequence as {B, I}.
enum { N, B, I, U };
// In the third case Bold gives 0,1,0,0, Italic 0,1,1,0, the second Bold click 0,0,1,0, and the
// second Italic click leaves no style, so Normal comes back: 1,0,0,0. The fifth shows that Normal
// can't be unticked by clicking it.
INSTANTIATE_TEST_SUITE_P(
    Sequences, StyleClicks,
    ::testing::Values(ClickCase{"BoldClearsNormal", {B}, {0, 1, 0, 0}},
                      ClickCase{"ItalicKeepsBold", {B, I}, {0, 1, 1, 0}},
                      ClickCase{"ClearingBoldThenItalicTicksNormal", {B, I, B, I}, {1, 0, 0, 0}},
                      ClickCase{"NormalClearsBoldAndUnderline", {B, U, N}, {1, 0, 0, 0}},
                      ClickCase{"TickedNormalStaysTicked", {N}, {1, 0, 0, 0}},
                      ClickCase{"AllThreeStyles", {U, I, B}, {0, 1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StylesOnOpening, NormalWithAStyleIsShownAndStoredClear) {
    Project p;
    const int slot = openedObject(p, Category::Texts, "Title");
    TextRec& r = p.Texts[slot];
    r.Normal = 1;
    r.Bold = 1;
    // Nothing is clicked in this test: opening alone has to settle the conflict, in favour of
    // Bold, and write the result to the record.
    auto editor = openEditor(p, Category::Texts, slot);
    EXPECT_FALSE(control<QCheckBox>(editor.get(), Boxes[N])->isChecked());
    EXPECT_TRUE(control<QCheckBox>(editor.get(), Boxes[B])->isChecked());
    EXPECT_EQ(r.Normal, 0);
    EXPECT_EQ(r.Bold, 1);
}

TEST(StylesOnOpening, NoStyleAtAllTicksNormal) {
    Project p;
    const int slot = openedObject(p, Category::Texts, "Title");
    TextRec& r = p.Texts[slot];
    r.Normal = 0;
    // Opening alone must turn the stored 0 into 1, not just tick the box.
    auto editor = openEditor(p, Category::Texts, slot);
    EXPECT_TRUE(control<QCheckBox>(editor.get(), Boxes[N])->isChecked());
    EXPECT_EQ(r.Normal, 1);
}

} // namespace
