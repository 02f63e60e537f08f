/*
 * Rewrites a UTF-8 path as the text Windows is to open, working on the text alone. windowsPathForm
 * turns "/" into "\" first, and the helpers that cut paths rely on that. A relative path is joined
 * to the current folder only when the two together are too long, and absoluteForm then cleans and
 * prefixes the result.
 */
#include "windows_path.h"

#include <vector>

namespace mirelle {

namespace {

constexpr std::string_view LongPrefix = "\\\\?\\";
constexpr std::string_view DevicePrefix = "\\\\.\\";

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isNetworkPath(std::string_view s) {
    return s.size() >= 2 && s[0] == '\\' && s[1] == '\\';
}

bool isDrivePath(std::string_view s) {
    return s.size() >= 3 && isLetter(s[0]) && s[1] == ':' && s[2] == '\\';
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

// The root of an absolute path, kept whole by "..": "C:\" or "\\server\share\".
std::size_t rootLength(std::string_view s) {
    // The path must be absolute: whatever is not a network path is taken to begin with a drive
    // root such as "C:\".
    if (!isNetworkPath(s))
        return 3;
    std::size_t at = 2;
    // Steps over the server and the share, each with its separator: in "\\server\share\a" at goes
    // from 2 to 9 to 15.
    for (int parts = 0; parts < 2 && at < s.size(); ++parts) {
        const std::size_t cut = s.find('\\', at);
        at = cut == std::string_view::npos ? s.size() : cut + 1;
    }
    return at;
}

// The absolute path without empty parts, "." and "..", as Windows itself reads the short form.
std::string normalised(std::string_view s) {
    const std::size_t root = rootLength(s);
    std::string out(s.substr(0, root));
    // "\\server\share" ends without a separator, and the first part would otherwise run into the
    // share's name.
    if (out.back() != '\\')
        out += '\\';
    std::vector<std::string_view> parts;
    for (std::size_t at = root; at <= s.size();) {
        std::size_t cut = s.find('\\', at);
        if (cut == std::string_view::npos)
            cut = s.size();
        const std::string_view part = s.substr(at, cut - at);
        if (part == "..") {
            // At the root ".." has nothing to remove and is dropped: "C:\a\..\..\b" becomes
            // "C:\b".
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = cut + 1;
    }
    for (std::size_t i = 0; i < parts.size(); ++i)
        out += std::string(parts[i]) + (i + 1 < parts.size() ? "\\" : "");
    return out;
}

std::string absoluteForm(std::string s) {
    if (utf16Length(s) <= LongestShortWindowsPath)
        return s;
    const std::string whole = normalised(s);
    // The two leading backslashes make way for "UNC\", so "\\server\share\a" becomes
    // "\\?\UNC\server\share\a".
    if (isNetworkPath(whole))
        return std::string(LongPrefix) + "UNC\\" + whole.substr(2);
    return std::string(LongPrefix) + whole;
}

// A relative path found from the current folder, or none when it is on another drive.
std::string fromCurrentFolder(const std::string& s, std::string_view currentFolder) {
    const std::string folder = windowsPathForm(currentFolder);
    if (folder.empty() || isRelativeWindowsPath(folder))
        return {};
    // In "C:\Games", "\a.png" becomes "C:\a.png". For a share the root loses its last separator,
    // because s brings its own.
    if (s[0] == '\\') // the current drive's root
        return folder.substr(0, isNetworkPath(folder) ? rootLength(folder) - 1 : 2) + s;
    std::string rest = s;
    if (s.size() >= 2 && isLetter(s[0]) && s[1] == ':') {
        // Each drive has its own current folder and only one is known here, so the caller keeps a
        // path on another drive as it stands.
        if (upper(s[0]) != upper(folder[0]))
            return {};
        rest = s.substr(2);
    }
    return folder + (folder.back() == '\\' ? "" : "\\") + rest;
}

} // namespace

std::size_t utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        // Continuation bytes are skipped, so a character counts once, at its first byte. One of
        // four bytes starts at 0xF0 or above and takes a surrogate pair.
        if ((b & 0xC0) != 0x80)
            units += b >= 0xF0 ? 2 : 1;
    }
    return units;
}

bool isRelativeWindowsPath(std::string_view path) {
    std::string s(path.substr(0, 3));
    for (char& c : s)
        if (c == '/')
            c = '\\';
    return !isDrivePath(s) && !isNetworkPath(s);
}

std::string windowsPathForm(std::string_view path, std::string_view currentFolder) {
    // Already in a form of the system's own, so not even the slashes are changed.
    if (path.starts_with(LongPrefix) || path.starts_with(DevicePrefix))
        return std::string(path);
    std::string s(path);
    for (char& c : s)
        if (c == '/')
            c = '\\';
    if (s.empty() || !isRelativeWindowsPath(s))
        return absoluteForm(std::move(s));
    // The 1 is the separator between them: a folder of 240 units and a name of 6 make 247 and stay
    // relative, while a name of 7 makes 248 and does not.
    if (currentFolder.empty() ||
        utf16Length(currentFolder) + 1 + utf16Length(s) <= LongestShortWindowsPath)
        return s;
    std::string absolute = fromCurrentFolder(s, currentFolder);
    return absolute.empty() ? s : absoluteForm(std::move(absolute));
}

} // namespace mirelle
