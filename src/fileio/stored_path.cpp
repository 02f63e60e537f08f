/*
 * Turns the path text stored in a project into a file or folder on this machine, and a chosen file
 * back into such text. The text is cut into parts, and follow walks them one by one from a
 * starting folder, asking entryNamed for the entry each part means. The start is the given root,
 * "/", the current folder or, on Windows, a drive or share. Stored text is 8-bit and becomes UTF-8
 * before it meets the file system, while entry names go the other way to be compared.
 */
#include "stored_path.h"

#include "model/text_codec.h"

#include <optional>
#include <system_error>
#include <vector>

namespace mirelle {

namespace fs = std::filesystem;

namespace {

// Windows-1252 letters in both cases: ASCII, the Latin-1 block (but for the multiplication
// and division signs) and the five pairs among 0x80 to 0x9F.
unsigned char foldedByte(unsigned char b) {
    if (b >= 'A' && b <= 'Z')
        return static_cast<unsigned char>(b + 32);
    // The small letter lies 32 above, as in ASCII: 0xC9 becomes 0xE9. Adding 32 to the
    // multiplication sign 0xD7 would turn it into the division sign 0xF7, and two different names
    // would then compare equal.
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7)
        return static_cast<unsigned char>(b + 32);
    // These three lie 16 below their small letters (0x8A becomes 0x9A); the partner of 0x9F is in
    // the Latin-1 block, so no fixed step reaches it.
    switch (b) {
    case 0x8A: // S caron
    case 0x8C: // OE
    case 0x8E: // Z caron
        return static_cast<unsigned char>(b + 16);
    case 0x9F: // Y diaeresis
        return 0xFF;
    default:
        return b;
    }
}

std::string folded(std::string_view bytes) {
    std::string out(bytes);
    for (char& c : out)
        c = static_cast<char>(foldedByte(static_cast<unsigned char>(c)));
    return out;
}

// The parts between separators, "." left out.
std::vector<std::string_view> partsOf(std::string_view s) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the end, so that the last part is closed as if a separator followed it.
    // Empty parts are dropped: "/gfx//a.png" gives "gfx" and "a.png".
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i < s.size() && s[i] != '\\' && s[i] != '/')
            continue;
        const std::string_view part = s.substr(start, i - start);
        if (!part.empty() && part != ".")
            parts.push_back(part);
        start = i + 1;
    }
    return parts;
}

// Asks about the entry itself, not what a link points to, so a link that points nowhere still
// counts here; follow sorts it out at the end of the walk.
bool entryExists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// The entry of folder that the stored part names: its own name when that exists, else the one
// whose name differs only in case. Ambiguous is set when several do.
std::optional<fs::path> entryNamed(const fs::path& folder, std::string_view part, bool& ambiguous) {
    // Tried before the folder is read, so that "logo.png" next to "Logo.png" is not ambiguous when
    // the stored part spells one of them exactly.
    const fs::path exact = folder / pathFromUtf8(bytesToUtf8(part));
    if (entryExists(exact))
        return exact;
    const std::string wanted = folded(part);
    std::optional<fs::path> match;
    std::error_code ec;
    // A folder that cannot be opened sets ec and the body never runs, so the part ends up reported
    // as missing rather than throwing.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A name this machine stores that no 8-bit text can hold cannot be what is meant.
        const auto name = utf8ToBytes(utf8OfPath(it->path().filename()));
        if (!name || folded(*name) != wanted)
            continue;
        if (match) {
            ambiguous = true;
            return std::nullopt;
        }
        match = it->path();
    }
    return match;
}

// Each part is looked up in the place the one before led to, so the case of every folder on the
// way is corrected too: from "/proj", "GFX\Logo.PNG" can end at "/proj/gfx/logo.png".
ResolvedPath follow(std::string_view stored, fs::path at) {
    for (const std::string_view part : partsOf(stored)) {
        if (part == "..") {
            // The parent of "/proj/" is only "/proj", so a second step is needed to leave the
            // folder. At "/" both steps stay where they are.
            if (!at.has_filename()) // a folder given with its trailing separator
                at = at.parent_path();
            at = at.parent_path();
            continue;
        }
        bool ambiguous = false;
        const auto entry = entryNamed(at, part, ambiguous);
        if (!entry)
            return {ambiguous ? PathStatus::Ambiguous : PathStatus::Missing, {}, std::string(part)};
        at = *entry;
    }
    std::error_code ec;
    // The path is handed back even though it is no file, because resolveRootFolder turns this very
    // result into Found.
    if (fs::is_directory(at, ec))
        return {PathStatus::NotAFile, at, {}};
    if (!fs::exists(at, ec)) // a link that points nowhere
        return {PathStatus::Missing, {}, std::string(stored)};
    return {PathStatus::Found, at, {}};
}

bool namesNoFile(std::string_view stored) {
    return stored.empty() || stored == "null";
}

bool isAbsolute(std::string_view stored) {
    return !stored.empty() && (stored[0] == '/' || stored[0] == '\\');
}

