// Hand-made project files, one folder each under fixtures/conformance, read and write back byte
// for byte. A folder with expected_rewrite.dvb holds a file the reader takes but the writer
// spells differently (unquoted texts, blanks before fields, a splash flag other than 1, a hot
// spot's cursor); that file then reads and writes back byte for byte itself.
#include "model/scripted_prompts.h"
#include "projectfile/project_commands.h"
#include "projectfile/project_reader.h"
#include "projectfile/project_writer.h"
#include "support/conformance_fixtures.h"
#include "support/read_write.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <string>

using namespace mirelle;
using mirelle::testsupport::readOk;
using mirelle::testsupport::writeOk;

namespace {

std::string conformance(const std::string& project, const std::string& file) {
    return mirelle::testsupport::conformanceFile(project, file);
}

class Conformance : public ::testing::TestWithParam<std::string> {};

TEST_P(Conformance, ReadsAndWritesBackByteIdentical) {
    const std::string original = conformance(GetParam(), "project.dvb");
    ASSERT_FALSE(original.empty());
    const std::string rewrite = conformance(GetParam(), "expected_rewrite.dvb");
    const std::string& expected = rewrite.empty() ? original : rewrite;

    EXPECT_EQ(writeOk(readOk(original)), expected);
    if (!rewrite.empty()) {
        EXPECT_EQ(writeOk(readOk(rewrite)), rewrite);
    }
}

// The same through the editor's Open and Save commands; only the project's own path differs,
// as the file is saved beside the copy that was opened.
TEST_P(Conformance, OpenThenSaveWritesTheSameFile) {
    using mirelle::testsupport::readBytes;
    using mirelle::testsupport::writeBytes;
    const std::string original = conformance(GetParam(), "project.dvb");
    const std::string rewrite = conformance(GetParam(), "expected_rewrite.dvb");
    mirelle::testsupport::TempFolder dir;
    writeBytes(dir.file("opened.dvb"), original);

    Project p;
    ScriptedPrompts prompts;
    openProjectFile(p, prompts, dir.file("opened.dvb"));
    for (const auto& a : prompts.asked)
        ADD_FAILURE() << a.kind << ": " << a.text;
    p.ProjectPath = dir.file("saved.dvb");
    prompts.yesNo = {true};
    WindowUpdate update;
    ASSERT_EQ(saveProject(p, prompts, update), SaveOutcome::Written);

    std::string expected = rewrite.empty() ? original : rewrite;
    const std::string line2 = "\r\n\"" + readOk(original).ProjectPath + "\",";
    const auto at = expected.find(line2);
    ASSERT_NE(at, std::string::npos);
    expected.replace(at, line2.size(), "\r\n\"" + p.ProjectPath + "\",");
    EXPECT_EQ(readBytes(dir.file("saved.dvb")), expected);
}

INSTANTIATE_TEST_SUITE_P(ProjectFile, Conformance,
                         ::testing::ValuesIn(mirelle::testsupport::conformanceProjects()),
                         [](const auto& info) { return info.param; });

// The line of a button is chosen by its ID alone; reading fills in what a hot spot's short line
// leaves out.
TEST(ProjectFileConformance, HotSpotsAreToldApartByTheirIDNotTheirType) {
    const std::string bytes = conformance("buttons_splash", "project.dvb");
    Project p = readOk(bytes);
    int hotSpots = 0;
    for (const ListEntry& e : p.list(Category::Buttons)) {
        const ButtonRec& b = p.Buttons.at(static_cast<std::size_t>(e.slot));
        SCOPED_TRACE(b.ID);
        if (isHotSpot(b)) {
            ++hotSpots;
            EXPECT_EQ(b.Type, 1);
            EXPECT_EQ(b.Cursor, "null");
            EXPECT_EQ(b.Up, 1);
            EXPECT_EQ(b.Disabled, 0);
            for (const std::string* t :
                 {&b.Caption, &b.Icon, &b.SoundUp, &b.SoundDown, &b.SoundOver, &b.SoundDisabled})
                EXPECT_EQ(*t, "null");
        } else {
            EXPECT_EQ(b.Type, 0);
        }
    }
    EXPECT_EQ(hotSpots, 3); // "_exit", "_door, left" and "_"; " _notspot" is a button

    // A hot spot whose record says button, and a button whose record says hot spot.
    for (ButtonRec& b : p.Buttons)
        b.Type = isHotSpot(b) ? 0 : 1;
    EXPECT_EQ(writeOk(p), bytes);
}

TEST(ProjectFileConformance, ASplashFlagOtherThanOneReadsAsNoSplash) {
    const Project p = readOk(conformance("lenient_read", "project.dvb"));
    const AppSettingsRec& a = p.AppSettings;
    EXPECT_EQ(a.Splash, 0);
    EXPECT_EQ(a.SplashImagePropsPath, "null");
    for (const int v : {a.SplashScreenWidth, a.SplashScreenHeight, a.SplashScreenBPP, a.SplashTimer,
                        a.SplashImagePropsRed, a.SplashImagePropsGreen, a.SplashImagePropsBlue})
        EXPECT_EQ(v, 0);
    // The fields of line C, read right after line A.
    EXPECT_EQ(a.SoundMix, 22050);
    EXPECT_EQ(a.LogPath, "log.txt");
}

} // namespace
