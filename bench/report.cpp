// mirelle-bench-report: turns one run's measurements into the table of ratios against the
// performance targets, one PASS or FAIL per row.
//
//   mirelle-bench-report CORE.json UI.json CLI.json STARTUP.json PEAK_RSS_KIB
//
// CORE and UI are Google Benchmark JSON files with median aggregates; CLI and STARTUP are
// hyperfine JSON exports (the tool first, its yardstick second).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

using nlohmann::json;

namespace {

json load(const char* path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(std::string("cannot read ") + path);
    return json::parse(in);
}

struct Measure {
    double ms = 0;
    double frameLines = 0;
    double repaints = 0; // progress window repaints per command, for the editor's rows
};

// Medians by benchmark name ("read/core/full"), in milliseconds.
std::map<std::string, Measure> medians(const json& doc) {
    std::map<std::string, Measure> out;
    for (const json& b : doc.at("benchmarks")) {
        if (b.value("aggregate_name", "") != "median")
            continue;
        std::string name = b.at("run_name").get<std::string>();
        if (const auto cut = name.rfind("/real_time"); cut != std::string::npos)
            name.erase(cut);
        const std::string unit = b.value("time_unit", "ns");
        const double scale = unit == "ms" ? 1.0 : unit == "us" ? 1e-3 : unit == "s" ? 1e3 : 1e-6;
        out[name] = {b.at("real_time").get<double>() * scale, b.value("frame_lines", 0.0),
                     b.value("repaints_per_command", 0.0)};
    }
    return out;
}

const Measure& need(const std::map<std::string, Measure>& m, const std::string& name) {
    const auto it = m.find(name);
    if (it == m.end())
        throw std::runtime_error("no median for " + name);
    return it->second;
}

// Median wall time of each hyperfine command, in milliseconds, in the order they were run.
std::vector<double> hyperfineMedians(const json& doc) {
    std::vector<double> out;
    for (const json& r : doc.at("results"))
        out.push_back(r.at("median").get<double>() * 1e3);
    return out;
}

int failures = 0;

// A target in brackets only explains another row and decides nothing.
void row(const std::string& what, const std::string& measured, double ratio, const char* target,
         bool pass) {
    const bool counts = target[0] != '(';
    if (counts && !pass)
        ++failures;
    std::printf("| %-46s | %-34s | %6.2f | %-9s | %-4s |\n", what.c_str(), measured.c_str(), ratio,
                target,
                !counts ? "info"
                : pass  ? "PASS"
                        : "FAIL");
}

std::string pair(double a, double b, const char* unit = "ms") {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.1f %s vs %.1f %s", a, unit, b, unit);
    return buf;
}

void ratioRow(const std::string& what, double value, double floor, double limit,
              const char* target) {
    row(what, pair(value, floor), value / floor, target, value <= limit * floor);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s CORE.json UI.json CLI.json STARTUP.json PEAK_RSS_KIB\n",
                     argv[0]);
        return 2;
    }
    try {
        const auto core = medians(load(argv[1]));
        const auto ui = medians(load(argv[2]));
        const std::vector<double> cli = hyperfineMedians(load(argv[3]));
        const std::vector<double> start = hyperfineMedians(load(argv[4]));
        const double rssMiB = std::stod(argv[5]) / 1024.0;
        if (cli.size() != 2 || start.size() != 2)
            throw std::runtime_error("each hyperfine run must time exactly two commands");

        std::printf("| %-46s | %-34s | %6s | %-9s | %-4s |\n", "Measure (medians, one run)",
                    "measured vs yardstick", "ratio", "target", "");
        std::printf("|%s|%s|%s|%s|%s|\n", std::string(48, '-').c_str(),
                    std::string(36, '-').c_str(), std::string(8, '-').c_str(),
                    std::string(11, '-').c_str(), std::string(6, '-').c_str());

        const auto m = [&](const char* n) { return need(core, n).ms; };
        ratioRow("core read / read bytes into memory", m("read/core/full"), m("read/floor/full"), 3,
                 "<= 3");
        ratioRow("  reader alone, into tables InitData emptied", m("read/reuse/full"),
                 m("read/floor/full"), 3, "(<= 3)");
        ratioRow("core write / write bytes to a file", m("write/core/full"), m("write/floor/full"),
                 2, "<= 2");
        ratioRow("  same / durable write (tmp, fsync, rename)", m("write/core/full"),
                 m("write/safe_floor/full"), 2, "(<= 2)");
        ratioRow("core generate / write the 11 files' bytes", m("generate/core/full"),
                 m("generate/floor/full"), 2, "<= 2");
        ratioRow("  same / durable write of the 11 as a set", m("generate/core/full"),
                 m("generate/set_floor/full"), 2, "(<= 2)");
        // What writing the eleven as one set (one folder sync) saves against eleven safe
        // writes, each with its own folder sync: the set's share of the time.
        ratioRow("  11 as a set / 11 safe writes, one by one", m("generate/set_floor/full"),
                 m("generate/safe_floor/full"), 1, "(< 1)");
        ratioRow("  same, project without frames", m("generate/set_floor/no_frames"),
                 m("generate/safe_floor/no_frames"), 1, "(< 1)");
        ratioRow("core JSON export / core write", m("export/core/full"), m("write/core/full"), 1.5,
                 "<= 1.5");
        ratioRow("core check (every path looked for) / 1 s", m("check/core/full"), 1000, 0.5,
                 "<= 0.5");
        ratioRow("mirelle-cli generate / cp of in + out files", cli[0], cli[1], 3, "<= 3");
        {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.1f MiB vs 64 MiB", rssMiB);
            row("mirelle-cli generate peak resident memory", buf, rssMiB / 64.0, "<= 64 MiB",
                rssMiB <= 64.0);
        }
        // Wall time per frame line is the target. Beside it, the same with the fixed part (the
        // project without sprites) taken off: whether the frame lines themselves cost the same
        // at every size, when fixed costs (allocating the tables, fsync) blur the first.
        const char* scales[] = {"frames_1_8", "frames_1_4", "frames_1_2", "full"};
        for (const bool marginal : {false, true})
            for (const char* op : {"read", "write", "generate"}) {
                const std::string base = std::string(op) + "/core/";
                const double fixed = marginal ? need(core, base + "no_frames").ms : 0.0;
                const auto cost = [&](const Measure& at) {
                    return (at.ms - fixed) / at.frameLines;
                };
                const double fullCost = cost(need(core, base + "full"));
                std::string costs;
                double worst = 1.0;
                for (const char* s : scales) {
                    const double c = cost(need(core, base + s));
                    char buf[16];
                    std::snprintf(buf, sizeof buf, "%s%.1f", costs.empty() ? "" : " ", c * 1e6);
                    costs += buf;
                    if (std::abs(c / fullCost - 1.0) > std::abs(worst - 1.0))
                        worst = c / fullCost;
                }
                row(std::string(marginal ? "  less fixed part: " : "core ") + op +
                        (marginal ? "" : " per frame line, 1/8 1/4 1/2 1"),
                    costs + " ns", worst, marginal ? "(1 +-0.25)" : "1 +-0.25",
                    std::abs(worst - 1.0) <= 0.25);
            }
        const auto u = [&](const char* n) { return need(ui, n).ms; };
        ratioRow("editor Open / core read", u("editor/open/full"), u("editor/core_read/full"), 2,
                 "<= 2");
        ratioRow("editor Save / core write", u("editor/save/full"), u("editor/core_write/full"), 2,
                 "<= 2");
        {
            const double perOpen = need(ui, "editor/open/full").repaints;
            const double perSave = need(ui, "editor/save/full").repaints;
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.0f per Open, %.0f per Save", perOpen, perSave);
            row("progress window repaints during the command", buf, perOpen, ">= 1 each",
                perOpen >= 1 && perSave >= 1);
        }
        {
            // No visible pause: the whole round of opening, editing and closing stays under
            // the tenth of a second a user notices.
            const double ms = u("editor/sprite_editor/full");
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.1f ms vs 100 ms", ms);
            row("sprite editor on 100 x 100: open, edit, close", buf, ms / 100.0, "<= 100 ms",
                ms <= 100.0);
        }
        ratioRow("start-up to first shown window / bare Qt", start[0], start[1], 1.5, "<= 1.5");
        std::printf("\nRows marked info are not targets: they show how much of a write is the "
                    "fsync that keeps the old file safe,\nand the cost per frame line once the "
                    "fixed part (the same project without sprites) is taken off.\nA "
                    "per-frame-line ratio is the scale furthest from the full project's cost, "
                    "divided by it.\n");
        return failures == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mirelle-bench-report: %s\n", e.what());
        return 2;
    }
}
