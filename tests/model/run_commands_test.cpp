/*
 * Checks how a run command's texts become a program, its arguments and a working folder.
 * Placeholders are replaced in a single pass within each text, so a value never splits an argument
 * or is expanded again. The quoted one-line form is made from the expanded command afterwards.
 */
#include "model/run_commands.h"

#include <gtest/gtest.h>

namespace mirelle {
namespace {

// The values hold blanks, both kinds of quote and a text that looks like a placeholder, so that
// splitting or expanding twice would show.
const PlaceholderValues SampleValues{.projectFile = "/home/ann/My Game/game.dvb",
                                     .projectFolder = "/home/ann/My Game/",
                                     .outputFolder = "/home/ann/My Game/data/",
                                     .rootFolder = "/home/ann/it's \"here\"/",
                                     .selectedId = "${RootFolder}"};

TEST(RunCommands, PlaceholdersExpand) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"${ProjectFile}", "/home/ann/My Game/game.dvb"},
        {"--project=${ProjectFile}", "--project=/home/ann/My Game/game.dvb"},
        {"${ProjectFolder}${OutputFolder}", "/home/ann/My Game//home/ann/My Game/data/"},
        {"${RootFolder}Game.exe", "/home/ann/it's \"here\"/Game.exe"},
        // A value that reads like a placeholder is not expanded again.
        {"${SelectedID}", "${RootFolder}"},
        {"$$", "$"},
        {"$${RootFolder}", "${RootFolder}"},
        {"${Unknown} $HOME ${RootFolder", "${Unknown} $HOME ${RootFolder"},
        {"$", "$"},
        {"", ""},
    };
    // In "$${RootFolder}" the "$$" yields one "$" and reading goes on after it, so "{RootFolder}"
    // stays plain text. Unknown or unclosed placeholders stay as written.
    for (const Case& c : cases)
        EXPECT_EQ(expandPlaceholders(c.text, SampleValues), c.expected) << c.text;
}

TEST(RunCommands, ValuesWithBlanksAndQuotesStayOneArgumentEach) {
    const RunCommand command{.program = "${RootFolder}run game",
                             .arguments = {"${ProjectFile}", "${RootFolder}", "; rm -rf ~", ""},
                             .workingFolder = "${OutputFolder}"};
    const ExpandedCommand e = expandCommand(command, SampleValues);
    EXPECT_EQ(e.program, "/home/ann/it's \"here\"/run game");
    ASSERT_EQ(e.arguments.size(), 4u);
    EXPECT_EQ(e.arguments[0], SampleValues.projectFile);
    EXPECT_EQ(e.arguments[1], SampleValues.rootFolder);
    EXPECT_EQ(e.arguments[2], "; rm -rf ~");
    EXPECT_EQ(e.arguments[3], "");
    EXPECT_EQ(e.workingFolder, SampleValues.outputFolder);
    // Texts with blanks and empty ones are put in double quotes, and a double quote inside gets a
    // backslash; the apostrophe stands as it is.
    EXPECT_EQ(commandLineText(e), "\"/home/ann/it's \\\"here\\\"/run game\" "
                                  "\"/home/ann/My Game/game.dvb\" "
                                  "\"/home/ann/it's \\\"here\\\"/\" \"; rm -rf ~\" \"\"");
}

TEST(RunCommands, NoWorkingFolderMeansTheProjectsFolder) {
    // workingFolder is left empty here, which selects the fallback.
    const ExpandedCommand e = expandCommand({.program = "sh", .arguments = {"-c"}}, SampleValues);
    EXPECT_EQ(e.workingFolder, SampleValues.projectFolder);
    EXPECT_EQ(commandLineText(e), "sh -c");
}

} // namespace
} // namespace mirelle
