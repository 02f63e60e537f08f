// Killed at any moment of a write, the target is the old file or the new one, and the next
// write leaves no temporary file behind; asked to stop, a write removes what it wrote itself.
// The child kills itself at the step under test, so that where it dies never depends on timing.
#include "fileio/safe_file.h"
#include "support/temp_folder.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace mirelle {
namespace {

using testsupport::readBytes;
using testsupport::TempFolder;
using testsupport::writeBytes;

const std::string OldContent = "old content\r\n";

// Three of the writer's pieces.
std::string largeBytes() {
    return testsupport::letterBytes(2 * (1 << 20) + 4321);
}

struct Point {
    const char* name;
    WriteStage stage;
    int n;
    bool leavesANamedFile; // with unnamed temporary files
};

const Point Points[] = {
    {"FirstPiece", WriteStage::Write, 0, false},      {"MiddlePiece", WriteStage::Write, 1, false},
    {"BeforeTheSync", WriteStage::Sync, 0, false},    {"BeforeTheLink", WriteStage::Link, 0, false},
    {"BeforeTheRename", WriteStage::Rename, 0, true},
};

// Unnamed or (as on a file system without them) named temporary files.
WriteOptions at(const Point& p, bool named, const std::function<void()>& then) {
    WriteOptions o;
    o.fault = [=](const WriteStep& step) {
        if (named && step.stage == WriteStage::Unnamed)
            return EOPNOTSUPP;
        if (step.stage == p.stage && step.n == p.n)
            then();
        return 0;
    };
    return o;
}

#ifdef _WIN32
constexpr const char* ChildVariable = "MIRELLE_CRASH_CHILD";

// The write in a child that ends itself at the point as a kill would; true when it did.
bool killedAt(const std::string& target, std::size_t point, bool named) {
    const std::string order = std::to_string(point) + " " + (named ? "1" : "0") + " " + target;
    ::SetEnvironmentVariableA(ChildVariable, order.c_str());
    wchar_t self[MAX_PATH];
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring command =
        L"\"" + std::wstring(self) + L"\" --gtest_filter=Crash.ChildWritesUntilItIsKilled";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    const bool started = ::CreateProcessW(self, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                          nullptr, &startup, &child);
    ::SetEnvironmentVariableA(ChildVariable, nullptr);
    if (!started)
        return false;
    ::WaitForSingleObject(child.hProcess, INFINITE);
    DWORD code = 0;
    ::GetExitCodeProcess(child.hProcess, &code);
    ::CloseHandle(child.hProcess);
    ::CloseHandle(child.hThread);
    return code == 9;
}

// Run only by killedAt, in the child.
TEST(Crash, ChildWritesUntilItIsKilled) {
    const char* order = std::getenv(ChildVariable);
    if (order == nullptr)
        GTEST_SKIP() << "the child of AKilledWriteLeavesTheOldOrNewFileAndTheNextWriteCleansUp";
    char* rest = nullptr;
    const Point& p = Points[std::strtoul(order, &rest, 10)];
    const bool named = rest[1] == '1';
    writeFileSafely(rest + 3, largeBytes(),
                    at(p, named, [] { ::TerminateProcess(::GetCurrentProcess(), 9); }));
}
#else
// The write in a child that kills itself at the point; true when it died so.
bool killedAt(const std::string& target, std::size_t point, bool named) {
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        writeFileSafely(target, largeBytes(), at(Points[point], named, [] { ::raise(SIGKILL); }));
        ::_exit(0); // not reached
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}
#endif

TEST(Crash, AKilledWriteLeavesTheOldOrNewFileAndTheNextWriteCleansUp) {
    const std::string bytes = largeBytes();
    for (const bool named : {false, true}) {
        if (testsupport::OnWindows && !named)
            continue; // every temporary file has a name there
        for (std::size_t i = 0; i < std::size(Points); ++i) {
            const Point& p = Points[i];
            if (named && p.stage == WriteStage::Link)
                continue; // named files are never linked
            SCOPED_TRACE(std::string(p.name) + (named ? " named" : " unnamed"));
            TempFolder dir;
            const std::string target = dir.file("game.dvb");
            writeBytes(target, OldContent);

            ASSERT_TRUE(killedAt(target, i, named));

            const std::string after = readBytes(target);
            EXPECT_TRUE(after == OldContent || after == bytes);
            const std::size_t left = dir.names().size() - 1;
            EXPECT_EQ(left, named || p.leavesANamedFile ? 1u : 0u);

            ASSERT_FALSE(writeFileSafely(target, "next\r\n").has_value());
            EXPECT_EQ(dir.names(), std::set<std::string>{"game.dvb"});
            EXPECT_EQ(readBytes(target), "next\r\n");
        }
    }
}

TEST(Crash, AStopBeforeTheRenameRemovesWhatWasWritten) {
    const std::string bytes = largeBytes();
    for (const bool named : {false, true}) {
        if (testsupport::OnWindows && !named)
            continue;
        for (const Point& p : Points) {
            if (named && p.stage == WriteStage::Link)
                continue;
            SCOPED_TRACE(std::string(p.name) + (named ? " named" : " unnamed"));
            TempFolder dir;
            const std::string target = dir.file("game.dvb");
            writeBytes(target, OldContent);
            bool stop = false;
            WriteOptions o = at(p, named, [&] { stop = true; });
            o.stopRequested = [&] { return stop; };

            const auto error = writeFileSafely(target, bytes, o);

            // The last check comes before the renames: a stop after it lets the write finish.
            if (p.stage == WriteStage::Rename) {
                EXPECT_FALSE(error.has_value());
                EXPECT_EQ(readBytes(target), bytes);
            } else {
                ASSERT_TRUE(error.has_value());
                EXPECT_EQ(error->reason, "interrupted");
                EXPECT_EQ(readBytes(target), OldContent);
            }
            EXPECT_EQ(dir.names(), std::set<std::string>{"game.dvb"});
        }
    }
}

} // namespace
} // namespace mirelle
