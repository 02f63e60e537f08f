// Recovery copies belong to the editor that writes them while it runs; once it is gone
// without a clean end, the next editor finds them, and only one editor takes each.
#include "fileio/recovery_store.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace mirelle {
namespace {

using testsupport::readBytes;
using testsupport::TempFolder;

const RecoveryInfo Work{"/home/ann/games/quest.dvb", "Quest", 1766000000};

TEST(RecoveryStore, ACopyIsTakenOnlyOnceItsEditorIsGone) {
    TempFolder dir;
    const std::string folder = dir.file("recovery");
    std::string dvb;
    {
        RecoveryStore running = RecoveryStore::create(folder);
        ASSERT_FALSE(running.write("\"Quest\"\r\n", Work));
        dvb = running.dvbPath();
        EXPECT_EQ(readBytes(dvb), "\"Quest\"\r\n");
        // A second editor started meanwhile leaves it alone.
        EXPECT_TRUE(RecoveryStore::takeOrphans(folder).empty());
    } // the editor ends without removing its copy, as a killed one does

    std::vector<RecoveryStore> found = RecoveryStore::takeOrphans(folder);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].dvbPath(), dvb);
    EXPECT_EQ(found[0].info().projectPath, Work.projectPath);
    EXPECT_EQ(found[0].info().projectName, "Quest");
    EXPECT_EQ(found[0].info().savedAt, Work.savedAt);
    // While one editor considers it, another does not see it.
    EXPECT_TRUE(RecoveryStore::takeOrphans(folder).empty());

    found[0].remove();
    found.clear();
    EXPECT_TRUE(dir.names().count("recovery"));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST(RecoveryStore, AnEditorThatEndsCleanlyLeavesNothing) {
    TempFolder dir;
    const std::string folder = dir.file("recovery");
    {
        RecoveryStore store = RecoveryStore::create(folder);
        ASSERT_FALSE(store.write("x", Work));
        store.remove();
        EXPECT_FALSE(store.holdsCopy());
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST(RecoveryStore, AnUnreadableInfoStillOffersTheCopy) {
    TempFolder dir;
    const std::string folder = dir.file("recovery");
    {
        RecoveryStore store = RecoveryStore::create(folder);
        ASSERT_FALSE(store.write("x", Work));
        std::filesystem::resize_file(
            folder + "/" + std::filesystem::path(store.dvbPath()).stem().string() + ".info", 5);
    }
    const auto found = RecoveryStore::takeOrphans(folder);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].info().projectName, "");
    EXPECT_EQ(found[0].info().savedAt, 0);
}

TEST(RecoveryStore, InfoReadsBackAsWrittenAndRefusesWhatItDidNotWrite) {
    EXPECT_EQ(parseRecoveryInfo(formatRecoveryInfo(Work))->projectPath, Work.projectPath);
    EXPECT_EQ(parseRecoveryInfo(formatRecoveryInfo({"", "New Game", 5}))->projectPath, "");
    for (const char* bad : {"", "Mirelle recovery copy 1\nsaved x\nname a\npath b\n",
                            "Mirelle recovery copy 2\nsaved 1\nname a\npath b\n"})
        EXPECT_FALSE(parseRecoveryInfo(bad)) << bad;
}

} // namespace
} // namespace mirelle
