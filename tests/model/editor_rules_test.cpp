/*
 * Pins down what the editors' text boxes store and show, which IDs they offer as candidates, and
 * how the four text style boxes affect each other. Box functions take the typed text and return
 * the stored text, some with a replacement for the box, where nullopt leaves the box as typed.
 * Candidate tests share a fixture whose list order differs from its slot order, so the two can't
 * be confused. Style tests feed each result of setStyle into the next click, and openingStyles
 * applies the same rules to values already stored.
 */
#include "model/defaults.h"
#include "model/editor_rules.h"
#include "model/object_lists.h"

#include <gtest/gtest.h>

using namespace mirelle;

namespace {

TEST(EditorRules, IdBoxNeverEmpty) {
    EXPECT_EQ(idBoxChange(""), (TextBoxOutcome{"Enter_ID", "Enter_ID"}));
    EXPECT_EQ(idBoxChange("Door"), (TextBoxOutcome{"Door", std::nullopt}));
    // For an ID "null" is ordinary text, unlike in a reference box.
    EXPECT_EQ(idBoxChange("null"), (TextBoxOutcome{"null", std::nullopt}));
}

// An empty box stores "null" and stays empty, and typing exactly "null" stores it and empties the
// box. The comparison is case-sensitive, so "Null" is kept as a reference like any other.
TEST(EditorRules, ReferenceBoxShowsNullAsEmpty) {
    EXPECT_EQ(referenceBoxChange(""), (TextBoxOutcome{"null", std::nullopt}));
    EXPECT_EQ(referenceBoxChange("null"), (TextBoxOutcome{"null", ""}));
    EXPECT_EQ(referenceBoxChange("Null"), (TextBoxOutcome{"Null", std::nullopt}));
    EXPECT_EQ(referenceBoxChange("c:\\a b.png"), (TextBoxOutcome{"c:\\a b.png", std::nullopt}));
}

// The result is the stored text alone, with no replacement for the box. Empty text and a typed
// "null" therefore end up as the same record value.
TEST(EditorRules, ContentKeepsTheBoxAndStoresNullForNothing) {
    EXPECT_EQ(contentBoxChange(""), "null");
    EXPECT_EQ(contentBoxChange("null"), "null");
    EXPECT_EQ(contentBoxChange("Hello"), "Hello");
}

TEST(EditorRules, LineBreaksAreCrLfInTheRecord) {
    EXPECT_EQ(toStoredLineBreaks("a\nb\n"), "a\r\nb\r\n");
    // A break that is already CR LF must not gain a second CR.
    EXPECT_EQ(toStoredLineBreaks("a\r\nb"), "a\r\nb");
    // CR LF, a lone CR and a lone LF each become one LF, so the pair counts as a single break.
    EXPECT_EQ(toBoxLineBreaks("a\r\nb\rc\nd"), "a\nb\nc\nd");
    EXPECT_EQ(toBoxLineBreaks(toStoredLineBreaks("x\n\ny")), "x\n\ny");
}

// Images in list order: A (bound), B (never opened), C (unbound), D (bound), listed D, A, C, B.
class Candidates : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* id : {"A", "B", "C", "D", "E"}) {
            const int pos = *addNewObject(p, Category::Images);
            const int slot = p.list(Category::Images)[pos].slot;
            if (std::string(id) != "B") {
                // Opening gives the record the ID "Enter_ID", so the real ID and Bound are set
                // afterwards. B skips this step and remains a claimed entry that candidateIDs
                // leaves out.
                openForEditing(p, Category::Images, slot);
                p.Images[slot].ID = id;
                const std::string name = id;
                p.Images[slot].Bound = name == "C" ? 0 : name == "E" ? 2 : 1;
            }
        }
        auto& list = p.list(Category::Images);
        // Only the entries move; each keeps its slot. A walk over the slots would begin with A,
        // while the list now begins with D.
        list = {list[3], list[0], list[2], list[1], list[4]}; // E, from a file, is Bound 2
    }
    Project p;
};

// The filters test for exact values: bound means 1 and unbound means 0. E with Bound 2 therefore
// appears in the unfiltered list but passes neither filter.
TEST_F(Candidates, KeepListOrderAndSkipUnopened) {
    EXPECT_EQ(candidateIDs(p, Category::Images), (std::vector<std::string>{"D", "A", "C", "E"}));
    EXPECT_EQ(candidateIDs(p, Category::Images, CandidateFilter::BoundImages),
              (std::vector<std::string>{"D", "A"}));
    EXPECT_EQ(candidateIDs(p, Category::Images, CandidateFilter::UnboundImages),
              (std::vector<std::string>{"C"}));
}

