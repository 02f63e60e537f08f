#pragma once
// The tool's command line and standard streams, the same on every system: the arguments in
// UTF-8, and streams that carry a document's bytes unchanged.

#include <string>
#include <vector>

namespace mirelle::cli {

// The arguments as main() passes them on, in UTF-8.
class CommandLine {
public:
    CommandLine(int argc, char** argv);
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    int argc() const { return static_cast<int>(words_.size()); }
    char** argv() { return pointers_.data(); }

private:
    std::vector<std::string> words_;
    std::vector<char*> pointers_; // into words_, ending in nullptr
};

// Standard input, output and error as bytes, never with line ends translated.
void useBinaryStreams();

} // namespace mirelle::cli
