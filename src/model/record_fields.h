#pragma once
// Every record's fields, described once: the name that files and messages use, the member that
// holds the value, its kind (which gives its limits), what a text names and how the engine's
// files end it. The JSON layout walks these descriptions whole; the project file's reader and
// writer and the check walk the runs of them that make up a line.
//
// Fields are in the order of the project file's lines; fields no line carries come last. The
// counts of animations, frame entries, layers and custom filters are not described: they are
// the number of entries in use, and every file states them so.

#include "category.h"
#include "records.h"
#include "settings.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace mirelle {

enum class FieldKind : std::uint8_t { Text, Int16, Int32 };

// What a text field holds, beyond its bytes.
enum class TextUse : std::uint8_t {
    Plain,
    Id,           // the record's own ID
    Reference,    // the ID of an object of Field::refersTo; "null" or empty for none
    BoundImage,   // the ID of an image whose Bound is 1; "null" or empty for none
    OwnAnimation, // the ID of one of the sprite's own animations; "null" or empty for none
    LayerObject,  // the ID of an object of the table the layer's ObjectType names
    File,         // a file below the root folder; "null" or empty for none
};

// How the engine's files end a text, so the text itself may not hold that character: a blank
// separates it from what follows, or "*" ends it.
enum class EngineEnd : std::uint8_t { None, Blank, Star };

template <class Rec> struct Field {
    std::string_view name;
    FieldKind kind = FieldKind::Text;
    std::string Rec::*text = nullptr;
    Int16 Rec::*int16 = nullptr;
    Int32 Rec::*int32 = nullptr;
    TextUse use = TextUse::Plain;
    Category refersTo = Category::Images; // for TextUse::Reference
    EngineEnd engineEnd = EngineEnd::None;
    bool multiLine = false; // a text's content; every other text is one line, as its box is

    // Limits of a number field.
    constexpr std::int64_t lowest() const {
        return kind == FieldKind::Int32 ? std::numeric_limits<Int32>::min()
                                        : std::numeric_limits<Int16>::min();
    }
    constexpr std::int64_t highest() const {
        return kind == FieldKind::Int32 ? std::numeric_limits<Int32>::max()
                                        : std::numeric_limits<Int16>::max();
    }
};

// Builders for the tables below, so that each table reads as a list of names.
template <class Rec> struct FieldsOf {
    using F = Field<Rec>;
    static constexpr F number(std::string_view name, Int16 Rec::*m) {
        return {.name = name, .kind = FieldKind::Int16, .int16 = m};
    }
    static constexpr F number32(std::string_view name, Int32 Rec::*m) {
        return {.name = name, .kind = FieldKind::Int32, .int32 = m};
    }
    static constexpr F text(std::string_view name, std::string Rec::*m,
                            EngineEnd end = EngineEnd::None, TextUse use = TextUse::Plain) {
        return {.name = name, .text = m, .use = use, .engineEnd = end};
    }
    // Every ID stands between blanks in the engine's files.
    static constexpr F id() { return text("ID", &Rec::ID, EngineEnd::Blank, TextUse::Id); }
    static constexpr F reference(std::string_view name, std::string Rec::*m, Category to) {
        return {.name = name,
                .text = m,
                .use = TextUse::Reference,
                .refersTo = to,
                .engineEnd = EngineEnd::Blank};
    }
    static constexpr F boundImage(std::string_view name, std::string Rec::*m) {
        return text(name, m, EngineEnd::Blank, TextUse::BoundImage);
    }
    static constexpr F file(std::string_view name, std::string Rec::*m, EngineEnd end) {
        return text(name, m, end, TextUse::File);
    }
    static constexpr F lines(std::string_view name, std::string Rec::*m, EngineEnd end) {
        F f = text(name, m, end);
        f.multiLine = true;
        return f;
    }
};

inline constexpr auto ButtonFields = [] {
    using F = FieldsOf<ButtonRec>;
    using B = ButtonRec;
    return std::array{
        F::id(),
        F::number("X", &B::X),
        F::number("Y", &B::Y),
        F::reference("Cursor", &B::Cursor, Category::Cursors),
        F::number("State", &B::State),
        F::number("Disabled", &B::Disabled),
        F::number("Up", &B::Up),
        F::number("Over", &B::Over),
        F::number("Down", &B::Down),
        F::boundImage("Template", &B::Template),
        F::number("Rows", &B::Rows),
        F::number("Columns", &B::Columns),
        F::boundImage("Icon", &B::Icon),
        F::reference("Caption", &B::Caption, Category::Texts),
        F::number("Visible", &B::Visible),
        F::number("IconVisible", &B::IconVisible),
        F::number("CaptionVisible", &B::CaptionVisible),
        F::reference("SoundUp", &B::SoundUp, Category::SFX),
        F::reference("SoundDown", &B::SoundDown, Category::SFX),
        F::reference("SoundOver", &B::SoundOver, Category::SFX),
        F::reference("SoundDisabled", &B::SoundDisabled, Category::SFX),
        F::number("HotSpotWidth", &B::HotSpotWidth),
        F::number("HotSpotHeight", &B::HotSpotHeight),
        F::number("Type", &B::Type),
    };
}();

