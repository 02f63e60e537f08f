/*
 * Builds a project in memory from fixed formulas, with no file read and no random source, so the
 * same sprite count gives the same content each time. Each object table is filled from slot 0
 * upwards, to its category's capacity or, for sprites, to the count asked for. The fill functions
 * take slots through one helper that also enters the object in its category's list. Objects refer
 * to each other by ID text alone, built from stems repeated in several functions, so a changed
 * stem or number width must be changed wherever it is used.
 */
#include "full_project.h"

#include "model/object_lists.h"

#include <array>
#include <cstdio>
#include <string>

namespace mirelle::bench {

namespace {

// "name_007": the zero-padded numbering game makers use for their assets.
std::string numbered(const char* stem, int n, int width = 3) {
    // The width pads but does not cut: 7 at width 3 gives "007", and 1000 stays "1000". Stem and
    // number together must fit in 63 characters, or snprintf cuts the end off and IDs could become
    // equal.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%0*d", stem, width, n);
    return buf;
}

// fillSprites goes through these in turn and adds the animation's number, so a stem may come up
// again within a sprite without giving the same ID twice.
const std::array<const char*, 8> AnimNames = {"walk_", "run_",  "jump_", "idle_",
                                              "fall_", "hurt_", "die_",  "attack_"};
const std::array<const char*, 6> Phrases = {
    "Press any key to start", "Game Over", "Level complete! Well done", "Score:", "Lives left:",
    "Enter your name"};

// The paths are only stored as text; nothing here opens them, so they need not exist. The check
// benchmark puts its own RootFolder in place of this one.
void fillApp(Project& p) {
    AppSettingsRec& a = p.AppSettings;
    a.RootFolder = "/home/dev/games/crystal_caverns";
    a.WindowPropsCaption = "Crystal Caverns - The Lost Mine";
    a.WindowPropsIcon = "gfx/icons/crystal.ico";
    a.ScreenPropsWidth = 800;
    a.ScreenPropsHeight = 600;
    a.ScreenPropsBPP = 32;
    a.ScreenType = 2;
    a.ScreenFPS = 60;
    a.Splash = 1;
    a.SplashScreenWidth = 640;
    a.SplashScreenHeight = 480;
    a.SplashScreenBPP = 32;
    a.SplashImagePropsPath = "gfx/splash/studio logo.png";
    a.SplashTimer = 3000;
    a.SplashImagePropsRed = 255;
    a.SplashImagePropsGreen = 0;
    a.SplashImagePropsBlue = 255;
    a.SoundMix = 44100;
    a.SoundChannels = 16;
    a.Log = 1;
    a.ScreenEngineUse = 0;
    a.LogPath = "logs/errors.txt";
}

void fillLog(Project& p) {
    LogSettingsRec& l = p.LogSettings;
    l.TypeFilterCount = 0;
    for (int i = 0; i < TypeFilterSize; ++i) {
        l.TypeFilter[i] = i % 2 == 0 ? 1 : 0;
        // Each flag is 0 or 1, so their sum is the number of filters switched on, and the count
        // agrees with the flags whatever the table's size.
        l.TypeFilterCount += l.TypeFilter[i];
    }
    l.FileFilterCount = 0;
    for (int i = 0; i < FileFilterSize; ++i) {
        // Two on, one off, repeated: of the indexes 0 to 5, 2 and 5 are off.
        l.FileFilter[i] = i % 3 != 2 ? 1 : 0;
        l.FileFilterCount += l.FileFilter[i];
    }
    for (int i = 0; i < CustomFilterLimit; ++i) {
        l.CustomFilter[i].InUse = true;
        l.CustomFilter[i].Name = numbered("Loading level ", i, 2);
    }
    l.CustomFilterCount = CustomFilterLimit;
}

// Takes the slot the caller names without looking whether it is free or inside the table, so slot
// must be below table.size() and used once. c must be the category that table belongs to. The
// reference returned points into the table and lasts only as long as the table is not resized.
template <class Rec>
Rec& claim(Project& p, std::vector<Rec>& table, Category c, int slot, std::string id) {
    Rec& r = table[slot];
    r.InUse = true;
    r.IsNew = false;
    r.ID = std::move(id);
    // id has been moved from by now, so the entry is made from r.ID.
    appendEntry(p, c, r.ID, slot);
    return r;
}

// Even slots become menu buttons and odd ones hot spots, so the numbers in each kind of ID skip
// every other value: btn_menu_000, _door_001, btn_menu_002.
void fillButtons(Project& p) {
    for (int i = 0; i < capacityOf(Category::Buttons); ++i) {
        const bool hotSpot = i % 2 == 1;
        ButtonRec& b = claim(p, p.Buttons, Category::Buttons, i,
                             numbered(hotSpot ? "_door_" : "btn_menu_", i));
        // Ten buttons to a row: i = 37 is column 7 of row 3, at X = 16 + 7 * 72 = 520 and Y = 24 +
        // 3 * 48 = 168.
        b.X = static_cast<Int16>(16 + (i % 10) * 72);
        b.Y = static_cast<Int16>(24 + (i / 10) * 48);
        b.State = 1;
        b.Up = 1;
        if (hotSpot) {
            b.Type = 1;
            b.Cursor = "null";
            b.HotSpotWidth = 64;
            b.HotSpotHeight = 96;
            // A hot spot keeps the record's defaults for all the fields set below.
            continue;
        }
        b.Cursor = numbered("cur_hand_", i % 25, 2);
        b.Template = numbered("img_buttons_", i % 200);
        b.Down = 2;
        b.Over = 3;
        b.Disabled = 4;
        b.Rows = 2;
        b.Columns = 2;
        // Only even i gets this far, so i % 4 == 0 is every second menu button; IconVisible below
        // uses the same test, to be 0 just where the icon is "null".
        b.Icon = i % 4 == 0 ? "null" : numbered("img_icon_", i);
        b.Caption = numbered("txt_caption_", i);
        b.Visible = 1;
        b.CaptionVisible = 1;
        b.IconVisible = i % 4 == 0 ? 0 : 1;
        b.SoundUp = "sfx_click_up";
        b.SoundDown = "sfx_click_down";
        b.SoundOver = "sfx_hover";
        b.SoundDisabled = "null";
    }
}

void fillImages(Project& p) {
    for (int i = 0; i < capacityOf(Category::Images); ++i) {
        ImageRec& r = claim(p, p.Images, Category::Images, i, numbered("img_tiles_", i));
        // Every fifth path holds a space and brackets, as in "gfx/tiles/tileset_005 (old).png", so
        // that paths are not all plain words.
        r.Path = numbered("gfx/tiles/tileset_", i) + (i % 5 == 0 ? " (old).png" : ".png");
        r.Red = 255;
        r.Green = 0;
        r.Blue = 255;
        r.CellWidth = 32;
        r.CellHeight = 32;
        r.Bound = i % 2;
        r.PositionX = static_cast<Int16>(i * 4);
        // Goes below zero from the second image on, so negative numbers occur in this table too.
        r.PositionY = static_cast<Int16>(-i);
        r.Visible = 1;
        r.Alpha = static_cast<Int16>(255 - i);
    }
}

void fillCursors(Project& p) {
    for (int i = 0; i < capacityOf(Category::Cursors); ++i) {
        CursorRec& r = claim(p, p.Cursors, Category::Cursors, i, numbered("cur_hand_", i, 2));
        // Every third cursor has an empty image name, not the "null" that buttons and texts use.
        r.Image = i % 3 == 0 ? std::string() : numbered("img_cursor_", i, 2);
        r.Orient = static_cast<Int16>(1 + i % 5);
    }
}

void fillTexts(Project& p) {
    for (int i = 0; i < capacityOf(Category::Texts); ++i) {
        TextRec& r = claim(p, p.Texts, Category::Texts, i, numbered("txt_caption_", i));
        // i = 9 takes Phrases[9 % 6] and gives "Score: 9", with spaces in it; i = 10 gives the
        // single word "label_010".
        r.Content = i % 3 == 0 ? std::string(Phrases[i % Phrases.size()]) + " " + std::to_string(i)
                               : numbered("label_", i);
        // Must keep the stem and the width of 2 that fillFonts uses, or the text names no font.
        r.FontID = numbered("fnt_main_", i % 25, 2);
        r.Select = i % 7 == 0 ? numbered("img_select_", i) : "null";
        r.X = static_cast<Int16>(i * 3);
        r.Y = static_cast<Int16>(400 - i);
        r.ClipWidth = 320;
        r.ClipHeight = i % 9 == 0 ? -3 : 24;
        r.Center = i % 2;
        r.Visible = 1;
        r.Delay = static_cast<Int16>(i % 4 * 50);
        r.Type = static_cast<Int16>(i % 3);
        r.Repeat = 0;
        r.ForeR = 255;
        r.ForeG = 255;
        r.ForeB = static_cast<Int16>(i);
        r.BackR = 0;
        r.BackG = 0;
        r.BackB = 64;
        r.Point = static_cast<Int16>(10 + i % 14);
        // Normal and Bold use the same test with opposite results, so exactly one of them is 1.
        r.Normal = i % 4 == 0 ? 0 : 1;
        r.Bold = i % 4 == 0 ? 1 : 0;
        r.Italic = 0;
        r.Underline = 0;
    }
}

void fillFonts(Project& p) {
    for (int i = 0; i < capacityOf(Category::Fonts); ++i) {
        FontRec& r = claim(p, p.Fonts, Category::Fonts, i, numbered("fnt_main_", i, 2));
        r.Path = numbered("fonts/pixel font ", i, 2) + ".ttf";
    }
}

// Serves both music and effects. The loop's limit comes from c but the slots are taken in table,
// so the two must belong together.
void fillSounds(Project& p, std::vector<SoundRec>& table, Category c, const char* stem,
                const char* folder) {
    for (int i = 0; i < capacityOf(c); ++i) {
        SoundRec& r = claim(p, table, c, i, numbered(stem, i));
        // claim has already set the ID, so the file is named after it:
        // "sound/music/mus_theme_004.ogg".
        r.Path = std::string(folder) + r.ID + ".ogg";
        r.DefaultVolume = static_cast<Int16>(128 + i % 128);
        r.DefaultPriority = static_cast<Int16>(i % 10);
        r.DefaultPan = 128;
    }
}

// The cell numbers of a frame entry, spread over the whole range the engine takes: most are
// the first cells of a sheet, the rest anywhere up to 32767, with a few negative ones (a
// hand-edited file's "no cell"), so that no size of number is left out of the timing.
Int16 frameValue(int sprite, int anim, int frame) {
    // Spreads neighbouring frames far apart, yet depends only on the three indexes. Sprite 1,
    // animation 2, frame 3 gives 7919 + 209458 + 94011 = 311388. Being unsigned, it leaves
    // remainders that are never negative.
    const unsigned mix = static_cast<unsigned>(sprite * 7919 + anim * 104729 + frame * 31337);
    switch (frame % 4) {
    case 0:
    case 1:
        return static_cast<Int16>((frame * 7 + anim) % 64);
    case 2:
        return static_cast<Int16>(mix % 1024);
    default:
        // Frames 3, 23, 43 and so on turn negative: the 311388 above leaves 16476, which becomes
        // -16477. The results run from -1 to -32768, the lowest a 16-bit number holds; the other
        // branch ends at 32767.
        return frame % 20 == 3 ? static_cast<Int16>(-1 - static_cast<int>(mix % 32768))
                               : static_cast<Int16>(mix % 32768);
    }
}

// sprites must not exceed the size of p.Sprites, since claim does not check the slot; 0 leaves the
// table and its list untouched.
void fillSprites(Project& p, int sprites) {
    for (int i = 0; i < sprites; ++i) {
        SpriteRec& s = claim(p, p.Sprites, Category::Sprites, i, numbered("spr_enemy_", i));
        s.Image = numbered("img_tiles_", i % 200);
        s.PositionX = static_cast<Int16>(i * 3);
        s.PositionY = static_cast<Int16>(100 + i);
        s.Visible = 1;
        s.AnimCount = AnimsPerSprite;
        for (int a = 0; a < AnimsPerSprite; ++a) {
            AnimationRec& anim = s.Animations[a];
            anim.InUse = true;
            anim.IsNew = false;
            // The number is the animation's own index, not a count per stem: a = 9 wraps round to
            // the second stem and gives "run_09".
            anim.ID = numbered(AnimNames[a % AnimNames.size()], a, 2);
            anim.FrameCount = FramesPerAnim;
            for (int f = 0; f < FramesPerAnim; ++f)
                anim.Frames[f] = FrameRec{true, frameValue(i, a, f)};
            // Cycles through 50, 75, 100 and 125.
            anim.DelaysFrame = static_cast<Int16>(50 + a % 4 * 25);
            anim.DelaysAnim = 0;
            anim.Repeat = a % 2;
            anim.Play = 1;
            anim.Direction = a % 5 == 0 ? -1 : 1;
            anim.DefaultFrame = a % 3 == 0 ? -1 : 0;
        }
        // Refers to the first animation by its ID, so it has to come after the loop that names it.
        s.CurrentAnim = s.Animations[0].ID;
    }
}

void fillScenes(Project& p) {
    for (int i = 0; i < capacityOf(Category::Scenes); ++i) {
        SceneRec& s = claim(p, p.Scenes, Category::Scenes, i, numbered("scene_level_", i));
        s.ShowCursor = i % 2;
        s.StopMusic = 1;
        s.LayerCount = SubListLimit;
        for (int l = 0; l < SubListLimit; ++l) {
            LayerRec& layer = s.Layers[l];
            layer.InUse = true;
            // Types 1 to 5 take turns by layer, and the switch picks the ID stem that goes with
            // the type. Scene 3, layer 6 has type 1 + 6 % 5 = 2 and names "spr_enemy_009".
            layer.ObjectType = static_cast<Int16>(1 + l % 5);
            switch (layer.ObjectType) {
            case 1:
                layer.ObjectID = numbered("txt_caption_", (i + l) % 200);
                break;
            case 2:
                // The number does not depend on how many sprites makeProject was asked for, so the
                // scenes are the same at every scale.
                layer.ObjectID = numbered("spr_enemy_", (i + l) % 200);
                break;
            case 3:
                layer.ObjectID = numbered("img_tiles_", (i + l) % 200);
                break;
            case 4:
                layer.ObjectID = numbered("btn_menu_", (i + l) % 100);
                break;
            default:
                layer.ObjectID = numbered("mus_theme_", (i + l) % 100);
                break;
            }
        }
    }
}

} // namespace

// Only the sprites change with the argument; the rest is the same for every count, so differences
// between scales come from the sprites and their frames.
Project makeProject(int sprites) {
    Project p;
    p.ProjectOpen = true;
    p.ProjectName = "Crystal Caverns";
    p.ProjectPath = "/home/dev/games/crystal_caverns/crystal_caverns.dvb";
    p.OutputFolder = "/home/dev/games/crystal_caverns/data/";
    p.DataSubfolder = "data/";
    fillApp(p);
    fillButtons(p);
    fillImages(p);
    fillCursors(p);
    fillTexts(p);
    fillFonts(p);
    fillSounds(p, p.Music, Category::Music, "mus_theme_", "sound/music/");
    fillSounds(p, p.SFX, Category::SFX, "sfx_effect_", "sound/effects/");
    fillSprites(p, sprites);
    fillScenes(p);
    fillLog(p);
    return p;
}

} // namespace mirelle::bench
