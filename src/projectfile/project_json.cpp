/*
 * Turns a Project into an indented JSON document and reads such a document back. projectToJson
 * reserves a string and runs JsonExporter, which walks the project's lists through JsonOut and
 * keeps the first error; on an error the bytes are dropped. projectFromJson runs JsonImporter,
 * which parses the document, checks its format and version, then fills the caller's project field
 * by field while it gathers problems. Both directions take member names and value kinds from the
 * same field descriptions, so a field described there is written and read alike. The importer
 * stores values as it goes, so a project that comes back with problems may be partly filled.
 */
#include "project_json.h"

#include "bounded_json.h"
#include "fileio/read_file.h"
#include "model/number_form.h"
#include "model/object_lists.h"
#include "model/one_line_text.h"
#include "model/record_fields.h"
#include "model/text_codec.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <type_traits>
#include <variant>

namespace mirelle {

namespace {

// A sub-list's entries with nothing more to them than their described fields.
struct NothingMore {
    // Takes whatever arguments it is given, because the exporter's subList calls more with two and
    // the importer's with three.
    template <class... Any> void operator()(const Any&...) const {}
};

using Json = nlohmann::json;

// Where a value stands, as a JSON pointer: "/Sprites/3/Animations/2". Built only for messages.
struct JsonPlace {
    // An empty view or an index of -1 marks a part that path() leaves out, so the same type names
    // a whole list, an entry of it or an entry of a sub-list. The views are borrowed and must
    // outlive the place.
    std::string_view section{};
    int index = -1;
    std::string_view sub{};
    int subIndex = -1;

    std::string path() const {
        std::string s = "/";
        s += section;
        if (index >= 0)
            s += "/" + plainForm(index);
        if (!sub.empty())
            s += "/" + std::string(sub);
        if (subIndex >= 0)
            s += "/" + plainForm(subIndex);
        return s;
    }
};

// ---- Export ----

// Writes one document into a string as it goes: one member or element a line, two blanks a
// level, short lists of numbers on one line.
class JsonOut {
public:
    // The string is borrowed and appended to, never cleared, so it must outlive the writer.
    explicit JsonOut(std::string& out)
        : out_(out) {}

    // Printed in one piece: keys are most of the lines of a large project's document.
    void key(std::string_view name) {
        // Room for the comma, the line break, 16 blanks, two quotes, 32 name characters, the colon
        // and the blank: 54 bytes of the 56 here. The two std::min calls below keep it so, at the
        // price of a shortened indent or name if the layout outgrows the limits.
        char buf[MaxDepth * 2 + MaxKey + 8];
        char* at = buf;
        if (!first_)
            *at++ = ',';
        *at++ = '\n';
        at = std::fill_n(at, 2 * std::min(depth_, MaxDepth), ' ');
        *at++ = '"';
        at = std::copy_n(name.data(), std::min(name.size(), MaxKey), at); // the layout's own names
        *at++ = '"';
        *at++ = ':';
        *at++ = ' ';
        out_.append(buf, at);
        // The value that follows goes on the same line, and the next key or element of this object
        // or array now needs a comma before it.
        first_ = false;
    }
    // Separators come from key() and element() alone; number, text, numbers and open write none.
    // One of the two must therefore come before each value inside an object or array, or two
    // values would run together.
    void element() { next(); }
    void endDocument() { out_ += '\n'; }

    void open(char bracket) {
        out_ += bracket;
        ++depth_;
        // One flag serves all levels: the opened bracket has no member yet, and close() sets the
        // flag back for the level outside, which by then holds at least this value.
        first_ = true;
    }
    void close(char bracket) {
        // The depth drops before the line break so that the bracket lines up with the line that
        // opened it. When nothing was written in between there is no break, and an empty list
        // comes out as [].
        --depth_;
        if (!first_)
            newLine();
        out_ += bracket;
        first_ = false;
    }

    void number(std::int64_t v) {
        // The longest 64-bit number, with its sign, has 20 characters, so the conversion cannot
        // run out of room and its error code need not be looked at.
        char buf[24];
        out_.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    }