// Every button line starts with the first five fields; a hot spot's line then has its size, any
// other button's line the sixteen fields after them. No line carries Type: the ID tells.
inline constexpr auto SharedButtonFields = std::span(ButtonFields).first<5>();
inline constexpr auto PlainButtonFields = std::span(ButtonFields).subspan<5, 16>();
inline constexpr auto HotSpotFields = std::span(ButtonFields).subspan<21, 2>();
static_assert(PlainButtonFields.front().name == "Disabled");
static_assert(HotSpotFields.front().name == "HotSpotWidth");

inline constexpr auto ImageFields = [] {
    using F = FieldsOf<ImageRec>;
    using R = ImageRec;
    return std::array{
        F::id(),
        F::file("Path", &R::Path, EngineEnd::Blank),
        F::number("Red", &R::Red),
        F::number("Green", &R::Green),
        F::number("Blue", &R::Blue),
        F::number("CellWidth", &R::CellWidth),
        F::number("CellHeight", &R::CellHeight),
        F::number("PositionX", &R::PositionX),
        F::number("PositionY", &R::PositionY),
        F::number("Visible", &R::Visible),
        F::number("Bound", &R::Bound),
        F::number("Alpha", &R::Alpha),
    };
}();

inline constexpr auto CursorFields = [] {
    using F = FieldsOf<CursorRec>;
    return std::array{
        F::id(),
        F::boundImage("Image", &CursorRec::Image),
        F::number("Orient", &CursorRec::Orient),
    };
}();

inline constexpr auto TextFields = [] {
    using F = FieldsOf<TextRec>;
    using R = TextRec;
    return std::array{
        F::lines("Content", &R::Content, EngineEnd::Star),
        F::id(),
        F::reference("FontID", &R::FontID, Category::Fonts),
        F::number("X", &R::X),
        F::number("Y", &R::Y),
        F::number("Center", &R::Center),
        F::number("Visible", &R::Visible),
        F::number("Repeat", &R::Repeat),
        F::number("Delay", &R::Delay),
        F::number("ClipWidth", &R::ClipWidth),
        F::number("ClipHeight", &R::ClipHeight),
        F::number("Type", &R::Type),
        F::boundImage("Select", &R::Select),
        F::number("Point", &R::Point),
        F::number("Normal", &R::Normal),
        F::number("Italic", &R::Italic),
        F::number("Bold", &R::Bold),
        F::number("Underline", &R::Underline),
        F::number("ForeR", &R::ForeR),
        F::number("ForeG", &R::ForeG),
        F::number("ForeB", &R::ForeB),
        F::number("BackR", &R::BackR),
        F::number("BackG", &R::BackG),
        F::number("BackB", &R::BackB),
    };
}();

inline constexpr auto FontFields = [] {
    using F = FieldsOf<FontRec>;
    return std::array{F::id(), F::file("Path", &FontRec::Path, EngineEnd::Blank)};
}();

// Music tracks and sound effects.
inline constexpr auto SoundFields = [] {
    using F = FieldsOf<SoundRec>;
    using R = SoundRec;
    return std::array{
        F::id(),
        F::file("Path", &R::Path, EngineEnd::Blank),
        F::number("DefaultVolume", &R::DefaultVolume),
        F::number("DefaultPriority", &R::DefaultPriority),
        F::number("DefaultPan", &R::DefaultPan),
    };
}();

// The sprite line; the animations follow it.
inline constexpr auto SpriteFields = [] {
    using F = FieldsOf<SpriteRec>;
    using R = SpriteRec;
    return std::array{
        F::id(),
        F::boundImage("Image", &R::Image),
        F::text("CurrentAnim", &R::CurrentAnim, EngineEnd::Blank, TextUse::OwnAnimation),
        F::number("PositionX", &R::PositionX),
        F::number("PositionY", &R::PositionY),
        F::number("Visible", &R::Visible),
    };
}();

// The ID opens an animation's group, the frame sequence follows it, the rest close the group.
inline constexpr auto AnimationFields = [] {
    using F = FieldsOf<AnimationRec>;
    using R = AnimationRec;
    return std::array{
        F::id(),
        F::number("DelaysFrame", &R::DelaysFrame),
        F::number("DelaysAnim", &R::DelaysAnim),
        F::number("Repeat", &R::Repeat),
        F::number("Play", &R::Play),
        F::number("Direction", &R::Direction),
        F::number("DefaultFrame", &R::DefaultFrame),
    };
}();
inline constexpr auto AnimationClosingFields = std::span(AnimationFields).subspan<1>();

