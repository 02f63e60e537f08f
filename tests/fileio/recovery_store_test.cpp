// Recovery copies belong to the editor that writes them while it runs; once it is gone
// without a clean end, the next editor finds them, and only one editor takes each.
#include "fileio/recovery_store.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

namespace mirelle {
namespace {

using testsupport::OnWindows;
using testsupport::readBytes;
using testsupport::TempFolder;

// A symbolic link, or why this system makes none (empty when made).
std::string linkOrWhyNot(const std::filesystem::path& to, const std::filesystem::path& link) {
    std::error_code ec;
    std::filesystem::create_symlink(to, link, ec);
    return ec ? "this system makes no symbolic links: " + ec.message() : "";
}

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

// An editor killed after its work was saved (or after a first copy was cut short) leaves its
// lock, and perhaps the info, with no copy: the next editor to look sweeps them away, but
// never what a running editor holds.
TEST(RecoveryStore, WhatAGoneEditorLeftWithoutACopyIsSwept) {
    TempFolder dir;
    const std::string folder = dir.file("recovery");
    RecoveryStore running = RecoveryStore::create(folder);
    ASSERT_FALSE(running.write("x", Work));
    running.remove(); // saved: only its lock is left, held
    const std::string stem = std::filesystem::path(running.dvbPath()).stem().string();
    testsupport::writeBytes(folder + "/editor-1-dead.lock", "");
    testsupport::writeBytes(folder + "/editor-2-cut.lock", "");
    testsupport::writeBytes(folder + "/editor-2-cut.info", formatRecoveryInfo(Work));
    testsupport::writeBytes(folder + "/editor-2-cut.dvb.new", "\"Qu");

    EXPECT_TRUE(RecoveryStore::takeOrphans(folder).empty());
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, std::set<std::string>{stem + ".lock"});

    // The running editor goes on writing, and its copy stays its own.
    ASSERT_FALSE(running.write("y", Work));
    EXPECT_TRUE(RecoveryStore::takeOrphans(folder).empty());
    EXPECT_EQ(readBytes(running.dvbPath()), "y");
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

#ifndef _WIN32
mode_t modeOf(const std::string& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// Unsaved work is the user's alone: other users can neither read it nor list the folder,
// and a folder an older editor left open to them is closed.
TEST(RecoveryStore, TheFolderAndTheCopiesArePrivate) {
    TempFolder dir;
    const std::string folder = dir.file("state/mirelle/recovery");
    const mode_t oldMask = ::umask(022);
    RecoveryStore store = RecoveryStore::create(folder);
    ::umask(oldMask);
    ASSERT_FALSE(store.write("x", Work));
    EXPECT_EQ(modeOf(folder), 0700u);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(modeOf(entry.path().string()), 0600u) << entry.path();

    const std::string old = dir.file("old");
    ASSERT_EQ(::mkdir(old.c_str(), 0755), 0);
    ::chmod(old.c_str(), 0755);
    RecoveryStore again = RecoveryStore::create(old);
    EXPECT_FALSE(again.problem());
    EXPECT_EQ(modeOf(old), 0700u);
}
#endif

// Something planted where a copy or its info goes (a link to another file of the user's, a
// named pipe) is refused and left as it was, and the file it points to is never written.
TEST(RecoveryStore, APlantedLinkOrPipeIsRefusedAndLeftAsItWas) {
    for (const char* name : {".dvb", ".info"}) {
        for (const bool fifo : {false, true}) {
            SCOPED_TRACE(std::string(name) + (fifo ? " pipe" : " link"));
            if (OnWindows && fifo)
                continue; // no named pipes in a folder there
            TempFolder dir;
            const std::string victim = dir.file("precious.txt");
            testsupport::writeBytes(victim, "precious");
            RecoveryStore store = RecoveryStore::create(dir.file("recovery"));
            const std::string planted =
                std::filesystem::path(store.dvbPath()).replace_extension(name).string();
#ifndef _WIN32
            if (fifo)
                ASSERT_EQ(::mkfifo(planted.c_str(), 0600), 0);
#endif
            if (!fifo)
                if (const std::string why = linkOrWhyNot(victim, planted); !why.empty())
                    GTEST_SKIP() << why;

            const auto error = store.write("\"Quest\"\r\n", Work);
            ASSERT_TRUE(error);
            EXPECT_EQ(error->path, planted);
            EXPECT_NE(error->reason.find(fifo ? "named pipe" : "symbolic link"), std::string::npos)
                << error->reason;
            EXPECT_EQ(readBytes(victim), "precious");
            const auto kind = std::filesystem::symlink_status(planted).type();
            EXPECT_EQ(kind, fifo ? std::filesystem::file_type::fifo
                                 : std::filesystem::file_type::symlink);
            store.remove();
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(planted)));
        }
    }
}

TEST(RecoveryStore, AFolderThatIsALinkOrAnotherUsersIsRefused) {
    TempFolder dir;
    const std::string real = dir.file("real");
    std::filesystem::create_directory(real);
    const std::string link = dir.file("recovery");
    if (const std::string why = linkOrWhyNot(real, link); !why.empty())
        GTEST_SKIP() << why;
    RecoveryStore store = RecoveryStore::create(link);
    ASSERT_TRUE(store.problem());
    EXPECT_NE(store.problem()->reason.find("symbolic link"), std::string::npos);
    EXPECT_TRUE(store.write("x", Work));
    EXPECT_TRUE(std::filesystem::is_empty(real));
    EXPECT_TRUE(RecoveryStore::takeOrphans(link).empty());

#ifndef _WIN32
    if (::geteuid() == 0) {
        const std::string foreign = dir.file("foreign");
        std::filesystem::create_directory(foreign);
        ASSERT_EQ(::chown(foreign.c_str(), 12345, 12345), 0);
        EXPECT_TRUE(RecoveryStore::create(foreign).problem());
    }
#endif
}

// A copy left by a gone editor is offered only when it is a regular file of the folder.
TEST(RecoveryStore, ALinkLeftAsACopyIsNotOffered) {
    TempFolder dir;
    const std::string folder = dir.file("recovery");
    testsupport::writeBytes(dir.file("elsewhere.dvb"), "\"Quest\"\r\n");
    { RecoveryStore store = RecoveryStore::create(folder); }
    if (const std::string why = linkOrWhyNot(dir.file("elsewhere.dvb"), folder + "/editor-1-1.dvb");
        !why.empty())
        GTEST_SKIP() << why;
    EXPECT_TRUE(RecoveryStore::takeOrphans(folder).empty());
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
