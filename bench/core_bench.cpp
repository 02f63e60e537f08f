// mirelle-bench: the core's read, write and generate of the full project and its scaled
// copies, each beside its floor on this machine (moving the same bytes with plain system
// calls), and sprite.dat's formatting beside a copy of its bytes in memory. bench/run turns
// the medians into the table of ratios.
//
// The project files come from $MIRELLE_BENCH_PROJECTS (as bench/run makes them with
// mirelle-bench-make); without it they are made here first.
#include "bench_files.h"
#include "check/project_check.h"
#include "fileio/file_set.h"
#include "fileio/recovery_store.h"
#include "full_project.h"
#include "generate/engine_files.h"
#include "generate/gen_data.h"
#include "model/object_lists.h"
#include "model/project_search.h"
#include "projectfile/project_json.h"
#include "projectfile/project_reader.h"
#include "projectfile/project_writer.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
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
    // A column of zeros is left out (the project without frames, a measure that handles no
    // bytes): its spread would be written as NaN, which is not JSON.
    if (s.sprites > 0)
        state.counters["frame_lines"] = static_cast<double>(mb::frameLinesOf(s.sprites));
    if (bytes > 0)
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

// The limit of a reader on this machine: the file read through the same 1 MiB window, each
// line's leading number taken and the rest of the line skipped (what every frame line needs and
// no more), without fields, checks or a project to fill. The window is cut after its last line
// end, so the loop looks at no edge.
void readLineScan(benchmark::State& state, mb::Scale s) {
    const std::string path = projectPath(s);
    const auto window = std::make_unique<char[]>(mirelle::DefaultReadWindow);
    std::size_t size = 0;
    for (auto _ : state) {
        mirelle::FileReader file = mirelle::projectFileReader(path);
        long sum = 0;
        std::size_t kept = 0; // an unfinished line carried to the front of the window
        for (;;) {
            const std::size_t got =
                file.read(window.get() + kept, mirelle::DefaultReadWindow - kept);
            const char* at = window.get();
            const char* const end = at + kept + got;
            const auto* last = static_cast<const char*>(::memrchr(at, '\n', end - at));
            if (got == 0 || last == nullptr)
                break;
            while (at <= last) {
                const bool negative = *at == '-';
                at += negative;
                int v = 0;
                for (unsigned d; (d = static_cast<unsigned char>(*at - '0')) < 10; ++at)
                    v = v * 10 + static_cast<int>(d);
                sum += negative ? -v : v;
                while (*at++ != '\n') {
                }
            }
            kept = static_cast<std::size_t>(end - at);
            std::memmove(window.get(), at, kept);
        }
        size = file.size();
        benchmark::DoNotOptimize(sum);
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

// The same bytes replaced durably by a plain program: temporary file, fsync, rename, folder
// sync. What never losing the old file costs at the least.
void writeDurableFloor(benchmark::State& state, mb::Scale s) {
    const std::string bytes = mirelle::serializeProject(mb::makeProject(s.sprites)).bytes;
    const std::string folder = fixture().scratch;
    const std::vector<mb::NamedBytes> file = {{std::string("durable_") + s.name + ".dvb", bytes}};
    for (auto _ : state)
        mb::writeDurably(folder, file);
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

// Find in Project as the window runs it: at most 300 results kept, every text walked. A word
// found in few texts, and a letter found in nearly all (the limit is reached early; the count
// goes on to the end).
void findRare(benchmark::State& state, mb::Scale s) {
    const Project p = mb::makeProject(s.sprites);
    for (auto _ : state)
        benchmark::DoNotOptimize(mirelle::searchProject(p, "game over", 300).total);
    tag(state, s, 0);
}

void findCommon(benchmark::State& state, mb::Scale s) {
    const Project p = mb::makeProject(s.sprites);
    for (auto _ : state)
        benchmark::DoNotOptimize(mirelle::searchProject(p, "A", 300).total);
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

// The eleven files' bytes, as the core generates them, written again: with plain calls,
// replaced durably by a plain program (each file synced and renamed, one after the other, then
// one folder sync), or as one set by the core's own writer (the syncs side by side, the renames
// together, one folder sync).
enum class Writing { Plain, Durably, OneSet };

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
    std::vector<mb::NamedBytes> named;
    for (std::size_t i = 0; i < files.size(); ++i)
        named.push_back({EngineFiles[i], files[i]});
    const char* kinds[] = {"genfloor", "gendurable", "genset"};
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
        } else if (writing == Writing::Durably) {
            mb::writeDurably(folder, named);
        } else {
            for (const mb::NamedBytes& f : named)
                mb::writeBytes(folder + f.name, f.bytes);
        }
    }
    tag(state, s, size);
}

void generateFloor(benchmark::State& state, mb::Scale s) {
    generateFloorWith(state, s, Writing::Plain);
}

void generateDurableFloor(benchmark::State& state, mb::Scale s) {
    generateFloorWith(state, s, Writing::Durably);
}

void generateSetFloor(benchmark::State& state, mb::Scale s) {
    generateFloorWith(state, s, Writing::OneSet);
}

// sprite.dat printed into the reused output buffer, whose pieces go nowhere: the formatting
// alone.
void formatSpriteDat(benchmark::State& state, mb::Scale s) {
    const Project p = mb::makeProject(s.sprites);
    mirelle::OutputBuffer out;
    std::size_t size = 0;
    for (auto _ : state) {
        size = 0;
        out.setDestination([&size](std::string_view bytes) -> std::optional<mirelle::FileError> {
            size += bytes.size();
            benchmark::DoNotOptimize(bytes.data());
            return std::nullopt;
        });
        mirelle::writeSpriteDat(p, out);
        out.finish();
    }
    tag(state, s, size);
}

// The same bytes copied in memory, into a buffer of their size: the floor of the formatting.
void formatCopy(benchmark::State& state, mb::Scale s) {
    const std::string bytes = mirelle::spriteDat(mb::makeProject(s.sprites));
    std::string copy(bytes.size(), '\0');
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    tag(state, s, bytes.size());
}

// The same, piece by piece into one reused buffer of the output buffer's size, which stays in
// the caches as the formatter's does.
void formatCopyReused(benchmark::State& state, mb::Scale s) {
    const std::string bytes = mirelle::spriteDat(mb::makeProject(s.sprites));
    const std::size_t piece = mirelle::OutputBuffer::DefaultCapacity;
    const auto buffer = std::make_unique<char[]>(piece);
    for (auto _ : state) {
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            std::memcpy(buffer.get(), bytes.data() + at, std::min(piece, bytes.size() - at));
            benchmark::DoNotOptimize(buffer.get());
            benchmark::ClobberMemory();
        }
    }
    tag(state, s, bytes.size());
}

