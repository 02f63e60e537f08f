/*
 * Reads an image's colour key and alpha from its record and applies them to a pixel buffer in
 * place.
 */
#include "transparency.h"

#include <algorithm>

namespace mirelle {

Transparency transparencyOf(const ImageRec& image) {
    return {image.Red, image.Green, image.Blue, std::clamp<int>(image.Alpha, 0, 255)};
}

void applyTransparency(std::span<std::uint32_t> argb, const Transparency& t) {
    const auto inByte = [](int v) { return v >= 0 && v <= 255; };
    // A negative part cast to unsigned would spill over the other parts of the key, so the key is
    // used only when all three fit.
    const bool keyed = inByte(t.red) && inByte(t.green) && inByte(t.blue);
    const std::uint32_t key = (static_cast<std::uint32_t>(t.red) << 16) |
                              (static_cast<std::uint32_t>(t.green) << 8) |
                              static_cast<std::uint32_t>(t.blue);
    const auto alpha = static_cast<std::uint32_t>(std::clamp(t.alpha, 0, 255));
    for (std::uint32_t& px : argb) {
        const std::uint32_t rgb = px & 0x00FFFFFFu;
        if (keyed && rgb == key) {
            px = rgb; // alpha 0
            continue;
        }
        if (alpha == 255)
            continue;
        const std::uint32_t a = px >> 24;
        // Adding 127 rounds to nearest: 255 at alpha 128 gives 32767 / 255, which is 128.
        px = (((a * alpha + 127) / 255) << 24) | rgb;
    }
}

} // namespace mirelle
