#pragma once
// Application and log settings of one project, fields in their declared order.

#include "records.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

namespace mirelle {

// The game window's caption of a new project, and what an emptied caption box turns into.
inline constexpr const char* DefaultWindowCaption = "CVN Application";

struct AppSettingsRec {
    Int16 ScreenPropsWidth = 0;
    Int16 ScreenPropsHeight = 0;
    Int16 ScreenPropsBPP = 0;
    Int16 SplashScreenWidth = 0;
    Int16 SplashScreenHeight = 0;
    Int16 SplashScreenBPP = 0;
    Int16 ScreenType = 0; // 1 fullscreen, 2 windowed
    Int16 SplashTimer = 0;
    Int16 ScreenFPS = 0;
    Int32 SoundMix = 0; // the one 32-bit integer of a project
    Int16 SoundChannels = 0;
    Int16 SplashImagePropsRed = 0;
    Int16 SplashImagePropsGreen = 0;
    Int16 SplashImagePropsBlue = 0;
    Int16 Log = 0;
    Int16 Splash = 0;
    std::string WindowPropsCaption;
    std::string WindowPropsIcon;
    std::string SplashImagePropsPath;
    std::string LogPath;
    Int16 ScreenEngineUse = 0;
    std::string RootFolder;

    bool operator==(const AppSettingsRec&) const = default;
};

struct CustomFilterRec {
    bool InUse = false;
    std::string Name;

    bool operator==(const CustomFilterRec&) const = default;
};

inline constexpr int TypeFilterSize = 7;
inline constexpr int FileFilterSize = 11;
inline constexpr int CustomFilterSlots = 51; // slots 0 to 50
inline constexpr int CustomFilterLimit = 50; // so one slot is always free

// How many boxes of a type or file filter are ticked, as the filter dialogs count on closing.
inline Int16 tickedCount(std::span<const Int16> filter) {
    return static_cast<Int16>(std::count(filter.begin(), filter.end(), 1));
}

struct LogSettingsRec {
    Int16 CustomFilterCount = 0;
    Int16 TypeFilterCount = 0;
    Int16 FileFilterCount = 0;
    std::array<Int16, TypeFilterSize> TypeFilter{};
    std::array<Int16, FileFilterSize> FileFilter{};
    std::vector<CustomFilterRec> CustomFilter = std::vector<CustomFilterRec>(CustomFilterSlots);

    bool operator==(const LogSettingsRec&) const = default;
};

// Message prefixes that log.cfg writes for each ticked type filter; each ends with a blank.
inline const std::array<std::string, TypeFilterSize> LogTypePrefixes = {
    "Application: ", "System: ",         "@App Status: ", "@System Status: ",
    "&App Status: ", "&System Status: ", "!DEBUG!: ",
};

// Captions of the type filter check boxes, by index.
inline const std::array<std::string, TypeFilterSize> LogTypeCaptions = {
    "ERR_OK_APP",     "ERR_OK_SYS",     "ERR_STATUS_APP", "ERR_STATUS_SYS",
    "ERR_COMMON_APP", "ERR_COMMON_SYS", "ERR_DEBUG",
};

// Source file names under which the engine reports each module's messages, by index.
inline const std::array<std::string, FileFilterSize> EngineSourceFiles = {
    "CVNApplication.cpp",  "CVNButtonManager.cpp", "CVNCursorManager.cpp", "CVNImageManager.cpp",
    "CVNSceneManager.cpp", "CVNSoundManager.cpp",  "CVNSpriteManager.cpp", "CVNTextManager.cpp",
    "CVNTileManager.cpp",  "CVNTimerManager.cpp",  "CVNVideo.cpp",
};

// Captions of the file filter check boxes, naming the engine modules in index order.
inline const std::array<std::string, FileFilterSize> EngineModuleCaptions = {
    "Application",   "Button Manager", "Cursor Manager", "Image Manager",
    "Scene Manager", "Sound Manager",  "Sprite Manager", "Text Manager",
    "Tile Manager",  "Timer Manager",  "Video",
};

} // namespace mirelle
