// mirelle-bench-interleave RUNS OUT.json COMMAND...: times whole commands the way the table
// needs them on a busy machine. Each round runs every command once, in an order shuffled per
// round, so that a slow moment of the machine falls on all of them alike; the first round only
// warms the caches. Each COMMAND is one argument, split at blanks. Writes the median wall time
// of each, in seconds, as {"results": [{"command": ..., "median": ..., "times": [...]}]}.
// Output of the commands is discarded; a command that fails stops the timing with exit 1.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <numeric>
#include <random>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

std::vector<std::string> words(const std::string& command) {
    std::istringstream in(command);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// Wall time of one run in seconds, or a negative number when it failed.
double timed(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &files, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (const char c : s)
        out += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return out + "\"";
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS OUT.json COMMAND...\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<std::vector<std::string>> commands;
    for (int i = 3; i < argc; ++i)
        commands.push_back(words(argv[i]));
    std::vector<std::vector<double>> times(commands.size());
    std::vector<std::size_t> order(commands.size());
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 rng(20260117);
    for (int round = 0; round <= runs; ++round) {
        std::shuffle(order.begin(), order.end(), rng);
        for (const std::size_t c : order) {
            const double t = timed(commands[c]);
            if (t < 0) {
                std::fprintf(stderr, "%s: '%s' failed\n", argv[0], argv[3 + c]);
                return 1;
            }
            if (round > 0)
                times[c].push_back(t);
        }
    }
    std::ofstream out(argv[2]);
    out << "{\"results\": [";
    for (std::size_t c = 0; c < commands.size(); ++c) {
        out << (c ? ", " : "") << "{\"command\": " << quoted(argv[3 + c])
            << ", \"median\": " << median(times[c]) << ", \"times\": [";
        for (std::size_t i = 0; i < times[c].size(); ++i)
            out << (i ? ", " : "") << times[c][i];
        out << "]}";
    }
    out << "]}\n";
    return out ? 0 : 1;
}
