// A box stores what it shows: the text a rule puts back into an emptied box is selected, so
// that typing replaces it, and a box whose editing ends shows the number it stored.
#include "editor_test_support.h"

#include <functional>
#include <ostream>
#include <vector>

using namespace mirelle;
using namespace mirelle::test;

namespace {

using Field = std::function<std::string(const Project&, int slot)>;

std::string number(Int32 v) {
    return std::to_string(v);
}

struct Retyped {
    const char* name;
    Category category;
    const char* box;
    Field field;
    const char* putBack; // what the emptied box shows
    const char* typed;   // typed right after emptying
    const char* stored;
    bool numeric = true; // a blank alone empties a numeric box; it is a text elsewhere
};

void PrintTo(const Retyped& c, std::ostream* os) {
    *os << c.box;
}

class EmptiedBoxes : public ::testing::TestWithParam<Retyped> {};

TEST_P(EmptiedBoxes, TakeWhatIsTypedNext) {
    const Retyped& c = GetParam();
    Project p;
    const int slot = addObject(p, c.category);
    auto editor = openEditor(p, c.category, slot);
    auto* box = control<QLineEdit>(editor.get(), c.box);
    ASSERT_NE(box, nullptr);

    // Ctrl+A and Backspace, or a blank typed over everything: either empties the box.
    const std::vector<bool> ways = c.numeric ? std::vector{false, true} : std::vector{false};
    for (const bool blank : ways) {
        SCOPED_TRACE(blank ? "blank" : "backspace");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, blank ? Qt::Key_Space : Qt::Key_Backspace);
        EXPECT_EQ(box->text(), c.putBack);
        EXPECT_EQ(box->selectedText(), c.putBack);
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(box->text(), c.typed);
        EXPECT_EQ(c.field(p, slot), c.stored);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, EmptiedBoxes,
    ::testing::Values(Retyped{"Number", Category::Images, "txtImageCellWidth",
                              [](const Project& p, int s) { return number(p.Images[s].CellWidth); },
                              "0", "200", "200"},
                      Retyped{"Capped", Category::Images, "txtImageRed",
                              [](const Project& p, int s) { return number(p.Images[s].Red); }, "0",
                              "200", "200"},
                      Retyped{"Point", Category::Texts, "txtTextPoint",
                              [](const Project& p, int s) { return number(p.Texts[s].Point); },
                              "12", "24", "24"},
                      Retyped{"Id", Category::Images, "txtImageID",
                              [](const Project& p, int s) { return p.Images[s].ID; }, "Enter_ID",
                              "pointer", "pointer", false},
                      Retyped{"ButtonId", Category::Buttons, "txtButtonID",
                              [](const Project& p, int s) { return p.Buttons[s].ID; }, "Enter_ID",
                              "Play", "Play", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberBoxes, ShowTheStoredNumberWhenTheEditingEnds) {
    Project p;
    const int slot = addObject(p, Category::Texts);
    auto editor = openEditor(p, Category::Texts, slot);
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get())); // focus moves only in it
    struct Case {
        const char* box;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"txtTextClipWidth", "abc", "0"}, {"txtTextClipWidth", "12ab", "12"},
        {"txtTextDelay", "2.5", "2"},     {"txtTextDelay", "&H10", "16"},
        {"txtTextPoint", "x", "0"},       {"txtTextX", "-7", "-7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        auto* box = control<QLineEdit>(editor.get(), c.box);
        typeInto(box, c.typed);
        EXPECT_EQ(box->text(), c.typed); // as typed while the user is at it
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_FALSE(box->hasFocus());
        EXPECT_EQ(box->text(), c.shown);
    }
    EXPECT_EQ(p.Texts[slot].ClipWidth, 12);
    EXPECT_EQ(p.Texts[slot].Point, 0);

    // Enter ends the editing too.
    auto* delay = control<QLineEdit>(editor.get(), "txtTextDelay");
    typeInto(delay, "9z");
    QTest::keyClick(delay, Qt::Key_Return);
    EXPECT_EQ(delay->text(), "9");
}

} // namespace
