#include "read_file.h"

#include <new>

namespace mirelle {

std::string sizeInWords(std::uint64_t bytes) {
    constexpr std::uint64_t MiB = std::uint64_t{1} << 20;
    constexpr std::uint64_t GiB = std::uint64_t{1} << 30;
    if (bytes >= GiB && bytes % GiB == 0)
        return std::to_string(bytes / GiB) + " GiB";
    if (bytes >= MiB && bytes % MiB == 0)
        return std::to_string(bytes / MiB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

std::string tooLargeReason(std::uint64_t maxBytes) {
    return "it is larger than " + sizeInWords(maxBytes) + ", the most that is read";
}

ReadFileResult readWholeFile(const std::string& path, std::uint64_t maxBytes) {
    ReadFileResult result;
    FileReader file(path, maxBytes);
    try {
        // One read into the final buffer, as a rule; a file that has grown since it was
        // looked at is read on to its end.
        result.bytes.resize(static_cast<std::size_t>(file.size()));
        std::size_t done = 0;
        while (done < result.bytes.size()) {
            const std::size_t got =
                file.read(result.bytes.data() + done, result.bytes.size() - done);
            if (got == 0)
                break;
            done += got;
        }
        result.bytes.resize(done);
        if (done == file.size()) {
            char more[4096];
            for (std::size_t got; (got = file.read(more, sizeof more)) > 0;)
                result.bytes.append(more, got);
        }
    } catch (const std::bad_alloc&) {
        std::string().swap(result.bytes);
        result.error = FileError{path, "there is not enough memory to read it"};
        return result;
    }
    if (file.error()) {
        std::string().swap(result.bytes);
        result.error = file.error();
    }
    return result;
}

} // namespace mirelle
