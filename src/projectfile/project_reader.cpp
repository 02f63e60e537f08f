#include "project_reader.h"

#include "model/number_form.h"
#include "model/object_lists.h"
#include "model/record_fields.h"
#include "project_format.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

namespace mirelle {

std::string ReadError::message() const {
    return "line " + plainForm(line) + ": expected " + expected;
}

namespace {

// Splits the file into fields the way the format defines them: a line end counts as a comma,
// leading blanks are skipped, a quoted field runs to the next quote (whatever follows it up to
// the next comma or line end is skipped), any other field runs to the next comma or line end.
// CR LF, a lone LF and a lone CR all end a line. Lines are counted as the fields go by.
//
// The bytes are either all there at once, or come from a source through a window that is
// refilled as the fields go by: before a field is taken, the window holds all of it and the
// character after its delimiter (so that a CR at the edge of the window is told from a CR LF).
// A field longer than the window makes the window grow, up to the longest field the writer
// produces: a longer field, or a longer line, is refused as soon as it is seen, so that a file
// of one huge line costs no more memory than that.
class FieldScanner {
public:
    enum class Status { Ok, End, OpenQuote, LongField, LongLine };

    struct Field {
        std::string_view value; // between the quotes, or the bare field without trailing blanks
        std::string_view raw;   // the field as it stands in the file, for messages
        bool quoted = false;
        int line = 1; // where the field begins
    };

    explicit FieldScanner(std::string_view s)
        : s_(s)
        , atEnd_(true) {}

    FieldScanner(const ByteSource& source, std::size_t window)
        : source_(&source)
        , window_(std::max<std::size_t>(window, 2 * Lookahead), '\0') {
        refill();
    }

    // The views in f stay valid until the next call.
    Status next(Field& f) {
        skipBlanks();
        f.line = line_;
        if (pos_ >= s_.size())
            return Status::End;
        const std::size_t close = fieldEnd();
        if (close == OpenQuote)
            return Status::OpenQuote;
        if (close == LongField || close - pos_ > MaxFieldBytes) [[unlikely]]
            return Status::LongField;
        const std::size_t start = pos_;
        if (s_[start] == '"') {
            const std::size_t quote = s_.find('"', start + 1);
            f.value = s_.substr(start + 1, quote - start - 1);
            f.quoted = true;
            if (const int breaks = lineEndsIn(f.value)) {
                line_ += breaks;
                const std::size_t at = start + 1 + f.value.find_last_of("\r\n") + 1;
                lineStart_ = base_ + at;
            }
        } else {
            std::size_t end = close;
            while (end > start && isBlank(s_[end - 1]))
                --end;
            f.value = s_.substr(start, end - start);
            f.quoted = false;
        }
        if (base_ + close - lineStart_ > MaxLineBytes) [[unlikely]] {
            f.line = line_;
            return Status::LongLine;
        }
        pos_ = close;
        f.raw = s_.substr(start, pos_ - start);
        consumeDelimiter();
        return Status::Ok;
    }

    // The plain form the writer produces (digits, maybe a minus, then the delimiter) in one
    // pass: most fields of a large project are frame numbers. Consumes nothing and returns
    // false for anything else, which then goes the general way.
    template <class T> bool plainInteger(T lo, T hi, T& out) {
        constexpr std::size_t MaxDigits = 10;      // enough for any 32-bit value
        static_assert(MaxDigits + 3 <= Lookahead); // a sign, the delimiter and a LF after it
        if (s_.size() - pos_ < Lookahead && !atEnd_) [[unlikely]]
            refill();
        std::size_t i = pos_;
        const std::size_t n = s_.size();
        const bool negative = i < n && s_[i] == '-';
        if (negative)
            ++i;
        const std::size_t first = i;
        std::int64_t v = 0;
        while (i < n && i - first < MaxDigits && static_cast<unsigned char>(s_[i] - '0') < 10)
            v = v * 10 + (s_[i++] - '0');
        if (i == first || (i < n && !isDelimiter(s_[i])))
            return false;
        if (negative)
            v = -v;
        if (v < lo || v > hi || base_ + i - lineStart_ > MaxLineBytes)
            return false;
        out = static_cast<T>(v);
        pos_ = i;
        consumeDelimiter();
        return true;
    }

