// mirelle-bench: the core's read, write and generate of the full project and its scaled
// copies, each beside its floor on this machine (moving the same bytes with plain system
// calls). bench/run turns the medians into the table of ratios.
//
// The project files come from $MIRELLE_BENCH_PROJECTS (as bench/run makes them with
// mirelle-bench-make); without it they are made here first.
#include "bench_files.h"
#include "check/project_check.h"
#include "fileio/file_set.h"
#include "full_project.h"
#include "generate/gen_data.h"
#include "model/object_lists.h"
#include "projectfile/project_json.h"
#include "projectfile/project_reader.h"
#include "projectfile/project_writer.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace mb = mirelle::bench;
using mirelle::Project;

namespace {

const std::array<const char*, 11> EngineFiles = {
    "app.cfg",   "button.dat", "image.dat",  "cursor.dat", "text.dat", "font.dat",
    "music.dat", "sfx.dat",    "sprite.dat", "scene.dat",  "log.cfg"};

struct Fixture {
    std::string projects; // folder of the .dvb files
    std::string scratch;  // where the benchmarks write
};

Fixture& fixture() {
    static Fixture f = [] {
        Fixture made;
        made.scratch = mb::makeScratchFolder("mirelle-bench");
        if (const char* dir = std::getenv("MIRELLE_BENCH_PROJECTS"); dir && *dir) {
            made.projects = dir;
            if (made.projects.back() != '/')
                made.projects += '/';
            return made;
        }
        made.projects = made.scratch;
        for (const auto& scale : mb::Scales) {
            const auto error = mirelle::writeProjectFile(mb::makeProject(scale.sprites),
                                                         made.projects + scale.name + ".dvb");
            if (error) {
                std::fprintf(stderr, "%s\n", error->message().c_str());
                std::exit(1);
            }
        }
        return made;
    }();
    return f;
}

std::string projectPath(const mb::Scale& s) {
    return fixture().projects + s.name + ".dvb";
}

// Reports the frame lines so that bench/run can give the cost per frame line.
void tag(benchmark::State& state, const mb::Scale& s, std::size_t bytes) {
    // Left out for the project without frames: the spread of a column of zeros would be
    // written as NaN, which is not JSON.
    if (s.sprites > 0)
        state.counters["frame_lines"] = static_cast<double>(mb::frameLinesOf(s.sprites));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void readFloor(benchmark::State& state, mb::Scale s) {
    const std::string path = projectPath(s);
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string bytes = mb::readBytes(path);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    tag(state, s, size);
}

// What Open and mirelle-cli do in the core: the file read through the reader's window into a
// fresh project.
void readCore(benchmark::State& state, mb::Scale s) {
    const std::string path = projectPath(s);
    std::size_t size = 0;
    for (auto _ : state) {
        mirelle::FileReader file = mirelle::projectFileReader(path);
        Project p;
        const mirelle::ReadResult r = mirelle::readProject(file, p);
        if (file.error() || r.status != mirelle::ReadStatus::Ok) {
            state.SkipWithError("the project file did not read back");
            break;
        }
        size = file.size();
        benchmark::DoNotOptimize(p.Sprites.data());
    }
    tag(state, s, size);
}

// The same into tables that InitData has emptied (as when the editor opens a file again), so
// that the sprites' sub-tables already have their memory.
void readReuse(benchmark::State& state, mb::Scale s) {
    const std::string path = projectPath(s);
    Project p;
    std::size_t size = 0;
    for (auto _ : state) {
        mirelle::InitData(p);
        mirelle::clearLists(p);
        mirelle::FileReader file = mirelle::projectFileReader(path);
        if (mirelle::readProject(file, p).status != mirelle::ReadStatus::Ok || file.error()) {
            state.SkipWithError("the project file did not read back");
            break;
        }
        size = file.size();
        benchmark::DoNotOptimize(p.Sprites.data());
    }
    tag(state, s, size);
}

void writeFloor(benchmark::State& state, mb::Scale s) {
    const std::string bytes = mirelle::serializeProject(mb::makeProject(s.sprites)).bytes;
    const std::string path = fixture().scratch + "floor_" + s.name + ".dvb";
    for (auto _ : state)
        mb::writeBytes(path, bytes);
    tag(state, s, bytes.size());
}

// The same bytes through the core's safe writing (temporary file, fsync, rename): how much
// of the core's write is the price of never losing the old file.
void writeSafeFloor(benchmark::State& state, mb::Scale s) {
    const std::string bytes = mirelle::serializeProject(mb::makeProject(s.sprites)).bytes;
    const std::string path = fixture().scratch + "safe_" + s.name + ".dvb";
    for (auto _ : state)
        if (mirelle::writeFileSafely(path, bytes)) {
            state.SkipWithError("safe write failed");
            break;
        }
    tag(state, s, bytes.size());
}

void writeCore(benchmark::State& state, mb::Scale s) {
    const Project p = mb::makeProject(s.sprites);
    const std::string path = fixture().scratch + "core_" + s.name + ".dvb";
    std::size_t size = 0;
    for (auto _ : state)
        if (mirelle::writeProjectFile(p, path)) {
            state.SkipWithError("writing the project failed");
            break;
        }
    size = mb::readBytes(path).size();
    tag(state, s, size);
}

// The JSON export as mirelle-cli export does it: the document, then written safely.
void exportCore(benchmark::State& state, mb::Scale s) {
    const Project p = mb::makeProject(s.sprites);
    const std::string path = fixture().scratch + "export_" + s.name + ".json";
    std::size_t size = 0;
    for (auto _ : state) {
        const mirelle::SerializeResult json = mirelle::projectToJson(p);
        size = json.bytes.size();
        if (json.error || mirelle::writeFileSafely(path, json.bytes)) {
            state.SkipWithError("exporting failed");
            break;
        }
    }
    tag(state, s, size);
}

// The check, with a root folder that is here and empty, so that every stored path is looked
// for and found missing: the slowest way through it.
void checkCore(benchmark::State& state, mb::Scale s) {
    Project p = mb::makeProject(s.sprites);
    p.AppSettings.RootFolder = fixture().scratch + "empty_root";
    std::system(("mkdir -p '" + p.AppSettings.RootFolder + "'").c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(mirelle::checkProject(p).findings.size());
    tag(state, s, 0);
}

std::string generateFolder(const mb::Scale& s, const char* kind) {
    return fixture().scratch + kind + "_" + s.name + "/";
}

void generateCore(benchmark::State& state, mb::Scale s) {
    Project p = mb::makeProject(s.sprites);
    p.OutputFolder = generateFolder(s, "gen");
    std::system(("mkdir -p '" + p.OutputFolder + "'").c_str());
    mirelle::SilentProgress progress;
    for (auto _ : state)
        if (mirelle::GenData(p, progress)) {
            state.SkipWithError("generating failed");
            break;
        }
    std::size_t size = 0;
    for (const char* name : EngineFiles)
        size += mb::readBytes(p.OutputFolder + name).size();
    tag(state, s, size);
}

// The eleven files' bytes, as the core generates them, written again: with plain calls, each
// through the core's safe writing (a temporary file, its sync, a rename and a folder sync per
// file), or as one set (the renames together, one folder sync) as generation writes them.
enum class Writing { Plain, EachSafely, OneSet };

void generateFloorWith(benchmark::State& state, const mb::Scale& s, Writing writing) {
    Project p = mb::makeProject(s.sprites);
    p.OutputFolder = generateFolder(s, "genref");
    std::system(("mkdir -p '" + p.OutputFolder + "'").c_str());
    mirelle::SilentProgress progress;
    if (mirelle::GenData(p, progress)) {
        state.SkipWithError("generating failed");
        return;
    }
    std::vector<std::string> files;
    std::size_t size = 0;
    for (const char* name : EngineFiles) {
        files.push_back(mb::readBytes(p.OutputFolder + name));
        size += files.back().size();
    }
    const char* kinds[] = {"genfloor", "gensafe", "genset"};
    const std::string folder = generateFolder(s, kinds[static_cast<int>(writing)]);
    std::system(("mkdir -p '" + folder + "'").c_str());
    for (auto _ : state) {
        if (writing == Writing::OneSet) {
            mirelle::FileSetWriter set(folder, {EngineFiles.begin(), EngineFiles.end()});
            bool failed = set.begin().has_value();
            for (std::size_t i = 0; i < files.size() && !failed; ++i)
                failed = set.write(i, files[i]).has_value();
            if (failed || set.commit())
                state.SkipWithError("writing the set failed");
            continue;
        }
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (writing == Writing::Plain)
                mb::writeBytes(folder + EngineFiles[i], files[i]);
            else if (mirelle::writeFileSafely(folder + EngineFiles[i], files[i]))
                state.SkipWithError("safe write failed");
        }
    }
    tag(state, s, size);
}

void generateFloor(benchmark::State& state, mb::Scale s) {
    generateFloorWith(state, s, Writing::Plain);
}

void generateSafeFloor(benchmark::State& state, mb::Scale s) {
    generateFloorWith(state, s, Writing::EachSafely);
}

void generateSetFloor(benchmark::State& state, mb::Scale s) {
    generateFloorWith(state, s, Writing::OneSet);
}

void registerAll() {
    using Fn = void (*)(benchmark::State&, mb::Scale);
    const std::array<std::pair<const char*, Fn>, 12> kinds = {{
        {"read/floor", readFloor},
        {"read/core", readCore},
        {"read/reuse", readReuse},
        {"write/floor", writeFloor},
        {"write/safe_floor", writeSafeFloor},
        {"write/core", writeCore},
        {"generate/floor", generateFloor},
        {"generate/safe_floor", generateSafeFloor},
        {"generate/set_floor", generateSetFloor},
        {"generate/core", generateCore},
        {"export/core", exportCore},
        {"check/core", checkCore},
    }};
    for (const auto& scale : mb::Scales)
        for (const auto& [name, fn] : kinds)
            benchmark::RegisterBenchmark((std::string(name) + "/" + scale.name).c_str(), fn, scale)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    fixture();
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::system(("rm -rf '" + fixture().scratch + "'").c_str());
    return 0;
}
