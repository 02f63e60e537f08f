#include "project_writer.h"

#include "model/number_form.h"
#include "model/object_lists.h"
#include "model/record_fields.h"
#include "project_format.h"

#include <charconv>
#include <cstring>
#include <new>

namespace mirelle {

namespace {

// Builds the file in one string. Every field is followed by a comma; the line end replaces
// the last one, so no field has to know whether it is the first on its line.
class LineBuilder {
public:
    explicit LineBuilder(std::string& out)
        : out_(out) {}

    void num(std::int32_t v) {
        appendPlainForm(out_, v);
        out_ += ',';
    }

    // A text goes between quotes exactly as held. The format has no escape, so a quote inside
    // would end the field early when read: such a text is refused, naming its place.
    void text(const std::string& t, std::string_view field, const FilePlace* place) {
        if (std::memchr(t.data(), '"', t.size()) != nullptr)
            fail(describeField(field, place) +
                 " contains a double quote, which the project file cannot hold");
        out_ += '"';
        out_ += t;
        out_ += "\",";
    }

    // One line per frame entry in use. A full project has two million of them, so they are
    // printed straight into room made for them rather than appended piece by piece.
    void frameLines(const FrameSlots& frames, int inUse) {
        constexpr std::size_t LongestLine = 8; // "-32768\r\n"
        const std::size_t start = out_.size();
        out_.resize(start + static_cast<std::size_t>(inUse) * LongestLine);
        char* at = out_.data() + start;
        char* const end = out_.data() + out_.size();
        for (const FrameRec& f : frames) {
            if (!f.InUse)
                continue;
            at = std::to_chars(at, end, f.Frame).ptr;
            *at++ = '\r';
            *at++ = '\n';
        }
        out_.resize(static_cast<std::size_t>(at - out_.data()));
    }

    void endLine() {
        out_.back() = '\r';
        out_ += '\n';
    }

    void fail(std::string message) {
        if (error_.empty())
            error_ = std::move(message);
    }
    bool failed() const { return !error_.empty(); }
    std::string takeError() { return std::move(error_); }

private:
    std::string& out_;
    std::string error_;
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
    ProjectWriter(const Project& p, Progress* progress, std::string& out)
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
        if (w_.failed())
            return w_.takeError();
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
            w_.frameLines(a.Frames, frames);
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

SerializeResult serializeProject(const Project& p, Progress* progress) {
    SerializeResult result;
    result.bytes.reserve(estimatedSize(p));
    if (auto error = ProjectWriter(p, progress, result.bytes).run()) {
        result.bytes.clear();
        result.error = std::move(error);
    }
    return result;
}

std::optional<FileError> writeProjectFile(const Project& p, const std::string& path,
                                          Progress* progress, const WriteOptions& options) {
    try {
        SerializeResult s = serializeProject(p, progress);
        if (s.error)
            return FileError{path, *s.error};
        return writeFileSafely(path, s.bytes, options);
    } catch (const std::bad_alloc&) {
        return FileError{path, "there is not enough memory to save it"};
    }
}

} // namespace mirelle
