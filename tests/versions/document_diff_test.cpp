// diff: each kind of change between two versions of the demo project is reported once, in the
// words of the listing, and nothing else is.
#include "demo_project.h"
#include "versions/document_diff.h"

#include <gtest/gtest.h>

namespace mirelle {
namespace {

using namespace testsupport;

// Checks the changes diffDocuments finds between the demo project and an edited copy of it. Each
// table row pairs an edit with the lines it must produce, and an empty edit stands for no change.
// demoDocument writes both projects out and reads them back, so what the file format drops cannot
// show up as a difference. The table test compares printed lines; the last test compares the JSON
// form.
struct DiffCase {
    const char* name;
    Edit edit;
    std::vector<std::string> lines;
};

const DiffCase DiffCases[] = {
    {"Same", {}, {}},
    {"Number",
     [](Project& p) { image(p, "Logo").CellWidth = 128; },
     {"Images \"Logo\" CellWidth: 64 \u2192 128"}},
    {"Text",
     [](Project& p) { p.AppSettings.WindowPropsCaption = "Quest"; },
     {"AppSettings WindowPropsCaption: \"Demo Game\" \u2192 \"Quest\""}},
    {"ProjectWide",
     [](Project& p) { p.ProjectName = "D\xe9mo"; },
     {"ProjectName: \"Demo\" \u2192 \"D\u00e9mo\""}},
    {"Added", [](Project& p) { addImage(p, "Sky", "gfx/sky.png"); }, {"Images \"Sky\": added"}},
    {"Removed",
     [](Project& p) { removeObject(p, Category::Buttons, "Play"); },
     {"Buttons \"Play\": removed"}},
    {"MovedToTheEnd",
     [](Project& p) { moveEntry(p, Category::Images, 0, 2); },
     {"Images \"Logo\": moved from 0 to 2"}},
    {"MovedAndChanged",
     [](Project& p) {
         // Putting Tiles first also shifts Logo and Back by one place, yet only Tiles is expected
         // as moved. The lookup after it goes by ID through the list, so the move does not disturb
         // it.
         moveEntry(p, Category::Images, 2, 0);
         image(p, "Tiles").Alpha = 128;
     },
     {"Images \"Tiles\": moved from 2 to 0", "Images \"Tiles\" Alpha: 255 \u2192 128"}},
    {"RenamedIsRemovedAndAdded",
     [](Project& p) {
         // The record is renamed first: image() finds it by the list entry's text, which must
         // still say "Back" here. Record and entry each hold the ID, so both change.
         image(p, "Back").ID = "Backdrop";
         p.list(Category::Images)[1].text = "Backdrop";
     },
     {"Images \"Back\": removed", "Images \"Backdrop\": added"}},
    {"AnimationField",
     [](Project& p) { animation(p, 0).DelaysFrame = 120; },
     {"Sprites \"Hero\" Animations \"walk\" DelaysFrame: 100 \u2192 120"}},
    {"AnimationRemoved",
     [](Project& p) { animation(p, 1).InUse = false; },
     {"Sprites \"Hero\" Animations \"run\": removed"}},
    {"Frames",
     [](Project& p) {
         animation(p, 0).Frames[2].Frame = 5;
         animation(p, 0).Frames[3] = {true, 7};
     },
     {"Sprites \"Hero\" Animations \"walk\" Frames 2: 2 \u2192 5",
      "Sprites \"Hero\" Animations \"walk\" Frames 3: added: 7"}},
    {"LayerAdded",
     [](Project& p) {
         // In use, type 1 (listed as Texts), ID Title. The scene already has layers 0 and 1, so
         // this adds the third.
         p.Scenes[0].Layers[2] = {true, 1, "Title"};
     },
     {"Scenes \"Intro\" Layers 2: added: Texts \"Title\""}},
    {"LayerChangedAndRemoved",
     [](Project& p) {
         p.Scenes[0].Layers[0] = {true, 2, "Hero"};
         p.Scenes[0].Layers[1].InUse = false;
     },
     {"Scenes \"Intro\" Layers 0: Images \"Logo\" \u2192 Sprites \"Hero\"",
      "Scenes \"Intro\" Layers 1: removed: Sprites \"Hero\""}},
    {"LogFilters",
     [](Project& p) {
         p.LogSettings.TypeFilter[3] = 1;
         p.LogSettings.CustomFilter[1] = {true, "CVNVideo"};
     },
     {"LogSettings TypeFilter 3: 0 \u2192 1", "LogSettings CustomFilter 1: added: \"CVNVideo\""}},
    {"SameIdTwiceIsNamedBySlot",
     [](Project& p) {
         // The second Logo lands in slot 3, after the three images already there. image() stops at
         // the first match, so Red is set on the one in slot 0.
         addImage(p, "Logo", "gfx/logo2.png");
         image(p, "Logo").Red = 9;
     },
     {"Images \"Logo\" #0 Red: 0 \u2192 9", "Images \"Logo\" #3: added"}},
    {"SplashSwitchedOn",
     [](Project& p) {
         // The timer survives the trip through the file only with Splash on; without this line it
         // would read back as 0 and its change would not be listed.
         p.AppSettings.Splash = 1;
         p.AppSettings.SplashTimer = 900;
     },
     {"AppSettings Splash: 0 \u2192 1", "AppSettings SplashTimer: 0 \u2192 900"}},
};

class DiffTable : public ::testing::TestWithParam<DiffCase> {};

TEST_P(DiffTable, ReportsEachChangeOnce) {
    const std::vector<Change> changes =
        diffDocuments(demoDocument(), demoDocument(GetParam().edit));
    std::vector<std::string> lines;
    for (const Change& c : changes)
        lines.push_back(c.line());
    // Whole vectors are compared, so a missing, repeated, extra or reordered line fails the case.
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Versions, DiffTable, ::testing::ValuesIn(DiffCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Diff, JsonNamesEachChangeByThePathThatSetTakes) {
    const Document before = demoDocument();
    const Document after = demoDocument([](Project& p) {
        image(p, "Logo").CellWidth = 128;
        moveEntry(p, Category::Images, 0, 2);
        removeObject(p, Category::Buttons, "Play");
    });
    // Parsing both sides keeps spacing and key order out of the comparison. The order of the
    // changes does count, and it is not that of the edits: the button's removal, made last, comes
    // first.
    const auto json = nlohmann::json::parse(changesAsJson(diffDocuments(before, after)));
    ASSERT_EQ(json.size(), 3u) << json.dump(2);
    EXPECT_EQ(json[0], nlohmann::json::parse(R"({"Change": "removed", "Path": "/Buttons/Play",
        "Before": )" + before["Buttons"][0].dump() +
                                             "}"));
    EXPECT_EQ(json[1], nlohmann::json::parse(
                           R"({"Change": "moved", "Path": "/Images/Logo", "From": 0, "To": 2})"));
    EXPECT_EQ(json[2], nlohmann::json::parse(R"({"Change": "changed",
        "Path": "/Images/Logo/CellWidth", "Before": 64, "After": 128})"));
}

} // namespace
} // namespace mirelle