    // 8-bit bytes as a JSON string in UTF-8; runs that need no escape are copied whole.
    void text(std::string_view bytes) {
        out_ += '"';
        // A control byte, a quote or a backslash may not stand bare in a JSON string, and a byte
        // from 0x80 up is not UTF-8 by itself; these end a run and go through escape().
        const auto plain = [](char c) {
            const auto b = static_cast<unsigned char>(c);
            return b >= 0x20 && b < 0x80 && c != '"' && c != '\\';
        };
        for (std::size_t i = 0; i < bytes.size();) {
            std::size_t end = i;
            while (end < bytes.size() && plain(bytes[end]))
                ++end;
            out_.append(bytes.data() + i, end - i);
            if (end < bytes.size())
                escape(static_cast<unsigned char>(bytes[end]));
            // Steps over the byte just escaped. If the run reached the end of the text, i lands
            // one past the size and the loop ends there. For a, quote, b the runs are "a" and "b",
            // with one escape between them.
            i = end + 1;
        }
        out_ += '"';
    }

    // [0, 1, 2] on the current line. A full project has two million frame numbers, so they are
    // printed straight into room made for them, with the printing inlined.
    template <class Values, class Get>
    [[gnu::flatten]] void numbers(const Values& values, int count, Get get) {
        // An Int16 has at most six characters, and the separator adds two.
        constexpr std::size_t Longest = 8; // "-32768, "
        const std::size_t start = out_.size();
        // The count must not be smaller than the number of values get lets through, because the
        // brackets and separators are written without a check of the room left. For 0, 1, 2 this
        // makes 26 bytes of room.
        out_.resize(start + 2 + static_cast<std::size_t>(count) * Longest);
        char* at = out_.data() + start;
        char* const end = out_.data() + out_.size();
        *at++ = '[';
        bool first = true;
        for (const auto& v : values) {
            // An empty result means the value is left out, with no separator and no gap in the
            // list.
            const std::optional<Int16> n = get(v);
            if (!n)
                continue;
            if (!first) {
                *at++ = ',';
                *at++ = ' ';
            }
            first = false;
            at = std::to_chars(at, end, static_cast<int>(*n)).ptr;
        }
        *at++ = ']';
        // Cuts off the room that was not used: of the 26 bytes for 0, 1, 2 the 9 of "[0, 1, 2]"
        // stay. Without this the zero bytes resize put there would remain in the document.
        out_.resize(static_cast<std::size_t>(at - out_.data()));
    }

private:
    static constexpr int MaxDepth = 8;        // the layout nests five levels deep
    static constexpr std::size_t MaxKey = 32; // its longest name has 21 characters

    void escape(unsigned char b) {
        switch (b) {
        case '"':
            out_ += "\\\"";
            break;
        case '\\':
            out_ += "\\\\";
            break;
        case '\n':
            out_ += "\\n";
            break;
        case '\r':
            out_ += "\\r";
            break;
        case '\t':
            out_ += "\\t";
            break;
        default:
            if (b < 0x20) {
                static constexpr char Hex[] = "0123456789abcdef";
                out_ += "\\u00";
                out_ += Hex[b >> 4];
                out_ += Hex[b & 15];
            } else {
                appendByteAsUtf8(out_, b);
            }
        }
    }

    void next() {
        if (!first_)
            out_ += ',';
        newLine();
        first_ = false;
    }
    void newLine() {
        out_ += '\n';
        out_.append(static_cast<std::size_t>(2 * depth_), ' ');
    }

    std::string& out_;
    int depth_ = 0;
    bool first_ = true;
};

// Walks the project once and writes as it goes. An error does not stop the walk at once: the
// brackets are still closed and later sections still begin, but their entry loops do not run. The
// text is then of no use, and the caller has to look at the result of run() before using it.
class JsonExporter {
public:
    JsonExporter(const Project& p, std::string& out)
        : p_(p)
        , w_(out) {}

