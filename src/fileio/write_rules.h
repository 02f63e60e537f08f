#pragma once
// The rules of a safe write that are the same on every system, written once so that each
// system's writer follows them alike: where a target's folder ends, what its temporary files
// are called, and what a busy folder or a stop says.

#include "file_error.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace mirelle {

// How paths are written: POSIX takes '/' alone, Windows '/' and '\' alike (and "C:name" is
// a name on a drive's current folder).
enum class PathStyle { Posix, Windows };
inline constexpr PathStyle ThisSystemStyle =
    std::filesystem::path::preferred_separator == '\\' ? PathStyle::Windows : PathStyle::Posix;

// Where the folder part of path ends: the index just past its last separator, 0 when the path
// is a name alone.
std::size_t folderPartEnd(std::string_view path, PathStyle style = ThisSystemStyle);

// The name in folder, with a separator in between where the folder does not end in one: "/",
// or on Windows "\" in a folder written with "\" alone.
std::string joinPath(const std::string& folder, const std::string& name,
                     PathStyle style = ThisSystemStyle);

// The folder part with its trailing separator ("./" for a name alone), and the name part.
std::pair<std::string, std::string> splitPath(const std::string& path,
                                              PathStyle style = ThisSystemStyle);

// The temporary files of a target are named after it: a dot, the name, ".mirelle-" and six
// random characters of mkstemp's set. A long name is cut (never inside a UTF-8 character) so
// that they still fit where the target fits.
inline constexpr std::string_view TemporaryRandomChars =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
inline constexpr std::size_t TemporaryRandomLength = 6;
std::string temporaryStem(const std::string& targetName);
// Whether entry is the name of one of the temporary files whose stem is given.
bool isTemporaryOf(std::string_view entry, std::string_view stem);
// A temporary file's name of the stem, its random characters drawn with random(n) < n.
template <class Random> std::string temporaryName(const std::string& stem, Random&& random) {
    std::string name = stem;
    for (std::size_t i = 0; i < TemporaryRandomLength; ++i)
        name += TemporaryRandomChars[random(TemporaryRandomChars.size())];
    return name;
}

// Why a write into a folder that another run holds gives up after waiting.
std::string busyReason(std::chrono::milliseconds wait);

inline FileError interrupted(const std::string& path) {
    return {path, "interrupted"};
}

} // namespace mirelle
