/*
 * Reads regular files and standard input under a byte limit, leaving the system calls to the
 * functions in the reading namespace. FileReader opens its file in the constructor; a refusal
 * there or a failure later goes through fail(), which closes the descriptor and sets the error,
 * and read() gives 0 from then on. Since 0 also means the end of the file, a caller has to look at
 * error() once it has finished, as readWholeFile does.
 */
#include "read_file.h"

#include "read_file_impl.h"

#include <new>
#include <utility>

namespace mirelle {

std::string sizeInWords(std::uint64_t bytes) {
    constexpr std::uint64_t MiB = std::uint64_t{1} << 20;
    constexpr std::uint64_t GiB = std::uint64_t{1} << 30;
    // The larger unit is used only when it divides evenly, so no limit is rounded: 1.5 GiB is not
    // a whole number of GiB and reads "1536 MiB".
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
        // A file that has shrunk already gave its 0 above. A filled buffer does not tell whether
        // more follows, so it is read on; an empty file comes here too, with its first read still
        // to be made.
        if (done == file.size()) {
            char more[4096];
            for (std::size_t got; (got = file.read(more, sizeof more)) > 0;)
                result.bytes.append(more, got);
        }
    } catch (const std::bad_alloc&) {
        // The swap gives the memory back, which clear() need not do.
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

std::string reading::notRegular(NodeKind kind) {
    return "it is " + nodeKind(kind) + ", not a regular file";
}

FileReader::FileReader(const std::string& path, std::uint64_t maxBytes)
    : path_(path)
    , maxBytes_(maxBytes) {
    if (auto refusal = reading::openRegular(path_, maxBytes_, fd_, size_))
        fail(std::move(*refusal));
}

FileReader::~FileReader() {
    if (fd_ >= 0)
        reading::closeDescriptor(fd_);
}

void FileReader::fail(std::string reason) {
    // openRegular may refuse with the descriptor already open. Leaving -1 behind stops read() and
    // keeps the destructor from closing it a second time.
    if (fd_ >= 0)
        reading::closeDescriptor(std::exchange(fd_, -1));
    error_ = FileError{path_, std::move(reason)};
}

std::size_t FileReader::read(char* into, std::size_t n) {
    if (fd_ < 0)
        return 0;
    int err = 0;
    const long long got = reading::readSome(fd_, into, n, err);
    if (got < 0) {
        fail(reasonOf(err));
        return 0;
    }
    done_ += static_cast<std::uint64_t>(got);
    // A file that grows while it is read stops at the limit all the same.
    if (done_ > maxBytes_) {
        fail(tooLargeReason(maxBytes_));
        return 0;
    }
    return static_cast<std::size_t>(got);
}

ReadFileResult readStandardInput(std::uint64_t maxBytes) {
    ReadFileResult result;
    const auto failed = [&](std::string reason) {
        std::string().swap(result.bytes);
        result.error = FileError{StandardInputName, std::move(reason)};
        // result is captured by reference, so it would be copied without the move.
        return std::move(result);
    };
    reading::binaryStandardInput();
    try {
        char piece[1 << 16];
        for (;;) {
            int err = 0;
            const long long got = reading::readStandardInputSome(piece, sizeof piece, err);
            if (got < 0)
                return failed(reasonOf(err));
            if (got == 0)
                return result;
            // Checked before appending, so bytes never holds more than maxBytes; input of exactly
            // maxBytes is accepted.
            if (result.bytes.size() + static_cast<std::uint64_t>(got) > maxBytes)
                return failed(tooLargeReason(maxBytes));
            result.bytes.append(piece, static_cast<std::size_t>(got));
        }
    } catch (const std::bad_alloc&) {
        return failed("there is not enough memory to read it");
    }
}

} // namespace mirelle
