// Names that hold a line break or an escape sequence, in every kind of message: each message
// stays one line, and the terminal sees no control character.
#include "model/scripted_prompts.h"
#include "projectfile/project_commands.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <string>

namespace mirelle {
namespace {

using testsupport::CliRun;
using testsupport::runCli;
using testsupport::TempFolder;
using testsupport::writeBytes;

constexpr const char* HostileName = "bad\n\x1b[2Jname";
// Each control byte turns into a backslash, "x" and two uppercase hex digits, so byte 0x1B reads
// \x1B; the printable "[2J" after it stays as it is.
constexpr const char* ShownName = "bad\\x0A\\x1B[2Jname";

void expectOneCleanLine(const CliRun& r, const std::string& inMessage) {
    // A failing run may exit with whatever code it has; one that exited 0 is held to 1, so success
    // cannot pass as a refusal.
    testsupport::expectRefusal(r, r.exitCode == 0 ? 1 : r.exitCode, inMessage);
    // Skips the last byte, the line break that ends the message. With i + 1 on the left, an empty
    // message gives no passes, where size() - 1 would wrap to a huge bound.
    for (std::size_t i = 0; i + 1 < r.err.size(); ++i)
        EXPECT_GE(static_cast<unsigned char>(r.err[i]), 0x20) << r.err;
}

TEST(MessageEscaping, TheToolsMessagesStayOneLine) {
    if (testsupport::OnWindows)
        GTEST_SKIP() << "no file name holds a line break or an escape on Windows";
    TempFolder dir;
    const std::string name = dir.file(std::string(HostileName) + ".dvb");
    const std::string shown = dir.file(std::string(ShownName) + ".dvb");
    writeBytes(name, "");
    expectOneCleanLine(runCli(dir, {"check", name}),
                       "cannot load " + shown + ": the file is empty");
    expectOneCleanLine(runCli(dir, {"generate", name + "x", dir.file("out")}),
                       "cannot read the project file " + shown + "x: No such file or directory");
    expectOneCleanLine(runCli(dir, {"--wait", HostileName, "check", name}),
                       "not '" + std::string(ShownName) + "'");

    // A member's name in a document is the document's to choose.
    writeBytes(dir.file("doc.json"), "{\"Format\": \"Mirelle project\", \"Version\": 1, "
                                     "\"X\\n\\u001b[31m\": 0}");
    const CliRun r = runCli(dir, {"import", dir.file("doc.json"), dir.file("new.dvb")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("/X\\x0A\\x1B[31m: unknown field\n"), std::string::npos) << r.err;
    // Line breaks are let through here, unlike in expectOneCleanLine, so a report of several lines
    // passes.
    for (const char c : r.err)
        EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << r.err;
}

TEST(MessageEscaping, TheEditorsSaveMessageShowsTheNameOnItsLine) {
    if (testsupport::OnWindows)
        GTEST_SKIP() << "no file name holds a line break or an escape on Windows";
    TempFolder dir;
    Project p;
    p.ProjectOpen = true;
    p.ProjectName = "Demo";
    InitData(p);
    p.ProjectPath = dir.file(std::string(HostileName) + "/game.dvb"); // no such folder
    ScriptedPrompts prompts;
    prompts.yesNo = {true};
    WindowUpdate update;
    ASSERT_EQ(saveProject(p, prompts, update), SaveOutcome::Failed);
    // Only the name's own line break is escaped; the one before the closing sentence belongs to
    // the message and stays real.
    EXPECT_EQ(prompts.asked.back().text, "Could not save the project to " +
                                             dir.file(std::string(ShownName) + "/game.dvb") +
                                             ": No such file or directory\n"
                                             "The file on disk was not changed.");
}

} // namespace
} // namespace mirelle
