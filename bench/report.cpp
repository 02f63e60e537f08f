// mirelle-bench-report: turns one run's measurements into the table of ratios against the
// performance targets, one PASS or FAIL per row.
//
//   mirelle-bench-report CORE.json UI.json XVFB_UI.json CLI.json STARTUP.json OPEN.txt
//                        PEAK_RSS_KIB
//
// CORE and UI (offscreen and under Xvfb) are Google Benchmark JSON files with median and cv
// aggregates; CLI and STARTUP come from mirelle-bench-interleave: mirelle-cli, cp and the
// durable copy; the real editor to its first paint and the bare window. OPEN holds the first
// Open times of fresh editors, one a line, in ms.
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
    double cv = 0; // spread over the repetitions: standard deviation / mean
    double frameLines = 0;
    double repaints = 0; // progress window repaints per command, for the editor's rows
    json raw;            // the median's entry, for its other counters
};

std::string runName(const json& b) {
    std::string name = b.at("run_name").get<std::string>();
    if (const auto cut = name.rfind("/real_time"); cut != std::string::npos)
        name.erase(cut);
    if (const auto cut = name.rfind("/iterations:"); cut != std::string::npos)
        name.erase(cut);
    return name;
}

// Medians by benchmark name ("read/core/full"), in milliseconds, with their spread.
std::map<std::string, Measure> medians(const json& doc) {
    std::map<std::string, Measure> out;
    std::map<std::string, double> cvs;
    for (const json& b : doc.at("benchmarks")) {
        const std::string aggregate = b.value("aggregate_name", "");
        if (aggregate == "cv")
            cvs[runName(b)] = b.at("real_time").get<double>();
        if (aggregate != "median")
            continue;
        const std::string unit = b.value("time_unit", "ns");
        const double scale = unit == "ms" ? 1.0 : unit == "us" ? 1e-3 : unit == "s" ? 1e3 : 1e-6;
        out[runName(b)] = {b.at("real_time").get<double>() * scale, 0.0,
                           b.value("frame_lines", 0.0), b.value("repaints_per_command", 0.0), b};
    }
    for (auto& [name, m] : out)
        if (const auto it = cvs.find(name); it != cvs.end())
            m.cv = it->second;
    return out;
}

const Measure& need(const std::map<std::string, Measure>& m, const std::string& name) {
    const auto it = m.find(name);
    if (it == m.end())
        throw std::runtime_error("no median for " + name);
    return it->second;
}

