// Every control of the button, image, cursor, text, font, music, sound-effect and sprite
// editors, checked
// against one table per editor: object name, kind, frame caption, caption or labels,
// character limit, the 255 cap, and what a freshly added object shows and holds. Each editor
// is opened the way a user opens it: Add Object and Edit Properties in the main window, with
// the checks made while it runs modal and Escape closing it.

#include "model/project_model.h"
#include "model/scripted_prompts.h"
#include "ui/main/main_window.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <array>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace mirelle;

namespace {

// Decides which widget class a control must have and how its shown value is read in
// EveryControlOfAFreshObject. Only Box rows take part in the typing test.
enum class Kind { Box, Picker, Check, Option, Content };
// With Cap255 a typed 300 turns into 255. Point does not cap at 255; it changes what an emptied
// box falls back to, which is 12 instead of 0.
enum class Limit { None, Cap255, Point }; // numeric rule of a box; None also for text boxes

// Has to be negative: the typing test takes a positive maxChars as the exact length left after
// typing too much, and zero as the sign of a text box.
constexpr int Unlimited = -1; // no character limit
constexpr int NotNumeric = 0;

using Field = std::function<std::string(const Project&, int slot)>;

// One row of an editor's table. Rows are filled by position, so a new member in the middle shifts
// the values of each row and helper below.
struct Control {
    const char* name;
    Kind kind;
    const char* frame;               // caption of the frame that holds it
    std::vector<const char*> labels; // labels beside a box, or the caption of a check/option
    int maxChars;                    // NotNumeric for text boxes
    Limit limit;
    const char* shown; // text shown, or "1"/"0" for a check box or option
    // Reads the stored value from the project as text, whatever its type. It may be empty, and
    // then the stored value is not checked.
    Field field;
    // Also tells the typing test which text boxes are ID boxes: those with "Enter_ID" here. Other
    // text boxes are handled as paths.
    const char* stored; // field value of a freshly opened object
};

// The expectations for one editor window. namedFrames may stay empty, as each control still names
// the caption of the frame around it; the list adds a check of the frames' own object names.
struct Editor {
    Category category;
    const char* window;
    const char* caption;
    std::vector<std::pair<const char*, const char*>> namedFrames; // object name, caption
    std::vector<Control> controls;
};

// Makes a reader for a text field from two member pointers, the project's table and the record's
// field. B is deduced apart from R because &ImageRec::ID has the type of the class that declares
// ID, which may be a base of the record. The pointers are captured by value, so the reader can
// outlive this call, and it looks the record up anew each time.
template <class R, class B> Field text(std::vector<R> Project::*table, std::string B::*f) {
    return [=](const Project& p, int s) { return (p.*table)[s].*f; };
}
// The same for a 16-bit number, turned into decimal text so that each stored value can be compared
// with a string from the table.
template <class R, class B> Field number(std::vector<R> Project::*table, Int16 B::*f) {
    return [=](const Project& p, int s) { return std::to_string((p.*table)[s].*f); };
}

// Each table is a local static, built on the first call and kept until the program ends. The tests
// can therefore hold plain references and pointers to it, and no table depends on the order in
// which global objects are set up.
const Editor& imageEditor() {
    static const Editor e = [] {
        // Binds the table once so that a row names only its field. The parameter is auto because
        // the class in a member pointer's type can differ from field to field.
        auto t = [](auto f) { return text(&Project::Images, f); };
        auto n = [](auto f) { return number(&Project::Images, f); };
        const char* rgb = "Image Transparency";
        // The path row shows how shown and stored may differ: the box is blank while the record
        // holds "null". Alpha starts at 255 and Visible at 1, where the other numbers start at 0.
        return Editor{Category::Images,
                      "frmImage",
                      "Image Data",
                      {{"frmImageID", "Image ID"},
                       {"frmImagePath", "Image Path"},
                       {"frmImageRGB", rgb},
                       {"frmImageCellSize", "Cell Size"},
                       {"frmImagePosition", "Position"},
                       {"frmImageProps", "Image Properties"}},
                      {
                          {"txtImageID",
                           Kind::Box,
                           "Image ID",
                           {},
                           NotNumeric,
                           Limit::None,
                           "Enter_ID",
                           t(&ImageRec::ID),
                           "Enter_ID"},
                          {"txtImagePath",
                           Kind::Box,
                           "Image Path",
                           {},
                           NotNumeric,
                           Limit::None,
                           "",
                           t(&ImageRec::Path),
                           "null"},
                          {"txtImageRed",
                           Kind::Box,
                           rgb,
                           {"Red:"},
                           3,
                           Limit::Cap255,
                           "0",
                           n(&ImageRec::Red),
                           "0"},
                          {"txtImageGreen",
                           Kind::Box,
                           rgb,
                           {"Green:"},
                           3,
                           Limit::Cap255,
                           "0",
                           n(&ImageRec::Green),
                           "0"},
                          {"txtImageBlue",
                           Kind::Box,
                           rgb,
                           {"Blue:"},
                           3,
                           Limit::Cap255,
                           "0",
                           n(&ImageRec::Blue),
                           "0"},
                          {"txtImageAlpha",
                           Kind::Box,
                           rgb,
                           {"Alpha"},
                           3,
                           Limit::Cap255,
                           "255",
                           n(&ImageRec::Alpha),
                           "255"},
                          {"txtImageCellWidth",
                           Kind::Box,
                           "Cell Size",
                           {"Width"},
                           4,
                           Limit::None,
                           "0",
                           n(&ImageRec::CellWidth),
                           "0"},
                          {"txtImageCellHeight",
                           Kind::Box,
                           "Cell Size",
                           {"Height"},
                           4,
                           Limit::None,
                           "0",
                           n(&ImageRec::CellHeight),
                           "0"},
                          {"txtImagePositionX",
                           Kind::Box,
                           "Position",
                           {"X Location"},
                           4,
                           Limit::None,
                           "0",
                           n(&ImageRec::PositionX),
                           "0"},
                          {"txtImagePositionY",
                           Kind::Box,
                           "Position",
                           {"Y Position"},
                           4,
                           Limit::None,
                           "0",
                           n(&ImageRec::PositionY),
                           "0"},
                          {"chkImageBound",
                           Kind::Check,
                           "Image Properties",
                           {"Bound"},
                           NotNumeric,
                           Limit::None,
                           "0",
                           n(&ImageRec::Bound),
                           "0"},
                          {"chkImageVisible",
                           Kind::Check,
                           "Image Properties",
                           {"Visible"},
                           NotNumeric,
                           Limit::None,
                           "1",
                           n(&ImageRec::Visible),
                           "1"},
                      }};
    }();
    return e;
}

// Most rows come from the small helpers below, which fix what a kind of control has in common and
// leave the differences as arguments.
const Editor& buttonEditor() {
    static const Editor e = [] {
        auto t = [](auto f) { return text(&Project::Buttons, f); };
        auto n = [](auto f) { return number(&Project::Buttons, f); };
        // One value serves as both the shown text and the stored number, since a fresh numeric box
        // displays exactly what the record holds.
        auto box = [&](const char* name, const char* frame, const char* label, int maxChars,
                       const char* value, Int16 ButtonRec::*f) {
            return Control{name,        Kind::Box, frame, {label}, maxChars,
                           Limit::None, value,     n(f),  value};
        };
        // A fresh picker is blank while its field reads "null", so the two values are fixed here.
        // The labels default to none because only the sound pickers share a frame and need a label
        // to tell them apart.
        auto picker = [&](const char* name, const char* frame, std::string ButtonRec::*f,
                          std::vector<const char*> labels = {}) {
            return Control{name,        Kind::Picker, frame, labels, NotNumeric,
                           Limit::None, "",           t(f),  "null"};
        };
        auto check = [&](const char* name, const char* caption, Int16 ButtonRec::*f) {
            return Control{name,        Kind::Check, "Visibilities", {caption}, NotNumeric,
                           Limit::None, "1",         n(f),           "1"};
        };
        // The options of a group write to one field, so the stored value belongs to the group and
        // not to the single option. Both type options expect "0" in Type, though only optButton is
        // checked; that is why on and stored are separate arguments.
        auto option = [&](const char* name, const char* frame, const char* caption, const char* on,
                          Int16 ButtonRec::*f, const char* stored) {
            return Control{name,        Kind::Option, frame, {caption}, NotNumeric,
                           Limit::None, on,           n(f),  stored};
        };
        const char* sounds = "Button Sounds";
        const char* cells = "Button States";
        const char* state = "Button State";
        // The character limits send these boxes down different paths of the typing test. Columns,
        // with 4, must cut "123456789" to "1234"; Rows has no limit and must show whatever number
        // was stored; the cell boxes take one character and get the lone-sign check.
        return Editor{
            Category::Buttons,
            "frmButton",
            "Button Data",
            {{"frmButtonID", "Button ID"},
             {"frmButtonPos", "Button Position"},
             {"frmButtonType", "Button Type"},
             {"frmButtonSwitch", "Template Cells"},
             {"frmButtonTemplate", "Button Template"},
             {"frmButtonIcon", "Button Icon"},
             {"frmButtonCaption", "Button Caption"},
             {"frmButtonCursor", "ButtonCursor"},
             {"frmButtonVisibilties", "Visibilities"},
             {"frmButtonSounds", sounds},
             {"frmButtonStates", cells},
             {"frmButtonState", state}},
            {
                {"txtButtonID",
                 Kind::Box,
                 "Button ID",
                 {},
                 NotNumeric,
                 Limit::None,
                 "Enter_ID",
                 t(&ButtonRec::ID),
                 "Enter_ID"},
                box("txtButtonX", "Button Position", "X", 3, "0", &ButtonRec::X),
                box("txtButtonY", "Button Position", "Y", 3, "0", &ButtonRec::Y),
                option("optButton", "Button Type", "Button", "1", &ButtonRec::Type, "0"),
                option("optHotspot", "Button Type", "Hot Spot", "0", &ButtonRec::Type, "0"),
                box("txtButtonSwitch1", "Template Cells", "Rows", Unlimited, "0", &ButtonRec::Rows),
                box("txtButtonSwitch2", "Template Cells", "Columns", 4, "0", &ButtonRec::Columns),
                picker("cmbButtonTemplate", "Button Template", &ButtonRec::Template),
                picker("cmbButtonIcon", "Button Icon", &ButtonRec::Icon),
                picker("cmbButtonCaption", "Button Caption", &ButtonRec::Caption),
                picker("cmbButtonCursor", "ButtonCursor", &ButtonRec::Cursor),
                check("chkButtonVisible", "Button", &ButtonRec::Visible),
                check("chkButtonIconVisible", "Icon", &ButtonRec::IconVisible),
                check("chkButtonCaptionVisible", "Caption", &ButtonRec::CaptionVisible),
                picker("cmbButtonSoundUp", sounds, &ButtonRec::SoundUp, {"Button Up"}),
                picker("cmbButtonSoundOver", sounds, &ButtonRec::SoundOver, {"Button Over"}),
                picker("cmbButtonSoundDown", sounds, &ButtonRec::SoundDown, {"Button Down"}),
                picker("cmbButtonSoundDisabled", sounds, &ButtonRec::SoundDisabled,
                       {"Button Disabled"}),
                box("txtButtonUp", cells, "Up", 1, "1", &ButtonRec::Up),
                box("txtButtonOver", cells, "Over", 1, "0", &ButtonRec::Over),
                box("txtButtonDown", cells, "Down", 1, "0", &ButtonRec::Down),
                box("txtButtonDisabled", cells, "Disabled", 1, "0", &ButtonRec::Disabled),
                option("optButtonUp", state, "Up", "1", &ButtonRec::State, "1"),
                option("optButtonOver", state, "Over", "0", &ButtonRec::State, "1"),
                option("optButtonDown", state, "Down", "0", &ButtonRec::State, "1"),
                option("optButtonDisabled", state, "Disabled", "0", &ButtonRec::State, "1"),
            }};
    }();
    return e;
}

// The table is built in two steps: the ID and image rows are written out, then the five
// orientation options are added, since their names are made at run time.
const Editor& cursorEditor() {
    static const Editor e = [] {
        auto orient = [](int value, const char* caption, const char* checked) {
            // A deque is needed, as push_back leaves its existing elements where they are. A
            // vector could move its strings when it grows, and the const char* held by earlier
            // rows would then point to freed memory.
            static std::deque<std::string> names; // keeps the c_str alive
            names.push_back("optCursorOrient(" + std::to_string(value) + ")");
            // The stored value is "1" in all five rows, because each reads the same Orient field
            // and a fresh cursor is centred. Only the checked state differs between them.
            return Control{names.back().c_str(),
                           Kind::Option,
                           "Cursor Orientation",
                           {caption},
                           NotNumeric,
                           Limit::None,
                           checked,
                           number(&Project::Cursors, &CursorRec::Orient),
                           "1"};
        };
        // The image row has a null field, which gives an empty std::function and makes the test
        // skip the stored value. Its null stored text must not be read, and is not, since the
        // typing test passes over pickers.
        Editor ed{Category::Cursors,
                  "frmCursor",
                  "Cursor Data",
                  {{"frmCursorID", "Cursor ID"},
                   {"frmCursorImage", "Cursor Image"},
                   {"frmCursorOrientation", "Cursor Orientation"}},
                  {
                      {"txtCursorID",
                       Kind::Box,
                       "Cursor ID",
                       {},
                       NotNumeric,
                       Limit::None,
                       "Enter_ID",
                       text(&Project::Cursors, &CursorRec::ID),
                       "Enter_ID"},
                      // The default image is the empty text; whether opening turns it into
                      // "null" is the implementation's choice, so it is checked apart.
                      {"cmbCursorImage",
                       Kind::Picker,
                       "Cursor Image",
                       {},
                       NotNumeric,
                       Limit::None,
                       "",
                       nullptr,
                       nullptr},
                  }};
        // Room for the two rows above and the five options. It only spares the vector from growing
        // and is not a limit.
        ed.controls.reserve(7);
        ed.controls.push_back(orient(1, "Center", "1"));
        ed.controls.push_back(orient(2, "Lower-left", "0"));
        ed.controls.push_back(orient(3, "Lower-right", "0"));
        ed.controls.push_back(orient(4, "Upper-right", "0"));
        ed.controls.push_back(orient(5, "Upper-left", "0"));
        return ed;
    }();
    return e;
}

// No frames are listed by object name here, so frames are checked only through the caption in each
// control's row.
const Editor& textEditor() {
    static const Editor e = [] {
        auto t = [](auto f) { return text(&Project::Texts, f); };
        auto n = [](auto f) { return number(&Project::Texts, f); };
        const char* colors = "Text Colors";
        // A colour box has two labels, its row and its column, such as "Foreground" and "R". Both
        // must be found in the frame.
        auto color = [&](const char* name, const char* row, const char* col, Int16 TextRec::*f) {
            return Control{name, Kind::Box, colors, {row, col}, 3, Limit::Cap255, "0", n(f), "0"};
        };
        // The on value is also the expected field value: a check box has a field of its own, so a
        // ticked box and a stored 1 go together.
        auto style = [&](const char* name, const char* caption, const char* on, Int16 TextRec::*f) {
            return Control{name,        Kind::Check, "Text Styles", {caption}, NotNumeric,
                           Limit::None, on,          n(f),          on};
        };
        // The three types share one field, so each row expects "0" there, whichever option is
        // checked.
        auto type = [&](const char* name, const char* caption, const char* on) {
            return Control{name,        Kind::Option, "Text Type",       {caption}, NotNumeric,
                           Limit::None, on,           n(&TextRec::Type), "0"};
        };
        // The point size combines a limit of three characters with its own fallback: "123456789"
        // is cut to "123", 300 is kept as it is, and an emptied box goes back to 12.
        return Editor{Category::Texts,
                      "frmText",
                      "Text Data",
                      {},
                      {
                          {"txtTextID",
                           Kind::Box,
                           "Text ID",
                           {},
                           NotNumeric,
                           Limit::None,
                           "Enter_ID",
                           t(&TextRec::ID),
                           "Enter_ID"},
                          {"txtTextContent",
                           Kind::Content,
                           "Text Content",
                           {},
                           NotNumeric,
                           Limit::None,
                           "",
                           t(&TextRec::Content),
                           ""},
                          {"txtTextX",
                           Kind::Box,
                           "Text Position",
                           {"X"},
                           4,
                           Limit::None,
                           "0",
                           n(&TextRec::X),
                           "0"},
                          {"txtTextY",
                           Kind::Box,
                           "Text Position",
                           {"Y"},
                           4,
                           Limit::None,
                           "0",
                           n(&TextRec::Y),
                           "0"},
                          {"txtTextClipWidth",
                           Kind::Box,
                           "Text Clip",
                           {"W"},
                           5,
                           Limit::None,
                           "0",
                           n(&TextRec::ClipWidth),
                           "0"},
                          {"txtTextClipHeight",
                           Kind::Box,
                           "Text Clip",
                           {"H"},
                           Unlimited,
                           Limit::None,
                           "0",
                           n(&TextRec::ClipHeight),
                           "0"},
                          {"chkTextCenter",
                           Kind::Check,
                           "Text Options",
                           {"Centered"},
                           NotNumeric,
                           Limit::None,
                           "0",
                           n(&TextRec::Center),
                           "0"},
                          {"chkTextVisible",
                           Kind::Check,
                           "Text Options",
                           {"Visible"},
                           NotNumeric,
                           Limit::None,
                           "1",
                           n(&TextRec::Visible),
                           "1"},
                          {"txtTextDelay",
                           Kind::Box,
                           "Text Delay",
                           {},
                           Unlimited,
                           Limit::None,
                           "0",
                           n(&TextRec::Delay),
                           "0"},
                          {"chkTextRepeat",
                           Kind::Check,
                           "Text Delay",
                           {"Repeat"},
                           NotNumeric,
                           Limit::None,
                           "0",
                           n(&TextRec::Repeat),
                           "0"},
                          {"cmbTextFontID",
                           Kind::Picker,
                           "Text Font ID",
                           {},
                           NotNumeric,
                           Limit::None,
                           "",
                           t(&TextRec::FontID),
                           "null"},
                          type("optTextType(0)", "Normal", "1"),
                          type("optTextType(1)", "Input", "0"),
                          type("optTextType(2)", "Select", "0"),
                          {"cmbTextSelect",
                           Kind::Picker,
                           "Selection Image",
                           {},
                           NotNumeric,
                           Limit::None,
                           "",
                           t(&TextRec::Select),
                           "null"},
                          color("txtTextColorsForeR", "Foreground", "R", &TextRec::ForeR),
                          color("txtTextColorsForeG", "Foreground", "G", &TextRec::ForeG),
                          color("txtTextColorsForeB", "Foreground", "B", &TextRec::ForeB),
                          color("txtTextColorsBackR", "Background", "R", &TextRec::BackR),
                          color("txtTextColorsBackG", "Background", "G", &TextRec::BackG),
                          color("txtTextColorsBackB", "Background", "B", &TextRec::BackB),
                          {"txtTextPoint",
                           Kind::Box,
                           "Text Point",
                           {},
                           3,
                           Limit::Point,
                           "12",
                           n(&TextRec::Point),
                           "12"},
                          style("chkTextStylesNormal", "Normal", "1", &TextRec::Normal),
                          style("chkTextStylesBold", "Bold", "0", &TextRec::Bold),
                          style("chkTextStylesItalic", "Italic", "0", &TextRec::Italic),
                          style("chkTextStylesUnderline", "Underline", "0", &TextRec::Underline),
                      }};
    }();
    return e;
}

// Both boxes hold text, so the typing test runs only its ID and path checks for this editor.
const Editor& fontEditor() {
    static const Editor e{Category::Fonts,
                          "frmFont",
                          "Font Data",
                          {},
                          {
                              {"txtFontID",
                               Kind::Box,
                               "Font ID",
                               {},
                               NotNumeric,
                               Limit::None,
                               "Enter_ID",
                               text(&Project::Fonts, &FontRec::ID),
                               "Enter_ID"},
                              {"txtFontPath",
                               Kind::Box,
                               "Font Path",
                               {},
                               NotNumeric,
                               Limit::None,
                               "",
                               text(&Project::Fonts, &FontRec::Path),
                               "null"},
                          }};
    return e;
}

// The music and sound-effect editors differ only in the word in names and captions.
template <class R>
Editor soundEditor(Category c, std::vector<R> Project::*table, const std::string& word) {
    // A static in a function template exists once for each record type, so music and sound effects
    // keep separate lists. The deque leaves earlier strings in place as names are added, which
    // keeps the pointers handed out by keep valid.
    static std::deque<std::string> names; // keeps the c_str alive
    // Stores a composed string for good and returns a pointer to it. It needs no capture because
    // names is static. Each call adds an entry, even for a repeated text; the callers build their
    // table only once, so the list stays short.
    auto keep = [](std::string s) {
        names.push_back(std::move(s));
        return names.back().c_str();
    };
    const char* settings = keep(word + " Default Settings");
    // Builds the object name from the word and the setting, so "SFX" and "DefaultPan" give
    // "txtSFXDefaultPan". The caption and the field are passed in, while the 255 cap and the fresh
    // value 0 are common to the settings.
    auto setting = [&](const char* name, const char* label, int chars, Int16 R::*f) {
        return Control{
            keep("txt" + word + name), Kind::Box, settings, {label}, chars, Limit::Cap255, "0",
            number(table, f),          "0"};
    };
    // The table is returned by value, but its text pointers lead to literals or to the static
    // deque, so the copy kept by the caller stays valid. Pan has the cap without a character
    // limit, a pairing that gets its own check in the typing test.
    return Editor{c,
                  keep("frm" + word),
                  keep(word + " Data"),
                  {},
                  {
                      {keep("txt" + word + "ID"),
                       Kind::Box,
                       keep(word + " ID"),
                       {},
                       NotNumeric,
                       Limit::None,
                       "Enter_ID",
                       text(table, &R::ID),
                       "Enter_ID"},
                      {keep("txt" + word + "Path"),
                       Kind::Box,
                       keep(word + " Path"),
                       {},
                       NotNumeric,
                       Limit::None,
                       "",
                       text(table, &R::Path),
                       "null"},
                      setting("DefaultVolume", "Volume", 3, &R::DefaultVolume),
                      setting("DefaultPriority", "Priority", 3, &R::DefaultPriority),
                      setting("DefaultPan", "Pan", Unlimited, &R::DefaultPan),
                  }};
}

// The static keeps the table and also ensures that soundEditor runs once for this record type.
const Editor& musicEditor() {
    static const Editor e = soundEditor(Category::Music, &Project::Music, "Music");
    return e;
}
const Editor& sfxEditor() {
    static const Editor e = soundEditor(Category::SFX, &Project::SFX, "SFX");
    return e;
}

// The sprite's own fields; its animation list and panel are checked in sprite_editor_test.
const Editor& spriteEditor() {
    // The two frame captions are held in variables because they occur both in the frame list and
    // in the control rows. The odd spellings are what the window must show, so correcting them
    // here would make the test fail.
    static const Editor e = [] {
        auto t = [](auto f) { return text(&Project::Sprites, f); };
        auto n = [](auto f) { return number(&Project::Sprites, f); };
        const char* position = "Spirite Position"; // the program's own spellings
        const char* props = "Spite Properties";
        return Editor{Category::Sprites,
                      "frmSprite",
                      "Sprite Data",
                      {{"frmSpriteID", "Sprite ID"},
                       {"frmSpriteImage", "Sprite Image"},
                       {"frmSpriteCurrentAnim", "Current Animation"},
                       {"frmSpritePosition", position},
                       {"frmSpriteProps", props},
                       {"frmSpriteAnimObjects", "Animation Objects"},
                       {"fraSpriteAnimStats", "Animation Quick Stats"}},
                      {
                          {"txtSpriteID",
                           Kind::Box,
                           "Sprite ID",
                           {},
                           NotNumeric,
                           Limit::None,
                           "Enter_ID",
                           t(&SpriteRec::ID),
                           "Enter_ID"},
                          {"cmbSpriteImage",
                           Kind::Picker,
                           "Sprite Image",
                           {},
                           NotNumeric,
                           Limit::None,
                           "",
                           t(&SpriteRec::Image),
                           "null"},
                          {"cmbSpriteCurrentAnim",
                           Kind::Picker,
                           "Current Animation",
                           {},
                           NotNumeric,
                           Limit::None,
                           "",
                           t(&SpriteRec::CurrentAnim),
                           "null"},
                          {"txtSpritePositionX",
                           Kind::Box,
                           position,
                           {"X:"},
                           4,
                           Limit::None,
                           "0",
                           n(&SpriteRec::PositionX),
                           "0"},
                          {"txtSpritePositionY",
                           Kind::Box,
                           position,
                           {"Y:"},
                           4,
                           Limit::None,
                           "0",
                           n(&SpriteRec::PositionY),
                           "0"},
                          {"chkSpritePropsVisible",
                           Kind::Check,
                           props,
                           {"Visible"},
                           NotNumeric,
                           Limit::None,
                           "1",
                           n(&SpriteRec::Visible),
                           "1"},
                      }};
    }();
    return e;
}

// Qt marks the shortcut letter of a caption with an ampersand, so "&Red:" has to be compared as
// "Red:". The argument is a copy, so the widget's own text is untouched.
QString plain(QString s) {
    return s.remove('&');
}

// Finds the nearest group box around a widget by climbing its parents, so with nested frames the
// innermost one counts. The search starts at the parent, which means a group box is never its own
// frame. Returns null when there is none, and the caller asserts on that.
QGroupBox* frameOf(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* g = qobject_cast<QGroupBox*>(p))
            return g;
    return nullptr;
}

