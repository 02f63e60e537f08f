/*
 * Collects a line of text for each place where two projects differ, without stopping at the first.
 * projectDifferences drives one ProjectDiff through the top-level fields, the settings and the
 * nine tables. For each table, list entries are paired by position and the records behind them go
 * to the record overload for their type, which descends into nested arrays through
 * inUseInSlotOrder. The lines gather in found, which stays empty for equal projects. A model field
 * not named here can be lost by a reader unnoticed, so a new field needs its line.
 */
#pragma once
// Compares two projects the way a project file sees them: the lists entry by entry, the record
// behind each entry field by field, and the animations, frames, layers and custom filters that
// are in use, in slot order. Slot numbers themselves are not compared, since reading puts the
// records into slots 0 upward in list order. Free slots are never compared: what they hold is
// unreachable. Standard C++ only, so that the fuzz targets can use it too.

#include "model/project_model.h"

#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

namespace mirelle::testsupport {

// A text as it can be shown in a failure message: control bytes escaped, long texts cut.
inline std::string printable(const std::string& s) {
    // Counts bytes of s, not characters put out: an escaped byte takes four, so 60 control bytes
    // print as 240 characters. A text of 61 bytes shows 60 and then its full length.
    constexpr std::size_t Limit = 60;
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size() && i < Limit; ++i) {
        // Where char is signed, a byte from 0x80 up would be negative and pass for a control byte;
        // with the cast it goes out as it is.
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7f || c == '"' || c == '\\') {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    if (s.size() > Limit)
        out += "... (" + std::to_string(s.size()) + " bytes)";
    return out;
}

class ProjectDiff {
public:
    std::vector<std::string> found;

    // Equal values leave no trace. T is deduced from both arguments, so they must have the same
    // type, and anything but a std::string must be accepted by std::to_string; a bool shows as 0
    // or 1.
    template <class T> void field(const std::string& where, const T& a, const T& b) {
        if (a == b)
            return;
        if constexpr (std::is_same_v<T, std::string>)
            found.push_back(where + ": " + printable(a) + " vs " + printable(b));
        else
            found.push_back(where + ": " + std::to_string(a) + " vs " + std::to_string(b));
    }

    void record(const std::string& w, const ButtonRec& a, const ButtonRec& b) {
        header(w, a, b);
// Needs w, a and b in scope under just these names, so each overload keeps them. #name turns the
// field into text: MIRELLE_F(X) under Buttons[2|0] calls field with Buttons[2|0].X, a.X and b.X.
// The macro lives until the #undef in the last settings overload, so its users must stand above
// that.
#define MIRELLE_F(name) field(w + "." #name, a.name, b.name)
        MIRELLE_F(X);
        MIRELLE_F(Y);
        MIRELLE_F(Cursor);
        MIRELLE_F(State);
        MIRELLE_F(Template);
        MIRELLE_F(Up);
        MIRELLE_F(Down);
        MIRELLE_F(Over);
        MIRELLE_F(Disabled);
        MIRELLE_F(Rows);
        MIRELLE_F(Columns);
        MIRELLE_F(HotSpotWidth);
        MIRELLE_F(HotSpotHeight);
        MIRELLE_F(Icon);
        MIRELLE_F(Visible);
        MIRELLE_F(CaptionVisible);
        MIRELLE_F(IconVisible);
        MIRELLE_F(Type);
        MIRELLE_F(Caption);
        MIRELLE_F(SoundUp);
        MIRELLE_F(SoundDown);
        MIRELLE_F(SoundOver);
        MIRELLE_F(SoundDisabled);
    }

    void record(const std::string& w, const ImageRec& a, const ImageRec& b) {
        header(w, a, b);
        MIRELLE_F(Path);
        MIRELLE_F(Red);
        MIRELLE_F(Green);
        MIRELLE_F(Blue);
        MIRELLE_F(CellWidth);
        MIRELLE_F(CellHeight);
        MIRELLE_F(Bound);
        MIRELLE_F(PositionX);
        MIRELLE_F(PositionY);
        MIRELLE_F(Visible);
        MIRELLE_F(Alpha);
    }

    void record(const std::string& w, const CursorRec& a, const CursorRec& b) {
        header(w, a, b);
        MIRELLE_F(Image);
        MIRELLE_F(Orient);
    }

    void record(const std::string& w, const TextRec& a, const TextRec& b) {
        header(w, a, b);
        MIRELLE_F(Content);
        MIRELLE_F(FontID);
        MIRELLE_F(Select);
        MIRELLE_F(X);
        MIRELLE_F(Y);
        MIRELLE_F(ClipWidth);
        MIRELLE_F(ClipHeight);
        MIRELLE_F(Center);
        MIRELLE_F(Visible);
        MIRELLE_F(Delay);
        MIRELLE_F(Type);
        MIRELLE_F(Repeat);
        MIRELLE_F(ForeR);
        MIRELLE_F(ForeG);
        MIRELLE_F(ForeB);
        MIRELLE_F(BackR);
        MIRELLE_F(BackG);
        MIRELLE_F(BackB);
        MIRELLE_F(Point);
        MIRELLE_F(Normal);
        MIRELLE_F(Bold);
        MIRELLE_F(Italic);
        MIRELLE_F(Underline);
    }

