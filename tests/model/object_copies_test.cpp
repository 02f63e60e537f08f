// Commands over several objects: the names copies take, Duplicate of every category and of a
// full list, and removing several with the one question about the ones others name.
#include "model/object_copies.h"
#include "model/object_lists.h"
#include "model/scripted_prompts.h"
#include "support/reference_fixtures.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mirelle {
namespace {

using testsupport::everyFieldProject;
using testsupport::freshProject;
using testsupport::place;

// An ID ending in "_" and a number counts on from that number, and other IDs start at "_2"; taken
// names are passed over. "Logo" finds "Logo_2" in use and becomes "Logo_3". "07" has a leading
// zero and is not taken as a number, so "Back_07" gets a suffix of its own. The IDs in the last
// argument count as taken too, though no record holds them.
TEST(CopyName, CountsOnPastWhatTheCategoryHolds) {
    Project p = freshProject();
    place(p, Category::Images, p.Images, 0, "Logo");
    place(p, Category::Images, p.Images, 1, "Logo_2");
    place(p, Category::Images, p.Images, 2, "Back");
    const struct {
        const char* id;
        const char* expected;
    } cases[] = {
        {"Logo", "Logo_3"},       {"Logo_2", "Logo_3"}, {"Back", "Back_2"},
        {"Back_07", "Back_07_2"}, {"x_", "x__2"},       {"_4", "_5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(copyName(p, Category::Images, c.id), c.expected) << c.id;
    // Another image's ID counts; a cursor's does not.
    EXPECT_EQ(copyName(p, Category::Images, "Back", {"Back_2"}), "Back_3");
    EXPECT_EQ(copyName(p, Category::Cursors, "Logo"), "Logo_2");
}

TEST(DuplicateEntries, CopiesAnObjectOfEveryCategoryUnderANewId) {
    for (const Category c : AllCategories) {
        SCOPED_TRACE(std::string(tableName(c)));
        Project p = everyFieldProject();
        // List positions and slots are different numbers: duplicateEntries takes positions, while
        // headerOf and the tables take slots.
        const int from = p.list(c)[0].slot;
        const std::string id = headerOf(p, c, from).ID;
        // The free slot has to be read before the duplication, which then uses it up.
        const auto slot = freeSlot(p, c);
        const auto added = duplicateEntries(p, c, std::vector<int>{0});
        ASSERT_TRUE(added);
        ASSERT_EQ(added->size(), 1u);
        const ListEntry& e = p.list(c).at(static_cast<std::size_t>(added->front()));
        EXPECT_EQ(added->front(), static_cast<int>(p.list(c).size()) - 1); // appended
        EXPECT_EQ(e.slot, *slot);                                          // lowest free slot
        EXPECT_EQ(e.text, id + "_2");
        EXPECT_EQ(headerOf(p, c, e.slot).ID, id + "_2");
        EXPECT_TRUE(headerOf(p, c, e.slot).InUse);
        Project same = p; // the copy differs from its original in the ID alone
        // The copy gets the original's ID in a scratch project, so whole records can be compared
        // and a field left out of the copy would show for any category.
        headerOf(same, c, e.slot).ID = id;
        visitTable(same, c, [&](const auto& t) { EXPECT_TRUE(t[e.slot] == t[from]); });
    }
    Project p = everyFieldProject();
    // The only sprite is in slot 0, so its copy lands in slot 1.
    duplicateEntries(p, Category::Sprites, std::vector<int>{0});
    EXPECT_EQ(p.Sprites[1].Animations[1].ID, "run");
    EXPECT_EQ(p.Sprites[1].CurrentAnim, "walk"); // its own animation, copied along
    duplicateEntries(p, Category::Scenes, std::vector<int>{0});
    // References to other objects are copied as they stand, so the new scene's layer still names
    // the same backdrop.
    EXPECT_EQ(p.Scenes[1].Layers[5].ObjectID, "backdrop");
}

TEST(DuplicateEntries, SeveralAtOnceAndANeverOpenedOneAsANewObject) {
    Project p = everyFieldProject();
    addNewObject(p, Category::Texts); // New_Object<n>, never opened
    // Numbering starts at 0 and the counter already points past the entry just added, so this is
    // the name the next new object will get.
    const std::string fresh = "New_Object" + std::to_string(p.NewObjectCounter);
    // The picks are given as 2, 0, 1, but the copies are appended in list order: txtCap, txtBye
    // and then the unopened entry.
    const auto added = duplicateEntries(p, Category::Texts, std::vector<int>{2, 0, 1});
    ASSERT_TRUE(added);
    std::vector<std::string> texts;
    for (const int e : *added)
        texts.push_back(p.list(Category::Texts)[e].text);
    EXPECT_EQ(texts, (std::vector<std::string>{"txtCap_2", "txtBye_2", fresh}));
    // Three entries were there before, so the third copy is at position 5. It is still unopened,
    // like the entry it came from.
    EXPECT_TRUE(headerOf(p, Category::Texts, p.list(Category::Texts)[5].slot).IsNew);
}

// The list is filled to one below its capacity. Two copies don't fit, so not even the first is
// made and the project stays equal to the snapshot; a single copy then takes the last place.
TEST(DuplicateEntries, AFullListTakesNoneOfThem) {
    Project p = freshProject();
    for (int slot = 0; slot < capacityOf(Category::Fonts) - 1; ++slot)
        place(p, Category::Fonts, p.Fonts, slot, "f" + std::to_string(slot));
    const Project before = p;
    EXPECT_FALSE(duplicateEntries(p, Category::Fonts, std::vector<int>{0, 1}));
    EXPECT_TRUE(p == before);
    EXPECT_TRUE(duplicateEntries(p, Category::Fonts, std::vector<int>{0}));
    EXPECT_FALSE(duplicateEntries(p, Category::Fonts, std::vector<int>{0}));
}

TEST(RemovingMany, OneQuestionNamesTheObjectsOthersName) {
    const Project p = everyFieldProject();
    // logo, backdrop (named by a layer each) and nothing else.
    const std::string q = removeManyQuestion(p, Category::Images, std::vector<int>{0, 1});
    // The first line holds the count and the question, and the lines after it name the objects.
    EXPECT_EQ(q.substr(0, q.find('\n')),
              "2 of the 2 objects are named by others. Remove all 2 anyway?");
    EXPECT_NE(q.find("\"logo\" is named by 5 objects"), std::string::npos) << q;
    EXPECT_NE(q.find("\"backdrop\" is named by 1 object"), std::string::npos) << q;
    // One object asks the question Remove Object asks.
    const std::string one = removeManyQuestion(p, Category::Texts, std::vector<int>{0});
    EXPECT_EQ(one.substr(0, one.find('\n')), "\"txtCap\" is named by 2 objects. Remove it anyway?");
    // An empty string means that nothing names the object, so there is nothing to ask.
    EXPECT_EQ(removeManyQuestion(p, Category::Texts, std::vector<int>{1}), "");

    ScriptedPrompts prompts;
    // One answer is scripted, a no. The first call uses it up and returns false; the second must
    // return true without asking, so the count of questions stays at 1.
    prompts.yesNo.push_back(false);
    EXPECT_FALSE(confirmRemovingMany(p, prompts, Category::Images, std::vector<int>{1, 0}));
    EXPECT_EQ(prompts.asked.size(), 1u);
    EXPECT_TRUE(confirmRemovingMany(p, prompts, Category::Texts, std::vector<int>{1}));
    EXPECT_EQ(prompts.asked.size(), 1u);
}

TEST(RemovingMany, FreesEverySlotAndSelectsWhereTheFirstWas) {
    Project p = everyFieldProject(); // sfxUp, sfxDown, sfxOver, sfxOff
    // Positions refer to the list before anything is removed, and a repeated one counts once: 3
    // and 1 are sfxOff and sfxDown. The result is the position to select, here 1, where sfxOver
    // has moved up.
    EXPECT_EQ(removeEntries(p, Category::SFX, std::vector<int>{3, 1, 1}), 1);
    EXPECT_EQ(p.list(Category::SFX), (ObjectList{{"sfxUp", 0}, {"sfxOver", 2}}));
    EXPECT_FALSE(p.SFX[1].InUse);
    EXPECT_FALSE(p.SFX[3].InUse);
    // Removing the last entry selects the one before it, and emptying the list selects nothing.
    EXPECT_EQ(removeEntries(p, Category::SFX, std::vector<int>{1}), 0);
    EXPECT_EQ(removeEntries(p, Category::SFX, std::vector<int>{0}), std::nullopt);
}

} // namespace
} // namespace mirelle
