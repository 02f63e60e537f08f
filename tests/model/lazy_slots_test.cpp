// Sub-tables that take memory only when written: they must behave exactly like full arrays.
#include "model/project_model.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

using namespace mirelle;

TEST(LazySlots, AnUnusedTableReadsAsDefaultSlotsWithoutTakingMemory) {
    // The project is const so that reading slots cannot take memory; a non-const access can, as
    // the next test shows.
    const Project p;
    const SpriteRec& s = p.Sprites[200];
    EXPECT_EQ(s.Animations.size(), static_cast<std::size_t>(SubSlots));
    EXPECT_EQ(countInUse(s.Animations), 0);
    EXPECT_EQ(s.Animations[100], AnimationRec{});
    EXPECT_EQ(s.Animations[100].Frames[100], FrameRec{});
    EXPECT_EQ(p.Scenes[0].Layers[7], LayerRec{});
    EXPECT_FALSE(s.Animations.held());
    EXPECT_FALSE(p.Scenes[0].Layers.held());
    // The last valid index is SubSlots - 1, and at() must check the range even for a table that
    // holds no memory.
    EXPECT_THROW((void)s.Animations.at(SubSlots), std::out_of_range);
}

TEST(LazySlots, AWrittenTableEqualsAnUnusedOneOnlyWhileItHoldsDefaults) {
    SpriteRec used;
    const SpriteRec unused;
    used.Animations[3].DelaysFrame = 0; // takes the memory, changes nothing
    EXPECT_TRUE(used.Animations.held());
    EXPECT_EQ(used, unused);
    used.Animations[3].Frames[4] = FrameRec{true, 9};
    EXPECT_NE(used, unused);
    // Compared both ways round because only one side holds memory, and either may be on the left.
    EXPECT_NE(unused, used);
}

TEST(LazySlots, CopiesAreIndependentAndAMovedFromTableHoldsDefaults) {
    SceneRec a;
    a.Layers[5] = LayerRec{true, 3, "logo"};
    SceneRec b = a;
    b.Layers[5].ObjectID = "title";
    EXPECT_EQ(a.Layers[5].ObjectID, "logo");

    // The target holds written slots at this point, so the assignment has to drop them and not
    // just skip an empty source.
    b = SceneRec{}; // assigning an unused table gives default slots back
    EXPECT_EQ(b, SceneRec{});
    b = a;
    EXPECT_EQ(b, a);

    SceneRec c = std::move(a);
    EXPECT_EQ(c.Layers[5].ObjectID, "logo");
    // Reading the moved-from table is deliberate: it must act as an unused one, not as an
    // unspecified value.
    EXPECT_EQ(a.Layers[5], LayerRec{}); // a table moved from holds default slots
}

TEST(LazySlots, InitDataLeavesUnusedTablesWithoutMemory) {
    Project p;
    p.Sprites[0].Animations[1].InUse = true;
    // Marks a slot inside a nested table, so InitData has to clear both levels.
    p.Sprites[0].Animations[1].Frames[2].InUse = true;
    InitData(p);
    EXPECT_EQ(countInUse(p.Sprites[0].Animations), 0);
    EXPECT_EQ(countInUse(p.Sprites[0].Animations[1].Frames), 0);
    // Sprite 1 and scene 1 were never written, so InitData must pass over them without taking
    // memory. Sprite 0 would be no use here, as the lines above reach into it through non-const
    // access.
    EXPECT_FALSE(std::as_const(p).Sprites[1].Animations.held());
    EXPECT_FALSE(std::as_const(p).Scenes[1].Layers.held());
}
