#include "engine_files.h"

#include "model/number_form.h"

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <cstring>

namespace mirelle {

namespace {

// The engine reads every record as one line, so each line break in a text (CR LF, or a lone
// CR or LF; a multi-line Content, or any text a hand-edited project file quoted across lines)
// is written as one blank.
void putOnOneLine(OutputBuffer& out, std::string_view text) {
    const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
    for (;;) {
        const auto cut = std::find_if(text.begin(), text.end(), isBreak);
        if (cut == text.end()) {
            out.append(text);
            return;
        }
        const auto at = static_cast<std::size_t>(cut - text.begin());
        out.append(text.substr(0, at));
        out.append(' ');
        const bool crlf = text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
        text.remove_prefix(at + (crlf ? 2 : 1));
    }
}

void put(OutputBuffer& out, const std::string& text) {
    putOnOneLine(out, text);
}

void put(OutputBuffer& out, std::integral auto v) {
    out.advance(printNumberForm(out.room(MaxNumberForm), static_cast<std::int32_t>(v)));
}

// The pieces joined by one blank each, nothing before the first or after the last.
template <class First, class... Rest>
void joined(OutputBuffer& out, const First& first, const Rest&... rest) {
    if constexpr ((std::integral<First> && ... && std::integral<Rest>)) {
        // Numbers alone (the closing line of every animation): all in one room.
        char* at = out.room((1 + sizeof...(Rest)) * (MaxNumberForm + 1));
        at = printNumberForm(at, static_cast<std::int32_t>(first));
        ((*at++ = ' ', at = printNumberForm(at, static_cast<std::int32_t>(rest))), ...);
        out.advance(at);
    } else {
        put(out, first);
        ((out.append(' '), put(out, rest)), ...);
    }
}

void endLine(OutputBuffer& out) {
    out.append("\r\n");
}

// An animation's line and its frame lines, in slot order. The animation line ends with the
// number of lines that follow, so the frame lines are printed first, a little further on,
// counting them as they go (two million of them make a full project's sprite.dat); then the
// count is put before them and they move up to follow it.
void putAnimation(OutputBuffer& out, const AnimationRec& a) {
    put(out, a.ID);
    out.append(' ');
    // " 101" and CR LF, and the two bytes more that printNumber may write on.
    constexpr std::size_t CountRoom = MaxNumberLine;
    static_assert(CountRoom + SubSlots * MaxNumberLine <= OutputBuffer::MaxRoom);
    char* const start = out.room(CountRoom + SubSlots * MaxNumberLine);
    char* const lines = start + CountRoom;
    char* at = lines;
    int count = 0;
    for (const FrameRec& f : a.Frames) {
        const unsigned inUse = f.InUse ? 1 : 0;
        count += static_cast<int>(inUse);
        // The line of a tabled number is copied whether or not the entry is in use, and kept
        // only when it is: no branch for the flag.
        const auto v = static_cast<std::uint16_t>(f.Frame); // a negative one is not tabled
        if (v < TabledNumbers) [[likely]] {
            std::memcpy(at, NumberLines.text[v], MaxNumberLine);
            at += NumberLines.size[v] & (0u - inUse);
            continue;
        }
        if (!f.InUse)
            continue;
        if (f.Frame >= 0)
            *at++ = ' ';
        at = std::to_chars(at, at + MaxNumberLine, f.Frame).ptr;
        *at++ = '\r';
        *at++ = '\n';
    }
    char* head = printNumberForm(start, count);
    *head++ = '\r';
    *head++ = '\n';
    const auto size = static_cast<std::size_t>(at - lines);
    std::memmove(head, lines, size);
    out.advance(head + size);
}

// The frame of every object file: N(n) and one record per list entry in list order, or the
// single line "0" for an empty list. Stops early once the buffer could not hand its bytes on.
template <class Rec, class WriteRecord>
void objectFile(const Project& p, Category c, const std::vector<Rec>& table, OutputBuffer& out,
                Progress* progress, WriteRecord writeRecord) {
    const ObjectList& list = p.list(c);
    if (list.empty()) {
        out.append("0\r\n");
        return;
    }
    put(out, static_cast<std::int32_t>(list.size()));
    endLine(out);
    for (const ListEntry& e : list) {
        if (out.failed())
            return;
        writeRecord(out, table[static_cast<std::size_t>(e.slot)]);
        if (progress)
            progress->step();
    }
}

template <class Rec, class WriteLine>
void simpleFile(const Project& p, Category c, const std::vector<Rec>& table, OutputBuffer& out,
                Progress* progress, WriteLine writeLine) {
    objectFile(p, c, table, out, progress, [&](OutputBuffer& o, const Rec& r) {
        writeLine(o, r);
        endLine(o);
    });
}

void soundLine(OutputBuffer& out, const SoundRec& r) {
    joined(out, r.ID, r.Path, r.DefaultVolume, r.DefaultPriority, r.DefaultPan);
}

// A file printed into a string.
template <class Write> std::string collected(Write write) {
    std::string bytes;
    OutputBuffer out(OutputBuffer::MaxRoom * 16);
    out.setDestination([&bytes](std::string_view piece) -> std::optional<FileError> {
        bytes += piece;
        return std::nullopt;
    });
    write(out);
    out.finish();
    return bytes;
}

template <auto Write> std::string asString(const Project& p, Progress* progress) {
    return collected([&](OutputBuffer& out) { Write(p, out, progress); });
}

} // namespace

void writeAppCfg(const Project& p, OutputBuffer& out) {
    const AppSettingsRec& a = p.AppSettings;
    put(out, p.DataSubfolder);
    out.append("* ");
    put(out, a.WindowPropsCaption);
    out.append("* ");
    put(out, a.WindowPropsIcon);
    out.append("* ");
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
    out.append('*');
    endLine(out);
}

void writeButtonDat(const Project& p, OutputBuffer& out, Progress* progress) {
    simpleFile(
        p, Category::Buttons, p.Buttons, out, progress, [](OutputBuffer& o, const ButtonRec& r) {
            // The engine tells hot spots by the leading underscore of the ID.
            if (isHotSpot(r)) {
                joined(o, r.ID, r.X, r.Y, r.Cursor, r.State, r.HotSpotWidth, r.HotSpotHeight);
                return;
            }
            joined(o, r.ID, r.X, r.Y, r.Cursor, r.State, r.Disabled, r.Up, r.Over, r.Down,
                   r.Template, r.Rows, r.Columns, r.Icon, r.Caption, r.Visible, r.IconVisible,
                   r.CaptionVisible, r.SoundUp, r.SoundDown, r.SoundOver, r.SoundDisabled);
        });
}

void writeImageDat(const Project& p, OutputBuffer& out, Progress* progress) {
    simpleFile(p, Category::Images, p.Images, out, progress,
               [](OutputBuffer& o, const ImageRec& r) {
                   joined(o, r.ID, r.Path, r.Red, r.Green, r.Blue, r.CellWidth, r.CellHeight,
                          r.PositionX, r.PositionY, r.Visible, r.Bound, r.Alpha);
               });
}

void writeCursorDat(const Project& p, OutputBuffer& out, Progress* progress) {
    simpleFile(p, Category::Cursors, p.Cursors, out, progress,
               [](OutputBuffer& o, const CursorRec& r) { joined(o, r.ID, r.Image, r.Orient); });
}

void writeTextDat(const Project& p, OutputBuffer& out, Progress* progress) {
    simpleFile(p, Category::Texts, p.Texts, out, progress, [](OutputBuffer& o, const TextRec& r) {
        // Content comes first and may hold blanks, so "*" ends it. The three parts follow each
        // other with no blank between them.
        put(o, r.Content);
        o.append("* ");
        joined(o, r.ID, r.FontID, r.X, r.Y);
        joined(o, r.Center, r.Visible, r.Repeat, r.Delay, r.ClipWidth);
        joined(o, r.ClipHeight, r.Type, r.Select, r.Point, r.Normal, r.Italic, r.Bold, r.Underline,
               r.ForeR, r.ForeG, r.ForeB, r.BackR, r.BackG, r.BackB);
    });
}

void writeFontDat(const Project& p, OutputBuffer& out, Progress* progress) {
    simpleFile(p, Category::Fonts, p.Fonts, out, progress,
               [](OutputBuffer& o, const FontRec& r) { joined(o, r.ID, r.Path); });
}

void writeMusicDat(const Project& p, OutputBuffer& out, Progress* progress) {
    simpleFile(p, Category::Music, p.Music, out, progress, soundLine);
}

void writeSfxDat(const Project& p, OutputBuffer& out, Progress* progress) {
    simpleFile(p, Category::SFX, p.SFX, out, progress, soundLine);
}

void writeSpriteDat(const Project& p, OutputBuffer& out, Progress* progress) {
    // The counts are those of the slots in use, so they always match the lines that follow
    // them; sub-records go in slot order.
    objectFile(p, Category::Sprites, p.Sprites, out, progress,
               [](OutputBuffer& o, const SpriteRec& s) {
                   joined(o, s.ID, s.Image, s.CurrentAnim, s.PositionX, s.PositionY, s.Visible,
                          countInUse(s.Animations));
                   endLine(o);
                   if (!s.Animations.held())
                       return;
                   for (const AnimationRec& a : s.Animations) {
                       if (!a.InUse)
                           continue;
                       putAnimation(o, a);
                       joined(o, a.DelaysFrame, a.DelaysAnim, a.Repeat, a.Play, a.Direction,
                              a.DefaultFrame);
                       endLine(o);
                   }
               });
}

void writeSceneDat(const Project& p, OutputBuffer& out, Progress* progress) {
    objectFile(p, Category::Scenes, p.Scenes, out, progress,
               [](OutputBuffer& o, const SceneRec& s) {
                   joined(o, s.ID, s.ShowCursor, s.StopMusic, countInUse(s.Layers));
                   endLine(o);
                   if (!s.Layers.held())
                       return;
                   for (const LayerRec& l : s.Layers) {
                       if (!l.InUse)
                           continue;
                       // The object's ID first, its kind last.
                       joined(o, l.ObjectID, l.ObjectType);
                       endLine(o);
                   }
               });
}

void writeLogCfg(const LogSettingsRec& log, OutputBuffer& out) {
    // Every count is that of the lines following it, which the engine relies on.
    put(out, tickedCount(log.TypeFilter));
    endLine(out);
    for (int i = 0; i < TypeFilterSize; ++i) {
        if (log.TypeFilter[static_cast<std::size_t>(i)] == 1) {
            out.append(LogTypePrefixes[static_cast<std::size_t>(i)]);
            out.append("*\r\n");
        }
    }
    put(out, tickedCount(log.FileFilter) + countInUse(log.CustomFilter));
    endLine(out);
    for (int i = 0; i < FileFilterSize; ++i) {
        if (log.FileFilter[static_cast<std::size_t>(i)] == 1) {
            out.append(EngineSourceFiles[static_cast<std::size_t>(i)]);
            out.append("*\r\n");
        }
    }
    for (const CustomFilterRec& f : log.CustomFilter) {
        if (f.InUse) {
            put(out, f.Name);
            out.append("*\r\n");
        }
    }
}

std::string EngineFile::build(const Project& p, Progress* progress) const {
    return collected([&](OutputBuffer& out) { write(p, out, progress); });
}

const std::array<EngineFile, 11> EngineFiles = {{
    {"app.cfg", "Generating Application Data...",
     [](const Project& p, OutputBuffer& out, Progress*) { writeAppCfg(p, out); }},
    {"button.dat", "Generating Button Data...", writeButtonDat},
    {"image.dat", "Generating Image Data...", writeImageDat},
    {"cursor.dat", "Generating Cursor Data...", writeCursorDat},
    {"text.dat", "Generating Text Data...", writeTextDat},
    {"font.dat", "Generating Font Data...", writeFontDat},
    {"music.dat", "Generating Music Data...", writeMusicDat},
    {"sfx.dat", "Generating SFX Data...", writeSfxDat},
    {"sprite.dat", "Generating Sprite Data...", writeSpriteDat},
    {"scene.dat", "Generating Scene Data...", writeSceneDat},
    {"log.cfg", "Generating Log Data...",
     [](const Project& p, OutputBuffer& out, Progress*) { writeLogCfg(p.LogSettings, out); }},
}};

std::string appCfg(const Project& p) {
    return collected([&](OutputBuffer& out) { writeAppCfg(p, out); });
}

std::string buttonDat(const Project& p, Progress* progress) {
    return asString<writeButtonDat>(p, progress);
}

std::string imageDat(const Project& p, Progress* progress) {
    return asString<writeImageDat>(p, progress);
}

std::string cursorDat(const Project& p, Progress* progress) {
    return asString<writeCursorDat>(p, progress);
}

std::string textDat(const Project& p, Progress* progress) {
    return asString<writeTextDat>(p, progress);
}

std::string fontDat(const Project& p, Progress* progress) {
    return asString<writeFontDat>(p, progress);
}

std::string musicDat(const Project& p, Progress* progress) {
    return asString<writeMusicDat>(p, progress);
}

std::string sfxDat(const Project& p, Progress* progress) {
    return asString<writeSfxDat>(p, progress);
}

std::string spriteDat(const Project& p, Progress* progress) {
    return asString<writeSpriteDat>(p, progress);
}

std::string sceneDat(const Project& p, Progress* progress) {
    return asString<writeSceneDat>(p, progress);
}

std::string logCfg(const LogSettingsRec& log) {
    return collected([&](OutputBuffer& out) { writeLogCfg(log, out); });
}

} // namespace mirelle
