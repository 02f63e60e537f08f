// show: one object a block, a field a line, in the layout's names.
#include "demo_project.h"
#include "versions/project_text.h"

#include <gtest/gtest.h>

namespace mirelle {
namespace {

using namespace testsupport;

// Pins the head of the text exactly, then looks for chosen blocks anywhere after or within it, so
// neither their order nor what lies between them is checked.
TEST(ProjectText, ShowsOneObjectABlock) {
    const std::string text = projectText(demoDocument());
    const std::string head = "ProjectName: \"Demo\"\nProjectPath: \"/home/ann/demo/demo.dvb\"\n"
                             "OutputFolder: \"/home/ann/demo/data\"\n\nAppSettings\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    // A leading line break ties a block to the start of a line, so its indent must match exactly;
    // "    Frames" has none and would also match deeper indentation.
    for (const char* block : {
             "\nImages \"Logo\"\n  Path: \"gfx/logo.png\"\n  Red: 0\n",
             "\nSprites \"Hero\"\n  Image: \"Tiles\"\n",
             "\n  Animations \"run\"\n    DelaysFrame: 50\n",
             "    Frames: [3, 4]\n",
             "\nScenes \"Intro\"\n  ShowCursor: 1\n  StopMusic: 1\n  Layers 0: Images \"Logo\"\n"
             "  Layers 1: Sprites \"Hero\"\n",
             "\nLogSettings\n  TypeFilterCount: 1\n",
             "  TypeFilter: [0, 0, 1, 0, 0, 0, 0]\n  FileFilter: [0, 0, 0, 0, 0, 1, 0, 0, 0, 0, "
             "0]\n"
             "  CustomFilter 0: \"CVNSoundManager\"\n",
         })
        EXPECT_NE(text.find(block), std::string::npos) << block << "\nin\n" << text;
    // Searches the whole text, quoted values included, so a demo ID or path containing "Slot"
    // would fail here too.
    EXPECT_EQ(text.find("Slot"), std::string::npos);
}

} // namespace
} // namespace mirelle
