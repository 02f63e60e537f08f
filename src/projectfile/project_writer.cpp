#include "project_writer.h"

#include "fileio/read_file.h"
#include "model/number_form.h"
#include "model/object_lists.h"
#include "model/record_fields.h"
#include "project_format.h"

#include <charconv>
#include <cstring>

namespace mirelle {

namespace {

// Prints the file into an output buffer, which hands it on as it fills. Every field but the
// first of its line follows a comma.
class LineBuilder {
public:
    explicit LineBuilder(OutputBuffer& out)
        : out_(out) {}

    void num(std::int32_t v) {
        char* at = out_.room(MaxNumberForm + 1);
        if (inLine_)
            *at++ = ',';
        inLine_ = true;
        out_.advance(printPlainForm(at, v));
    }

    // A text goes between quotes exactly as held. The format has no escape, so a quote inside
    // would end the field early when read: such a text is refused, naming its place, and so is
    // one longer than the reader takes.
    void text(const std::string& t, std::string_view field, const FilePlace* place) {
        if (std::memchr(t.data(), '"', t.size()) != nullptr)
            fail(describeField(field, place) +
                 " contains a double quote, which the project file cannot hold");
        if (t.size() > MaxTextBytes) [[unlikely]]
            fail(describeField(field, place) + " is longer than " + sizeInWords(MaxTextBytes) +
                 ", the longest text a project file holds");
        out_.append(inLine_ ? std::string_view(",\"") : std::string_view("\""));
        inLine_ = true;
        out_.append(t);
        out_.append('"');
    }

    // One line per frame entry in use, straight from the table of lines for the numbers most
    // sprite sheets hold: a full project has two million of them.
    void frameLines(const FrameSlots& frames) {
        static_assert(SubSlots * MaxNumberLine <= OutputBuffer::MaxRoom);
        char* at = out_.room(SubSlots * MaxNumberLine);
        for (const FrameRec& f : frames) {
            const unsigned inUse = f.InUse ? 1 : 0;
            // A tabled line is copied whether or not the entry is in use, and kept only when
            // it is: no branch for the flag.
            const auto v = static_cast<std::uint16_t>(f.Frame); // a negative one is not tabled
            if (v < TabledNumbers) [[likely]] {
                std::memcpy(at, NumberLines.text[v] + 1, MaxNumberLine - 1);
                at += (NumberLines.size[v] - 1u) & (0u - inUse);
                continue;
            }
            if (!f.InUse)
                continue;
            at = std::to_chars(at, at + MaxNumberLine, f.Frame).ptr;
            *at++ = '\r';
            *at++ = '\n';
        }
        out_.advance(at);
    }

    void endLine() {
        out_.append("\r\n");
        inLine_ = false;
    }

    void fail(std::string message) {
        if (error_.empty())
            error_ = std::move(message);
    }
    // The buffer's destination failing stops the writing too; finish() tells why.
    bool failed() const { return !error_.empty() || out_.failed(); }
    std::string takeError() { return std::move(error_); }

private:
    OutputBuffer& out_;
    std::string error_;
    bool inLine_ = false;
};

const std::string NullText = "null";

// Line A up to Splash, which is written apart.
constexpr auto WindowFieldsBeforeSplash = WindowFields.first<WindowFields.size() - 1>();

// Room for the whole file up front, so the string grows at most once or twice.
std::size_t estimatedSize(const Project& p) {
    std::size_t size = 4096;
    for (const Category c : AllCategories)
        size += p.list(c).size() * 256;
    for (const ListEntry& e : p.list(Category::Sprites)) {
        if (e.slot < 0 || e.slot >= static_cast<int>(p.Sprites.size()))
            continue;
        for (const AnimationRec& a : p.Sprites[e.slot].Animations)
            if (a.InUse)
                size += 64 + a.ID.size() + static_cast<std::size_t>(countInUse(a.Frames)) * 8;
    }
    return size;
}

class ProjectWriter {
public:
    ProjectWriter(const Project& p, Progress* progress, OutputBuffer& out)
        : p_(p)
        , progress_(progress)
        , w_(out) {}