// Replaces the box's text by typing over the selected text, as a user does; an empty text
// deletes the selection.
void typeOver(QLineEdit* box, const QString& s) {
    box->setFocus();
    // Selecting comes after taking the focus, so nothing the box does to its selection on gaining
    // focus can undo it. The first key then replaces the whole text.
    box->selectAll();
    // keyClicks with an empty string sends no keys at all and would leave the old text in place,
    // so emptying needs a key of its own.
    if (s.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, s);
}

// A new project with one freshly added object of the editor's category.
class OneNewObject {
protected:
    // Must run before edit, because it sets the table, the tab number and the slot that edit and
    // the tests rely on. Each fixture calls it from SetUp, where a failed assertion keeps the test
    // body from running.
    void start(const Editor& e) {
        window.show();
        // The name is queued before the New action is triggered, so that it is waiting when the
        // program asks for it.
        prompts.names.push_back("My Project");
        window.findChild<QAction*>("mnuNew")->trigger();
        ed = &e;
        // The category's number is also the number in control names such as "lstObjects(1)". The
        // tab strip counts from 0, hence the tab - 1 below: category 1 is the tab at index 0.
        tab = static_cast<int>(ed->category);
        auto* bar = window.findChild<QTabBar*>("DataTabStrip");
        bar->setCurrentIndex(tab - 1);
        window.findChild<QPushButton*>("cmdObjAdd")->click();
        auto* list = window.findChild<QListWidget*>(QStringLiteral("lstObjects(%1)").arg(tab));
        ASSERT_EQ(list->count(), 1);
        // The slot is the object's index in the project's table and comes from the list item's
        // data. It must not be replaced by the row, which is only a position in the list.
        slot = list->item(0)->data(Qt::UserRole).toInt();
    }

