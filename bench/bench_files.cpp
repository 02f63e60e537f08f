/*
 * Reads and writes whole files with bare POSIX calls, and throws std::runtime_error naming the
 * path and the system's reason when a checked step fails. Both writers share one loop that
 * finishes short writes; the durable one adds temporary files, syncs and renames. Nothing is kept
 * between calls.
 */
#include "bench_files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace mirelle::bench {

namespace {

// Reads errno, so nothing that can change it may run between the failed call and this one.
[[noreturn]] void fail(const std::string& what, const std::string& path) {
    throw std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

void writeAll(int fd, std::string_view bytes, const std::string& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take only a part: of 10 bytes with 4 taken, done becomes 4 and the next round
        // sends the other 6.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            fail("cannot write", path);
        done += static_cast<std::size_t>(n);
    }
}

} // namespace

std::string readBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fail("cannot open", path);
    struct stat st {};
    ::fstat(fd, &st);
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // A file that shrank after fstat ends the loop early; this cuts off the zero bytes that were
    // never read into.
    bytes.resize(done);
    return bytes;
}

void writeBytes(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        fail("cannot create", path);
    writeAll(fd, bytes, path);
    if (::close(fd) != 0)
        fail("cannot close", path);
}

void writeDurably(const std::string& folder, const std::vector<NamedBytes>& files) {
    std::vector<int> fds;
    for (const NamedBytes& f : files) {
        // With folder "out/" and name "app.cfg" this is "out/.app.cfg.tmp": in the target's own
        // folder, so that the rename stays within one file system.
        const std::string temp = folder + "." + f.name + ".tmp";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0)
            fail("cannot create", temp);
        writeAll(fd, f.bytes, temp);
        fds.push_back(fd);
    }
    // The syncs side by side, as the set writer does them: one disk flush waits for the others
    // instead of after them.
    std::vector<int> errors(fds.size(), 0);
    {
        // The threads join when this block ends, so every sync is over before the loop below reads
        // errors or renames a file. Each thread writes only its own element, which needs no lock.
        std::vector<std::jthread> syncs;
        for (std::size_t i = 0; i < fds.size(); ++i)
            syncs.emplace_back([&, i] { errors[i] = ::fsync(fds[i]) == 0 ? 0 : errno; });
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string temp = folder + "." + files[i].name + ".tmp";
        // errno belongs to a thread, so the value saved by the sync's thread is put back here for
        // fail to read.
        errno = errors[i];
        if (errors[i] != 0)
            fail("cannot sync", temp);
        if (::close(fds[i]) != 0)
            fail("cannot close", temp);
        if (::rename(temp.c_str(), (folder + files[i].name).c_str()) != 0)
            fail("cannot rename", temp);
    }
    // The renames are changes to the folder, so they are durable only once the folder itself is
    // synced.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0)
        fail("cannot sync the folder", folder);
    ::close(dir);
}

std::string makeScratchFolder(const char* stem) {
    const char* tmp = std::getenv("TMPDIR");
    std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + stem + ".XXXXXX";
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer; tmpl then
    // holds the real name.
    if (::mkdtemp(tmpl.data()) == nullptr)
        fail("cannot create a folder like", tmpl);
    return tmpl + "/";
}

} // namespace mirelle::bench
