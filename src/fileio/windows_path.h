#pragma once
// How a path in UTF-8 becomes one Windows opens: separators as '\', and a path too long for
// the old limit of the system calls given as a long path ("\\?\C:\..." or
// "\\?\UNC\server\share\..."), which takes its parts as they stand and so is given without
// "." and "..". Drive letters and network paths are those the stored-path rule knows. Pure
// text, so that the rule is tested on every system; the UTF-16 form is made from this one.

#include <cstddef>
#include <string>
#include <string_view>

namespace mirelle {

// The longest path given as it stands; a folder made with a longer one needs the long form
// (the old limit of 260 UTF-16 units, less the room a folder keeps for an 8.3 name).
inline constexpr std::size_t LongestShortWindowsPath = 247;

// How many UTF-16 units the UTF-8 text takes (a character beyond the first plane takes two).
std::size_t utf16Length(std::string_view utf8);

// Neither on a drive ("C:\...") nor on the network ("\\server\..."): "name", "\name" and
// "C:name" are found from the current folder, or its drive.
bool isRelativeWindowsPath(std::string_view path);

// The path as Windows is given it. currentFolder (absolute, UTF-8) is where a relative path is
// found; it is only read when the path is relative, and a relative path that is too long is
// made absolute with it.
std::string windowsPathForm(std::string_view path, std::string_view currentFolder = {});

} // namespace mirelle
