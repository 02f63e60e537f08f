/*
 * Splits the path into folder and name and runs a set of one file through begin, write and commit,
 * stopping at the first error.
 */
#include "safe_file.h"

#include "file_set.h"

namespace mirelle {

std::optional<FileError> writeFileSafely(const std::string& path, std::string_view bytes,
                                         const WriteOptions& options) {
    // The folder keeps its slash, so "/a.dvb" gives "/" and "a.dvb"; a bare "a.dvb" is written in
    // ".".
    const auto cut = path.find_last_of('/');
    std::string folder = cut == std::string::npos ? std::string(".") : path.substr(0, cut + 1);
    std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    FileSetWriter file(std::move(folder), {std::move(name)}, options);
    // The user asked for this file: it is what every error names, the folder's too.
    auto named = [&](FileError error) {
        error.path = path;
        return error;
    };
    if (auto error = file.begin())
        return named(std::move(*error));
    if (auto error = file.write(0, bytes))
        return named(std::move(*error));
    // commit() wraps its error in a larger result, hence the inner error.
    if (auto error = file.commit())
        return named(std::move(error->error));
    return std::nullopt;
}

} // namespace mirelle
