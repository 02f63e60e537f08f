// merge: two edits of the demo project merged against it give the project with both edits,
// byte for byte, or keep ours for what conflicts and list it.
#include "demo_project.h"
#include "versions/document_merge.h"

#include <gtest/gtest.h>

namespace mirelle {
namespace {

using namespace testsupport;

// Checks mergeDocuments by editing the demo project in two ways and merging the results against
// the unedited one. Each table row gives both edits, the edit that should equal the merge, and the
// conflict lines; where the sides clash, the expected edit is ours. The merged document is turned
// back into a project and compared as file bytes. Two further tests cover a merge without a base
// and the order of a list that both sides changed.
struct MergeCase {
    const char* name;
    Edit ours, theirs;
    Edit expected; // the project the merge gives, as an edit of the base
    std::vector<std::string> conflicts;
};

// Makes an edit for a given width. The width is captured by value because the edit runs long after
// this call has returned. These helpers must stay above MergeCases, which copies them while the
// file's globals are initialized in order.
const auto logoWidth = [](Int16 w) { return [w](Project& p) { image(p, "Logo").CellWidth = w; }; };
// Runs a, then b on the project a left, so the order matters for list edits: moving Logo from 0 to
// 3 works only after addSky has made a fourth entry.
const auto both = [](Edit a, Edit b) {
    return [a, b](Project& p) {
        a(p);
        b(p);
    };
};
const Edit backPath = [](Project& p) { image(p, "Back").Path = "gfx/back2.png"; };
const Edit logoAlpha = [](Project& p) { image(p, "Logo").Alpha = 10; };
const Edit addSky = [](Project& p) { addImage(p, "Sky", "gfx/sky.png"); };
const Edit addSea = [](Project& p) { addImage(p, "Sea", "gfx/sea.png"); };
const Edit removePlay = [](Project& p) { removeObject(p, Category::Buttons, "Play"); };
// Changes the button's X field, not its place in the list, so it counts as an edit of Play and
// clashes with removePlay.
const Edit movePlay = [](Project& p) { p.Buttons[0].X = 99; };
// Logo, Back, Tiles becomes Back, Tiles, Logo. With Sky added by ours after Tiles, the merge
// should give Back, Tiles, Sky, Logo.
const Edit logoToTheEnd = [](Project& p) { moveEntry(p, Category::Images, 0, 2); };
const Edit none = [](Project&) {};

const MergeCase MergeCases[] = {
    {"DifferentObjects", logoWidth(128), backPath, both(logoWidth(128), backPath), {}},
    {"DifferentFieldsOfOneObject", logoWidth(128), logoAlpha, both(logoWidth(128), logoAlpha), {}},
    {"SameChangeTwice", logoWidth(128), logoWidth(128), logoWidth(128), {}},
    {"OneSideOnly", none, both(addSky, removePlay), both(addSky, removePlay), {}},
    {"BothAddDifferentObjects", addSky, addSea, both(addSky, addSea), {}},
    {"BothAddTheSameObject", addSky, addSky, addSky, {}},
    {"RemovedAndOtherEdited", removePlay, logoWidth(128), both(removePlay, logoWidth(128)), {}},
    {"MovedAndEdited", backPath, logoToTheEnd, both(logoToTheEnd, backPath), {}},
    // Both put something after Tiles: ours' comes first.
    {"MovedOnOneSideAddedOnTheOther",
     addSky,
     logoToTheEnd,
     both(addSky, [](Project& p) { moveEntry(p, Category::Images, 0, 3); }),
     {}},
    {"AnimationsOfOneSprite",
     [](Project& p) { animation(p, 0).DelaysFrame = 1; },
     [](Project& p) { animation(p, 1).Frames[0].Frame = 9; },
     [](Project& p) {
         // The sides touch different animations of one sprite, so both edits are kept: nested
         // lists are merged entry by entry, not as one value.
         animation(p, 0).DelaysFrame = 1;
         animation(p, 1).Frames[0].Frame = 9;
     },
     {}},
    {"LayerChangedAndLayerAdded",
     [](Project& p) { p.Scenes[0].Layers[0].ObjectID = "Back"; },
     [](Project& p) {
         p.Scenes[0].Layers[2] = {true, 1, "Title"};
     },
     [](Project& p) {
         p.Scenes[0].Layers[0].ObjectID = "Back";
         p.Scenes[0].Layers[2] = {true, 1, "Title"};
     },
     {}},
    {"SameFieldChangedDifferently",
     both(logoWidth(128), backPath),
     logoWidth(256),
     both(logoWidth(128), backPath),
     {"Images \"Logo\" CellWidth: 128 in ours, 256 in theirs (64 before); kept ours"}},
    {"RemovedInOursChangedInTheirs",
     removePlay,
     movePlay,
     removePlay,
     {"Buttons \"Play\": removed in ours, changed in theirs; kept ours"}},
    {"ChangedInOursRemovedInTheirs",
     movePlay,
     removePlay,
     movePlay,
     {"Buttons \"Play\": changed in ours, removed in theirs; kept ours"}},
    {"SameIdAddedTwiceDifferently",
     addSky,
     [](Project& p) { addImage(p, "Sky", "gfx/night.png"); },
     addSky,
     {"Images \"Sky\": added in ours and in theirs, differently; kept ours"}},
    {"SameLayerChangedDifferently",
     [](Project& p) { p.Scenes[0].Layers[1].ObjectID = "Logo"; },
     [](Project& p) { p.Scenes[0].Layers[1].InUse = false; },
     [](Project& p) { p.Scenes[0].Layers[1].ObjectID = "Logo"; },
     {"Scenes \"Intro\" Layers 1: Sprites \"Logo\" in ours, none in theirs (Sprites \"Hero\" "
      "before); kept ours"}},
    {"SettingChangedDifferently",
     [](Project& p) { p.AppSettings.ScreenFPS = 30; },
     [](Project& p) { p.AppSettings.ScreenFPS = 120; },
     [](Project& p) { p.AppSettings.ScreenFPS = 30; },
     {"AppSettings ScreenFPS: 30 in ours, 120 in theirs (60 before); kept ours"}},
};

class MergeTable : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeTable, GivesTheExpectedProject) {
    const MergeCase& c = GetParam();
    const Document base = demoDocument();
    const MergeResult r = mergeDocuments(&base, demoDocument(c.ours), demoDocument(c.theirs));
    std::vector<std::string> conflicts;
    for (const Conflict& k : r.conflicts)
        conflicts.push_back(k.line());
    // Not fatal, so a wrong conflict list still lets the project itself be compared below.
    EXPECT_EQ(conflicts, c.conflicts);
    Project merged;
    const std::vector<std::string> problems = documentProject(r.merged, merged);
    // Stops here on a problem, since the project built from the document would then be no basis
    // for comparing bytes.
    ASSERT_TRUE(problems.empty()) << problems.front();
    // The expected project is written, read and written again to give it the same trip through the
    // file that the merged documents already had.
    EXPECT_EQ(writeOk(merged), writeOk(readOk(writeOk(edited(c.expected)))));
}

INSTANTIATE_TEST_SUITE_P(Versions, MergeTable, ::testing::ValuesIn(MergeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Merge, WithoutABaseEveryObjectIsAddedOnBothSides) {
    // With no base nothing counts as unchanged. Objects alike on both sides merge silently, but
    // Logo, 128 wide in ours and 64 in theirs, is reported as a whole object and not by its field.
    const MergeResult r = mergeDocuments(nullptr, demoDocument(logoWidth(128)), demoDocument());
    std::vector<std::string> conflicts;
    for (const Conflict& k : r.conflicts)
        conflicts.push_back(k.line());
    EXPECT_EQ(conflicts,
              std::vector<std::string>{
                  "Images \"Logo\": added in ours and in theirs, differently; kept ours"});
    Project merged;
    ASSERT_TRUE(documentProject(r.merged, merged).empty());
    EXPECT_EQ(writeOk(merged), writeOk(readOk(writeOk(edited(logoWidth(128))))));
}

TEST(Merge, OrderKeepsOursAndPlacesTheirsAdditionsAfterWhatPrecedesThem) {
    // Ours puts Sky first; theirs adds Sea after Back: Sea follows Back, not the end.
    const Document base = demoDocument();
    const Edit ours = [](Project& p) {
        addSky(p);
        // Sky was appended at index 3, after three images; moving it gives Sky, Logo, Back, Tiles.
        moveEntry(p, Category::Images, 3, 0);
    };
    const Edit theirs = [](Project& p) {
        addSea(p);
        // Gives Logo, Back, Sea, Tiles, so the entry before Sea is Back.
        moveEntry(p, Category::Images, 3, 2);
    };
    const MergeResult r = mergeDocuments(&base, demoDocument(ours), demoDocument(theirs));
    EXPECT_TRUE(r.conflicts.empty());
    std::vector<std::string> ids;
    for (const auto& e : r.merged["Images"])
        ids.push_back(e["ID"]);
    // Ours' order stands, with Sky in front, and Sea goes in right after Back, its predecessor in
    // theirs.
    EXPECT_EQ(ids, (std::vector<std::string>{"Sky", "Logo", "Back", "Sea", "Tiles"}));
}

} // namespace
} // namespace mirelle
