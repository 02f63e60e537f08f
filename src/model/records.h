#pragma once
// The object records of one project, fields in their declared order.
// Integers are 16-bit, check values hold 0 or 1, texts are 8-bit byte strings
// exactly as the files store them.

#include "lazy_slots.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mirelle {

using Int16 = std::int16_t;
using Int32 = std::int32_t;

// Every object record and every animation begins with these three fields.
// A slot is free when both flags are false; they are never true together.
struct SlotHeader {
    bool InUse = false;
    bool IsNew = false;
    std::string ID;

    bool operator==(const SlotHeader&) const = default;
};

struct ButtonRec : SlotHeader {
    Int16 X = 0;
    Int16 Y = 0;
    std::string Cursor;
    Int16 State = 0;
    std::string Template;
    Int16 Up = 0;
    Int16 Down = 0;
    Int16 Over = 0;
    Int16 Disabled = 0;
    Int16 Rows = 0;
    Int16 Columns = 0;
    Int16 HotSpotWidth = 0;
    Int16 HotSpotHeight = 0;
    std::string Icon;
    Int16 Visible = 0;
    Int16 CaptionVisible = 0;
    Int16 IconVisible = 0;
    Int16 Type = 0;
    std::string Caption;
    std::string SoundUp;
    std::string SoundDown;
    std::string SoundOver;
    std::string SoundDisabled;

    bool operator==(const ButtonRec&) const = default;
};

// Hot spots are told apart from buttons by the leading underscore of their ID, in the
// project file and in the engine's button.dat alike; Type does not decide.
inline bool isHotSpot(const ButtonRec& b) {
    return !b.ID.empty() && b.ID.front() == '_';
}

struct ImageRec : SlotHeader {
    std::string Path;
    Int16 Red = 0;
    Int16 Green = 0;
    Int16 Blue = 0;
    Int16 CellWidth = 0;
    Int16 CellHeight = 0;
    Int16 Bound = 0;
    Int16 PositionX = 0;
    Int16 PositionY = 0;
    Int16 Visible = 0;
    Int16 Alpha = 0;

    bool operator==(const ImageRec&) const = default;
};

struct CursorRec : SlotHeader {
    std::string Image;
    Int16 Orient = 0;

    bool operator==(const CursorRec&) const = default;
};

struct TextRec : SlotHeader {
    std::string Content;
    std::string FontID;
    std::string Select;
    Int16 X = 0;
    Int16 Y = 0;
    Int16 ClipWidth = 0;
    Int16 ClipHeight = 0;
    Int16 Center = 0;
    Int16 Visible = 0;
    Int16 Delay = 0;
    Int16 Type = 0;
    Int16 Repeat = 0;
    Int16 ForeR = 0;
    Int16 ForeG = 0;
    Int16 ForeB = 0;
    Int16 BackR = 0;
    Int16 BackG = 0;
    Int16 BackB = 0;
    Int16 Point = 0;
    Int16 Normal = 0;
    Int16 Bold = 0;
    Int16 Italic = 0;
    Int16 Underline = 0;

    bool operator==(const TextRec&) const = default;
};

struct FontRec : SlotHeader {
    std::string Path;

    bool operator==(const FontRec&) const = default;
};

// Music tracks and sound effects share one shape.
struct SoundRec : SlotHeader {
    std::string Path;
    Int16 DefaultVolume = 0;
    Int16 DefaultPriority = 0;
    Int16 DefaultPan = 0;

    bool operator==(const SoundRec&) const = default;
};
using MusicRec = SoundRec;
using SFXRec = SoundRec;

// Frame entries and layers carry only the InUse flag.
struct FrameRec {
    bool InUse = false;
    Int16 Frame = 0;

    bool operator==(const FrameRec&) const = default;
};

inline constexpr int SubSlots = 101;     // slots 0 to 100 of animations, frames and layers
inline constexpr int SubListLimit = 100; // at most this many are listed

// The longest text a project holds, in bytes: far beyond any caption, path or game text, and
// small enough that a file that is no project is refused before it fills the memory.
inline constexpr std::size_t MaxTextBytes = std::size_t{16} << 20;

// How many entries of a slot array (animations, frames, layers, custom filters) are in use.
template <class Slots> int countInUse(const Slots& entries) {
    int n = 0;
    for (const auto& s : entries)
        n += s.InUse ? 1 : 0;
    return n;
}

using FrameSlots = std::array<FrameRec, SubSlots>;

struct AnimationRec : SlotHeader {
    Int16 FrameCount = 0;
    // Held in the animation itself: a sprite's animations with all their frames are one
    // block, not a hundred small ones.
    FrameSlots Frames{};
    Int16 DelaysFrame = 0;
    Int16 DelaysAnim = 0;
    Int16 Repeat = 0;
    Int16 Play = 0;
    Int16 Direction = 0;
    Int16 DefaultFrame = 0;

    bool operator==(const AnimationRec&) const = default;
};

struct SpriteRec : SlotHeader {
    std::string Image;
    std::string CurrentAnim;
    Int16 AnimCount = 0;
    Int16 PositionX = 0;
    Int16 PositionY = 0;
    Int16 Visible = 0;
    LazySlots<AnimationRec, SubSlots> Animations; // memory only once the sprite is used

    bool operator==(const SpriteRec&) const = default;
};

struct LayerRec {
    bool InUse = false;
    Int16 ObjectType = 0; // 1 text, 2 sprite, 3 image, 4 button, 5 music
    std::string ObjectID;

    bool operator==(const LayerRec&) const = default;
};

struct SceneRec : SlotHeader {
    Int16 LayerCount = 0;
    Int16 ShowCursor = 0;
    Int16 StopMusic = 0;
    LazySlots<LayerRec, SubSlots> Layers; // memory only once the scene is used

    bool operator==(const SceneRec&) const = default;
};

} // namespace mirelle
