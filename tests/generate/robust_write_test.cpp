// Generation replaces the eleven files as one set: a failure at any step before the renames
// leaves every old file as it was, a failed rename leaves the files before it new and the rest
// old, a second run never writes into a folder while another does, and no temporary file
// outlives a failure, nor a kill beyond the next run. Errors name the file.
#include "generate/engine_files.h"
#include "generate/gen_data.h"
#include "support/random_project.h"
#include "support/temp_folder.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mirelle {
namespace {

using testsupport::readBytes;
using testsupport::TempFolder;
using testsupport::writeBytes;

std::set<std::string> engineFileNames() {
    std::set<std::string> names;
    for (const EngineFile& f : EngineFiles)
        names.insert(f.name);
    return names;
}

// A project whose files are large enough to span several write pieces in sprite.dat.
Project sampleProject(const std::string& folder, std::uint32_t seed = 11) {
    Project p = testsupport::RandomProject(seed).make();
    p.OutputFolder = folder + "/";
    p.DataSubfolder = "data/";
    return p;
}

using Files = std::map<std::string, std::string>;

Files filesIn(const TempFolder& dir) {
    Files out;
    for (const std::string& name : dir.names())
        out[name] = readBytes(dir.file(name));
    return out;
}

// What a run that does not fail writes.
Files generated(std::uint32_t seed = 11) {
    TempFolder dir;
    Project p = sampleProject(dir.path().string(), seed);
    SilentProgress progress;
    EXPECT_FALSE(GenData(p, progress).has_value());
    return filesIn(dir);
}

Files oldSet() {
    Files old;
    for (const EngineFile& f : EngineFiles)
        old[f.name] = std::string("old ") + f.name + "\r\n";
    return old;
}

void put(const TempFolder& dir, const Files& files) {
    for (const auto& [name, bytes] : files)
        writeBytes(dir.file(name), bytes);
}

std::optional<SetError> generateInto(const TempFolder& dir, const WriteOptions& options = {},
                                     std::uint32_t seed = 11) {
    Project p = sampleProject(dir.path().string(), seed);
    SilentProgress progress;
    return GenData(p, progress, options);
}

struct StageCase {
    const char* name;
    WriteStage stage;
    bool named; // as on a file system without unnamed temporary files
};

class GenDataFault : public ::testing::TestWithParam<StageCase> {};

TEST_P(GenDataFault, AFailureOfAnyFileBeforeTheRenamesLeavesTheWholeOldSet) {
    const StageCase& c = GetParam();
    for (const EngineFile& failing : EngineFiles) {
        SCOPED_TRACE(failing.name);
        TempFolder dir;
        put(dir, oldSet());
        WriteOptions o;
        o.fault = [&](const WriteStep& s) {
            if (c.named && s.stage == WriteStage::Unnamed)
                return EOPNOTSUPP;
            return s.file == failing.name && s.stage == c.stage && s.n == 0 ? EIO : 0;
        };

        const auto error = generateInto(dir, o);

        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->error.path, dir.file(failing.name));
        EXPECT_NE(error->error.reason.find(std::strerror(EIO)), std::string::npos)
            << error->error.reason;
        EXPECT_EQ(error->replaced, 0u);
        EXPECT_EQ(changedFiles(*error), "no data file was changed");
        EXPECT_TRUE(filesIn(dir) == oldSet()) << "a file changed or a temporary file was left";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStep, GenDataFault,
                         ::testing::Values(StageCase{"Unnamed", WriteStage::Unnamed, false},
                                           StageCase{"Named", WriteStage::Open, true},
                                           StageCase{"Write", WriteStage::Write, false},
                                           StageCase{"Chmod", WriteStage::Chmod, false},
                                           StageCase{"Sync", WriteStage::Sync, false},
                                           StageCase{"SyncNamed", WriteStage::Sync, true},
                                           StageCase{"Link", WriteStage::Link, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GenDataRename, AFailedRenameLeavesTheFilesBeforeItNewAndTheRestOld) {
    const Files fresh = generated();
    for (std::size_t failing = 0; failing < EngineFiles.size(); ++failing) {
        const std::string name = EngineFiles[failing].name;
        SCOPED_TRACE(name);
        TempFolder dir;
        put(dir, oldSet());
        WriteOptions o;
        o.fault = [&](const WriteStep& s) {
            return s.file == name && s.stage == WriteStage::Rename ? EIO : 0;
        };

        const auto error = generateInto(dir, o);

        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->error.path, dir.file(name));
        EXPECT_EQ(error->replaced, failing);
        if (failing > 0) {
            EXPECT_EQ(changedFiles(*error), "the data files before " + name + " were replaced; " +
                                                name + " and the ones after it were not changed");
        }
        const Files after = filesIn(dir);
        EXPECT_EQ(dir.names(), engineFileNames()) << "a temporary file was left behind";
        for (std::size_t k = 0; k < EngineFiles.size(); ++k) {
            const std::string other = EngineFiles[k].name;
            EXPECT_TRUE(after.at(other) == (k < failing ? fresh : oldSet()).at(other)) << other;
        }
    }
}

TEST(GenDataProtection, AWriteProtectedTargetStopsTheSetBeforeAnythingIsWritten) {
    TempFolder dir;
    put(dir, oldSet());
    ASSERT_EQ(::chmod(dir.file("scene.dat").c_str(), 0444), 0);
    bool opened = false;
    WriteOptions o;
    o.fault = [&](const WriteStep& s) {
        opened |= s.stage == WriteStage::Unnamed || s.stage == WriteStage::Open;
        return 0;
    };

    const auto error = generateInto(dir, o);

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->error.path, dir.file("scene.dat"));
    EXPECT_EQ(error->error.reason, "the file is read-only (mode 0444)");
    EXPECT_FALSE(opened) << "a file was written before the check";
    EXPECT_TRUE(filesIn(dir) == oldSet());
}

// Another generation holds the folder: this one waits, then gives up or goes on once the
// other is done, and the folder always holds one whole set.
TEST(GenDataOneWriter, TwoGenerationsIntoOneFolderNeverMix) {
    const Files first = generated(11);
    const Files second = generated(12);
    ASSERT_NE(first.at("sprite.dat"), second.at("sprite.dat"));
    TempFolder dir;
    ASSERT_FALSE(generateInto(dir, {}, 11).has_value());

    int other = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    WriteOptions quick;
    quick.lockWait = std::chrono::milliseconds(20);
    const auto busy = generateInto(dir, quick, 12);
    ASSERT_TRUE(busy.has_value());
    EXPECT_EQ(busy->error.path, dir.path().string() + "/");
    EXPECT_NE(busy->error.reason.find("another run of Mirelle is writing into this folder"),
              std::string::npos);
    EXPECT_EQ(busy->replaced, 0u);
    EXPECT_TRUE(filesIn(dir) == first);

    WriteOptions waiting;
    waiting.fault = [&](const WriteStep& s) {
        if (s.stage == WriteStage::Lock && s.n == 2) {
            ::close(other); // the other generation ends
            other = -1;
        }
        return 0;
    };
    ASSERT_FALSE(generateInto(dir, waiting, 12).has_value());
    EXPECT_EQ(other, -1);
    EXPECT_TRUE(filesIn(dir) == second);
}

// Killed while renaming, the set is mixed (each file whole) and the temporary files of the
// files not yet renamed are left; the next run replaces the set and removes them.
TEST(GenDataCrash, AKillDuringTheRenamesIsMendedByTheNextRun) {
    const Files fresh = generated();
    TempFolder dir;
    put(dir, oldSet());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WriteOptions o;
        o.fault = [](const WriteStep& s) {
            if (s.file == "sprite.dat" && s.stage == WriteStage::Rename)
                ::raise(SIGKILL);
            return 0;
        };
        generateInto(dir, o);
        ::_exit(0); // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(dir.names().size(), 11u + 3u); // sprite.dat, scene.dat and log.cfg not renamed
    EXPECT_TRUE(readBytes(dir.file("sfx.dat")) == fresh.at("sfx.dat"));
    EXPECT_TRUE(readBytes(dir.file("sprite.dat")) == oldSet().at("sprite.dat"));

    ASSERT_FALSE(generateInto(dir).has_value());
    EXPECT_TRUE(filesIn(dir) == fresh);
}

// A failure the system gives even to root: the output folder is a regular file.
TEST(GenDataRealFailure, AnOutputFolderThatIsAFileIsReportedAndStaysAFile) {
    TempFolder dir;
    writeBytes(dir.file("data"), "not a folder");
    Project p = sampleProject(dir.file("data"));
    SilentProgress progress;

    const auto error = GenData(p, progress);

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->error.path, dir.file("data") + "/");
    EXPECT_EQ(error->error.reason, std::strerror(ENOTDIR));
    EXPECT_EQ(readBytes(dir.file("data")), "not a folder");
    EXPECT_EQ(dir.names(), std::set<std::string>{"data"});
}

} // namespace
} // namespace mirelle
