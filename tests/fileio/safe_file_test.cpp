// Safe writing: whatever fails, the old file is intact, no temporary file is left behind and
// the error names the file.
#include "fileio/folder_lock.h"
#include "fileio/safe_file.h"
#include "support/temp_folder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <vector>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace mirelle {
namespace {

using testsupport::readBytes;
using testsupport::TempFolder;
using testsupport::writeBytes;

const std::string OldBytes = "old content\r\n";
using testsupport::OnWindows;

#ifdef EDQUOT
constexpr int QuotaExceeded = EDQUOT;
#else
constexpr int QuotaExceeded = ENOSPC; // Windows says a full quota as a full disk
#endif

bool unnamedOnly(const WriteStage stage) {
    return stage == WriteStage::Unnamed || stage == WriteStage::Link;
}

// More than two of the writer's 1 MiB pieces, so that a failure can hit the middle one.
std::string bigBytes() {
    return testsupport::letterBytes(2 * (1 << 20) + 12345);
}

struct FaultCase {
    std::string name;
    WriteStage stage;
    int n; // for Write: which piece fails
    int err;
    bool named = false; // as on a file system without unnamed temporary files
};

// Every step, with unnamed temporary files and with named ones where the step is one of theirs.
std::vector<FaultCase> everyStep() {
    const FaultCase steps[] = {
        {"Lock", WriteStage::Lock, 0, EIO},
        {"Unnamed", WriteStage::Unnamed, 0, EACCES},
        {"Named", WriteStage::Open, 0, EACCES},
        {"FirstWrite", WriteStage::Write, 0, ENOSPC},
        {"MiddleWrite", WriteStage::Write, 1, EIO},
        {"LastWrite", WriteStage::Write, 2, QuotaExceeded},
        {"Chmod", WriteStage::Chmod, 0, EPERM},
        {"Sync", WriteStage::Sync, 0, EIO},
        {"Link", WriteStage::Link, 0, EMLINK},
        {"Rename", WriteStage::Rename, 0, EXDEV},
    };
    std::vector<FaultCase> cases;
    for (const bool named : {false, true})
        for (FaultCase c : steps) {
            const bool onlyUnnamed = unnamedOnly(c.stage);
            if ((named && onlyUnnamed) || (!named && c.stage == WriteStage::Open))
                continue;
            c.named = named;
            c.name += named ? "_Named" : "";
            cases.push_back(c);
        }
    return cases;
}

class SafeFileFault : public ::testing::TestWithParam<FaultCase> {
protected:
    static WriteOptions failing(const FaultCase& c) {
        WriteOptions o;
        o.fault = [c](const WriteStep& step) {
            if (c.named && step.stage == WriteStage::Unnamed)
                return EOPNOTSUPP;
            return step.stage == c.stage && step.n == c.n ? c.err : 0;
        };
        return o;
    }
};

TEST_P(SafeFileFault, OldFileStaysAndNothingIsLeftBehind) {
    const FaultCase& c = GetParam();
    if (OnWindows && unnamedOnly(c.stage))
        GTEST_SKIP() << "Windows has no unnamed temporary files";
    TempFolder dir;
    const std::string target = dir.file("game.dvb");
    writeBytes(target, OldBytes);

    const auto error = writeFileSafely(target, bigBytes(), failing(c));

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->path, target);
    EXPECT_NE(error->reason.find(reasonOf(c.err)), std::string::npos) << error->reason;
    EXPECT_NE(error->message().find(target), std::string::npos);
    EXPECT_EQ(readBytes(target), OldBytes);
    EXPECT_EQ(dir.names(), std::set<std::string>{"game.dvb"});
}

