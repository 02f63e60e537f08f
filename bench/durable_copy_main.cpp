// mirelle-bench-durable-copy FROM TO NAME...: copies the named files of folder FROM into folder
// TO the way a plain program replaces files durably (each to a temporary file, all synced side
// by side, each renamed over the old one, then one sync of the folder): the yardstick of
// mirelle-cli generate, which writes the same bytes with the same steps.
#include "bench_files.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace mb = mirelle::bench;

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s FROM TO NAME...\n", argv[0]);
        return 2;
    }
    try {
        const std::string from = std::string(argv[1]) + "/";
        const std::string to = std::string(argv[2]) + "/";
        std::vector<std::string> bytes;
        for (int i = 3; i < argc; ++i)
            bytes.push_back(mb::readBytes(from + argv[i]));
        std::vector<mb::NamedBytes> files;
        for (int i = 3; i < argc; ++i)
            files.push_back({argv[i], bytes[static_cast<std::size_t>(i - 3)]});
        mb::writeDurably(to, files);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