    // Frame lines as the writer writes them ("5", "-32768": a sign, up to five digits, CR LF
    // or LF) into up to n entries, stopping before the first line of another form; returns how
    // many were taken. The window is made to hold all n lines at their longest first, so the
    // loop looks at no edge; near the end of the bytes it takes what surely fits.
    int frameLines(FrameRec* into, int n) {
        constexpr std::size_t Longest = 8; // "-32768\r\n"
        static_assert(Longest + 2 <= Lookahead);
        const auto room = [&] { return s_.size() - pos_; };
        const std::size_t need = static_cast<std::size_t>(n) * Longest + Lookahead;
        if (room() < need && !atEnd_)
            refill();
        if (room() < need) {
            const std::size_t fits = room() < Lookahead ? 0 : (room() - Lookahead) / Longest;
            n = std::min(n, static_cast<int>(fits));
        }
        const char* const base = s_.data();
        const char* at = base + pos_;
        int taken = 0;
        for (; taken < n; ++taken) {
            const char* q = at;
            const bool negative = *q == '-';
            q += negative;
            unsigned digit = static_cast<unsigned char>(*q - '0');
            if (digit > 9)
                break;
            int v = static_cast<int>(digit);
            ++q;
            for (int more = 0; more < 4; ++more) {
                digit = static_cast<unsigned char>(*q - '0');
                if (digit > 9)
                    break;
                v = v * 10 + static_cast<int>(digit);
                ++q;
            }
            if (q[0] == '\r' && q[1] == '\n')
                q += 2;
            else if (q[0] == '\n')
                ++q;
            else
                break; // a sixth digit, a comma, blanks, a lone CR: the general way
            v = negative ? -v : v;
            if (v < std::numeric_limits<Int16>::min() || v > std::numeric_limits<Int16>::max())
                break;
            into[taken].Frame = static_cast<Int16>(v);
            into[taken].InUse = true;
            at = q;
        }
        pos_ = static_cast<std::size_t>(at - base);
        line_ += taken;
        if (taken > 0) // each ended its line
            lineStart_ = base_ + pos_;
        return taken;
    }

    // Skips blanks and empty lines; true when nothing else is left.
    bool onlyBlankLinesLeft() {
        for (;;) {
            skipBlanks();
            if (pos_ >= s_.size())
                return true;
            if (s_[pos_] != '\r' && s_[pos_] != '\n')
                return false;
            if (pos_ + 1 == s_.size() && !atEnd_)
                refill(); // whether a LF follows the CR
            consumeDelimiter();
        }
    }

    int line() const { return line_; }
    // Nothing at all to read (looked at before the first field).
    bool emptyFile() const { return pos_ >= s_.size() && atEnd_; }

    // The mark some text editors put before the first line when they save as UTF-8. The first
    // window is long enough to hold it.
    void skipByteOrderMark() {
        constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
        if (s_.substr(pos_, ByteOrderMark.size()) == ByteOrderMark)
            pos_ += ByteOrderMark.size();
    }

    // The start of the rest of the current line, for a message.
    std::string_view restOfLine() {
        if (s_.size() - pos_ < Lookahead && !atEnd_)
            refill();
        std::size_t end = pos_;
        while (end < s_.size() && s_[end] != '\r' && s_[end] != '\n')
            ++end;
        return s_.substr(pos_, end - pos_);
    }

private:
    // What plainInteger and a message need to see ahead of the position at once.
    static constexpr std::size_t Lookahead = 64;
    static constexpr std::size_t OpenQuote = std::string_view::npos;
    static constexpr std::size_t LongField = OpenQuote - 1;

    static bool isBlank(char c) { return c == ' ' || c == '\t'; }
    static bool isDelimiter(char c) { return c == ',' || c == '\r' || c == '\n'; }

    void skipBlanks() {
        for (;;) {
            while (pos_ < s_.size() && isBlank(s_[pos_]))
                ++pos_;
            if (pos_ < s_.size() || atEnd_)
                return;
            refill();
        }
    }

    // Where the field at pos_ ends: its delimiter, or the end of the file; OpenQuote when a
    // quoted field is never closed, LongField when it is longer than any the writer produces.
    // Refills the window until it holds the whole field and the character after the delimiter.
    std::size_t fieldEnd() {
        for (;;) {
            std::size_t i = pos_;
            bool decided = true;
            if (s_[i] == '"') {
                const std::size_t quote = s_.find('"', i + 1);
                if (quote == std::string_view::npos) {
                    if (atEnd_)
                        return OpenQuote;
                    decided = false;
                }
                i = quote + 1;
            }
            if (decided) {
                while (i < s_.size() && !isDelimiter(s_[i]))
                    ++i;
                if (atEnd_ || i + 1 < s_.size())
                    return i;
            }
            if (s_.size() - pos_ > MaxFieldBytes)
                return LongField;
            refill();
        }
    }

