#pragma once
// What the file system of this kind of system allows, for the tests of what the tool does with
// it (one system_traits.h per system).

#include <string>
#include <sys/stat.h>

namespace mirelle::testsupport {

// A file name may hold any byte but "/" and NUL: a newline, an escape.
inline constexpr bool ControlCharactersInNames = true;

// Named pipes in a folder, which a reader must not wait on.
inline constexpr bool HasNamedPipes = true;

// mkfifo()'s result: 0 once the pipe is there.
inline int makeNamedPipe(const std::string& path) {
    return ::mkfifo(path.c_str(), 0600);
}

} // namespace mirelle::testsupport
