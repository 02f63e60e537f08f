/*
 * Covers the two printed forms of numbers and the life of list entries: adding, opening, removing,
 * dropping the unopened ones and clearing the project. An entry pairs a text with a slot in its
 * category's table, and list order is independent of slot order. Adding only claims a slot;
 * openForEditing turns the claim into a record in use, and dropUnopenedObjects gives back the
 * claims that never got that far.
 */
#include "model/defaults.h"
#include "model/number_form.h"
#include "model/object_lists.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

using namespace mirelle;

TEST(NumberForm, EngineFormHasLeadingBlankForZeroAndPositive) {
    EXPECT_EQ(numberForm(0), " 0");
    EXPECT_EQ(numberForm(640), " 640");
    EXPECT_EQ(numberForm(-1), "-1");
    EXPECT_EQ(numberForm(-32768), "-32768");
    EXPECT_EQ(plainForm(5), "5");
    EXPECT_EQ(plainForm(-5), "-5");
}

// The files print numbers from a table of the common ones and the rest digit by digit: both
// ways give the forms above, at the table's edges and at the ends of 32 bits.
TEST(NumberForm, PrintedFormsMatchEverywhereInTheRange) {
    for (const std::int32_t v : {0, 1, 9, 10, 99, 100, 999, 1000, 1023, 1024, 9999, 32767, 32768,
                                 -1, -1023, -1024, -32768, INT32_MAX, INT32_MIN}) {
        SCOPED_TRACE(v);
        char room[MaxNumberForm + 4];
        // The string is built from the start of room and the value the print call returns, so the
        // test doesn't rely on a terminating zero.
        EXPECT_EQ(std::string(room, printNumberForm(room, v)), numberForm(v));
        EXPECT_EQ(std::string(room, printPlainForm(room, v)), plainForm(v));
        EXPECT_EQ(plainForm(v), std::to_string(v));
    }
}

TEST(ObjectLists, RemovedSlotIsReusedAndEntryAppendedAtEnd) {
    Project p;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(addNewObject(p, Category::Buttons));
    // This frees slot 0. The next object takes that slot again but goes to the end of the list
    // under the next number, New_Object3.
    EXPECT_EQ(removeEntry(p, Category::Buttons, 0), 0);
    const auto pos = addNewObject(p, Category::Buttons);
    ASSERT_EQ(pos, 2);
    const ObjectList expected = {{"New_Object1", 1}, {"New_Object2", 2}, {"New_Object3", 0}};
    EXPECT_EQ(p.list(Category::Buttons), expected);
}

TEST(ObjectLists, RemoveSelectsFollowingOrNewLastEntry) {
    Project p;
    for (int i = 0; i < 5; ++i)
        addNewObject(p, Category::Images);
    // After position 1 goes, the entry that followed it is at 1 and is selected. Four entries are
    // left, so removing position 3 takes the last one and the selection falls back to 2.
    EXPECT_EQ(removeEntry(p, Category::Images, 1), 1);
    EXPECT_EQ(removeEntry(p, Category::Images, 3), 2);
    Project one;
    addNewObject(one, Category::Fonts);
    EXPECT_EQ(removeEntry(one, Category::Fonts, 0), std::nullopt);
}

// The entries are never opened, so claimed slots alone are enough to fill a category.
TEST(ObjectLists, CapacityIsCountedOnTheList) {
    for (const Category c : AllCategories) {
        Project p;
        for (int i = 0; i < capacityOf(c); ++i)
            ASSERT_TRUE(addNewObject(p, c)) << tabOf(c);
        EXPECT_FALSE(addNewObject(p, c)) << tabOf(c);
        EXPECT_EQ(static_cast<int>(p.list(c).size()), capacityOf(c));
    }
}

TEST(ObjectLists, DropUnopenedRemovesClaimsAndNewAnimations) {
    Project p;
    addNewObject(p, Category::Buttons);
    addNewObject(p, Category::Buttons);
    addNewObject(p, Category::Buttons);
    // Only slot 1 is opened, so slots 0 and 2 remain claims and must disappear from the list.
    openForEditing(p, Category::Buttons, 1);
    addNewObject(p, Category::Sprites);
    openForEditing(p, Category::Sprites, 0);
    // The reference points into the project's own table, so the checks after the drop read the
    // updated record through it.
    SpriteRec& s = p.Sprites[0];
    s.Animations[0].IsNew = true;
    s.Animations[1].IsNew = true;
    openForEditing(s.Animations[1]);
    // The count covers both animations, the claimed one and the opened one, so it has to fall to 1
    // when the claim is dropped.
    s.AnimCount = 2;

    dropUnopenedObjects(p);

    const ObjectList buttons = {{"New_Object1", 1}};
    EXPECT_EQ(p.list(Category::Buttons), buttons);
    EXPECT_FALSE(p.Buttons[0].IsNew);
    EXPECT_FALSE(p.Buttons[0].InUse);
    EXPECT_EQ(s.AnimCount, 1);
    EXPECT_FALSE(s.Animations[0].IsNew);
    EXPECT_TRUE(s.Animations[1].InUse);
}

TEST(InitData, FreesEverySlotButKeepsTexts) {
    Project p;
    addNewObject(p, Category::Buttons);
    openForEditing(p, Category::Buttons, 0);
    p.Buttons[0].Caption = "kept";
    p.Scenes[3].Layers[7].InUse = true;
    // Every entry of a full animation, with numbers of every sign: the flags go, the
    // numbers stay.
    for (int k = 0; k < SubSlots; ++k)
        p.Sprites[2].Animations[4].Frames[k] = {true, static_cast<Int16>(k * 331 - 16000)};
    p.LogSettings.TypeFilter[2] = 1;
    p.LogSettings.CustomFilter[5].InUse = true;
    InitData(p);
    EXPECT_FALSE(p.Buttons[0].InUse);
    EXPECT_EQ(p.Buttons[0].Caption, "kept");
    EXPECT_FALSE(p.Scenes[3].Layers[7].InUse);
    // Each frame has a number of its own, starting at -16000 and rising by 331, so a value that
    // was cleared or moved to another entry would show.
    for (int k = 0; k < SubSlots; ++k) {
        const FrameRec& f = p.Sprites[2].Animations[4].Frames[k];
        EXPECT_FALSE(f.InUse) << k;
        EXPECT_EQ(f.Frame, k * 331 - 16000) << k;
    }
    // The type filters are reset to 0 as well, unlike the captions and frame numbers, which
    // outlive the clearing.
    EXPECT_EQ(p.LogSettings.TypeFilter[2], 0);
    EXPECT_FALSE(p.LogSettings.CustomFilter[5].InUse);
}
