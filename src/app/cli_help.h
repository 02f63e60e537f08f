#pragma once
// The pages of mirelle-cli --help, one for the tool and one for each command, in the manner of
// a manual page: synopsis, what it does, options, exit status.

#include <string>
#include <string_view>

namespace mirelle::cli {

// The tool's own page for an empty command, else that command's.
std::string helpPage(std::string_view command);

// A page's "Options:" section: its own options, then those every command shares.
std::string optionsSection(std::string_view own);

} // namespace mirelle::cli