    // Returns the first error, or nothing when the whole project was written. The order of the
    // calls is the order of the members in the document; the importer looks members up by name and
    // does not depend on it.
    std::optional<std::string> run() {
        w_.open('{');
        w_.key("Format");
        w_.text(ProjectJsonFormat);
        w_.key("Version");
        w_.number(ProjectJsonVersion);
        // The pairs hold pointers because an initializer list copies its elements; the strings
        // themselves are not copied.
        for (const auto& [name, value] :
             {std::pair<std::string_view, const std::string*>{"ProjectName", &p_.ProjectName},
              {"ProjectPath", &p_.ProjectPath},
              {"OutputFolder", &p_.OutputFolder}}) {
            w_.key(name);
            w_.text(*value);
        }
        w_.key("AppSettings");
        w_.open('{');
        fields(p_.AppSettings, AppSettingsFields);
        w_.close('}');
        for (const Category c : AllCategories)
            visitTable(p_, c, [&](const auto& table) { section(c, table); });
        logSettings();
        w_.close('}');
        w_.endDocument();
        return error_;
    }

private:
    void fail(const JsonPlace& at, std::string_view field, const std::string& what) {
        // The first error wins; a later one is dropped. A bad frame list gives a line that starts
        // with "/Sprites/3/Animations/2/Frames: ".
        if (!error_)
            error_ = at.path() + (field.empty() ? "" : "/" + std::string(field)) + ": " + what;
    }

    // The ID leads, after the slot; the other fields follow in the order of their description.
    template <class Rec>
    void fields(const Rec& r, std::type_identity_t<std::span<const Field<Rec>>> run) {
        // Two passes over the same description: the first writes the ID field, the second the
        // rest. Rec is deduced from the record alone, as type_identity_t keeps the span out of
        // deduction and lets an array of fields convert to it.
        for (const Field<Rec>& f : run)
            if (f.use == TextUse::Id)
                field(r, f);
        for (const Field<Rec>& f : run)
            if (f.use != TextUse::Id)
                field(r, f);
    }

    template <class Rec> void field(const Rec& r, const Field<Rec>& f) {
        w_.key(f.name);
        switch (f.kind) {
        case FieldKind::Text:
            w_.text(r.*f.text);
            break;
        case FieldKind::Int16:
            w_.number(r.*f.int16);
            break;
        case FieldKind::Int32:
            w_.number(r.*f.int32);
            break;
        }
    }

    template <class Rec> void section(Category c, const std::vector<Rec>& table) {
        const std::string_view name = tableName(c);
        const ObjectList& list = p_.list(c);
        // The importer refuses a list longer than this, so such a document could not be read back.
        // Once the error is set, the loop below does not start and the list is closed empty.
        if (static_cast<int>(list.size()) > capacityOf(c))
            fail(JsonPlace{name}, {},
                 "the list holds " + plainForm(static_cast<int>(list.size())) +
                     " entries, more than the " + plainForm(capacityOf(c)) + " a project holds");
        w_.key(name);
        w_.open('[');
        for (int i = 0; i < static_cast<int>(list.size()) && !error_; ++i) {
            const JsonPlace at{name, i};
            // The list gives the order of the objects and the table holds their records. The slot
            // is written with each record so that the importer can put it back in the same place;
            // it is checked first because it is used as an index.
            const int slot = list[static_cast<std::size_t>(i)].slot;
            if (slot < 0 || slot >= static_cast<int>(table.size())) {
                fail(at, {}, "the entry names slot " + plainForm(slot) + ", which does not exist");
                break;
            }
            w_.element();
            w_.open('{');
            w_.key("Slot");
            w_.number(slot);
            record(table[static_cast<std::size_t>(slot)], at);
            w_.close('}');
        }
        w_.close(']');
    }

    // The plain case. For sprites and scenes the overloads below that are not templates are an
    // equal match and are preferred, which is how their sub-lists get written.
    template <class Rec> void record(const Rec& r, const JsonPlace&) {
        fields(r, RecordFields<Rec>);
    }

    // A sub-list: its entries in use, in slot order as the project file has them, each an object
    // of its described fields and whatever more writes. Refused beyond its limit.
    template <class Entries, class More = NothingMore>
    void subList(std::string_view key, const Entries& entries, int limit, JsonPlace list,
                 More more = {}) {
        using Entry = typename Entries::value_type;
        list.sub = key;
        // Entries in use are counted, not the size of the container, as free slots are not
        // written. A refusal leaves the key out too, so no key stands without a value.
        if (const int n = countInUse(entries); n > limit) {
            fail(list, {},
                 plainForm(n) + " entries, more than the " + plainForm(limit) +
                     " a project file can hold");
            return;
        }
        w_.key(key);
        w_.open('[');
        for (const Entry& e : entries) {
            if (!e.InUse)
                continue;
            // Counts the entries written, not the slots, so a message names the position in the
            // JSON array: with slots 0 and 2 in use, slot 2 is entry 1. The place was passed by
            // value, so the caller's copy keeps its own index.
            ++list.subIndex;
            w_.element();
            w_.open('{');
            fields(e, RecordFields<Entry>);
            more(e, list);
            w_.close('}');
        }
        w_.close(']');
    }

