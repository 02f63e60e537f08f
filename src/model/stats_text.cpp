/*
 * Turns records into lists that pair a label's name with the text it should show. objectStats
 * picks the builder for a category, and the builders join a caption to a formatted value through
 * the small helpers at the top. The tables at the end give the same label names with their
 * starting captions, so a name changed in a builder must be changed in its table too, or the text
 * no longer finds its label. The builders keep no state; the tables are constants built on first
 * use.
 */
#include "stats_text.h"

#include "button_rules.h"
#include "number_form.h"

namespace mirelle {

namespace {

// Text fields holding this word count as not set. The comparisons are between a std::string and
// this pointer, so they compare characters, and an empty field counts as set.
constexpr const char* Null = "null";

// Positions, colours and sizes of most records go through numberForm here, while sprites and
// scenes use plain. The choice belongs to the label: swapping one helper for the other can change
// how its number is written.
std::string str(const std::string& prefix, Int32 v) {
    return prefix + numberForm(v);
}

std::string plain(const std::string& prefix, Int32 v) {
    return prefix + plainForm(v);
}

// For integer flags the callers pass a comparison with 1, so a stored 2 or -1 reads NO just as 0
// does.
std::string yesNo(const std::string& prefix, bool yes) {
    return prefix + (yes ? "YES" : "NO");
}

std::string enabled(const std::string& prefix, bool on) {
    return prefix + (on ? "ENABLED" : "DISABLED");
}

// The prefix followed by the value, or the prefix alone when the value is "null".
std::string unlessNull(const std::string& prefix, const std::string& value) {
    // With the prefix "Font: ", the value "null" gives "Font: " and "a.ttf" gives "Font: a.ttf".
    // The space at the end of the prefix stays in both cases.
    return value == Null ? prefix : prefix + value;
}

// The state comes from currentState, and its empty result is passed on. The label's entry then
// still stands in the list buttonStats returns, only without a text.
std::optional<std::string> buttonState(const ButtonRec& r) {
    const auto state = currentState(r);
    if (!state)
        return std::nullopt;
    switch (*state) {
    case ButtonState::Disabled:
        return "Button State: DISABLED";
    case ButtonState::Down:
        return "Button State: DOWN";
    case ButtonState::Up:
        return "Button State: UP";
    case ButtonState::Over:
        return "Button State: OVER";
    }
    // Reached only by a value that matches no case. Leaving out a default lets a compiler warn
    // when ButtonState gains a member that has no text here.
    return std::nullopt;
}

// Codes count from 1 here, so 0 is as unknown as 6 and both give nullopt.
std::optional<std::string> cursorOrientation(Int16 orient) {
    switch (orient) {
    case 1:
        return "Cursor Orientation: CENTER";
    case 2:
        return "Cursor Orientation: LOWER-LEFT";
    case 3:
        return "Cursor Orientation: LOWER-RIGHT";
    case 4:
        return "Cursor Orientation: UPPER-RIGHT";
    case 5:
        return "Cursor Orientation: UPPER-LEFT";
    default:
        return std::nullopt;
    }
}

// Unlike the cursor orientation, 0 is a valid code and means NORMAL; 3 or -1 gives nullopt.
std::optional<std::string> textType(Int16 type) {
    switch (type) {
    case 0:
        return "Text Type: NORMAL";
    case 1:
        return "Text Type: INPUT";
    case 2:
        return "Text Type: SELECT";
    default:
        return std::nullopt;
    }
}

// Music and sound effects share this builder because their records have the same four fields. The
// kind becomes the middle of each label name: "Music" gives lblMusicStatsVol and "SFX" gives
// lblSFXStatsVol. It must match the names in categoryPages letter for letter, capitals included.
StatTexts soundStats(const SoundRec& r, const std::string& kind, const std::string& pathPrefix) {
    return {
        {"lbl" + kind + "StatsPath", unlessNull(pathPrefix, r.Path)},
        {"lbl" + kind + "StatsVol", str("Default Volume: ", r.DefaultVolume)},
        {"lbl" + kind + "StatsPan", str("Default Pan: ", r.DefaultPan)},
        {"lbl" + kind + "StatsPriority", str("Default Priority: ", r.DefaultPriority)},
    };
}

} // namespace

StatTexts buttonStats(const ButtonRec& r) {
    // One sound that is set is enough for YES; NO needs all four fields to be "null".
    const bool sounds =
        r.SoundUp != Null || r.SoundDown != Null || r.SoundOver != Null || r.SoundDisabled != Null;
    return {
        {"lblButtonStatsPosX", str("Button X: ", r.X)},
        {"lblButtonStatsPosY", str("Button Y: ", r.Y)},
        {"lblButtonStatsState", buttonState(r)},
        {"lblButtonStatsVisible", yesNo("Button Visible: ", r.Visible == 1)},
        {"lblButtonStatsCaption", yesNo("Has Caption: ", r.Caption != Null)},
        {"lblButtonStatsSound", yesNo("Has Sounds: ", sounds)},
        {"lblButtonStatsCursor", yesNo("Has Cursor: ", r.Cursor != Null)},
        {"lblButtonStatsIcon", yesNo("Has Icon: ", r.Icon != Null)},
    };
}

// An orientation outside 1 to 5 leaves the first entry without a text, while the image entry has
// one in every case.
StatTexts cursorStats(const CursorRec& r) {
    return {
        {"lblCursorStatsOrientation", cursorOrientation(r.Orient)},
        {"lblCursorStatsImage", "Cursor Image: " + r.Image},
    };
}

// The path is shown without a prefix because its caption sits on a label of its own,
// lblImageStatsPathTop, which keeps its starting text and gets no entry here. A "null" path gives
// an empty text and not nullopt: an empty text clears the path of the image shown before, while
// nullopt would leave it standing.
StatTexts imageStats(const ImageRec& r) {
    return {
        {"lblImageStatsPathBottom", r.Path == Null ? std::string() : r.Path},
        {"lblImageStatsTransR", str("Transparent R: ", r.Red)},
        {"lblImageStatsTransG", str("Transparent G: ", r.Green)},
        {"lblImageStatsTransB", str("Transparent B: ", r.Blue)},
        {"lblImageStatsAlpha", str("Alpha Value: ", r.Alpha)},
        {"lblImageStatsWidth", str("Img Width: ", r.CellWidth)},
        {"lblImageStatsHeight", str("Img Height: ", r.CellHeight)},
        {"lblImageStatsPosX", str("Image X: ", r.PositionX)},
        {"lblImageStatsPosY", str("Image Y: ", r.PositionY)},
        {"lblImageStatsBound", yesNo("Is Bound: ", r.Bound == 1)},
        {"lblImageStatsVisible", yesNo("Is Visible: ", r.Visible == 1)},
    };
}

// The type is the one entry that can come without a text. A font of "null" still gives the bare
// caption, so the font of a previously shown record does not linger.
StatTexts textStats(const TextRec& r) {
    return {
        {"lblTextStatsFont", unlessNull("Font: ", r.FontID)},
        {"lblTextStatsPosX", str("Text X: ", r.X)},
        {"lblTextStatsPosY", str("Text Y: ", r.Y)},
        {"lblTextStatsCenter", yesNo("Text Centered: ", r.Center == 1)},
        {"lblTextStatsVisible", yesNo("Text Visible: ", r.Visible == 1)},
        {"lblTextStatsPoint", str("Text Point: ", r.Point)},
        {"lblTextStatsDelay", str("Text Delay: ", r.Delay)},
        {"lblTextStatsDelayRepeat", yesNo("Repeat On: ", r.Repeat == 1)},
        {"lblTextStatsClipW", str("Clip Width: ", r.ClipWidth)},
        {"lblTextStatsClipH", str("Clip Height: ", r.ClipHeight)},
        {"lblTextStatsType", textType(r.Type)},
    };
}

// The outer braces build the list and the inner pair its single entry, so a second label would go
// beside the inner pair.
StatTexts fontStats(const FontRec& r) {
    return {{"lblFontStatsPath", unlessNull("Font Path: ", r.Path)}};
}

StatTexts musicStats(const MusicRec& r) {
    return soundStats(r, "Music", "Music Path: ");
}

StatTexts sfxStats(const SFXRec& r) {
    return soundStats(r, "SFX", "SFX Path: ");
}

// An unset image or animation gives the caption without a space at its end, exactly as
// categoryPages starts these two labels. unlessNull would leave that space in, which is why the
// test is written out here.
StatTexts spriteStats(const SpriteRec& r) {
    return {
        {"lblSpriteStatsImg", r.Image == Null ? "Sprite Image:" : "Sprite Image: " + r.Image},
        {"lblSpriteStatsCurrAnim",
         r.CurrentAnim == Null ? "Current Animation:" : "Current Animation: " + r.CurrentAnim},
        {"lblSpriteStatsPosX", plain("Sprite X: ", r.PositionX)},
        {"lblSpriteStatsPosY", plain("Sprite Y: ", r.PositionY)},
        {"lblSpriteStatsVisible", yesNo("Is Visible: ", r.Visible == 1)},
        {"lblSpriteStatsNumAnims", plain("# of Anims: ", r.AnimCount)},
    };
}

// The layer count is taken from the record's LayerCount field; no layers are counted here.
StatTexts sceneStats(const SceneRec& r) {
    return {
        {"lblSceneStatsNumLayers", plain("# of Layers: ", r.LayerCount)},
        {"lblSceneStatsMouse", yesNo("Show Mouse: ", r.ShowCursor == 1)},
        {"lblSceneStatsMusic", yesNo("Stop Music: ", r.StopMusic == 1)},
    };
}

// These texts belong to the labels of animStatLabels and are not reached through objectStats. A
// default frame of -1 means none and changes the caption as well, giving "Def Frame: NONE", while
// 0 is an ordinary frame number and is printed. The direction has no unknown case: 1 reads FORWARD
// and every other value REVERSE.
StatTexts animStats(const AnimationRec& r) {
    return {
        {"lblSpriteAnimStatsFrames", str("# of Frames: ", r.FrameCount)},
        {"lblSpriteAnimStatsFDelay", str("Frame Delay: ", r.DelaysFrame)},
        {"lblSpriteAnimStatsADelay", str("Anim Delay: ", r.DelaysAnim)},
        {"lblSpriteAnimStatsDefFrame",
         r.DefaultFrame == -1 ? "Def Frame: NONE" : str("Default Frame: ", r.DefaultFrame)},
        {"lblSpriteAnimStatsRepeat", yesNo("Repeating: ", r.Repeat == 1)},
        {"lblSpriteAnimStatsPlay", yesNo("Playing: ", r.Play == 1)},
        {"lblSpriteAnimStatsDir",
         r.Direction == 1 ? "Anim Direction: FORWARD" : "Anim Direction: REVERSE"},
    };
}

StatTexts appStats(const AppSettingsRec& a) {
    // Starts without a value, so a screen type other than 1 or 2 reaches the list as nullopt.
    std::optional<std::string> screenType;
    if (a.ScreenType == 1)
        screenType = "Screen Type: FULLSCREEN";
    else if (a.ScreenType == 2)
        screenType = "Screen Type: WINDOWED";
    // The screen type comes first here but second in appStatLabels, so texts must be matched to
    // labels by name and never by position.
    return {
        {"lblAppStatsScreenType", screenType},
        {"lblAppStatsCaption", "Window Caption: " + a.WindowPropsCaption},
        {"lblAppStatsScreenWidth", str("Screen Width: ", a.ScreenPropsWidth)},
        {"lblAppStatsScreenHeight", str("Screen Height: ", a.ScreenPropsHeight)},
        {"lblAppStatsScreenBPP", str("Screen Depth: ", a.ScreenPropsBPP)},
        {"lblAppStatsFPS", str("Framerate: ", a.ScreenFPS)},
        {"lblAppStatsMixRate", str("Mixrate: ", a.SoundMix)},
        {"lblAppStatsNumChannels", str("# Channels: ", a.SoundChannels)},
        {"lblAppStatsLogOn", enabled("Error Logging: ", a.Log == 1)},
        {"lblAppStatsTileEngOn", enabled("Tile Engine: ", a.ScreenEngineUse == 1)},
        {"lblAppStatsSplashOn", enabled("Splash Screen: ", a.Splash == 1)},
    };
}

// The slot counts within the category's own list, so the same number means a different object
// under another category. The lookup uses at(), which in the standard containers throws
// std::out_of_range for a slot that does not exist, so the slot must be valid when this is called.
StatTexts objectStats(const Project& p, Category c, int slot) {
    switch (c) {
    case Category::Buttons:
        return buttonStats(p.Buttons.at(slot));
    case Category::Cursors:
        return cursorStats(p.Cursors.at(slot));
    case Category::Images:
        return imageStats(p.Images.at(slot));
    case Category::Texts:
        return textStats(p.Texts.at(slot));
    case Category::Fonts:
        return fontStats(p.Fonts.at(slot));
    case Category::Music:
        return musicStats(p.Music.at(slot));
    case Category::SFX:
        return sfxStats(p.SFX.at(slot));
    case Category::Sprites:
        return spriteStats(p.Sprites.at(slot));
    case Category::Scenes:
        return sceneStats(p.Scenes.at(slot));
    }
    // A category without a case gives an empty list, which changes no label. A new category needs
    // a case above and a page in categoryPages.
    return {};
}

// Built on the first call and kept until the program ends, so callers may hold on to the reference
// and to the string pointers, which point at literals.
const std::vector<CategoryPage>& categoryPages() {
    // The rows are filled by position: category, tab caption, name and caption of the objects
    // frame, name and caption of the statistics frame, then the labels. Five of these are plain
    // strings in a row, so the compiler would not notice two of them swapped. Moving a row moves
    // its tab, and moving a label changes the layout.
    static const std::vector<CategoryPage> pages = {
        {Category::Buttons,
         "Button Data",
         "frmButtonObjects",
         "Button Objects",
         "fraButtonStats",
         "Button Quick Stats",
         {{"lblButtonStatsPosX", "Button X: "},
          {"lblButtonStatsPosY", "Button Y: "},
          {"lblButtonStatsState", "Button State: "},
          {"lblButtonStatsVisible", "Button Visible: "},
          {"lblButtonStatsCaption", "Has Caption: "},
          {"lblButtonStatsSound", "Has Sounds: "},
          {"lblButtonStatsCursor", "Has Cursor: "},
          {"lblButtonStatsIcon", "Has Icon: "}}},
        {Category::Cursors,
         "Cursor Data",
         "frmCursorObjects",
         "Cursor Objects",
         "fraCursorStats",
         "Cursor Quick Stats",
         {{"lblCursorStatsOrientation", "Cursor Orientation: "},
          {"lblCursorStatsImage", "Cursor Image: "}}},
        {Category::Images,
         "Image Data",
         "fraImageObjects",
         "Image Objects",
         "fraImageStats",
         "Image Quick Stats",
         {{"lblImageStatsPathTop", "Image Path:"},
          {"lblImageStatsPathBottom", ""},
          {"lblImageStatsTransR", "Transparent R: "},
          {"lblImageStatsTransG", "Transparent G: "},
          {"lblImageStatsTransB", "Transparent B: "},
          {"lblImageStatsAlpha", "Alpha Value: "},
          {"lblImageStatsWidth", "Img Width: "},
          {"lblImageStatsHeight", "Img Height: "},
          {"lblImageStatsPosX", "Image X: "},
          {"lblImageStatsPosY", "Image Y: "},
          {"lblImageStatsBound", "Is Bound: "},
          {"lblImageStatsVisible", "Is Visible: "}}},
        {Category::Texts,
         "Text Data",
         "fraTextObjects",
         "Text Objects",
         "fraTextStats",
         "Text Quick Stats",
         {{"lblTextStatsFont", "Font: "},
          {"lblTextStatsPosX", "Text X: "},
          {"lblTextStatsPosY", "Text Y: "},
          {"lblTextStatsCenter", "Text Centered: "},
          {"lblTextStatsVisible", "Text Visible: "},
          {"lblTextStatsPoint", "Text Point: "},
          {"lblTextStatsDelay", "Delay: "},
          {"lblTextStatsDelayRepeat", "Repeat On: "},
          {"lblTextStatsClipW", "Clip Width: "},
          {"lblTextStatsClipH", "Clip Height: "},
          {"lblTextStatsType", "Text Type: "}}},
        {Category::Fonts,
         "Font Data",
         "fraFontObjects",
         "Font Objects",
         "fraFontStats",
         "Font Quick Stats",
         {{"lblFontStatsPath", "Font Path: "}}},
        {Category::Music,
         "Music Data",
         "fraMusicObjects",
         "Music Objects",
         "fraMusicStats",
         "Music Quick Stats",
         {{"lblMusicStatsPath", "Music Path: "},
          {"lblMusicStatsVol", "Default Volume: "},
          {"lblMusicStatsPan", "Default Pan: "},
          {"lblMusicStatsPriority", "Default Priority: "}}},
        {Category::SFX,
         "SFX Data",
         "fraSFXObjects",
         "SFX Objects",
         "fraSFXStats",
         "SFX Quick Stats",
         {{"lblSFXStatsPath", "SFX Path: "},
          {"lblSFXStatsVol", "Default Volume: "},
          {"lblSFXStatsPan", "Default Pan: "},
          {"lblSFXStatsPriority", "Default Priority: "}}},
        {Category::Sprites,
         "Sprite Data",
         "fraSpriteObjects",
         "Sprite Objects",
         "fraSpriteStats",
         "Sprite Quick Stats",
         {{"lblSpriteStatsImg", "Sprite Image:"},
          {"lblSpriteStatsCurrAnim", "Current Animation:"},
          {"lblSpriteStatsPosX", "Sprite X: "},
          {"lblSpriteStatsPosY", "Sprite Y: "},
          {"lblSpriteStatsVisible", "Is Visible: "},
          {"lblSpriteStatsNumAnims", "# of Anims: "}}},
        {Category::Scenes,
         "Scene Data",
         "fraSceneObjects",
         "Scene Objects",
         "fraSceneStats",
         "Scene Quick Stats",
         {{"lblSceneStatsNumLayers", "# of Layers: "},
          {"lblSceneStatsMouse", "Show Mouse: "},
          {"lblSceneStatsMusic", "Stop Music: "}}},
    };
    return pages;
}

// The labels of appStats with the captions they show until a text arrives. A record with an
// unknown screen type brings none, so that label goes on showing its starting caption.
const std::vector<StatLabel>& appStatLabels() {
    static const std::vector<StatLabel> labels = {
        {"lblAppStatsCaption", "Window Caption: "},
        {"lblAppStatsScreenType", "Screen Type: FULLSCREEN "},
        {"lblAppStatsScreenWidth", "Screen Width: "},
        {"lblAppStatsScreenHeight", "Screen Height: "},
        {"lblAppStatsScreenBPP", "Screen Depth: "},
        {"lblAppStatsFPS", "Framerate: 0"},
        {"lblAppStatsMixRate", "Mix Rate: "},
        {"lblAppStatsNumChannels", "# Channels: "},
        {"lblAppStatsLogOn", "Error Logging: "},
        {"lblAppStatsTileEngOn", "Tile Engine: "},
        {"lblAppStatsSplashOn", "Splash Screen: "},
    };
    return labels;
}

// Names the same seven labels as animStats, in the same order. A label added to one list has to be
// added to the other, or it either never changes or has nowhere to show its text.
const std::vector<StatLabel>& animStatLabels() {
    static const std::vector<StatLabel> labels = {
        {"lblSpriteAnimStatsFrames", "# of Frames: "},
        {"lblSpriteAnimStatsFDelay", "Frame Delay: "},
        {"lblSpriteAnimStatsADelay", "Anim Delay: "},
        {"lblSpriteAnimStatsDefFrame", "Default Frame: "},
        {"lblSpriteAnimStatsRepeat", "Repeat: "},
        {"lblSpriteAnimStatsPlay", "Playing: "},
        {"lblSpriteAnimStatsDir", "Anim Direction: "},
    };
    return labels;
}

} // namespace mirelle