    void record(const std::string& w, const FontRec& a, const FontRec& b) {
        header(w, a, b);
        MIRELLE_F(Path);
    }

    // Music and SFX share this type; the path in w tells which table a line is about.
    void record(const std::string& w, const SoundRec& a, const SoundRec& b) {
        header(w, a, b);
        MIRELLE_F(Path);
        MIRELLE_F(DefaultVolume);
        MIRELLE_F(DefaultPriority);
        MIRELLE_F(DefaultPan);
    }

    void record(const std::string& w, const AnimationRec& a, const AnimationRec& b) {
        header(w, a, b);
        MIRELLE_F(FrameCount);
        MIRELLE_F(DelaysFrame);
        MIRELLE_F(DelaysAnim);
        MIRELLE_F(Repeat);
        MIRELLE_F(Play);
        MIRELLE_F(Direction);
        MIRELLE_F(DefaultFrame);
        // FrameCount above is compared as stored; the number of frames really in use is compared
        // in here, so either can differ alone.
        inUseInSlotOrder(w + ".Frames", a.Frames, b.Frames,
                         [&](const std::string& fw, auto& x, auto& y) {
                             field(fw + ".Frame", x.Frame, y.Frame);
                         });
    }

    void record(const std::string& w, const SpriteRec& a, const SpriteRec& b) {
        header(w, a, b);
        MIRELLE_F(Image);
        MIRELLE_F(CurrentAnim);
        MIRELLE_F(AnimCount);
        MIRELLE_F(PositionX);
        MIRELLE_F(PositionY);
        MIRELLE_F(Visible);
        // Each pair of animations goes back through record, which extends the path, as in
        // Sprites[0|0].Animations[4|0].Frames[1|0].Frame.
        inUseInSlotOrder(w + ".Animations", a.Animations, b.Animations,
                         [&](const std::string& aw, auto& x, auto& y) { record(aw, x, y); });
    }

    void record(const std::string& w, const SceneRec& a, const SceneRec& b) {
        header(w, a, b);
        MIRELLE_F(LayerCount);
        MIRELLE_F(ShowCursor);
        MIRELLE_F(StopMusic);
        inUseInSlotOrder(w + ".Layers", a.Layers, b.Layers,
                         [&](const std::string& lw, auto& x, auto& y) {
                             field(lw + ".ObjectType", x.ObjectType, y.ObjectType);
                             field(lw + ".ObjectID", x.ObjectID, y.ObjectID);
                         });
    }

    void settings(const AppSettingsRec& a, const AppSettingsRec& b) {
        const std::string w = "AppSettings";
        MIRELLE_F(ScreenPropsWidth);
        MIRELLE_F(ScreenPropsHeight);
        MIRELLE_F(ScreenPropsBPP);
        MIRELLE_F(SplashScreenWidth);
        MIRELLE_F(SplashScreenHeight);
        MIRELLE_F(SplashScreenBPP);
        MIRELLE_F(ScreenType);
        MIRELLE_F(SplashTimer);
        MIRELLE_F(ScreenFPS);
        MIRELLE_F(SoundMix);
        MIRELLE_F(SoundChannels);
        MIRELLE_F(SplashImagePropsRed);
        MIRELLE_F(SplashImagePropsGreen);
        MIRELLE_F(SplashImagePropsBlue);
        MIRELLE_F(Log);
        MIRELLE_F(Splash);
        MIRELLE_F(WindowPropsCaption);
        MIRELLE_F(WindowPropsIcon);
        MIRELLE_F(SplashImagePropsPath);
        MIRELLE_F(LogPath);
        MIRELLE_F(ScreenEngineUse);
        MIRELLE_F(RootFolder);
    }

    void settings(const LogSettingsRec& a, const LogSettingsRec& b) {
        const std::string w = "LogSettings";
        MIRELLE_F(CustomFilterCount);
        MIRELLE_F(TypeFilterCount);
        MIRELLE_F(FileFilterCount);
        // These two arrays are compared index by index, so a value that moved counts as changed.
        // Custom filters go by order of use instead: one in slot 3 matches the same name in slot
        // 0.
        for (int i = 0; i < TypeFilterSize; ++i)
            field(w + ".TypeFilter(" + std::to_string(i) + ")", a.TypeFilter[i], b.TypeFilter[i]);
        for (int i = 0; i < FileFilterSize; ++i)
            field(w + ".FileFilter(" + std::to_string(i) + ")", a.FileFilter[i], b.FileFilter[i]);
        inUseInSlotOrder(
            w + ".CustomFilter", a.CustomFilter, b.CustomFilter,
            [&](const std::string& cw, auto& x, auto& y) { field(cw + ".Name", x.Name, y.Name); });
#undef MIRELLE_F
    }