TEST_F(Candidates, KeepDuplicatesAndOtherCategories) {
    // Renaming D's record to "A" gives two bound images with one ID, and both must be offered.
    p.Images[p.list(Category::Images)[0].slot].ID = "A";
    EXPECT_EQ(candidateIDs(p, Category::Images, CandidateFilter::BoundImages),
              (std::vector<std::string>{"A", "A"}));
    EXPECT_TRUE(candidateIDs(p, Category::Fonts).empty());
    const int pos = *addNewObject(p, Category::Fonts);
    openForEditing(p, Category::Fonts, p.list(Category::Fonts)[pos].slot);
    // The bound filter applies to images only, so the opened font is listed under its default ID.
    EXPECT_EQ(candidateIDs(p, Category::Fonts, CandidateFilter::BoundImages),
              (std::vector<std::string>{"Enter_ID"}));
}

// A click sequence from a fresh text (only Normal ticked) and the boxes afterwards.
struct StyleCase {
    const char* name;
    std::vector<std::pair<StyleBox, bool>> clicks;
    TextStyles after;
};

class Styles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(Styles, KeepNormalExactlyWhenNoOtherStyle) {
    TextStyles s;
    for (const auto& [box, ticked] : GetParam().clicks)
        s = setStyle(s, box, ticked);
    EXPECT_EQ(s, GetParam().after);
}

using B = StyleBox;
// The four numbers stand for Normal, Bold, Italic and Underline in that order. Ticking Bold,
// ticking Italic, clearing Bold and clearing Italic goes from {1, 0, 0, 0} through {0, 1, 0, 0},
// {0, 1, 1, 0} and {0, 0, 1, 0} back to {1, 0, 0, 0}, since the last style to go brings Normal
// back.
INSTANTIATE_TEST_SUITE_P(
    ClickSequences, Styles,
    ::testing::Values(
        StyleCase{"BoldClearsNormal", {{B::Bold, true}}, {0, 1, 0, 0}},
        StyleCase{"ItalicKeepsBold", {{B::Bold, true}, {B::Italic, true}}, {0, 1, 1, 0}},
        StyleCase{"ClearingTheLastTicksNormal",
                  {{B::Bold, true}, {B::Italic, true}, {B::Bold, false}, {B::Italic, false}},
                  {1, 0, 0, 0}},
        StyleCase{"NormalClearsTheOthers",
                  {{B::Bold, true}, {B::Underline, true}, {B::Normal, true}},
                  {1, 0, 0, 0}},
        StyleCase{"NormalCannotBeClearedAlone", {{B::Normal, false}}, {1, 0, 0, 0}},
        StyleCase{"ClearingOneOfTwoKeepsNormalClear",
                  {{B::Italic, true}, {B::Underline, true}, {B::Italic, false}},
                  {0, 0, 0, 1}},
        StyleCase{
            "AllThree", {{B::Bold, true}, {B::Italic, true}, {B::Underline, true}}, {0, 1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Normal is worked out from the other three: it is dropped when a style is set beside it and
// ticked when none is, whatever was stored for it.
TEST(OpeningStyles, AppliesTheRulesToStoredValues) {
    EXPECT_EQ(openingStyles({1, 0, 0, 0}), (TextStyles{1, 0, 0, 0}));
    EXPECT_EQ(openingStyles({1, 1, 0, 0}), (TextStyles{0, 1, 0, 0})); // Normal with a style
    EXPECT_EQ(openingStyles({0, 0, 1, 1}), (TextStyles{0, 0, 1, 1}));
    EXPECT_EQ(openingStyles({0, 0, 0, 0}), (TextStyles{1, 0, 0, 0})); // no style at all
    // A box is ticked only for 1: an Italic of -1 shows clear, as any other check box would.
    EXPECT_EQ(openingStyles({1, 0, -1, 0}), (TextStyles{1, 0, 0, 0}));
    EXPECT_EQ(openingStyles({0, 1, 0, 1}), (TextStyles{0, 1, 0, 1}));
}

} // namespace