TEST_P(SafeFileFault, NoFileAppearsWhereNoneWas) {
    const FaultCase& c = GetParam();
    if (OnWindows && unnamedOnly(c.stage))
        GTEST_SKIP() << "Windows has no unnamed temporary files";
    TempFolder dir;
    const std::string target = dir.file("button.dat");

    const auto error = writeFileSafely(target, "0\r\n", failing(c));

    // Three bytes are one piece: only a failure of the first one can strike.
    if (c.stage == WriteStage::Write && c.n != 0) {
        EXPECT_FALSE(error.has_value());
        return;
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->path, target);
    EXPECT_TRUE(dir.names().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryStep, SafeFileFault, ::testing::ValuesIn(everyStep()),
                         [](const auto& info) { return info.param.name; });

// While the bytes are written, an unnamed temporary file shows nowhere (a crash leaves
// nothing); a named one is the target's name with a dot before and a mark after.
TEST(SafeFile, TheTemporaryFileHasNoNameUnlessItMust) {
    for (const bool named : {false, true}) {
        if (OnWindows && !named)
            continue; // every temporary file has a name there
        SCOPED_TRACE(named ? "named" : "unnamed");
        TempFolder dir;
        const std::string target = dir.file("game.dvb");
        writeBytes(target, OldBytes);
        std::set<std::string> whileWriting;
        WriteOptions o;
        o.fault = [&](const WriteStep& step) {
            if (named && step.stage == WriteStage::Unnamed)
                return EOPNOTSUPP;
            if (step.stage == WriteStage::Sync) {
                whileWriting = dir.names();
                whileWriting.erase(std::string(WindowsLockName)); // the folder's lock there
            }
            return 0;
        };

        ASSERT_FALSE(writeFileSafely(target, "new\r\n", o).has_value());

        EXPECT_EQ(readBytes(target), "new\r\n");
        EXPECT_EQ(dir.names(), std::set<std::string>{"game.dvb"});
        if (!named) {
            EXPECT_EQ(whileWriting, std::set<std::string>{"game.dvb"});
            continue;
        }
        ASSERT_EQ(whileWriting.size(), 2u);
        const std::string temp = *whileWriting.begin(); // '.' sorts before 'g'
        EXPECT_EQ(temp.substr(0, 18), ".game.dvb.mirelle-") << temp;
        EXPECT_EQ(temp.size(), 24u) << temp;
    }
}

#ifdef _WIN32
// Windows has attributes instead of permissions: a hidden file stays hidden.
TEST(SafeFile, ReplacesTheWholeContentAndKeepsTheAttributes) {
    TempFolder dir;
    const std::string target = dir.file("app.cfg");
    writeBytes(target, std::string(5000, 'x'));
    const std::filesystem::path wide(target);
    ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_HIDDEN));

    ASSERT_FALSE(writeFileSafely(target, "short\r\n").has_value());

    EXPECT_EQ(readBytes(target), "short\r\n");
    EXPECT_TRUE(::GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(dir.names(), std::set<std::string>{"app.cfg"});
}
#endif

// A device keeps what uses it: it is refused before anything is written.
TEST(SafeFile, ADeviceIsNotReplaced) {
    const std::string device = OnWindows ? "NUL" : "/dev/null";
    const auto error = writeFileSafely(device, "new\r\n");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->path, device);
    EXPECT_EQ(error->reason, "it is a character device, not a regular file");
}

TEST(SafeFile, ReplacesTheWholeContentAndKeepsPermissions) {
    if (OnWindows)
        GTEST_SKIP() << "Windows has no POSIX permissions";
    TempFolder dir;
    const std::string target = dir.file("app.cfg");
    writeBytes(target, std::string(5000, 'x'));
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);

    ASSERT_FALSE(writeFileSafely(target, "short\r\n").has_value());

    EXPECT_EQ(readBytes(target), "short\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(dir.names(), std::set<std::string>{"app.cfg"});
}

TEST(SafeFile, ALinkStaysALinkAndItsFileIsReplaced) {
    TempFolder dir;
    std::filesystem::create_directory(dir.file("real"));
    writeBytes(dir.file("real/game.dvb"), OldBytes);
    std::error_code linked;
    std::filesystem::create_symlink("real/game.dvb", dir.file("game.dvb"), linked);
    if (linked)
        GTEST_SKIP() << "this system makes no symbolic links: " << linked.message();

    ASSERT_FALSE(writeFileSafely(dir.file("game.dvb"), "new\r\n").has_value());

    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("game.dvb")));
    EXPECT_EQ(readBytes(dir.file("real/game.dvb")), "new\r\n");
    EXPECT_EQ(dir.names(), (std::set<std::string>{"game.dvb", "real"}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("real")),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(SafeFile, ReplacingKeepsTheOwner) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX owners only";
#else
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another owner";
    TempFolder dir;
    const std::string target = dir.file("owned.dvb");
    writeBytes(target, OldBytes);
    ASSERT_EQ(::chown(target.c_str(), 1234, 5678), 0);

    ASSERT_FALSE(writeFileSafely(target, "new").has_value());

    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 5678u);