// The scene line; the layers follow it.
inline constexpr auto SceneFields = [] {
    using F = FieldsOf<SceneRec>;
    return std::array{
        F::id(),
        F::number("ShowCursor", &SceneRec::ShowCursor),
        F::number("StopMusic", &SceneRec::StopMusic),
    };
}();

inline constexpr auto LayerFields = [] {
    using F = FieldsOf<LayerRec>;
    return std::array{
        F::text("ObjectID", &LayerRec::ObjectID, EngineEnd::Blank, TextUse::LayerObject),
        F::number("ObjectType", &LayerRec::ObjectType),
    };
}();

inline constexpr auto CustomFilterFields = [] {
    using F = FieldsOf<CustomFilterRec>;
    return std::array{F::text("Name", &CustomFilterRec::Name, EngineEnd::Star)};
}();

inline constexpr auto AppSettingsFields = [] {
    using F = FieldsOf<AppSettingsRec>;
    using A = AppSettingsRec;
    return std::array{
        F::text("RootFolder", &A::RootFolder),
        F::text("WindowPropsCaption", &A::WindowPropsCaption, EngineEnd::Star),
        F::file("WindowPropsIcon", &A::WindowPropsIcon, EngineEnd::Star),
        F::number("ScreenPropsWidth", &A::ScreenPropsWidth),
        F::number("ScreenPropsHeight", &A::ScreenPropsHeight),
        F::number("ScreenPropsBPP", &A::ScreenPropsBPP),
        F::number("ScreenType", &A::ScreenType),
        F::number("ScreenFPS", &A::ScreenFPS),
        F::number("Splash", &A::Splash),
        F::number("SplashScreenWidth", &A::SplashScreenWidth),
        F::number("SplashScreenHeight", &A::SplashScreenHeight),
        F::number("SplashScreenBPP", &A::SplashScreenBPP),
        F::file("SplashImagePropsPath", &A::SplashImagePropsPath, EngineEnd::Blank),
        F::number("SplashTimer", &A::SplashTimer),
        F::number("SplashImagePropsRed", &A::SplashImagePropsRed),
        F::number("SplashImagePropsGreen", &A::SplashImagePropsGreen),
        F::number("SplashImagePropsBlue", &A::SplashImagePropsBlue),
        F::number32("SoundMix", &A::SoundMix),
        F::number("SoundChannels", &A::SoundChannels),
        F::number("Log", &A::Log),
        F::number("ScreenEngineUse", &A::ScreenEngineUse),
        // The engine writes its log there, so it need not exist yet.
        F::text("LogPath", &A::LogPath, EngineEnd::Star),
    };
}();

// The window and screen, ending with Splash; the splash screen, which counts only when Splash
// is 1; the sound and the log.
inline constexpr auto WindowFields = std::span(AppSettingsFields).first<9>();
inline constexpr auto SplashFields = std::span(AppSettingsFields).subspan<9, 8>();
inline constexpr auto SoundAndLogFields = std::span(AppSettingsFields).subspan<17>();
static_assert(WindowFields.back().name == "Splash");
static_assert(SoundAndLogFields.front().name == "SoundMix");

// The description of a record type.
template <class Rec> constexpr std::span<const Field<Rec>> describe() {
    if constexpr (std::is_same_v<Rec, ButtonRec>)
        return ButtonFields;
    else if constexpr (std::is_same_v<Rec, ImageRec>)
        return ImageFields;
    else if constexpr (std::is_same_v<Rec, CursorRec>)
        return CursorFields;
    else if constexpr (std::is_same_v<Rec, TextRec>)
        return TextFields;
    else if constexpr (std::is_same_v<Rec, FontRec>)
        return FontFields;
    else if constexpr (std::is_same_v<Rec, SoundRec>)
        return SoundFields;
    else if constexpr (std::is_same_v<Rec, SpriteRec>)
        return SpriteFields;
    else if constexpr (std::is_same_v<Rec, AnimationRec>)
        return AnimationFields;
    else if constexpr (std::is_same_v<Rec, SceneRec>)
        return SceneFields;
    else if constexpr (std::is_same_v<Rec, LayerRec>)
        return LayerFields;
    else if constexpr (std::is_same_v<Rec, CustomFilterRec>)
        return CustomFilterFields;
    else {
        static_assert(std::is_same_v<Rec, AppSettingsRec>, "no description for this record");
        return AppSettingsFields;
    }
}

template <class Rec> inline constexpr std::span<const Field<Rec>> RecordFields = describe<Rec>();

// One field of a run as a type, so that its description is a constant expression in the code
// that handles it: a walk with forEachField compiles to the calls written out one by one.
template <const auto& Run, std::size_t I> struct FieldAt {
    static constexpr const auto& value = Run[I];
};

// Calls visit(FieldAt<Run, i>{}) for each field i of Run, in order.
template <const auto& Run, class Visit> constexpr void forEachField(Visit&& visit) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (visit(FieldAt<Run, I>{}), ...);
    }
    (std::make_index_sequence<Run.size()>{});
}

} // namespace mirelle
