#pragma once
// Seeded random projects for property tests: every field of every record gets a value, numbers
// lean towards the 16-bit and 32-bit extremes, texts hold blanks, commas, line breaks and
// 8-bit characters, records sit in scattered slots listed in shuffled order, and animations,
// frames, layers and custom filters leave gaps between their slots. The projects are valid: no
// text holds a double quote, counts agree with what is in use, and the fields a file does not
// carry (a hot spot's template, a button's hot-spot size, the splash fields without a splash)
// hold what reading gives them, so that one written and read back compares equal.

#include "model/project_model.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace mirelle::testsupport {

class RandomProject {
public:
    explicit RandomProject(std::uint32_t seed)
        : rng_(seed) {}

    Project make() {
        Project p;
        p.ProjectOpen = true;
        p.ProjectName = text();
        p.ProjectPath = text();
        p.OutputFolder = text();
        app(p.AppSettings);
        fillTable(p, Category::Buttons, p.Buttons, [&](ButtonRec& r) { button(r); });
        fillTable(p, Category::Images, p.Images, [&](ImageRec& r) { image(r); });
        fillTable(p, Category::Cursors, p.Cursors, [&](CursorRec& r) {
            r.Image = text();
            r.Orient = int16();
        });
        fillTable(p, Category::Texts, p.Texts, [&](TextRec& r) { textRec(r); });
        fillTable(p, Category::Fonts, p.Fonts, [&](FontRec& r) { r.Path = text(); });
        fillTable(p, Category::Music, p.Music, [&](SoundRec& r) { sound(r); });
        fillTable(p, Category::SFX, p.SFX, [&](SoundRec& r) { sound(r); });
        fillTable(p, Category::Sprites, p.Sprites, [&](SpriteRec& r) { sprite(r); });
        fillTable(p, Category::Scenes, p.Scenes, [&](SceneRec& r) { scene(r); });
        log(p.LogSettings);
        return p;
    }

    int below(int n) {
        return n <= 1 ? 0 : static_cast<int>(rng_() % static_cast<std::uint32_t>(n));
    }
    bool chance(int percent) { return below(100) < percent; }

    Int16 int16() {
        static constexpr Int16 Edges[] = {0, 1, -1, 255, 256, 32767, -32768, 32766, -32767};
        if (chance(40))
            return Edges[below(std::size(Edges))];
        return static_cast<Int16>(static_cast<std::uint16_t>(rng_()));
    }

    Int32 int32() {
        static constexpr Int32 Edges[] = {0, 44100, 65536, -1, 2147483647, -2147483647 - 1};
        if (chance(40))
            return Edges[below(std::size(Edges))];
        return static_cast<Int32>(rng_());
    }

    // Any byte but the double quote; "null", the empty text and surrounding blanks come often.
    std::string text() {
        switch (below(8)) {
        case 0:
            return "";
        case 1:
            return "null";
        case 2:
            return "  two, blanks  ";
        default:
            break;
        }
        static const std::string Common = "abcXYZ_019 ,.-/\\*\r\n\t";
        std::string s(static_cast<std::size_t>(below(24)), ' ');
        for (char& c : s) {
            if (chance(80)) {
                c = Common[static_cast<std::size_t>(below(static_cast<int>(Common.size())))];
            } else {
                do
                    c = static_cast<char>(below(256));
                while (c == '"');
            }
        }
        return s;
    }

private:
    std::mt19937 rng_;

    // How many records a table gets: usually a few, sometimes none, now and then all it holds.
    int recordCount(Category c) {
        if (chance(15))
            return 0;
        if (chance(3))
            return capacityOf(c);
        return 1 + below(std::min(capacityOf(c), 8));
    }

    // Distinct slots out of 0..size-1 in random order.
    std::vector<int> scatteredSlots(int count, int size) {
        std::vector<int> all(static_cast<std::size_t>(size));
        std::iota(all.begin(), all.end(), 0);
        std::shuffle(all.begin(), all.end(), rng_);
        all.resize(static_cast<std::size_t>(count));
        return all;
    }

