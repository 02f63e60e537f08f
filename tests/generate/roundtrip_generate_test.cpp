// Generation is a function of the project: twice gives the same engine files, and so does the
// project after a trip through its project file.
#include "generate/engine_files.h"
#include "generate/gen_data.h"
#include "projectfile/project_reader.h"
#include "projectfile/project_writer.h"
#include "support/random_project.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace mirelle {
namespace {

using testsupport::RandomProject;

// Collects the bytes in the order of EngineFiles, so the same index in two results means the same
// file. The tests below rely on that when they name the file that differs.
std::vector<std::string> engineBytes(const Project& p) {
    std::vector<std::string> out;
    for (const EngineFile& f : EngineFiles)
        out.push_back(f.build(p, nullptr));
    return out;
}

constexpr std::uint32_t Seeds = 200;

TEST(RoundTripGenerate, SameProjectSameFilesAlsoAfterItsProjectFile) {
    for (std::uint32_t seed = 1; seed <= Seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Project p = RandomProject(seed).make();
        p.DataSubfolder = "data\\levels\\";
        const auto first = engineBytes(p);
        // Compared inside ASSERT_TRUE because ASSERT_EQ would print both sets of file bytes when
        // they differ.
        ASSERT_TRUE(engineBytes(p) == first) << "generating twice differs";

        const SerializeResult file = serializeProject(p);
        // The message dereferences the optional error, which is fine because gtest evaluates it
        // only when the assertion has failed.
        ASSERT_FALSE(file.error.has_value()) << *file.error;
        Project back;
        ASSERT_EQ(readProject(file.bytes, back).status, ReadStatus::Ok);
        // Without this copy the two projects would differ in a field that the project file does
        // not carry, and the comparison below would not be a fair one.
        back.DataSubfolder = p.DataSubfolder; // lives in memory only
        const auto again = engineBytes(back);
        for (std::size_t i = 0; i < EngineFiles.size(); ++i)
            EXPECT_TRUE(again[i] == first[i])
                << EngineFiles[i].name << " differs after the project file";
    }
}

TEST(RoundTripGenerate, GenDataTwiceOnDiskWritesIdenticalFiles) {
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Two folders keep the second run from replacing the first run's files. Only OutputFolder
        // changes between the runs, so the test also shows that the folder's name does not reach
        // the bytes.
        testsupport::TempFolder a, b;
        Project p = RandomProject(seed).make();
        SilentProgress progress;
        p.OutputFolder = a.path().string() + "/";
        ASSERT_FALSE(GenData(p, progress).has_value());
        p.OutputFolder = b.path().string() + "/";
        ASSERT_FALSE(GenData(p, progress).has_value());
        ASSERT_EQ(a.names().size(), EngineFiles.size());
        // With equal name sets, each name taken from a also exists in b, so the loop compares
        // every file.
        ASSERT_EQ(a.names(), b.names());
        for (const std::string& name : a.names())
            EXPECT_TRUE(testsupport::readBytes(a.file(name)) ==
                        testsupport::readBytes(b.file(name)))
                << name;
    }
}

} // namespace
} // namespace mirelle
