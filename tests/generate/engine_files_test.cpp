// The bytes of each engine file, against golden files and hand-checked lines.
#include "gen_fixtures.h"
#include "generate/engine_files.h"
#include "support/engine_file_names.h"

#include <algorithm>
#include <functional>

namespace mirelle {
namespace {

using gentest::golden;
using gentest::lines;
using gentest::newProject;
using gentest::place;
using gentest::threeButtons;

// Checks the bytes the engine file writers produce from projects built in memory. Small builder
// functions fill records of a fresh project and return it by value, so a change made in one test
// does not reach another. The tests pass these projects to the writers and compare the result with
// golden files or with lines spelled out by hand, where "·" stands for a blank. Further tests
// spoil the stored counts, put line breaks into a text, and send each entry of EngineFiles through
// buffers of two capacities to show that cutting the output leaves its bytes alone.
Project buttonExample() {
    Project p = newProject();
    ButtonRec& start = place(p, Category::Buttons, p.Buttons, 0, "Start");
    start.X = 10;
    start.Y = 20;
    // The word null is ordinary text to the writers. The hand-checked lines below show it written
    // out as it stands, while an empty string leaves just the blanks around it.
    start.Cursor = start.Template = start.Icon = start.Caption = "null";
    start.SoundUp = start.SoundDown = start.SoundOver = start.SoundDisabled = "null";
    start.State = 1;
    start.Up = 1;
    start.Visible = start.IconVisible = start.CaptionVisible = 1;
    // An ID that begins with an underscore makes the record a hot spot. Its line is shorter than a
    // button's: ID, X, Y, Cursor, State, HotSpotWidth and HotSpotHeight, so the Template set below
    // must not show up in the golden file.
    ButtonRec& exit = place(p, Category::Buttons, p.Buttons, 1, "_exit");
    exit.Cursor = "null";
    exit.State = 1;
    exit.HotSpotWidth = 32;
    exit.HotSpotHeight = 16;
    exit.Template = "never written for a hot spot";
    return p;
}

Project appExample() {
    Project p = newProject();
    // app.cfg opens with this value followed by an asterisk and a blank, so the trailing separator
    // belongs to the value.
    p.DataSubfolder = "data\\";
    AppSettingsRec& a = p.AppSettings;
    a.WindowPropsCaption = "My Game";
    a.ScreenPropsWidth = 640;
    a.ScreenPropsHeight = 480;
    a.ScreenPropsBPP = 16;
    a.ScreenFPS = 60;
    a.Log = 1;
    a.LogPath = "errors.txt";
    // The splash fields are not written while the splash is off.
    a.SplashScreenWidth = 999;
    a.SplashImagePropsPath = "unused.bmp";
    return p;
}

// The counterpart of appExample: with Splash set, the splash fields count. The caption, a path and
// the log name contain blanks, and two of the numbers are negative.
Project appSplash() {
    Project p = newProject();
    p.DataSubfolder = "game\\data\\";
    AppSettingsRec& a = p.AppSettings;
    a.WindowPropsCaption = "Space Run";
    a.WindowPropsIcon = "icons\\run.ico";
    a.ScreenPropsWidth = 800;
    a.ScreenPropsHeight = 600;
    a.ScreenPropsBPP = 32;
    a.ScreenType = 2;
    // A negative number puts its minus sign where a non-negative one has a blank, so the spacing
    // differs from that of the 60 in appExample.
    a.ScreenFPS = -5;
    a.Splash = 1;
    a.SplashScreenWidth = 640;
    a.SplashScreenHeight = 480;
    a.SplashScreenBPP = 16;
    a.SplashImagePropsPath = "splash art.bmp";
    a.SplashTimer = 3000;
    a.SplashImagePropsRed = 255;
    a.SplashImagePropsBlue = -1;
    a.SoundMix = 44100;
    a.SoundChannels = 16;
    a.ScreenEngineUse = 1;
    a.Log = 1;
    a.LogPath = "logs\\error log.txt";
    return p;
}

// One animation with three frames in slots 0 to 2. AnimCount and FrameCount agree with the slots
// in use here; CountsFollowTheSlotsInUse starts from this project and then makes them disagree.
Project spriteExample() {
    Project p = newProject();
    SpriteRec& s = place(p, Category::Sprites, p.Sprites, 0, "hero");
    s.Image = "heroimg";
    s.CurrentAnim = "walk";
    s.PositionX = 5;
    s.PositionY = 7;
    s.Visible = 1;
    s.AnimCount = 1;
    AnimationRec& a = s.Animations[0];
    a.InUse = true;
    a.ID = "walk";
    a.FrameCount = 3;
    for (int i = 0; i < 3; ++i)
        a.Frames[static_cast<std::size_t>(i)] = {true, static_cast<Int16>(i)};
    a.DelaysFrame = 100;
    a.Repeat = 1;
    a.Play = 1;
    a.Direction = 1;
    a.DefaultFrame = -1;
    return p;
}

Project sceneExample() {
    Project p = newProject();
    SceneRec& s = place(p, Category::Scenes, p.Scenes, 0, "title");
    s.ShowCursor = 1;
    s.StopMusic = 1;
    s.LayerCount = 1;
    // The values are the in-use flag, a number and an ID. sceneDat writes the ID first and the
    // number after it, so this layer becomes "logo", two blanks and 3.
    s.Layers[0] = {true, 3, "logo"};
    return p;
}

Project logExample() {
    Project p = newProject();
    LogSettingsRec& log = p.LogSettings;
    log.TypeFilter[6] = 1;
    log.TypeFilterCount = 1;
    // Slots 0 and 10 are set with a gap between them, and the count of 2 matches the flags rather
    // than the highest slot.
    log.FileFilter[0] = log.FileFilter[10] = 1;
    log.FileFilterCount = 2;
    log.CustomFilter[0] = {true, "Loading"};
    log.CustomFilterCount = 1;
    return p;
}

// The bytes come from a callable, so a project is built and written while its own case runs,
// inside the trace that names the golden file.
struct GoldenCase {
    const char* file;
    std::function<std::string()> bytes;
};

TEST(EngineFiles, MatchGoldenFiles) {
    const GoldenCase cases[] = {
        {"app_example.cfg", [] { return appCfg(appExample()); }},
        {"app_splash.cfg", [] { return appCfg(appSplash()); }},
        {"app_new.cfg",
         [] {
             Project p = newProject();
             p.DataSubfolder = "null"; // an empty root folder
             return appCfg(p);
         }},
        {"app_negative_fps.cfg",
         [] {
             Project p = newProject();
             p.DataSubfolder = "null";
             // The one input that differs from the app_new.cfg case, so a failure here alone
             // points at the sign of the number.
             p.AppSettings.ScreenFPS = -5;
             return appCfg(p);
         }},
        {"button_example.dat", [] { return buttonDat(buttonExample()); }},
        {"sprite_example.dat", [] { return spriteDat(spriteExample()); }},
        {"scene_example.dat", [] { return sceneDat(sceneExample()); }},
        {"log_none.cfg", [] { return logCfg(newProject().LogSettings); }},
        {"log_example.cfg", [] { return logCfg(logExample().LogSettings); }},
        {"cursor_empty_image.dat",
         [] {
             Project p = newProject();
             // place returns a reference to the record inside the project, which lets one field be
             // set in the same statement.
             place(p, Category::Cursors, p.Cursors, 0, "arrow").Orient = 1;
             return cursorDat(p);
         }},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(c.bytes(), golden(c.file));
    }
}

// threeButtons fills one category and leaves the other lists empty. button.dat therefore serves as
// the control: it must report three records while the other list files hold nothing but their zero
// count.
TEST(EngineFiles, EmptyListsWriteTheSingleLineZero) {
    const Project p = threeButtons();
    const std::string zero = golden("empty_list.dat");
    for (const EngineFile& f : EngineFiles) {
        const std::string name = f.name;
        // These two hold settings rather than a list of objects, so an empty project does not
        // reduce them to a single zero.
        if (name == "app.cfg" || name == "log.cfg")
            continue;
        SCOPED_TRACE(name);
        // Four bytes cover the count line alone: the blank before the 3, the 3, CR and LF. The
        // button records after it are not compared here.
        if (name == "button.dat")
            EXPECT_EQ(f.build(p, nullptr).substr(0, 4), " 3\r\n");
        else
            EXPECT_EQ(f.build(p, nullptr), zero);
    }
}

TEST(EngineFiles, FilesInGenerationOrder) {
    const auto& expected = testsupport::EngineFileNames;
    // An assertion rather than an expectation, because the loop below uses one index for both
    // lists and would run past the shorter one.
    ASSERT_EQ(EngineFiles.size(), std::size(expected));
    for (std::size_t i = 0; i < EngineFiles.size(); ++i)
        EXPECT_STREQ(EngineFiles[i].name, expected[i]);
}

// Lines that are easy to get one blank wrong, each checked against the layout by hand.
struct LineCase {
    const char* what;
    std::function<std::string()> bytes;
    std::string expected;
};

TEST(EngineFiles, LinesOfEveryKind) {
    // The rule behind the spacing: fields are separated by one blank, and a non-negative number
    // brings a blank of its own in place of a sign. So 3 after a separator shows two blanks before
    // it, and -10 shows one.
    const LineCase cases[] = {
        {"text line: negative values at both joints of its three parts",
         [] {
             Project p = newProject();
             TextRec& t = place(p, Category::Texts, p.Texts, 0, "hello");
             t.Content = "Hello there";
             t.FontID = "arial";
             t.Select = "null";
             t.X = 3;
             t.Y = 100;
             // Center is the first joint: it follows Y with no separator. Y 100 and Center -3 run
             // together as "100-3", while 1 and 2 in the next case stay apart as "1 2" thanks to
             // the sign blank.
             t.Center = -3;
             t.Visible = 1;
             t.Repeat = 0;
             t.Delay = 2;
             t.ClipWidth = 50;
             // The second joint, between ClipWidth and ClipHeight, works the same way: 50 and -7
             // give "50-7".
             t.ClipHeight = -7;
             t.Type = 1;
             t.Point = 12;
             t.Normal = 1;
             t.Italic = 2;
             t.Bold = 3;
             t.Underline = 4;
             t.ForeR = 5;
             t.ForeG = 6;
             t.ForeB = 7;
             t.BackR = 8;
             t.BackG = 9;
             t.BackB = -10;
             return textDat(p);
         },
         lines({"·1", "Hello·there*·hello·arial··3··100-3··1··0··2··50-7··1·null··12··1··2··3··4··"
                      "5··6··7··8··9·-10"})},
        {"text line: empty Content and non-negative joints",
         [] {
             // Content, FontID and Select stay empty. The asterisk that ends Content still opens
             // the line, and the empty font leaves three blanks after the ID: two separators and
             // the sign blank of X.
             Project p = newProject();
             TextRec& t = place(p, Category::Texts, p.Texts, 4, "t");
             t.Y = 1;
             t.Center = 2;
             t.ClipWidth = 3;
             t.ClipHeight = 4;
             return textDat(p);
         },
         lines({"·1", "*·t···0··1·2··0··0··0··3·4··0···0··0··0··0··0··0··0··0··0··0··0"})},
        {"image line: Visible before Bound",
         [] {
             Project p = newProject();
             ImageRec& r = place(p, Category::Images, p.Images, 3, "sky");
             r.Path = "art\\sky blue.bmp";
             // The numeric fields all get different values, so two fields written in the wrong
             // order cannot go unnoticed. The expected line reads 1 2 3 4 5 7 -8 9 6 10, with
             // Bound's 6 after Visible's 9.
             r.Red = 1;
             r.Green = 2;
             r.Blue = 3;
             r.CellWidth = 4;
             r.CellHeight = 5;
             r.Bound = 6;
             r.PositionX = 7;
             r.PositionY = -8;
             r.Visible = 9;
             r.Alpha = 10;
             return imageDat(p);
         },
         lines({"·1", "sky·art\\sky·blue.bmp··1··2··3··4··5··7·-8··9··6··10"})},
        {"list order, not slot order; an empty ID is a button, \"_\" alone a hot spot",
         [] {
             Project p = newProject();
             place(p, Category::Buttons, p.Buttons, 7, "_").State = 2;
             // With no ID to write, the line begins with the separator that would follow it, and X
             // supplies the first visible character.
             ButtonRec& b = place(p, Category::Buttons, p.Buttons, 2, "");
             b.X = -1;
             b.Y = -2;
             return buttonDat(p);
         },
         lines({"·2", "_··0··0···2··0··0", "·-1·-2···0··0··0··0··0···0··0····0··0··0····"})},
        {"font, music and sound lines",
         [] {
             Project p = newProject();
             place(p, Category::Fonts, p.Fonts, 1, "f").Path = "fonts\\a b.ttf";
             SoundRec& m = place(p, Category::Music, p.Music, 0, "theme");
             m.Path = "null";
             // Volume, priority and pan are written in that order. The pan of -128 has one blank
             // before it, the other two have two.
             m.DefaultVolume = 255;
             m.DefaultPriority = 0;
             m.DefaultPan = -128;
             SoundRec& s = place(p, Category::SFX, p.SFX, 5, "boom");
             s.Path = "boom.wav";
             s.DefaultVolume = 1;
             // Three files are joined into one string, which is why the expected lines contain
             // three counts of 1.
             return fontDat(p) + musicDat(p) + sfxDat(p);
         },
         lines({"·1", "f·fonts\\a·b.ttf", "·1", "theme·null··255··0·-128", "·1",
                "boom·boom.wav··1··0··0"})},
        {"sprite with gaps between its animation and frame slots, a reverse animation and one "
         "without frames",
         [] {
             Project p = newProject();
             SpriteRec& s = place(p, Category::Sprites, p.Sprites, 9, "ship");
             s.Image = "shipimg";
             s.CurrentAnim = "fly";
             s.AnimCount = 2;
             s.Visible = 0;
             // Slot 5 is filled before slot 2, but animations are written by slot, so idle comes
             // out ahead of fly. Frames follow the same rule: -4 in slot 3 precedes 9 in slot 100.
             AnimationRec& fly = s.Animations[5];
             fly.InUse = true;
             fly.ID = "fly";
             fly.FrameCount = 2;
             fly.Frames[100] = {true, 9};
             fly.Frames[3] = {true, -4};
             // A slot that is not in use between two that are. Its 77 must not be written and must
             // not raise the frame count above 2.
             fly.Frames[50] = {false, 77};
             fly.Direction = -1;
             fly.DefaultFrame = -1;
             AnimationRec& idle = s.Animations[2];
             idle.InUse = true;
             idle.ID = "idle";
             // The frame has a cell number but is not in use, so idle reports 0 frames and its
             // settings line follows directly.
             idle.Frames[0] = {false, 5};
             idle.Play = 1;
             idle.Direction = 1;
             s.Animations[3].ID = "free slot, never written";
             // Placed second, in slot 0, and still written after ship in slot 9, because the order
             // of the list decides for sprites. The empty Image shows as two blanks in a row.
             place(p, Category::Sprites, p.Sprites, 0, "bare").CurrentAnim = "null";
             return spriteDat(p);
         },
         lines({"·2", "ship·shipimg·fly··0··0··0··2", "idle··0", "·0··0··0··1··1··0", "fly··2",
                "-4", "·9", "·0··0··0··0·-1·-1", "bare··null··0··0··0··0"})},
        {"frame lines of cell numbers on both sides of every width and of the copied ones",
         [] {
             Project p = newProject();
             SpriteRec& s = place(p, Category::Sprites, p.Sprites, 0, "cells");
             AnimationRec& a = s.Animations[0];
             a.InUse = true;
             a.ID = "all";
             // Both ends of the Int16 range, and values on either side of a change in length, such
             // as 9 and 10 or 999 and 1000.
             const Int16 cells[] = {-32768, -1000, -999, -10,  -9,   -1,   0,    9,     10,   99,
                                    100,    999,   1000, 1022, 1023, 1024, 9999, 10000, 32767};
             // AnimCount and FrameCount are not set here. The expected 1 and 19 come from counting
             // the slots in use.
             for (std::size_t i = 0; i < std::size(cells); ++i)
                 a.Frames[i] = {true, cells[i]};
             return spriteDat(p);
         },
         lines({"·1",
                "cells····0··0··0··1",
                "all··19",
                "-32768",
                "-1000",
                "-999",
                "-10",
                "-9",
                "-1",
                "·0",
                "·9",
                "·10",
                "·99",
                "·100",
                "·999",
                "·1000",
                "·1022",
                "·1023",
                "·1024",
                "·9999",
                "·10000",
                "·32767",
                "·0··0··0··0··0··0"})},
        {"scene layers in slot order, with a gap",
         [] {
             Project p = newProject();
             SceneRec& s = place(p, Category::Scenes, p.Scenes, 1, "level one");
             s.LayerCount = 2;
             // Filled before slot 2 but written after it. Slot 3 lies between them and is skipped
             // because its flag is false.
             s.Layers[40] = {true, 5, "theme"};
             s.Layers[2] = {true, 2, "hero ship"};
             s.Layers[3] = {false, 1, "deleted"};
             return sceneDat(p);
         },
         lines({"·1", "level·one··0··0··2", "hero·ship··2", "theme··5"})},
        {"log: a custom filter created after a deletion is written first; names keep blanks",
         [] {
             LogSettingsRec log;
             // Type filters are flags by slot, and the text of each line comes from the writer.
             // Slots 0 and 3 give "Application: *" and "@System Status: *".
             log.TypeFilter[0] = log.TypeFilter[3] = 1;
             log.TypeFilterCount = 2;
             log.CustomFilter[0] = {true, "Level 2 load"}; // took the slot freed by deletion
             log.CustomFilter[1] = {false, "deleted"};
             log.CustomFilter[2] = {true, "Textures"};
             log.CustomFilterCount = 2;
             return logCfg(log);
         },
         lines({"·2", "Application:·*", "@System·Status:·*", "·2", "Level·2·load*", "Textures*"})},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.bytes(), c.expected);
    }
}

// The counts written are those of the lines that follow, so the engine never reads past a
// record or a filter, even when a stored count disagrees.
TEST(EngineFiles, CountsFollowTheSlotsInUse) {
    Project p = spriteExample();
    // One stored count is now too high, 7 for a single animation, and the other too low, 0 for
    // three frames. The output must still equal the golden file made from matching counts.
    p.Sprites[0].AnimCount = 7;
    p.Sprites[0].Animations[0].FrameCount = 0;
    EXPECT_EQ(spriteDat(p), golden("sprite_example.dat"));

    Project s = sceneExample();
    s.Scenes[0].LayerCount = 0;
    EXPECT_EQ(sceneDat(s), golden("scene_example.dat"));

    LogSettingsRec log = logExample().LogSettings;
    // Again one count too high and one too low: one type filter and one custom filter are in use.
    log.TypeFilterCount = 3;
    log.CustomFilterCount = 0;
    EXPECT_EQ(logCfg(log), golden("log_example.cfg"));
}

// A line break inside Content would split the record for a reader that takes one line per record.
// CR LF, a lone LF and a lone CR each turn into one blank, so two CR LF pairs give two blanks, not
// four.
TEST(EngineFiles, LineBreaksOfATextStayOnTheEnginesLine) {
    struct Case {
        const char* content;
        const char* start; // how the record's line begins, "·" for a blank
    };
    const Case cases[] = {
        {"Line one\r\nLine two", "Line·one·Line·two*·t·null"},
        {"a\nb\rc", "a·b·c*·t·null"},
        {"\r\n\r\n", "··*·t·null"},
    };
    for (const auto& c : cases) {
        Project p = newProject();
        TextRec& t = place(p, Category::Texts, p.Texts, 0, "t");
        t.Content = c.content;
        t.FontID = "null";
        const std::string bytes = textDat(p);
        std::string start = lines({c.start});
        // lines() ends with CR LF, but the record goes on after this prefix, so those two bytes
        // are cut off.
        start.resize(start.size() - 2);
        EXPECT_EQ(bytes.substr(4, start.size()), start) << c.content; // after " 1" CR LF
        // Two line feeds are allowed: the one after the count and the one that ends the record. A
        // third would mean that a break from Content got through.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 2) << c.content;
    }
}

// The pieces a file is handed on in, through a buffer of that capacity.
std::vector<std::string> piecesOf(const EngineFile& file, const Project& p, std::size_t capacity) {
    std::vector<std::string> pieces;
    OutputBuffer out(capacity);
    // The destination is set before writing, since a full buffer hands its bytes on during the
    // write. The view does not own its bytes, so each piece is copied into a string; the empty
    // optional reports success.
    out.setDestination([&](std::string_view bytes) -> std::optional<FileError> {
        pieces.emplace_back(bytes);
        return std::nullopt;
    });
    file.write(p, out, nullptr);
    // Has to come before pieces is read, so that the output is complete. An empty result means
    // that no error was reported.
    EXPECT_FALSE(out.finish().has_value());
    return pieces;
}

// The files are handed on piece by piece as the buffer fills: wherever the pieces are cut (in a
// frame line, in a text longer than the buffer, in one of its line breaks), the bytes are the
// same as those of the whole file.
TEST(EngineFiles, AFileLongerThanTheBufferComesOutTheSame) {
    Project p = newProject();
    // Three sprites of 20 animations with 60 frames each make 3600 frame lines, enough to fill the
    // small buffer many times over.
    for (int i = 0; i < 3; ++i) {
        SpriteRec& s = place(p, Category::Sprites, p.Sprites, i, "s" + std::to_string(i));
        for (int a = 0; a < 20; ++a) {
            AnimationRec& anim = s.Animations[static_cast<std::size_t>(a)];
            anim.InUse = true;
            anim.ID = "a" + std::to_string(a);
            // The cell number f * 547 - a runs from -19 (f 0, a 19) to 32273 (f 59, a 0). It stays
            // within Int16, and the lines vary in length, which moves the places where the buffer
            // fills.
            for (int f = 0; f < 60; ++f)
                anim.Frames[static_cast<std::size_t>(f)] = {true, static_cast<Int16>(f * 547 - a)};
        }
    }
    TextRec& t = place(p, Category::Texts, p.Texts, 0, "long");
    // Every seventh word, starting with word 0, ends in CR LF instead of a blank, which spreads
    // line breaks through the text.
    for (int i = 0; i < 400; ++i)
        t.Content += "word " + std::to_string(i) + (i % 7 == 0 ? "\r\n" : " ");
    t.Content += std::string(3 * OutputBuffer::MaxRoom, 'x') + "\n"; // longer than the buffer

    for (const EngineFile& file : EngineFiles) {
        SCOPED_TRACE(file.name);
        const std::vector<std::string> whole = piecesOf(file, p, OutputBuffer::DefaultCapacity);
        // The comparison needs an uncut reference, so the default capacity must hold the whole
        // file. The assertion also guards whole[0] below.
        ASSERT_EQ(whole.size(), 1u);
        const std::vector<std::string> pieces = piecesOf(file, p, OutputBuffer::MaxRoom);
        std::string joined;
        for (const std::string& piece : pieces)
            joined += piece;
        EXPECT_EQ(joined, whole[0]);
        EXPECT_EQ(file.build(p), whole[0]);
        const std::string_view name = file.name;
        // These are the two files given long content above. Without this check the test could pass
        // without a single cut; the others may well fit in one piece.
        if (name == "sprite.dat" || name == "text.dat") {
            EXPECT_GT(pieces.size(), 2u);
        }
    }
}

} // namespace
} // namespace mirelle