    void record(const SpriteRec& s, const JsonPlace& at) {
        fields(s, SpriteFields);
        subList("Animations", s.Animations, SubListLimit, at,
                [&](const AnimationRec& a, const JsonPlace& anim) {
                    // This count also sizes the room in numbers(), so it has to follow the same
                    // InUse test as the lambda below. That is why too many frames, although
                    // reported, can still be written without overrunning the room.
                    const int inUse = countInUse(a.Frames);
                    if (inUse > SubListLimit)
                        fail(anim, "Frames",
                             plainForm(inUse) + " entries, more than the " +
                                 plainForm(SubListLimit) + " a project file can hold");
                    w_.key("Frames");
                    w_.numbers(a.Frames, inUse, [](const FrameRec& f) {
                        return f.InUse ? std::optional<Int16>(f.Frame) : std::nullopt;
                    });
                });
    }

    void record(const SceneRec& s, const JsonPlace& at) {
        fields(s, SceneFields);
        subList("Layers", s.Layers, SubListLimit, at);
    }

    void logSettings() {
        const LogSettingsRec& log = p_.LogSettings;
        w_.key("LogSettings");
        w_.open('{');
        w_.key("TypeFilterCount");
        w_.number(log.TypeFilterCount);
        w_.key("FileFilterCount");
        w_.number(log.FileFilterCount);
        // The filters have no free slots: each value is written, zeros included, because the
        // importer insists on the full number of them.
        const auto all = [](Int16 v) { return std::optional<Int16>(v); };
        w_.key("TypeFilter");
        w_.numbers(log.TypeFilter, TypeFilterSize, all);
        w_.key("FileFilter");
        w_.numbers(log.FileFilter, FileFilterSize, all);
        // The place has a section but no index, so an entry is named as
        // "/LogSettings/CustomFilter/0".
        subList("CustomFilter", log.CustomFilter, CustomFilterLimit, JsonPlace{"LogSettings"});
        w_.close('}');
    }

    const Project& p_;
    JsonOut w_;
    std::optional<std::string> error_;
};

// ---- Import ----

std::string child(const std::string& path, std::string_view key) {
    // A member name can come from the document and hold a slash, which would otherwise read as a
    // step in the pointer.
    return path + "/" + jsonPointerPart(key);
}

std::string child(const std::string& path, std::size_t index) {
    return path + "/" + plainForm(static_cast<int>(index));
}

// A value's place, turned into its path only for a message: a member or an element of parent.
struct Where {
    // The largest size_t stands for "no index": the value is a member named by key. An element
    // gives an index instead and leaves key empty.
    static constexpr std::size_t Member = static_cast<std::size_t>(-1);
    // Held by reference to save a string per value read. The parent path must outlive the place,
    // so a Where is built for a call or a loop step and is not stored.
    const std::string& parent;
    std::string_view key;
    std::size_t index = Member;

    std::string path() const { return index == Member ? child(parent, key) : child(parent, index); }
};

// Enough to see what is wrong, not so many that a broken document floods the screen.
constexpr std::size_t MaxProblems = 50;

// Reads one document into one project. A fault is noted and reading goes on, so one run can report
// many of them; a field that is missing or wrong keeps the value the project had. Nothing is
// cleared first, and list entries are appended to those already there.
class JsonImporter {
public:
    JsonImporter(Project& p, TextLines lines)
        : p_(p)
        , lines_(lines) {}