    // c selects the lists, ta and tb the records they point into, and nothing checks that they
    // belong together. Passing Category::SFX with the Music tables would compile, so each call
    // must name the same category throughout.
    template <class Rec>
    void table(Category c, const char* name, const std::vector<Rec>& ta, const Project& a,
               const std::vector<Rec>& tb, const Project& b) {
        const ObjectList& la = a.list(c);
        const ObjectList& lb = b.list(c);
        const std::string w = std::string("lstObjects(") + std::to_string(tabOf(c)) + ")";
        field(w + ".size", la.size(), lb.size());
        // Stops at the shorter list: with 3 entries against 2, the size line reports the
        // difference and entries 0 and 1 are still compared.
        for (std::size_t i = 0; i < la.size() && i < lb.size(); ++i) {
            const std::string ew = w + "[" + std::to_string(i) + "]";
            field(ew + ".text", la[i].text, lb[i].text);
            const int sa = la[i].slot;
            const int sb = lb[i].slot;
            // A slot outside its table is reported and the record skipped, as indexing with it
            // would be undefined. When a's slot is bad, b's is not looked at.
            if (!validSlot(ew + ".slot", sa, ta.size()) || !validSlot(ew + ".slot", sb, tb.size()))
                continue;
            record(std::string(name) + "[" + std::to_string(sa) + "|" + std::to_string(sb) + "]",
                   ta[static_cast<std::size_t>(sa)], tb[static_cast<std::size_t>(sb)]);
        }
    }

private:
    // A list entry can point at a record that is not in use, so InUse is compared here; for
    // animations, paired only when in use, it is equal already.
    void header(const std::string& w, const SlotHeader& a, const SlotHeader& b) {
        field(w + ".InUse", a.InUse, b.InUse);
        field(w + ".IsNew", a.IsNew, b.IsNew);
        field(w + ".ID", a.ID, b.ID);
    }

    bool validSlot(const std::string& w, int slot, std::size_t size) {
        // The sign is tested first, so the cast never sees a negative number. The size itself is
        // out: a table of 3 takes slots 0 to 2.
        if (slot >= 0 && static_cast<std::size_t>(slot) < size)
            return true;
        found.push_back(w + ": " + std::to_string(slot) + " is outside the table");
        return false;
    }

    // Pairs the in-use entries of two sub-arrays in slot order, wherever their slots are.
    template <class Slots, class Each>
    void inUseInSlotOrder(const std::string& w, const Slots& a, const Slots& b, Each each) {
        // ia and ib hold slot numbers. With slots 1, 4, 9 in use in a and 0, 1, 2 in b, the pairs
        // are 1|0, 4|1 and 9|2. An entry missing early shifts the later pairs, so one loss can
        // bring several lines.
        std::vector<std::size_t> ia, ib;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].InUse)
                ia.push_back(i);
        for (std::size_t i = 0; i < b.size(); ++i)
            if (b[i].InUse)
                ib.push_back(i);
        field(w + " in use", ia.size(), ib.size());
        for (std::size_t k = 0; k < ia.size() && k < ib.size(); ++k)
            each(w + "[" + std::to_string(ia[k]) + "|" + std::to_string(ib[k]) + "]", a[ia[k]],
                 b[ib[k]]);
    }
};

// Every difference between a and b that a project file can carry, as "where: a vs b" lines;
// empty when they are the same project.
inline std::vector<std::string> projectDifferences(const Project& a, const Project& b) {
    // One collector serves the whole comparison, so the lines stand in the order of these calls.
    ProjectDiff d;
    d.field("ProjectName", a.ProjectName, b.ProjectName);
    d.field("ProjectPath", a.ProjectPath, b.ProjectPath);
    d.field("OutputFolder", a.OutputFolder, b.OutputFolder);
    d.settings(a.AppSettings, b.AppSettings);
    d.table(Category::Buttons, "Buttons", a.Buttons, a, b.Buttons, b);
    d.table(Category::Images, "Images", a.Images, a, b.Images, b);
    d.table(Category::Cursors, "Cursors", a.Cursors, a, b.Cursors, b);
    d.table(Category::Texts, "Texts", a.Texts, a, b.Texts, b);
    d.table(Category::Fonts, "Fonts", a.Fonts, a, b.Fonts, b);
    d.table(Category::Music, "Music", a.Music, a, b.Music, b);
    d.table(Category::SFX, "SFX", a.SFX, a, b.SFX, b);
    d.table(Category::Sprites, "Sprites", a.Sprites, a, b.Sprites, b);
    d.table(Category::Scenes, "Scenes", a.Scenes, a, b.Scenes, b);
    d.settings(a.LogSettings, b.LogSettings);
    return d.found;
}

} // namespace mirelle::testsupport