// The editor's recovery copy: the project copied between two events on the main thread (the
// only pause the user could feel), then turned into bytes and written privately on a worker.
void recoverySnapshot(benchmark::State& state, mb::Scale s) {
    const Project p = mb::makeProject(s.sprites);
    for (auto _ : state) {
        const auto snapshot = std::make_shared<const Project>(p);
        benchmark::DoNotOptimize(snapshot->Sprites.data());
    }
    tag(state, s, 0);
}

void recoveryCopy(benchmark::State& state, mb::Scale s) {
    const Project p = mb::makeProject(s.sprites);
    mirelle::RecoveryStore store = mirelle::RecoveryStore::create(fixture().scratch + "recovery");
    const mirelle::RecoveryInfo info{"/home/ann/games/full.dvb", "Full", 1766000000};
    std::size_t size = 0;
    for (auto _ : state) {
        const auto snapshot = std::make_shared<const Project>(p);
        const mirelle::SerializeResult bytes = mirelle::serializeProject(*snapshot);
        size = bytes.bytes.size();
        if (bytes.error || store.write(bytes.bytes, info)) {
            state.SkipWithError("writing the recovery copy failed");
            break;
        }
    }
    store.remove();
    tag(state, s, size);
}

void registerAll() {
    using Fn = void (*)(benchmark::State&, mb::Scale);
    const std::array<std::pair<const char*, Fn>, 13> kinds = {{
        {"read/floor", readFloor},
        {"read/line_scan", readLineScan},
        {"read/core", readCore},
        {"read/reuse", readReuse},
        {"write/floor", writeFloor},
        {"write/durable_floor", writeDurableFloor},
        {"write/core", writeCore},
        {"generate/floor", generateFloor},
        {"generate/durable_floor", generateDurableFloor},
        {"generate/set_floor", generateSetFloor},
        {"generate/core", generateCore},
        {"export/core", exportCore},
        {"check/core", checkCore},
    }};
    const auto add = [](const std::string& name, Fn fn, const mb::Scale& scale) {
        benchmark::RegisterBenchmark((name + "/" + scale.name).c_str(), fn, scale)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    };
    for (const auto& scale : mb::Scales)
        for (const auto& [name, fn] : kinds)
            add(name, fn, scale);
    const mb::Scale& full = mb::Scales.back();
    add("format/sprite_dat", formatSpriteDat, full);
    add("format/copy", formatCopy, full);
    add("format/copy_reused", formatCopyReused, full);
    add("recovery/snapshot", recoverySnapshot, full);
    add("recovery/copy", recoveryCopy, full);
    add("find/rare", findRare, full);
    add("find/common", findCommon, full);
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