    std::optional<std::string> run() {
        writeHeader();
        if (progress_) {
            progress_->setMaximum(listedObjectSteps(p_));
            progress_->setLabel("Saving Application Data...");
        }
        writeAppSettings();
        if (progress_)
            progress_->setValue(1);
        for (const Category c : SectionOrder) {
            if (w_.failed())
                break;
            if (progress_)
                progress_->setLabel(sectionLabel("Saving", c));
            writeSection(c);
        }
        if (!w_.failed()) {
            if (progress_)
                progress_->setLabel("Saving Log Data...");
            writeLogSettings();
        }
        if (w_.failed()) {
            std::string error = w_.takeError();
            if (error.empty())
                return std::nullopt; // the buffer's destination failed: finish() says why
            return error;
        }
        if (progress_)
            progress_->setValue(progress_->maximum());
        return std::nullopt;
    }

private:
    void writeHeader() {
        w_.text(p_.ProjectName, "project name", nullptr);
        w_.endLine();
        w_.text(p_.ProjectPath, "project path", nullptr);
        w_.text(p_.OutputFolder, "output folder", nullptr);
        w_.endLine();
        for (const Category c : AllCategories) {
            const int n = static_cast<int>(p_.list(c).size());
            if (n > capacityOf(c))
                w_.fail("the " + std::string(recordNoun(c)) + " list holds " + plainForm(n) +
                        " entries, more than the " + plainForm(capacityOf(c)) +
                        " a project file can hold");
            w_.num(n);
            w_.endLine();
        }
    }

    // A run of described fields, in the order of their line.
    template <const auto& Run, class Rec> void fields(const Rec& r, const FilePlace& at) {
        forEachField<Run>([&](auto field) {
            constexpr const auto& f = decltype(field)::value;
            if constexpr (f.kind == FieldKind::Text)
                w_.text(r.*f.text, f.name, &at);
            else if constexpr (f.kind == FieldKind::Int16)
                w_.num(r.*f.int16);
            else
                w_.num(r.*f.int32);
        });
    }

    void writeAppSettings() {
        const AppSettingsRec& a = p_.AppSettings;
        const FilePlace at{"the application settings"};
        fields<WindowFieldsBeforeSplash>(a, at);
        // Only 1 means a splash screen, and only then does line B follow; any other value
        // reads back as 0, so it is written as 0.
        const bool splash = a.Splash == 1;
        w_.num(splash ? 1 : 0);
        w_.endLine();
        if (splash) {
            fields<SplashFields>(a, at);
            w_.endLine();
        }
        fields<SoundAndLogFields>(a, at);
        w_.endLine();
    }

    void writeSection(Category c) {
        visitTable(p_, c, [&](const auto& table) { writeRecords(c, table); });
    }

    // Exactly the records the list shows, in list order.
    template <class Rec> void writeRecords(Category c, const std::vector<Rec>& table) {
        int number = 0;
        for (const ListEntry& e : p_.list(c)) {
            ++number;
            if (e.slot < 0 || e.slot >= static_cast<int>(table.size())) {
                w_.fail("entry " + plainForm(number) + " of the " + std::string(recordNoun(c)) +
                        " list names slot " + plainForm(e.slot) + ", which does not exist");
                return;
            }
            const Rec& r = table[static_cast<std::size_t>(e.slot)];
            const FilePlace at{recordNoun(c), number, &r.ID};
            write(r, at);
            if (w_.failed())
                return;
            if (progress_)
                progress_->step();
        }
    }

    // Images, cursors, texts, fonts, music and sound effects: one line of their fields.
    template <class Rec> void write(const Rec& r, const FilePlace& at) {
        fields<RecordFields<Rec>>(r, at);
        w_.endLine();
    }

    // A hot spot is told apart by the leading underscore of its ID, whatever its Type says.
    // Reading a hot spot's line sets its Cursor to "null", so that is what its line says:
    // the file then reads back to what it holds and writes again the same.
    void write(const ButtonRec& b, const FilePlace& at) {
        if (isHotSpot(b)) {
            ButtonRec hotSpot = b;
            hotSpot.Cursor = NullText;
            fields<SharedButtonFields>(hotSpot, at);
            fields<HotSpotFields>(hotSpot, at);
        } else {
            fields<SharedButtonFields>(b, at);
            fields<PlainButtonFields>(b, at);
        }
        w_.endLine();
    }

