/*
 * Turns a stored animation into a position for a clock tick. frameSequence supplies the entries,
 * timingOf the delays and flags, and animationStepAt computes the position from the length, timing
 * and tick alone, keeping no state between calls.
 */
#include "animation_playback.h"

#include "check_value.h"

#include <algorithm>

namespace mirelle {

std::vector<Int16> frameSequence(const AnimationRec& a) {
    std::vector<Int16> frames;
    for (const FrameRec& f : a.Frames)
        if (f.InUse)
            frames.push_back(f.Frame);
    return frames;
}

AnimationTiming timingOf(const AnimationRec& a) {
    // The editor shows any direction but 1 as Reverse.
    return {a.DelaysFrame, a.DelaysAnim, a.Direction != 1, isTicked(a.Repeat)};
}

AnimationStep animationStepAt(int length, const AnimationTiming& timing, std::int64_t tick) {
    if (length <= 0)
        return {-1, true};
    const std::int64_t hold = std::max(timing.frameDelay, 0) + 1;
    const std::int64_t run = hold * length;
    tick = std::max<std::int64_t>(tick, 0);
    std::int64_t played = 0; // steps played in this run
    bool finished = false;
    if (timing.repeat) {
        // With length 3, frame delay 1 and animation delay 4, hold is 2, run 6 and the cycle 10:
        // tick 7 rests on position 2, and tick 13 wraps to 3, giving position 1.
        const std::int64_t t = tick % (run + std::max(timing.animationDelay, 0));
        played = t < run ? t / hold : length - 1;
    } else if (tick >= run) {
        played = length - 1;
        finished = true;
    } else {
        played = tick / hold;
    }
    const int step = static_cast<int>(played);
    return {timing.reverse ? length - 1 - step : step, finished};
}

std::optional<int> restFrame(const AnimationRec& a) {
    if (a.DefaultFrame < 0)
        return std::nullopt;
    return a.DefaultFrame;
}

} // namespace mirelle