    // Records in scattered slots, listed in shuffled order; a few free slots keep stale
    // contents that must never reach a file.
    template <class Rec, class Fill>
    void fillTable(Project& p, Category c, std::vector<Rec>& table, Fill fill) {
        const int n = recordCount(c);
        std::vector<int> chosen = scatteredSlots(std::min(n + 2, slotsOf(c)), slotsOf(c));
        for (std::size_t k = static_cast<std::size_t>(n); k < chosen.size(); ++k) {
            Rec& stale = table[static_cast<std::size_t>(chosen[k])];
            fill(stale);
            stale.ID = "stale, never written";
        }
        chosen.resize(static_cast<std::size_t>(n));
        for (int slot : chosen) {
            Rec& r = table[static_cast<std::size_t>(slot)];
            r.InUse = true;
            r.IsNew = false;
            r.ID = text();
            fill(r);
            p.list(c).push_back({r.ID, slot});
        }
    }

    void button(ButtonRec& r) {
        if (chance(30) || r.ID.starts_with('_')) {
            // A hot spot: the fields its line carries, the rest as reading leaves a fresh slot.
            ButtonRec fresh;
            fresh.InUse = r.InUse;
            fresh.IsNew = r.IsNew;
            fresh.ID = r.ID.starts_with('_') ? r.ID : "_" + r.ID;
            r = fresh;
            r.X = int16();
            r.Y = int16();
            r.State = int16();
            r.HotSpotWidth = int16();
            r.HotSpotHeight = int16();
            r.Type = 1;
            r.Up = 1;
            for (std::string* s : {&r.Cursor, &r.Caption, &r.Icon, &r.SoundUp, &r.SoundDown,
                                   &r.SoundOver, &r.SoundDisabled})
                *s = "null";
            return;
        }
        while (r.ID.starts_with('_'))
            r.ID.erase(0, 1);
        r.X = int16();
        r.Y = int16();
        r.Cursor = text();
        r.State = int16();
        r.Template = text();
        r.Up = int16();
        r.Down = int16();
        r.Over = int16();
        r.Disabled = int16();
        r.Rows = int16();
        r.Columns = int16();
        r.HotSpotWidth = 0;
        r.HotSpotHeight = 0;
        r.Icon = text();
        r.Visible = int16();
        r.CaptionVisible = int16();
        r.IconVisible = int16();
        r.Type = 0;
        r.Caption = text();
        r.SoundUp = text();
        r.SoundDown = text();
        r.SoundOver = text();
        r.SoundDisabled = text();
    }

    void image(ImageRec& r) {
        r.Path = text();
        for (Int16* v : {&r.Red, &r.Green, &r.Blue, &r.CellWidth, &r.CellHeight, &r.Bound,
                         &r.PositionX, &r.PositionY, &r.Visible, &r.Alpha})
            *v = int16();
    }

    void textRec(TextRec& r) {
        r.Content = text();
        if (chance(10))
            r.Content = "Line one\r\nline two, with a comma\r\n";
        r.FontID = text();
        r.Select = text();
        for (Int16* v :
             {&r.X,     &r.Y,      &r.ClipWidth, &r.ClipHeight, &r.Center, &r.Visible,  &r.Delay,
              &r.Type,  &r.Repeat, &r.ForeR,     &r.ForeG,      &r.ForeB,  &r.BackR,    &r.BackG,
              &r.BackB, &r.Point,  &r.Normal,    &r.Bold,       &r.Italic, &r.Underline})
            *v = int16();
    }

    void sound(SoundRec& r) {
        r.Path = text();
        r.DefaultVolume = int16();
        r.DefaultPriority = int16();
        r.DefaultPan = int16();
    }

    // How many entries a sub-list gets, at most its limit.
    int subCount(int limit) {
        if (chance(20))
            return 0;
        if (chance(3))
            return limit;
        return 1 + below(std::min(limit, 6));
    }

