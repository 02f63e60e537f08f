// mirelle-bench-hostile CLI FOLDER: runs mirelle-cli (the path CLI) on inputs made to exhaust it
// (a project file of one 1 GiB line, 100 MB of empty JSON arrays, 100,000 nested arrays, a
// number beyond a double) beside the full project's document, in FOLDER, and prints each run's
// peak resident memory, time and first line of refusal. Exits 1 when a hostile input is not
// refused, or its peak memory passes the bound it is held to.
#include "full_project.h"
#include "projectfile/project_writer.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
    int exitCode = -1;
    long peakKib = 0;
    double seconds = 0;
    std::string firstLine;
};

Run run(const std::vector<std::string>& args, const std::string& errPath) {
    Run r;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(null, 1);
        ::dup2(err, 2);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.peakKib = usage.ru_maxrss;
    std::ifstream err(errPath);
    std::getline(err, r.firstLine);
    return r;
}

void writeFile(const std::string& path, const std::string& head, const std::string& piece,
               std::size_t times, const std::string& tail) {
    std::ofstream out(path, std::ios::binary);
    out << head;
    std::string block;
    for (int i = 0; i < 4096; ++i)
        block += piece;
    for (std::size_t done = 0; done < times; done += 4096)
        out << block;
    out << tail;
}

long fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return static_cast<long>(in.tellg());
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s MIRELLE-CLI FOLDER\n", argv[0]);
        return 2;
    }
    const std::string cli = argv[1];
    const std::string dir = std::string(argv[2]) + "/";
    const std::string err = dir + "err.txt";
    constexpr long MiB = 1024;

    // The full project's own document, the yardstick for what an import may need.
    if (const auto e =
            mirelle::writeProjectFile(mirelle::bench::makeProject(200), dir + "full.dvb"))
        return std::fprintf(stderr, "%s\n", e->message().c_str()), 2;
    if (run({cli, "export", dir + "full.dvb", dir + "full.json"}, err).exitCode != 0)
        return std::fprintf(stderr, "the full project does not export\n"), 2;

    // One line of 1 GiB, taking no disk room.
    { std::ofstream(dir + "line.dvb"); }
    if (::truncate((dir + "line.dvb").c_str(), 1L << 30) != 0)
        return std::perror("truncate"), 2;
    const std::string head = "{\"Format\": \"Mirelle project\", \"Version\": 1, \"Buttons\": [";
    writeFile(dir + "flood.json", head, "[],", 100'000'000 / 3, "[]]}");
    writeFile(dir + "nested.json", head, "[", 100'000, "");
    writeFile(dir + "number.json", head, "", 0, "{\"Slot\": 0, \"X\": 1e999}]}");

    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string input;
        bool refused;
        long boundKib; // peak memory allowed
    };
    const long full = fileBytes(dir + "full.json");
    const Case cases[] = {
        {"full project document",
         {cli, "import", dir + "full.json", dir + "back.dvb"},
         dir + "full.json",
         false,
         20 * full / 1024 + 64 * MiB},
        {"project file of one 1 GiB line",
         {cli, "check", dir + "line.dvb"},
         dir + "line.dvb",
         true,
         128 * MiB},
        {"100 MB of empty arrays",
         {cli, "import", dir + "flood.json", dir + "x.dvb"},
         dir + "flood.json",
         true,
         25 * 100 * MiB + 64 * MiB},
        {"100,000 nested arrays",
         {cli, "import", dir + "nested.json", dir + "x.dvb"},
         dir + "nested.json",
         true,
         64 * MiB},
        {"a number beyond a double",
         {cli, "import", dir + "number.json", dir + "x.dvb"},
         dir + "number.json",
         true,
         64 * MiB},
    };
    bool missed = false;
    std::printf("%-32s %12s %10s %8s  %s\n", "input", "bytes", "peak MiB", "seconds", "outcome");
    for (const Case& c : cases) {
        const Run r = run(c.args, err);
        const bool ok = (c.refused ? r.exitCode != 0 && r.exitCode < 128 : r.exitCode == 0) &&
                        r.peakKib <= c.boundKib;
        missed = missed || !ok;
        std::printf("%-32s %12ld %10.1f %8.2f  %s%s\n", c.what, fileBytes(c.input),
                    static_cast<double>(r.peakKib) / 1024, r.seconds,
                    r.exitCode == 0 ? "imported" : r.firstLine.substr(0, 90).c_str(),
                    ok ? "" : "  [MISSED]");
    }
    return missed ? 1 : 0;
}