    // Edit Properties; `inside` runs while the editor is open, then Escape closes it.
    void edit(const std::function<void(QDialog&)>& inside) {
        bool ran = false;
        // The callback has to be scheduled before the click. The editor is modal, so the click
        // does not return until the dialog closes; the timer fires inside the dialog's own event
        // loop while the click is still waiting.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Set before the dialog is looked for, so a missing dialog is reported once with its
            // own message and not a second time by the check of ran.
            ran = true;
            if (!dlg) {
                ADD_FAILURE() << "no modal editor";
                return;
            }
            // A failed ASSERT inside this function leaves only that function. Control comes back
            // here, so the editor is still closed and the run does not hang in the modal loop.
            inside(*dlg);
            // The key goes to the control that has the focus, as it would for a user, or to the
            // dialog itself if none has.
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : dlg;
            QTest::keyClick(focus, Qt::Key_Escape);
            // Without the forced close an editor that ignores Escape would keep its modal loop
            // running, and the click below would never return.
            if (dlg->isVisible()) {
                ADD_FAILURE() << "Escape left the editor open";
                dlg->close();
            }
        });
        window.findChild<QPushButton*>("cmdObjEdit")->click();
        // Fails when the callback has not run by the time the click returns, which means that no
        // modal loop was started and none of the checks were made.
        EXPECT_TRUE(ran);
    }

    // Declared before the window, which is constructed with it. This order also keeps it alive
    // until the window has been destroyed.
    ScriptedPrompts prompts;
    MainWindow window{prompts};
    // Points to one of the static tables and is not owned.
    const Editor* ed = nullptr;
    int tab = 0;
    int slot = 0;
};

