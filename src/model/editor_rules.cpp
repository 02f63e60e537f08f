/*
 * Turns edits into stored values, lists picker candidates and keeps a text's style boxes
 * consistent. The text rules return the value to store and, where the box must change, the text to
 * show. Nothing here writes to the project: callers receive new values and copies of IDs.
 */
#include "editor_rules.h"

#include "check_value.h"

namespace mirelle {

TextBoxOutcome neverEmptyBoxChange(std::string_view text, std::string_view whenEmpty) {
    if (text.empty())
        return {std::string(whenEmpty), std::string(whenEmpty)};
    return {std::string(text), std::nullopt};
}

TextBoxOutcome idBoxChange(std::string_view text) {
    return neverEmptyBoxChange(text, EmptiedID);
}

TextBoxOutcome referenceBoxChange(std::string_view text) {
    if (text.empty())
        return {"null", std::nullopt};
    // A typed "null" is stored like an empty box, but the box must also be cleared, hence an empty
    // string to show instead of nullopt, which would leave the word standing.
    if (text == "null")
        return {"null", std::string()};
    return {std::string(text), std::nullopt};
}

std::string contentBoxChange(std::string_view text) {
    return text.empty() ? std::string("null") : std::string(text);
}

std::string toStoredLineBreaks(std::string_view boxText) {
    std::string out;
    out.reserve(boxText.size());
    for (const char c : boxText) {
        // Each line feed brings its own CR and incoming CRs are dropped, so text that already has
        // CR LF is not given a second CR.
        if (c == '\n')
            out += "\r\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

std::string toBoxLineBreaks(std::string_view stored) {
    std::string out;
    out.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] == '\r') {
            out += '\n';
            // Steps over the line feed of a CR LF pair so it yields one break; a lone CR yields
            // one too.
            if (i + 1 < stored.size() && stored[i + 1] == '\n')
                ++i;
        } else {
            out += stored[i];
        }
    }
    return out;
}

std::vector<std::string> candidateIDs(const Project& p, Category c, CandidateFilter filter) {
    std::vector<std::string> ids;
    for (const ListEntry& e : p.list(c)) {
        const SlotHeader& h = headerOf(p, c, e.slot);
        if (h.IsNew)
            continue;
        // A Bound read from a file may hold another number: it is neither bound nor unbound.
        const Int16 wanted = filter == CandidateFilter::BoundImages ? 1 : 0;
        if (c == Category::Images && filter != CandidateFilter::All &&
            p.Images.at(e.slot).Bound != wanted)
            continue;
        ids.push_back(h.ID);
    }
    return ids;
}

std::vector<std::string> animationIDs(const SpriteRec& s) {
    std::vector<std::string> ids;
    for (const AnimationRec& a : s.Animations)
        if (a.InUse)
            ids.push_back(a.ID);
    return ids;
}

namespace {

Int16& boxOf(TextStyles& s, StyleBox box) {
    switch (box) {
    case StyleBox::Bold:
        return s.Bold;
    case StyleBox::Italic:
        return s.Italic;
    case StyleBox::Underline:
        return s.Underline;
    case StyleBox::Normal:
        break;
    }
    return s.Normal;
}

} // namespace

TextStyles setStyle(TextStyles s, StyleBox box, bool ticked) {
    boxOf(s, box) = ticked ? 1 : 0;
    if (box == StyleBox::Normal && ticked)
        s.Bold = s.Italic = s.Underline = 0;
    else if (box != StyleBox::Normal && ticked)
        s.Normal = 0;
    // Runs after every change, so clearing the last style ticks Normal again, and clearing Normal
    // while no style is ticked has no effect.
    if (s.Bold == 0 && s.Italic == 0 && s.Underline == 0)
        s.Normal = 1;
    return s;
}

TextStyles openingStyles(const TextStyles& stored) {
    // The zeros are needed because Normal defaults to 1. With Normal put first, any later ticked
    // style clears it: stored Normal 1 and Bold 1 open as Bold alone, and four zeros open as
    // Normal.
    TextStyles s{0, 0, 0, 0};
    s = setStyle(s, StyleBox::Normal, isTicked(stored.Normal));
    s = setStyle(s, StyleBox::Italic, isTicked(stored.Italic));
    s = setStyle(s, StyleBox::Bold, isTicked(stored.Bold));
    s = setStyle(s, StyleBox::Underline, isTicked(stored.Underline));
    return s;
}

} // namespace mirelle
