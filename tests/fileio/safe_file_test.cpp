// Safe writing: whatever fails, the old file is intact, no temporary file is left behind and
// the error names the file.
#include "fileio/safe_file.h"
#include "support/temp_folder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace mirelle {
namespace {

using testsupport::readBytes;
using testsupport::TempFolder;
using testsupport::writeBytes;

const std::string OldBytes = "old content\r\n";

// More than two of the writer's 1 MiB chunks, so that a failure can hit the middle one.
std::string bigBytes() {
    std::string s(2 * (1 << 20) + 12345, '\0');
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<char>('a' + i % 26);
    return s;
}

struct FaultCase {
    const char* name;
    WriteStage stage;
    int chunk; // for Write: which chunk fails
    int err;
};

class SafeFileFault : public ::testing::TestWithParam<FaultCase> {};

FaultHook failAt(const FaultCase& c) {
    return [c](WriteStage stage, int chunk) {
        return stage == c.stage && (stage != WriteStage::Write || chunk == c.chunk) ? c.err : 0;
    };
}

TEST_P(SafeFileFault, OldFileStaysAndNothingIsLeftBehind) {
    const FaultCase& c = GetParam();
    TempFolder dir;
    const std::string target = dir.file("game.dvb");
    writeBytes(target, OldBytes);

    const auto error = writeFileSafely(target, bigBytes(), failAt(c));

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->path, target);
    EXPECT_EQ(error->reason, std::strerror(c.err));
    EXPECT_NE(error->message().find(target), std::string::npos);
    EXPECT_EQ(readBytes(target), OldBytes);
    EXPECT_EQ(dir.names(), std::set<std::string>{"game.dvb"});
}

TEST_P(SafeFileFault, NoFileAppearsWhereNoneWas) {
    const FaultCase& c = GetParam();
    TempFolder dir;
    const std::string target = dir.file("button.dat");

    const auto error = writeFileSafely(target, "0\r\n", failAt(c));

    if (c.stage == WriteStage::Write) {
        // Three bytes are one chunk: only a failure of the first one can strike.
        if (c.chunk != 0) {
            EXPECT_FALSE(error.has_value());
            return;
        }
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->path, target);
    EXPECT_TRUE(dir.names().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryStage, SafeFileFault,
                         ::testing::Values(FaultCase{"Open", WriteStage::Open, 0, EACCES},
                                           FaultCase{"FirstWrite", WriteStage::Write, 0, ENOSPC},
                                           FaultCase{"MiddleWrite", WriteStage::Write, 1, EIO},
                                           FaultCase{"LastWrite", WriteStage::Write, 2, EDQUOT},
                                           FaultCase{"Sync", WriteStage::Sync, 0, EIO},
                                           FaultCase{"Rename", WriteStage::Rename, 0, EXDEV}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SafeFile, ReplacesTheWholeContentAndKeepsPermissions) {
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
    std::filesystem::create_symlink("real/game.dvb", dir.file("game.dvb"));

    ASSERT_FALSE(writeFileSafely(dir.file("game.dvb"), "new\r\n").has_value());

    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("game.dvb")));
    EXPECT_EQ(readBytes(dir.file("real/game.dvb")), "new\r\n");
    EXPECT_EQ(dir.names(), (std::set<std::string>{"game.dvb", "real"}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("real")),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(SafeFile, ReplacingKeepsTheOwner) {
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
        EXPECT_EQ(error->reason, std::strerror(c.err));
    }
    EXPECT_EQ(readBytes(dir.file("plain")), OldBytes);
    EXPECT_EQ(readBytes(dir.file("folder/inside")), OldBytes);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"plain", "folder"}));
}

TEST(SafeFile, ReadingReportsTheFileAndTheReason) {
    TempFolder dir;
    writeBytes(dir.file("a.dvb"), "x\r\n");
    EXPECT_EQ(readWholeFile(dir.file("a.dvb")).bytes, "x\r\n");
    EXPECT_FALSE(readWholeFile(dir.file("a.dvb")).error.has_value());

    const std::pair<std::string, int> cases[] = {
        {dir.file("none.dvb"), ENOENT},
        {dir.path().string(), EISDIR},
        {dir.file("a.dvb/x"), ENOTDIR},
    };
    for (const auto& [path, err] : cases) {
        SCOPED_TRACE(path);
        const auto r = readWholeFile(path);
        ASSERT_TRUE(r.error.has_value());
        EXPECT_EQ(r.error->path, path);
        EXPECT_EQ(r.error->reason, std::strerror(err));
        EXPECT_TRUE(r.bytes.empty());
    }
}

} // namespace
} // namespace mirelle
