/*
 * Splits and joins target paths, makes and recognises the names of temporary files, and words the
 * message for a busy folder. folderPartEnd holds the separator rule that joinPath and splitPath
 * share, and isTemporaryOf expects a stem as temporaryStem builds it.
 */
#include "write_rules.h"

#include <algorithm>

namespace mirelle {

namespace {

// With the dot, ".mirelle-" and six random characters, 200 bytes grow to 216.
constexpr std::size_t MaxTemporaryStem = 200; // names fit in 255 bytes, or 255 UTF-16 units

bool isSeparator(char c, PathStyle style) {
    return c == '/' || (style == PathStyle::Windows && c == '\\');
}

} // namespace

std::size_t folderPartEnd(std::string_view path, PathStyle style) {
    for (std::size_t i = path.size(); i > 0; --i)
        if (isSeparator(path[i - 1], style))
            return i;
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    // "C:a.png" has no separator, yet "C:" says where the name is found and belongs to the folder
    // part.
    if (style == PathStyle::Windows && path.size() >= 2 && letter(path[0]) && path[1] == ':')
        return 2;
    return 0;
}

std::string joinPath(const std::string& folder, const std::string& name, PathStyle style) {
    // "C:" counts as complete here, since a separator would turn "C:a" into the different place
    // "C:/a".
    if (folder.empty() || folderPartEnd(folder, style) == folder.size())
        return folder + name;
    // On Windows with the separator the folder already uses, "/" when it uses none.
    const bool backslashes = style == PathStyle::Windows && folder.find('/') == std::string::npos &&
                             folder.find('\\') != std::string::npos;
    return folder + (backslashes ? '\\' : '/') + name;
}

std::pair<std::string, std::string> splitPath(const std::string& path, PathStyle style) {
    const std::size_t cut = folderPartEnd(path, style);
    if (cut == 0)
        return {style == PathStyle::Windows ? ".\\" : "./", path};
    return {path.substr(0, cut), path.substr(cut)};
}

std::string temporaryStem(const std::string& targetName) {
    // keep is the index of the first byte left out, and that byte must begin a character. If one
    // of two bytes lies at 199 and 200, keep goes back to 199.
    std::size_t keep = std::min(targetName.size(), MaxTemporaryStem);
    // Back to the start of a character: a cut one would not be a name on Windows.
    while (keep > 0 && keep < targetName.size() &&
           (static_cast<unsigned char>(targetName[keep]) & 0xC0) == 0x80)
        --keep;
    return '.' + targetName.substr(0, keep) + ".mirelle-";
}

bool isTemporaryOf(std::string_view entry, std::string_view stem) {
    // The size is compared first, so that stepping back from the end cannot leave the view.
    return entry.size() == stem.size() + TemporaryRandomLength && entry.starts_with(stem) &&
           std::all_of(entry.end() - TemporaryRandomLength, entry.end(), [](char c) {
               return TemporaryRandomChars.find(c) != std::string_view::npos;
           });
}

std::string busyReason(std::chrono::milliseconds wait) {
    const auto ms = wait.count();
    // 5000 ms reads "5 s", but 1500 ms stays "1500 ms", so nothing is rounded away.
    const std::string waited =
        ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
    return "another run of Mirelle is writing into this folder (waited " + waited +
           " for it to finish)";
}

} // namespace mirelle
