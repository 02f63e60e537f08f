// What typing into a numeric box stores and what the box shows afterwards, one table per
// kind of box.
#include "editor_test_support.h"

#include <functional>

using namespace mirelle;
using namespace mirelle::test;

namespace {

using NumberField = std::function<Int32(const Project&, int slot)>;

// One row of a table. Stored and shown are kept apart because they can differ: "2.5" stores 2
// while the box still reads "2.5".
struct BoxCase {
    const char* typed;
    Int32 stored;
    // The text while the box still has the focus. Only once Tab or Enter ends the editing is
    // "12ab" replaced by the stored 12.
    const char* shown;
};

struct BoxKind {
    // Becomes the suffix of the test's name, so it must be unique among the kinds and hold only
    // characters GoogleTest accepts there, which rules out spaces.
    const char* name;
    Category category;
    const char* box;
    // Reads the record itself, so a box that shows the right text but stores another number is
    // still caught.
    NumberField field;
    std::vector<BoxCase> cases;
};

class NumberBoxes : public ::testing::TestWithParam<BoxKind> {};

TEST_P(NumberBoxes, StoreAndShow) {
    const BoxKind& k = GetParam();
    Project p;
    const int slot = addObject(p, k.category);
    auto editor = openEditor(p, k.category, slot);
    auto* box = control<QLineEdit>(editor.get(), k.box);
    ASSERT_NE(box, nullptr);
    // The rows share one editor and run in order, so each starts from the text and number the row
    // before it left behind.
    for (const BoxCase& c : k.cases) {
        typeInto(box, c.typed);
        EXPECT_EQ(k.field(p, slot), c.stored) << k.box << " typed \"" << c.typed << '"';
        EXPECT_EQ(box->text(), c.shown) << k.box << " typed \"" << c.typed << '"';
    }
}

// Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A number beyond 16 bits is
// clamped and the box rewritten, while text with no leading number stores 0 and stays. The cap of
// 255 works upwards only, so -7 passes. A character limit acts before the cap: "1234" in a box of
// three loses its 4 and stores 123, not 255. An emptied box goes back to 0, but the point size
// goes back to 12.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NumberBoxes,
    ::testing::Values(
        BoxKind{"NoLimit",
                Category::Texts,
                "txtTextDelay",
                [](const Project& p, int s) { return p.Texts[s].Delay; },
                {{"12ab", 12, "12ab"},
                 {"2.5", 2, "2.5"},
                 {"3.5", 4, "3.5"},
                 {"-7", -7, "-7"},
                 {"&HFF", 255, "&HFF"},
                 {"1E3", 1000, "1E3"},
                 {"abc", 0, "abc"},
                 {"99999", 32767, "32767"},
                 {"-99999", -32768, "-32768"},
                 {"", 0, "0"}}},
        BoxKind{"FourCharacters",
                Category::Images,
                "txtImageCellWidth",
                [](const Project& p, int s) { return p.Images[s].CellWidth; },
                {{"12345", 1234, "1234"}, {"-999", -999, "-999"}, {"", 0, "0"}}},
        BoxKind{"Capped",
                Category::Images,
                "txtImageRed",
                [](const Project& p, int s) { return p.Images[s].Red; },
                {{"300", 255, "255"},
                 {"256", 255, "255"},
                 {"255", 255, "255"},
                 {"-7", -7, "-7"},
                 {"-1", -1, "-1"},
                 {"1234", 123, "123"},
                 {"x", 0, "x"},
                 {"", 0, "0"}}},
        BoxKind{"CappedAlpha",
                Category::Images,
                "txtImageAlpha",
                [](const Project& p, int s) { return p.Images[s].Alpha; },
                {{"256", 255, "255"}, {"128", 128, "128"}}},
        BoxKind{"CappedWithoutCharacterLimit",
                Category::SFX,
                "txtSFXDefaultPan",
                [](const Project& p, int s) { return p.SFX[s].DefaultPan; },
                {{"-20", -20, "-20"},
                 {"2555", 255, "255"},
                 {"-99999", -32768, "-32768"},
                 {"", 0, "0"}}},
        BoxKind{"Point",
                Category::Texts,
                "txtTextPoint",
                [](const Project& p, int s) { return p.Texts[s].Point; },
                {{"", 12, "12"}, {"8", 8, "8"}, {"300", 300, "300"}, {"1234", 123, "123"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberBoxesOnOpening, ShowAStoredValueLongerThanTheLimitWhole) {
    Project p;
    const int slot = openedObject(p, Category::Images, "Sky");
    // Six characters in a box that takes three, set before the editor opens so that filling the
    // box has to cope with it.
    p.Images[slot].Red = -32768; // read from a project file
    auto editor = openEditor(p, Category::Images, slot);
    auto* red = control<QLineEdit>(editor.get(), "txtImageRed");
    EXPECT_EQ(red->text(), "-32768");
    EXPECT_EQ(p.Images[slot].Red, -32768);
    // It can still be shortened, but not lengthened.
    red->setFocus();
    // Puts the cursor at the end with nothing selected, so that Backspace removes only the final 8
    // and not the whole text.
    red->end(false);
    QTest::keyClick(red, Qt::Key_Backspace);
    EXPECT_EQ(p.Images[slot].Red, -3276);
    QTest::keyClicks(red, "9");
    // Five characters are still over the limit of three, so the 9 is refused.
    EXPECT_EQ(red->text(), "-3276");
}

TEST(NumberBoxesOnOpening, ShowPlainNumbers) {
    Project p;
    const int slot = openedObject(p, Category::Music, "Theme");
    p.Music[slot].DefaultVolume = 7;
    p.Music[slot].DefaultPan = -5;
    auto editor = openEditor(p, Category::Music, slot);
    EXPECT_EQ(control<QLineEdit>(editor.get(), "txtMusicDefaultVolume")->text(), "7");
    EXPECT_EQ(control<QLineEdit>(editor.get(), "txtMusicDefaultPan")->text(), "-5");
    // Not set above, so this is the number the opened object already had.
    EXPECT_EQ(control<QLineEdit>(editor.get(), "txtMusicDefaultPriority")->text(), "0");
}

TEST(NumberBoxesOnOpening, ReportTheirCharacterLimitUnlessAStoredValueIsLonger) {
    Project p;
    const int slot = openedObject(p, Category::Images, "Sky");
    p.Images[slot].Green = -32768; // read from a project file
    auto editor = openEditor(p, Category::Images, slot);
    // Red holds no long value, so the long one in Green must not widen its limit.
    EXPECT_EQ(control<QLineEdit>(editor.get(), "txtImageRed")->maxLength(), 3);
    auto* green = control<QLineEdit>(editor.get(), "txtImageGreen");
    EXPECT_EQ(green->text(), "-32768");
    typeInto(green, "7");
    EXPECT_EQ(green->maxLength(), 3); // shortened to fit: the limit holds again
    EXPECT_EQ(p.Images[slot].Green, 7);
}

} // namespace
