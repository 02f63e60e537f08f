#pragma once
// What the file system of this kind of system allows, for the tests of what the tool does with
// it (one system_traits.h per system).

#include <cerrno>
#include <string>

namespace mirelle::testsupport {

// Windows refuses control characters in file names.
inline constexpr bool ControlCharactersInNames = false;

// Windows has no named pipes in a folder (its pipes live in \\.\pipe\ only).
inline constexpr bool HasNamedPipes = false;

inline int makeNamedPipe(const std::string&) {
    errno = ENOSYS;
    return -1;
}

} // namespace mirelle::testsupport
