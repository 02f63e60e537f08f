// Saving the project file fails at every stage: the old file stays byte for byte, nothing is
// left beside it, the error names the file, and the Save commands report it and keep the
// project as it was.
#include "model/scripted_prompts.h"
#include "projectfile/project_commands.h"
#include "projectfile/project_writer.h"
#include "support/project_diff.h"
#include "support/random_project.h"
#include "support/temp_folder.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace mirelle {
namespace {

using testsupport::projectDifferences;
using testsupport::readBytes;
using testsupport::TempFolder;
using testsupport::writeBytes;

// Not a real project, only a marker: each test that saves over it reads it back whole, so a
// truncated, partly overwritten or replaced file shows up as a difference.
const std::string OldFile = "\"old project\"\r\n";

// A project whose file spans four of the writer's chunks, so that a write can fail in the
// middle of it.
Project bigProject() {
    Project p = testsupport::RandomProject(5).make();
    // 3 << 20 is 3145728 bytes, so the name alone fills three chunks of 1 MiB and the rest of the
    // project spills into a fourth. With a shorter name the Write case for chunk 3 would never
    // strike, and the save would succeed.
    p.ProjectName = std::string(3 << 20, 'x');
    return p;
}

TEST(ProjectFileFault, EveryStageLeavesTheOldFile) {
    const Project p = bigProject();
    struct Case {
        WriteStage stage;
        int chunk;
        int err;
    };
    // Only Write uses a chunk other than 0. Its three cases strike the first chunk, one in the
    // middle and the fourth, when 3 MiB have already gone out.
    for (const Case& c : {Case{WriteStage::Lock, 0, EIO}, Case{WriteStage::Unnamed, 0, EACCES},
                          Case{WriteStage::Write, 0, ENOSPC}, Case{WriteStage::Write, 1, EIO},
                          Case{WriteStage::Write, 3, EFBIG}, Case{WriteStage::Chmod, 0, EPERM},
                          Case{WriteStage::Sync, 0, EIO}, Case{WriteStage::Link, 0, ENOSPC},
                          Case{WriteStage::Rename, 0, EBUSY}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.stage)) + "/" + std::to_string(c.chunk));
        if (testsupport::OnWindows &&
            (c.stage == WriteStage::Unnamed || c.stage == WriteStage::Link))
            continue; // Windows has no unnamed temporary files
        // A fresh folder for each case, so that a file left behind by one stage cannot be blamed
        // on the next.
        TempFolder dir;
        const std::string path = dir.file("game.dvb");
        writeBytes(path, OldFile);
        WriteOptions fault;
        // The writer asks this before a step: a nonzero errno makes that step fail, 0 lets it go
        // on. For {Write, 1, EIO}, chunk 0 is written and chunk 1 fails with EIO. The lambda holds
        // c by reference, so the options must not outlive this round of the loop.
        fault.fault = [&](const WriteStep& s) {
            return s.stage == c.stage && s.n == c.chunk ? c.err : 0;
        };

        const auto error = writeProjectFile(p, path, nullptr, fault);

        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->path, path);
        // Searched for rather than compared, since the reason may say more than the system's own
        // text for the errno.
        EXPECT_NE(error->reason.find(reasonOf(c.err)), std::string::npos) << error->reason;
        EXPECT_EQ(readBytes(path), OldFile);
        EXPECT_EQ(dir.names(), std::set<std::string>{"game.dvb"});
    }
}

TEST(ProjectFileFault, ATextTheFormatCannotHoldWritesNothing) {
    TempFolder dir;
    const std::string path = dir.file("game.dvb");
    writeBytes(path, OldFile);
    Project p = testsupport::RandomProject(6).make();
    // The quotes inside the caption are what the format has no way to hold. The error has to name
    // the field, so that the user can find the text to change.
    p.AppSettings.WindowPropsCaption = "My \"Game\"";

    const auto error = writeProjectFile(p, path);

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->path, path);
    EXPECT_NE(error->reason.find("WindowPropsCaption"), std::string::npos) << error->reason;
    EXPECT_EQ(readBytes(path), OldFile);
    EXPECT_EQ(dir.names(), std::set<std::string>{"game.dvb"});
}

// Scripted prompts answer Yes to the removal question; the message is checked afterwards.
struct SaveFixture {
    TempFolder dir;
    ScriptedPrompts prompts;
    Project p = testsupport::RandomProject(8).make();

    SaveFixture() { prompts.yesNo = {true}; }

    // Valid only after a command has prompted at least once, because back() on an empty list is
    // undefined.
    const ScriptedPrompts::Asked& lastMessage() const { return prompts.asked.back(); }
};

