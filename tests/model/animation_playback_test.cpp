// Which frame an animation shows at each tick: forward, reverse, with delays, once or again.
#include "model/animation_playback.h"

#include <gtest/gtest.h>
#include <vector>

namespace mirelle {
namespace {

// The sequence's entries shown at ticks 0, 1, 2, ... count - 1.
std::vector<int> positions(int length, const AnimationTiming& t, int count) {
    std::vector<int> out;
    // Each tick is asked for by its absolute number, so the result cannot depend on an earlier
    // call.
    for (int tick = 0; tick < count; ++tick)
        out.push_back(animationStepAt(length, t, tick).position);
    return out;
}

TEST(AnimationPlayback, StepsThroughTheSequenceByDelayDirectionAndRepeat) {
    struct Case {
        const char* what;
        int length;
        // The initialisers below give frame delay, animation delay, reverse and repeat, in that
        // order.
        AnimationTiming timing;
        // Its length also sets how many ticks are checked.
        std::vector<int> expected;
    };
    // A frame delay of n shows each entry for n + 1 ticks: with 2, entry 0 fills ticks 0 to 2 and
    // entry 1 ticks 3 to 5. An animation delay is added once per round: 2 frames with a delay of 3
    // make a round of 5 ticks, 0 1 1 1 1, and tick 5 starts over.
    const Case cases[] = {
        {"forward once", 3, {0, 0, false, false}, {0, 1, 2, 2, 2, 2}},
        {"reverse once", 3, {0, 0, true, false}, {2, 1, 0, 0, 0, 0}},
        {"forward repeating", 3, {0, 0, false, true}, {0, 1, 2, 0, 1, 2, 0}},
        {"reverse repeating", 3, {0, 0, true, true}, {2, 1, 0, 2, 1, 0, 2}},
        {"frame delay holds each frame", 3, {2, 0, false, true}, {0, 0, 0, 1, 1, 1, 2, 2, 2, 0}},
        {"animation delay rests on the last frame", 2, {0, 3, false, true}, {0, 1, 1, 1, 1, 0, 1}},
        {"reverse rests on the first entry", 2, {0, 2, true, true}, {1, 0, 0, 0, 1, 0}},
        {"animation delay does not hold a single run", 2, {0, 5, false, false}, {0, 1, 1, 1}},
        {"negative delays count as none", 2, {-5, -5, false, true}, {0, 1, 0, 1}},
        {"one frame", 1, {1, 0, false, true}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(positions(c.length, c.timing, static_cast<int>(c.expected.size())), c.expected);
    }
}

TEST(AnimationPlayback, SaysWhenAnAnimationThatDoesNotRepeatHasPlayedThrough) {
    const AnimationTiming once{1, 0, false, false};
    // Two entries of 1 + 1 ticks each take ticks 0 to 3, so tick 3 still shows the last entry and
    // tick 4 is the first one after the end.
    EXPECT_FALSE(animationStepAt(2, once, 3).finished);
    EXPECT_TRUE(animationStepAt(2, once, 4).finished);
    EXPECT_FALSE(animationStepAt(2, {1, 0, false, true}, 1000).finished);
    // An empty sequence has no entry to show: the position is -1 and it counts as finished from
    // tick 0.
    EXPECT_EQ(animationStepAt(0, once, 0), (AnimationStep{-1, true}));
}

TEST(AnimationPlayback, ReadsTheSequenceInStoredOrderAndTheTimingFromTheRecord) {
    AnimationRec a;
    a.Frames[0] = {true, 4};
    a.Frames[1] = {false, 9}; // deleted
    a.Frames[2] = {true, 1};
    a.Frames[5] = {true, 7};
    // Entries not in use are skipped wherever they stand, and the rest close up without being
    // sorted.
    EXPECT_EQ(frameSequence(a), (std::vector<Int16>{4, 1, 7}));

    a.DelaysFrame = 3;
    a.DelaysAnim = 8;
    a.Repeat = 1;
    // The record stores 1 for forward, the opposite sense of the reverse flag in AnimationTiming.
    a.Direction = 1;
    EXPECT_EQ(timingOf(a), (AnimationTiming{3, 8, false, true}));
    a.Direction = 0; // shown and kept as Reverse
    EXPECT_TRUE(timingOf(a).reverse);

    a.DefaultFrame = -1;
    EXPECT_EQ(restFrame(a), std::nullopt);
    // Frame 0 is a real frame; only the -1 above means that there is none.
    a.DefaultFrame = 0;
    EXPECT_EQ(restFrame(a), 0);
}

} // namespace
} // namespace mirelle
