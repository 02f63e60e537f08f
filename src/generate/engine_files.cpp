#include "engine_files.h"

#include "model/number_form.h"

#include <algorithm>
#include <charconv>
#include <concepts>

namespace mirelle {

namespace {

constexpr std::size_t MaxNumberForm = 7; // "-32768" or " 32767" and its separator

// The engine reads every record as one line, so each line break in a text (CR LF, or a lone
// CR or LF; a multi-line Content, or any text a hand-edited project file quoted across lines)
// is written as one blank.
void appendOnOneLine(std::string& out, const std::string& text) {
    if (text.find_first_of("\r\n") == std::string::npos) {
        out += text;
        return;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out.push_back(' ');
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out.push_back(c);
        }
    }
}

void put(std::string& out, const std::string& text) {
    appendOnOneLine(out, text);
}

void put(std::string& out, std::integral auto v) {
    appendNumberForm(out, static_cast<std::int32_t>(v));
}

// The pieces joined by one blank each, nothing before the first or after the last.
template <class First, class... Rest>
void joined(std::string& out, const First& first, const Rest&... rest) {
    put(out, first);
    ((out.push_back(' '), put(out, rest)), ...);
}

void endLine(std::string& out) {
    out += "\r\n";
}

// The frame of every object file: N(n) and one record per list entry in list order, or the
// single line "0" for an empty list.
template <class Rec, class WriteRecord>
std::string objectFile(const Project& p, Category c, const std::vector<Rec>& table,
                       Progress* progress, std::size_t reserve, WriteRecord writeRecord) {
    const ObjectList& list = p.list(c);
    std::string out;
    if (list.empty()) {
        out = "0\r\n";
        return out;
    }
    out.reserve(reserve);
    put(out, static_cast<std::int32_t>(list.size()));
    endLine(out);
    for (const ListEntry& e : list) {
        writeRecord(out, table[static_cast<std::size_t>(e.slot)]);
        if (progress)
            progress->step();
    }
    return out;
}

// Simple records are short; a generous guess per line saves most reallocations.
std::size_t guessFor(const ObjectList& list) {
    return 16 + list.size() * 256;
}

template <class Rec, class WriteLine>
std::string simpleFile(const Project& p, Category c, const std::vector<Rec>& table,
                       Progress* progress, WriteLine writeLine) {
    return objectFile(p, c, table, progress, guessFor(p.list(c)),
                      [&](std::string& out, const Rec& r) {
                          writeLine(out, r);
                          endLine(out);
                      });
}

void soundLine(std::string& out, const SoundRec& r) {
    joined(out, r.ID, r.Path, r.DefaultVolume, r.DefaultPriority, r.DefaultPan);
}

// The frame lines of one animation, in slot order. Two million of them make a full project's
// sprite.dat, so they are printed straight into the buffer.
void appendFrameLines(std::string& out, const FrameSlots& frames) {
    const std::size_t start = out.size();
    out.resize(start + frames.size() * (MaxNumberForm + 2));
    char* at = out.data() + start;
    char* const end = out.data() + out.size();
    for (const FrameRec& f : frames) {
        if (!f.InUse)
            continue;
        if (f.Frame >= 0)
            *at++ = ' ';
        at = std::to_chars(at, end, f.Frame).ptr;
        *at++ = '\r';
        *at++ = '\n';
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
}

// An upper bound of sprite.dat's size, so that two million frame lines fill one buffer.
std::size_t spriteDatBound(const Project& p) {
    std::size_t n = 16;
    for (const ListEntry& e : p.list(Category::Sprites)) {
        const SpriteRec& s = p.Sprites[static_cast<std::size_t>(e.slot)];
        n += s.ID.size() + s.Image.size() + s.CurrentAnim.size() + 4 * MaxNumberForm + 8;
        for (const AnimationRec& a : s.Animations) {
            if (!a.InUse)
                continue;
            n += a.ID.size() + 6 * MaxNumberForm + 12;
            n += static_cast<std::size_t>(countInUse(a.Frames)) * (MaxNumberForm + 2);
        }
    }
    return n;
}

} // namespace

std::string appCfg(const Project& p) {
    const AppSettingsRec& a = p.AppSettings;
    std::string out;
    out.reserve(256 + p.DataSubfolder.size() + a.WindowPropsCaption.size() +
                a.WindowPropsIcon.size() + a.SplashImagePropsPath.size() + a.LogPath.size());
    put(out, p.DataSubfolder);
    out += "* ";
    put(out, a.WindowPropsCaption);
    out += "* ";
    put(out, a.WindowPropsIcon);
    out += "* ";
    joined(out, a.ScreenPropsWidth, a.ScreenPropsHeight, a.ScreenPropsBPP, a.ScreenType,
           a.ScreenFPS, a.Splash);
    endLine(out);
    if (a.Splash == 1) {
        joined(out, a.SplashScreenWidth, a.SplashScreenHeight, a.SplashScreenBPP,
               a.SplashImagePropsPath, a.SplashTimer, a.SplashImagePropsRed,
               a.SplashImagePropsGreen, a.SplashImagePropsBlue);
        endLine(out);
    }
    joined(out, a.SoundMix, a.SoundChannels, a.ScreenEngineUse, a.Log, a.LogPath);
    out += '*';
    endLine(out);
    return out;
}

std::string buttonDat(const Project& p, Progress* progress) {
    return simpleFile(
        p, Category::Buttons, p.Buttons, progress, [](std::string& out, const ButtonRec& r) {
            // The engine tells hot spots by the leading underscore of the ID.
            if (isHotSpot(r)) {
                joined(out, r.ID, r.X, r.Y, r.Cursor, r.State, r.HotSpotWidth, r.HotSpotHeight);
                return;
            }
            joined(out, r.ID, r.X, r.Y, r.Cursor, r.State, r.Disabled, r.Up, r.Over, r.Down,
                   r.Template, r.Rows, r.Columns, r.Icon, r.Caption, r.Visible, r.IconVisible,
                   r.CaptionVisible, r.SoundUp, r.SoundDown, r.SoundOver, r.SoundDisabled);
        });
}

std::string imageDat(const Project& p, Progress* progress) {
    return simpleFile(
        p, Category::Images, p.Images, progress, [](std::string& out, const ImageRec& r) {
            joined(out, r.ID, r.Path, r.Red, r.Green, r.Blue, r.CellWidth, r.CellHeight,
                   r.PositionX, r.PositionY, r.Visible, r.Bound, r.Alpha);
        });
}

std::string cursorDat(const Project& p, Progress* progress) {
    return simpleFile(
        p, Category::Cursors, p.Cursors, progress,
        [](std::string& out, const CursorRec& r) { joined(out, r.ID, r.Image, r.Orient); });
}

std::string textDat(const Project& p, Progress* progress) {
    return simpleFile(
        p, Category::Texts, p.Texts, progress, [](std::string& out, const TextRec& r) {
            // Content comes first and may hold blanks, so "*" ends it. The
            // three parts follow each other with no blank between them.
            appendOnOneLine(out, r.Content);
            out += "* ";
            joined(out, r.ID, r.FontID, r.X, r.Y);
            joined(out, r.Center, r.Visible, r.Repeat, r.Delay, r.ClipWidth);
            joined(out, r.ClipHeight, r.Type, r.Select, r.Point, r.Normal, r.Italic, r.Bold,
                   r.Underline, r.ForeR, r.ForeG, r.ForeB, r.BackR, r.BackG, r.BackB);
        });
}

std::string fontDat(const Project& p, Progress* progress) {
    return simpleFile(p, Category::Fonts, p.Fonts, progress,
                      [](std::string& out, const FontRec& r) { joined(out, r.ID, r.Path); });
}

std::string musicDat(const Project& p, Progress* progress) {
    return simpleFile(p, Category::Music, p.Music, progress, soundLine);
}

std::string sfxDat(const Project& p, Progress* progress) {
    return simpleFile(p, Category::SFX, p.SFX, progress, soundLine);
}

std::string spriteDat(const Project& p, Progress* progress) {
    // The counts are those of the slots in use, so they always match the lines that follow
    // them; sub-records go in slot order.
    return objectFile(p, Category::Sprites, p.Sprites, progress, spriteDatBound(p),
                      [](std::string& out, const SpriteRec& s) {
                          joined(out, s.ID, s.Image, s.CurrentAnim, s.PositionX, s.PositionY,
                                 s.Visible, countInUse(s.Animations));
                          endLine(out);
                          for (const AnimationRec& a : s.Animations) {
                              if (!a.InUse)
                                  continue;
                              joined(out, a.ID, countInUse(a.Frames));
                              endLine(out);
                              appendFrameLines(out, a.Frames);
                              joined(out, a.DelaysFrame, a.DelaysAnim, a.Repeat, a.Play,
                                     a.Direction, a.DefaultFrame);
                              endLine(out);
                          }
                      });
}

std::string sceneDat(const Project& p, Progress* progress) {
    const ObjectList& list = p.list(Category::Scenes);
    std::size_t bound = 16;
    for (const ListEntry& e : list) {
        const SceneRec& s = p.Scenes[static_cast<std::size_t>(e.slot)];
        bound += s.ID.size() + 4 * MaxNumberForm;
        for (const LayerRec& l : s.Layers)
            bound += l.InUse ? l.ObjectID.size() + MaxNumberForm + 3 : 0;
    }
    return objectFile(p, Category::Scenes, p.Scenes, progress, bound,
                      [](std::string& out, const SceneRec& s) {
                          joined(out, s.ID, s.ShowCursor, s.StopMusic, countInUse(s.Layers));
                          endLine(out);
                          for (const LayerRec& l : s.Layers) {
                              if (!l.InUse)
                                  continue;
                              // The object's ID first, its kind last.
                              joined(out, l.ObjectID, l.ObjectType);
                              endLine(out);
                          }
                      });
}

std::string logCfg(const LogSettingsRec& log) {
    // Every count is that of the lines following it, which the engine relies on.
    std::string out;
    put(out, tickedCount(log.TypeFilter));
    endLine(out);
    for (int i = 0; i < TypeFilterSize; ++i) {
        if (log.TypeFilter[static_cast<std::size_t>(i)] == 1) {
            out += LogTypePrefixes[static_cast<std::size_t>(i)];
            out += "*\r\n";
        }
    }
    put(out, tickedCount(log.FileFilter) + countInUse(log.CustomFilter));
    endLine(out);
    for (int i = 0; i < FileFilterSize; ++i) {
        if (log.FileFilter[static_cast<std::size_t>(i)] == 1) {
            out += EngineSourceFiles[static_cast<std::size_t>(i)];
            out += "*\r\n";
        }
    }
    for (const CustomFilterRec& f : log.CustomFilter) {
        if (f.InUse) {
            put(out, f.Name);
            out += "*\r\n";
        }
    }
    return out;
}

const std::array<EngineFile, 11> EngineFiles = {{
    {"app.cfg", "Generating Application Data...",
     [](const Project& p, Progress*) { return appCfg(p); }},
    {"button.dat", "Generating Button Data...", buttonDat},
    {"image.dat", "Generating Image Data...", imageDat},
    {"cursor.dat", "Generating Cursor Data...", cursorDat},
    {"text.dat", "Generating Text Data...", textDat},
    {"font.dat", "Generating Font Data...", fontDat},
    {"music.dat", "Generating Music Data...", musicDat},
    {"sfx.dat", "Generating SFX Data...", sfxDat},
    {"sprite.dat", "Generating Sprite Data...", spriteDat},
    {"scene.dat", "Generating Scene Data...", sceneDat},
    {"log.cfg", "Generating Log Data...",
     [](const Project& p, Progress*) { return logCfg(p.LogSettings); }},
}};

} // namespace mirelle