    std::vector<std::string> run(std::string_view document) {
        auto parsed = parseBoundedJson(document);
        if (auto* refusal = std::get_if<std::string>(&parsed))
            return {std::move(*refusal)};
        const Json& root = std::get<Json>(parsed);
        if (!root.is_object())
            return {"/: expected an object holding a project"};
        // A document of another format or version goes no further, and up to here nothing in the
        // project has been touched.
        if (!formatAndVersion(root))
            return std::move(problems_);
        // The root's path is empty, so that child() gives "/ProjectName" and not "//ProjectName".
        const std::string top;
        // The object lists are spelled out here, while section() takes their names from tableName.
        // The two must agree: a list left out here would be read and still be reported as an
        // unknown field.
        allowOnly(root, top,
                  {"Format", "Version", "ProjectName", "ProjectPath", "OutputFolder", "AppSettings",
                   "Buttons", "Cursors", "Images", "Texts", "Fonts", "Music", "SFX", "Sprites",
                   "Scenes", "LogSettings"});
        text(root, "ProjectName", top, p_.ProjectName);
        text(root, "ProjectPath", top, p_.ProjectPath);
        text(root, "OutputFolder", top, p_.OutputFolder);
        if (const Json* app = object(root, "AppSettings", top)) {
            fields(*app, p_.AppSettings, AppSettingsFields, "/AppSettings");
            allowOnly(*app, "/AppSettings", AppSettingsFields, {});
        }
        for (const Category c : AllCategories)
            visitTable(p_, c, [&](auto& table) { section(root, c, table); });
        if (const Json* log = object(root, "LogSettings", top))
            logSettings(*log);
        // problems_ is a member, so a plain return would copy it. The move leaves the importer
        // spent; it is made for a single run.
        return std::move(problems_);
    }

private:
    // A member's name comes from the document and may hold anything: the line is escaped.
    void problem(const std::string& path, const std::string& what) {
        // The 51st problem adds the closing remark instead of itself, which brings the size to 51;
        // after that neither branch applies and further problems are dropped.
        if (problems_.size() < MaxProblems)
            problems_.push_back(escapedForMessage(path + ": " + what));
        else if (problems_.size() == MaxProblems)
            problems_.push_back("(further problems are not listed)");
    }

    bool formatAndVersion(const Json& root) {
        const Json* format = member(root, "Format", "");
        if (format != nullptr &&
            (!format->is_string() || format->get_ref<const std::string&>() != ProjectJsonFormat)) {
            problem("/Format", "expected \"" + std::string(ProjectJsonFormat) + "\"");
            return false;
        }
        const Json* version = member(root, "Version", "");
        if (version != nullptr &&
            (!version->is_number_integer() || version->get<std::int64_t>() != ProjectJsonVersion)) {
            problem("/Version", "expected " + plainForm(ProjectJsonVersion) +
                                    ", the version this program reads, found " + version->dump());
            return false;
        }
        // member() has already reported whichever of the two is missing, so false always comes
        // with at least one problem.
        return format != nullptr && version != nullptr;
    }

    const Json* member(const Json& obj, std::string_view key, const std::string& path) {
        const auto it = obj.find(key);
        if (it == obj.end()) {
            problem(child(path, key), "missing");
            return nullptr;
        }
        return &*it;
    }

    const Json* object(const Json& obj, std::string_view key, const std::string& path) {
        const Json* v = member(obj, key, path);
        if (v != nullptr && !v->is_object()) {
            problem(child(path, key), "expected an object");
            return nullptr;
        }
        return v;
    }

    // An array of at most limit entries.
    const Json* array(const Json& obj, std::string_view key, const std::string& path, int limit,
                      std::string_view entries) {
        const Json* v = member(obj, key, path);
        if (v == nullptr)
            return nullptr;
        if (!v->is_array()) {
            problem(child(path, key), "expected an array");
            return nullptr;
        }
        // Callers index fixed tables with the positions in this array, so a list that is too long
        // is refused as a whole and not cut.
        if (v->size() > static_cast<std::size_t>(limit)) {
            problem(child(path, key), "holds " + plainForm(static_cast<int>(v->size())) + " " +
                                          std::string(entries) + ", more than the " +
                                          plainForm(limit) + " a project holds");
            return nullptr;
        }
        return v;
    }

