#pragma once
// What the program says about itself. The version is the build's own (the project version
// in CMakeLists.txt), the same one mirelle-cli --version prints.

#include <string_view>

namespace mirelle {

inline constexpr std::string_view ProgramTitle = "Mirelle";
inline constexpr std::string_view ProgramVersion = MIRELLE_VERSION;
inline constexpr std::string_view ProgramDescription =
    "Mirelle is a development tool used to create, manage and edit objects for use in the "
    "Corvane 2D game engine";

} // namespace mirelle