// Where a drive or network path starts and what follows, on Windows, which follows them:
// "C:\" and "Games\logo.png", or "\\server\share\" and "logo.png". None elsewhere.
std::optional<std::pair<fs::path, std::string_view>> windowsStart(std::string_view stored) {
    if (fs::path::preferred_separator != '\\')
        return std::nullopt;
    if (stored.size() >= 2 && stored[1] == ':') {
        // "C:logo.png" starts at "C:", the current folder of that drive, while "C:\logo.png"
        // starts at "C:\". Adding the separator to the first would lead to another folder.
        const bool rooted = stored.size() >= 3 && (stored[2] == '\\' || stored[2] == '/');
        return std::pair{fs::path(std::string(stored.substr(0, 2)) + (rooted ? "\\" : "")),
                         stored.substr(rooted ? 3 : 2)};
    }
    const std::vector<std::string_view> parts = partsOf(stored);
    // A server without a share gives no folder to start from.
    if (parts.size() < 2)
        return std::nullopt;
    const std::string_view share = parts[1];
    // The parts are views into stored, so the difference of the pointers is the offset of the
    // share. In "\\server\share\logo.png" that is 9 + 5 = 14, which leaves "\logo.png"; partsOf
    // drops the leading separator later.
    const std::size_t rest = static_cast<std::size_t>(share.data() - stored.data()) + share.size();
    return std::pair{
        pathFromUtf8("\\\\" + bytesToUtf8(parts[0]) + "\\" + bytesToUtf8(share) + "\\"),
        stored.substr(rest)};
}

std::string genericUtf8(const fs::path& path) {
    const std::u8string s = path.generic_u8string();
    return std::string(s.begin(), s.end());
}

// A drive or network path followed where the system can, else Unresolvable.
ResolvedPath followDriveOrNetworkPath(std::string_view stored) {
    const auto start = windowsStart(stored);
    if (!start)
        return {PathStatus::Unresolvable, {}, {}};
    return follow(start->second, start->first);
}

} // namespace

fs::path pathFromUtf8(std::string_view utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8OfPath(const fs::path& path) {
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

bool isDriveOrNetworkPath(std::string_view s) {
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (s.size() >= 2 && letter(s[0]) && s[1] == ':')
        return true;
    const auto sep = [](char c) { return c == '\\' || c == '/'; };
    return s.size() >= 2 && sep(s[0]) && sep(s[1]);
}

PathPlace placeOfStoredPath(std::string_view stored) {
    if (isAbsolute(stored) || isDriveOrNetworkPath(stored))
        return PathPlace::Absolute;
    // The depth is tested after each part and not just at the end: "a/../../a" goes 1, 0, -1 and
    // climbs out, though its sum would be 0 again.
    int depth = 0;
    for (const std::string_view part : partsOf(stored))
        if ((depth += part == ".." ? -1 : 1) < 0)
            return PathPlace::ClimbsOut;
    return PathPlace::BelowRoot;
}

ResolvedPath resolveRootFolder(std::string_view stored) {
    if (namesNoFile(stored))
        return {};
    std::error_code ec;
    ResolvedPath r =
        isDriveOrNetworkPath(stored)
            ? followDriveOrNetworkPath(stored)
            : follow(stored, isAbsolute(stored) ? fs::path("/") : fs::current_path(ec));
    // follow looks for a file, but a root must be a folder, so the two outcomes change places. The
    // else keeps a status that was just set to Found from being turned back; the other failures
    // pass through unchanged.
    if (r.status == PathStatus::NotAFile)
        r.status = PathStatus::Found;
    else if (r.status == PathStatus::Found)
        r = {PathStatus::NotAFile, r.file, {}};
    return r;
}

ResolvedPath resolveStoredPath(std::string_view stored, const fs::path& root) {
    if (namesNoFile(stored))
        return {};
    // Has to come before the isAbsolute test, which would take "\\server\share" for a path
    // starting at "/".
    if (isDriveOrNetworkPath(stored))
        return followDriveOrNetworkPath(stored);
    return follow(stored, isAbsolute(stored) ? fs::path("/") : root);
}

std::string pathToStore(const fs::path& chosen, std::string_view storedRoot) {
    const fs::path file = chosen.lexically_normal();
    const ResolvedPath root = resolveRootFolder(storedRoot);
    if (root.status == PathStatus::Found && file.is_absolute()) {
        std::error_code ec;
        // Both sides have their links followed where they exist; comparing a linked path with a
        // real one would make a file inside the root look as if it lay outside.
        const fs::path base = fs::weakly_canonical(root.file, ec).lexically_normal();
        const fs::path inside = fs::weakly_canonical(file, ec).lexically_normal();
        const fs::path relative = inside.lexically_relative(base);
        // Under "/proj", "/proj/gfx/a.png" gives "gfx/a.png" and is stored so. "/other/a.png"
        // gives "../other/a.png", the root itself gives ".", and paths on two drives give nothing;
        // those are stored whole.
        if (!ec && !relative.empty() && *relative.begin() != ".." && relative != ".")
            return genericUtf8(relative);
    }
    return genericUtf8(file);
}

std::string unresolvedReason(const ResolvedPath& r) {
    switch (r.status) {
    case PathStatus::NoFile:
    case PathStatus::Found:
        return {};
    case PathStatus::Missing:
        return "names no file: " + quotedOnOneLine(r.missingPart) + " is not there";
    case PathStatus::Ambiguous:
        return "names no single file: several names differ from " + quotedOnOneLine(r.missingPart) +
               " only in case";
    case PathStatus::NotAFile:
        return "names a folder, not a file";
    case PathStatus::Unresolvable:
        return "is a Windows drive or network path, which cannot be followed on this machine";
    }
    // Reached only by a value outside the enum, since each case above returns.
    return {};
}

} // namespace mirelle
