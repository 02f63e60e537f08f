#include "picture_header.h"

#include "read_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <string_view>

// Only the header readers of the four formats are wanted; the decoders come along with them.
// Kept to this file so that nothing else sees stb's names.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_BMP
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_FAILURE_STRINGS
// GCC's flow analysis doubts a few of stb's variables once they are inlined here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace mirelle {

namespace {

// A JPEG may put its size after its other segments (a thumbnail, a colour profile); a picture
// whose size is not told within this much is taken as one whose header cannot be read.
constexpr std::uint64_t MaxHeaderBytes = 1u << 20;

// The file as stb reads it: through the reader, which refuses a named pipe or a device, and
// never beyond the bound.
struct Source {
    FileReader reader;
    std::uint64_t done = 0;
    bool ended = false; // the file ended, or the bound was reached
    std::string start;  // the first bytes, which tell the format

    explicit Source(const std::string& file)
        : reader(file) {}

    int read(char* into, int n) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(
            static_cast<std::uint64_t>(std::max(n, 0)), MaxHeaderBytes - done));
        const std::size_t got = wanted == 0 ? 0 : reader.read(into, wanted);
        if (start.size() < 8)
            start.append(into, std::min<std::size_t>(got, 8 - start.size()));
        done += got;
        if (got < static_cast<std::size_t>(std::max(n, 0)))
            ended = true;
        return static_cast<int>(got);
    }
    void skip(int n) {
        std::array<char, 4096> scratch{};
        while (n > 0 && !ended) {
            const int step = std::min(n, static_cast<int>(scratch.size()));
            if (read(scratch.data(), step) < step)
                break;
            n -= step;
        }
    }
};

int readSome(void* user, char* data, int size) {
    return static_cast<Source*>(user)->read(data, size);
}
// stb asks to step back only within what it has already buffered, and never for the formats
// read here; a step back is taken as the end.
void skipSome(void* user, int n) {
    auto* source = static_cast<Source*>(user);
    if (n < 0)
        source->ended = true;
    else
        source->skip(n);
}
int atEnd(void* user) {
    return static_cast<Source*>(user)->ended ? 1 : 0;
}

// Whether the bytes begin as one of the four formats does.
bool knownSignature(const std::string& start) {
    for (const std::string_view signature : {"\x89PNG", "BM", "\xFF\xD8", "GIF8"})
        if (start.starts_with(signature))
            return true;
    return false;
}

} // namespace

PictureHeader readPictureHeader(const std::string& file) {
    Source source(file);
    if (source.reader.error())
        return {0, 0, source.reader.error()->reason};
    const stbi_io_callbacks callbacks{readSome, skipSome, atEnd};
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_callbacks(&callbacks, &source, &width, &height, &channels) == 1 &&
        width > 0 && height > 0)
        return {width, height, {}};
    if (source.reader.error())
        return {0, 0, source.reader.error()->reason};
    if (!knownSignature(source.start))
        return {0, 0, "it is not a PNG, BMP, JPEG or GIF picture"};
    if (source.done >= MaxHeaderBytes)
        return {0, 0, "its size is not told within its first " + sizeInWords(MaxHeaderBytes)};
    return {0, 0, "its header is cut short or damaged"};
}

bool namesPictureFormat(const std::string& file) {
    std::string ending = std::filesystem::path(file).extension().string();
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending == ".png" || ending == ".bmp" || ending == ".jpg" || ending == ".jpeg" ||
           ending == ".gif";
}

} // namespace mirelle
