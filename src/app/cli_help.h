#pragma once
// The pages of mirelle-cli --help, one for the tool and one for each command, in the manner of
// a manual page: synopsis, what it does, options, exit status.

#include <string>
#include <string_view>

namespace mirelle::cli {

// The tool's own page for an empty command, else that command's.
std::string helpPage(std::string_view command);

} // namespace mirelle::cli
