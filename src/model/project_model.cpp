#include "project_model.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace mirelle {

namespace {

template <class Table> void clearFlags(Table& t) {
    for (auto& r : t) {
        r.IsNew = false;
        r.InUse = false;
    }
}

// Every frame entry of an animation made free. Two million of them in a full project: the
// flags are cleared a word at a time (an entry is four bytes, the flag its first), which the
// compiler turns into a few vector operations per animation.
void freeFrames(FrameSlots& frames) {
    static_assert(sizeof(FrameRec) == sizeof(std::uint32_t) && offsetof(FrameRec, InUse) == 0);
    static_assert(std::endian::native == std::endian::little);
    auto* bytes = reinterpret_cast<unsigned char*>(frames.data());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        std::uint32_t word;
        std::memcpy(&word, bytes + i * sizeof word, sizeof word);
        word &= ~std::uint32_t{0xFF};
        std::memcpy(bytes + i * sizeof word, &word, sizeof word);
    }
}

} // namespace

SlotHeader& headerOf(Project& p, Category c, int slot) {
    return visitTable(p, c, [slot](auto& t) -> SlotHeader& { return t.at(slot); });
}

const SlotHeader& headerOf(const Project& p, Category c, int slot) {
    return visitTable(p, c, [slot](const auto& t) -> const SlotHeader& { return t.at(slot); });
}

std::string projectFolder(const Project& p) {
    const auto cut = p.ProjectPath.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : p.ProjectPath.substr(0, cut + 1);
}

void InitData(Project& p) {
    clearFlags(p.Buttons);
    for (auto& s : p.Sprites) {
        s.IsNew = false;
        s.InUse = false;
        // Slots that never had memory of their own are free already.
        if (!s.Animations.held())
            continue;
        for (auto& a : s.Animations) {
            a.IsNew = false;
            a.InUse = false;
            freeFrames(a.Frames);
        }
    }
    clearFlags(p.Cursors);
    clearFlags(p.Images);
    clearFlags(p.Texts);
    clearFlags(p.Music);
    clearFlags(p.SFX);
    clearFlags(p.Fonts);
    for (auto& s : p.Scenes) {
        s.IsNew = false;
        s.InUse = false;
        if (!s.Layers.held())
            continue;
        for (auto& l : s.Layers)
            l.InUse = false;
    }
    auto& log = p.LogSettings;
    log.CustomFilterCount = 0;
    log.TypeFilterCount = 0;
    log.FileFilterCount = 0;
    log.TypeFilter.fill(0);
    log.FileFilter.fill(0);
    for (auto& f : log.CustomFilter)
        f.InUse = false;
}

void resetAppSettingsForNew(AppSettingsRec& a) {
    a.WindowPropsCaption = DefaultWindowCaption;
    a.WindowPropsIcon = "null";
    a.LogPath = "null";
    a.ScreenType = 1;
    a.ScreenPropsWidth = 0;
    a.ScreenPropsHeight = 0;
    a.ScreenPropsBPP = 0;
    a.ScreenFPS = 0;
    a.ScreenEngineUse = 0;
    a.SoundMix = 0;
    a.SoundChannels = 0;
    a.Log = 0;
    resetSplash(a);
}

void resetSplash(AppSettingsRec& a) {
    a.Splash = 0;
    a.SplashScreenWidth = 0;
    a.SplashScreenHeight = 0;
    a.SplashScreenBPP = 0;
    a.SplashTimer = 0;
    a.SplashImagePropsRed = 0;
    a.SplashImagePropsGreen = 0;
    a.SplashImagePropsBlue = 0;
    a.SplashImagePropsPath = "null";
}

} // namespace mirelle
