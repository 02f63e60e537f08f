// A project opened and saved again gives the bytes it was opened from, wherever and whenever it
// is saved, but for the file's own path on line 2: git sees no change where there is none.
#include "demo_project.h"
#include "model/scripted_prompts.h"
#include "projectfile/project_commands.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace mirelle {
namespace {

using namespace testsupport;

// The demo project as saved at path.
std::string demoSavedAt(const std::string& path) {
    Project p = demoProject();
    p.ProjectPath = path;
    return writeOk(p);
}

std::string openedAndSaved(const std::string& path) {
    Project p;
    ScriptedPrompts prompts;
    openProjectFile(p, prompts, path);
    EXPECT_TRUE(p.ProjectOpen);
    p.UnsavedChanges = false;
    const WindowUpdate u = saveCommand(p, prompts);
    EXPECT_TRUE(u.written);
    EXPECT_TRUE(prompts.asked.empty()); // nothing to drop, nothing to ask
    return readBytes(path);
}

TEST(CanonicalBytes, SavingAnUnchangedProjectAgainWritesTheSameBytes) {
    TempFolder dir;
    const std::string path = dir.file("demo.dvb");
    const std::string saved = demoSavedAt(path);
    writeBytes(path, saved);
    EXPECT_EQ(openedAndSaved(path), saved);
    EXPECT_EQ(openedAndSaved(path), saved);
}

TEST(CanonicalBytes, AClonePathElsewhereChangesOnlyTheStoredPath) {
    TempFolder here, there;
    writeBytes(here.file("demo.dvb"), demoSavedAt(here.file("demo.dvb")));
    std::filesystem::copy_file(here.file("demo.dvb"), there.file("demo.dvb"));
    EXPECT_EQ(openedAndSaved(there.file("demo.dvb")), demoSavedAt(there.file("demo.dvb")));
}

} // namespace
} // namespace mirelle
