/*
 * Searches a project's text fields for some words and turns each find into a line to show.
 * searchProject hands one Searcher the application settings, then the listed objects category by
 * category, then the log filters. Each of these entry points first fills base_ with where the find
 * belongs, and fields() copies it into every hit, so base_ must be set before fields() runs.
 * Matching and excerpts work on single bytes, which suits a one-byte code page.
 */
#include "project_search.h"

#include "number_form.h"
#include "record_fields.h"
#include "text_codec.h"

#include <algorithm>
#include <array>

namespace mirelle {

namespace {

// Each byte of Windows-1252 as its small letter, when it is a capital.
constexpr std::array<unsigned char, 256> SmallLetters = [] {
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
    for (int b = 'A'; b <= 'Z'; ++b)
        t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b + 0x20);
    // Capitals from 0xC0 to 0xDE lie 0x20 below their small letters, so 0xC9 becomes 0xE9. Without
    // the exception 0xD7 would match the division sign 0xF7.
    for (int b = 0xC0; b <= 0xDE; ++b)
        if (b != 0xD7) // the multiplication sign
            t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b + 0x20);
    t[0x8A] = 0x9A; // S with caron
    t[0x8C] = 0x9C; // OE
    t[0x8E] = 0x9E; // Z with caron
    t[0x9F] = 0xFF; // Y with diaeresis
    return t;
}();

unsigned char small(char c) {
    // A plain char may be signed, so without the cast bytes from 0x80 up could index below the
    // table.
    return SmallLetters[static_cast<unsigned char>(c)];
}

// How much of the text a result line shows on each side of the words.
constexpr std::size_t ExcerptSide = 24;
constexpr char Ellipsis = '\x85'; // in Windows-1252

class Searcher {
public:
    // Keeps a view of the words and a reference to the result, so both must outlive the searcher.
    Searcher(std::string_view words, std::size_t limit, SearchResult& out)
        : words_(words)
        , limit_(limit)
        , out_(out) {}

    void app(const Project& p) {
        base_ = SearchHit{};
        base_.tab = 1;
        fields(p.AppSettings, RecordFields<AppSettingsRec>, {});
    }

    void log(const Project& p) {
        base_ = SearchHit{};
        base_.tab = 11;
        for (int k = 0; k < CustomFilterSlots; ++k) {
            const CustomFilterRec& f = p.LogSettings.CustomFilter[static_cast<std::size_t>(k)];
            base_.slot = k;
            if (f.InUse)
                fields(f, RecordFields<CustomFilterRec>, "CustomFilter(" + plainForm(k) + ").");
        }
    }

    template <class Rec> void object(Category c, int entry, int slot, const Rec& r) {
        base_ = SearchHit{};
        base_.tab = tabOf(c);
        base_.entry = entry;
        base_.slot = slot;
        base_.id = r.ID;
        record(r);
    }

private:
    // For records without an overload below; the plain overloads win over this template for
    // buttons, sprites and scenes.
    template <class Rec> void record(const Rec& r) { fields(r, RecordFields<Rec>, {}); }

    void record(const ButtonRec& b) {
        // A hot spot's line carries only the shared fields and its size.
        if (!isHotSpot(b)) {
            fields(b, RecordFields<ButtonRec>, {});
            return;
        }
        // Rec is named because it can't be deduced from these fixed-length spans.
        fields<ButtonRec>(b, SharedButtonFields, {});
        fields<ButtonRec>(b, HotSpotFields, {});
    }

    void record(const SpriteRec& s) {
        fields(s, RecordFields<SpriteRec>, {});
        for (int k = 0; k < SubSlots; ++k)
            if (const AnimationRec& a = s.Animations[static_cast<std::size_t>(k)]; a.InUse)
                fields(a, RecordFields<AnimationRec>, "Animations(" + plainForm(k) + ").");
    }

    void record(const SceneRec& s) {
        fields(s, RecordFields<SceneRec>, {});
        for (int k = 0; k < SubSlots; ++k)
            if (const LayerRec& l = s.Layers[static_cast<std::size_t>(k)]; l.InUse)
                fields(l, RecordFields<LayerRec>, "Layers(" + plainForm(k) + ").");
    }

    template <class Rec>
    void fields(const Rec& r, std::span<const Field<Rec>> run, const std::string& prefix) {
        for (const Field<Rec>& f : run) {
            // A number field's text pointer is null, so it must be skipped before the access
            // below.
            if (f.kind != FieldKind::Text)
                continue;
            const std::string& v = r.*f.text;
            const std::size_t at = findIgnoringCase(v, words_);
            if (at == std::string_view::npos)
                continue;
            // Counts every match but stores only the first limit_ ones: with a limit of 2, the
            // third match raises total to 3 and adds no hit.
            if (out_.total++ >= limit_)
                continue;
            SearchHit hit = base_;
            hit.field = prefix + std::string(f.name);
            hit.text = v;
            hit.at = at;
            out_.hits.push_back(std::move(hit));
        }
    }

    std::string_view words_;
    std::size_t limit_;
    SearchResult& out_;
    SearchHit base_;
};

} // namespace

std::size_t findIgnoringCase(std::string_view text, std::string_view words) {
    if (words.empty() || words.size() > text.size())
        return std::string_view::npos;
    const unsigned char first = small(words.front());
    // The last place the words still fit: 5 bytes of text and 2 of words give 3. The size check
    // above keeps this unsigned subtraction from wrapping.
    const std::size_t last = text.size() - words.size();
    for (std::size_t i = 0; i <= last; ++i) {
        if (small(text[i]) != first)
            continue;
        std::size_t k = 1;
        while (k < words.size() && small(text[i + k]) == small(words[k]))
            ++k;
        if (k == words.size())
            return i;
    }
    return std::string_view::npos;
}

std::string SearchHit::line() const {
    std::string s;
    if (tab == 1)
        s = "AppSettings";
    else if (tab == 11)
        s = "LogSettings";
    else
        s = std::string(tableName(static_cast<Category>(tab))) + " " + quotedOnOneLine(id);
    s += " " + field + ": ";
    // The words with some of the text around them, on one line.
    const std::size_t from = at > ExcerptSide ? at - ExcerptSide : 0;
    // Measured from the start of the words, not their end: a match at 30 in a long text shows
    // bytes 6 to 77.
    const std::size_t to = std::min(text.size(), at + ExcerptSide * 2);
    if (from > 0)
        s += Ellipsis;
    for (std::size_t i = from; i < to; ++i)
        s += static_cast<unsigned char>(text[i]) < 0x20 ? ' ' : text[i];
    if (to < text.size())
        s += Ellipsis;
    return s;
}

SearchResult searchProject(const Project& p, std::string_view words, std::size_t limit) {
    SearchResult out;
    if (words.empty())
        return out;
    Searcher searcher(words, limit, out);
    searcher.app(p);
    for (const Category c : AllCategories) {
        const ObjectList& list = p.list(c);
        for (int entry = 0; entry < static_cast<int>(list.size()); ++entry) {
            // A list entry may carry a slot outside the table, so it is checked before it is used
            // as an index.
            const int slot = list[static_cast<std::size_t>(entry)].slot;
            if (slot < 0 || slot >= slotsOf(c))
                continue;
            visitTable(p, c, [&](const auto& table) {
                const auto& r = table[static_cast<std::size_t>(slot)];
                if (r.InUse && !r.IsNew)
                    searcher.object(c, entry, slot, r);
            });
        }
    }
    searcher.log(p);
    return out;
}

} // namespace mirelle
