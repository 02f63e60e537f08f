// A recovery copy follows a short pause in the work, and continuous work is copied too.
#include "fileio/copy_schedule.h"

#include <gtest/gtest.h>
#include <vector>

namespace mirelle {
namespace {

using namespace std::chrono_literals;
using Time = CopySchedule::Time;

// The copies written when changes come at the given times, the clock moved by hand: a copy is
// written whenever the clock reaches the time it is due.
std::vector<Time> copiesFor(const std::vector<Time>& changes, Time end) {
    CopySchedule schedule(2000ms, 30000ms);
    std::vector<Time> written;
    auto next = changes.begin();
    for (Time now = 0ms; now <= end; now += 100ms) {
        while (next != changes.end() && *next <= now)
            schedule.changed(*next++);
        if (const auto due = schedule.due(); due && *due <= now) {
            written.push_back(now);
            schedule.copied();
        }
    }
    return written;
}

std::vector<Time> every(Time step, Time from, Time to) {
    std::vector<Time> out;
    for (Time t = from; t <= to; t += step)
        out.push_back(t);
    return out;
}

TEST(CopySchedule, ACopyFollowsAPauseAndContinuousWorkIsCopiedToo) {
    struct Case {
        const char* what;
        std::vector<Time> changes;
        Time end;
        std::vector<Time> copies;
    };
    const Case cases[] = {
        {"nothing changed", {}, 60000ms, {}},
        {"one change", {1000ms}, 60000ms, {3000ms}},
        {"a burst, then a pause", {1000ms, 1500ms, 2900ms}, 60000ms, {4900ms}},
        {"two bursts", {1000ms, 10000ms, 10500ms}, 60000ms, {3000ms, 12500ms}},
        // A key every half second for a minute: a copy 30 s after each first uncopied change.
        {"typing without a pause", every(500ms, 0ms, 60000ms), 70000ms, {30000ms, 60500ms}},
        // Right at the pause: each change waits for the next, the bound still holds.
        {"a change every 1.9 s", every(1900ms, 0ms, 40000ms), 45000ms, {30000ms, 41900ms}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(copiesFor(c.changes, c.end), c.copies);
    }
}

TEST(CopySchedule, NothingIsDueOnceCopiedUntilTheNextChange) {
    CopySchedule schedule(2000ms, 30000ms);
    EXPECT_FALSE(schedule.due());
    schedule.changed(5000ms);
    EXPECT_EQ(schedule.due(), 7000ms);
    schedule.copied();
    EXPECT_FALSE(schedule.due());
    schedule.changed(40000ms);
    EXPECT_EQ(schedule.due(), 42000ms) << "the bound counts from the first uncopied change";
    schedule.setPause(60000ms);
    EXPECT_EQ(schedule.due(), 70000ms) << "a pause longer than the bound: the bound holds";
}

} // namespace
} // namespace mirelle
