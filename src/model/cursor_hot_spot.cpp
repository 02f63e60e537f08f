/*
 * Maps an orientation to a pixel inside the image, turning empty images away first so that no
 * corner becomes negative.
 */
#include "cursor_hot_spot.h"

namespace mirelle {

std::optional<PixelPoint> cursorHotSpot(int orient, int width, int height) {
    if (width <= 0 || height <= 0)
        return std::nullopt;
    const int right = width - 1;
    const int bottom = height - 1;
    switch (orient) {
    case 1:
        // Even sizes round towards the lower right: 32 gives 16.
        return PixelPoint{width / 2, height / 2};
    case 2:
        return PixelPoint{0, bottom};
    case 3:
        return PixelPoint{right, bottom};
    case 4:
        return PixelPoint{right, 0};
    case 5:
        return PixelPoint{0, 0};
    default:
        return std::nullopt;
    }
}

} // namespace mirelle
