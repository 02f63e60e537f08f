#pragma once
// How an image's transparency colour and alpha show: every pixel of exactly the transparency
// colour is left out, and every other pixel is drawn at the image's alpha. A colour part
// outside 0 to 255 (negative numbers can be stored) matches no pixel.

#include "records.h"

#include <cstdint>
#include <span>

namespace mirelle {

struct Transparency {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 255; // 0 to 255

    bool operator==(const Transparency&) const = default;
};

Transparency transparencyOf(const ImageRec& image);

// Applies the transparency to pixels held as 0xAARRGGBB (not premultiplied); a pixel's own
// alpha is kept for the colours that stay and scaled by the image's alpha.
void applyTransparency(std::span<std::uint32_t> argb, const Transparency& t);

} // namespace mirelle