// A failure the system gives even to root: the project's folder is a regular file.
TEST(ProjectFileFault, SaveIntoAFolderThatIsAFileReportsAndKeepsTheProject) {
    SaveFixture f;
    writeBytes(f.dir.file("plain"), OldFile);
    // "plain" is a regular file, so resolving a path below it fails with ENOTDIR, whatever the
    // user's rights.
    f.p.ProjectPath = f.dir.file("plain/game.dvb");
    // Copied after ProjectPath is set, so that the comparison at the end sees only what the
    // command changed.
    const Project before = f.p;

    const WindowUpdate update = saveCommand(f.p, f.prompts);

    EXPECT_TRUE(update.saveFailed);
    EXPECT_FALSE(update.enableSave);
    // The failing path must close its progress window too, or it would stay open behind the error
    // message.
    EXPECT_EQ(f.prompts.openProgressWindows, 0);
    ASSERT_EQ(f.lastMessage().kind, "message");
    EXPECT_EQ(f.lastMessage().title, "Save Error");
    EXPECT_EQ(f.lastMessage().icon, MessageIcon::Critical);
    EXPECT_NE(f.lastMessage().text.find(f.dir.file("plain/game.dvb")), std::string::npos);
    EXPECT_NE(f.lastMessage().text.find(reasonOf(ENOTDIR)), std::string::npos);
    EXPECT_EQ(projectDifferences(before, f.p), std::vector<std::string>{});
    EXPECT_TRUE(f.p.ProjectOpen);
    EXPECT_EQ(readBytes(f.dir.file("plain")), OldFile);
    EXPECT_EQ(f.dir.names(), std::set<std::string>{"plain"});
}

TEST(ProjectFileFault, SaveAsThatFailsKeepsTheFileTheProjectHad) {
    SaveFixture f;
    const std::string previous = f.dir.file("game.dvb");
    writeBytes(previous, OldFile);
    f.p.ProjectPath = previous;
    // The scripted answer to the file dialog. The folder "missing" is never created, so the write
    // there cannot succeed.
    f.prompts.files = {f.dir.file("missing/other.dvb")};
    const Project before = f.p;

    const WindowUpdate update = saveProjectAs(f.p, f.prompts);

    EXPECT_TRUE(update.saveFailed);
    EXPECT_FALSE(update.enableSave);
    // The new path may be taken over only once its file is written; otherwise the next plain Save
    // would aim at the path that failed.
    EXPECT_EQ(f.p.ProjectPath, previous);
    EXPECT_EQ(f.lastMessage().title, "Save Error");
    EXPECT_NE(f.lastMessage().text.find(f.dir.file("missing/other.dvb")), std::string::npos);
    EXPECT_EQ(projectDifferences(before, f.p), std::vector<std::string>{});
    EXPECT_EQ(readBytes(previous), OldFile);
    EXPECT_EQ(f.dir.names(), std::set<std::string>{"game.dvb"});
}

TEST(ProjectFileFault, SaveOverAWriteProtectedFileSaysSoAndKeepsIt) {
    SaveFixture f;
    f.p.ProjectPath = f.dir.file("game.dvb");
    writeBytes(f.p.ProjectPath, OldFile);
    ASSERT_EQ(::chmod(f.p.ProjectPath.c_str(), 0444), 0);

    const WindowUpdate update = saveCommand(f.p, f.prompts);

    EXPECT_TRUE(update.saveFailed);
    EXPECT_EQ(f.lastMessage().title, "Save Error");
    // The whole text is compared here: path, reason with the octal mode set above, then the
    // assurance on a line of its own.
    EXPECT_EQ(f.lastMessage().text, "Could not save the project to " + f.p.ProjectPath +
                                        ": the file is read-only (mode 0444)\nThe file on disk "
                                        "was not changed.");
    EXPECT_EQ(readBytes(f.p.ProjectPath), OldFile);
    EXPECT_EQ(f.dir.names(), std::set<std::string>{"game.dvb"});
}

// Open reads only a regular file: a pipe without a writer is refused at once, not waited on.
TEST(ProjectFileFault, OpeningAPipeIsRefusedAtOnceAndKeepsTheProject) {
    SaveFixture f;
#ifdef _WIN32
    // The test creates no pipe of this name, so the refusal must not depend on one being there.
    const std::string pipe = R"(\\.\pipe\mirelle-test-pipe)";
#else
    const std::string pipe = f.dir.file("game.dvb");
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here. If the
    // check for a regular file came after the open, this test would hang instead of failing.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
#endif
    const Project before = f.p;

    const WindowUpdate update = openProjectFile(f.p, f.prompts, pipe);

    EXPECT_FALSE(update.captionChanged);
    EXPECT_EQ(f.lastMessage().title, "Load Error");
    EXPECT_EQ(f.lastMessage().text,
              "Could not load data - " + pipe + ": it is a named pipe, not a regular file");
    EXPECT_EQ(projectDifferences(before, f.p), std::vector<std::string>{});
}

} // namespace
} // namespace mirelle