#endif
}

TEST(SafeFile, WritesEmptyAndLargeFilesExactly) {
    TempFolder dir;
    const std::string big = bigBytes();
    ASSERT_FALSE(writeFileSafely(dir.file("big"), big).has_value());
    ASSERT_FALSE(writeFileSafely(dir.file("empty"), "").has_value());
    EXPECT_EQ(readBytes(dir.file("big")), big);
    EXPECT_TRUE(std::filesystem::exists(dir.file("empty")));
    EXPECT_EQ(std::filesystem::file_size(dir.file("empty")), 0u);
}

TEST(SafeFile, TargetWithTheLongestNameTheFolderAllows) {
    TempFolder dir;
    const std::string target = dir.file(std::string(255, 'n'));
    EXPECT_FALSE(writeFileSafely(target, "x").has_value());
    EXPECT_EQ(readBytes(target), "x");
    EXPECT_EQ(dir.names().size(), 1u);
}

// Failures the system gives even to root, without any injection.
TEST(SafeFile, RealFailuresNameTheFileAndLeaveEverythingAsItWas) {
    TempFolder dir;
    writeBytes(dir.file("plain"), OldBytes);
    std::filesystem::create_directory(dir.file("folder"));
    writeBytes(dir.file("folder/inside"), OldBytes);

    struct Case {
        std::string target;
        int err;
    };
    const Case cases[] = {
        {dir.file("plain/app.cfg"), ENOTDIR},  // the output folder is a regular file
        {dir.file("missing/app.cfg"), ENOENT}, // the output folder does not exist
        {dir.file("folder"), EISDIR},          // the target is a folder
        {dir.file(std::string(256, 'n')), ENAMETOOLONG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const auto error = writeFileSafely(c.target, "new\r\n");
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->path, c.target);
        EXPECT_EQ(error->reason, reasonOf(c.err));
    }
    EXPECT_EQ(readBytes(dir.file("plain")), OldBytes);
    EXPECT_EQ(readBytes(dir.file("folder/inside")), OldBytes);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"plain", "folder"}));
}

// A file the user could not write in place is not replaced behind its owner's back, root
// included: a file nobody may write is write-protected.
TEST(SafeFile, AReadOnlyFileIsRefusedAndKept) {
    TempFolder dir;
    const std::string target = dir.file("game.dvb");
    writeBytes(target, OldBytes);
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);

    const auto error = writeFileSafely(target, "new\r\n");

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->path, target);
    EXPECT_EQ(error->reason, "the file is read-only (mode 0444)");
    EXPECT_EQ(readBytes(target), OldBytes);
    EXPECT_EQ(dir.names(), std::set<std::string>{"game.dvb"});
}

// Another user, in a folder anyone may write into, meets root's 0644 file: before, the file
// was replaced and became that user's.
TEST(SafeFile, AnotherUsersFileIsNotTakenOver) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX owners only";
#else
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    TempFolder dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    const std::string target = dir.file("game.dvb");
    writeBytes(target, OldBytes);
    ASSERT_EQ(::chmod(target.c_str(), 0644), 0);

    // The other user runs in a child, so that this process stays root.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        std::string said = "could not become another user";
        if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
            const auto error = writeFileSafely(target, "new\r\n");
            said = error ? error->reason : "written";
        }
        const ssize_t ignored = ::write(pipeFds[1], said.data(), said.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string said;
    char buf[256];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;)
        said.append(buf, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);

    EXPECT_EQ(said, "the file belongs to root and you may not write it (mode 0644)");
    EXPECT_EQ(readBytes(target), OldBytes);
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(dir.names(), std::set<std::string>{"game.dvb"});
#endif
}

} // namespace
} // namespace mirelle