    // A whole number within [lo, hi]; what is expected otherwise.
    std::optional<std::int64_t> integer(const Json& v, std::int64_t lo, std::int64_t hi) {
        // The JSON library keeps a number without a minus sign as unsigned. Comparing it as such
        // stops a value above the signed range from wrapping to a negative one. The lower bound is
        // not looked at here, so lo must not be above 0 and hi not below it. For an Int16, 40000
        // is refused as above 32767, and 1.0 is refused because it is not an integer.
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(hi))
                return static_cast<std::int64_t>(u);
        } else if (v.is_number_integer()) {
            const auto n = v.get<std::int64_t>();
            if (n >= lo && n <= hi)
                return n;
        }
        return std::nullopt;
    }

    static std::string expectedNumber(std::int64_t lo, std::int64_t hi) {
        return "expected a number from " + std::to_string(lo) + " to " + std::to_string(hi);
    }

    template <class T> void number(const Json& v, const Where& at, T& into) {
        constexpr std::int64_t lo = std::numeric_limits<T>::min();
        constexpr std::int64_t hi = std::numeric_limits<T>::max();
        if (const auto n = integer(v, lo, hi)) [[likely]]
            into = static_cast<T>(*n);
        else
            problem(at.path(), expectedNumber(lo, hi) + found(v));
    }

    template <class T>
    void number(const Json& obj, std::string_view key, const std::string& path, T& into) {
        if (const Json* v = member(obj, key, path))
            number(*v, Where{path, key}, into);
    }

    static std::string found(const Json& v) {
        // An array or object is named, not printed, since dump() would write out everything inside
        // it.
        std::string shown =
            v.is_structured() ? std::string(v.is_array() ? "an array" : "an object") : v.dump();
        if (shown.size() > 40)
            shown = shown.substr(0, 40) + "...";
        return ", found " + shown;
    }

    // A text the project file can hold: 8-bit characters, no double quote, no more than the
    // longest text; one of one line holds no line break, as its box in the editor cannot.
    void text(const Json& v, const Where& at, std::string& into, bool oneLine = true) {
        if (!v.is_string()) {
            problem(at.path(), "expected a text" + found(v));
            return;
        }
        // The checks below work on the converted bytes, so the length limit counts characters of
        // the 8-bit set: an é takes two bytes in the document but one here. The target is assigned
        // only when all of them pass.
        std::optional<std::string> bytes = utf8ToBytes(v.get_ref<const std::string&>());
        if (!bytes)
            problem(at.path(), "holds a character outside the 8-bit set (Windows-1252) that the "
                               "project file holds");
        else if (bytes->find('"') != std::string::npos)
            problem(at.path(), "holds a double quote, which the project file cannot hold");
        else if (oneLine && lines_ == TextLines::AsInTheEditor && holdsLineBreak(*bytes))
            problem(at.path(), "holds a line break, which a text of one line cannot hold");
        else if (bytes->size() > MaxTextBytes)
            problem(at.path(), "is longer than " + sizeInWords(MaxTextBytes) +
                                   ", the longest text a project file holds");
        else
            into = std::move(*bytes);
    }

    void text(const Json& obj, std::string_view key, const std::string& path, std::string& into) {
        if (const Json* v = member(obj, key, path))
            text(*v, Where{path, key}, into);
    }

    template <class Rec>
    void fields(const Json& obj, Rec& r, std::type_identity_t<std::span<const Field<Rec>>> run,
                const std::string& path) {
        for (const Field<Rec>& f : run) {
            const Json* v = member(obj, f.name, path);
            // member() has reported it; going on lets the other missing fields be reported in the
            // same run.
            if (v == nullptr)
                continue;
            const Where at{path, f.name};
            switch (f.kind) {
            case FieldKind::Text:
                text(*v, at, r.*f.text, !f.multiLine);
                break;
            case FieldKind::Int16:
                number(*v, at, r.*f.int16);
                break;
            case FieldKind::Int32:
                number(*v, at, r.*f.int32);
                break;
            }
        }
    }

