#pragma once
// The pixel size of a picture file as its header tells it, without decoding the picture: PNG,
// BMP, JPEG and GIF, the formats a game's images come in. Only a regular file is opened, and
// only as much of its beginning is read as the header takes, up to a bound, however large the
// file is.

#include <string>

namespace mirelle {

struct PictureHeader {
    int width = 0;
    int height = 0;
    // Why the size cannot be told ("it ends within its header"); empty when it can.
    std::string problem;

    bool known() const { return problem.empty(); }
};

PictureHeader readPictureHeader(const std::string& file);

// Whether a file's name ends like one of the formats above (".png", ".JPG").
bool namesPictureFormat(const std::string& file);

} // namespace mirelle
