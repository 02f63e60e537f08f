// Feeds arbitrary bytes to the project file reader. Whatever reads without a fault must write
// again, read back to the same project and write byte-identical a second time.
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
    for (auto& list : p.Lists)
        list.clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Project fresh;
    static Project first, second;
    const std::string fault = mirelle::testsupport::roundTripFault(
        {reinterpret_cast<const char*>(data), size}, first, second);
    if (!fault.empty()) {
        std::fprintf(stderr, "round trip broken: %s\n", fault.c_str());
        std::abort();
    }
    makeFresh(first, fresh);
    makeFresh(second, fresh);
    return 0;
}
