// Generation fails at every stage of every file's write: the failing file keeps its old bytes,
// the files after it are untouched, the ones before it are complete, no temporary file is left
// and the error names the file.
#include "generate/engine_files.h"
#include "generate/gen_data.h"
#include "support/random_project.h"
#include "support/temp_folder.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <set>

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

// A project whose files are large enough to span several write chunks in sprite.dat.
Project sampleProject(const std::string& folder) {
    Project p = testsupport::RandomProject(11).make();
    p.OutputFolder = folder + "/";
    p.DataSubfolder = "data/";
    return p;
}

std::map<std::string, std::string> filesIn(const TempFolder& dir) {
    std::map<std::string, std::string> out;
    for (const std::string& name : dir.names())
        out[name] = readBytes(dir.file(name));
    return out;
}

struct StageCase {
    const char* name;
    WriteStage stage;
};

class GenDataFault : public ::testing::TestWithParam<StageCase> {};

TEST_P(GenDataFault, EachFileFailingLeavesItAndTheRestAsTheyWere) {
    const WriteStage stage = GetParam().stage;

    // What a run that does not fail writes, to compare the files before the failing one with.
    TempFolder reference;
    {
        Project p = sampleProject(reference.path().string());
        SilentProgress progress;
        ASSERT_FALSE(GenData(p, progress).has_value());
    }
    const auto fresh = filesIn(reference);

    for (std::size_t failing = 0; failing < EngineFiles.size(); ++failing) {
        const std::string name = EngineFiles[failing].name;
        SCOPED_TRACE(name);
        TempFolder dir;
        for (const EngineFile& f : EngineFiles)
            writeBytes(dir.file(f.name), std::string("old ") + f.name + "\r\n");

        // Each file's write begins with its open, so counting opens says which file is on.
        int opened = -1;
        const FaultHook fault = [&](WriteStage s, int chunk) {
            if (s == WriteStage::Open)
                ++opened;
            const bool thisFile = opened == static_cast<int>(failing);
            return thisFile && s == stage && chunk == 0 ? EIO : 0;
        };
        Project p = sampleProject(dir.path().string());
        SilentProgress progress;
        const auto error = GenData(p, progress, fault);

        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->path, dir.file(name));
        EXPECT_EQ(error->reason, std::strerror(EIO));
        const auto after = filesIn(dir);
        EXPECT_EQ(dir.names(), engineFileNames()) << "a temporary file was left behind";
        for (std::size_t k = 0; k < EngineFiles.size(); ++k) {
            const std::string other = EngineFiles[k].name;
            const std::string expected = k < failing ? fresh.at(other) : "old " + other + "\r\n";
            EXPECT_TRUE(after.at(other) == expected) << other;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, GenDataFault,
                         ::testing::Values(StageCase{"Open", WriteStage::Open},
                                           StageCase{"Write", WriteStage::Write},
                                           StageCase{"Sync", WriteStage::Sync},
                                           StageCase{"Rename", WriteStage::Rename}),
                         [](const auto& info) { return std::string(info.param.name); });

// A failure the system gives even to root: the output folder is a regular file.
TEST(GenDataRealFailure, AnOutputFolderThatIsAFileIsReportedAndStaysAFile) {
    TempFolder dir;
    writeBytes(dir.file("data"), "not a folder");
    Project p = sampleProject(dir.file("data"));
    SilentProgress progress;

    const auto error = GenData(p, progress);

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->path, dir.file("data") + "/app.cfg");
    EXPECT_EQ(error->reason, std::strerror(ENOTDIR));
    EXPECT_EQ(readBytes(dir.file("data")), "not a folder");
    EXPECT_EQ(dir.names(), std::set<std::string>{"data"});
}

} // namespace
} // namespace mirelle
