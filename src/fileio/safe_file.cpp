/*
 * Saves one file through a FileSetWriter, from bytes in memory or from a function that prints
 * them. Both overloads go through writeOne, which runs begin, write and commit in that order and
 * returns at the first error, so commit is reached only after a complete write.
 */
#include "safe_file.h"

#include "file_set.h"
#include "write_rules.h"

#include <new>

namespace mirelle {

namespace {

// Writes one file of a set of one; the user asked for this file, so it is what every error
// names, the folder's too.
template <class Write>
std::optional<FileError> writeOne(const std::string& path, const WriteOptions& options,
                                  Write write) {
    const std::size_t cut = folderPartEnd(path);
    // A bare name such as "song.dvb" has cut 0, so the folder is "." and the name is the whole
    // path.
    std::string folder = cut == 0 ? std::string(".") : path.substr(0, cut);
    std::string name = path.substr(cut);
    FileSetWriter file(std::move(folder), {std::move(name)}, options);
    auto named = [&](FileError error) {
        error.path = path;
        return error;
    };
    if (auto error = file.begin())
        return named(std::move(*error));
    if (auto error = write(file))
        return named(std::move(*error));
    if (auto error = file.commit())
        return named(std::move(error->error));
    return std::nullopt;
}

} // namespace

std::optional<FileError> writeFileSafely(const std::string& path, std::string_view bytes,
                                         const WriteOptions& options) {
    return writeOne(path, options, [&](FileSetWriter& file) { return file.write(0, bytes); });
}

// print returns a reason when it refuses and nothing when it is done; outOfMemory is the reason
// reported when memory runs out.
std::optional<FileError> writeFileSafely(const std::string& path, const PrintFile& print,
                                         const WriteOptions& options,
                                         const std::string& outOfMemory) {
    try {
        return writeOne(path, options, [&](FileSetWriter& file) -> std::optional<FileError> {
            OutputBuffer out;
            out.setDestination([&file](std::string_view bytes) { return file.write(0, bytes); });
            std::optional<std::string> refused = print(out);
            // finish runs even after a refusal, but the refusal is then reported ahead of a write
            // error. Either one keeps writeOne from committing.
            std::optional<FileError> error = out.finish();
            if (refused)
                return FileError{path, std::move(*refused)};
            return error;
        });
    } catch (const std::bad_alloc&) {
        // Thrown before the rename: the writer has removed what it wrote.
        return FileError{path, outOfMemory};
    }
}

} // namespace mirelle
