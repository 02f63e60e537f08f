#pragma once
// The quick-statistics texts of the main window and of the sprite editor's animation panel,
// worked out from a record. A label whose text is nullopt keeps what it shows (an unknown
// state, orientation or type).

#include "project_model.h"

#include <optional>
#include <string>
#include <vector>

namespace mirelle {

struct StatText {
    std::string label; // object name of the label
    std::optional<std::string> text;

    bool operator==(const StatText&) const = default;
};

using StatTexts = std::vector<StatText>;

StatTexts buttonStats(const ButtonRec& r);
StatTexts cursorStats(const CursorRec& r);
StatTexts imageStats(const ImageRec& r);
StatTexts textStats(const TextRec& r);
StatTexts fontStats(const FontRec& r);
StatTexts musicStats(const MusicRec& r);
StatTexts sfxStats(const SFXRec& r);
StatTexts spriteStats(const SpriteRec& r);
StatTexts sceneStats(const SceneRec& r);
StatTexts appStats(const AppSettingsRec& a);
StatTexts animStats(const AnimationRec& r);

// The statistics of the object in the category's slot.
StatTexts objectStats(const Project& p, Category c, int slot);

// A statistics label and the caption it is created with.
struct StatLabel {
    const char* name;
    const char* initial;
};

// What a category's page holds: its tab caption, the frames' names and captions and the
// statistics labels in the order they are laid out.
struct CategoryPage {
    Category category;
    const char* tabCaption;
    const char* objectsFrame;
    const char* objectsCaption;
    const char* statsFrame;
    const char* statsCaption;
    std::vector<StatLabel> labels;
};

const std::vector<CategoryPage>& categoryPages(); // tabs 2 to 10 in order
const std::vector<StatLabel>& appStatLabels();
const std::vector<StatLabel>& animStatLabels(); // the sprite editor's animation panel

} // namespace mirelle
