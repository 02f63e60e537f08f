// Every writer in front of what a careless or hostile user leaves where its file goes: a
// regular file (or a link to one) is replaced, anything else is refused in one line, before
// anything is written, and left exactly as it was.
#include "model/scripted_prompts.h"
#include "projectfile/project_commands.h"
#include "projectfile/project_reader.h"
#include "support/cli_run.h"
#include "support/fixture_files.h"
#include "support/temp_folder.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace mirelle {
namespace {

namespace fs = std::filesystem;
using testsupport::CliRun;
using testsupport::readBytes;
using testsupport::runCli;
using testsupport::TempFolder;
using testsupport::writeBytes;

std::string gameProject() {
    std::string bytes = testsupport::fixtureBytes("cli/game.dvb");
    bytes.replace(bytes.find("@ROOT@"), 6, "");
    return bytes;
}

// What stands at a path, as far as a writer could change it.
struct NodeState {
    bool exists = false;
    mode_t mode = 0;
    ino_t inode = 0;
    dev_t device = 0;
    std::string linkText; // what a link says
    mode_t pointedMode = 0;
    ino_t pointedInode = 0;
    off_t pointedSize = 0;
    bool operator==(const NodeState&) const = default;
};

NodeState stateOf(const std::string& path) {
    NodeState s;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return s;
    s.exists = true;
    s.mode = st.st_mode;
    s.inode = st.st_ino;
    s.device = st.st_rdev;
    if (S_ISLNK(st.st_mode)) {
        s.linkText = fs::read_symlink(path).string();
        if (::stat(path.c_str(), &st) == 0) {
            s.pointedMode = st.st_mode;
            s.pointedInode = st.st_ino;
        }
    }
    if (!S_ISLNK(s.mode) || S_ISREG(s.pointedMode))
        s.pointedSize = st.st_size;
    return s;
}

// Ways to make what stands at a target; false when this machine cannot (a device node needs
// root, and a container may forbid it even then).
struct Target {
    const char* what;
    std::function<bool(const TempFolder& dir, const std::string& path)> make;
    const char* refusal; // nullptr: the file is replaced
};

bool makeRegular(const std::string& path) {
    writeBytes(path, "old bytes\n");
    return true;
}

bool makeFifo(const std::string& path) {
    return ::mkfifo(path.c_str(), 0644) == 0;
}

bool makeDevice(const std::string& path) {
    // The node of /dev/null, made in the test's own folder.
    return ::geteuid() == 0 && ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

bool makeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (fd < 0 || path.size() >= sizeof addr.sun_path)
        return false;
    path.copy(addr.sun_path, path.size());
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd); // the socket file stays
    return bound;
}

// A link beside the target to a node made elsewhere in the folder.
std::function<bool(const TempFolder&, const std::string&)>
linkTo(bool (*make)(const std::string&)) {
    return [make](const TempFolder& dir, const std::string& path) {
        const std::string node = dir.file("elsewhere." + fs::path(path).filename().string());
        return make(node) && ::symlink(node.c_str(), path.c_str()) == 0;
    };
}

const std::vector<Target>& targets() {
    static const std::vector<Target> all = {
        {"a regular file", [](const TempFolder&, const std::string& p) { return makeRegular(p); },
         nullptr},
        {"a link to a regular file", linkTo(makeRegular), nullptr},
        {"a named pipe", [](const TempFolder&, const std::string& p) { return makeFifo(p); },
         "it is a named pipe, not a regular file"},
        {"a link to a named pipe", linkTo(makeFifo),
         "it is a link to a named pipe, not to a regular file"},
        {"a character device",
         [](const TempFolder&, const std::string& p) { return makeDevice(p); },
         "it is a character device, not a regular file"},
        {"a link to a character device", linkTo(makeDevice),
         "it is a link to a character device, not to a regular file"},
        {"a socket", [](const TempFolder&, const std::string& p) { return makeSocket(p); },
         "it is a socket, not a regular file"},
        {"a folder",
         [](const TempFolder&, const std::string& p) { return fs::create_directory(p); },
         "Is a directory"},
    };
    return all;
}

// One writer: where its file goes in dir, and a run that writes it. Returns what the user is
// told on failure (the tool's stderr, the editor's message), empty on success.
struct Writer {
    const char* what;
    std::string target; // a name in dir
    std::function<std::string(const TempFolder& dir)> run;
};

std::string cliOutcome(const CliRun& r) {
    if (r.exitCode == 0)
        return r.err;
    // Refused in one line, led by the tool's name.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_EQ(r.err.rfind("mirelle-cli: ", 0), 0u) << r.err;
    return r.err.empty() ? "(said nothing)" : r.err;
}

