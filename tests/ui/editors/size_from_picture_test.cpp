// "Size From Picture" in the image editor: the cell size taken from the file the path names,
// through the boxes, and a message saying why when there is no size to take.
#include "model/scripted_prompts.h"
#include "preview_test_support.h"

#include <QPushButton>
#include <fstream>

using namespace mirelle;
using namespace mirelle::test;

namespace {

TEST(SizeFromPicture, SetsTheCellSizeFromTheNamedPicture) {
    PreviewProject files;
    files.picture("gfx/Hero.png", QImage(48, 20, QImage::Format_ARGB32));
    const int hero = files.image("hero", "GFX\\hero.PNG"); // found as the previews find it
    files.p.Images[hero].CellWidth = 5;
    ScriptedPrompts prompts;
    auto editor = openEditor(files.p, Category::Images, hero, prompts);
    control<QPushButton>(editor.get(), "cmdImageSizeFromPicture")->click();
    EXPECT_EQ(control<QLineEdit>(editor.get(), "txtImageCellWidth")->text(), "48");
    EXPECT_EQ(files.p.Images[hero].CellWidth, 48);
    EXPECT_EQ(files.p.Images[hero].CellHeight, 20);
    EXPECT_TRUE(prompts.asked.empty());
}

TEST(SizeFromPicture, SaysWhyWhenThereIsNoSizeToTake) {
    PreviewProject files;
    std::ofstream(files.root / "gfx" / "broken.png") << "not a picture";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"null", "No file is named"},
        {"gfx/missing.png", "missing.png"},
        {"gfx/broken.png", "Unable to read"},
    };
    for (const auto& [path, says] : cases) {
        SCOPED_TRACE(path);
        const int image = files.image("img", path);
        files.p.Images[image].CellWidth = 7;
        ScriptedPrompts prompts;
        auto editor = openEditor(files.p, Category::Images, image, prompts);
        control<QPushButton>(editor.get(), "cmdImageSizeFromPicture")->click();
        EXPECT_EQ(files.p.Images[image].CellWidth, 7);
        ASSERT_EQ(prompts.asked.size(), 1u);
        EXPECT_EQ(prompts.asked[0].title, "Size From Picture");
        EXPECT_NE(prompts.asked[0].text.find(says), std::string::npos) << prompts.asked[0].text;
    }
}

} // namespace