// Joins the shared window steps with GoogleTest's parameters. The parameter is a function that
// returns a table and not the table itself, so a table is built only when its function is called.
class EditorConformance : public OneNewObject,
                          public ::testing::TestWithParam<const Editor& (*)()> {
protected:
    // The first call fetches the parameter, which is a function; the second calls it to get the
    // table.
    void SetUp() override { start(GetParam()()); }
};

// Uses the text table only to choose the tab and add the object. It is not parameterized, as only
// text objects have the style rules.
class TextStylesOnOpening : public OneNewObject, public ::testing::Test {
protected:
    void SetUp() override { start(textEditor()); }
};

// The style boxes receive Normal first, then Italic, Bold and Underline, each change
// running the style rules: a stored Normal next to a ticked style is cleared, not the style.
TEST_F(TextStylesOnOpening, StoredStylesAreShownByTheStyleRules) {
    // The values put in the record before opening, and those expected afterwards both in the boxes
    // and in the record.
    struct Case {
        std::array<Int16, 4> stored; // Normal, Bold, Italic, Underline
        std::array<Int16, 4> after;
    };
    // The second case stores Normal and Bold, {1, 1, 0, 0}; opening clears Normal and keeps Bold.
    // With nothing stored, {0, 0, 0, 0}, Normal comes on, so there is no state without a tick. A
    // lone Underline stays as it was.
    const Case cases[] = {
        {{1, 0, 0, 0}, {1, 0, 0, 0}}, {{1, 1, 0, 0}, {0, 1, 0, 0}}, {{1, 0, 1, 0}, {0, 0, 1, 0}},
        {{1, 1, 1, 1}, {0, 1, 1, 1}}, {{0, 0, 0, 0}, {1, 0, 0, 0}}, {{0, 0, 0, 1}, {0, 0, 0, 1}},
    };
    // The order must match that of the arrays in Case, since one index is used for all of them.
    const char* names[] = {"chkTextStylesNormal", "chkTextStylesBold", "chkTextStylesItalic",
                           "chkTextStylesUnderline"};
    edit([](QDialog&) {}); // the first opening writes the defaults
    for (const Case& c : cases) {
        // The record is changed directly, behind the editor's back, to set up combinations that
        // the boxes would not allow. The reference is used again after the editor has closed; it
        // stays valid because no text is added in between, which could move the table's elements.
        TextRec& r = window.project().Texts[slot];
        r.Normal = c.stored[0];
        r.Bold = c.stored[1];
        r.Italic = c.stored[2];
        r.Underline = c.stored[3];
        edit([&](QDialog& dlg) {
            for (int i = 0; i < 4; ++i) {
                auto* box = dlg.findChild<QCheckBox*>(names[i]);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->isChecked(), c.after[i] == 1)
                    << names[i] << " from " << ::testing::PrintToString(c.stored);
            }
        });
        // Read after closing, so it shows that the corrected styles were written back to the
        // record and not just displayed.
        const std::array<Int16, 4> now = {r.Normal, r.Bold, r.Italic, r.Underline};
        EXPECT_EQ(now, c.after) << ::testing::PrintToString(c.stored);
    }
}