const std::vector<Writer>& writers() {
    static const std::vector<Writer> all = {
        {"generate", "out/sprite.dat",
         [](const TempFolder& dir) {
             return cliOutcome(runCli(dir, {"generate", dir.file("game.dvb"), dir.file("out")}));
         }},
        {"export", "game.json",
         [](const TempFolder& dir) {
             return cliOutcome(
                 runCli(dir, {"export", dir.file("game.dvb"), dir.file("game.json")}));
         }},
        {"import", "new.dvb",
         [](const TempFolder& dir) {
             return cliOutcome(runCli(dir, {"import", dir.file("doc.json"), dir.file("new.dvb")}));
         }},
        {"Save", "saved.dvb",
         [](const TempFolder& dir) -> std::string {
             Project p;
             if (readProject(gameProject(), p).status != ReadStatus::Ok)
                 return "the fixture does not read";
             p.ProjectOpen = true;
             p.ProjectPath = dir.file("saved.dvb");
             ScriptedPrompts prompts;
             prompts.yesNo = {true};
             WindowUpdate update;
             if (saveProject(p, prompts, update) == SaveOutcome::Written)
                 return {};
             const std::string text = prompts.asked.back().text;
             EXPECT_EQ(text.find('\n'), text.find("\nThe file on disk was not changed."));
             return text;
         }},
    };
    return all;
}

TEST(HostileTargets, OnlyRegularFilesAreReplacedAndEverythingElseIsLeftAsItWas) {
    int made = 0;
    for (const Writer& w : writers()) {
        for (const Target& t : targets()) {
            SCOPED_TRACE(std::string(w.what) + " over " + t.what);
            TempFolder dir;
            writeBytes(dir.file("game.dvb"), gameProject());
            fs::create_directory(dir.file("out"));
            ASSERT_EQ(runCli(dir, {"export", dir.file("game.dvb"), dir.file("doc.json")}).exitCode,
                      0);
            const std::string path = dir.file(w.target);
            if (!t.make(dir, path)) {
                // A device node needs root; CI runs as root, a desk may not.
                ASSERT_NE(std::string(t.what).find("device"), std::string::npos) << t.what;
                continue;
            }
            ++made;
            const NodeState before = stateOf(path);
            const std::set<std::string> namesBefore = dir.names();
            const std::string told = w.run(dir);
            const NodeState after = stateOf(path);
            if (t.refusal == nullptr) {
                EXPECT_EQ(told, "");
                EXPECT_EQ(after.mode, before.mode) << "a link stays a link";
                EXPECT_EQ(after.linkText, before.linkText);
                EXPECT_NE(readBytes(path), "old bytes\n");
                continue;
            }
            EXPECT_NE(told.find(path + ": " + t.refusal), std::string::npos) << told;
            EXPECT_TRUE(after == before) << "the node was changed";
            // Nothing else was written beside it: no data file, no temporary file.
            EXPECT_EQ(dir.names(), namesBefore);
            EXPECT_EQ(
                std::distance(fs::directory_iterator(dir.file("out")), fs::directory_iterator{}),
                w.target.starts_with("out/") ? 1 : 0);
        }
    }
    EXPECT_GE(made, 4 * 6);
}

// A file shared through its group or world bits is replaced by one that others may still
// write: the same mode and, where the user may give it, the same group and owner.
TEST(HostileTargets, ASharedTargetKeepsItsModeAndGroup) {
    TempFolder dir;
    writeBytes(dir.file("game.dvb"), gameProject());
    for (const mode_t mode : {mode_t{0664}, mode_t{0666}, mode_t{0660}}) {
        SCOPED_TRACE(mode);
        const std::string json = dir.file("shared.json");
        writeBytes(json, "old\n");
        ASSERT_EQ(::chmod(json.c_str(), mode), 0);
        struct stat before {};
        ASSERT_EQ(::stat(json.c_str(), &before), 0);
        if (::geteuid() == 0) { // root may hand it to another user and group, as a team has it
            ASSERT_EQ(::chown(json.c_str(), 4321, 4321), 0);
        }
        ASSERT_EQ(::stat(json.c_str(), &before), 0);
        const CliRun r = runCli(dir, {"export", dir.file("game.dvb"), json});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        struct stat after {};
        ASSERT_EQ(::stat(json.c_str(), &after), 0);
        EXPECT_NE(after.st_ino, before.st_ino) << "replaced, not written in place";
        EXPECT_EQ(after.st_mode & 07777, mode);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_uid, before.st_uid);
    }
}

} // namespace
} // namespace mirelle
