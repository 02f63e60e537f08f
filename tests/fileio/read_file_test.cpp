// Reading refuses at once what is not a regular file or is larger than the limit, before any
// byte is read: a pipe with no writer, a device that never ends, a folder.
#include "fileio/read_file.h"
#include "projectfile/project_reader.h"
#include "support/temp_folder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

namespace mirelle {
namespace {

using testsupport::TempFolder;
using testsupport::writeBytes;

// A file of that size that takes no room on the disk.
void makeSparse(const std::string& path, std::uintmax_t size) {
    writeBytes(path, "");
    std::filesystem::resize_file(path, size);
}

TEST(ReadFile, ReadsARegularFileWhole) {
    TempFolder dir;
    writeBytes(dir.file("a.dvb"), "x\r\n");
    const auto r = readWholeFile(dir.file("a.dvb"), 3);
    EXPECT_FALSE(r.error.has_value());
    EXPECT_EQ(r.bytes, "x\r\n");
}

TEST(ReadFile, RefusesWhatItMustNotReadAndNamesTheFile) {
    TempFolder dir;
    writeBytes(dir.file("a.dvb"), "x\r\n");
    writeBytes(dir.file("big.dvb"), "1234");
#ifdef _WIN32
    const std::string pipe = R"(\\.\pipe\mirelle-test-pipe)";
    const std::string device = "NUL";
#else
    const std::string pipe = dir.file("pipe.dvb");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0); // nobody ever writes into it
    const std::string device = "/dev/zero";
#endif

    struct Case {
        std::string path;
        std::uint64_t limit;
        std::string reason;
    };
    const Case cases[] = {
        {dir.file("none.dvb"), 100, reasonOf(ENOENT)},
        {dir.file("a.dvb/x"), 100, reasonOf(ENOTDIR)},
        {dir.path().string(), 100, "it is a folder, not a regular file"},
        {pipe, 100, "it is a named pipe, not a regular file"},
        {device, 100, "it is a character device, not a regular file"},
        {dir.file("big.dvb"), 3, "it is larger than 3 bytes, the most that is read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto r = readWholeFile(c.path, c.limit);
        ASSERT_TRUE(r.error.has_value());
        EXPECT_EQ(r.error->path, c.path);
        EXPECT_EQ(r.error->reason, c.reason);
        EXPECT_TRUE(r.bytes.empty());
    }
}

TEST(ReadFile, AProjectFileBeyondOneGibibyteIsRefusedBeforeItIsRead) {
    TempFolder dir;
    const std::string path = dir.file("huge.dvb");
    makeSparse(path, MaxProjectFileBytes + 1);

    FileReader file = projectFileReader(path);

    ASSERT_TRUE(file.error().has_value());
    EXPECT_EQ(file.error()->reason, "it is larger than 1 GiB, the most that is read");
    char byte = 0;
    EXPECT_EQ(file.read(&byte, 1), 0u);
}

} // namespace
} // namespace mirelle
