#pragma once
// Which frame an animation shows at each tick of a clock. Each frame of the sequence stays
// for its frame delay plus one tick; a repeating animation rests on its last frame for the
// animation delay before it starts again; one that does not repeat stays on its last frame.
// Reverse plays the sequence from its last entry to its first.

#include "records.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace mirelle {

// The frame numbers of the sequence, in the stored (slot) order.
std::vector<Int16> frameSequence(const AnimationRec& a);

struct AnimationTiming {
    int frameDelay = 0;
    int animationDelay = 0;
    bool reverse = false;
    bool repeat = false;

    bool operator==(const AnimationTiming&) const = default;
};

AnimationTiming timingOf(const AnimationRec& a);

struct AnimationStep {
    int position = -1;     // entry of the sequence shown, -1 for an empty sequence
    bool finished = false; // an animation that does not repeat has played through

    bool operator==(const AnimationStep&) const = default;
};

// The step shown `tick` ticks after the animation started (tick 0 shows the first frame).
AnimationStep animationStepAt(int length, const AnimationTiming& timing, std::int64_t tick);

// The frame shown at rest, or nullopt when the animation has none.
std::optional<int> restFrame(const AnimationRec& a);

} // namespace mirelle
