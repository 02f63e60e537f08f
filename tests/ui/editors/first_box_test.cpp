// An editor opens with its ID box focused and its text selected: typing a name replaces
// "Enter_ID" instead of being added to it.
#include "editor_test_support.h"

#include <QApplication>

using namespace mirelle;
using namespace mirelle::test;

namespace {

struct Case {
    Category category;
    const char* idBox;
};

TEST(EditorFirstBox, TypingANameReplacesEnterId) {
    const Case cases[] = {{Category::Images, "txtImageID"}, {Category::Cursors, "txtCursorID"},
                          {Category::Texts, "txtTextID"},   {Category::Fonts, "txtFontID"},
                          {Category::Music, "txtMusicID"},  {Category::SFX, "txtSFXID"},
                          {Category::Scenes, "txtSceneID"}};
    for (const Case& c : cases) {
        Project p;
        const int slot = addObject(p, c.category);
        const auto editor = openEditor(p, c.category, slot);
        ASSERT_TRUE(editor);
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        auto* box = control<QLineEdit>(editor.get(), c.idBox);
        ASSERT_TRUE(box);
        EXPECT_EQ(QApplication::focusWidget(), box) << c.idBox;
        EXPECT_EQ(box->selectedText(), "Enter_ID") << c.idBox;

        QTest::keyClicks(QApplication::focusWidget(), "Logo");
        EXPECT_EQ(headerOf(p, c.category, slot).ID, "Logo") << c.idBox;
    }
}

} // namespace