    // Every member of obj is one of the described fields or one of the others named.
    template <class Fields>
    void allowOnly(const Json& obj, const std::string& path, const Fields& described,
                   std::initializer_list<std::string_view> others) {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            const std::string& key = it.key();
            bool known = std::find(others.begin(), others.end(), key) != others.end();
            for (const auto& f : described)
                known = known || f.name == key;
            if (!known)
                problem(child(path, key), "unknown field");
        }
    }

    void allowOnly(const Json& obj, const std::string& path,
                   std::initializer_list<std::string_view> names) {
        // The empty array gives the template no described fields to compare with; which record
        // type it names makes no difference.
        allowOnly(obj, path, std::array<Field<CustomFilterRec>, 0>{}, names);
    }

    template <class Rec> void section(const Json& root, Category c, std::vector<Rec>& table) {
        const std::string_view name = tableName(c);
        const std::string path = "/" + std::string(name);
        const Json* entries = array(root, name, "", capacityOf(c), "entries");
        if (entries == nullptr)
            return;
        // For each slot, the position in the document of the entry that took it, or -1 while it is
        // free. The position lets a message name the earlier entry.
        std::vector<int> takenBy(static_cast<std::size_t>(slotsOf(c)), -1);
        for (std::size_t i = 0; i < entries->size(); ++i) {
            const std::string at = child(path, i);
            const Json& item = (*entries)[i];
            if (!item.is_object()) {
                problem(at, "expected an object");
                continue;
            }
            int slot = -1;
            if (const Json* s = member(item, "Slot", at)) {
                if (const auto n = integer(*s, 0, slotsOf(c) - 1))
                    slot = static_cast<int>(*n);
                else
                    problem(at + "/Slot", "expected a slot number from 0 to " +
                                              plainForm(slotsOf(c) - 1) + found(*s));
            }
            // If entries 0 and 4 both name slot 7, entry 0 keeps it and entry 4 is told that slot
            // 7 is taken by entry 0. Setting the slot back to -1 stops the second record from
            // overwriting the first.
            if (slot >= 0 && takenBy[static_cast<std::size_t>(slot)] >= 0) {
                const auto first =
                    static_cast<std::size_t>(takenBy[static_cast<std::size_t>(slot)]);
                problem(at + "/Slot",
                        "slot " + plainForm(slot) + " is already taken by " + child(path, first));
                slot = -1;
            }
            // A record without a slot of its own is still read, so that all its faults are told.
            std::optional<Rec> scratch;
            // The table is indexed without a further check, so it must already have slotsOf(c)
            // records.
            Rec& r = slot >= 0 ? table[static_cast<std::size_t>(slot)] : scratch.emplace();
            record(item, r, at);
            if (slot < 0)
                continue;
            takenBy[static_cast<std::size_t>(slot)] = static_cast<int>(i);
            r.InUse = true;
            r.IsNew = false;
            // Comes after record() because the list entry is made with the ID that was just read.
            // Entries are appended in document order, which thus becomes the order of the list.
            appendEntry(p_, c, r.ID, slot);
        }
    }

    template <class Rec> void record(const Json& item, Rec& r, const std::string& at) {
        fields(item, r, RecordFields<Rec>, at);
        allowOnly(item, at, RecordFields<Rec>, {"Slot"});
    }

    // A sub-list, whose entries take slots 0 upward: each an object of its described fields and
    // the members named in others, which more reads. Returns how many entries it has.
    template <class Entries, class More = NothingMore>
    Int16 subList(const Json& item, std::string_view key, const std::string& at, int limit,
                  std::string_view entries, Entries& into,
                  std::initializer_list<std::string_view> others = {}, More more = {}) {
        using Entry = typename Entries::value_type;
        const Json* list = array(item, key, at, limit, entries);
        if (list == nullptr)
            return 0;
        const std::string base = child(at, key);
        for (std::size_t k = 0; k < list->size(); ++k) {
            const std::string path = child(base, k);
            const Json& entry = (*list)[k];
            if (!entry.is_object()) {
                problem(path, "expected an object");
                continue;
            }
            // In range because array() refused more than limit entries; into must have at least
            // that many. Free slots are not in the document, so animations exported from slots 0,
            // 2 and 5 come back in 0, 1 and 2.
            Entry& e = into[k];
            fields(entry, e, RecordFields<Entry>, path);
            allowOnly(entry, path, RecordFields<Entry>, others);
            e.InUse = true;
            more(entry, e, path);
        }
        return static_cast<Int16>(list->size());
    }

    void record(const Json& item, SpriteRec& s, const std::string& at) {
        fields(item, s, SpriteFields, at);
        allowOnly(item, at, SpriteFields, {"Slot", "Animations"});
        // The count comes from the length of the array, so it cannot disagree with the entries
        // read.
        s.AnimCount =
            subList(item, "Animations", at, SubListLimit, "animations", s.Animations, {"Frames"},
                    [&](const Json& entry, AnimationRec& a, const std::string& path) {
                        a.IsNew = false;
                        a.FrameCount = frames(entry, path, a.Frames);
                    });
    }

    Int16 frames(const Json& animation, const std::string& at, FrameSlots& into) {
        const Json* frames = array(animation, "Frames", at, SubListLimit, "frame entries");
        if (frames == nullptr)
            return 0;
        const std::string path = at + "/Frames";
        for (std::size_t f = 0; f < frames->size(); ++f) {
            // The frame's path is put together only if the number is refused; a valid one costs no
            // string.
            number((*frames)[f], Where{path, {}, f}, into[f].Frame);
            into[f].InUse = true;
        }
        return static_cast<Int16>(frames->size());
    }

    void record(const Json& item, SceneRec& s, const std::string& at) {
        fields(item, s, SceneFields, at);
        allowOnly(item, at, SceneFields, {"Slot", "Layers"});
        s.LayerCount = subList(item, "Layers", at, SubListLimit, "layers", s.Layers);
    }

    // A fixed number of numbers: the type and file filters.
    template <std::size_t N>
    void filters(const Json& log, std::string_view key, std::array<Int16, N>& into) {
        const std::string path = "/LogSettings/" + std::string(key);
        const Json* v = member(log, key, "/LogSettings");
        if (v == nullptr)
            return;
        // Fewer values are refused as well as more, unlike in the sub-lists, since a filter's
        // position in the array is all that identifies it.
        if (!v->is_array() || v->size() != N) {
            problem(path, "expected an array of " + plainForm(static_cast<int>(N)) + " numbers");
            return;
        }
        for (std::size_t i = 0; i < N; ++i)
            number((*v)[i], Where{path, {}, i}, into[i]);
    }

    void logSettings(const Json& log) {
        LogSettingsRec& l = p_.LogSettings;
        const std::string at = "/LogSettings";
        allowOnly(
            log, at,
            {"TypeFilterCount", "FileFilterCount", "TypeFilter", "FileFilter", "CustomFilter"});
        // These two counts are read as they stand and are not compared with the filter arrays; the
        // count of custom filters further down is taken from its list.
        number(log, "TypeFilterCount", at, l.TypeFilterCount);
        number(log, "FileFilterCount", at, l.FileFilterCount);
        filters(log, "TypeFilter", l.TypeFilter);
        filters(log, "FileFilter", l.FileFilter);
        l.CustomFilterCount =
            subList(log, "CustomFilter", at, CustomFilterLimit, "custom filters", l.CustomFilter);
    }

    Project& p_;
    TextLines lines_;
    std::vector<std::string> problems_;
};

} // namespace

SerializeResult projectToJson(const Project& p) {
    SerializeResult result;
    // Room for the frame numbers and the rest, so that the string grows seldom.
    std::size_t size = 1 << 16;
    for (const Category c : AllCategories)
        size += p.list(c).size() * 1024;
    for (const ListEntry& e : p.list(Category::Sprites))
        if (e.slot >= 0 && e.slot < static_cast<int>(p.Sprites.size()))
            size += static_cast<std::size_t>(countInUse(p.Sprites[e.slot].Animations)) *
                    (256 + SubSlots * 5);
    // The size is an estimate: too small a guess costs a reallocation, not a wrong result.
    result.bytes.reserve(size);
    if (auto error = JsonExporter(p, result.bytes).run()) {
        // What was written up to the error is not a whole project, so the caller gets the message
        // and no bytes.
        result.bytes.clear();
        result.error = std::move(error);
    }
    return result;
}

// An empty result means the whole document was read without a problem. Otherwise into may hold
// part of it and is not a complete project.
std::vector<std::string> projectFromJson(std::string_view document, Project& into,
                                         TextLines lines) {
    return JsonImporter(into, lines).run(document);
}

} // namespace mirelle