    // The counts in the file are of the slots in use, so that they always match the groups
    // that follow; a reader takes them as AnimCount, FrameCount and LayerCount.
    bool withinSubListLimit(int count, std::string_view what, const FilePlace& at) {
        if (count <= SubListLimit)
            return true;
        w_.fail(at.describe() + " has " + plainForm(count) + " " + std::string(what) +
                ", more than the " + plainForm(SubListLimit) + " a project file can hold");
        return false;
    }

    void write(const SpriteRec& s, const FilePlace& at) {
        const int animations = countInUse(s.Animations);
        if (!withinSubListLimit(animations, "animations", at))
            return;
        fields<SpriteFields>(s, at);
        w_.num(animations);
        w_.endLine();
        int number = 0;
        for (const AnimationRec& a : s.Animations) {
            if (!a.InUse)
                continue;
            const FilePlace anim{"animation", ++number, &a.ID, &at};
            const int frames = countInUse(a.Frames);
            if (!withinSubListLimit(frames, "frame entries", anim))
                return;
            w_.text(a.ID, "ID", &anim);
            w_.num(frames);
            w_.endLine();
            w_.frameLines(a.Frames);
            fields<AnimationClosingFields>(a, anim);
            w_.endLine();
        }
    }

    void write(const SceneRec& s, const FilePlace& at) {
        const int layers = countInUse(s.Layers);
        if (!withinSubListLimit(layers, "layers", at))
            return;
        fields<SceneFields>(s, at);
        w_.num(layers);
        w_.endLine();
        int number = 0;
        for (const LayerRec& l : s.Layers) {
            if (!l.InUse)
                continue;
            fields<LayerFields>(l, FilePlace{"layer", ++number, nullptr, &at});
            w_.endLine();
        }
    }

    void writeLogSettings() {
        const LogSettingsRec& log = p_.LogSettings;
        w_.num(log.FileFilterCount);
        w_.num(log.TypeFilterCount);
        w_.endLine();
        for (const Int16 v : log.TypeFilter) {
            w_.num(v);
            w_.endLine();
        }
        for (const Int16 v : log.FileFilter) {
            w_.num(v);
            w_.endLine();
        }
        // Like the nested counts, the count written is that of the names that follow.
        const int filters = countInUse(log.CustomFilter);
        if (filters > CustomFilterLimit) {
            w_.fail("the log settings have " + plainForm(filters) +
                    " custom filters, more than the " + plainForm(CustomFilterLimit) +
                    " a project file can hold");
            return;
        }
        w_.num(filters);
        w_.endLine();
        int number = 0;
        for (const CustomFilterRec& f : log.CustomFilter) {
            if (!f.InUse)
                continue;
            fields<CustomFilterFields>(f, FilePlace{"custom filter", ++number});
            w_.endLine();
        }
    }

    const Project& p_;
    Progress* progress_;
    LineBuilder w_;
};

} // namespace

std::optional<std::string> writeProject(const Project& p, OutputBuffer& out, Progress* progress) {
    return ProjectWriter(p, progress, out).run();
}

SerializeResult serializeProject(const Project& p, Progress* progress) {
    SerializeResult result;
    result.bytes.reserve(estimatedSize(p));
    OutputBuffer out(OutputBuffer::MaxRoom * 16);
    out.setDestination([&result](std::string_view piece) -> std::optional<FileError> {
        result.bytes += piece;
        return std::nullopt;
    });
    auto error = writeProject(p, out, progress);
    out.finish();
    if (error) {
        result.bytes.clear();
        result.error = std::move(error);
    }
    return result;
}

std::optional<FileError> writeProjectFile(const Project& p, const std::string& path,
                                          Progress* progress, const WriteOptions& options) {
    return writeFileSafely(
        path,
        [&](OutputBuffer& out) -> std::optional<std::string> {
            return writeProject(p, out, progress);
        },
        options, "there is not enough memory to save it");
}

} // namespace mirelle