    void sprite(SpriteRec& r) {
        r.Image = text();
        r.CurrentAnim = text();
        r.PositionX = int16();
        r.PositionY = int16();
        r.Visible = int16();
        for (auto& a : r.Animations)
            a.InUse = a.IsNew = false;
        std::vector<int> chosen = scatteredSlots(subCount(SubListLimit), SubSlots);
        std::sort(chosen.begin(), chosen.end());
        for (int slot : chosen) {
            AnimationRec& a = r.Animations[static_cast<std::size_t>(slot)];
            a.InUse = true;
            a.ID = text();
            for (auto& f : a.Frames)
                f.InUse = false;
            // The frame sequences are the bulk of a project: keep them short but sometimes full.
            const int frames = chance(5) ? SubListLimit : below(5);
            for (int fs : scatteredSlots(frames, SubSlots)) {
                a.Frames[static_cast<std::size_t>(fs)].InUse = true;
                a.Frames[static_cast<std::size_t>(fs)].Frame = int16();
            }
            a.FrameCount = static_cast<Int16>(frames);
            for (Int16* v :
                 {&a.DelaysFrame, &a.DelaysAnim, &a.Repeat, &a.Play, &a.Direction, &a.DefaultFrame})
                *v = int16();
        }
        r.AnimCount = static_cast<Int16>(chosen.size());
    }

    void scene(SceneRec& r) {
        r.ShowCursor = int16();
        r.StopMusic = int16();
        for (auto& l : r.Layers)
            l.InUse = false;
        const std::vector<int> chosen = scatteredSlots(subCount(SubListLimit), SubSlots);
        for (int slot : chosen) {
            LayerRec& l = r.Layers[static_cast<std::size_t>(slot)];
            l.InUse = true;
            l.ObjectType = int16();
            l.ObjectID = text();
        }
        r.LayerCount = static_cast<Int16>(chosen.size());
    }

    void app(AppSettingsRec& a) {
        for (Int16* v : {&a.ScreenPropsWidth, &a.ScreenPropsHeight, &a.ScreenPropsBPP,
                         &a.ScreenType, &a.ScreenFPS, &a.SoundChannels, &a.Log, &a.ScreenEngineUse})
            *v = int16();
        a.SoundMix = int32();
        a.Splash = chance(50) ? 1 : 0;
        a.WindowPropsCaption = text();
        a.WindowPropsIcon = text();
        a.LogPath = text();
        a.RootFolder = text();
        if (a.Splash == 1) {
            for (Int16* v :
                 {&a.SplashScreenWidth, &a.SplashScreenHeight, &a.SplashScreenBPP, &a.SplashTimer,
                  &a.SplashImagePropsRed, &a.SplashImagePropsGreen, &a.SplashImagePropsBlue})
                *v = int16();
            a.SplashImagePropsPath = text();
        } else {
            for (Int16* v :
                 {&a.SplashScreenWidth, &a.SplashScreenHeight, &a.SplashScreenBPP, &a.SplashTimer,
                  &a.SplashImagePropsRed, &a.SplashImagePropsGreen, &a.SplashImagePropsBlue})
                *v = 0;
            a.SplashImagePropsPath = "null";
        }
    }

    void log(LogSettingsRec& l) {
        l.TypeFilterCount = 0;
        for (auto& v : l.TypeFilter) {
            v = chance(50) ? 1 : 0;
            l.TypeFilterCount = static_cast<Int16>(l.TypeFilterCount + v);
        }
        l.FileFilterCount = 0;
        for (auto& v : l.FileFilter) {
            v = chance(50) ? 1 : 0;
            l.FileFilterCount = static_cast<Int16>(l.FileFilterCount + v);
        }
        const std::vector<int> chosen =
            scatteredSlots(subCount(CustomFilterLimit), CustomFilterSlots);
        for (int slot : chosen) {
            l.CustomFilter[static_cast<std::size_t>(slot)].InUse = true;
            l.CustomFilter[static_cast<std::size_t>(slot)].Name = text();
        }
        l.CustomFilterCount = static_cast<Int16>(chosen.size());
    }
};

} // namespace mirelle::testsupport