    void consumeDelimiter() {
        if (pos_ >= s_.size())
            return;
        const char c = s_[pos_++];
        if (c == ',')
            return;
        if (c == '\r' && pos_ < s_.size() && s_[pos_] == '\n')
            ++pos_;
        ++line_;
        lineStart_ = base_ + pos_;
    }

    // Moves what is left to the front of the window and reads on behind it; a window that is
    // all one unfinished field grows first. Views into the window end here.
    void refill() {
        const std::size_t left = s_.size() - pos_; // s_ begins the window
        if (left * 2 > window_.size())
            window_.resize(window_.size() * 2);
        std::memmove(window_.data(), window_.data() + pos_, left);
        base_ += pos_;
        std::size_t filled = left;
        while (filled < window_.size()) {
            const std::size_t got = (*source_)(window_.data() + filled, window_.size() - filled);
            if (got == 0) {
                atEnd_ = true;
                break;
            }
            filled += got;
        }
        s_ = std::string_view(window_.data(), filled);
        pos_ = 0;
    }

    // Line breaks inside a quoted text still start new lines of the file.
    static int lineEndsIn(std::string_view v) {
        int n = 0;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (v[i] == '\n')
                ++n;
            else if (v[i] == '\r' && (i + 1 == v.size() || v[i + 1] != '\n'))
                ++n;
        }
        return n;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::uint64_t base_ = 0;      // where the window begins in the file
    std::uint64_t lineStart_ = 0; // where the current line begins in the file
    const ByteSource* source_ = nullptr;
    std::string window_;
    bool atEnd_ = false;
};

// Thrown inside the reader only; readProject turns it into a ReadResult.
struct Damage {
    ReadError error;
};

class ProjectParser {
public:
    ProjectParser(FieldScanner& in, Project& p, Progress* progress)
        : in_(in)
        , p_(p)
        , progress_(progress) {}

    void run() {
        std::array<int, 11> counts{}; // by tab number, like the lists
        text(p_.ProjectName, "project name", nullptr);
        text(p_.ProjectPath, "project path", nullptr);
        text(p_.OutputFolder, "output folder", nullptr);
        for (const Category c : AllCategories) {
            const std::string field = "number of " + std::string(recordNoun(c)) + " records";
            counts[tabOf(c)] = count(field, nullptr, capacityOf(c));
        }
        if (progress_) {
            int maximum = 2;
            for (const int n : counts)
                maximum += n;
            progress_->setMaximum(maximum);
            progress_->setLabel("Loading Application Data...");
        }
        readAppSettings();
        if (progress_)
            progress_->setValue(1);
        for (const Category c : SectionOrder) {
            if (progress_)
                progress_->setLabel(sectionLabel("Loading", c));
            readSection(c, counts[tabOf(c)]);
        }
        if (progress_)
            progress_->setLabel("Loading Log Data...");
        readLogSettings();
        if (!in_.onlyBlankLinesLeft())
            throw Damage{{in_.line(), "the end of the file after the last custom filter, found " +
                                          shownText(in_.restOfLine())}};
        if (progress_)
            progress_->setValue(progress_->maximum());
    }

private:
    // Only called on the way out, so building the words costs nothing while reading.
    [[noreturn]] static void fail(const FieldScanner::Field& f, FieldScanner::Status status,
                                  std::string what) {
        if (status == FieldScanner::Status::End)
            throw Damage{{f.line, what + ", found the end of the file"}};
        if (status == FieldScanner::Status::OpenQuote)
            throw Damage{{f.line, "the closing quote of " + what + ", found the end of the file"}};
        if (status == FieldScanner::Status::LongField)
            throw Damage{{f.line, what +
                                      ", found a field longer than the longest a project "
                                      "file holds (a text of " +
                                      sizeInWords(MaxTextBytes) + " between quotes)"}};
        if (status == FieldScanner::Status::LongLine)
            throw Damage{{f.line, what +
                                      ", found a line longer than the longest a project "
                                      "file holds (" +
                                      sizeInWords(MaxLineBytes) + ")"}};
        throw Damage{{f.line, what + ", found " + shownText(f.raw)}};
    }

    // A text without quotes is taken as it stands, but one holding a double quote could never
    // be written again (the format has no escape): that is damage, not a text.
    void text(std::string& into, std::string_view field, const FilePlace* at) {
        FieldScanner::Field f;
        const auto status = in_.next(f);
        if (status != FieldScanner::Status::Ok)
            fail(f, status, describeField(field, at));
        if (!f.quoted && f.value.find('"') != std::string_view::npos) [[unlikely]]
            fail(f, status, describeField(field, at) + " (a text cannot hold a double quote)");
        into.assign(f.value);
    }

