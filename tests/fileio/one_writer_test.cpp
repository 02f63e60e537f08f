// One writer per folder: a second write into a folder whose lock is held waits for it, a
// bounded time, then gives up with the old file untouched; holding the lock, a writer removes
// the temporary files that an interrupted run left for its names, and only those.
#include "fileio/safe_file.h"
#include "support/temp_folder.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#ifdef _WIN32
#include "fileio/folder_lock.h"

#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace mirelle {
namespace {

using testsupport::readBytes;
using testsupport::TempFolder;
using testsupport::writeBytes;

const std::string OldFileBytes = "old\r\n";

// The lock another run would hold on the folder.
#ifdef _WIN32
class HeldLock {
public:
    explicit HeldLock(const TempFolder& dir)
        : h_(::CreateFileW(
              (dir.path() / std::string(WindowsLockName)).c_str(), GENERIC_READ | GENERIC_WRITE,
              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
              FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr)) {
        OVERLAPPED at{};
        EXPECT_TRUE(
            ::LockFileEx(h_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at));
    }
    ~HeldLock() { release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    void release() {
        if (h_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(h_);
        h_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE h_;
};
#else
class HeldLock {
public:
    explicit HeldLock(const TempFolder& dir)
        : fd_(::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~HeldLock() { release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    void release() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};
#endif

TEST(OneWriter, ABusyFolderIsReportedAfterTheWaitAndNothingChanges) {
    TempFolder dir;
    const std::string target = dir.file("game.dvb");
    writeBytes(target, OldFileBytes);
    const HeldLock other(dir);
    WriteOptions o;
    o.lockWait = std::chrono::milliseconds(30);

    const auto error = writeFileSafely(target, "new\r\n", o);

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->path, target);
    EXPECT_EQ(error->reason,
              "another run of Mirelle is writing into this folder (waited 30 ms for it to finish)");
    EXPECT_EQ(readBytes(target), OldFileBytes);
    auto names = dir.names();
    names.erase(".mirelle-lock"); // where the other run holds the lock on Windows
    EXPECT_EQ(names, std::set<std::string>{"game.dvb"});
}

TEST(OneWriter, AWriterThatWaitsGoesOnOnceTheOtherIsDone) {
    TempFolder dir;
    const std::string target = dir.file("game.dvb");
    writeBytes(target, OldFileBytes);
    HeldLock other(dir);
    int attempts = 0;
    WriteOptions o;
    o.fault = [&](const WriteStep& step) {
        if (step.stage == WriteStage::Lock && ++attempts == 3)
            other.release(); // the other run ends while this one waits
        return 0;
    };

    ASSERT_FALSE(writeFileSafely(target, "new\r\n", o).has_value());

    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(readBytes(target), "new\r\n");
}

TEST(OneWriter, AStopWhileWaitingEndsTheWaitAtOnce) {
    TempFolder dir;
    writeBytes(dir.file("game.dvb"), OldFileBytes);
    const HeldLock other(dir);
    WriteOptions o;
    o.lockWait = std::chrono::hours(1);
    int asked = 0;
    o.stopRequested = [&] { return ++asked > 1; }; // once the wait has begun

    const auto error = writeFileSafely(dir.file("game.dvb"), "new\r\n", o);

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->reason, "interrupted");
    EXPECT_EQ(readBytes(dir.file("game.dvb")), OldFileBytes);
}

TEST(OneWriter, StaleTemporaryFilesOfItsNamesAreRemovedAndNothingElse) {
    TempFolder dir;
    const std::set<std::string> kept = {
        ".game.dvb.backup",          // the user's
        ".game.dvb.mirelle-abc",     // too short for the mark's six characters
        ".game.dvb.mirelle-abcdef7", // too long
        ".game.dvb.mirelle-ab.def",  // not mkstemp's characters
        ".other.dvb.mirelle-abcdef", // another name's
        "game.dvb.mirelle-abcdef",   // not hidden
        ".game.dvb.mirelle-folder",  // a folder of that form
    };
    for (const std::string& name : kept)
        if (name != ".game.dvb.mirelle-folder")
            writeBytes(dir.file(name), "keep");
    std::filesystem::create_directory(dir.file(".game.dvb.mirelle-folder"));
    writeBytes(dir.file(".game.dvb.mirelle-Ab3dE9"), std::string(1000, 'x'));
    writeBytes(dir.file(".game.dvb.mirelle-zzzzzz"), "");

    ASSERT_FALSE(writeFileSafely(dir.file("game.dvb"), "new\r\n").has_value());

    std::set<std::string> expected = kept;
    expected.insert("game.dvb");
    EXPECT_EQ(dir.names(), expected);
}

// Without a lock (a file system that has none) another run may be at work: nothing is removed.
TEST(OneWriter, WithoutTheLockNoTemporaryFileIsRemoved) {
    TempFolder dir;
    writeBytes(dir.file(".game.dvb.mirelle-Ab3dE9"), "another run's");
    WriteOptions o;
    o.fault = [](const WriteStep& step) { return step.stage == WriteStage::Lock ? ENOLCK : 0; };

    ASSERT_FALSE(writeFileSafely(dir.file("game.dvb"), "new\r\n", o).has_value());

    EXPECT_EQ(dir.names(), (std::set<std::string>{".game.dvb.mirelle-Ab3dE9", "game.dvb"}));
}

} // namespace
} // namespace mirelle
