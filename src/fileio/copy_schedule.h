#pragma once
// When the next recovery copy is due: a short pause after the last change, so that a copy is
// not written for every key, but never later than a bounded time after the first change that
// is not in a copy yet, so that work that never pauses is copied too. Times are read from the
// caller's clock, so the rule is tested without waiting.

#include <algorithm>
#include <chrono>
#include <optional>

namespace mirelle {

class CopySchedule {
public:
    using Time = std::chrono::milliseconds; // on the caller's steady clock

    CopySchedule(Time pause, Time longest)
        : pause_(pause)
        , longest_(longest) {}

    void setPause(Time pause) { pause_ = pause; }

    // A change that no copy holds yet.
    void changed(Time now) {
        if (!waiting_)
            first_ = now;
        waiting_ = true;
        last_ = now;
    }
    // Everything changed so far is in a copy, or nothing is unsaved any more.
    void copied() { waiting_ = false; }

    // When the copy is due; none when no change waits for one.
    std::optional<Time> due() const {
        if (!waiting_)
            return std::nullopt;
        return std::min(last_ + pause_, first_ + longest_);
    }

private:
    Time pause_;
    Time longest_;
    bool waiting_ = false;
    Time first_{}; // the first change not in a copy, while waiting_
    Time last_{};
};

} // namespace mirelle
