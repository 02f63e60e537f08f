// Editors are modal: minimising one would leave the main window blocked with nothing to
// answer, so their title bars offer only the close box.
#include "editor_test_support.h"

using namespace mirelle;
using namespace mirelle::test;

namespace {

TEST(EditorTitleBar, OffersTheCloseBoxOnly) {
    for (const Category c : {Category::Images, Category::Cursors, Category::Texts, Category::Fonts,
                             Category::Music, Category::SFX}) {
        Project p;
        const auto editor = openEditor(p, c, addObject(p, c));
        ASSERT_TRUE(editor);
        const Qt::WindowFlags flags = editor->windowFlags();
        const std::string name = editor->objectName().toStdString();
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << name;
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << name;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << name;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << name;
        EXPECT_TRUE(editor->isModal()) << name;
    }
}

} // namespace
