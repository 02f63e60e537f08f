// A check-box field holding something other than 0 or 1 (from a file) follows one rule
// everywhere: the box is clear, nothing counts it as ticked, and closing the window stores 0,
// so that what the engine's files get is what the box showed.
#include "model/check_value.h"
#include "model/scene_picture.h"
#include "settings_test_support.h"

#include <QCheckBox>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// Puts values into check-box fields of a project, opens the window that shows them and closes it
// again, comparing box and field at each stage. A Case joins a box's object name to two functions,
// one opening its window and one returning a reference to the field behind it, so one loop covers
// object editors and settings dialogs alike. Both take the project as an argument because each
// round builds a new one. The last test follows the same rule into the tick counts and the pieces
// of a scene.
struct Case {
    const char* box;
    std::function<std::unique_ptr<QDialog>(Project&)> open;
    std::function<Int16&(Project&)> field;
};

// Opens the first object in the category's list, so the project must already hold one there:
// front() on an empty list is undefined.
std::unique_ptr<QDialog> editorOf(Project& p, Category c) {
    return openEditor(p, c, p.list(c).front().slot);
}

TEST(CheckBoxValues, AnyValueButOneShowsClearAndIsStoredAsZeroOnClosing) {
    // Looks the slot up at each call, so the cases hold no slot number from a particular project.
    const auto first = [](Project& p, Category c) { return p.list(c).front().slot; };
    const Case cases[] = {
        {"chkButtonVisible", [](Project& p) { return editorOf(p, Category::Buttons); },
         [&](Project& p) -> Int16& { return p.Buttons[first(p, Category::Buttons)].Visible; }},
        {"chkImageBound", [](Project& p) { return editorOf(p, Category::Images); },
         [&](Project& p) -> Int16& { return p.Images[first(p, Category::Images)].Bound; }},
        {"chkTextRepeat", [](Project& p) { return editorOf(p, Category::Texts); },
         [&](Project& p) -> Int16& { return p.Texts[first(p, Category::Texts)].Repeat; }},
        {"chkSceneOptionsMusic", [](Project& p) { return editorOf(p, Category::Scenes); },
         [&](Project& p) -> Int16& { return p.Scenes[first(p, Category::Scenes)].StopMusic; }},
        {"chkAppLog", [](Project& p) { return openSettings(SettingsDialog::LogProps, p); },
         [](Project& p) -> Int16& { return p.AppSettings.Log; }},
        {"chkLogFilter(3)", [](Project& p) { return openSettings(SettingsDialog::LogTypes, p); },
         [](Project& p) -> Int16& { return p.LogSettings.TypeFilter[3]; }},
    };
    for (const Case& c : cases) {
        // A box ticked by any nonzero value would fail on all three, and one going by the lowest
        // bit would fail on 5 and -1.
        for (const Int16 stored : {Int16(5), Int16(-1), Int16(2)}) {
            SCOPED_TRACE(std::string(c.box) + " holding " + std::to_string(stored));
            Project p = newProjectForTest();
            for (Category category : AllCategories)
                openedObject(p, category, "one");
            c.field(p) = stored;
            auto window = c.open(p);
            EXPECT_FALSE(control<QCheckBox>(window.get(), c.box)->isChecked());
            EXPECT_EQ(c.field(p), stored); // opening stores nothing
            window->close();
            EXPECT_EQ(c.field(p), 0);
        }
    }
}

TEST(CheckBoxValues, OneIsTickedAndStaysOne) {
    Project p = newProjectForTest();
    openedObject(p, Category::Images, "one");
    Int16& bound = p.Images[p.list(Category::Images).front().slot].Bound;
    bound = 1;
    auto editor = editorOf(p, Category::Images);
    EXPECT_TRUE(control<QCheckBox>(editor.get(), "chkImageBound")->isChecked());
    editor->close();
    EXPECT_EQ(bound, 1);
}

TEST(CheckBoxValues, TheCountsAndThePicturesReadTheSameRule) {
    Project p = newProjectForTest();
    // Only the 1s at indexes 0 and 4 count; counting nonzero values would give 5 instead of 2.
    p.LogSettings.TypeFilter = {1, 5, 0, -1, 1, 0, 2};
    EXPECT_EQ(tickedCount(p.LogSettings.TypeFilter), 2);
    auto types = openSettings(SettingsDialog::LogTypes, p);
    types->close();
    EXPECT_EQ(p.LogSettings.TypeFilterCount, 2);
    EXPECT_EQ(p.LogSettings.TypeFilter, (std::array<Int16, 7>{1, 0, 0, 0, 1, 0, 0}));

    // A text whose Visible holds 5 is not drawn in a scene, as its clear box says.
    const int text = openedObject(p, Category::Texts, "hello");
    p.Texts[text].Visible = 5;
    const int scene = openedObject(p, Category::Scenes, "title");
    p.Scenes[scene].Layers[0] = {true, 1, "hello"};
    EXPECT_FALSE(isTicked(p.Texts[text].Visible));
    const auto pieces = scenePieces(p, p.Scenes[scene]);
    // A layer whose text is not drawn still yields a piece, of kind Nothing, so the size is 1 and
    // not 0. The assert also guards pieces[0] below.
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].kind, ScenePiece::Kind::Nothing);
}

} // namespace
