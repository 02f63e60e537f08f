#pragma once
// Texts of one line: every text but a text's content is typed into a box of one line, which
// refuses a line break; the engine's files hold each such text within one line of theirs.

#include <string_view>

namespace mirelle {

inline bool holdsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace mirelle
