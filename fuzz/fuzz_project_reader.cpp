// Feeds arbitrary bytes to the project file reader. Whatever reads without a fault must write
// again, read back to the same project and write byte-identical a second time, and generate
// its engine files; whatever does not read must say where, on one line.
#include "generate/engine_files.h"
#include "model/object_lists.h"
#include "support/roundtrip_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using mirelle::Category;
using mirelle::Project;

// A fresh project costs tens of milliseconds under the sanitizers, mostly in the frame slots of
// the sprites. Reading puts record i into slot i, so only the slots up to one past the listed
// records can have been touched: putting those back is enough to make a project fresh again.
template <class Rec>
void refresh(std::vector<Rec>& table, const std::vector<Rec>& fresh, std::size_t touched) {
    const std::size_t n = std::min(table.size(), touched);
    std::copy(fresh.begin(), fresh.begin() + static_cast<std::ptrdiff_t>(n), table.begin());
}

void makeFresh(Project& p, const Project& fresh) {
    auto touched = [&](Category c) { return p.list(c).size() + 1; };
    refresh(p.Sprites, fresh.Sprites, touched(Category::Sprites));
    refresh(p.Scenes, fresh.Scenes, touched(Category::Scenes));
    // The flat tables are cheap enough to copy whole.
    p.Buttons = fresh.Buttons;
    p.Images = fresh.Images;
    p.Cursors = fresh.Cursors;
    p.Texts = fresh.Texts;
    p.Fonts = fresh.Fonts;
    p.Music = fresh.Music;
    p.SFX = fresh.SFX;
    p.ProjectName = fresh.ProjectName;
    p.ProjectPath = fresh.ProjectPath;
    p.OutputFolder = fresh.OutputFolder;
    p.AppSettings = fresh.AppSettings;
    p.LogSettings = fresh.LogSettings;
    mirelle::clearLists(p);
}

[[noreturn]] void broken(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

// The message of a damaged file goes on one line of a terminal or a message box.
void checkMessage(const mirelle::ReadResult& r) {
    if (!r.error)
        broken("a damaged file without an error");
    const std::string m = r.error->message();
    if (m.size() > 1000)
        broken("an error message of " + std::to_string(m.size()) + " bytes");
    for (const char c : m)
        if (static_cast<unsigned char>(c) < 0x20)
            broken("an error message with a control character: " + m);
}

// Every engine file of a project that was read is complete, its last line ended.
void checkGeneration(Project& p) {
    p.DataSubfolder = "data/";
    for (const mirelle::EngineFile& f : mirelle::EngineFiles) {
        const std::string bytes = f.build(p, nullptr);
        if (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0)
            broken(std::string(f.name) + " does not end with a line end");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Project fresh;
    static Project first, second;
    const mirelle::ReadResult read =
        mirelle::readProject({reinterpret_cast<const char*>(data), size}, first);
    if (read.status == mirelle::ReadStatus::Damaged)
        checkMessage(read);
    if (read.status == mirelle::ReadStatus::Ok) {
        const std::string fault = mirelle::testsupport::roundTripFaultAfterReading(first, second);
        if (!fault.empty())
            broken("round trip broken: " + fault);
        checkGeneration(first);
    }
    makeFresh(first, fresh);
    makeFresh(second, fresh);
    return 0;
}