// Walks the table while the editor is open, then checks the main window once it has closed. Window
// and frames come first; each control is then tested for its frame, its labels, its class and
// shown value, and last its stored value.
TEST_P(EditorConformance, EveryControlOfAFreshObject) {
    edit([&](QDialog& dlg) {
        EXPECT_EQ(dlg.objectName().toStdString(), ed->window);
        EXPECT_EQ(dlg.windowTitle().toStdString(), ed->caption);
        for (const auto& [name, caption] : ed->namedFrames) {
            auto* g = dlg.findChild<QGroupBox*>(name);
            ASSERT_NE(g, nullptr) << name;
            EXPECT_EQ(plain(g->title()).toStdString(), caption) << name;
        }
        // A reference to the live project, not a copy, so the stored values are those present
        // while the editor is still open. This shows that opening alone writes the defaults, such
        // as "null" for a blank path.
        const Project& p = window.project();
        for (const Control& c : ed->controls) {
            SCOPED_TRACE(c.name);
            QWidget* w = dlg.findChild<QWidget*>(c.name);
            ASSERT_NE(w, nullptr);
            QGroupBox* frame = frameOf(w);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(plain(frame->title()).toStdString(), c.frame);
            // Boxes and pickers have no caption of their own, so their text is sought among the
            // labels of the frame. Check boxes and options carry their caption themselves and are
            // compared in their cases below.
            if (c.kind == Kind::Box || c.kind == Kind::Picker) {
                for (const char* label : c.labels) {
                    bool found = false;
                    // Labels are matched by text alone, since the table gives no object names for
                    // them. Boxes that share a frame therefore each look through the same set.
                    for (auto* l : frame->findChildren<QLabel*>())
                        found = found || plain(l->text()) == label;
                    EXPECT_TRUE(found) << "label " << label;
                }
            }
            switch (c.kind) {
            case Kind::Box: {
                auto* box = qobject_cast<QLineEdit*>(w);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->text().toStdString(), c.shown);
                break;
            }
            case Kind::Picker: {
                auto* cmb = qobject_cast<QComboBox*>(w);
                ASSERT_NE(cmb, nullptr);
                // An editable picker accepts a name that is not in its list, and currentText then
                // returns what is in its edit field. That is how it can show the empty text here.
                EXPECT_TRUE(cmb->isEditable());
                EXPECT_EQ(cmb->currentText().toStdString(), c.shown);
                break;
            }
            case Kind::Check: {
                auto* chk = qobject_cast<QCheckBox*>(w);
                ASSERT_NE(chk, nullptr);
                // The caption is the first and only entry of labels for a check box or option.
                // at() throws if a row forgot it, where plain indexing would be undefined.
                EXPECT_EQ(plain(chk->text()).toStdString(), c.labels.at(0));
                EXPECT_EQ(chk->isChecked(), std::string(c.shown) == "1");
                break;
            }
            case Kind::Option: {
                auto* opt = qobject_cast<QRadioButton*>(w);
                ASSERT_NE(opt, nullptr);
                EXPECT_EQ(plain(opt->text()).toStdString(), c.labels.at(0));
                EXPECT_EQ(opt->isChecked(), std::string(c.shown) == "1");
                break;
            }
            case Kind::Content: {
                // Both of Qt's multi-line text widgets derive from QAbstractScrollArea and a line
                // edit does not, so this cast rejects a single-line box without fixing which of
                // the two is used.
                auto* area = qobject_cast<QAbstractScrollArea*>(w);
                ASSERT_NE(area, nullptr) << "not a multi-line box";
                // Bars that appear when needed or are always shown both pass; only a policy that
                // turns the vertical bar off fails.
                EXPECT_NE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
                QString shown;
                if (auto* pt = qobject_cast<QPlainTextEdit*>(w))
                    shown = pt->toPlainText();
                else if (auto* te = qobject_cast<QTextEdit*>(w))
                    shown = te->toPlainText();
                EXPECT_EQ(shown.toStdString(), c.shown);
                break;
            }
            }
            // Empty only for the cursor's image, which is checked after the loop.
            if (c.field) {
                EXPECT_EQ(c.field(p, slot), c.stored);
            }
        }
        if (ed->category == Category::Cursors) {
            // The empty default image; opening may already have stored "null" for it.
            const std::string image = p.Cursors[slot].Image;
            EXPECT_TRUE(image.empty() || image == "null") << image;
        }
        // Checked while the editor is still open: opening it is enough to clear the new mark and
        // to set the in-use one.
        EXPECT_EQ(headerOf(p, ed->category, slot).IsNew, 0);
        EXPECT_NE(headerOf(p, ed->category, slot).InUse, 0);
    });
    // From here on the editor is closed. The object must still be the only entry, carry its
    // default ID and remain the selected row.
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lstObjects(%1)").arg(tab));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Enter_ID");
    EXPECT_EQ(list->currentRow(), 0);
    // isHidden is true only for a widget that was hidden itself. A test for not visible would also
    // pass if merely a parent were hidden.
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("fraCover(%1)").arg(tab))->isHidden());
}

