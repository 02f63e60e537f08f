#pragma once
// Where a cursor's hot spot lies on its image, by its orientation: 1 the centre, 2 the lower
// left, 3 the lower right, 4 the upper right, 5 the upper left corner.

#include <optional>

namespace mirelle {

struct PixelPoint {
    int x = 0;
    int y = 0;

    bool operator==(const PixelPoint&) const = default;
};

// The pixel of an image of the given size; nullopt for an orientation outside 1 to 5 or an
// empty image.
std::optional<PixelPoint> cursorHotSpot(int orient, int width, int height);

} // namespace mirelle
