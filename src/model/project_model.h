#pragma once
// One project in memory: the nine tables, the project-wide values, the settings
// and the nine ordered object lists.

#include "category.h"
#include "object_list.h"
#include "records.h"
#include "settings.h"

#include <array>
#include <string>
#include <vector>

namespace mirelle {

struct Project {
    std::vector<ButtonRec> Buttons = std::vector<ButtonRec>(slotsOf(Category::Buttons));
    std::vector<ImageRec> Images = std::vector<ImageRec>(slotsOf(Category::Images));
    std::vector<CursorRec> Cursors = std::vector<CursorRec>(slotsOf(Category::Cursors));
    std::vector<TextRec> Texts = std::vector<TextRec>(slotsOf(Category::Texts));
    std::vector<FontRec> Fonts = std::vector<FontRec>(slotsOf(Category::Fonts));
    std::vector<MusicRec> Music = std::vector<MusicRec>(slotsOf(Category::Music));
    std::vector<SFXRec> SFX = std::vector<SFXRec>(slotsOf(Category::SFX));
    std::vector<SpriteRec> Sprites = std::vector<SpriteRec>(slotsOf(Category::Sprites));
    std::vector<SceneRec> Scenes = std::vector<SceneRec>(slotsOf(Category::Scenes));

    bool ProjectOpen = false;
    std::string ProjectName;
    std::string ProjectPath;
    std::string OutputFolder;
    std::string DataSubfolder; // lives in memory only, set by Generate Data As
    // Whether the project holds changes its file does not. The core keeps no history, so
    // it cannot tell and assumes so; the editor's undo history keeps it exact.
    bool UnsavedChanges = true;
    Int16 NewObjectCounter = 0;
    Int16 EditIndex = 0;
    Int16 EditAnimIndex = 0;

    AppSettingsRec AppSettings;
    LogSettingsRec LogSettings;

    // Indexed by tab number 2 to 10; entries 0, 1 unused.
    std::array<ObjectList, 11> Lists;

    ObjectList& list(Category c) { return Lists[tabOf(c)]; }
    const ObjectList& list(Category c) const { return Lists[tabOf(c)]; }

    bool operator==(const Project&) const = default;
};

// Calls f with the category's table (a std::vector of its records) and returns what f returns.
// Works on a const Project too.
template <class P, class F> decltype(auto) visitTable(P& p, Category c, F&& f) {
    switch (c) {
    case Category::Buttons:
        return f(p.Buttons);
    case Category::Cursors:
        return f(p.Cursors);
    case Category::Images:
        return f(p.Images);
    case Category::Texts:
        return f(p.Texts);
    case Category::Fonts:
        return f(p.Fonts);
    case Category::Music:
        return f(p.Music);
    case Category::SFX:
        return f(p.SFX);
    case Category::Sprites:
        return f(p.Sprites);
    case Category::Scenes:
        return f(p.Scenes);
    }
    return f(p.Buttons);
}

// The slot header (InUse, IsNew, ID) of any object record.
SlotHeader& headerOf(Project& p, Category c, int slot);
const SlotHeader& headerOf(const Project& p, Category c, int slot);

// The folder of the project's file with its trailing separator, where the file dialogs
// open; empty while the project has no file.
std::string projectFolder(const Project& p);

// Empties every table, the log filters and the custom filters; texts keep their old values.
void InitData(Project& p);

// The New command's reset of the application settings (RootFolder is kept).
void resetAppSettingsForNew(AppSettingsRec& app);

// No splash screen: Splash 0, its numbers 0 and its image "null".
void resetSplash(AppSettingsRec& app);

} // namespace mirelle
