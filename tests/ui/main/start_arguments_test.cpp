/*
 * Checks how command line arguments become a request and what that request does to a window.
 * parseStartArguments needs no window and yields a path to open, a problem to explain, or neither.
 * runStartRequest then opens the file in the window or shows the problem through the prompts. The
 * first test checks the parser alone, the second hands its result on.
 */
#include "model/scripted_prompts.h"
#include "ui/main/main_window.h"
#include "ui/main/start_arguments.h"

#include <gtest/gtest.h>

using namespace mirelle;

namespace {

const QString StatsFile = QStringLiteral(MIRELLE_FIXTURES_DIR) + "/ui/stats.dvb";

TEST(StartArguments, OnlyOneExistingFileIsOpenedEverythingElseIsExplained) {
    struct Case {
        QStringList args;
        bool opens;
        const char* problem; // part of the explanation, empty when none
    };
    const Case cases[] = {
        {{}, false, ""},
        {{StatsFile}, true, ""},
        {{"--help"}, false, "Unknown option \"--help\""},
        {{"-platform"}, false, "Unknown option"},
        {{StatsFile, StatsFile}, false, "one project file at a time"},
        {{"/no/such/project.dvb"}, false, "does not exist"},
        {{QStringLiteral(MIRELLE_FIXTURES_DIR)}, false, "is not a project file"},
    };
    for (const Case& c : cases) {
        const StartRequest r = parseStartArguments(c.args);
        EXPECT_EQ(!r.openPath.empty(), c.opens) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.problem.contains(QString::fromUtf8(c.problem))) << r.problem.toStdString();
        // Any text contains the empty string, so the check above passes for rows without a problem
        // whatever the text; this one demands that it is empty exactly there.
        EXPECT_EQ(r.problem.isEmpty(), *c.problem == '\0');
    }
}

TEST(StartArguments, AFileOpensAsOpenWouldAndAProblemIsShownNotRun) {
    ScriptedPrompts prompts;
    MainWindow window(prompts);
    runStartRequest(window, prompts, parseStartArguments({StatsFile}));
    EXPECT_TRUE(prompts.asked.empty()); // no dialog
    EXPECT_EQ(window.windowTitle(), "Mirelle - Stats Fixture");
    EXPECT_EQ(window.project().ProjectPath, StatsFile.toStdString()); // not the stored path

    ScriptedPrompts other;
    MainWindow fresh(other);
    // The file is valid, yet the unknown option before it keeps it from being opened.
    runStartRequest(fresh, other, parseStartArguments({"--open", StatsFile}));
    ASSERT_EQ(other.asked.size(), 1u);
    EXPECT_EQ(other.asked[0].kind, "message");
    EXPECT_EQ(fresh.windowTitle(), "Mirelle");
}

} // namespace