double median(std::vector<double> v) {
    if (v.empty())
        throw std::runtime_error("a measure without values");
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double spread(const std::vector<double>& v) {
    if (v.size() < 2)
        return 0;
    double mean = 0;
    for (const double x : v)
        mean += x / static_cast<double>(v.size());
    double var = 0;
    for (const double x : v)
        var += (x - mean) * (x - mean) / static_cast<double>(v.size() - 1);
    return mean > 0 ? std::sqrt(var) / mean : 0;
}

// Each timed command of mirelle-bench-interleave, in the order they were given, in ms.
std::vector<Measure> commandMedians(const json& doc) {
    std::vector<Measure> out;
    for (const json& r : doc.at("results")) {
        const auto times = r.at("times").get<std::vector<double>>();
        Measure m;
        m.ms = median(times) * 1e3;
        m.cv = spread(times);
        out.push_back(m);
    }
    return out;
}

// One number per line (the probe's first Open times), as a measure.
Measure listed(const char* path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(std::string("cannot read ") + path);
    std::vector<double> values;
    for (double v; in >> v;)
        values.push_back(v);
    return {median(values), spread(values)};
}

int failures = 0;

// A target in brackets only explains another row and decides nothing. moved: the larger
// spread of the two measures over the repetitions.
void row(const std::string& what, const std::string& measured, double ratio, const char* target,
         bool pass, double moved) {
    const bool counts = target[0] != '(';
    if (counts && !pass)
        ++failures;
    char movedText[16];
    std::snprintf(movedText, sizeof movedText, "+-%.0f%%", moved * 100);
    std::printf("| %-46s | %-34s | %6.2f | %-10s | %-6s | %-4s |\n", what.c_str(), measured.c_str(),
                ratio, target, movedText,
                !counts ? "info"
                : pass  ? "PASS"
                        : "FAIL");
}

std::string pair(double a, double b, const char* unit = "ms") {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.1f %s vs %.1f %s", a, unit, b, unit);
    return buf;
}

void ratioRow(const std::string& what, const Measure& value, const Measure& floor, double limit,
              const char* target) {
    row(what, pair(value.ms, floor.ms), value.ms / floor.ms, target, value.ms <= limit * floor.ms,
        std::max(value.cv, floor.cv));
}

void limitRow(const std::string& what, const Measure& value, double limit, const char* unit,
              const char* target) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f %s vs %.0f %s", value.ms, unit, limit, unit);
    row(what, buf, value.ms / limit, target, value.ms <= limit, value.cv);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 8) {
        std::fprintf(stderr,
                     "usage: %s CORE.json UI.json XVFB_UI.json CLI.json STARTUP.json OPEN.txt "
                     "PEAK_RSS_KIB\n",
                     argv[0]);
        return 2;
    }
    try {
        const auto core = medians(load(argv[1]));
        const auto ui = medians(load(argv[2]));
        const auto xui = medians(load(argv[3]));
        const std::vector<Measure> cli = commandMedians(load(argv[4]));
        const std::vector<Measure> start = commandMedians(load(argv[5]));
        const Measure firstOpen = listed(argv[6]);
        const double rssMiB = std::stod(argv[7]) / 1024.0;
        if (cli.size() != 3)
            throw std::runtime_error("the CLI's timing must hold the tool, cp and the durable "
                                     "copy");
        if (start.size() != 2)
            throw std::runtime_error("the start-up's timing must hold two commands");

        std::printf("| %-46s | %-34s | %6s | %-10s | %-6s | %-4s |\n", "Measure (medians, one run)",
                    "measured vs yardstick", "ratio", "target", "moved", "");
        std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(48, '-').c_str(),
                    std::string(36, '-').c_str(), std::string(8, '-').c_str(),
                    std::string(12, '-').c_str(), std::string(8, '-').c_str(),
                    std::string(6, '-').c_str());

        const auto m = [&](const char* n) { return need(core, n); };
        const auto u = [&](const char* n) { return need(ui, n); };
        ratioRow("mirelle-cli generate / durable floor", cli[0], cli[2], 1.2, "<= 1.2");
        ratioRow("mirelle-cli generate / cp of in + out files", cli[0], cli[1], 2.0, "<= 2.0");
        ratioRow("  core generate / durable floor (in process)", m("generate/core/full"),
                 m("generate/durable_floor/full"), 1.2, "(<= 1.2)");
        ratioRow("  core generate / plain write of the 11 files", m("generate/core/full"),
                 m("generate/floor/full"), 2, "(info)");
        ratioRow("  11 as a set by the core / durable floor", m("generate/set_floor/full"),
                 m("generate/durable_floor/full"), 1.1, "(<= 1.1)");
        ratioRow("sprite.dat formatting / copying its bytes", m("format/sprite_dat/full"),
                 m("format/copy/full"), 4, "<= 4");
        ratioRow("  same / copying them through a 1 MiB buffer", m("format/sprite_dat/full"),
                 m("format/copy_reused/full"), 4, "(info)");
        ratioRow("core read / line-scan limit", m("read/core/full"), m("read/line_scan/full"), 1.5,
                 "<= 1.5");
        ratioRow("  line-scan limit / page-cache read", m("read/line_scan/full"),
                 m("read/floor/full"), 100, "(info)");
        ratioRow("  reader alone, into tables InitData emptied", m("read/reuse/full"),
                 m("read/line_scan/full"), 1.5, "(<= 1.5)");
        ratioRow("core write (Save's core) / durable floor", m("write/core/full"),
                 m("write/durable_floor/full"), 1.2, "<= 1.2");
        ratioRow("core JSON export / core write", m("export/core/full"), m("write/core/full"), 1.5,
                 "<= 1.5");
        // The copy is taken between two events and written on a worker: only the taking is a
        // pause the user could feel, and it stays under the tenth of a second.
        limitRow("recovery copy: taken on the main thread", m("recovery/snapshot/full"), 100, "ms",
                 "<= 100 ms");
        ratioRow("  recovery copy written whole / core write", m("recovery/copy/full"),
                 m("write/core/full"), 1.5, "(info)");
        // Find in Project searches as the user types: each answer within 50 ms.
        limitRow("Find in Project, a word in few texts", m("find/rare/full"), 50, "ms", "<= 50 ms");
        limitRow("Find in Project, a letter in nearly all", m("find/common/full"), 50, "ms",
                 "<= 50 ms");
        limitRow("core check (every path looked for)", m("check/core/full"), 500, "ms",
                 "<= 500 ms");
        {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.1f MiB vs 16 MiB", rssMiB);
            row("mirelle-cli generate peak resident memory", buf, rssMiB / 16.0, "<= 16 MiB",
                rssMiB <= 16.0, 0);
        }
        ratioRow("mirelle to first paint / bare window + 11 tabs", start[0], start[1], 1.2,
                 "<= 1.2");
        // No visible pause: the whole round of opening, editing and closing stays under
        // the tenth of a second a user notices.
        limitRow("sprite editor on 100 x 100: open, edit, close", u("editor/sprite_editor/full"),
                 100, "ms", "<= 100 ms");
        ratioRow("first Open in a fresh mirelle / core read", firstOpen, u("editor/core_read/full"),
                 2, "<= 2");
        ratioRow("editor re-open / core read", u("editor/open/full"), u("editor/core_read/full"),
                 1.2, "<= 1.2");
        ratioRow("editor Save / core write", u("editor/save/full"), u("editor/core_write/full"),
                 1.2, "<= 1.2");
        ratioRow("editor Save / durable floor of its bytes", u("editor/save/full"),
                 u("editor/durable_floor/full"), 1.2, "<= 1.2");
        for (const auto& [platform, runs] :
             {std::pair{"offscreen", &ui}, std::pair{"Xvfb", &xui}}) {
            const double perOpen = need(*runs, "editor/open/full").repaints;
            const double perSave = need(*runs, "editor/save/full").repaints;
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.0f per Open, %.0f per Save", perOpen, perSave);
            row(std::string("progress window repaints, ") + platform, buf, perOpen, ">= 1 each",
                perOpen >= 1 && perSave >= 1, 0);
        }
        {
            // Resident memory as the system counts it; for the undo steps, the bytes the
            // allocator has handed out, which do not hide in memory it kept from before.
            const json& mem = u("editor/memory/full").raw;
            const auto mib = [&](const std::string& counter) {
                return mem.at(counter).get<double>() / 1024;
            };
            const auto memoryRow = [&](const std::string& what, const std::string& kind,
                                       const char* now, const char* base, double limit,
                                       const char* target) {
                const double value = mib(kind + "_" + now + "_kib");
                const double from = mib(kind + "_" + base + "_kib");
                char buf[64];
                std::snprintf(buf, sizeof buf, "%.1f MiB vs %.1f MiB", value, from);
                row(what, buf, value - from, target, value - from <= limit, 0);
            };
            memoryRow("resident after 3 re-opens / after the first", "rss", "reopened", "opened", 1,
                      "+<= 1 MiB");
            memoryRow("resident after 3 Saves / before them", "rss", "saved", "reopened", 1,
                      "+<= 1 MiB");
            memoryRow("held by 200 undo steps of one-field edits", "held", "edited", "saved", 5,
                      "+<= 5 MiB");
            memoryRow("  resident after them / before them", "rss", "edited", "saved", 5,
                      "(+<= 5 MiB)");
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
                double moved = 0;
                for (const char* sc : scales) {
                    const Measure& at = need(core, base + sc);
                    const double c = cost(at);
                    moved = std::max(moved, at.cv);
                    char buf[16];
                    std::snprintf(buf, sizeof buf, "%s%.1f", costs.empty() ? "" : " ", c * 1e6);
                    costs += buf;
                    if (std::abs(c / fullCost - 1.0) > std::abs(worst - 1.0))
                        worst = c / fullCost;
                }
                row(std::string("core ") + op + " per frame line" +
                        (marginal ? ", less fixed part" : ""),
                    costs + " ns", worst, marginal ? "1 +-0.15" : "(info)",
                    std::abs(worst - 1.0) <= 0.15, moved);
            }
        std::printf(
            "\nThe durable floor writes the same bytes with the same steps as Mirelle (temporary "
            "files, fsyncs\nside by side, renames, one folder sync). The line-scan limit reads "
            "the file through the same\nwindow and takes each line's leading number, nothing "
            "else. Rows in brackets are not targets.\nmoved: the larger spread (standard "
            "deviation over mean) of the two measures over the runs.\nA per-frame-line ratio is "
            "the scale (1/8 1/4 1/2 1) furthest from the full project's cost, divided by it.\n");
        return failures == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mirelle-bench-report: %s\n", e.what());
        return 2;
    }
}