    // Integers are plain decimal with an optional minus sign; a quoted, empty or fractional
    // field is not a number. Returns the value within [lo, hi].
    template <class T>
    T integer(std::string_view field, const FilePlace* at, T lo = std::numeric_limits<T>::min(),
              T hi = std::numeric_limits<T>::max(), const char* kind = "a number") {
        if (T v{}; in_.plainInteger(lo, hi, v)) [[likely]]
            return v;
        return otherInteger(field, at, lo, hi, kind);
    }

    // Blanks around the digits, or a fault to report.
    template <class T>
    [[gnu::noinline]] T otherInteger(std::string_view field, const FilePlace* at, T lo, T hi,
                                     const char* kind) {
        FieldScanner::Field f;
        const auto status = in_.next(f);
        if (status == FieldScanner::Status::Ok && !f.quoted) {
            T v{};
            const char* first = f.value.data();
            const char* last = first + f.value.size();
            const auto [ptr, ec] = std::from_chars(first, last, v);
            if (ptr == last && !f.value.empty()) {
                if (ec == std::errc() && v >= lo && v <= hi)
                    return v;
                if (ec == std::errc() || ec == std::errc::result_out_of_range)
                    fail(f, status,
                         std::string(kind) + " from " + plainForm(lo) + " to " + plainForm(hi) +
                             " for " + describeField(field, at));
            }
        }
        fail(f, status, std::string(kind) + " for " + describeField(field, at));
    }

    Int16 num(std::string_view field, const FilePlace* at) { return integer<Int16>(field, at); }

    // A count may not go beyond the list limit of what it counts.
    Int16 count(std::string_view field, const FilePlace* at, int limit) {
        return integer<Int16>(field, at, 0, static_cast<Int16>(limit), "a count");
    }

    // A run of described fields, in the order of their line.
    template <const auto& Run, class Rec> void fields(Rec& r, const FilePlace& at) {
        forEachField<Run>([&](auto field) {
            constexpr const auto& f = decltype(field)::value;
            if constexpr (f.kind == FieldKind::Text)
                text(r.*f.text, f.name, &at);
            else if constexpr (f.kind == FieldKind::Int16)
                r.*f.int16 = num(f.name, &at);
            else
                r.*f.int32 = integer<Int32>(f.name, &at);
        });
    }

    void readAppSettings() {
        AppSettingsRec& a = p_.AppSettings;
        const FilePlace at{"the application settings"};
        fields<WindowFields>(a, at);
        if (a.Splash == 1)
            fields<SplashFields>(a, at);
        else
            resetSplash(a); // without a splash screen the file carries no splash line
        fields<SoundAndLogFields>(a, at);
    }

    void readSection(Category c, int records) {
        visitTable(p_, c, [&](auto& table) { readRecords(c, table, records); });
    }

    // Record i goes into slot i; the count was checked against the list limit, which is
    // below the number of slots.
    template <class Rec> void readRecords(Category c, std::vector<Rec>& table, int records) {
        for (int i = 0; i < records; ++i) {
            Rec& r = table[static_cast<std::size_t>(i)];
            const FilePlace at{recordNoun(c), i + 1, &r.ID};
            read(r, at);
            r.InUse = true;
            r.IsNew = false;
            appendEntry(p_, c, r.ID, i);
            if (progress_)
                progress_->step();
        }
    }

    // Images, cursors, texts, fonts, music and sound effects: one line of their fields.
    template <class Rec> void read(Rec& r, const FilePlace& at) {
        fields<RecordFields<Rec>>(r, at);
    }

    // The first character of the ID decides whether the line is a hot spot's. Fields the
    // line does not carry keep what the slot held.
    void read(ButtonRec& b, const FilePlace& at) {
        fields<SharedButtonFields>(b, at);
        if (isHotSpot(b)) {
            b.Type = 1;
            b.Cursor = "null";
            b.Up = 1;
            b.Disabled = 0;
            b.Caption = "null";
            b.Icon = "null";
            b.SoundUp = "null";
            b.SoundDown = "null";
            b.SoundOver = "null";
            b.SoundDisabled = "null";
            fields<HotSpotFields>(b, at);
            return;
        }
        b.Type = 0;
        fields<PlainButtonFields>(b, at);
    }

