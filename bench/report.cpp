// mirelle-bench-report: turns one run's measurements into the table of ratios against the
// performance targets, one PASS or FAIL per row.
//
//   mirelle-bench-report CORE.json UI.json CLI.json STARTUP.json PEAK_RSS_KIB
//
// CORE and UI are Google Benchmark JSON files with median aggregates; CLI and STARTUP come from
// mirelle-bench-interleave: mirelle-cli, cp and the durable copy; the editor and the bare
// window.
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

// Median wall time of each timed command, in milliseconds, in the order they were given.
std::vector<double> commandMedians(const json& doc) {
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
    std::printf("| %-46s | %-34s | %6.2f | %-10s | %-4s |\n", what.c_str(), measured.c_str(), ratio,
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

// Core read against the page-cache read, as measured with this harness before the reader went
// through a window and the sprites' sub-tables were held in one block per sprite (loaded
// machine, 15.7 ms vs 0.91 ms): the read may not become slower than that.
constexpr double ReadRatioBefore = 17.3;

int main(int argc, char* argv[]) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s CORE.json UI.json CLI.json STARTUP.json PEAK_RSS_KIB\n",
                     argv[0]);
        return 2;
    }
    try {
        const auto core = medians(load(argv[1]));
        const auto ui = medians(load(argv[2]));
        const std::vector<double> cli = commandMedians(load(argv[3]));
        const std::vector<double> start = commandMedians(load(argv[4]));
        const double rssMiB = std::stod(argv[5]) / 1024.0;
        if (cli.size() != 3)
            throw std::runtime_error("the CLI's timing must hold the tool, cp and the durable "
                                     "copy");
        if (start.size() != 2)
            throw std::runtime_error("the start-up's timing must hold two commands");

        std::printf("| %-46s | %-34s | %6s | %-10s | %-4s |\n", "Measure (medians, one run)",
                    "measured vs yardstick", "ratio", "target", "");
        std::printf("|%s|%s|%s|%s|%s|\n", std::string(48, '-').c_str(),
                    std::string(36, '-').c_str(), std::string(8, '-').c_str(),
                    std::string(12, '-').c_str(), std::string(6, '-').c_str());

        const auto m = [&](const char* n) { return need(core, n).ms; };
        ratioRow("mirelle-cli generate / durable floor", cli[0], cli[2], 1.2, "<= 1.2");
        ratioRow("mirelle-cli generate / cp of in + out files", cli[0], cli[1], 2.0, "<= 2.0");
        ratioRow("  core generate / durable floor (in process)", m("generate/core/full"),
                 m("generate/durable_floor/full"), 1.2, "(<= 1.2)");
        ratioRow("  core generate / plain write of the 11 files", m("generate/core/full"),
                 m("generate/floor/full"), 2, "(info)");
        ratioRow("sprite.dat formatting / copying its bytes", m("format/sprite_dat/full"),
                 m("format/copy/full"), 4, "<= 4");
        ratioRow("  same / copying them through a 1 MiB buffer", m("format/sprite_dat/full"),
                 m("format/copy_reused/full"), 4, "(info)");
        ratioRow("core read / page-cache read", m("read/core/full"), m("read/floor/full"),
                 ReadRatioBefore, "<= 17.3");
        ratioRow("  reader alone, into tables InitData emptied", m("read/reuse/full"),
                 m("read/floor/full"), ReadRatioBefore, "(<= 17.3)");
        ratioRow("  core write / durable floor", m("write/core/full"),
                 m("write/durable_floor/full"), 2, "(info)");
        // The core's writer with the same bytes: the syncs side by side against one after the
        // other.
        ratioRow("  11 as a set by the core / durable floor", m("generate/set_floor/full"),
                 m("generate/durable_floor/full"), 1, "(< 1)");
        ratioRow("core JSON export / core write", m("export/core/full"), m("write/core/full"), 1.5,
                 "<= 1.5");
        {
            // The copy is taken between two events and written on a worker: only the taking
            // is a pause the user could feel, and it stays under the tenth of a second.
            const double ms = m("recovery/snapshot/full");
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.1f ms vs 100 ms", ms);
            row("recovery copy: taken on the main thread", buf, ms / 100.0, "<= 100 ms",
                ms <= 100.0);
        }
        ratioRow("  recovery copy written whole / core write", m("recovery/copy/full"),
                 m("write/core/full"), 1.5, "(info)");
        ratioRow("core check (every path looked for) / 1 s", m("check/core/full"), 1000, 0.5,
                 "<= 0.5");
        {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.1f MiB vs 16 MiB", rssMiB);
            row("mirelle-cli generate peak resident memory", buf, rssMiB / 16.0, "<= 16 MiB",
                rssMiB <= 16.0);
        }
        ratioRow("start-up / bare window, menu and 11 tabs", start[0], start[1], 1.2, "<= 1.2");
        const auto u = [&](const char* n) { return need(ui, n).ms; };
        {
            // No visible pause: the whole round of opening, editing and closing stays under
            // the tenth of a second a user notices.
            const double ms = u("editor/sprite_editor/full");
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.1f ms vs 100 ms", ms);
            row("sprite editor on 100 x 100: open, edit, close", buf, ms / 100.0, "<= 100 ms",
                ms <= 100.0);
        }
        ratioRow("editor Open / core read", u("editor/open/full"), u("editor/core_read/full"), 1.2,
                 "<= 1.2");
        ratioRow("editor Save / core write", u("editor/save/full"), u("editor/core_write/full"),
                 1.2, "<= 1.2");
        {
            const double perOpen = need(ui, "editor/open/full").repaints;
            const double perSave = need(ui, "editor/save/full").repaints;
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.0f per Open, %.0f per Save", perOpen, perSave);
            row("progress window repaints during the command", buf, perOpen, ">= 1 each",
                perOpen >= 1 && perSave >= 1);
        }
        // The cost per frame line at each scale, with the fixed part (the same project without
        // sprites) taken off: the target. Beside it, the plain wall time per frame line, where
        // fixed costs (the syncs, the tables of the other categories) weigh on the small ones.
        const char* scales[] = {"frames_1_8", "frames_1_4", "frames_1_2", "full"};
        for (const bool marginal : {true, false})
            for (const char* op : {"read", "write", "generate"}) {
                const std::string base = std::string(op) + "/core/";
                const double fixed = marginal ? need(core, base + "no_frames").ms : 0.0;
                const auto cost = [&](const Measure& at) {
                    return (at.ms - fixed) / at.frameLines;
                };
                const double fullCost = cost(need(core, base + "full"));
                std::string costs;
                double worst = 1.0;
                for (const char* sc : scales) {
                    const double c = cost(need(core, base + sc));
                    char buf[16];
                    std::snprintf(buf, sizeof buf, "%s%.1f", costs.empty() ? "" : " ", c * 1e6);
                    costs += buf;
                    if (std::abs(c / fullCost - 1.0) > std::abs(worst - 1.0))
                        worst = c / fullCost;
                }
                row(std::string("core ") + op + " per frame line" +
                        (marginal ? ", less fixed part" : ""),
                    costs + " ns", worst, marginal ? "1 +-0.15" : "(info)",
                    std::abs(worst - 1.0) <= 0.15);
            }
        std::printf(
            "\nThe durable floor writes the same bytes with the same steps as the tool (temporary "
            "file, fsync,\nrename, one folder sync), one file after the other. Rows in brackets "
            "are not targets. A per-frame-line\nratio is the scale (1/8 1/4 1/2 1) furthest from "
            "the full project's cost, divided by it.\n");
        return failures == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mirelle-bench-report: %s\n", e.what());
        return 2;
    }
}
