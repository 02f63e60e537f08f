#pragma once
// The one rule for a check-box field's value: ticked only for 1. A value other than 0 or 1
// (read from a file) shows a clear box, counts as not ticked, and becomes 0 once its window
// closes, so the box, the statistics, the previews and the engine's files agree.

#include "records.h"

namespace mirelle {

constexpr bool isTicked(Int16 checkValue) {
    return checkValue == 1;
}

// What a check-box field holds after its window has shown it.
constexpr Int16 shownCheckValue(Int16 checkValue) {
    return isTicked(checkValue) ? 1 : 0;
}

} // namespace mirelle