    void read(SpriteRec& s, const FilePlace& at) {
        fields<SpriteFields>(s, at);
        s.AnimCount = count("AnimCount", &at, SubListLimit);
        for (int i = 0; i < s.AnimCount; ++i) {
            AnimationRec& a = s.Animations[static_cast<std::size_t>(i)];
            const FilePlace anim{"animation", i + 1, &a.ID, &at};
            text(a.ID, "ID", &anim);
            a.FrameCount = count("FrameCount", &anim, SubListLimit);
            const int frames = a.FrameCount;
            // Most lines of a large project are frame lines: they go the dedicated way, and
            // a line of another form (or the end of the bytes) the general way, which finds
            // the fault and makes its place.
            for (int k = 0; k < frames; ++k) {
                k += in_.frameLines(&a.Frames[static_cast<std::size_t>(k)], frames - k);
                if (k == frames)
                    break;
                FrameRec& f = a.Frames[static_cast<std::size_t>(k)];
                constexpr Int16 lo = std::numeric_limits<Int16>::min();
                constexpr Int16 hi = std::numeric_limits<Int16>::max();
                if (!in_.plainInteger(lo, hi, f.Frame)) {
                    const FilePlace frame{"frame entry", k + 1, nullptr, &anim};
                    f.Frame = otherInteger<Int16>("Frame", &frame, lo, hi, "a number");
                }
                f.InUse = true;
            }
            fields<AnimationClosingFields>(a, anim);
            a.InUse = true;
            a.IsNew = false;
        }
    }

    void read(SceneRec& s, const FilePlace& at) {
        fields<SceneFields>(s, at);
        s.LayerCount = count("LayerCount", &at, SubListLimit);
        for (int i = 0; i < s.LayerCount; ++i) {
            LayerRec& l = s.Layers[static_cast<std::size_t>(i)];
            fields<LayerFields>(l, FilePlace{"layer", i + 1, nullptr, &at});
            l.InUse = true;
        }
    }

    void readLogSettings() {
        static constexpr const char* TypeFilterNames[TypeFilterSize] = {
            "TypeFilter(0)", "TypeFilter(1)", "TypeFilter(2)", "TypeFilter(3)",
            "TypeFilter(4)", "TypeFilter(5)", "TypeFilter(6)",
        };
        static constexpr const char* FileFilterNames[FileFilterSize] = {
            "FileFilter(0)", "FileFilter(1)", "FileFilter(2)",  "FileFilter(3)",
            "FileFilter(4)", "FileFilter(5)", "FileFilter(6)",  "FileFilter(7)",
            "FileFilter(8)", "FileFilter(9)", "FileFilter(10)",
        };
        LogSettingsRec& log = p_.LogSettings;
        const FilePlace at{"the log settings"};
        log.FileFilterCount = num("FileFilterCount", &at);
        log.TypeFilterCount = num("TypeFilterCount", &at);
        for (int i = 0; i < TypeFilterSize; ++i)
            log.TypeFilter[static_cast<std::size_t>(i)] = num(TypeFilterNames[i], &at);
        for (int i = 0; i < FileFilterSize; ++i)
            log.FileFilter[static_cast<std::size_t>(i)] = num(FileFilterNames[i], &at);
        log.CustomFilterCount = count("CustomFilterCount", &at, CustomFilterLimit);
        for (int i = 0; i < log.CustomFilterCount; ++i) {
            CustomFilterRec& f = log.CustomFilter[static_cast<std::size_t>(i)];
            fields<CustomFilterFields>(f, FilePlace{"custom filter", i + 1});
            f.InUse = true;
        }
    }

    FieldScanner& in_;
    Project& p_;
    Progress* progress_;
};

ReadResult readWith(FieldScanner& in, Project& into, Progress* progress) {
    in.skipByteOrderMark();
    if (in.emptyFile())
        return {ReadStatus::Empty, std::nullopt};
    try {
        ProjectParser(in, into, progress).run();
    } catch (const Damage& d) {
        return {ReadStatus::Damaged, d.error};
    }
    return {};
}

} // namespace

ReadResult readProject(std::string_view bytes, Project& into, Progress* progress) {
    FieldScanner in(bytes);
    return readWith(in, into, progress);
}

ReadResult readProject(const ByteSource& source, Project& into, Progress* progress,
                       std::size_t window) {
    FieldScanner in(source, window);
    return readWith(in, into, progress);
}

ReadResult readProject(FileReader& file, Project& into, Progress* progress) {
    const ByteSource source = [&file](char* to, std::size_t n) { return file.read(to, n); };
    return readProject(source, into, progress);
}

FileReader projectFileReader(const std::string& path) {
    return FileReader(path, MaxProjectFileBytes);
}

} // namespace mirelle
