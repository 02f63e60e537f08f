#include "cli_console.h"

namespace mirelle::cli {

// The arguments are the bytes the caller gave, UTF-8 on every system the tool supports.
CommandLine::CommandLine(int argc, char** argv)
    : words_(argv, argv + argc) {
    for (std::string& w : words_)
        pointers_.push_back(w.data());
    pointers_.push_back(nullptr);
}

// The streams carry bytes as they are.
void useBinaryStreams() {}

} // namespace mirelle::cli