// Typing into every box: too many characters, numbers above the cap, emptying.
TEST_P(EditorConformance, TypingObeysEachBoxsLimits) {
    // Runs through all boxes in one opening of the editor. After each entry the box's text, the
    // stored field or both are compared, so changes must reach the project as they are typed and
    // not on closing.
    edit([&](QDialog& dlg) {
        const Project& p = window.project();
        for (const Control& c : ed->controls) {
            if (c.kind != Kind::Box)
                continue;
            SCOPED_TRACE(c.name);
            auto* box = dlg.findChild<QLineEdit*>(c.name);
            ASSERT_NE(box, nullptr);
            if (c.maxChars == NotNumeric) {
                // ID and path boxes: empty falls back, "null" reads as no file.
                const bool isId = std::string(c.stored) == "Enter_ID";
                // Emptying an ID box puts "Enter_ID" back in the box and the record. An emptied
                // path box stays blank while its record gets "null".
                typeOver(box, "");
                EXPECT_EQ(box->text().toStdString(), isId ? "Enter_ID" : "");
                EXPECT_EQ(c.field(p, slot), isId ? "Enter_ID" : "null");
                if (!isId) {
                    // The word typed into a path box disappears from view but is what the record
                    // holds, so the box never shows the stored marker for no file.
                    typeOver(box, "null");
                    EXPECT_EQ(box->text().toStdString(), "");
                    EXPECT_EQ(c.field(p, slot), "null");
                }
                // An underscore and a dot have to pass unchanged through ID and path boxes alike.
                typeOver(box, "a_b.x");
                EXPECT_EQ(c.field(p, slot), "a_b.x");
                continue;
            }
            // Characters beyond the limit are refused as typed ("123" stays below the cap).
            typeOver(box, "123456789");
            // The length must be exactly the limit: a limit of 4 leaves "1234" and a limit of 1
            // leaves "1". The starting digits keep a three-character box at 123, so the cap cannot
            // change the text.
            if (c.maxChars > 0) {
                EXPECT_EQ(box->text().size(), c.maxChars);
            } else if (c.limit == Limit::Cap255) {
                EXPECT_EQ(box->text().toStdString(), "255");
            } else {
                // Beyond 16 bits what is stored is ours to choose; the box must show it.
                EXPECT_EQ(c.field(p, slot), box->text().toStdString());
                // 12345 lies within the 16-bit range, whose top is 32767, so here both the box and
                // the record must hold precisely what was typed.
                typeOver(box, "12345");
                EXPECT_EQ(box->text().toStdString(), "12345");
                EXPECT_EQ(c.field(p, slot), "12345");
            }

            // The split is at three because "300" needs three characters. The rows below that have
            // a limit of 1, where the 7 of "-7" is refused and only the sign remains.
            if (c.maxChars > 0 && c.maxChars < 3) {
                // A one-character box (button cells): a lone sign reads as 0.
                typeOver(box, "-7");
                EXPECT_EQ(box->text().toStdString(), "-");
                EXPECT_EQ(c.field(p, slot), "0");
                typeOver(box, "9");
                EXPECT_EQ(c.field(p, slot), "9");
            } else {
                typeOver(box, "300");
                // 300 fits each limit that reaches this branch, so the cap alone decides the
                // result: 255 in a colour box, 300 in a position box.
                EXPECT_EQ(box->text().toStdString(), c.limit == Limit::Cap255 ? "255" : "300");
                EXPECT_EQ(c.field(p, slot), c.limit == Limit::Cap255 ? "255" : "300");

                typeOver(box, "-7");
                // The cap works upwards only, so -7 is stored as it is even in a box capped at
                // 255.
                EXPECT_EQ(c.field(p, slot), "-7");
                typeOver(box, "12ab");
                // The number is read from the leading digits. A three-character box holds "12a" at
                // this point and a wider one "12ab", and both store 12. The text in the box is
                // left unchecked because it depends on the limit.
                EXPECT_EQ(c.field(p, slot), "12");
            }

            typeOver(box, "");
            const char* empty = c.limit == Limit::Point ? "12" : "0";
            // The fallback must appear in the box itself as well as in the record, so a numeric
            // box is never left blank.
            EXPECT_EQ(box->text().toStdString(), empty);
            EXPECT_EQ(c.field(p, slot), empty);
        }
    });
}

// With an empty prefix the names begin at the suite and end in the window's name, as in
// "EveryControlOfAFreshObject/frmButton". The name function calls each parameter while the tests
// are being registered, so the tables are built at that point. The window names must differ from
// one another, as GoogleTest requires unique names.
INSTANTIATE_TEST_SUITE_P(, EditorConformance,
                         ::testing::Values(&buttonEditor, &imageEditor, &cursorEditor, &textEditor,
                                           &fontEditor, &musicEditor, &sfxEditor, &spriteEditor),
                         [](const auto& info) { return std::string(info.param().window); });

} // namespace
